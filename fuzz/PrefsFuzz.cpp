// A preference file as found on disk (damaged, foreign, truncated): opening it never crashes, and
// afterwards the store answers reads and keeps writes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nolu::fuzz::QuietLog();
  namespace fs = std::filesystem;
  // The process id in the name keeps fuzzers running in parallel out of each other's files.
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("nolu-prefs-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  std::error_code ec;
  // Removes whatever the previous input left, including side files SQLite may have put next to the
  // database, so each run depends on its own bytes alone.
  for (auto& e : fs::directory_iterator(dir, ec)) fs::remove(e.path(), ec);
  const fs::path file = dir / "prefs.sqlite";
  // The temporary stream closes at the end of this statement, so the file is complete before Open
  // reads it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  using engine::PlayerPrefs;
  if (PlayerPrefs::Open(file)) {
    for (const char* key : {"a", "count", "name", ""}) {
      (void)PlayerPrefs::HasKey(key);
      (void)PlayerPrefs::GetInt(key);
      (void)PlayerPrefs::GetFloat(key);
      (void)PlayerPrefs::GetString(key);
    }
    PlayerPrefs::SetInt("count", 7);
    PlayerPrefs::Save();
    // Open may refuse the file, but once it succeeds a written value must read back.
    if (PlayerPrefs::GetInt("count") != 7) __builtin_trap();
  }
  PlayerPrefs::Close();
  nolu::fuzz::QuietLog();
  return 0;
}
