#pragma once

#include <cstddef>
#include <vector>

#include "workbench/computation/PlacementGrid.h"

// One activity that uses the resource type of a profile.
struct ProfileItem {
  int activity;
  int requirement;
  int start;
  int duration;
};

// The largest grid a profile builds. A profile window builds its U x T ints
// for every new schedule, edit and appearance, and after a schedule that ignores
// the availabilities U can be the sum of large requirements; a larger grid is
// not built and the profile draws no blocks.
constexpr std::size_t kMaxPlacementCells = std::size_t{1} << 24;

// The cells of the items in a grid of U rows (the peak usage) and T columns (the
// makespan), so that every item holds `requirement` cells in every period of its
// span within [0, T). An empty grid when U or T is 0 or U x T exceeds
// kMaxPlacementCells; std::bad_alloc when the cells cannot be allocated.
//
// Contiguous activity blocks: the items with the largest requirement first (on
// equal requirements the one listed first), each in one band of adjacent rows
// over as long a time span as possible. The search for a band passes the cells
// stacked on the bottom and hanging from the top at once, but tests every other
// row over the item's span: up to U cells per period of each item's span.
PlacementGrid BuildContiguousBlocks(const std::vector<ProfileItem>& items, int U, int T);
// Skyline: the items with the largest work content (requirement x duration)
// first, on equal work content the one listed first, each stacked from the
// bottom of every period; time linear in the cells.
PlacementGrid BuildSkyline(const std::vector<ProfileItem>& items, int U, int T);
