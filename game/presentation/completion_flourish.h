#pragma once
// Celebrates every finished recipe: a flourish of sparks where its ingredients stood and a short
// rising chime.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameObject;
struct AudioClip;

class CompletionFlourish : public Behaviour<CompletionFlourish> {
 public:
  Ref<GameObject> effectTemplate;  // removes itself when done
  std::shared_ptr<AudioClip> sound;
  Ref<AudioSource> audioSource;
  float lift = 1.f;  // above the ground, over the ingredients

  CompletionFlourish() = default;
  CompletionFlourish(const CompletionFlourish& other)
      : Behaviour(other), effectTemplate(other.effectTemplate), sound(other.sound), audioSource(other.audioSource),
        lift(other.lift) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override { OnDisable(); }

 private:
  void Celebrate(glm::vec3 ground);
  int token_ = 0;
};

}  // namespace cb
