#pragma once
// The composition root: the engine services the game runs on, the content, and the scenes.
// Both programs (the desktop game and the headless runner) start the game through here.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/core/app.h"
#include "platform/publisher/publisher.h"
#include "platform/store/preference_store.h"

namespace cb {

struct GameOptions {
  std::optional<std::filesystem::path> prefsPath;  // default: the user's data directory
  std::unique_ptr<PreferenceStore> prefsStore;     // overrides prefsPath (tests)
  std::unique_ptr<Publisher> publisher;            // default: the local publisher layer
  std::unique_ptr<AudioBackend> audioBackend;      // default: silent
  std::optional<std::filesystem::path> contentDir; // default: DefaultContentDir()
  std::optional<uint64_t> seed;
};

// Adds the services to the app, loads the content, builds the templates and registers the scenes.
// Throws ContentError when the content is malformed.
void InstallGame(App& app, GameOptions options);

// The scene a program starts on when none is named.
std::string DefaultFirstScene();

}  // namespace cb
