#pragma once
// Whether the play loop may rest (draw fewer frames): nothing on the screen has changed for a few
// frames and the player has not touched anything for a moment. "Nothing changed" is judged on a
// signature of what was drawn (every board piece's placement and colour, every interface element's
// rectangle, colour and text), so a paused game, the meal screen or a menu without animation rests
// whatever stopped it, and anything that moves (a walking animal, a rising effect, the day's light,
// a glide of the camera) keeps the full rate without having to say so.
#include <cstdint>

namespace cb {

class IdleDetector {
 public:
  // The player's pointer, keys, touches or the window itself keep the full rate this long.
  static constexpr double kWakeSeconds = 0.5;
  // The picture must have stayed the same for this many frames in a row.
  static constexpr int kStillFrames = 3;

  // One frame of the loop: whether the player did anything in it, the signature of what it drew,
  // and how long it lasted.
  void Frame(bool playerActive, uint64_t picture, double seconds);
  bool Resting() const { return stillFrames_ >= kStillFrames && sinceInput_ >= kWakeSeconds; }

 private:
  bool seen_ = false;
  uint64_t last_ = 0;
  int stillFrames_ = 0;
  double sinceInput_ = 0.0;
};

// A running signature: mixes values into 64 bits (order matters).
class PictureHash {
 public:
  void Add(uint64_t value) { h_ = (h_ ^ value) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull; }
  void Add(float value);
  void Add(const void* bytes, unsigned long count);
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace cb
