#pragma once
// Finds a font file that can show Chinese and Latin text, through fontconfig. "fc-match zh" alone
// answers a Latin font here, so the query names the language and the characters it must cover.
#include <string>
#include <vector>

namespace cb {

struct FontChoice {
  std::string file;
  int faceIndex = 0;  // the face inside a .ttc collection
  std::vector<char32_t> missing;  // asked-for characters the font lacks
  bool found() const { return !file.empty(); }
};

FontChoice FindFontFor(const std::vector<char32_t>& characters);

// The characters a given installed face lacks; all of them when fontconfig does not know the face.
std::vector<char32_t> MissingFromFace(const std::string& file, int faceIndex, const std::vector<char32_t>& characters);

// UTF-8 to code points; malformed bytes are skipped.
std::vector<char32_t> DecodeUtf8(const std::string& text);

}  // namespace cb
