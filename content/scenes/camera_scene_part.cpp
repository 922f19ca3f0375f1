// The game scene's view controls and shop: the camera control on the main camera, the drag area
// behind the board that pans it, the zoom slider, and the shop button with its level hint, notice
// and blueprint tutorial.
#include "content/content_service.h"
#include "content/scenes/hud_kit.h"
#include "content/scenes/hud_layout.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/presentation/camera_control.h"
#include "game/presentation/hover_events.h"
#include "game/presentation/rotation_btn.h"
#include "game/shop/get_new_item.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

// Behind every other canvas: the drag area must never cover a button or a panel.
constexpr int kDragCanvasOrder = -10;
// Pixels of drag to pan input: about the speed at which the ground follows the finger.
constexpr float kDragScale = 0.15f;

// The goals' panels, hidden ones included (the scene's finder sees only active objects).
RectTransform* PanelRect(const Scene& scene, const std::string& name) {
  for (const auto& object : scene.Objects())
    if (object->name == name) return object->GetComponent<RectTransform>();
  return nullptr;
}

RotationBtn* AddDragArea(UiKit& kit) {
  GameObject* canvas = kit.ScreenCanvas("Camera Drag Canvas", kDragCanvasOrder);
  GameObject* area = kit.Overlay(canvas, "Camera Drag Area", {0.f, 0.f, 0.f, 0.f}, true);
  // Takes the drag events but leaves the pointer to the board, so elements can still be picked up.
  area->GetComponent<Image>()->claimsPointer = false;
  auto* drag = area->AddComponent<RotationBtn>();
  drag->m_scale = kDragScale;
  return drag;
}

CameraControl* AddCameraControl(UiKit& kit, CityBuilderParts& parts) {
  GameObject* cameraObject = App::Current().Find("Main Camera");
  if (!cameraObject) return nullptr;
  auto* control = cameraObject->AddComponent<CameraControl>();
  control->minZoom = 5.f;
  control->maxZoom = 20.f;
  // Wide enough that a shop glide to the board's edge never makes the next pan jump.
  control->minX = -24.f;
  control->maxX = 24.f;
  control->minY = -36.f;
  control->maxY = 10.f;

  Slider* zoom = kit.MakeSlider(parts.canvas, "Zoom Slider", hud::ZoomSliderPlacement(), {0.55f, 0.78f, 0.95f, 1.f}, true);
  zoom->direction = SliderDirection::BottomToTop;
  kit.Label(parts.canvas, "Zoom Caption", ShownText{"缩放", "Zoom"}, hud::ZoomCaptionPlacement(), 26.f);
  control->sizeSlider = zoom;
  // The wheel and pinch leave the view alone while the player scrolls these panels.
  control->taskPanelRect = PanelRect(parts.scene, "Task Panel");
  control->blueprintPanelRect = PanelRect(parts.scene, "Blueprint Panel");
  return control;
}

GameObject* Notice(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& text, Placement at,
                   glm::vec4 color) {
  GameObject* panel = kit.Panel(parent, name, at, color);
  panel->GetComponent<Image>()->raycastTarget = false;
  kit.Label(panel, name + " Label", text, {anchor::Center, {0, 0}, {at.size.x - 30, at.size.y - 16}}, 30.f,
            TextAnchor::MiddleCenter, palette::DarkInk);
  return panel;
}

void AddShop(UiKit& kit, CityBuilderParts& parts) {
  const Placement at = hud::ShopButtonPlacement();
  Button* button = kit.MakeButton(parts.canvas, "Shop Button", "", at);
  GameObject* icon = kit.Panel(button->gameObject(), "Icon", {anchor::Top, {0, -10}, {72, 72}}, palette::DarkInk);
  icon->GetComponent<Image>()->sprite = "icon_shop";
  icon->GetComponent<Image>()->raycastTarget = false;
  auto* shop = button->gameObject()->AddComponent<GetNewItem>();
  shop->buyButtonText = kit.Label(button->gameObject(), "Shop Button Text", "", {anchor::Bottom, {0, 6}, {at.size.x - 12, 110}},
                                  24.f, TextAnchor::MiddleCenter, palette::DarkInk);
  shop->buttonLevelText = kit.Label(parts.canvas, "Shop Level Text", "", hud::ShopNoticePlacement(96, {460, 90}), 28.f);
  shop->notEnoughText = Notice(kit, parts.canvas, "Not Enough Coins Text", ShownText{"金币不够!", "Not enough coins!"},
                               hud::ShopNoticePlacement(0, {320, 80}), {1.f, 0.75f, 0.7f, 0.95f});
  shop->notEnoughText->SetActive(false);
  // In the tutorials' one place on screen, shown in its turn.
  GameObject* slot = parts.ui.tutorialSlot ? parts.ui.tutorialSlot : parts.canvas;
  shop->blueprintTutorial =
      TutorialPanel(kit, slot, "Blueprint Tutorial",
                    {"点这个神奇按钮, 花 1 枚金币买新东西, 还可能买到蓝图.",
                     "Tap the magic button: 1 coin buys something new, maybe a blueprint."});
  shop->audioSource = parts.sfx;
  shop->clickSound = Resources::LoadAudioClip("Audio/click");
  if (parts.content) {
    shop->recipeBook = parts.content->recipeBook();
    shop->UseTables(parts.content->content().shop);
  }
  shop->landingArea = hud::kNewPiecesArea;
  button->onClick.Add([shop] { shop->GetItem(); });
  auto* hover = button->gameObject()->AddComponent<HoverEvents>();
  hover->onPointerEnter.Add([shop] { shop->ShowButtonLevel(); });
  hover->onPointerExit.Add([shop] { shop->HideButtonLevel(); });
}

}  // namespace

void AddCameraToCityBuilder(CityBuilderParts& parts) {
  // Before any creation or start step: every draggable finds the camera control, and the task
  // manager's start may already raise the shop level.
  InstallCameraControlLookup();
  InstallShopLevelHook();
  UiKit kit(parts.scene);
  AddDragArea(kit);
  AddCameraControl(kit, parts);
  AddShop(kit, parts);
}

}  // namespace cb
