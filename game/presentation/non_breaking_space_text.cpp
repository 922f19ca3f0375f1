/*
 * Rewrites a label's text so that it holds no ordinary spaces. OnStart subscribes to the label's
 * changes and treats the present text once; later changes run SetMyText again until OnRemove
 * unsubscribes.
 */
#include "game/presentation/non_breaking_space_text.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace cb {

std::string WithNoBreakSpaces(const std::string& text) {
  std::string out;
  // A no-break space takes two bytes for one, so 40 bytes with 10 spaces need 50, just what this
  // reserves.
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    if (c == ' ')
      out += NonBreakingSpaceText::no_breaking_space;
    else
      out += c;
  }
  return out;
}

void NonBreakingSpaceText::OnStart() {
  Text* label = gameObject()->GetComponent<Text>();
  mytext = label;
  if (!label) return;
  Ref<NonBreakingSpaceText> self(this);
  token_ = label->onTextChanged.Add([self](const std::string&) {
    if (NonBreakingSpaceText* me = self.Get()) me->SetMyText();
  });
  // The text the label already shows counts as well, not only later changes.
  SetMyText();
}

void NonBreakingSpaceText::OnRemove() {
  if (Text* label = mytext.Get(); label && token_) label->onTextChanged.Remove(token_);
  token_ = 0;
}

void NonBreakingSpaceText::SetMyText() {
  Text* label = mytext.Get();
  // Also ends the recursion: if SetText raises onTextChanged, the nested call finds no space left
  // and returns.
  if (!label || label->text().find(' ') == std::string::npos) return;
  label->SetText(WithNoBreakSpaces(label->text()));
}

}  // namespace cb
