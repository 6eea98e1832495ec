#pragma once
// Shared by the fuzz targets: the log's stderr copy would drown the fuzzer's own output, and its
// history would grow with every input (libFuzzer takes an input that allocates more than it frees
// for a leak and scans the heap after it).
#include "engine/core/Log.h"

namespace nolu::fuzz {

inline void QuietLog() {
  static const bool once = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)once;
  engine::Log::ClearHistory();
}

}  // namespace nolu::fuzz
