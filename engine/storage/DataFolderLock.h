#pragma once
// One running game per data folder: an advisory lock on a file inside it, held for as long as the
// object lives. The kernel drops the lock when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "nolu.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  enum class Outcome { Held, InUse, Failed };
  // Takes the lock of folder (created if needed) without waiting. InUse when another process holds
  // it; Failed (with *why) when the lock file cannot be made or opened.
  Outcome Acquire(const std::filesystem::path& folder, std::string* why);
  bool held() const { return _fd >= 0; }
  void Release();

 private:
  int _fd = -1;
};

}  // namespace engine
