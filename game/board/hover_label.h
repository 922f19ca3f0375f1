#pragma once
// Which board piece shows its label. A piece's label shows while it is hovered or carried, and only
// one shows at a time, so labels never pile up on each other: while a piece is carried only its
// label shows (the last one picked up, in carry mode); otherwise the latest piece the pointer came
// onto shows its label and the one shown before hides. A label's "Price Text" line, if it has one,
// names the piece's sale price as it shows.
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class DraggableObject;

class HoverLabel {
 public:
  // The piece's label should show (hovered or carried); it shows unless another piece is carried.
  static void Show(DraggableObject& piece);
  // The piece's label should go (no longer hovered, not carried).
  static void Hide(DraggableObject& piece);
  // From a pick-up until that piece's drop (or removal), only its label may show.
  static void PickedUp(DraggableObject& piece);
  static void Dropped(DraggableObject& piece);
  // The piece whose label shows, if any.
  static DraggableObject* Shown() { return shown_->Get(); }

 private:
  static inline ProcessWide<Ref<DraggableObject>> shown_{Ref<DraggableObject>()};
  static inline ProcessWide<Ref<DraggableObject>> carried_{Ref<DraggableObject>()};
};

}  // namespace cb
