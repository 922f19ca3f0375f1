#pragma once
// Keeps the play loop at the display's rate when the swap does not wait for it (no vsync: some
// drivers, virtual displays, software GL), so a fast machine does not burn every core on frames
// nobody sees, and at most kRestingRate while nothing moves. With working vsync the swap already
// takes most of a period: the pacer then leaves the short waits to it.

namespace cb {

class FramePacer {
 public:
  static constexpr double kRestingRate = 30.0;  // frames a second while the picture stands still

  explicit FramePacer(double periodSeconds) : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0) {}

  // The display's period, or the resting one (never shorter than the display's).
  double PeriodFor(bool resting) const { return resting && period_ < 1.0 / kRestingRate ? 1.0 / kRestingRate : period_; }

  // How long to wait after a frame that started at `frameStart` and ended at `now` (seconds on the
  // same clock) to make it last `period`. Where the swap waits for the display, a wait shorter than
  // a fifth of its period is not worth the risk of missing a vertical blank the swap would have
  // waited for anyway; where it does not, every wait counts, or the loop runs faster than the display.
  double WaitAfter(double frameStart, double now, double period) const {
    const double wait = frameStart + period - now;
    return wait > (SwapWaits() ? kSlack * period_ : 0.0) ? wait : 0.0;
  }
  double WaitAfter(double frameStart, double now) const { return WaitAfter(frameStart, now, period_); }

  // How long a swap took, smoothed over the last frames.
  void NoteSwap(double seconds) { swap_ += (seconds - swap_) * 0.1; }
  bool SwapWaits() const { return swap_ > 0.25 * period_; }

  double period() const { return period_; }

 private:
  static constexpr double kSlack = 0.2;
  double period_;
  double swap_ = 0.0;
};

}  // namespace cb
