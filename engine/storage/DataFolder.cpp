#include "engine/storage/DataFolder.h"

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

const fs::path& DataFolder::path() {
  auto& s = State();
  if (!s.resolved) {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    s.resolved = !s.chosen.empty() ? s.chosen : ec ? fs::path("/tmp") : tmp;
  }
  // A failure is logged and tried again on the next call; writes into the folder fail on their own.
  if (!s.created) s.created = EnsureFolder(*s.resolved);
  return *s.resolved;
}

}  // namespace engine
