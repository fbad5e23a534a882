#include "workbench/ProfileView.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/gui/DC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProfileAppearance.h"
#include "workbench/computation/ChartAxes.h"
#include "workbench/computation/ChartPalette.h"

CProfileView::CProfileView() { InitColors(); }

void CProfileView::InitColors() { m_palette = MakeChartPalette(); }

CDURVDoc* CProfileView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CProfileView::OnDraw(CDC* dc) {
  const CDURVDoc* document = GetDocument();
  if (document == nullptr || document->GetProject() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  DrawProfile(dc, *document->GetProject(), client);
}

void CProfileView::SetAppearance(int appearance) {
  m_appearance = appearance;
  Invalidate();
}

std::vector<ProfileItem> CProfileView::ListUsers(const CProject& project, int k) {
  std::vector<ProfileItem> items;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
    const int requirement = project.GetResourceRequirement(i, k);
    if (requirement != 0) items.push_back({i, requirement, project.GetStartTime(i), project.GetDuration(i)});
  }
  return items;
}

PlacementGrid CProfileView::BuildContiguousBlocks(const CProject& project, int k) {
  return ::BuildContiguousBlocks(ListUsers(project, k), project.GetPeakUsage(k), project.GetMakespan());
}

PlacementGrid CProfileView::BuildSkyline(const CProject& project, int k) {
  return ::BuildSkyline(ListUsers(project, k), project.GetPeakUsage(k), project.GetMakespan());
}

std::vector<GridBlock> CProfileView::ComputeBlocks(const CProject& project) const {
  try {
    return DecomposeBlocks(m_appearance == kAppearanceContiguousBlocks ? BuildContiguousBlocks(project, m_resource)
                                                                       : BuildSkyline(project, m_resource));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void CProfileView::DrawProfile(CDC* dc, const CProject& project, const CRect& client) const {
  const int k = m_resource;
  const ChartFrame frame = DrawChartFrame(dc, client, "Resource profile " + std::to_string(k + 1));
  const int T = project.GetStartTime(project.GetNumberOfActivities() - 1);
  const int A = project.GetAvailability(k);
  const TimeAxis timeAxis = ComputeTimeAxis(T, frame.xE);
  const int xT = kChartAxisX + timeAxis.W;

  CFont tickFont;
  tickFont.CreatePointFont(100, "");
  CFont* previousFont = dc->SelectObject(&tickFont);
  DrawTimeTicks(dc, frame, timeAxis, T);

  const int U = project.GetPeakUsage(k);
  const UnitAxis unitAxis = ComputeUnitAxis(U, A, frame.yA, frame.yT);
  const int w0 = dc->GetTextExtent("0").cx;
  for (int j = 1; j <= unitAxis.nV; ++j) {
    const int y = frame.yA - j * unitAxis.tickPy;
    dc->MoveTo(kChartAxisX, y);
    dc->LineTo(kChartAxisX - 5, y);
    // The last tick lies beyond the axis's top value, which may be near INT_MAX.
    const long long level = static_cast<long long>(j) * unitAxis.stepV;
    const std::string label = std::to_string(level);
    dc->TextOut(40 - GetDigitCount(level) * w0, y - dc->GetTextExtent(label).cy / 2, label);
  }

  // A level line on a multiple of the step is named by that tick and has no label.
  const std::string availabilityText = std::to_string(A);
  const CSize availabilityExtent = dc->GetTextExtent(availabilityText);
  const int wA = availabilityExtent.cx;
  const int hA = availabilityExtent.cy;
  auto drawLevelLine = [&](int level) {
    const int y = unitAxis.LevelY(level);
    dc->MoveTo(xT, y);
    if (level % unitAxis.stepV != 0) {
      dc->LineTo(40 - wA, y);
      dc->TextOut(2 * (19 - wA), y - hA / 2, std::to_string(level));
    } else {
      dc->LineTo(kChartAxisX, y);
    }
  };
  const int yU = unitAxis.LevelY(U);
  if (U != A) drawLevelLine(U);

  if (U > 0 && T > 0) {
    const double timeScale = static_cast<double>(timeAxis.W) / T;
    const double unitScale = static_cast<double>(frame.yA - yU) / U;
    DrawUnitGrid(dc, yU, unitScale, xT, U);
    DrawTimeGrid(dc, timeScale, frame.yA, yU, T);
    DrawActivityBlocks(dc, ComputeBlocks(project), timeScale, unitScale, yU, std::min(frame.yA, frame.xE));
  }

  // Last, over the blocks.
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* previousPen = dc->SelectObject(&red);
  drawLevelLine(A);
  dc->SelectObject(previousPen);
  dc->SelectObject(previousFont);
}

void CProfileView::DrawUnitGrid(CDC* dc, int yTop, double unitScale, int xRight, int peakUsage) const {
  for (int j = 1; j < peakUsage; ++j) {
    j = LastLineOnPixel(j, peakUsage, unitScale);
    const int y = yTop + CeilToPixel(j * unitScale);
    CPen pen(PS_SOLID, 1, (peakUsage - j) % 5 == 0 ? RGB(0, 0, 0) : RGB(200, 200, 200));
    CPen* previous = dc->SelectObject(&pen);
    dc->MoveTo(kChartAxisX, y);
    dc->LineTo(xRight, y);
    dc->SelectObject(previous);
  }
}

void CProfileView::DrawActivityBlocks(CDC* dc, const std::vector<GridBlock>& blocks, double timeScale, double unitScale,
                                      int yTop, int size) const {
  for (const GridBlock& block : blocks) {
    CBrush brush(GetActivityFillColor(m_palette, block.activity));
    CPen pen(PS_SOLID, 1, GetActivityOutlineColor(m_palette, block.activity));
    CFont labelFont;
    labelFont.CreatePointFont(std::min(100, size / 4), "");
    CPen* previousPen = dc->SelectObject(&pen);
    CBrush* previousBrush = dc->SelectObject(&brush);
    CFont* previousFont = dc->SelectObject(&labelFont);
    // A block from period 0 stays one pixel clear of the vertical axis.
    const int x1 = kChartAxisX + std::max(1, CeilToPixel(block.c0 * timeScale));
    const int y1 = yTop + CeilToPixel(block.r0 * unitScale);
    dc->Rectangle(x1, y1, kChartAxisX + CeilToPixel((block.colEnd + 1) * timeScale),
                  yTop + CeilToPixel((block.rowEnd + 1) * unitScale));
    dc->TextOut(x1 + 2, y1 + 2, std::to_string(block.activity));
    dc->SelectObject(previousFont);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
  }
}
