#pragma once
// Per-process scratch folders: CTest runs test cases in parallel processes, so shared names collide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace nolu::test {

inline std::string TempPath(const std::string& tag) {
  std::filesystem::path p = std::filesystem::path(::testing::TempDir()) / ("nolu-" + std::to_string(::getpid())) / tag;
  std::filesystem::create_directories(p);
  return p.string();
}

}  // namespace nolu::test
