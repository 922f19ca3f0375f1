/*
 * Counts still frames and time since input for the resting test, and folds drawn values into the
 * signature it compares.
 */
#include "platform/core/idle_detector.h"

#include <cstring>

namespace cb {

void IdleDetector::Frame(bool playerActive, uint64_t picture, double seconds) {
  sinceInput_ = playerActive ? 0.0 : sinceInput_ + seconds;
  // The first frame has no predecessor, so four equal pictures count 0, 1, 2, 3.
  stillFrames_ = seen_ && picture == last_ ? stillFrames_ + 1 : 0;
  seen_ = true;
  last_ = picture;
}

void PictureHash::Add(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Add(static_cast<uint64_t>(bits));
}

void PictureHash::Add(const void* bytes, unsigned long count) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  unsigned long i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, p + i, 8);
    Add(word);
  }
  // Mixing in the length tells apart tails that differ only in trailing zero bytes.
  uint64_t tail = 0;
  for (unsigned long k = 0; i < count; ++i, ++k) tail |= static_cast<uint64_t>(p[i]) << (8 * k);
  Add(tail ^ count);
}

}  // namespace cb
