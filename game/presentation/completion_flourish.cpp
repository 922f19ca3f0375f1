/*
 * Listens for completed combinations while enabled, and answers each with the sound and a clone of
 * the effect above the reported point.
 */
#include "game/presentation/completion_flourish.h"

#include "game/crafting/combination_completed.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace cb {

void CompletionFlourish::OnEnable() {
  // A nonzero token marks a live subscription, so enabling twice cannot celebrate twice.
  if (token_ == 0) token_ = OnCombinationCompleted->Add([this](glm::vec3 ground) { Celebrate(ground); });
}

void CompletionFlourish::OnDisable() {
  if (token_ != 0) OnCombinationCompleted->Remove(token_);
  token_ = 0;
}

void CompletionFlourish::Celebrate(glm::vec3 ground) {
  if (sound && audioSource) audioSource->PlayOneShot(sound);
  // Sound and effect are independent; either may be absent.
  if (const GameObject* tmpl = effectTemplate.Get())
    Clone(*tmpl, ground + glm::vec3(0.f, lift, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace cb
