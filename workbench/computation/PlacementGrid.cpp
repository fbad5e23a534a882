#include "workbench/computation/PlacementGrid.h"

#include <algorithm>

namespace {

// A cell of a placement grid; {-1, -1} when none was found.
struct GridCell {
  int row;
  int column;
};

}  // namespace

PlacementGrid::PlacementGrid(int rows, int columns)
    : m_rows(rows), m_columns(columns), m_cells(static_cast<std::size_t>(rows) * columns, 0) {}

bool PlacementGrid::IsRowFree(int row, int column, int length) const {
  for (int t = column; t < column + length; ++t) {
    if (At(row, t) != 0) return false;
  }
  return true;
}

bool PlacementGrid::IsRowFull(int row, int column, int length) const {
  for (int t = column; t < column + length; ++t) {
    if (At(row, t) == 0) return false;
  }
  return true;
}

void PlacementGrid::FillRow(int row, int column, int length, int value) {
  for (int t = column; t < column + length; ++t) At(row, t) = value;
}

bool PlacementGrid::IsColumnRangeEqual(int column, int value, int row1, int row2) const {
  for (int r = row1; r <= row2; ++r) {
    if (At(r, column) != value) return false;
  }
  return true;
}

std::vector<GridBlock> DecomposeBlocks(PlacementGrid grid) {
  std::vector<GridBlock> blocks;
  const int U = grid.Rows();
  const int T = grid.Columns();
  // Every activity's cells by columns, each from the top, as t x U + r: the
  // cells of activity a are cells[begin[a] .. begin[a + 1]).
  std::vector<std::size_t> begin;
  for (int t = 0; t < T; ++t) {
    for (int r = 0; r < U; ++r) {
      const int activity = grid.At(r, t);
      if (activity <= 0) continue;
      if (activity + 2 > static_cast<int>(begin.size())) begin.resize(activity + 2, 0);
      ++begin[activity + 1];
    }
  }
  for (std::size_t a = 1; a < begin.size(); ++a) begin[a] += begin[a - 1];
  std::vector<std::size_t> cells(begin.empty() ? 0 : begin.back());
  // Per activity, its first cell that may still be occupied.
  std::vector<std::size_t> next(begin);
  for (int t = 0; t < T; ++t) {
    for (int r = 0; r < U; ++r) {
      const int activity = grid.At(r, t);
      if (activity > 0) cells[next[activity]++] = static_cast<std::size_t>(t) * U + r;
    }
  }
  next = begin;
  // Cells are only ever cleared, so the first occupied cell of every column
  // lies at or below its last one, and no column left of the last start holds any.
  std::vector<int> firstOccupied(T, 0);
  int c = 0;
  while (true) {
    GridCell cell{-1, -1};
    for (int t = c; t < T && cell.row < 0; ++t) {
      int& r = firstOccupied[t];
      while (r < U && grid.At(r, t) == 0) ++r;
      if (r < U) cell = {r, t};
    }
    if (cell.row < 0) break;
    c = cell.column;
    const int activity = grid.At(cell.row, cell.column);
    while (cell.row >= 0) {
      const int r0 = cell.row;
      const int c0 = cell.column;
      int rowEnd = r0;
      while (rowEnd + 1 < U && grid.At(rowEnd + 1, c0) == activity) ++rowEnd;
      int colEnd = c0;
      while (colEnd + 1 < T && grid.IsColumnRangeEqual(colEnd + 1, activity, r0, rowEnd)) ++colEnd;
      blocks.push_back({activity, r0, c0, rowEnd, colEnd});
      for (int r = r0; r <= rowEnd; ++r) grid.FillRow(r, c0, colEnd - c0 + 1, 0);
      // Every cell of the activity before (r0, c0), by columns and each from
      // the top, is cleared already, and so are the rectangle's: its next cell
      // is the first of its cells that is still occupied.
      cell = {-1, -1};
      if (activity <= 0) continue;
      for (std::size_t& j = next[activity]; j < begin[activity + 1] && cell.row < 0; ++j) {
        const GridCell candidate{static_cast<int>(cells[j] % U), static_cast<int>(cells[j] / U)};
        if (grid.At(candidate.row, candidate.column) == activity) cell = candidate;
      }
    }
  }
  return blocks;
}
