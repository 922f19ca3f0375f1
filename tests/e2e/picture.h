#pragma once
// A PNG the desktop program wrote, read back for the tests that look at it.
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace cb::test {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  bool Load(const std::string& path) {
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &n, 3);
    if (!data) return false;
    rgb.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    stbi_image_free(data);
    return true;
  }
  std::array<float, 3> Pixel(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
  }
  // The mean colour of a 5x5 patch, 0..1.
  std::array<float, 3> At(float x, float y) const {
    std::array<float, 3> sum{0, 0, 0};
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        const std::array<float, 3> c = Pixel(px, py);
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
        ++n;
      }
    for (float& v : sum) v /= static_cast<float>(std::max(n, 1));
    return sum;
  }
};

inline float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  float d = 0;
  for (int k = 0; k < 3; ++k) d += (a[k] - b[k]) * (a[k] - b[k]);
  return std::sqrt(d);
}

// Pixels of a rectangle that stand out from its top-left corner's colour: a label's ink.
inline int InkIn(const Picture& picture, float x0, float y0, float w, float h) {
  const std::array<float, 3> corner = picture.At(x0 + 2, y0 + 2);
  int ink = 0;
  for (float y = y0; y < y0 + h; y += 1.f)
    for (float x = x0; x < x0 + w; x += 1.f)
      if (Distance(picture.Pixel(static_cast<int>(x), static_cast<int>(y)), corner) > 0.35f) ++ink;
  return ink;
}

}  // namespace cb::test
