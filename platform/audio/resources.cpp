/*
 * Resolves resource paths to shared clips through one process-wide registry. A load tries the kept
 * clips first, then a registered generator, then a WAV file in the data directory, and keeps what
 * it finds. Nothing here takes a lock, so calls must not overlap across threads.
 */
#include "platform/audio/resources.h"

#include <filesystem>
#include <unordered_map>

#include "platform/audio/wav.h"

namespace cb {
namespace {

struct ClipRegistry {
  std::unordered_map<std::string, Resources::ClipGenerator> generators;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> loaded;
  std::string dataDirectory;
};

ClipRegistry& Registry() {
  static ClipRegistry registry;
  return registry;
}

std::string LastPart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<AudioClip> LoadFromFile(const std::string& path) {
  const std::string& dir = Registry().dataDirectory;
  // Resource paths are relative names inside the data directory, never a way out of it.
  if (dir.empty() || path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return nullptr;
  std::optional<AudioClip> clip = ReadWav((std::filesystem::path(dir) / (path + ".wav")).string());
  return clip ? std::make_shared<AudioClip>(std::move(*clip)) : nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path) {
  ClipRegistry& registry = Registry();
  if (auto it = registry.loaded.find(path); it != registry.loaded.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  // A generator hides a file of the same path.
  if (auto it = registry.generators.find(path); it != registry.generators.end()) {
    clip = std::make_shared<AudioClip>(it->second());
  } else {
    clip = LoadFromFile(path);
  }
  // Failures are not kept, so a file added later, or a data directory set later, is found by the
  // next load.
  if (!clip) return nullptr;
  if (clip->name.empty()) clip->name = LastPart(path);
  registry.loaded[path] = clip;
  return clip;
}

void Resources::RegisterAudioClip(const std::string& path, ClipGenerator generator) {
  Registry().generators[path] = std::move(generator);
  // Makes the next load run the new generator; holders of the old clip keep it through their
  // shared_ptr.
  Registry().loaded.erase(path);
}

bool Resources::HasAudioClip(const std::string& path) {
  // A file on disk counts only once it has been loaded.
  return Registry().generators.count(path) > 0 || Registry().loaded.count(path) > 0;
}

void Resources::SetDataDirectory(const std::string& directory) { Registry().dataDirectory = directory; }

void Resources::Reset() { Registry() = ClipRegistry{}; }

}  // namespace cb
