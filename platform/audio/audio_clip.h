#pragma once
// Decoded sound: float samples in [-1, 1], mono or stereo interleaved.
#include <string>
#include <vector>

namespace cb {

struct AudioClip {
  std::string name;  // the last part of its resource path: "tap 3"
  std::vector<float> samples;
  int channels = 1;
  int frequency = 44100;  // sample frames per second

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  float length() const { return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.f; }
};

}  // namespace cb
