#pragma once
// Shared by the fuzz targets: the log's stderr copy would drown the fuzzer's own output.
#include "engine/core/Log.h"

namespace nolu::fuzz {

inline void QuietLog() {
  static const bool once = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)once;
}

}  // namespace nolu::fuzz
