#include "platform/ui/localized_text.h"

#include <unordered_set>

#include "platform/core/game_object.h"
#include "platform/core/process_wide.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// The live labels and the one handler that re-applies them all; both start over with every App,
// like the language itself.
struct Followers {
  std::unordered_set<LocalizedText*> labels;
  bool subscribed = false;
};
ProcessWide<Followers> followers{Followers{}};

}  // namespace

void LocalizedText::Set(ShownText shown) {
  text = std::move(shown);
  Apply();
}

void LocalizedText::OnCreate() {
  Apply();
  if (!followers->subscribed) {
    followers->subscribed = true;
    LanguageChanged().Add([](Language) {
      // A label's Apply never adds or removes labels, so the set can be walked in place.
      for (LocalizedText* label : followers->labels) label->Apply();
    });
  }
  followers->labels.insert(this);
  following_ = true;
}

void LocalizedText::OnRemove() {
  if (following_) followers->labels.erase(this);
  following_ = false;
}

LocalizedText::~LocalizedText() { OnRemove(); }

void LocalizedText::Apply() const {
  if (Text* label = gameObject()->GetComponent<Text>()) label->SetText(text.Current());
}

}  // namespace cb
