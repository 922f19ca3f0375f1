#pragma once
// Keeps a label from wrapping at its spaces by turning them into no-break spaces, whenever its
// text changes.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Text;

class NonBreakingSpaceText : public Behaviour<NonBreakingSpaceText> {
 public:
  static constexpr const char* no_breaking_space = "\u00A0";
  Ref<Text> mytext;

  void SetMyText();

  void OnStart() override;
  void OnRemove() override;

 private:
  int token_ = 0;
};

// The text with every ordinary space (U+0020) replaced by a no-break space (U+00A0, UTF-8).
std::string WithNoBreakSpaces(const std::string& text);

}  // namespace cb
