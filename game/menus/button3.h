#pragma once
// Three optional buttons that open the publisher's privacy policy, customer service and other games.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Button;

class Button3 : public Behaviour<Button3> {
 public:
  Ref<Button> privacyButton;
  Ref<Button> contactButton;
  Ref<Button> wonderfulButton;

  void Privacy();
  void ContactService();
  void MoreWonderful();

  void OnCreate() override;
};

}  // namespace cb
