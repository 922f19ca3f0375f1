#pragma once
// Tells the player, once a run, that progress is not reaching the disk: the preference file is
// locked, full, read-only or cannot be opened. The game plays on from memory meanwhile.
#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class StoreTroubleNotice : public Behaviour<StoreTroubleNotice> {
 public:
  // Whichever scene showed it, it is not shown again in this run.
  static inline ProcessWide<bool> shownThisRun{false};

  Ref<GameObject> panel;

  void OnUpdate() override;
  void Dismiss();

 private:
  bool showing_ = false;
};

}  // namespace cb
