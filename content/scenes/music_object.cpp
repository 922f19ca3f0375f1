// The background music's object, routed to the mixer group that the music volume setting drives.
#include "content/scenes/menu_parts.h"
#include "game/presentation/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/resources.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace cb {

void AddMusicManager(Scene& scene) {
  GameObject* object = scene.Create("Music Manager");
  auto* source = object->AddComponent<AudioSource>();
  source->playOnAwake = false;
  if (AudioSystem* audio = AudioSystem::Current()) source->outputAudioMixerGroup = audio->Group("Music");
  auto* music = object->AddComponent<MusicManager>();
  music->audioSource = source;
  music->backgroundMusic = Resources::LoadAudioClip("Audio/music");
}

}  // namespace cb
