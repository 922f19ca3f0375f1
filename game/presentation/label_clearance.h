#pragma once
// The one piece label on show (HoverLabel) never sits on a bar. A pile at work carries a progress
// bar at a fixed height over the drop, and a worker on a tree or a rock holds its health bar where
// the tree's or the rock's name would be. Late in every frame the label goes back to its own height
// and, while its text would cover another world canvas on the screen (a progress, health or battle
// bar, an idle mark), rises just above it. Only the text's own width counts, not the label's wide
// rectangle, so a bar beside the name leaves it where it is.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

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

  Ref<GameObject> label_;
  float baseHeight_ = 0.f;  // the label's own local height, as its piece placed it
};

}  // namespace cb
