#pragma once
// Draws the interface trees (screen canvases and the world-space bars above board objects) with
// ImGui's background draw list, in the interface's draw order: images as rounded rectangles,
// labels in the CJK font, controls tinted by their hover and press state, group alpha applied.
// Works in drawable pixels (Screen) and converts to ImGui's window units.
#include <cstdint>

#include "platform/sdl/world_bar_batch.h"

namespace cb {

class UiFonts;

struct UiPaintStats {
  int images = 0;
  int texts = 0;
  int batchedRects = 0;  // world canvases' rectangles drawn as quads of their own (WorldBarBatch)
  // A signature of what was painted (every graphic's rectangle, colour, text, sprite and fill):
  // equal from frame to frame while nothing in the interface changes.
  uint64_t pictureHash = 0;
};

class UiPainter {
 public:
  // Needs the GL context (the bars' batch builds its shaders).
  explicit UiPainter(UiFonts& fonts);
  // Inside an ImGui frame.
  void Paint();
  const UiPaintStats& stats() const { return stats_; }
  // Whether the world canvases' bars go through the batch (ImGui draws them otherwise: tests
  // compare the two pictures).
  bool batchBars = true;

 private:
  UiFonts& fonts_;
  UiPaintStats stats_;
  WorldBarBatch bars_;
};

}  // namespace cb
