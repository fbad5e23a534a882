#include "workbench/MakespanView.h"

void CMakespanView::OnDraw(CDC*) {}

void CMakespanView::SetOptions(bool includeOptimal, bool includeTabu, int seconds) {
  m_includeOptimal = includeOptimal;
  m_includeTabu = includeTabu;
  m_seconds = seconds;
}
