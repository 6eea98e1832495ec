#pragma once
// Key-value preferences in one SQLite file. A key holds one int, float or string; reading it as
// another kind gives the default. Writes are collected in a transaction that Save() commits, and
// that the application commits at the end of every frame (Flush): a crash loses at most the writes
// of its own frame. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class PrefKind { None, Int, Float, String };

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens (or creates) the preference file, committing and closing any open one. A file that is not
  // a readable preference database is renamed to "<file>.corrupt-<n>", logged as an error and
  // replaced by a fresh one. False (logged) when the file cannot be used at all; preferences are
  // then kept in memory for this run.
  [[nodiscard]] static bool Open(const std::filesystem::path& file);
  // Commits and closes. Until the next Open preferences live in memory only.
  static void Close();
  static bool isOpen();  // a file is open (not the in-memory fallback)
  static const std::filesystem::path& filePath();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  // The kind of value the key holds; None when it holds nothing.
  static PrefKind KindOf(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Commits pending writes to disk now. True only when every write since the last Save or Flush is
  // durably in the file: false when one of them failed, the commit failed, or preferences are kept
  // in memory only.
  static bool Save();
  // End of frame: commits pending writes, if any.
  static void Flush();
};

}  // namespace engine
