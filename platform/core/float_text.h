#pragma once
// A float as the shortest decimal text that reads back as the same float ("0.5", "5", "0.1"). The
// browser's C++ library has no floating-point std::to_chars yet, so the game asks here.
#include <string>

namespace cb {

std::string ShortestText(float value);

// The way without std::to_chars: the fewest significant digits that read back exactly. The
// browser build uses it; tests hold it to std::to_chars.
std::string ShortestTextByDigits(float value);

}  // namespace cb
