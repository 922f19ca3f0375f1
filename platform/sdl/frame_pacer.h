#pragma once
// Keeps the play loop near the display's rate when the swap does not wait for it (no vsync: some
// drivers, virtual displays, software GL), so a fast machine does not burn every core on frames
// nobody sees. With working vsync the swap already takes a whole period and the pacer never waits.

namespace cb {

class FramePacer {
 public:
  explicit FramePacer(double periodSeconds) : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0) {}

  // How long to wait after a frame that started at `frameStart` and ended at `now` (seconds on the
  // same clock). A wait shorter than a fifth of the period is not worth the risk of missing a
  // vertical blank that the swap would have waited for anyway.
  double WaitAfter(double frameStart, double now) const {
    const double wait = frameStart + period_ - now;
    return wait > kSlack * period_ ? wait : 0.0;
  }

  double period() const { return period_; }

 private:
  static constexpr double kSlack = 0.2;
  double period_;
};

}  // namespace cb
