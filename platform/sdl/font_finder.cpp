/*
 * Asks fontconfig for an installed font that covers a set of characters and reports which ones it
 * lacks. FindFontFor lets fontconfig pick the face, while MissingFromFace checks one the caller
 * names. The pattern, match and set objects are C handles freed by hand, so results are copied out
 * before they go.
 */
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace cb {

FontChoice FindFontFor(const std::vector<char32_t>& characters) {
  FontChoice choice;
  if (!FcInit()) return choice;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcCharSet* wanted = FcCharSetCreate();
  for (char32_t c : characters) FcCharSetAddChar(wanted, static_cast<FcChar32>(c));
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Returns the closest font, not necessarily a complete one, hence the check of each character
  // below.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* has = nullptr;
    // The string belongs to match, so it is copied before match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) choice.file = reinterpret_cast<char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) choice.faceIndex = index;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch) {
      for (char32_t c : characters)
        if (!FcCharSetHasChar(has, static_cast<FcChar32>(c))) choice.missing.push_back(c);
    }
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return choice;
}

std::vector<char32_t> MissingFromFace(const std::string& file, int faceIndex, const std::vector<char32_t>& characters) {
  if (!FcInit()) return characters;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, faceIndex);
  FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
  FcFontSet* faces = FcFontList(nullptr, pattern, objects);
  // Starts with everything missing; the list is cleared only once the face and its character set
  // are found.
  std::vector<char32_t> missing = characters;
  FcCharSet* has = nullptr;
  if (faces && faces->nfont > 0 && FcPatternGetCharSet(faces->fonts[0], FC_CHARSET, 0, &has) == FcResultMatch) {
    missing.clear();
    for (char32_t c : characters)
      if (!FcCharSetHasChar(has, static_cast<FcChar32>(c))) missing.push_back(c);
  }
  if (faces) FcFontSetDestroy(faces);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return missing;
}

}  // namespace cb
