#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

void DataFolderLock::Release() {
  if (_fd >= 0) ::close(_fd);  // closing the only descriptor drops the lock
  _fd = -1;
}

DataFolderLock::Outcome DataFolderLock::Acquire(const fs::path& folder, std::string* why) {
  Release();
  auto fail = [&](std::string text) {
    if (why) *why = std::move(text);
    return Outcome::Failed;
  };
  if (!EnsureFolder(folder)) return fail("cannot create the data folder " + folder.string());
  const fs::path file = folder / kFileName;
  // Never through a link, and never a FIFO or device that the open would wait on.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
    errno = EINVAL;
  }
  if (fd < 0) {
    // Something else stands where the lock file belongs: move it aside and make a fresh one.
    if (MoveAside(file).empty()) return fail("cannot use the lock file " + file.string());
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) return fail("cannot create the lock file " + file.string() + ": " + std::error_code(errno, std::generic_category()).message());
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Outcome::InUse;
    return fail("cannot lock " + file.string() + ": " + std::error_code(err, std::generic_category()).message());
  }
  _fd = fd;
  return Outcome::Held;
}

}  // namespace engine
