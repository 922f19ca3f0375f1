// The game scene's feedback: the volcano shows what a sale brings, every finished recipe gets a
// flourish and a chime, and the piece label on show keeps clear of the bars over the board.
#include "content/content_service.h"
#include "content/scenes/scene_builders.h"
#include "game/presentation/completion_flourish.h"
#include "game/presentation/label_clearance.h"
#include "game/presentation/sale_popup.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace cb {

void AddEffectsToCityBuilder(CityBuilderParts& parts) {
  const EffectTemplates effects = parts.content ? parts.content->effects() : EffectTemplates{};
  for (GameObject* volcano : App::Current().FindAllWithTag("Sell")) {
    auto* popup = volcano->AddComponent<SalePopup>();
    popup->popupTemplate = effects.coinPopup;
    popup->saleSound = Resources::LoadAudioClip("Audio/sell");
    popup->audioSource = parts.sfx;
  }
  auto* flourish = parts.scene.Create("Recipe Flourish")->AddComponent<CompletionFlourish>();
  flourish->effectTemplate = effects.flourish;
  flourish->sound = Resources::LoadAudioClip("Audio/complete");
  flourish->audioSource = parts.sfx;
  parts.scene.Create("Label Clearance")->AddComponent<LabelClearance>();
}

}  // namespace cb
