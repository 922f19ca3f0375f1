#pragma once
// The game scene's start hook: restores the saved board when the menu asked for it with the
// "LoadGame" preference.
#include "platform/core/component.h"

namespace cb {

class CityBuilderInitializer : public Behaviour<CityBuilderInitializer> {
 public:
  static constexpr const char* kLoadGameKey = "LoadGame";

  void OnStart() override;
};

}  // namespace cb
