// The labels of the shipped pieces in the real game scene: hidden until the piece is hovered, the
// blueprint's included, with the sale price under the name.
#include <gtest/gtest.h>

#include "installed_game_fixture.h"
#include "content/content_service.h"
#include "game/board/draggable_object.h"
#include "game/board/hover_label.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

class PieceLabelsTest : public InstalledGameFixture {
 protected:
  PieceLabelsTest() : InstalledGameFixture(3) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step(2);
  }
  GameObject* Place(int kind, float x, float z) {
    const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(kind);
    GameObject* piece = app.Clone(*tmpl, {x, 1.f, z}, glm::quat(1, 0, 0, 0));
    Step(2);
    return piece;
  }
  static GameObject* Label(GameObject* piece) { return piece->FindChild("Name Text Canvas"); }
  static std::string Line(GameObject* piece, const std::string& name) {
    return Label(piece)->FindChild(name)->GetComponent<Text>()->text();
  }

};

TEST_F(PieceLabelsTest, ABlueprintNamesItsProductsOnlyWhileHovered) {
  GameObject* blueprint = Place(24, 3.f, -3.f);
  ASSERT_NE(Label(blueprint), nullptr);
  EXPECT_FALSE(Label(blueprint)->activeSelf()) << "no label until the pointer comes onto it";
  EXPECT_NE(Line(blueprint, "Blueprint Text").find("蓝图"), std::string::npos);

  blueprint->GetComponent<DraggableObject>()->OnMouseOver();
  EXPECT_TRUE(Label(blueprint)->activeSelf());
  EXPECT_EQ(Line(blueprint, "Price Text"), "售价 1 金币");
  blueprint->GetComponent<DraggableObject>()->OnMouseExit();
  EXPECT_FALSE(Label(blueprint)->activeSelf());
}

TEST_F(PieceLabelsTest, ThePriceLineFollowsTheLanguageAndStaysEmptyForWhatCannotBeSold) {
  GameObject* tent = Place(29, -3.f, -3.f);
  GameObject* villager = Place(0, 0.f, -4.f);
  SetCurrentLanguage(Language::English);
  tent->GetComponent<DraggableObject>()->OnMouseOver();
  EXPECT_EQ(Line(tent, "Price Text"), "Sells for 15 coins");
  villager->GetComponent<DraggableObject>()->OnMouseOver();
  EXPECT_EQ(HoverLabel::Shown(), villager->GetComponent<DraggableObject>());
  EXPECT_FALSE(Label(tent)->activeSelf()) << "one label at a time";
  EXPECT_EQ(Line(villager, "Price Text"), "") << "villagers are not for sale";
}

// Small and big kinds alike: the label's world size does not grow with the piece's look.
TEST_F(PieceLabelsTest, LabelsKeepOneSizeOverEveryKind) {
  GameObject* berry = Place(6, -2.f, 2.f);   // drawn larger than its catalogue size
  GameObject* house = Place(11, 4.f, 3.f);
  auto worldWidth = [](GameObject* piece) {
    glm::mat4 m = Label(piece)->transform().LocalToWorld();
    return glm::length(glm::vec3(m[0]));
  };
  EXPECT_NEAR(worldWidth(berry), worldWidth(house), 1e-4f);
}

}  // namespace
}  // namespace cb
