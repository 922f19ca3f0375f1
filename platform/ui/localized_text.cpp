#include "platform/ui/localized_text.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace cb {

void LocalizedText::Set(ShownText shown) {
  text = std::move(shown);
  Apply();
}

void LocalizedText::OnCreate() {
  Apply();
  token_ = LanguageChanged().Add([this](Language) { Apply(); });
}

void LocalizedText::OnRemove() {
  if (token_ != 0) LanguageChanged().Remove(token_);
  token_ = 0;
}

LocalizedText::~LocalizedText() { OnRemove(); }

void LocalizedText::Apply() const {
  if (Text* label = gameObject()->GetComponent<Text>()) label->SetText(text.Current());
}

}  // namespace cb
