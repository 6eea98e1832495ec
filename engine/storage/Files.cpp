#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

void LogWriteFailure(const fs::path& path, const std::string& what, int err) {
  Log::Error("Files: could not write " + path.string() + ": " + what + " (" + ErrnoText(err) + ")");
}

// write() may take fewer bytes than offered, so the rest is offered again: if 4 of 10 go out, data
// moves on by 4 and size becomes 6. err is set only when false is returned.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& err) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Appending to the full path keeps the temporary in the target's folder, since rename cannot cross
// file systems. The pid separates processes and the counter separates calls within one: process
// 812 first gets "save.json.tmp-812-0".
fs::path TemporaryName(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  fs::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return tmp;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || !path.has_filename()) {
    Log::Error("Files: could not write an empty file name");
    return false;
  }
  const fs::path tmp = TemporaryName(path);
  // O_EXCL makes an existing file of that name an error instead of writing into it.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogWriteFailure(path, "cannot create a temporary file", errno);
    return false;
  }
  int err = 0;
  bool ok = WriteAll(fd, bytes.data(), bytes.size(), err);
  const char* step = "write failed";
  // Must precede the rename, or a power loss could leave the target's name on data that never
  // reached the disk.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
    step = "flush failed";
  }
  // Runs after a failed write too, to release the descriptor; testing ok keeps the first failure's
  // err and step.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
    step = "close failed";
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
    step = "rename failed";
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    LogWriteFailure(path, step, err);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view text) {
  return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<std::vector<std::uint8_t>> ReadFile(const fs::path& path, std::size_t maxBytes, Links links) {
  using Bytes = Result<std::vector<std::uint8_t>>;
  // Non-blocking so that opening a FIFO does not wait for a writer; the type is checked next.
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) return Bytes::Fail("no file " + path.string());
    if (err == ELOOP && links == Links::Refuse) return Bytes::Fail(path.string() + " is a symbolic link");
    return Bytes::Fail("cannot open " + path.string() + ": " + ErrnoText(err));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Bytes::Fail("cannot read " + path.string() + ": " + ErrnoText(errno));
  if (S_ISDIR(st.st_mode)) return Bytes::Fail(path.string() + " is a folder");
  if (!S_ISREG(st.st_mode)) return Bytes::Fail(path.string() + " is not a regular file");
  const auto tooBig = [&] {
    return Bytes::Fail(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooBig();
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Bytes::Fail("read error in " + path.string() + ": " + ErrnoText(errno));
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooBig();
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

// Failure here is not worth failing a write for.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool RenameDurably(const fs::path& from, const fs::path& to) {
  // rename() acts on links themselves, never on what they point to.
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Log::Error("Files: could not rename " + from.string() + " to " + to.string() + " (" + ErrnoText(errno) + ")");
    return false;
  }
  SyncFolder(to.parent_path());
  if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
  return true;
}

fs::path MoveAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) {
      Log::Error("Files: could not move " + path.string() + " aside (" + ErrnoText(errno) + ")");
      return {};
    }
    SyncFolder(path.parent_path());
    Log::Warning("Files: " + path.string() + " was in the way and is moved to " + target.filename().string());
    return target;
  }
  Log::Error("Files: could not move " + path.string() + " aside (too many earlier copies)");
  return {};
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  // Does not follow links, so a link to a folder is itself removed. not_found is tested before ec
  // because a missing path can set ec too.
  auto status = fs::symlink_status(path, ec);
  if (status.type() == fs::file_type::not_found) return true;
  if (ec) {
    Log::Error("Files: could not delete " + path.string() + ": " + ec.message());
    return false;
  }
  if (status.type() == fs::file_type::directory) {
    Log::Error("Files: could not delete " + path.string() + ": it is a folder");
    return false;
  }
  // remove returns false without an error when the file vanished in the meantime, which counts as
  // success.
  if (!fs::remove(path, ec) && ec) {
    Log::Error("Files: could not delete " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool EnsureFolder(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path)) {
    Log::Error("Files: could not create the folder " + path.string() + (ec ? ": " + ec.message() : std::string()));
    return false;
  }
  return true;
}

namespace {

// The writer's pid when name is one of our temporary names ("<file>.tmp-<pid>-<n>").
std::optional<long> TemporaryOwner(const std::string& name) {
  // For "save.json.tmp-812-3" mark is 9, rest is "812-3" and dash is 3, giving 812.
  const std::size_t mark = name.rfind(".tmp-");
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  std::string_view rest = std::string_view(name).substr(mark + 5);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  long pid = 0, n = 0;
  auto a = std::from_chars(rest.data(), rest.data() + dash, pid);
  auto b = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), n);
  // Both numbers must use up their text, so "812-3.bak" is not taken for ours. A pid of 0 would
  // make kill address a process group.
  if (a.ec != std::errc() || a.ptr != rest.data() + dash || b.ec != std::errc() || b.ptr != rest.data() + rest.size() || pid <= 0)
    return std::nullopt;
  return pid;
}

// Signal 0 only probes. Failure with EPERM means the process exists under another user, so only
// ESRCH counts as gone.
bool ProcessGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::size_t RemoveStaleTemporaries(const fs::path& folder) {
  std::error_code ec;
  std::size_t removed = 0;
  const auto now = fs::file_time_type::clock::now();
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Entries directly in the folder have depth 0, so files are examined down to depth 5.
    if (it.depth() > 4) it.disable_recursion_pending();
    // Separate from ec, so trouble with one file does not end the walk.
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    auto owner = TemporaryOwner(it->path().filename().string());
    if (!owner) continue;
    // Age covers a pid since reused by an unrelated process, which would otherwise protect the
    // leftover.
    const bool old = now - it->last_write_time(fileEc) > std::chrono::hours(1);
    if (*owner == long(::getpid()) && !old) continue;  // one of this process's writes in flight
    if (!ProcessGone(*owner) && !old) continue;
    if (fs::remove(it->path(), fileEc)) ++removed;
  }
  if (removed) Log::Info("Files: removed " + std::to_string(removed) + " temporary files left by interrupted writes in " + folder.string());
  return removed;
}

}  // namespace engine
