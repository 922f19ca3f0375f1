#pragma once
// The drawable size in pixels, set by the window backend (the headless runner keeps the default).
// Screen coordinates have their origin at the top-left corner, y growing downward.
namespace cb {

struct Screen {
  static int width;
  static int height;
  static float dpiScale;
};

}  // namespace cb
