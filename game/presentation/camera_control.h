#pragma once
// Pan and zoom of the board view. The pan moves the object this sits on (the camera object) by the
// drag area's input, within the bounds; the zoom changes the main camera's orthographic size by the
// mouse wheel (toward the cursor), a two-finger pinch or the size slider. Both run on unscaled time, so they work while
// the game is stopped; the pan holds still while a board element is being dragged.
#include <glm/glm.hpp>

#include "game/presentation/camera_multipliers.h"
#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class Camera;
class RectTransform;
class RotationBtn;
class Slider;

class CameraControl : public Behaviour<CameraControl> {
 public:
  static constexpr const char* kPanDirKey = "PanDirToggleValue";
  static constexpr const char* kPanSpeedKey = "PanSpeedSliderValue";
  static constexpr float kPanDeadZone = 0.1f;
  static constexpr float kPanFactor = 2.f;
  static constexpr float kPinchDeadZone = 0.1f;
  static constexpr float kPinchSmoothing = 15.f;  // per second

  // Written by the settings panel; they outlive the scene.
  static inline ProcessWide<float>& panDirMultiplier = CameraMultipliers::panDirMultiplier;      // 1 or -1
  static inline ProcessWide<float>& panSpeedMultiplier = CameraMultipliers::panSpeedMultiplier;  // scales the pan
  static inline ProcessWide<float>& zoomMultiplier = CameraMultipliers::zoomMultiplier;          // wheel step only

  float zoomSpeed = 10.f;
  float minZoom = 5.f;
  float maxZoom = 50.f;
  float panSpeed = 0.5f;
  float minX = -20.f, maxX = 20.f;
  float minY = -20.f, maxY = 20.f;  // bounds of world z
  Ref<RectTransform> taskPanelRect;
  Ref<RectTransform> blueprintPanelRect;
  Ref<Slider> sizeSlider;
  Ref<RotationBtn> rotationBtn;
  float lastPinchDistance = 0.f;
  bool shouldResetPinchDistance = true;

  // The size slider's handler.
  void UpdateSize(float value);
  // The pointer is over the panel or anything inside it; false for an absent or switched-off panel.
  static bool IsPointerOverPanel(const RectTransform* panelRect);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;

 private:
  void Zoom();
  void WheelZoom(Camera& camera);
  void PinchZoom(Camera& camera);
  void Pan();
  // Moves the camera object over the ground (its height stays) and keeps it within the bounds.
  void MoveWithinBounds(glm::vec3 offset);
  float ClampZoom(float size) const;

  int sliderToken_ = 0;
};

// Lets the board's draggable objects find the scene's camera control, whenever either is created.
void InstallCameraControlLookup();

}  // namespace cb
