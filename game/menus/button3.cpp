/*
 * Forwards clicks on up to three buttons to the publisher layer. OnCreate gives each button that
 * is set its handler and skips one that is not.
 */
#include "game/menus/button3.h"

#include "platform/publisher/publisher_service.h"
#include "platform/ui/button.h"

namespace cb {

void Button3::OnCreate() {
  if (privacyButton) privacyButton->onClick.Add([this] { Privacy(); });
  if (contactButton) contactButton->onClick.Add([this] { ContactService(); });
  if (wonderfulButton) wonderfulButton->onClick.Add([this] { MoreWonderful(); });
}

void Button3::Privacy() { PublisherService::Layer().OpenPrivacyPolicy(); }
void Button3::ContactService() { PublisherService::Layer().OpenCustomerService(); }
void Button3::MoreWonderful() { PublisherService::Layer().ShowMoreGames(); }

}  // namespace cb
