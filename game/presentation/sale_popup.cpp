/*
 * Answers sales made at this object's own zone with a sound and a floating coin count. The
 * OnPieceSold subscription lasts while the component is enabled; token_ holds it, and 0 means not
 * subscribed.
 */
#include "game/presentation/sale_popup.h"

#include <string>

#include "game/board/piece_sold.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {

std::string SalePopup::CoinsText(int coins) {
  const std::string n = std::to_string(coins);
  return Shown("+" + n + " 金币", "+" + n + (coins == 1 ? " coin" : " coins"));
}

void SalePopup::OnEnable() {
  // The handler captures a bare this, so it must be removed before the component goes; OnRemove
  // calls OnDisable for that.
  if (token_ == 0) token_ = OnPieceSold->Add([this](const PieceSold& sale) { Show(sale); });
}

void SalePopup::OnDisable() {
  if (token_ != 0) OnPieceSold->Remove(token_);
  token_ = 0;
}

// A sale for nothing shows no count: the puff says the piece is gone.
void SalePopup::Show(const PieceSold& sale) {
  if (sale.sellZone != gameObject() || sale.price <= 0) return;
  // Comes before the template check, so a sale still rings when no popup is set.
  if (saleSound && audioSource) audioSource->PlayOneShot(saleSound);
  const GameObject* tmpl = popupTemplate.Get();
  if (!tmpl) return;
  GameObject* popup = Clone(*tmpl, transform().Position() + glm::vec3(0.f, height, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  if (Text* text = popup->GetComponentInChildren<Text>(true)) text->SetText(CoinsText(sale.price));
}

}  // namespace cb
