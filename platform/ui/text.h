#pragma once
// A text label. Labels do not take the pointer unless told to, so a button's caption never hides
// the button.
#include <cstdint>
#include <string>

#include "platform/core/event.h"
#include "platform/ui/graphic.h"

namespace cb {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string initial) : text_(std::move(initial)) { raycastTarget = false; }

  // No text is drawn smaller than this many window pixels (times the screen's dpi scale): a
  // phone-sized window would otherwise draw its captions at 8 or 9 pixels, too small to read.
  // Larger windows never come near it.
  static constexpr float kSmallestWindowPixels = 11.f;

  float fontSize = 28.f;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // A counter's value: kept on one line, drawn smaller when it outgrows its width (down to the
  // smallest drawn size), instead of breaking "1239/284" after any digit.
  bool singleLine = false;
  // Raised after the text changed to a different value.
  Event<const std::string&> onTextChanged;

  const std::string& text() const { return text_; }
  // The height its characters are drawn at, in drawable pixels, where a canvas unit is
  // `pixelsPerUnit` of them: its size, or the smallest drawn size if that is larger.
  float DrawnPixelSize(float pixelsPerUnit) const;
  void SetText(const std::string& value);
  // Grows on every change; lets a renderer cache its layout.
  uint64_t changeCount() const { return changes_; }

 private:
  std::string text_;
  uint64_t changes_ = 0;
};

}  // namespace cb
