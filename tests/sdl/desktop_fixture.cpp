/*
 * Loads an image as tightly packed RGB, forcing three channels whatever the file holds; a failed
 * load gives an empty vector.
 */
#include "sdl/desktop_fixture.h"

#include <stb_image.h>

namespace cb::test {

std::vector<unsigned char> DesktopFixture::ReadPng(const std::string& path, int& w, int& h) {
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
  if (!data) return {};
  std::vector<unsigned char> out(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  stbi_image_free(data);
  return out;
}

}  // namespace cb::test
