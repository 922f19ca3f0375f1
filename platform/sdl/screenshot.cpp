/*
 * Copies the back buffer into memory as RGB bytes and saves it as a PNG; needs a current GL
 * context.
 */
#include "platform/sdl/screenshot.h"

#include "platform/sdl/gl_api.h"

#include <stb_image_write.h>

#include <vector>

#include "platform/core/log.h"

namespace cb {

bool WriteScreenshot(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  // The default alignment of 4 would pad rows: 101 pixels take 303 bytes, not 304.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom.
  stbi_flip_vertically_on_write(1);
  int ok = stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3);
  // The flip flag is global to stb, so it is put back for other writers.
  stbi_flip_vertically_on_write(0);
  if (!ok) {
    Log::Error("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace cb
