// The browser's font: no fontconfig there, so the build ships one font, cut to the characters the
// game's texts use (scripts/web.sh), in the page's file system.
#include <fstream>

#include "platform/sdl/font_finder.h"

namespace cb {

FontChoice FindFontFor(const std::vector<char32_t>& /*characters*/) {
  FontChoice choice;
  const char* const kShippedFont = "/fonts/interface.ttf";
  // The build cut the font from the same texts the characters come from, so none is missing.
  if (std::ifstream(kShippedFont).good()) choice.file = kShippedFont;
  return choice;
}

}  // namespace cb
