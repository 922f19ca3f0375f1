#pragma once
// The drag fixture's board with the real camera controls: the camera control on the main camera,
// a full-screen drag area behind everything that leaves the pointer to the board, the zoom slider
// and a task panel. The drag's camera hook points back at the stub, so only the pan's own test of
// a running drag can hold the camera still. The control starts on the first Frame(), so a test
// may store settings first.
#include "game/board/drag_fixture.h"
#include "game/presentation/camera_control.h"
#include "game/presentation/rotation_btn.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cb {

class CameraFixture : public DragFixture {
 protected:
  CameraControl* control = nullptr;
  RotationBtn* dragArea = nullptr;
  Slider* zoomSlider = nullptr;
  GameObject* taskPanel = nullptr;

  void SetUp() override {
    DragFixture::SetUp();
    GameObject* back = Canvas("Drag Canvas", -10);
    GameObject* area = app.CreateObject("Camera Drag Area", back);
    area->AddComponent<RectTransform>()->Stretch();
    area->AddComponent<Image>()->claimsPointer = false;
    dragArea = area->AddComponent<RotationBtn>();
    dragArea->m_scale = 0.2f;

    GameObject* front = Canvas("Canvas", 0);
    zoomSlider = Rect(front, "Zoom Slider", {1800, 300}, {40, 400})->AddComponent<Slider>();
    taskPanel = Rect(front, "Task Panel", {200, 540}, {300, 600});
    taskPanel->AddComponent<Image>();
    Rect(taskPanel, "Task Row", {0, 0}, {280, 80})->AddComponent<Image>();

    control = camera->gameObject()->AddComponent<CameraControl>();
    control->minZoom = 5.f;
    control->maxZoom = 20.f;
    control->sizeSlider = zoomSlider;
    control->taskPanelRect = taskPanel->GetComponent<RectTransform>();
    DragHooks::findCameraControl = [this]() -> Component* { return cameraControl; };
  }

  GameObject* Canvas(const std::string& name, int order) {
    GameObject* root = app.CreateObject(name);
    root->AddComponent<cb::Canvas>()->sortingOrder = order;
    root->AddComponent<RectTransform>();
    return root;
  }
  // A rectangle centred at a point of its parent, in canvas units from the parent's centre.
  GameObject* Rect(GameObject* parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    GameObject* o = app.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = parent->GetComponent<cb::Canvas>() ? glm::vec2(0.f) : glm::vec2(0.5f);
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return o;
  }

  glm::vec3 CameraPosition() const { return camera->transform().Position(); }

  // Presses on empty ground and drags the pointer by `pixels` in `steps` frames.
  void DragScreen(glm::vec2 start, glm::vec2 pixels, int steps = 10) {
    input->QueuePointerMove(start);
    input->QueuePointerButton(0, true);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input->QueuePointerMove(start + pixels * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
  }
};

}  // namespace cb
