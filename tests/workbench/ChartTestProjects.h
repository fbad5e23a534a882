#pragma once

#include <sstream>
#include <string>
#include <vector>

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

// Every operation of a drawing as a line of text, so that two drawings compare whole.
inline std::vector<std::string> Transcript(const CRecordingDC& dc) {
  std::vector<std::string> lines;
  for (const DrawRecord& r : dc.Records()) {
    std::ostringstream line;
    line << static_cast<int>(r.kind) << " " << r.rect.left << "," << r.rect.top << " " << r.rect.right << ","
         << r.rect.bottom << " '" << r.text << "' pen " << r.pen.m_color << " fill " << r.fill << " font "
         << r.fontPixelSize;
    lines.push_back(line.str());
  }
  return lines;
}
