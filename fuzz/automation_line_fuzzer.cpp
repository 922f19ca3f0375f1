// The automation driver on any input, each line a command, against the real game: every line gets
// one JSON reply and nothing crashes. Frames per command are bounded low so no input takes long;
// the scene is rebuilt now and then so the board does not grow without end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation_driver.h"
#include "content/game_setup.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/store/preference_store.h"

namespace {

constexpr long long kFramesPerCommand = 4;
constexpr int kInputsPerGame = 500;

struct Game {
  cb::App app;
  std::unique_ptr<cb::AutomationDriver> driver;
  int inputs = 0;

  Game() {
    cb::GameOptions options;
    options.prefsStore = cb::MakeMemoryPreferenceStore();
    options.publisher = std::make_unique<cb::FakePublisher>();
    options.audioBackend = std::make_unique<cb::NullAudioBackend>();
    options.seed = 1;
    cb::InstallGame(app, std::move(options));
    app.LoadSceneNow("CityBuilder");
    driver = std::make_unique<cb::AutomationDriver>(app, 60.f, kFramesPerCommand);
  }
};

// Never destroyed at exit: the log it listens to may be gone by then. It stays reachable, so the leak
// check does not count it.
Game* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cb::Log::SetConsoleEnabled(false);
  // A quit ends the session for good, and a long-lived board slows every input: start over then.
  if (!game || game->driver->QuitRequested() || ++game->inputs > kInputsPerGame) {
    delete game;
    game = new Game();
  }
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line) && !game->driver->QuitRequested();) {
    const std::string reply = game->driver->Handle(line);
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok")) std::abort();
  }
  return 0;
}
