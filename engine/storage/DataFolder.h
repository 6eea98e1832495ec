#pragma once
// The application's persistent data folder (saves, preferences).
#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // Uses dir from now on (the --data-dir option); an empty path goes back to the default.
  static void SetPath(std::filesystem::path dir);
  // The folder, created on first use: the set path, else $XDG_DATA_HOME/nolu, else ~/.local/share/nolu.
  static const std::filesystem::path& path();
  // Where path() points without set-up: the XDG default.
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
