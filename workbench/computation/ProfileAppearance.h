#pragma once

// How a resource profile view draws the usage of its resource type.
enum ProfileAppearance : int {
  kAppearanceContiguousBlocks = 0,
  kAppearanceSkyline = 1,
};
