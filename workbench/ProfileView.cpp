#include "workbench/ProfileView.h"

void CProfileView::OnDraw(CDC*) {}
