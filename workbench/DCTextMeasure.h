#pragma once

#include "workbench/computation/TextMeasure.h"

class CDC;

// Measures texts as the device context draws them; the context's selected
// font stays as it was.
TextMeasure MeasureTextOn(CDC& dc);
