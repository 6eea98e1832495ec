#pragma once
// Scratch folders for tests. CTest runs test cases in parallel processes and a binary may also run all
// its cases in one process, so every folder is new (named by process and a counter) and goes away,
// with everything in it, when the object that made it does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace nolu::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag = "scratch") {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("nolu-" + std::to_string(owner_) + "-" + std::to_string(counter++) + "-" + tag);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
  }
  ~TempFolder() {
    // A forked child that leaves through exit() must not take its parent's folder with it.
    if (::getpid() != owner_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // A path inside the folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  pid_t owner_ = ::getpid();
  std::filesystem::path path_;
};

}  // namespace nolu::test
