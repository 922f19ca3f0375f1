#pragma once
// The game scene's hook into the publisher layer: its loading panel and on-screen log go away
// once the scene is up.
#include "platform/core/component.h"

namespace cb {

class GameScene : public Behaviour<GameScene> {
 public:
  void OnStart() override;
};

}  // namespace cb
