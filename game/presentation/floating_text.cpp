/*
 * Start records the position and each child label's own opacity; each frame then derives height
 * and fade from the age until the object is removed.
 */
#include "game/presentation/floating_text.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace cb {

// At t = 0.5 this is still 1, at 0.75 it is 0.5.
float FloatingText::AlphaAt(float t) { return std::clamp(2.f - 2.f * t, 0.f, 1.f); }

void FloatingText::OnStart() {
  origin_ = transform().Position();
  age_ = 0.f;
  texts_.clear();
  alphas_.clear();
  for (Text* text : gameObject()->GetComponentsInChildren<Text>()) {
    texts_.emplace_back(text);
    // Kept so the fade multiplies the authored opacity: a label at 0.8 passes through 0.4, not
    // 0.5.
    alphas_.push_back(text->color.a);
  }
}

void FloatingText::OnUpdate() {
  age_ += Time::deltaTime;
  const float t = duration > 0.f ? age_ / duration : 1.f;
  if (t >= 1.f) {
    Remove(gameObject());
    return;
  }
  transform().SetPosition(origin_ + glm::vec3(0.f, rise * (1.f - (1.f - t) * (1.f - t)), 0.f));
  for (size_t i = 0; i < texts_.size(); ++i)
    if (Text* text = texts_[i].Get()) text->color.a = alphas_[i] * AlphaAt(t);
}

}  // namespace cb
