/*
 * Each frame applies zoom first and pan second, so the pan's speed already follows the size the
 * zoom has just set. The wheel, the pinch and the size slider change the main camera's
 * orthographic size within one clamped range. Wheel zoom and panning also move this object, both
 * through MoveWithinBounds, which is why neither can carry it past the limits. Start reads the
 * saved pan settings and subscribes to the slider, and removal drops that subscription.
 */
#include "game/presentation/camera_control.h"

#include <algorithm>
#include <optional>

#include "game/board/drag_hooks.h"
#include "game/board/draggable_object.h"
#include "game/presentation/rotation_btn.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tree.h"

namespace cb {
namespace {

bool IsInside(const GameObject* object, const GameObject* panel) {
  // The walk starts at the object itself, so the panel counts as inside itself, and a null object
  // gives false.
  for (const GameObject* o = object; o; o = o->Parent())
    if (o == panel) return true;
  return false;
}

// Where the camera's ray through a screen point meets the ground plane y = 0; empty for a camera
// that does not look down.
std::optional<glm::vec3> GroundUnder(const Camera& camera, glm::vec2 screen) {
  const Ray ray = camera.ScreenPointToRay(screen);
  // A level or rising ray would divide by almost zero or meet the plane behind the camera. From
  // height 10 with direction y -0.5, the hit lies 20 direction lengths along the ray.
  if (ray.direction.y > -1e-4f) return std::nullopt;
  return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

}  // namespace

void InstallCameraControlLookup() {
  // The search runs at each call and no pointer is kept, so the hook cannot hold on to a control
  // that has been removed.
  DragHooks::findCameraControl = []() -> Component* { return FindObjectOfType<CameraControl>(true); };
}

void CameraControl::OnCreate() {
  rotationBtn = FindObjectOfType<RotationBtn>(true);
  InstallCameraControlLookup();
}

void CameraControl::OnStart() {
  // Only a stored 1 inverts the pan; a missing key or another number gives the natural direction.
  panDirMultiplier = PlayerPrefs::GetInt(kPanDirKey, 0) == 1 ? -1.f : 1.f;
  panSpeedMultiplier = PlayerPrefs::GetFloat(kPanSpeedKey, 1.f);

  // The handler is added after the range and value are set, so this setup does not come back
  // through UpdateSize.
  if (Slider* slider = sizeSlider.Get()) {
    slider->SetMinValue(minZoom);
    slider->SetMaxValue(maxZoom);
    if (Camera* camera = Camera::main()) slider->SetValue(camera->orthographicSize);
    // The handler holds a Ref and not a bare this, and does nothing once the control is gone.
    Ref<CameraControl> self(this);
    sliderToken_ = slider->onValueChanged.Add([self](float value) {
      if (CameraControl* control = self.Get()) control->UpdateSize(value);
    });
  }
}

void CameraControl::OnRemove() {
  // Token 0 means no subscription was made; the slider may also be gone before this control is.
  if (Slider* slider = sizeSlider.Get(); slider && sliderToken_) slider->onValueChanged.Remove(sliderToken_);
  sliderToken_ = 0;
}

void CameraControl::OnUpdate() {
  Zoom();
  Pan();
}

// std::clamp needs ordered bounds, so a maxZoom below minZoom is raised to it and the size is then
// fixed at minZoom.
float CameraControl::ClampZoom(float size) const { return std::clamp(size, minZoom, std::max(minZoom, maxZoom)); }

void CameraControl::UpdateSize(float value) {
  if (Camera* camera = Camera::main()) camera->orthographicSize = ClampZoom(value);
}

bool CameraControl::IsPointerOverPanel(const RectTransform* panelRect) {
  if (!panelRect || !panelRect->gameObject()->activeSelf()) return false;
  const GameObject* panel = panelRect->gameObject();
  // Looks through the whole list of hits, not just the first, so a panel with something drawn over
  // it still counts.
  for (const UiHit& hit : RaycastInterface(Input::mousePosition()))
    if (hit.gameObject && IsInside(hit.gameObject, panel)) return true;
  return false;
}

void CameraControl::Zoom() {
  // Blocks the wheel and the pinch alike; panning is not affected by the panels.
  if (IsPointerOverPanel(taskPanelRect.Get()) || IsPointerOverPanel(blueprintPanelRect.Get())) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  WheelZoom(*camera);
  PinchZoom(*camera);
}

void CameraControl::WheelZoom(Camera& camera) {
  const float axis = Input::GetAxis("Mouse ScrollWheel");
  if (axis == 0.f) return;
  // Toward the cursor: the ground point under it stays under it, as in a map viewer.
  const glm::vec2 pointer = Input::mousePosition();
  // Must be taken before the size changes, because the same screen point meets other ground
  // afterwards.
  const std::optional<glm::vec3> before = GroundUnder(camera, pointer);
  // A positive axis zooms in: with axis 0.1, zoomSpeed 10 and multiplier 1, size 20 becomes 19.
  camera.orthographicSize = ClampZoom(camera.orthographicSize - axis * zoomSpeed * zoomMultiplier.Get());
  // The zoom slider shows the zoom: left behind, its next touch would throw the view back to where
  // the wheel took it from.
  if (Slider* slider = sizeSlider.Get()) slider->SetValueWithoutNotify(camera.orthographicSize);
  const std::optional<glm::vec3> after = GroundUnder(camera, pointer);
  if (!before || !after) return;
  // If the cursor was over ground x = 8 and is over x = 6 after the zoom, the camera moves +2 in x
  // to bring 8 back under it. At the bounds the move is cut short and the point slips.
  MoveWithinBounds(*before - *after);
}

void CameraControl::MoveWithinBounds(glm::vec3 offset) {
  Transform& t = transform();
  glm::vec3 p = t.Position() + glm::vec3(offset.x, 0.f, offset.z);
  // Each axis is clamped on its own, so a diagonal move slides along an edge instead of stopping
  // there.
  p.x = std::clamp(p.x, minX, std::max(minX, maxX));
  p.z = std::clamp(p.z, minY, std::max(minY, maxY));
  t.SetPosition(p);
}

void CameraControl::PinchZoom(Camera& camera) {
  if (Input::touchCount() != 2) {
    shouldResetPinchDistance = true;
    return;
  }
  const Touch a = Input::GetTouch(0);
  const Touch b = Input::GetTouch(1);
  if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) {
    shouldResetPinchDistance = true;
    return;
  }
  const float distance = glm::length(a.position - b.position);
  // The first frame of a pinch only sets the baseline; otherwise the gap left from the previous
  // pinch would make the zoom jump.
  if (shouldResetPinchDistance) {
    lastPinchDistance = distance;
    shouldResetPinchDistance = false;
  }
  if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;

  if (std::abs(distance - lastPinchDistance) > kPinchDeadZone) {
    const float dt = Time::unscaledDeltaTime;
    const float size = camera.orthographicSize;
    // With size 20, zoomSpeed 10, dt 0.02 and fingers 30 pixels further apart, the target is 14.
    // The weight is 0.3, so this frame ends at 18.2.
    const float target = ClampZoom(size - (distance - lastPinchDistance) * zoomSpeed * dt);
    // From a frame time of 1/15 second on, the weight stays at 1, so a slow frame cannot overshoot
    // the target.
    const float weight = std::clamp(dt * kPinchSmoothing, 0.f, 1.f);
    const float next = size + (target - size) * weight;
    camera.orthographicSize = next;
    if (Slider* slider = sizeSlider.Get()) slider->SetValue(next);
  }
  // Stored even inside the dead zone, so tiny steps do not add up to a zoom.
  lastPinchDistance = distance;
}

void CameraControl::Pan() {
  if (DraggableObject::IsAnyObjectBeingDragged()) return;
  const RotationBtn* input = rotationBtn.Get();
  const Camera* camera = Camera::main();
  if (!input || !camera) return;
  const glm::vec2 d = input->m_delta;
  if (glm::length(d) <= kPanDeadZone) return;

  // The pan-speed setting scales the pan too, so the settings slider is not a dead control.
  const float f = panDirMultiplier.Get() * panSpeed * panSpeedMultiplier.Get() * camera->orthographicSize *
                  Time::unscaledDeltaTime;
  const glm::vec3 r = transform().Right();
  // Built from the right vector, so it stays level and does not shorten as the camera tilts down.
  const glm::vec3 fwd(-r.z, 0.f, r.x);  // r x up: the ground direction the camera looks along
  // The camera moves against the drag, so the ground follows the pointer. At size 20, panSpeed
  // 0.5, dt 0.02 and multipliers of 1, one unit of delta moves it 0.4; at size 10, 0.2.
  MoveWithinBounds(kPanFactor * f * (-fwd * d.y - r * d.x));
}

}  // namespace cb
