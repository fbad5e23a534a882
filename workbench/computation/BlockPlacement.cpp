#include "workbench/computation/BlockPlacement.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/Utilities.h"
#include "platform/StableSort.h"

namespace {

// The span of an item within the grid's columns, so that no placement writes
// outside them even for a start time past the makespan.
struct Span {
  int column;
  int length;
};

Span ClipToGrid(const ProfileItem& item, int T) {
  const long long begin = std::max(0LL, static_cast<long long>(item.start));
  const long long end = std::min(static_cast<long long>(T), static_cast<long long>(item.start) + item.duration);
  if (end <= begin) return {0, 0};
  return {static_cast<int>(begin), static_cast<int>(end - begin)};
}

PlacementGrid AllocateGrid(int U, int T) {
  if (U <= 0 || T <= 0) return {};
  if (static_cast<unsigned long long>(U) * static_cast<unsigned long long>(T) > kMaxPlacementCells) return {};
  return PlacementGrid(U, T);
}

// The bottom row of the lowest band of `needed` rows free over [column, column +
// length), scanning from the bottom and counting consecutive free rows; -1 if none.
int FindBandFromBottom(const PlacementGrid& grid, int column, int length, int needed) {
  int count = 0;
  for (int r = grid.Rows() - 1; r >= 0; --r) {
    count = grid.IsRowFree(r, column, length) ? count + 1 : 0;
    if (count == needed) return r + needed - 1;
  }
  return -1;
}

// The top row of the highest such band, scanning from the top; -1 if none.
int FindBandFromTop(const PlacementGrid& grid, int column, int length, int needed) {
  int count = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    count = grid.IsRowFree(r, column, length) ? count + 1 : 0;
    if (count == needed) return r - needed + 1;
  }
  return -1;
}

bool HasFreeRun(const PlacementGrid& grid, int column, int length, int needed) {
  return FindBandFromBottom(grid, column, length, needed) >= 0;
}

void FillBand(PlacementGrid& grid, int topRow, int needed, int column, int length, int activity) {
  for (int r = topRow; r < topRow + needed; ++r) grid.FillRow(r, column, length, activity);
}

// Puts the activity into one band over [column, column + length): the lowest free
// band when it rests on the bottom or on a full row, else the highest when it
// hangs from the top or from a full row, else the lowest. False when no band is free.
bool PlaceInBand(PlacementGrid& grid, int activity, int needed, int column, int length) {
  const int bottomBand = FindBandFromBottom(grid, column, length, needed);
  if (bottomBand < 0) return false;
  const int bottomTop = bottomBand - needed + 1;
  if (bottomBand == grid.Rows() - 1 || grid.IsRowFull(bottomBand + 1, column, length)) {
    FillBand(grid, bottomTop, needed, column, length, activity);
    return true;
  }
  const int topBand = FindBandFromTop(grid, column, length, needed);
  if (topBand == 0 || grid.IsRowFull(topBand - 1, column, length)) {
    FillBand(grid, topBand, needed, column, length, activity);
  } else {
    FillBand(grid, bottomTop, needed, column, length, activity);
  }
  return true;
}

// The activity into the `needed` lowest free cells of the column; where fewer
// are free, into those.
void StackBottomUp(PlacementGrid& grid, int activity, int needed, int column) {
  for (int r = grid.Rows() - 1; r >= 0 && needed > 0; --r) {
    if (grid.At(r, column) == 0) {
      grid.At(r, column) = activity;
      --needed;
    }
  }
}

// The activity into the `needed` highest free cells below the top row.
void StackTopDown(PlacementGrid& grid, int activity, int needed, int column) {
  for (int r = 1; r < grid.Rows() && needed > 0; ++r) {
    if (grid.At(r, column) == 0) {
      grid.At(r, column) = activity;
      --needed;
    }
  }
}

enum class Direction { None, BottomUp, TopDown };

// Places the activity in every period of [column, column + length): in one band
// if one is free over the whole interval; else in a band over the longest
// leading part that has one, then the rest; else period by period, stacked
// from the bottom while the top cell is free and from below the top otherwise,
// starting over with the rest wherever the direction changes.
void PlaceContiguous(PlacementGrid& grid, int activity, int needed, int column, int length) {
  while (length > 0) {
    if (PlaceInBand(grid, activity, needed, column, length)) return;
    int shortened = length - 1;
    while (shortened > 0 && !HasFreeRun(grid, column, shortened, needed)) --shortened;
    if (shortened > 0) {
      PlaceInBand(grid, activity, needed, column, shortened);
      column += shortened;
      length -= shortened;
      continue;
    }
    Direction previous = Direction::None;
    int restart = -1;
    for (int t = column; t < column + length && restart < 0; ++t) {
      const bool topFree = grid.At(0, t) == 0;
      if (t > column && previous == (topFree ? Direction::TopDown : Direction::BottomUp)) {
        restart = t;
      } else if (topFree) {
        StackBottomUp(grid, activity, needed, t);
        previous = Direction::BottomUp;
      } else {
        StackTopDown(grid, activity, needed, t);
        previous = Direction::TopDown;
      }
    }
    if (restart < 0) return;
    length -= restart - column;
    column = restart;
  }
}

// The index of the unplaced item with the largest requirement, the first listed
// on equal requirements; -1 when every item is placed.
int FindLargestUnplaced(const std::vector<ProfileItem>& items, const std::vector<char>& placed) {
  int best = -1;
  for (int j = 0; j < static_cast<int>(items.size()); ++j) {
    if (!placed[j] && (best < 0 || items[j].requirement > items[best].requirement)) best = j;
  }
  return best;
}

// The items by work content, largest first; equal work content keeps the list's order.
std::vector<const ProfileItem*> SortByWorkContent(const std::vector<ProfileItem>& items) {
  std::vector<std::array<int, 2>> records;
  for (int j = 0; j < static_cast<int>(items.size()); ++j) {
    const long long work = static_cast<long long>(std::max(0, items[j].requirement)) * std::max(0, items[j].duration);
    records.push_back({static_cast<int>(std::min<long long>(work, INT_MAX)), j});
  }
  std::vector<const int*> order;
  for (const std::array<int, 2>& record : records) order.push_back(record.data());
  platform::StableSort(order, CompareFirstDescending);
  std::vector<const ProfileItem*> sorted;
  for (const int* record : order) sorted.push_back(&items[record[1]]);
  return sorted;
}

// In every period of the span, the activity into the lowest free cell and the
// cells above it; every column fills from the bottom without gaps.
void PlaceSkyline(PlacementGrid& grid, const ProfileItem& item) {
  const Span span = ClipToGrid(item, grid.Columns());
  for (int t = span.column; t < span.column + span.length; ++t) {
    int r = grid.Rows() - 1;
    while (r >= 0 && grid.At(r, t) != 0) --r;
    for (int placed = 0; placed < item.requirement && r >= 0; ++placed, --r) grid.At(r, t) = item.activity;
  }
}

}  // namespace

PlacementGrid BuildContiguousBlocks(const std::vector<ProfileItem>& items, int U, int T) {
  PlacementGrid grid = AllocateGrid(U, T);
  if (grid.IsEmpty()) return grid;
  std::vector<char> placed(items.size(), 0);
  for (std::size_t n = 0; n < items.size(); ++n) {
    const int j = FindLargestUnplaced(items, placed);
    placed[j] = 1;
    const ProfileItem& item = items[j];
    if (item.requirement <= 0) continue;
    const Span span = ClipToGrid(item, T);
    PlaceContiguous(grid, item.activity, item.requirement, span.column, span.length);
  }
  return grid;
}

PlacementGrid BuildSkyline(const std::vector<ProfileItem>& items, int U, int T) {
  PlacementGrid grid = AllocateGrid(U, T);
  if (grid.IsEmpty()) return grid;
  for (const ProfileItem* item : SortByWorkContent(items)) PlaceSkyline(grid, *item);
  return grid;
}
