/*
 * Combines the enabled canvas groups from an object up to its root into one opacity or flag. The
 * three queries share one walk and differ only in how they fold in each group; with no group the
 * results are 1 and true.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_kind.h"

namespace cb {
namespace {
template <class F>
void ForEachGroup(const GameObject& object, F f) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (const auto& c : o->Components()) {
      // The kind bit is what makes the static_cast below valid. A disabled group neither counts
      // nor stops the walk.
      if (!(UiKindOf(*c) & kUiCanvasGroup) || !c->enabled()) continue;
      const CanvasGroup* group = static_cast<const CanvasGroup*>(c.get());
      f(*group);
      stop = stop || group->ignoreParentGroups;
    }
    // Tested after the whole object, so other groups beside the stopping one still count.
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.f;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
  return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace cb
