/*
 * Turns a set of options into a running game's services, in an order where each step leans on
 * earlier ones. Data is read and checked first, then preferences and language, then publisher,
 * audio, input and physics, and last the content service, which is filled in stages with the
 * recipe book and templates built against the app. Scenes are registered at the end, once all of
 * that is in place.
 */
#include "content/game_setup.h"

#include "content/catalogue/element_factory.h"
#include "content/content_checker.h"
#include "content/content_service.h"
#include "content/scenes/scenes.h"
#include "game/chronicle/run_seed.h"
#include "game/crafting/progress_bar_template.h"
#include "game/goals/goals_hooks.h"
#include "game/presentation/language_setting.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_synth.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/board_pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/event_system.h"

namespace cb {

void InstallGame(App& app, GameOptions options) {
  // Random is passed the whole seed, while the pending run seed is its remainder modulo
  // kSeedLimit, so the two differ for seeds at or above that limit.
  if (options.seed) {
    Random::Seed(*options.seed);
    // The first new run of the program plays from it too.
    RunSeed::pending = static_cast<std::uint32_t>(*options.seed % kSeedLimit);
  }
  // A ContentError thrown here leaves the app without any of the services below.
  GameContent content = LoadGameContent(DataDir(options.contentDir ? *options.contentDir : DefaultContentDir()));
  // Problems found by the checker are only logged; the start goes on.
  for (const std::string& problem : CheckContent(content)) Log::Warning("Content: " + problem);

  std::unique_ptr<PreferenceStore> store = std::move(options.prefsStore);
  // A store handed in wins, and prefsPath is then not looked at.
  if (!store) store = OpenPreferenceStore(options.prefsPath ? *options.prefsPath : DefaultPreferencePath());
  app.AddService(std::make_unique<PreferenceService>(std::move(store)));
  // Before anything is built: every label is made in the player's language.
  ApplyStoredLanguage();
  std::unique_ptr<Publisher> publisher = std::move(options.publisher);
  if (!publisher) publisher = std::make_unique<LocalPublisher>();
  app.AddService(std::make_unique<PublisherService>(std::move(publisher)));
  app.AddService(std::make_unique<AudioSystem>(std::move(options.audioBackend)));
  SoundSynth::RegisterBuiltInSounds();

  // Pointer order matters: the interface takes the pointer before the board does.
  app.AddService(std::make_unique<InputSystem>());
  app.AddService(std::make_unique<PhysicsWorld>());
  app.AddService(std::make_unique<EventSystem>());
  app.AddService(std::make_unique<BoardPointer>());

  auto* contentService = app.AddService(std::make_unique<ContentService>(std::move(content)));
  // The local content has been moved from, so read it through the service from here on.
  contentService->SetRecipeBook(BuildRecipeBook(app, contentService->content()));
  contentService->SetProgressBarTemplate(CreateProgressBarTemplate(app));
  contentService->SetEffects(BuildEffectTemplates(app));
  // Needs both the recipe book and the effects already set on the service.
  GiveEveryPieceThePuff(*contentService->recipeBook(), contentService->effects().puff.Get());
  InstallGoalsHooks();
  RegisterScenes(app);
}

std::string DefaultFirstScene() { return "Menu"; }

}  // namespace cb
