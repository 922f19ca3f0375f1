#pragma once
// Keeps the reward bar's labels and buttons at hand. The grants themselves belong to GameManager.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Text;
class Button;

class RewardManager : public Behaviour<RewardManager> {
 public:
  Ref<Text> peopleText;
  Ref<Text> berriesText;
  Ref<Button> addBerriesButton;
  Ref<Button> addPeopleButton;

  // Bound by the scene; the berry count is GameManager's business, so this changes nothing.
  void AddBerriesCount() {}

  void OnCreate() override;
};

}  // namespace cb
