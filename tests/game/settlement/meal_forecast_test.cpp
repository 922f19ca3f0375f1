// The coming meal beside the food counter: what it needs, and who would go hungry, kept up to date
// as food is made, withdrawn and eaten.
#include <gtest/gtest.h>

#include "game/settlement/meal_forecast.h"
#include "game/settlement_scene.h"
#include "platform/core/language.h"
#include "platform/ui/localized_text.h"

namespace cb::testing {
namespace {

class MealForecastTest : public SettlementTest {
 protected:
  void AddContent(Scene& s) override {
    GameObject* o = s.Create("Meal Forecast Text");
    forecast = o->AddComponent<Text>();
    o->AddComponent<LocalizedText>();
    FindInScene(s, "Manager")->GetComponent<GameManager>()->mealForecastText = forecast;
  }
  static GameObject* FindInScene(Scene& s, const std::string& name) {
    for (const auto& o : s.Objects())
      if (o->name == name) return o.get();
    return nullptr;
  }
  Text* forecast = nullptr;
};

TEST_F(MealForecastTest, FollowsFoodMadeAndEatenAndVillagersComingAndGoing) {
  Load();
  Step();
  EXPECT_EQ(forecast->text(), "下一餐: 没有村民要吃饭");
  Ref<Human> first = AddVillager();
  AddVillager();
  AddVillager();
  GameObject* berries = AddFood(3);
  Step();
  EXPECT_EQ(ForecastMeal(*p.gm), (MealForecast{3, 6, 3, 2}));
  EXPECT_EQ(forecast->text(), "下一餐需 6 份 · 2 人会挨饿");

  AddFood(1);  // food made: 4 units feed two villagers
  Step();
  EXPECT_EQ(forecast->text(), "下一餐需 6 份 · 1 人会挨饿");
  Remove(first->gameObject());  // one mouth fewer
  Step();
  EXPECT_EQ(forecast->text(), "下一餐需 4 份 · 够吃");

  Remove(berries);  // food gone (sold, say): 1 unit left for two
  Step();
  EXPECT_EQ(forecast->text(), "下一餐需 4 份 · 2 人会挨饿");

  AddFood(3);
  Step();
  EXPECT_EQ(forecast->text(), "下一餐需 4 份 · 够吃");
  p.gm->FeedPeople();  // food eaten: nothing left for tomorrow
  EXPECT_EQ(ForecastMeal(*p.gm), (MealForecast{2, 4, 0, 2}));
  EXPECT_EQ(forecast->text(), "下一餐需 4 份 · 2 人会挨饿");
}

TEST_F(MealForecastTest, AVillagerOnItsWayOutIsNotFedAgain) {
  Load();
  Step();
  Human* dying = AddVillager();
  AddVillager();
  AddFood(2);
  Step();
  EXPECT_EQ(ForecastMeal(*p.gm).hungry, 1);
  dying->Die();  // gone at the end of this frame; the meal will not see it
  EXPECT_EQ(ForecastMeal(*p.gm), (MealForecast{1, 2, 2, 0}));
}

TEST_F(MealForecastTest, ShowsTheForecastInTheChosenLanguage) {
  Load();
  Step();
  AddVillager();
  Step();
  EXPECT_EQ(forecast->text(), "下一餐需 2 份 · 1 人会挨饿");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(forecast->text(), "Needs 2 food · 1 goes hungry");
  AddFood(2);
  Step();
  EXPECT_EQ(forecast->text(), "Needs 2 food · enough");
}

}  // namespace
}  // namespace cb::testing
