#pragma once

#include <string>
#include <vector>

#include "platform/gui/View.h"
#include "workbench/computation/SummaryRuns.h"

class CDURVDoc;
class CProgressListener;
class CTSListener;

// The algorithm performance summary: many procedures' makespans on one time
// line. The runs are made once, on the active project of the first paint;
// later paints and edits only redraw the same records.
class CMakespanView : public CView {
 public:
  CDURVDoc* GetDocument() const;
  void OnDraw(CDC* dc) override;
  // Makes the runs that the first paint asked for.
  void OnTimer(UINT id) override;

  void SetProgressListener(CProgressListener* listener) { m_progressListener = listener; }
  void SetTSListener(CTSListener* listener) { m_tsListener = listener; }
  // Called once, right after the view is created; nothing is drawn before.
  void SetOptions(bool includeOptimal, bool includeTabu, int seconds);
  bool IncludesOptimal() const { return m_includeOptimal; }
  bool IncludesTabu() const { return m_includeTabu; }
  int GetSeconds() const { return m_seconds; }
  CProgressListener* GetProgressListener() const { return m_progressListener; }
  CTSListener* GetTSListener() const { return m_tsListener; }

  // Fills the records, sorted by makespan, from the document's active project.
  void RunAllProcedures(CDURVDoc* document);
  bool IsComputed() const { return m_computed != 0; }
  // A procedure stopped with an error, or the user stopped the runs: the view
  // shows that and runs nothing again.
  bool HasFailed() const { return m_failed; }
  const std::vector<AlgorithmResult>& GetResults() const { return m_results; }
  // The number of records the runs make: 42 plus one per included procedure.
  int GetCount() const { return m_n; }

 private:
  static constexpr UINT kRunTimer = 1;
  // errorCode -1: a failure without a code; reason: the procedure's words, if any.
  void Fail(int errorCode, const std::string& reason);
  bool m_ready = false;
  int m_seconds = 0;
  bool m_includeTabu = false;
  bool m_includeOptimal = false;
  int m_computed = 0;
  std::vector<AlgorithmResult> m_results;
  int m_n = 42;
  CProgressListener* m_progressListener = nullptr;
  CTSListener* m_tsListener = nullptr;
  bool m_runScheduled = false;
  bool m_failed = false;
  int m_errorCode = 0;
  std::string m_errorReason;
};
