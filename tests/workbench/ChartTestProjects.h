#pragma once

#include "ProjectFixtures.h"
#include "platform/gui/RecordingDC.h"

// The chart tests build their projects with MakeProject.

// Every coordinate that a drawing produced lies within the client area widened
// by a margin, so no odd input turned into a wild value.
inline bool StaysNear(const CRecordingDC& dc, const CRect& client, int margin) {
  for (const DrawRecord& record : dc.Records()) {
    for (int x : {record.rect.left, record.rect.right}) {
      if (x < client.left - margin || x > client.right + margin) return false;
    }
    for (int y : {record.rect.top, record.rect.bottom}) {
      if (y < client.top - margin || y > client.bottom + margin) return false;
    }
  }
  return true;
}
