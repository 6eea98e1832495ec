/*
 * Finds the asset folder from the running executable's place on Linux, or falls back to a given
 * folder.
 */
#include "engine/app/AssetRoot.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

std::string FindAssetRoot(const fs::path& executable, const std::string& buildTreeRoot) {
  if (!executable.empty()) {
    // /opt/x/bin/nolu loses its last two parts and gives /opt/x/share/nolu.
    const fs::path installed = executable.parent_path().parent_path() / "share" / "nolu";
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
  }
  return buildTreeRoot;
}

}  // namespace engine
