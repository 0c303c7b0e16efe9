// Timing for the benches that run under Windows: the performance counter in
// milliseconds, the time a call takes over a batch, and the median of the
// rounds (rounds of the compared subjects alternate, so the median of each
// is taken over the same stretch of a busy machine).
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

inline double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// Microseconds per call of `work`, over `iterations` calls.
inline double MicrosecondsPerCall(int iterations, const std::function<void()>& work) {
  const double start = NowMs();
  for (int i = 0; i < iterations; ++i) work();
  return (NowMs() - start) * 1000.0 / iterations;
}

// The middle value; for an even count, the mean of the two in the middle.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
