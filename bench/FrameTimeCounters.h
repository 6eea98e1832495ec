#pragma once
// Frame-time counters of the frame benchmarks: p50, p95 and max in milliseconds and the median's share of
// the 16.7 ms budget of a 60 Hz frame, from the times recorded under `label` in engine::FrameTimes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/render/FrameTimes.h"

namespace benchframes {

using Clock = std::chrono::steady_clock;

inline void Record(const char* label, Clock::time_point start) {
  engine::FrameTimes::Record(label, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

inline void Report(benchmark::State& state, const char* label) {
  for (const auto& s : engine::FrameTimes::Summary()) {
    if (s.scene != label) continue;
    state.counters["p50_ms"] = s.p50;
    state.counters["p95_ms"] = s.p95;
    state.counters["max_ms"] = s.max;
    state.counters["budget_pct"] = 100.0 * s.p50 / (1000.0 / 60.0);
  }
  engine::FrameTimes::Clear();
}

}  // namespace benchframes
