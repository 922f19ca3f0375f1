#pragma once
// What the player sees when the save asked for cannot be read: the game stops, says the damaged
// copy is kept, and offers to go back to the last good save (when one reads) or to start fresh.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class DamagedSaveNotice : public Behaviour<DamagedSaveNotice> {
 public:
  Ref<GameObject> panel;
  Ref<GameObject> restoreButton;      // only when a backup reads
  Ref<GameObject> withBackupText;     // the explanation that goes with it
  Ref<GameObject> withoutBackupText;  // ... and the one without

  // Shows the panel once the save manager holds a damaged save.
  void OnUpdate() override;
  void GoBackToLastGoodSave();
  void StartFresh();

 private:
  void Close();
  bool showing_ = false;
};

}  // namespace cb
