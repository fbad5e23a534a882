#include "workbench/computation/BlockPlacement.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>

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

// The heights of the stacks of occupied cells that rest on the bottom row and
// hang from the top row of each column. Placement only ever fills cells, so the
// stacks only grow, and every row within the tallest stack over an interval is
// occupied somewhere in it: the searches for free rows start past that stack.
struct Stacks {
  std::vector<int> bottom;
  std::vector<int> top;
};

// Grows the column's stacks over the cells that are occupied now.
void GrowStacks(const PlacementGrid& grid, Stacks& stacks, int column) {
  const int U = grid.Rows();
  int& bottom = stacks.bottom[column];
  while (bottom < U && grid.At(U - 1 - bottom, column) != 0) ++bottom;
  int& top = stacks.top[column];
  while (top < U && grid.At(top, column) != 0) ++top;
}

// The tallest of one kind of stack over [column, column + length).
int Tallest(const std::vector<int>& heights, int column, int length) {
  int tallest = 0;
  for (int t = column; t < column + length; ++t) tallest = std::max(tallest, heights[t]);
  return tallest;
}

// The bottom row of the lowest band of `needed` rows free over [column, column +
// length), scanning from the bottom and counting consecutive free rows; -1 if none.
int FindBandFromBottom(const PlacementGrid& grid, const Stacks& stacks, int column, int length, int needed) {
  int count = 0;
  for (int r = grid.Rows() - 1 - Tallest(stacks.bottom, column, length); r >= 0; --r) {
    count = grid.IsRowFree(r, column, length) ? count + 1 : 0;
    if (count == needed) return r + needed - 1;
  }
  return -1;
}

// The top row of the highest such band, scanning from the top; -1 if none.
int FindBandFromTop(const PlacementGrid& grid, const Stacks& stacks, int column, int length, int needed) {
  int count = 0;
  for (int r = Tallest(stacks.top, column, length); r < grid.Rows(); ++r) {
    count = grid.IsRowFree(r, column, length) ? count + 1 : 0;
    if (count == needed) return r - needed + 1;
  }
  return -1;
}

// The longest L of at most `limit` for which some band of `needed` rows is free
// over [column, column + L); 0 when there is none. A row is free over that
// interval exactly when L is at most the run of free cells the row has from
// the column on, so L is the largest, over every band of `needed` adjacent
// rows, of the shortest run in the band.
int LongestFreeBand(const PlacementGrid& grid, int column, int limit, int needed) {
  const int U = grid.Rows();
  if (needed > U) return 0;
  std::vector<int> runs(U);
  for (int r = 0; r < U; ++r) {
    int run = 0;
    while (run < limit && grid.At(r, column + run) == 0) ++run;
    runs[r] = run;
  }
  // The shortest run of each band from a sliding window over the rows: the
  // deque holds the rows whose runs increase from its front.
  std::deque<int> window;
  int longest = 0;
  for (int r = 0; r < U; ++r) {
    while (!window.empty() && runs[window.back()] >= runs[r]) window.pop_back();
    window.push_back(r);
    if (window.front() <= r - needed) window.pop_front();
    if (r >= needed - 1) longest = std::max(longest, runs[window.front()]);
  }
  return longest;
}

void FillBand(PlacementGrid& grid, Stacks& stacks, int topRow, int needed, int column, int length, int activity) {
  for (int r = topRow; r < topRow + needed; ++r) grid.FillRow(r, column, length, activity);
  for (int t = column; t < column + length; ++t) GrowStacks(grid, stacks, t);
}

// Puts the activity into one band over [column, column + length): the lowest free
// band when it rests on the bottom or on a full row, else the highest when it
// hangs from the top or from a full row, else the lowest. False when no band is free.
bool PlaceInBand(PlacementGrid& grid, Stacks& stacks, int activity, int needed, int column, int length) {
  const int bottomBand = FindBandFromBottom(grid, stacks, column, length, needed);
  if (bottomBand < 0) return false;
  const int bottomTop = bottomBand - needed + 1;
  if (bottomBand == grid.Rows() - 1 || grid.IsRowFull(bottomBand + 1, column, length)) {
    FillBand(grid, stacks, bottomTop, needed, column, length, activity);
    return true;
  }
  const int topBand = FindBandFromTop(grid, stacks, column, length, needed);
  if (topBand == 0 || grid.IsRowFull(topBand - 1, column, length)) {
    FillBand(grid, stacks, topBand, needed, column, length, activity);
  } else {
    FillBand(grid, stacks, bottomTop, needed, column, length, activity);
  }
  return true;
}

// The activity into the `needed` lowest free cells of the column; where fewer
// are free, into those.
void StackBottomUp(PlacementGrid& grid, Stacks& stacks, int activity, int needed, int column) {
  for (int r = grid.Rows() - 1 - stacks.bottom[column]; r >= 0 && needed > 0; --r) {
    if (grid.At(r, column) == 0) {
      grid.At(r, column) = activity;
      --needed;
    }
  }
  GrowStacks(grid, stacks, column);
}

// The activity into the `needed` highest free cells below the top row.
void StackTopDown(PlacementGrid& grid, Stacks& stacks, int activity, int needed, int column) {
  for (int r = std::max(1, stacks.top[column]); r < grid.Rows() && needed > 0; ++r) {
    if (grid.At(r, column) == 0) {
      grid.At(r, column) = activity;
      --needed;
    }
  }
  GrowStacks(grid, stacks, column);
}

enum class Direction { None, BottomUp, TopDown };

// Places the activity in every period of [column, column + length): in one band
// if one is free over the whole interval; else in a band over the longest
// leading part that has one, then the rest; else period by period, stacked
// from the bottom while the top cell is free and from below the top otherwise,
// starting over with the rest wherever the direction changes.
void PlaceContiguous(PlacementGrid& grid, Stacks& stacks, int activity, int needed, int column, int length) {
  while (length > 0) {
    if (PlaceInBand(grid, stacks, activity, needed, column, length)) return;
    const int shortened = LongestFreeBand(grid, column, length - 1, needed);
    if (shortened > 0) {
      PlaceInBand(grid, stacks, activity, needed, column, shortened);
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
        StackBottomUp(grid, stacks, activity, needed, t);
        previous = Direction::BottomUp;
      } else {
        StackTopDown(grid, stacks, activity, needed, t);
        previous = Direction::TopDown;
      }
    }
    if (restart < 0) return;
    length -= restart - column;
    column = restart;
  }
}

// The items by requirement, largest first; equal requirements keep the list's order.
std::vector<const ProfileItem*> SortByRequirement(const std::vector<ProfileItem>& items) {
  std::vector<const ProfileItem*> sorted;
  for (const ProfileItem& item : items) sorted.push_back(&item);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ProfileItem* a, const ProfileItem* b) { return a->requirement > b->requirement; });
  return sorted;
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
// cells above it. Every column fills from the bottom without gaps, so its
// height, the number of its occupied cells, gives its lowest free cell.
void PlaceSkyline(PlacementGrid& grid, std::vector<int>& heights, const ProfileItem& item) {
  const Span span = ClipToGrid(item, grid.Columns());
  for (int t = span.column; t < span.column + span.length; ++t) {
    int r = grid.Rows() - 1 - heights[t];
    for (int placed = 0; placed < item.requirement && r >= 0; ++placed, --r) grid.At(r, t) = item.activity;
    heights[t] = grid.Rows() - 1 - r;
  }
}

}  // namespace

PlacementGrid BuildContiguousBlocks(const std::vector<ProfileItem>& items, int U, int T) {
  PlacementGrid grid = AllocateGrid(U, T);
  if (grid.IsEmpty()) return grid;
  Stacks stacks{std::vector<int>(T, 0), std::vector<int>(T, 0)};
  for (const ProfileItem* item : SortByRequirement(items)) {
    if (item->requirement <= 0) continue;
    const Span span = ClipToGrid(*item, T);
    PlaceContiguous(grid, stacks, item->activity, item->requirement, span.column, span.length);
  }
  return grid;
}

PlacementGrid BuildSkyline(const std::vector<ProfileItem>& items, int U, int T) {
  PlacementGrid grid = AllocateGrid(U, T);
  if (grid.IsEmpty()) return grid;
  std::vector<int> heights(T, 0);
  for (const ProfileItem* item : SortByWorkContent(items)) PlaceSkyline(grid, heights, *item);
  return grid;
}
