#pragma once
// Stacks the active children (those with a RectTransform) from the top down, each keeping its own
// height, in one column or in rows of several. Runs every late update (before drawing) and before each pointer cast; nested groups are
// laid out inside-out so a group that fits its content is measured before its parent stacks it.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace cb {

struct RectOffset {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup> {
 public:
  RectOffset padding;
  float spacing = 0.f;
  // Where the children sit when they are narrower or shorter than the group.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // True stretches every child over the width inside the padding.
  bool childControlWidth = false;
  // Heights always stay the children's own; kept for the reader of a scene description.
  static constexpr bool childControlHeight = false;
  // Grows or shrinks the group's own height to its content (a list inside a scroll view).
  bool fitHeightToContent = false;
  // More than one: the children fill rows of this many, left to right, each row as tall as its
  // tallest child; with childControlWidth the columns share the width inside the padding.
  int columns = 1;

  // Lays out this group, after the groups below it.
  void Rebuild();
  float ContentHeight() const;

  void OnLateUpdate() override;

  // Every active group of the loaded and kept scenes.
  static void RebuildAll();

 private:
  int Columns() const;
  void LayOut();
};

}  // namespace cb
