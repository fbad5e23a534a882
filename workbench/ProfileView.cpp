#include "workbench/ProfileView.h"

void CProfileView::OnDraw(CDC*) {}

void CProfileView::SetAppearance(int appearance) {
  m_appearance = appearance;
  Invalidate();
}
