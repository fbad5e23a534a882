#include "workbench/GanttView.h"

void CGanttView::OnDraw(CDC*) {}
