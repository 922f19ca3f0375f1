#pragma once
// Opacity and interactivity for a whole subtree. Alphas multiply down the tree; a group that is not
// interactable or does not block raycasts switches that off for everything below it. A group with
// ignoreParentGroups stops the walk upward.
#include "platform/core/component.h"

namespace cb {

class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the enabled groups on the object and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace cb
