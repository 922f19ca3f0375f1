/*
 * Applies the smallest drawn size, so 28 units at 0.25 pixels each give 11 instead of 7 at
 * dpiScale 1, and counts a text change before announcing it.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/core/screen.h"

namespace cb {

float Text::DrawnPixelSize(float pixelsPerUnit) const {
  return std::max(fontSize * pixelsPerUnit, kSmallestWindowPixels * std::max(Screen::dpiScale, 1.f));
}

void Text::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  ++changes_;
  onTextChanged.Raise(text_);
}

}  // namespace cb
