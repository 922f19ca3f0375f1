#pragma once
// Element names are authored in lower case; the goals show them with a capital first letter.
#include <string>

namespace cb {

// Upper-cases the first character when it is an ASCII letter; the rest stays as it is. Names that
// begin with a non-ASCII character (Chinese) come back unchanged.
std::string CapitalizeFirstLetter(const std::string& text);

}  // namespace cb
