#pragma once
// The main menu's way back when the stored save does not read: a button, shown only then and only
// when a backup does, that puts the newest good backup in the save's place before the menu loads it.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class RestoreSaveOffer : public Behaviour<RestoreSaveOffer> {
 public:
  Ref<GameObject> button;

  void OnStart() override;
  // True when the previous save is in place and the menu may load it.
  bool PutBackPreviousSave();
};

}  // namespace cb
