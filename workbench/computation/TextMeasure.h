#pragma once

#include <functional>
#include <string>

#include "platform/Types.h"

// Width and height of a text in a font of the given size in tenths of a point,
// as the device context that draws it measures them.
using TextMeasure = std::function<CSize(int pointTenths, const std::string& text)>;
