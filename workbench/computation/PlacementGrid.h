#pragma once

#include <cstddef>
#include <vector>

// The unit cells of one resource profile: U rows by T columns, row 0 at the top
// (unit level U), row U - 1 at the bottom (unit level 1), column t period t. A cell
// holds 0 when empty, otherwise the number of the activity that occupies it. An
// empty grid (no cells) stands for "no grid".
class PlacementGrid {
 public:
  PlacementGrid() = default;
  // All cells 0; throws std::bad_alloc when the cells cannot be allocated.
  PlacementGrid(int rows, int columns);

  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }
  bool IsEmpty() const { return m_cells.empty(); }
  int& At(int row, int column) { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }
  int At(int row, int column) const { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }

  // Over [column, column + length); over an empty interval a row is both free and full.
  bool IsRowFree(int row, int column, int length) const;
  bool IsRowFull(int row, int column, int length) const;
  void FillRow(int row, int column, int length, int value);
  // Whether every cell of the column from row1 to row2 holds the value; true for an empty range.
  bool IsColumnRangeEqual(int column, int value, int row1, int row2) const;

 private:
  int m_rows = 0;
  int m_columns = 0;
  std::vector<int> m_cells;
};

// One labelled rectangle of an activity's cells: rows r0..rowEnd, columns c0..colEnd.
struct GridBlock {
  int activity;
  int r0;
  int c0;
  int rowEnd;
  int colEnd;
};

// The rectangles that the profile draws, in drawing order: the first occupied
// cell by columns from the left, each from the top, starts an activity; from each
// cell a rectangle grows down its column, then right over the columns that hold
// the activity in all its rows; its cells are cleared and the activity's next
// cell, from the rectangle's first column on, starts the next one. Every occupied
// cell lies in exactly one rectangle. Time and memory grow with the cells.
std::vector<GridBlock> DecomposeBlocks(PlacementGrid grid);
