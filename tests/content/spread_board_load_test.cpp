// A saved board larger than one batch comes back over several frames with the game held: it ends
// with the board and the save text a load at once gives, and while it runs nothing saves, the day
// clock stands and the pointer drags nothing. The loading text shows meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "installed_game_fixture.h"
#include "content/content_service.h"
#include "game/board/draggable_object.h"
#include "game/goals/blueprint.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_backups.h"
#include "game/persistence/save_game_data.h"
#include "game/persistence/save_manager.h"
#include "game/settlement/light_manager.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/render/camera.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

constexpr int kPieces = 400;
constexpr size_t kBatch = 60;       // seven batches
constexpr size_t kSmallBatch = 20;  // twenty

class SpreadBoardLoad : public InstalledGameFixture {
 protected:
  SpreadBoardLoad() : InstalledGameFixture(5) {}
  void SetUp() override {
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step();
    const auto& kinds = ContentService::Current()->recipeBook()->possibleElements;
    for (int i = 0; i < kPieces; ++i) {
      const glm::vec3 spot(-10.f + 0.8f * static_cast<float>(i % 25), 0.6f + 1.5f * static_cast<float>(i / 625),
                           -10.f + 0.8f * static_cast<float>((i % 625) / 25));
      app.Clone(*kinds[static_cast<size_t>(i) % kinds.size()], spot, glm::quat(1, 0, 0, 0));
    }
    Step(120);
    Time::timeScale = 0.f;
    SaveManager::instance->SaveGame();
    saved = Stored();
    Time::timeScale = 1.f;
  }
  void TearDown() override { Time::timeScale = 1.f; }

  static std::string Stored() { return PlayerPrefs::GetString(SaveManager::kSaveKey); }
  // Load Game and its first frame, which already takes the old scene down (the game is held from
  // there). Time is stopped too, so that nothing the old board might still do moves a piece; the
  // new scene sets it going again.
  void RequestLoad(size_t batch) {
    SaveManager::instance->restoreBatch = batch;
    PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, 1);
    app.LoadScene("CityBuilder");
    Time::timeScale = 0.f;
    Step();
  }
  // Frames until the old scene is down, the new one's start has read the save and the board is
  // back; how many it took.
  int FinishLoad() {
    int frames = 0;
    auto stepWhileLoading = [&] {
      while (app.Loading() && frames < 1000) {
        Step();
        ++frames;
      }
    };
    stepWhileLoading();
    Step();
    ++frames;
    stepWhileLoading();
    return frames;
  }
  // The text of the board as it stands, saved with time stopped.
  std::string SavedNow() {
    Time::timeScale = 0.f;
    Step();
    SaveManager::instance->SaveGame();
    Time::timeScale = 1.f;
    return Stored();
  }
  bool LoadingTextShown() const {
    auto* fake = dynamic_cast<FakePublisher*>(&PublisherService::Layer());
    const auto& calls = fake->Calls();
    auto last = std::find_if(calls.rbegin(), calls.rend(),
                             [](const std::string& c) { return c.rfind("SetLoadingPanelVisible:", 0) == 0; });
    return last != calls.rend() && *last == "SetLoadingPanelVisible:true";
  }

  std::string saved;
};

TEST_F(SpreadBoardLoad, EndsWithTheBoardAndTheSaveTextOfALoadAtOnce) {
  // A load at once, with time stopped from the frame that reads the save, so nothing moves.
  RequestLoad(SaveManager::kRestoreBatch);
  while (app.Loading()) Step();
  const std::string atOnce = SavedNow();
  ASSERT_EQ(ParseSaveGameData(atOnce).data->objects.size(), ParseSaveGameData(saved).data->objects.size());

  RequestLoad(kBatch);
  const int frames = FinishLoad();
  EXPECT_GT(frames, static_cast<int>(kPieces / kBatch)) << "a batch a frame";
  EXPECT_EQ(Stored(), atOnce) << "the spread load's own save, written before anything moved";
  EXPECT_EQ(SavedNow(), atOnce) << "every piece where a load at once puts it";
  EXPECT_EQ(app.FindObjectsOfType<DraggableObject>().size(), ParseSaveGameData(saved).data->objects.size())
      << "every piece once (the blueprint among them)";
}

TEST_F(SpreadBoardLoad, NothingSavesTicksOrDragsUntilTheBoardIsWhole) {
  RequestLoad(kSmallBatch);
  // The new scene stands and the first batches come.
  for (int i = 0; i < 60 && app.FindObjectsOfType<DraggableObject>().size() < 2 * kSmallBatch; ++i) Step();
  ASSERT_TRUE(app.Loading());
  ASSERT_GE(app.FindObjectsOfType<DraggableObject>().size(), 2 * kSmallBatch);
  EXPECT_TRUE(LoadingTextShown());

  // A save asked for mid-load writes nothing: the stored text is still the one being loaded.
  SaveManager::instance->SaveGame();
  EXPECT_EQ(Stored(), saved);
  // The day clock stands.
  LightManager* light = app.FindObjectOfType<LightManager>();
  ASSERT_NE(light, nullptr);
  const float timeToEat = light->timeToEat, timeOfDay = light->timeOfDay;
  // A press on a restored piece and a drag across the board, and the pause key.
  GameObject* piece = app.FindObjectsOfType<DraggableObject>().front()->gameObject();
  const glm::vec3 before = piece->transform().Position();
  const glm::vec3 screen = Camera::main()->WorldToScreenPoint(before);
  auto* input = app.Service<InputSystem>();
  input->QueuePointerMove({screen.x, screen.y});
  input->QueuePointerButton(0, true);
  Step();
  input->QueueKey(Key::Escape, true);
  for (int i = 1; i <= 8; ++i) {
    input->QueuePointerMove({screen.x + 30.f * static_cast<float>(i), screen.y});
    Step();
  }
  input->QueueKey(Key::Escape, false);
  input->QueuePointerButton(0, false);
  Step();
  EXPECT_EQ(light->timeToEat, timeToEat);
  EXPECT_EQ(light->timeOfDay, timeOfDay);
  ASSERT_TRUE(app.Loading()) << "the checks above ran mid-load";

  const int savesBefore = SaveBackups::Read(1)->serial;
  FinishLoad();
  EXPECT_EQ(SaveBackups::Read(1)->serial, savesBefore + 1) << "the load's one save, once the board is whole";
  EXPECT_FALSE(LoadingTextShown());
  EXPECT_EQ(Time::timeScale, 1.f) << "the pause key pressed mid-load did nothing";
  EXPECT_EQ(piece->transform().Position(), before) << "nor did the drag";
  SaveGameParse restored = ParseSaveGameData(Stored());
  ASSERT_TRUE(restored.data.has_value());
  EXPECT_EQ(restored.data->objects.size(), ParseSaveGameData(saved).data->objects.size())
      << "the load's save holds the whole board";
}

TEST_F(SpreadBoardLoad, LeavingTheSceneMidLoadWritesNothingAndSavesGoOnAfter) {
  RequestLoad(kBatch);
  for (int i = 0; i < 60 && app.FindObjectsOfType<DraggableObject>().size() < kBatch; ++i) Step();
  ASSERT_TRUE(app.Loading());
  PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, 0);
  app.LoadScene("CityBuilder");  // a fresh game instead
  Step();  // the half-restored scene goes in this frame
  EXPECT_EQ(Stored(), saved) << "the half-restored board was never saved";
  FinishLoad();
  EXPECT_FALSE(SaveManager::instance->isLoading);
  EXPECT_FALSE(LoadingTextShown());
  SaveManager::instance->SaveGame();
  EXPECT_NE(Stored(), saved) << "the fresh board saves again";
}

}  // namespace
}  // namespace cb
