#pragma once
// Reads the frame just drawn (before the swap) and writes it as a PNG.
#include <string>

namespace cb {

// False (and a logged error) when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);

}  // namespace cb
