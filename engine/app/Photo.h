#pragma once
// Saves a picture as a PNG file of its own in the user's pictures folder, named with the date and
// time ("Nolu Makeover 2027-01-02 14-30-05.png", then " (2)", " (3)" ... when taken): a file that is
// there already, or a link in its place, is never written through or over.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

class Texture2D;

enum class PhotoRefusal {
  None,
  NoPicturesFolder,  // no home folder, or something other than a folder stands where it belongs
  NotWritable,       // the folder refuses new files (permissions, read-only disk)
  DiskFull,          // no space or quota left; the partial file is removed
  BadPicture,        // nothing to save (the picture has no pixels on the CPU)
  WriteFailed,       // any other failure of the disk; the partial file is removed
};

struct PhotoResult {
  PhotoRefusal refusal = PhotoRefusal::None;
  std::filesystem::path file;  // the new file, when saved
  std::string detail;          // what went wrong, for the log
  bool ok() const { return refusal == PhotoRefusal::None; }
};

// The file name for a photo taken at `when` (local time); attempt 1 has no number.
std::string PhotoFileName(std::chrono::system_clock::time_point when, int attempt);

// Writes the PNG bytes as a new file in `folder` (created if missing). Refusals are logged.
PhotoResult SavePhoto(std::span<const std::uint8_t> png, const std::filesystem::path& folder,
                      std::chrono::system_clock::time_point when);
// The picture, encoded as PNG, into PicturesFolder(), named with the current time.
PhotoResult SavePhoto(const Texture2D& picture);

}  // namespace engine
