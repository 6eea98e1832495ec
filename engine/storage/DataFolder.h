#pragma once
// The application's persistent data folder (saves, preferences).
#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // Uses dir from now on; the application sets it at start-up (its default or --data-dir).
  static void SetPath(std::filesystem::path dir);
  // The folder, created on first use: the set path, else the system's temporary folder (nothing
  // set one up, as in a unit test).
  static const std::filesystem::path& path();
};

}  // namespace engine
