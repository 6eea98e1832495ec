#pragma once
// Whole-file reads and crash-safe writes. Nothing here throws.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/Result.h"

namespace engine {

// Replaces the file in one step: the bytes go to a temporary file in the same folder, are flushed
// to disk and renamed over the target. On failure the old file is untouched, the temporary file is
// removed and an error is logged. The folder must exist.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Largest file read when the caller names no smaller bound.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

enum class Links { Follow, Refuse };

// The whole file, or why it could not be read (not logged: a missing file is often expected).
// Only a regular file is read (a folder, FIFO or device is refused without waiting on it), and
// only when it holds at most maxBytes: its size is checked before the first byte is read and again
// while reading, for a file that grows. With Links::Refuse a symbolic link is refused, not followed.
Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes,
                                           Links links = Links::Follow);

// True when no file is left at the path afterwards (removed, or there was none). False when it
// could not be removed or is a folder; logged.
[[nodiscard]] bool DeleteFile(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);  // a regular file (or a link to one)

// Removes what crashed atomic writes left in the folder and below it: "<name>.tmp-<pid>-<n>" files
// of processes that are gone, or older than an hour. Returns how many were removed (logged).
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// Makes renames and removals in the folder durable (best effort).
void SyncFolder(const std::filesystem::path& folder);

// Renames from over to (never following a link at either end) and makes the rename durable.
// False (logged) when it fails.
[[nodiscard]] bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames whatever stands at path to "<path>.corrupt-<n>" (the first free n) and logs it. The new
// name, or empty when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// Creates the folder and its parents if needed; false (logged) when that fails.
[[nodiscard]] bool EnsureFolder(const std::filesystem::path& path);

}  // namespace engine
