#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>

#include "engine/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct FolderState {
  fs::path chosen;
  std::optional<fs::path> resolved;
  bool created = false;
};

FolderState& State() {
  static FolderState s;
  return s;
}

}  // namespace

void DataFolder::SetPath(fs::path dir) {
  State().chosen = std::move(dir);
  State().resolved.reset();
  State().created = false;
}

fs::path DataFolder::DefaultPath() {
  // XDG asks for relative values to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "nolu";
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return fs::path(home) / ".local/share/nolu";
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  return (ec ? fs::path("/tmp") : tmp) / "nolu";
}

const fs::path& DataFolder::path() {
  auto& s = State();
  if (!s.resolved) s.resolved = s.chosen.empty() ? DefaultPath() : s.chosen;
  // A failure is logged and tried again on the next call; writes into the folder fail on their own.
  if (!s.created) s.created = EnsureFolder(*s.resolved);
  return *s.resolved;
}

}  // namespace engine
