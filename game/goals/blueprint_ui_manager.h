#pragma once
// The blueprint panel: one card per discovered recipe, in ascending recipe order, rebuilt whenever a
// blueprint starts up, after a load and when the panel starts.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameObject;
class Text;
struct AudioClip;

class BlueprintUIManager : public Behaviour<BlueprintUIManager> {
 public:
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> clickSound;
  Ref<GameObject> blueprintPanel;
  Ref<Text> noBlueprintsText;
  Ref<GameObject> blueprintCardTemplate;  // carries a BlueprintUI
  Ref<GameObject> blueprintUIParent;
  int maxBlueprintIndex = 5;  // highest recipe index that gets a card

  void TogglePanel();
  // Shows noBlueprintsText exactly when nothing is discovered.
  void PopulateBlueprints();
  void ForcePopulateBlueprintsFromSavedIndex();

  void OnStart() override;

 private:
  void ShowNoBlueprintsText(bool shown);
  LanguageSubscription languageSubscription_;
};

}  // namespace cb
