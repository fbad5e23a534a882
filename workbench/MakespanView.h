#pragma once

#include "platform/gui/View.h"

class CProgressListener;
class CTSListener;

// The algorithm performance summary: many procedures' makespans on one time line.
class CMakespanView : public CView {
 public:
  void OnDraw(CDC* dc) override;

  void SetProgressListener(CProgressListener* listener) { m_progressListener = listener; }
  void SetTSListener(CTSListener* listener) { m_tsListener = listener; }
  void SetOptions(bool includeOptimal, bool includeTabu, int seconds);
  bool IncludesOptimal() const { return m_includeOptimal; }
  bool IncludesTabu() const { return m_includeTabu; }
  int GetSeconds() const { return m_seconds; }
  CProgressListener* GetProgressListener() const { return m_progressListener; }
  CTSListener* GetTSListener() const { return m_tsListener; }

 private:
  CProgressListener* m_progressListener = nullptr;
  CTSListener* m_tsListener = nullptr;
  bool m_includeOptimal = false;
  bool m_includeTabu = false;
  int m_seconds = 0;
};
