#pragma once
// The root of an interface tree. A screen canvas covers the window and scales its units from a
// reference resolution (1 unit is 1 pixel at that resolution); a world canvas hangs in the scene at
// its object's transform, with its RectTransform's sizeDelta in world units (the bars above board
// objects). Canvases draw in sortingOrder, higher on top; only screen canvases take the pointer.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace cb {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour<Canvas> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  int sortingOrder = 0;
  glm::vec2 referenceResolution{1920.f, 1080.f};
  // 0 follows the width, 1 the height, between blends them (in log space, so the blend of a
  // doubled width and a halved height is no change).
  float matchWidthOrHeight = 0.f;
  // False keeps 1 unit = 1 pixel (times Screen::dpiScale).
  bool scaleWithScreenSize = true;

  // Pixels per canvas unit (screen canvases).
  float ScaleFactor() const;
  // The canvas's own rectangle size in its units.
  glm::vec2 Size() const;

  // Kept in the list of shown canvases (shown_canvases.h).
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

  // Set as the canvas is created: canvases of one sortingOrder draw in this order.
  uint64_t creationOrder = 0;
};

}  // namespace cb
