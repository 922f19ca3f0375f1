#pragma once
// A small "CityBuilder" scene with the settlement's managers and labels, the services they reach,
// and food stand-ins that register and withdraw their food as board elements do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forwarding_store.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/game_over_manager.h"
#include "game/settlement/hunger_screen_manager.h"
#include "game/settlement/light_manager.h"
#include "game/settlement/light_preset.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/render/light.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cb::testing {

// A memory store that remembers what had reached the disk at the last flush.
class FlushRecordingStore : public ForwardingStore {
 public:
  // Copies the entries as they stand now; later writes stay out of the copy until the next flush.
  void Flush() override {
    // Without the clear, a key deleted since the last flush would still look stored.
    flushed.clear();
    for (const PrefEntry& e : inner().Entries()) flushed[e.key] = e;
  }

  // True only when the key was flushed as an Int with exactly this value. A value that was set but
  // not flushed gives false, and so does a Float or String under the same key.
  bool FlushedInt(const std::string& key, int value) const {
    auto it = flushed.find(key);
    return it != flushed.end() && it->second.type == PrefType::Int && it->second.intValue == value;
  }
  std::map<std::string, PrefEntry> flushed;
};

// Registers its food at start and withdraws it when removed, like a food element of the board.
class FoodStandIn : public Behaviour<FoodStandIn> {
 public:
  // Read at start and again on removal, so it must be set before the start and left alone
  // afterwards, or the two amounts won't cancel out.
  int units = 1;
  // Needs the "Manager" object with its GameManager to exist by now; there is no null check here,
  // unlike in OnRemove.
  void OnStart() override { Manager()->AddBerries(units, gameObject()); }
  void OnRemove() override {
    // The manager may already be gone when the food is removed, for instance while a scene is torn
    // down. With units 3, the start adds 3 and this adds -3 for the same object.
    if (GameManager* gm = Manager()) gm->AddBerries(-units, gameObject(), true);
  }

 private:
  // Looks the manager up afresh on each call, so no pointer outlives the scene. Gives null if the
  // object or its component is missing.
  static GameManager* Manager() {
    GameObject* o = FindObject("Manager");
    return o ? o->GetComponent<GameManager>() : nullptr;
  }
};

// Makes a silent clip; its name is what tests compare with the clip names the audio backend
// recorded.
inline std::shared_ptr<AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(4410, 0.f);  // 0.1 s
  return clip;
}

// Pointers into the built scene, which this struct does not own. They are null until Build fills
// them, and sun stays null when withSun is false.
struct SettlementParts {
  GameManager* gm = nullptr;
  Text* dayText = nullptr;
  Text* berryText = nullptr;
  Text* coinsText = nullptr;
  Text* peopleText = nullptr;
  Button* timeButton = nullptr;
  Image* timeFace = nullptr;
  GameObject* freezeOverlay = nullptr;
  GameObject* speedOverlay = nullptr;
  Text* freezeCaption = nullptr;
  GameObject* eatTutorial = nullptr;
  GameObject* speedTutorial = nullptr;
  GameObject* saleTutorial = nullptr;
  GameObject* dragTutorial = nullptr;
  HungerScreenManager* hunger = nullptr;
  GameObject* hungerPanel = nullptr;
  Text* titleText = nullptr;
  Text* outcomeText = nullptr;
  GameObject* hungerGameOverPanel = nullptr;
  GameOverManager* gameOver = nullptr;
  GameObject* gameOverPanel = nullptr;
  LightManager* light = nullptr;
  Light* sun = nullptr;
  Slider* feedingSlider = nullptr;
};

// The services a headless game scene runs on, with the recording doubles the tests read.
struct TestServices {
  // The App owns the services behind these pointers, so they must not be used after it is gone;
  // only the mixer is shared.
  FlushRecordingStore* store = nullptr;
  FakePublisher* publisher = nullptr;
  NullAudioBackend* audio = nullptr;
  std::shared_ptr<AudioMixer> mixer;
  InputSystem* input = nullptr;
};

inline TestServices InstallTestServices(App& app) {
  TestServices services;
  auto store = std::make_unique<FlushRecordingStore>();
  // The pointer has to be taken before the move, which leaves the local unique_ptr null. The
  // publisher and the audio backend follow the same order.
  services.store = store.get();
  app.AddService(std::make_unique<PreferenceService>(std::move(store)));
  auto publisher = std::make_unique<FakePublisher>();
  services.publisher = publisher.get();
  app.AddService(std::make_unique<PublisherService>(std::move(publisher)));
  auto backend = std::make_unique<NullAudioBackend>();
  services.audio = backend.get();
  services.mixer = AudioMixer::CreateDefault();
  app.AddService(std::make_unique<AudioSystem>(std::move(backend), services.mixer));
  services.input = app.AddService(std::make_unique<InputSystem>());
  app.AddService(std::make_unique<EventSystem>());
  return services;
}

// An app with the test services installed, and a frame step.
class ServicedAppTest : public ::testing::Test {
 protected:
  ServicedAppTest() {
    TestServices services = InstallTestServices(app);
    store = services.store;
    publisher = services.publisher;
    audio = services.audio;
    mixer = services.mixer;
    input = services.input;
  }
  // A frame is a fixed 1/60 s, so Step(60) advances about one second whatever the speed of the
  // machine.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }

  App app;
  FlushRecordingStore* store = nullptr;
  FakePublisher* publisher = nullptr;
  NullAudioBackend* audio = nullptr;
  std::shared_ptr<AudioMixer> mixer;
  InputSystem* input = nullptr;
};

class SettlementTest : public ServicedAppTest {
 protected:
  // The constructor only registers the builder. Build runs at Load, when the derived test is
  // complete, so its AddContent override is called and flags set in the test body count.
  SettlementTest() {
    app.RegisterScene("Menu", [](Scene&) {});
    app.RegisterScene("CityBuilder", [this](Scene& s) { Build(s); });
  }

  // Loads the scene: every creation step, then nothing else until the first frame.
  void Load() { ASSERT_TRUE(app.LoadSceneNow("CityBuilder")); }
  // Queues press and release together, so the key is not left held down for later frames.
  void Press(Key key) {
    input->QueueKey(key, true);
    input->QueueKey(key, false);
  }

  Human* AddVillager(int health = 10) {
    GameObject* o = app.CreateObject("Villager");
    auto* h = o->AddComponent<Human>();
    h->health = health;
    return h;
  }
  // The units are set after the component is added but before its start registers them, so a frame
  // must pass before the manager knows the food.
  GameObject* AddFood(int units) {
    GameObject* o = app.CreateObject("Food");
    o->AddComponent<FoodStandIn>()->units = units;
    return o;
  }

  // Lists the food units in the order the manager holds them, which lets a test compare the whole
  // ledger at once. Needs a loaded scene, as p.gm is null before.
  std::vector<int> Ledger() const {
    std::vector<int> units;
    for (const auto& item : p.gm->berryList) units.push_back(item.feedPower);
    return units;
  }

  SettlementParts p;
  bool withPreset = true;
  bool withSun = true;

  // More scene objects, made after the managers and before any creation step runs.
  virtual void AddContent(Scene&) {}

 private:
  static Text* Label(Scene& s, const std::string& name, GameObject* parent = nullptr) {
    return s.Create(name, parent)->AddComponent<Text>();
  }

  void Build(Scene& s) {
    GameObject* managers = s.Create("Managers");
    // This object, "Managers", carries only the sound source; the GameManager sits on "Manager".
    // The two names must stay distinct because lookups go by name.
    managers->AddComponent<AudioSource>()->playOnAwake = false;

    p.peopleText = Label(s, "People Text");
    p.dayText = Label(s, "Day Text");
    p.berryText = Label(s, "Berries Text");
    p.coinsText = Label(s, "Coins Text");
    GameObject* button = s.Create("Time Button");
    p.timeFace = button->AddComponent<Image>();
    p.timeButton = button->AddComponent<Button>();
    p.freezeOverlay = s.Create("Freeze Overlay");
    p.freezeOverlay->AddComponent<Image>();
    p.freezeCaption = Label(s, "Freeze Caption", p.freezeOverlay);
    p.speedOverlay = s.Create("Speed Overlay");
    p.speedOverlay->AddComponent<Image>();
    p.eatTutorial = s.Create("Eat Tutorial");
    p.speedTutorial = s.Create("Speed Tutorial");
    p.saleTutorial = s.Create("Sale Tutorial");
    p.dragTutorial = s.Create("Drag Tutorial");
    // Starts hidden, while the three other tutorials keep the state they were created with.
    p.dragTutorial->SetActive(false);

    GameObject* manager = s.Create("Manager");
    // Creation steps have not run yet, so the fields can still be filled after the component is
    // added.
    p.gm = manager->AddComponent<GameManager>();
    p.gm->dayText = p.dayText;
    p.gm->berryText = p.berryText;
    p.gm->coinsText = p.coinsText;
    p.gm->audioSource = managers->GetComponent<AudioSource>();
    p.gm->clickSound = Clip("click");
    p.gm->hoverSound = Clip("hover");
    p.gm->audioMixer = mixer;
    p.gm->timeButton = p.timeButton;
    p.gm->timeButtonSpritesArray = {"stopped", "normal", "fast"};
    p.gm->freezeOverlay = p.freezeOverlay;
    p.gm->speedOverlay = p.speedOverlay;
    p.gm->eatTutorial = p.eatTutorial;
    p.gm->speedTutorial = p.speedTutorial;
    p.gm->saleTutorial = p.saleTutorial;
    p.gm->dragTutorial = p.dragTutorial;

    p.hungerPanel = s.Create("Hunger Panel");
    p.titleText = Label(s, "Title", p.hungerPanel);
    p.outcomeText = Label(s, "Outcome", p.hungerPanel);
    p.hungerGameOverPanel = s.Create("Starved Panel");
    p.hunger = s.Create("Hunger Screen")->AddComponent<HungerScreenManager>();
    p.hunger->hungerScreenPanel = p.hungerPanel;
    p.hunger->titleText = p.titleText;
    p.hunger->outcomeText = p.outcomeText;
    p.hunger->gameOverPanel = p.hungerGameOverPanel;
    p.hunger->hungerSound = Clip("hunger");
    p.hunger->gameOverSound = Clip("game over");

    p.gameOverPanel = s.Create("Game Over Panel");
    p.gameOver = s.Create("Game Over")->AddComponent<GameOverManager>();
    p.gameOver->gameOverPanel = p.gameOverPanel;

    GameObject* lightObject = s.Create("Light Manager");
    p.light = lightObject->AddComponent<LightManager>();
    if (withPreset) p.light->preset = std::make_shared<LightPreset>();
    GameObject* sliderObject = s.Create("Feeding Slider");
    p.feedingSlider = sliderObject->AddComponent<Slider>();
    p.feedingSlider->SetMinValue(-70.f);
    p.feedingSlider->SetMaxValue(50.f);
    p.light->feedingSlider = p.feedingSlider;
    // Without a sun, neither p.sun nor the manager's directionalLight is assigned, which lets a
    // test cover a scene lacking one.
    if (withSun) {
      p.sun = s.Create("Sun")->AddComponent<Light>();
      p.light->directionalLight = p.sun;
    }
    // Called last so that an override finds p completely filled.
    AddContent(s);
  }
};

}  // namespace cb::testing
