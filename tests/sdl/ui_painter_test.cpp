#include <gtest/gtest.h>

#include <cfloat>

#include <imgui.h>

#include "platform/core/screen.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/inspector.h"
#include "platform/sdl/ui_fonts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sdl/desktop_fixture.h"

namespace cb::test {
namespace {

class UiPainterTest : public DesktopFixture {
 protected:
  GameObject* Panel(const std::string& name, glm::vec2 centre, glm::vec2 size, GameObject* parent) {
    GameObject* o = app->CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.f, 1.f);
    rt->sizeDelta = size;
    rt->anchoredPosition = {centre.x - size.x / 2, -(centre.y - size.y / 2)};
    return o;
  }
};

TEST_F(UiPainterTest, LabelsGetTheirGlyphsAndHiddenGroupsDrawNothing) {
  GameObject* root = app->CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {1280.f, 720.f};
  GameObject* shown = Panel("Shown", {800.f, 400.f}, {400.f, 120.f}, root);
  shown->AddComponent<Image>()->color = {0.2f, 0.15f, 0.1f, 1.f};
  // A rare character outside the common set: the atlas must grow to hold it.
  const std::string label = "鼹鼠 Mole 3";
  GameObject* text = Panel("Label", {800.f, 400.f}, {400.f, 120.f}, root);
  text->AddComponent<Text>(label)->color = {1.f, 1.f, 1.f, 1.f};
  GameObject* hidden = Panel("Hidden", {1100.f, 620.f}, {400.f, 120.f}, root);
  hidden->AddComponent<Image>()->color = {1.f, 0.f, 0.f, 1.f};
  hidden->AddComponent<CanvasGroup>()->alpha = 0.f;
  runtime->inspector().SetVisible(true);  // draws over the top-left corner, not over the panels

  DrawFrame();  // notes the missing glyph
  DrawFrame();  // drawn with it
  EXPECT_GE(runtime->fonts().rebuildCount(), 1);
  ImFont* font = runtime->fonts().interfaceFont();
  EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(0x9F39)), nullptr);

  int ink = 0;
  for (int y = 350; y < 450; ++y)
    for (int x = 610; x < 990; ++x) ink += Pixel(static_cast<float>(x), static_cast<float>(y)).r > 0.8f ? 1 : 0;
  EXPECT_GT(ink, 100) << "white text on the dark panel";
  glm::vec3 where = Pixel(1100.f, 620.f);
  EXPECT_LT(where.r - where.g, 0.3f) << "a group at alpha 0 shows nothing";
}

// The painter works rectangles and group alpha out top-down; it must agree with the tree's rules.
TEST_F(UiPainterTest, ChildrenFillTheirParentAndAGroupCanIgnoreTheFadedOnesAbove) {
  GameObject* root = app->CreateObject("Canvas");
  root->AddComponent<Canvas>()->referenceResolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  struct Case {
    const char* name;
    glm::vec2 centre;
    bool ignoreParents;
    bool shows;
  } cases[] = {{"Own Alpha", {400.f, 400.f}, true, true}, {"Faded With Parent", {900.f, 400.f}, false, false}};
  for (const Case& c : cases) {
    GameObject* faded = Panel(c.name, c.centre, {200.f, 200.f}, root);
    faded->AddComponent<CanvasGroup>()->alpha = 0.f;
    GameObject* fill = app->CreateObject("Fill", faded);  // no RectTransform: covers the panel
    fill->AddComponent<CanvasGroup>()->ignoreParentGroups = c.ignoreParents;
    fill->AddComponent<Image>()->color = {1.f, 0.f, 0.f, 1.f};
  }
  DrawFrame();
  for (const Case& c : cases) {
    for (glm::vec2 at : {c.centre, c.centre + glm::vec2(85.f, 85.f)}) {
      glm::vec3 p = Pixel(at.x, at.y);
      EXPECT_EQ(p.r > 0.9f && p.g < 0.1f, c.shows) << c.name << " at " << at.x << "," << at.y << " " << shotPath;
    }
  }
}

TEST_F(UiPainterTest, LargeLabelsDrawFromAFaceBakedAtLeastAtTheirSize) {
  GameObject* root = app->CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  struct Case {
    std::string text;
    float fontSize;
  } cases[] = {{"村庄", 120.f}, {"金币 250", 60.f}, {"设置", 20.f}, {"鼹鼠", 400.f}};
  float y = 100.f;
  for (const Case& c : cases) {
    Panel(c.text, {640.f, y}, {1200.f, c.fontSize * 1.3f}, root)->AddComponent<Text>(c.text)->fontSize = c.fontSize;
    y += c.fontSize * 1.3f;
  }
  DrawFrame();  // notes the sizes
  DrawFrame();  // drawn from the baked faces
  for (const Case& c : cases) {
    float pixels = c.fontSize * canvas->ScaleFactor();
    ImFont* face = runtime->fonts().FaceFor(c.text, pixels);
    ASSERT_NE(face, nullptr);
    EXPECT_GE(face->FontSize, std::min(pixels, UiFonts::kSizes.back())) << c.text;
    EXPECT_LT(face->FontSize, std::max(pixels, UiFonts::kSizes.front()) * 1.6f) << c.text << ": scaled down too far";
    for (char32_t ch : DecodeUtf8(c.text)) EXPECT_NE(face->FindGlyphNoFallback(static_cast<ImWchar>(ch)), nullptr) << c.text;
  }
}

// Captions of a phone-sized window are 10 to 15 drawable pixels: drawn from a face baked near their
// size, not shrunk to a third from the 34 px one, where thin strokes vanish.
TEST_F(UiPainterTest, SmallLabelsDrawFromASmallFaceThatHoldsTheirCharacters) {
  GameObject* root = app->CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  const std::string texts[] = {"下一餐需 6 份", "浆果", "Next meal"};
  float y = 100.f;
  for (const std::string& t : texts) {
    Panel(t, {640.f, y}, {600.f, 30.f}, root)->AddComponent<Text>(t)->fontSize = 11.f;
    y += 40.f;
  }
  DrawFrame();
  DrawFrame();
  for (float pixels : {10.f, 14.f, UiFonts::kSmallTextPixels})
    for (const std::string& t : texts) {
      ImFont* face = runtime->fonts().FaceFor(t, pixels);
      ASSERT_NE(face, nullptr);
      EXPECT_LE(face->FontSize, pixels * 1.7f) << t << " at " << pixels << " px: shrunk too far";
      for (char32_t ch : DecodeUtf8(t)) {
        if (ch != U' ') {
          EXPECT_NE(face->FindGlyphNoFallback(static_cast<ImWchar>(ch)), nullptr) << t;
        }
      }
    }
  EXPECT_EQ(runtime->fonts().FaceFor("浆果", 20.f), runtime->fonts().interfaceFont()) << "from 18 px on, the interface face";
  // The smallest text there is (11 px, see Text::kSmallestWindowPixels) from a face baked near 11.
  for (const std::string& t : texts)
    EXPECT_LE(runtime->fonts().FaceFor(t, Text::kSmallestWindowPixels)->FontSize, UiFonts::kTinyFacePixels) << t;

  // A caption measured on the small face is as wide as on the interface face, so it wraps at the
  // same place (a line that just fits keeps fitting).
  const std::string caption = "使用 1 枚硬币";
  ImFont* small = runtime->fonts().FaceFor(caption, 12.5f);
  ImFont* big = runtime->fonts().interfaceFont();
  ASSERT_NE(small, big);
  const float onSmall = small->CalcTextSizeA(12.5f, FLT_MAX, 0.f, caption.c_str()).x;
  const float onBig = big->CalcTextSizeA(12.5f, FLT_MAX, 0.f, caption.c_str()).x;
  EXPECT_NEAR(onSmall, onBig, onBig * 0.01f);
}

// A counter's value that outgrows its cell shrinks to one line inside it; the same text wraps after a
// digit without the flag (the 1,239/284 food counter of a big village).
TEST_F(UiPainterTest, AOneLineTextShrinksIntoItsWidthInsteadOfWrapping) {
  GameObject* root = app->CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  const glm::vec2 cell{120.f, 120.f};
  struct Row {
    float centreX;
    bool singleLine;
  } rows[] = {{300.f, false}, {800.f, true}};
  for (const Row& r : rows) {
    Text* t = Panel("Counter", {r.centreX, 300.f}, cell, root)->AddComponent<Text>("12840/2968");
    t->fontSize = 38.f;
    t->color = {1.f, 1.f, 1.f, 1.f};
    t->singleLine = r.singleLine;
  }
  DrawFrame();
  DrawFrame();
  struct Ink {
    float left = FLT_MAX, right = -FLT_MAX, top = FLT_MAX, bottom = -FLT_MAX;
  };
  auto inkOf = [&](float centreX) {
    Ink ink;
    for (float y = 300.f - 150.f; y < 300.f + 150.f; y += 1.f)
      for (float x = centreX - 200.f; x < centreX + 200.f; x += 1.f)
        if (Pixel(x, y).r > 0.6f) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  };
  const float scale = canvas->ScaleFactor();
  const Ink wrapped = inkOf(300.f), fitted = inkOf(800.f);
  ASSERT_LT(wrapped.left, wrapped.right) << "the wrapped text was drawn";
  ASSERT_LT(fitted.left, fitted.right) << "the fitted text was drawn";
  EXPECT_GT(wrapped.bottom - wrapped.top, 38.f * scale * 1.3f) << "without the flag the value takes two lines";
  EXPECT_LT(fitted.bottom - fitted.top, 38.f * scale) << "one line";
  EXPECT_GE(fitted.left, 800.f - cell.x / 2 * scale - 1.f);
  EXPECT_LE(fitted.right, 800.f + cell.x / 2 * scale + 1.f) << "inside its cell";
  EXPECT_GT(fitted.right - fitted.left, cell.x * scale * 0.7f) << "shrunk to the cell, not further";
}

}  // namespace
}  // namespace cb::test
