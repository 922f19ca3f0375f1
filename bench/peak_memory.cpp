// Peak memory of a whole game with N pieces on the crowded board, ten seconds after the drop. Each
// size runs in a process of its own (forked), so one size's peak does not hide another's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "bench/crowded_board.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// {peak before the first frame, peak after ten seconds of play}, in megabytes; zeros on failure.
std::array<double, 2> MeasureInChild(int pieces) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {0, 0};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::array<double, 2> peaks{};
    {
      bench::GameOnBoard board(pieces);
      peaks[0] = PeakMegabytes();
      board.Frames(600);
      peaks[1] = PeakMegabytes();
    }
    ssize_t written = write(pipeEnds[1], peaks.data(), sizeof peaks);
    _exit(written == static_cast<ssize_t>(sizeof peaks) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::array<double, 2> peaks{};
  if (child < 0 || read(pipeEnds[0], peaks.data(), sizeof peaks) != static_cast<ssize_t>(sizeof peaks)) peaks = {0, 0};
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return peaks;
}

void BM_PeakMemory(benchmark::State& state) {
  std::array<double, 2> peaks{};
  for (auto _ : state) peaks = MeasureInChild(static_cast<int>(state.range(0)));
  if (peaks[1] == 0) state.SkipWithError("the measuring process failed");
  state.counters["before_frames_MB"] = peaks[0];
  state.counters["peak_MB"] = peaks[1];
}
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
