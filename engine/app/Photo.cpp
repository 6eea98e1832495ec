/*
 * Saves a PNG as a new file in a pictures folder, without replacing a file already there.
 * SavePhoto makes the folder if needed, tries names from PhotoFileName until one can be created,
 * and hands the bytes to WriteAll. System errors travel as errno values to RefusalFor, which sorts
 * them into the refusals the caller sees; each refusal is also logged as a warning.
 */
#include "engine/app/Photo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/app/PicturesFolder.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxAttempts = 1000;

PhotoRefusal RefusalFor(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return PhotoRefusal::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return PhotoRefusal::NotWritable;
    case ENOTDIR:
    case ENOENT: return PhotoRefusal::NoPicturesFolder;
    default: return PhotoRefusal::WriteFailed;
  }
}

PhotoResult Refuse(PhotoRefusal refusal, const fs::path& where, const std::string& why) {
  Log::Warning("Photo: cannot save into " + where.string() + ": " + why);
  return {refusal, {}, why};
}

PhotoResult RefuseErrno(int error, const fs::path& where) { return Refuse(RefusalFor(error), where, std::strerror(error)); }

// Writes everything, then flushes to disk (a full disk may only show there); 0 or the error.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only a part: if 4 of 10 bytes go out, done is 4 and the next call offers the
    // other 6. An interrupted call is repeated, while a return of 0 becomes EIO so that the loop
    // cannot spin.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += std::size_t(n);
  }
  return fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string PhotoFileName(std::chrono::system_clock::time_point when, int attempt) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
  std::string name = std::string("Nolu Makeover ") + stamp;
  if (attempt > 1) name += " (" + std::to_string(attempt) + ")";
  return name + ".png";
}

PhotoResult SavePhoto(std::span<const std::uint8_t> png, const fs::path& folder,
                      std::chrono::system_clock::time_point when) {
  if (folder.empty()) return Refuse(PhotoRefusal::NoPicturesFolder, "(none)", "there is no home folder");
  if (png.empty()) return Refuse(PhotoRefusal::BadPicture, folder, "the picture is empty");
  // Two codes, so that the folder check does not overwrite the reason create_directories gave.
  // That reason counts only if the folder is not there afterwards.
  std::error_code ec, statEc;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, statEc)) {
    if (ec) return RefuseErrno(ec.value(), folder);
    return Refuse(PhotoRefusal::NoPicturesFolder, folder, "it is not a folder");
  }
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const fs::path file = folder / PhotoFileName(when, attempt);
    // O_EXCL with O_NOFOLLOW: a name that is taken, even by a link, is never opened.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      // The name is taken, so the next attempt adds a number: the second try ends in " (2).png".
      if (errno == EEXIST) continue;
      return RefuseErrno(errno, folder);
    }
    int error = WriteAll(fd, png);
    // close can report a late write error, but an earlier error is kept as the cause. Either way
    // the incomplete file is unlinked below.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      unlink(file.c_str());
      return RefuseErrno(error, folder);
    }
    Log::Info("Photo: saved " + file.string());
    return {PhotoRefusal::None, file, {}};
  }
  return Refuse(PhotoRefusal::WriteFailed, folder, "every name for this second is taken");
}

PhotoResult SavePhoto(const Texture2D& picture) {
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return SavePhoto(png, PicturesFolder(), std::chrono::system_clock::now());
}

}  // namespace engine
