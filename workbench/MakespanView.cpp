#include "workbench/MakespanView.h"

#include <string>

#include "platform/SchedulingError.h"
#include "platform/gui/CalculationProgress.h"
#include "workbench/DURVDoc.h"
#include "workbench/SummaryDrawing.h"

CDURVDoc* CMakespanView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CMakespanView::SetOptions(bool includeOptimal, bool includeTabu, int seconds) {
  m_ready = true;
  m_includeOptimal = includeOptimal;
  if (includeOptimal) ++m_n;
  m_includeTabu = includeTabu;
  if (includeTabu) ++m_n;
  m_seconds = seconds;
}

void CMakespanView::OnDraw(CDC* dc) {
  if (!m_ready) return;
  CRect client;
  GetClientRect(&client);
  if (m_failed) {
    DrawSummaryFailure(*dc, client, m_errorCode, m_errorReason);
  } else if (m_computed) {
    DrawSummary(*dc, client, m_results);
  } else if (!m_runScheduled) {
    // The runs report progress into the status bar, which must not repaint
    // from inside this paint: they start once the paint is over.
    m_runScheduled = SetTimer(kRunTimer, 0) != 0;
  }
}

void CMakespanView::OnTimer(UINT id) {
  if (id != kRunTimer) return;
  KillTimer(kRunTimer);
  platform::gui::CalculationProgress progress;
  // A failure or a stop is shown once by the command boundary; the view keeps
  // it, draws none of the runs that finished before, and never runs again.
  try {
    RunAllProcedures(GetDocument());
    m_computed = 1;
  } catch (const platform::SchedulingError& error) {
    Fail(error.Code(), error.Reason());
    throw;
  } catch (...) {
    Fail(-1, "");
    throw;
  }
  Invalidate();
}

void CMakespanView::Fail(int errorCode, const std::string& reason) {
  m_failed = true;
  m_errorCode = errorCode;
  m_errorReason = reason;
  m_results.clear();
  Invalidate();
}

void CMakespanView::RunAllProcedures(CDURVDoc* document) {
  SummaryOptions options;
  options.includeOptimal = m_includeOptimal;
  options.includeTabu = m_includeTabu;
  options.seconds = m_seconds;
  // The constructive runs say how far they are in the progress window only:
  // the status bar shows the progress of the optimal procedure and tabu search.
  auto afterConstructiveRun = [](int finished) {
    const std::string text = "Performance summary: " + std::to_string(finished) + " of " +
                             std::to_string(kSummaryConstructiveRuns) + " constructive runs done";
    platform::gui::CalculationProgress::ReportToCurrent(finished * 100 / kSummaryConstructiveRuns, text);
  };
  m_results =
      RunSummary(*document->GetActiveProject(), options, {m_progressListener, m_tsListener, afterConstructiveRun});
}
