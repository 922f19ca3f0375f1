// The shop in the real game scene: the glide to a bought item keeps the board camera's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/ui_queries.h"

namespace cb {
namespace {

TEST(ShopScene, ThePurchaseGlideCentresTheItemWithoutTurningTheBoard) {
  App app;
  GameOptions options;
  options.prefsStore = MakeMemoryPreferenceStore();
  options.seed = 3;
  InstallGame(app, std::move(options));
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  for (int i = 0; i < 2; ++i) app.Frame(1 / 60.f);
  Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  const glm::quat before = camera->transform().Rotation();
  const std::vector<Element*> piecesBefore = app.FindObjectsOfType<Element>();

  GameObject* manager = app.Find("Manager");
  ASSERT_TRUE(manager);
  manager->GetComponent<GameManager>()->AddCoins(1);
  ASSERT_EQ(UiQueries::Click("Shop Button"), "");
  std::vector<Element*> bought = app.FindObjectsOfType<Element>();
  std::erase_if(bought, [&](Element* e) { return std::find(piecesBefore.begin(), piecesBefore.end(), e) != piecesBefore.end(); });
  ASSERT_EQ(bought.size(), 1u);
  const glm::vec3 landing = bought.front()->transform().Position();  // where it appears, above the board
  for (int i = 0; i < 150; ++i) app.Frame(1 / 60.f);  // the glide takes 1.5 s

  const glm::quat after = camera->transform().Rotation();
  EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.f, 1e-4f) << "same angle as before the purchase";
  const glm::vec3 onScreen = camera->WorldToScreenPoint({landing.x, 0.f, landing.z});
  EXPECT_NEAR(onScreen.x / Screen::width, 0.5f, 0.02f);
  EXPECT_NEAR(onScreen.y / Screen::height, 0.5f, 0.02f);
}

}  // namespace
}  // namespace cb
