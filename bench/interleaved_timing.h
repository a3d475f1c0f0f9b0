#pragma once
// Timing a piece of work against its yardstick in turns, round after round,
// so that a machine whose speed drifts during the run (other programs, a CPU
// clocking up or down) weighs on both alike. Each round times both, in turns
// of order, and gives its own ratio; the reported ratio is the median of the
// rounds' ratios. Both the thread's CPU time (which counts the kernel's work
// for it, page faults included, but not the time it waits) and the wall clock
// are kept: a ratio of work done is read from the first, one that includes
// waiting for the disk from the second.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

struct Lap {
  double wall = 0;  // seconds
  double cpu = 0;   // seconds of this thread
};

inline double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs the work `times` times; the lap is per run.
template <class Work>
Lap timeLap(Work&& work, int times = 1) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = threadCpuSeconds();
  for (int i = 0; i < times; ++i) work();
  const double cpu = threadCpuSeconds() - cpuStart;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return {wall / times, cpu / times};
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The rounds of one work against one yardstick.
class InterleavedRatio {
public:
  // One round: both, `times` runs each, the yardstick first every other round.
  template <class Work, class Yardstick>
  void round(Work&& work, Yardstick&& yardstick, int times = 1) {
    Lap w;
    Lap y;
    if (rounds_ % 2 == 0) {
      w = timeLap(work, times);
      y = timeLap(yardstick, times);
    } else {
      y = timeLap(yardstick, times);
      w = timeLap(work, times);
    }
    ++rounds_;
    add(w, y);
  }

  void add(const Lap& work, const Lap& yardstick) {
    work_.push_back(work);
    yardstick_.push_back(yardstick);
  }

  double cpuRatio() const { return medianOf([](const Lap& w, const Lap& y) { return w.cpu / y.cpu; }); }
  double wallRatio() const { return medianOf([](const Lap& w, const Lap& y) { return w.wall / y.wall; }); }
  double workCpu() const { return medianOf([](const Lap& w, const Lap&) { return w.cpu; }); }
  double yardstickCpu() const { return medianOf([](const Lap&, const Lap& y) { return y.cpu; }); }
  double workWall() const { return medianOf([](const Lap& w, const Lap&) { return w.wall; }); }
  double yardstickWall() const { return medianOf([](const Lap&, const Lap& y) { return y.wall; }); }

private:
  template <class Of>
  double medianOf(Of of) const {
    std::vector<double> values;
    for (std::size_t i = 0; i < work_.size(); ++i) values.push_back(of(work_[i], yardstick_[i]));
    return median(std::move(values));
  }

  int rounds_ = 0;
  std::vector<Lap> work_;
  std::vector<Lap> yardstick_;
};
