#include "workbench/computation/PlacementGrid.h"

#include <algorithm>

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

GridCell PlacementGrid::FindNextCell(int value, int startColumn, int lastColumn) const {
  for (int t = startColumn; t <= lastColumn && t < m_columns; ++t) {
    for (int r = 0; r < m_rows; ++r) {
      if (At(r, t) == value) return {r, t};
    }
  }
  return {-1, -1};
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
  // The last column of each activity, so that the search for an activity's next
  // cell ends there rather than at the far end of a tall grid.
  std::vector<int> lastColumn;
  for (int r = 0; r < U; ++r) {
    for (int t = 0; t < T; ++t) {
      const int activity = grid.At(r, t);
      if (activity <= 0) continue;
      if (activity >= static_cast<int>(lastColumn.size())) lastColumn.resize(activity + 1, -1);
      lastColumn[activity] = std::max(lastColumn[activity], t);
    }
  }
  int c = 0;
  while (true) {
    GridCell cell{-1, -1};
    for (int t = c; t < T && cell.row < 0; ++t) {
      for (int r = 0; r < U; ++r) {
        if (grid.At(r, t) != 0) {
          cell = {r, t};
          break;
        }
      }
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
      cell = grid.FindNextCell(activity, c0, activity > 0 ? lastColumn[activity] : T - 1);
    }
  }
  return blocks;
}
