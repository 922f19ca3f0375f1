#include "platform/ui/text.h"

namespace cb {

void Text::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  ++changes_;
  onTextChanged.Raise(text_);
}

}  // namespace cb
