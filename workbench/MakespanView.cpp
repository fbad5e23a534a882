#include "workbench/MakespanView.h"

void CMakespanView::OnDraw(CDC*) {}
