#pragma once
// The one piece label on show (HoverLabel) never sits on a bar. A pile at work carries a progress
// bar at a fixed height over the drop, and a worker on a tree or a rock holds its health bar where
// the tree's or the rock's name would be. Late in every frame the label goes back to its own place
// and, while its text would cover another world canvas on the screen (a progress, health or battle
// bar, an idle mark), rises just above it. Only the text's own width counts, not the label's wide
// rectangle, so a bar beside the name leaves it where it is.
//
// Nor does it go under the interface: a piece at the board's far edge would put its name under the
// top strip, one by a side its name under a column. The text then moves the shortest way out from
// under it: below the top strip, above a bottom row, aside from a column.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Camera;
class GameObject;

class LabelClearance : public Behaviour<LabelClearance> {
 public:
  // Screen pixels kept between the label's text and the bar under it.
  static constexpr float kGapPixels = 2.f;

  void OnLateUpdate() override;
  void OnRemove() override;

  // The width of a line of text in its font's units: a Chinese character takes a whole em, a Latin
  // letter, digit or space a little over half of one.
  static float EstimatedWidth(const std::string& text, float fontSize);

 private:
  void Restore();
  void ClimbOverBars(const Camera& camera, GameObject& label);
  void KeepClearOfInterface(const Camera& camera, GameObject& label);

  Ref<GameObject> label_;
  glm::vec3 baseLocal_{0.f};  // the label's own place over its piece, as its piece placed it
};

}  // namespace cb
