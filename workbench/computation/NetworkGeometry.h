#pragma once

#include <vector>

#include "core/layout/NetworkLayout.h"
#include "platform/Types.h"

// The two text lines of an activity box as the device context measures them:
// "activity:duration" over the requirements.
struct BoxLabelExtents {
  CSize label1;
  CSize label2;
};

struct Segment {
  CPoint from;
  CPoint to;
  bool operator==(const Segment& other) const { return from == other.from && to == other.to; }
};

struct ActivityBox {
  CRect rect;  // borders included in the box
  CPoint label1;
  CPoint label2;
};

// Where every part of the network drawing goes, in client pixels.
struct NetworkGeometry {
  std::vector<ActivityBox> boxes;  // activity i at entry i - 1
  std::vector<CPoint> inPoints;    // per node: where arcs arrive
  std::vector<CPoint> outPoints;   // per node: where arcs leave
  std::vector<Segment> dummies;    // dummy n + j at entry j, from its in-point to its out-point
  std::vector<Segment> arcs;       // without the dummy start's arcs and the arcs into the dummy end
};

struct DrawingArea {
  int width = 0;       // client right
  int height = 0;      // client bottom
  int textHeight = 0;  // of the context's default font: caps the row spacing
  int leftMargin = 50;
  int topMargin = 50;
};

// Spacing, boxes, in- and out-points, and dummy chains drawn straight where
// their line clears the neighbouring boxes. labels holds activity i's extents
// at entry i - 1. A network with only its two dummies has no geometry.
NetworkGeometry ComputeNetworkGeometry(const LaidOutNetwork& network, const std::vector<BoxLabelExtents>& labels,
                                       const DrawingArea& area);
