#pragma once
// The shipped game installed into an App with a memory store, a fake publisher and a silent audio
// backend whose plays a test can count: the common ground of the tests that drive real scenes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "content/game_setup.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/store/preference_store.h"

namespace cb {

class InstalledGameFixture : public ::testing::Test {
 protected:
  explicit InstalledGameFixture(std::uint64_t seed = 1) {
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.publisher = std::make_unique<FakePublisher>();
    auto backend = std::make_unique<NullAudioBackend>();
    audio = backend.get();
    options.audioBackend = std::move(backend);
    options.seed = seed;
    InstallGame(app, std::move(options));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }

  App app;
  NullAudioBackend* audio = nullptr;
};

}  // namespace cb
