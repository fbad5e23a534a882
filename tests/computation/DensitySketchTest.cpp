/*
 * Checks that ComputeDensityShape turns each ordering of a, c and b into the expected lines and
 * labels on a 235 by 115 area, flattening the shape into plain integer vectors and tagged strings
 * so each case compares in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/computation/DensitySketch.h"

TEST(DensitySketch, ShapeAndLabelsForEachOrderOfTheParameters) {
  const int W = 235, H = 115;
  // Fields follow the call's argument order a, c, b; a case with c below a, such as {5, 3, 9},
  // expects no lines and no labels.
  struct Case {
    int a, c, b;
    std::vector<std::vector<int>> lines;  // x0 y0 x1 y1
    std::vector<std::string> labels;      // text@x, a trailing '<' for a left edge
  } cases[] = {
      {4, 4, 4, {{100, 85, 100, 5}}, {"a = b = c@100"}},
      {2, 2, 9, {{55, 85, 55, 15}, {55, 15, 205, 85}}, {"a = c@55", "b@205"}},
      {2, 9, 9, {{55, 85, 205, 15}, {205, 15, 205, 85}}, {"a@55", "c = b@205"}},
      // xc = 3 / 8 x 150 + 55 = 111.
      {2, 5, 10, {{55, 85, 111, 15}, {111, 15, 111, 85}, {111, 15, 205, 85}}, {"a@55", "c@111<", "b@205"}},
      // A peak close to either end stays between the feet of a and b.
      {2, 3, 2000, {{55, 85, 55, 15}, {55, 15, 55, 85}, {55, 15, 205, 85}}, {"a@55", "c@55<", "b@205"}},
      {1, 99, 100, {{55, 85, 203, 15}, {203, 15, 203, 85}, {203, 15, 205, 85}}, {"a@55", "c@203<", "b@205"}},
      {5, 3, 9, {}, {}},
  };
  for (const Case& c : cases) {
    // Names the triple, so a failure reports which case broke.
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.c << " " << c.b);
    const DensityShape shape = ComputeDensityShape(c.a, c.c, c.b, W, H);
    std::vector<std::vector<int>> lines;
    for (const DensityLine& line : shape.lines) lines.push_back({line.from.x, line.from.y, line.to.x, line.to.y});
    std::vector<std::string> labels;
    for (const DensityLabel& label : shape.labels)
      labels.push_back(label.text + "@" + std::to_string(label.x) + (label.centred ? "" : "<"));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(labels, c.labels);
  }
}
