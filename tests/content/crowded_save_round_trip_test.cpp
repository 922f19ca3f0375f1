// A crowded board, part of it settled into a pile and its animals on the move, comes back from its
// save exactly: loading it (with time stopped, so that nothing moves before the next save) writes
// the text it was loaded from. The one difference allowed is where blueprints stand in the list of
// objects: a load brings each blueprint back after the other pieces, so they move to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "installed_game_fixture.h"
#include "content/content_service.h"
#include "game/board/draggable_object.h"
#include "game/goals/blueprint.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_game_data.h"
#include "game/persistence/save_manager.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

constexpr int kPieces = 600;
constexpr int kColumns = 25;

class CrowdedSaveRoundTrip : public InstalledGameFixture {
 protected:
  CrowdedSaveRoundTrip() : InstalledGameFixture(5) {}
  void SetUp() override {
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    app.Frame(1 / 60.f);
  }
  void TearDown() override { Time::timeScale = 1.f; }

  const RecipeBook& Book() const { return *ContentService::Current()->recipeBook(); }
  bool IsBlueprintKind(int kind) const {
    const GameObject* t = Book().Template(kind);
    return t && t->GetComponent<Blueprint>();
  }

  // Every kind in turn on a grid 0.8 apart, two layers deep: the big pieces overlap and pile up.
  void DropCrowd() {
    const auto& kinds = Book().possibleElements;
    for (int i = 0; i < kPieces; ++i) {
      const int layer = i / (kColumns * kColumns), at = i % (kColumns * kColumns);
      const glm::vec3 spot(-10.f + 0.8f * static_cast<float>(at % kColumns), 0.6f + 1.5f * static_cast<float>(layer),
                           -10.f + 0.8f * static_cast<float>(at / kColumns));
      app.Clone(*kinds[static_cast<size_t>(i) % kinds.size()], spot, glm::quat(1, 0, 0, 0));
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(1 / 60.f);
  }
  std::string SaveNow() {
    SaveManager::instance->SaveGame();
    return PlayerPrefs::GetString(SaveManager::kSaveKey);
  }
  // Load Game: the scene is built again (the old one taken down over a few frames) and the save
  // restored at its start. Time is stopped once the new scene stands (it sets the game running),
  // so the restored board is saved untouched.
  std::string LoadAndSave() {
    PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, 1);
    app.LoadScene("CityBuilder");
    app.Frame(1 / 60.f);
    while (app.Loading()) app.Frame(1 / 60.f);
    Time::timeScale = 0.f;
    app.Frame(1 / 60.f);
    return SaveNow();
  }
  std::string WithBlueprintsLast(const std::string& text) const {
    SaveGameParse parsed = ParseSaveGameData(text);
    EXPECT_TRUE(parsed.data.has_value()) << parsed.error;
    if (!parsed.data) return {};
    std::stable_partition(parsed.data->objects.begin(), parsed.data->objects.end(),
                          [&](const SaveObjectData& o) { return !IsBlueprintKind(o.elementIndex); });
    return SaveGameDataToJson(*parsed.data);
  }
  int SettledPieces() {
    int settled = 0;
    for (DraggableObject* d : app.FindObjectsOfType<DraggableObject>())
      if (Rigidbody* rb = d->gameObject()->GetComponent<Rigidbody>(); rb && app.Service<PhysicsWorld>()->IsSettled(*rb))
        ++settled;
    return settled;
  }

};

TEST_F(CrowdedSaveRoundTrip, ALoadedCrowdedBoardWritesTheTextItWasLoadedFrom) {
  DropCrowd();
  Frames(180);  // the layers fall, much of the pile settles, the animals wander off
  ASSERT_GT(SettledPieces(), kPieces / 4) << "a board partly at rest";
  Time::timeScale = 0.f;
  const std::string saved = SaveNow();
  const SaveGameParse parsed = ParseSaveGameData(saved);
  ASSERT_TRUE(parsed.data.has_value());
  ASSERT_GT(parsed.data->objects.size(), static_cast<size_t>(kPieces * 9 / 10));
  ASSERT_FALSE(parsed.data->blueprints.empty()) << "the blueprint kind is among the pieces";

  const std::string loaded = LoadAndSave();
  EXPECT_EQ(loaded, WithBlueprintsLast(saved)) << "every piece where it was, turned as it was";
  EXPECT_NE(loaded, saved) << "the blueprints did move to the end of the list";
  EXPECT_EQ(LoadAndSave(), loaded) << "a second load changes nothing at all";
}

}  // namespace
}  // namespace cb
