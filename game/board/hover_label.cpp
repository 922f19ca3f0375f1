/*
 * Moves one visible label between pieces, using two process-wide references: the piece shown and
 * the piece carried. PickedUp and Dropped change only the carried reference, so the label itself
 * appears and goes through Show and Hide.
 */
#include "game/board/hover_label.h"

#include <string>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

constexpr const char* kPriceLine = "Price Text";

// What the volcano pays for the piece, on the label's price line; nothing for what cannot be sold.
void FillPrice(DraggableObject& piece) {
  GameObject* label = piece.nameText.Get();
  GameObject* line = label ? label->FindChild(kPriceLine) : nullptr;
  Text* text = line ? line->GetComponent<Text>() : nullptr;
  const Element* element = piece.element.Get();
  if (!text || !element) return;
  const std::string n = std::to_string(element->price);
  text->SetText(element->unsellable ? std::string()
                                    : Shown("售价 " + n + " 金币", "Sells for " + n + (element->price == 1 ? " coin" : " coins")));
}

void SetLabelActive(DraggableObject& piece, bool active) {
  // Tests the current state first, so a repeated Show or Hide makes no further SetActive call.
  if (GameObject* label = piece.nameText.Get(); label && label->activeSelf() != active) label->SetActive(active);
}

}  // namespace

void HoverLabel::Show(DraggableObject& piece) {
  DraggableObject* carried = carried_->Get();
  if (carried && carried != &piece) return;
  if (DraggableObject* shown = shown_->Get(); shown && shown != &piece) SetLabelActive(*shown, false);
  // Filled only when the label passes to another piece; Hide clears shown_, so the next Show reads
  // the price afresh.
  if (shown_->Get() != &piece) FillPrice(piece);
  shown_ = Ref<DraggableObject>(&piece);
  SetLabelActive(piece, true);
}

void HoverLabel::Hide(DraggableObject& piece) {
  // A late Hide from a piece already replaced must not clear the record of its successor.
  if (shown_->Get() == &piece) shown_->Reset();
  SetLabelActive(piece, false);
}

void HoverLabel::PickedUp(DraggableObject& piece) { carried_ = Ref<DraggableObject>(&piece); }

void HoverLabel::Dropped(DraggableObject& piece) {
  // If A and then B were picked up, dropping A leaves B as the carried piece.
  if (carried_->Get() == &piece) carried_->Reset();
}

}  // namespace cb
