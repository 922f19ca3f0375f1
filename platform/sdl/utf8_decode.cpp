// UTF-8 decoding for the fonts, apart from the font search so every platform's finder shares it.
#include "platform/sdl/font_finder.h"

namespace cb {

std::vector<char32_t> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  size_t i = 0, n = text.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // Skips a stray continuation byte, an invalid lead byte or a sequence cut off by the end of
    // the text, one byte at a time.
    if (extra < 0 || i + static_cast<size_t>(extra) >= n) {
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cc & 0xc0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: E4 B8 80 goes 0x4, 0x138, 0x4E00.
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (ok) out.push_back(cp);
    // After a broken sequence only its lead byte is dropped, so a valid character right behind it
    // still decodes.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace cb
