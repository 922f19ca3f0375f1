#pragma once
// Content looked up by resource path ("Audio/tap 3"). Clips come from a generator registered for the
// path or, failing that, from "<data directory>/<path>.wav". Loaded clips are kept, so every load
// of a path shares one clip. A path that names nothing gives nullptr: callers play nothing.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace cb {

class Resources {
 public:
  using ClipGenerator = std::function<AudioClip()>;

  static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);

  // The generator runs on the first load of the path, not here.
  static void RegisterAudioClip(const std::string& path, ClipGenerator generator);
  static bool HasAudioClip(const std::string& path);
  static void SetDataDirectory(const std::string& directory);

  // Forgets registrations, the data directory and loaded clips (tests).
  static void Reset();
};

}  // namespace cb
