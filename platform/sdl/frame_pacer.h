#pragma once
// Keeps the play loop at the display's rate when the swap does not wait for it (no vsync: some
// drivers, virtual displays, software GL), so a fast machine does not burn every core on frames
// nobody sees, and at most kRestingRate while nothing moves. With working vsync the swap already
// takes a whole period and the pacer never waits at the full rate.

namespace cb {

class FramePacer {
 public:
  static constexpr double kRestingRate = 30.0;  // frames a second while the picture stands still

  explicit FramePacer(double periodSeconds) : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0) {}

  // The display's period, or the resting one (never shorter than the display's).
  double PeriodFor(bool resting) const { return resting && period_ < 1.0 / kRestingRate ? 1.0 / kRestingRate : period_; }

  // How long to wait after a frame that started at `frameStart` and ended at `now` (seconds on the
  // same clock) to make it last `period`. A wait shorter than a fifth of the display's period is
  // not worth the risk of missing a vertical blank that the swap would have waited for anyway.
  double WaitAfter(double frameStart, double now, double period) const {
    const double wait = frameStart + period - now;
    return wait > kSlack * period_ ? wait : 0.0;
  }
  double WaitAfter(double frameStart, double now) const { return WaitAfter(frameStart, now, period_); }

  double period() const { return period_; }

 private:
  static constexpr double kSlack = 0.2;
  double period_;
};

}  // namespace cb
