#pragma once
// Draws the interface trees (screen canvases and the world-space bars above board objects) with
// ImGui's background draw list, in the interface's draw order: images as rounded rectangles,
// labels in the CJK font, controls tinted by their hover and press state, group alpha applied.
// Works in drawable pixels (Screen) and converts to ImGui's window units.
#include <cstdint>

namespace cb {

class UiFonts;

struct UiPaintStats {
  int images = 0;
  int texts = 0;
  // A signature of what was painted (every graphic's rectangle, colour, text, sprite and fill):
  // equal from frame to frame while nothing in the interface changes.
  uint64_t pictureHash = 0;
};

class UiPainter {
 public:
  explicit UiPainter(UiFonts& fonts) : fonts_(fonts) {}
  // Inside an ImGui frame.
  void Paint();
  const UiPaintStats& stats() const { return stats_; }

 private:
  UiFonts& fonts_;
  UiPaintStats stats_;
};

}  // namespace cb
