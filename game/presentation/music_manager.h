#pragma once
// The background music. The first manager created survives every scene change, so the music plays
// on without a break; the copies that later scenes bring remove themselves.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
struct AudioClip;

class MusicManager : public Behaviour<MusicManager> {
 public:
  Ref<AudioSource> audioSource;  // else the source on the same object
  std::shared_ptr<AudioClip> backgroundMusic;
  bool loop = true;
  static inline ProcessWide<Ref<MusicManager>> Instance{Ref<MusicManager>()};

  // From the clip's beginning, even when it is already playing.
  void PlayMusic();
  void StopMusic();
  void ChangeMusic(std::shared_ptr<AudioClip> newClip);

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace cb
