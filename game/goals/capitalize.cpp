/*
 * Copies the text and shifts a leading 'a' to 'z' into upper case, so "wood" becomes "Wood".
 */
#include "game/goals/capitalize.h"

namespace cb {

std::string CapitalizeFirstLetter(const std::string& text) {
  if (text.empty()) return text;
  std::string result = text;
  if (result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

}  // namespace cb
