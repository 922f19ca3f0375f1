#include "content/game_setup.h"

#include "content/scenes/scenes.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/event_system.h"

namespace cb {

void InstallGame(App& app, GameOptions options) {
  if (options.seed) Random::Seed(*options.seed);
  std::unique_ptr<PreferenceStore> store = std::move(options.prefsStore);
  if (!store) store = OpenPreferenceStore(options.prefsPath ? *options.prefsPath : DefaultPreferencePath());
  app.AddService(std::make_unique<PreferenceService>(std::move(store)));
  std::unique_ptr<Publisher> publisher = std::move(options.publisher);
  if (!publisher) publisher = std::make_unique<LocalPublisher>();
  app.AddService(std::make_unique<PublisherService>(std::move(publisher)));
  app.AddService(std::make_unique<InputSystem>());
  // The interface takes the pointer before the board does.
  app.AddService(std::make_unique<EventSystem>());
  RegisterScenes(app);
}

std::string DefaultFirstScene() { return "CityBuilder"; }

}  // namespace cb
