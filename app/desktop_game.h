#pragma once
// The desktop game: a window with the board, its interface, sound and the F1 inspector. With a
// screenshot path it renders a number of frames, writes the last as a PNG (and what is where on it
// as PATH.json), then exits.
#include <string>

namespace cb {

struct DesktopArgs {
  std::string prefs;
  std::string scene;
  long long seed = -1;
  long long frames = -1;
  std::string screenshot;
  std::string script;  // automation commands run before the first shown frame
  int windowWidth = 0, windowHeight = 0;  // 0: the default window size
};

// The process exit code: 0 after a normal end, 1 when the game cannot start, 2 without a display.
int RunDesktop(const DesktopArgs& args);

}  // namespace cb
