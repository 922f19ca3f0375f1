// Canvases leave the interface walk while hidden and come back, hit-testable and in their own
// place of the draw order, when shown again, however they were hidden.
#include <functional>

#include "ui_fixture.h"
#include "platform/ui/ui_tree.h"

namespace cb {
namespace {

struct HideWay {
  const char* name;
  std::function<void(GameObject& holder, Canvas& canvas, bool shown)> set;
};

void PrintTo(const HideWay& way, std::ostream* os) { *os << way.name; }

const HideWay kHideWays[] = {
    {"its object", [](GameObject&, Canvas& c, bool shown) { c.gameObject()->SetActive(shown); }},
    {"the component", [](GameObject&, Canvas& c, bool shown) { c.SetEnabled(shown); }},
    {"a parent", [](GameObject& holder, Canvas&, bool shown) { holder.SetActive(shown); }},
};

class ShownCanvasTest : public UiFixture, public ::testing::WithParamInterface<HideWay> {
 protected:
  // Two canvases after the fixture's, of the same sortingOrder, each under a holder object with a
  // full-screen image: the later one is on top.
  void SetUp() override {
    ImageElement("Backdrop", canvasObject, {0, 0, 1920, 1080});
    firstHolder = app.CreateObject("First Holder");
    first = MakeCanvas("First", firstHolder);
    secondHolder = app.CreateObject("Second Holder");
    second = MakeCanvas("Second", secondHolder);
  }
  Canvas* MakeCanvas(const std::string& name, GameObject* holder) {
    GameObject* o = app.CreateObject(name, holder);
    auto* c = o->AddComponent<Canvas>();
    ImageElement(name + " Image", o, {0, 0, 1920, 1080});
    return c;
  }
  Canvas* TopCanvasAt(glm::vec2 p) {
    std::vector<UiHit> hits = RaycastInterface(p);
    return hits.empty() ? nullptr : hits.front().canvas;
  }

  GameObject* firstHolder = nullptr;
  GameObject* secondHolder = nullptr;
  Canvas* first = nullptr;
  Canvas* second = nullptr;
};

TEST_P(ShownCanvasTest, AHiddenCanvasLeavesTheWalkAndComesBackInItsPlaceWhenShown) {
  const glm::vec2 point{500.f, 500.f};
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, first, second}));
  EXPECT_EQ(TopCanvasAt(point), second);

  GetParam().set(*secondHolder, *second, false);
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, first}));
  EXPECT_EQ(TopCanvasAt(point), first) << "a hidden canvas takes no pointer";

  GetParam().set(*firstHolder, *first, false);
  EXPECT_EQ(TopCanvasAt(point), canvas);

  // Shown again in the other order: each goes back to its creation place, not to the end.
  GetParam().set(*secondHolder, *second, true);
  GetParam().set(*firstHolder, *first, true);
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, first, second}));
  EXPECT_EQ(TopCanvasAt(point), second) << "shown again, it takes the pointer again";
  Frame();
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, first, second}));
}

INSTANTIATE_TEST_SUITE_P(HiddenThrough, ShownCanvasTest, ::testing::ValuesIn(kHideWays),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(UiFixture, ACanvasMadeHiddenJoinsTheWalkWhenShownAndLeavesItWhenRemoved) {
  GameObject* holder = app.CreateObject("Holder");
  holder->SetActive(false);
  auto* label = app.CreateObject("Label", holder)->AddComponent<Canvas>();
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas})) << "made under a hidden object";
  holder->SetActive(true);
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas, label}));

  app.Remove(holder);
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas})) << "going at the end of the frame: already out";
  Frame();
  EXPECT_EQ(CanvasesInDrawOrder(), (std::vector<Canvas*>{canvas}));
}

}  // namespace
}  // namespace cb
