/*
 * Measures text by selecting a temporary point font of the given tenths into the context, then
 * restoring the previous font.
 */
#include "workbench/DCTextMeasure.h"

#include "platform/gui/DC.h"

TextMeasure MeasureTextOn(CDC& dc) {
  return [&dc](int pointTenths, const std::string& text) {
    CFont font;
    font.CreatePointFont(pointTenths, "");
    CFont* previous = dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(previous);
    return extent;
  };
}
