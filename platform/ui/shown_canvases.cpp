/*
 * Keeps a process-wide list of shown canvases sorted by a number handed out at creation, so
 * reading it needs no sort. Created must run before Shown or Hidden, since both look a canvas up
 * by that number.
 */
#include "platform/ui/shown_canvases.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/process_wide.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas.h"

namespace cb::shown_canvases {
namespace {
struct Entry {
  uint64_t order;
  Ref<Canvas> canvas;
};
ProcessWide<uint64_t> nextOrder{0};
ProcessWide<std::vector<Entry>> shown{{}};

// Gives the first entry not below the order, which is either the match or the place to insert.
// With orders 2, 5 and 9, asking for 6 gives the entry of 9, so callers must compare before using
// it.
auto Find(uint64_t order) {
  std::vector<Entry>& list = shown.Get();
  return std::lower_bound(list.begin(), list.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
}
}  // namespace

void Created(Canvas& canvas) { canvas.creationOrder = nextOrder.Get()++; }

void Shown(Canvas& canvas) {
  auto at = Find(canvas.creationOrder);
  // Showing a canvas twice leaves one entry.
  if (at != shown.Get().end() && at->order == canvas.creationOrder) return;
  shown.Get().insert(at, {canvas.creationOrder, Ref<Canvas>(&canvas)});
}

void Hidden(const Canvas& canvas) {
  auto at = Find(canvas.creationOrder);
  if (at != shown.Get().end() && at->order == canvas.creationOrder) shown.Get().erase(at);
}

std::vector<Canvas*> InCreationOrder() {
  std::vector<Canvas*> canvases;
  canvases.reserve(shown.Get().size());
  // Checked again here: an object being removed is no longer shown, yet hears nothing until it goes.
  for (const Entry& e : shown.Get())
    if (Canvas* c = e.canvas.Get(); c && c->IsActiveAndEnabled()) canvases.push_back(c);
  return canvases;
}

}  // namespace cb::shown_canvases
