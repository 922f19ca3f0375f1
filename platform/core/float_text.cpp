#include "platform/core/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cb {

std::string ShortestTextByDigits(float value) {
  char scientific[48];
  // Nine significant digits always read back as the same float.
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  digits = digits > 9 ? 9 : digits;
  // The same digits written out in full; the shorter form wins, the full one on a tie.
  const char* e = std::strchr(scientific, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
  char fixed[64];
  std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

std::string ShortestText(float value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
  return ShortestTextByDigits(value);
#else
  char buffer[48];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#endif
}

}  // namespace cb
