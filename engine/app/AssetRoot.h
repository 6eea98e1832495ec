#pragma once
// Where the game's pictures, sounds and texts are. An installed game keeps them beside its
// executable (<prefix>/bin/nolu reads <prefix>/share/nolu); a game run from its build tree reads the
// build's asset folder.
#include <filesystem>
#include <string>

namespace engine {

// The running executable, symlinks resolved; empty when the system does not tell.
std::filesystem::path ExecutablePath();

// <executable's folder>/../share/nolu when that is a folder, else `buildTreeRoot` (which may be empty).
std::string FindAssetRoot(const std::filesystem::path& executable, const std::string& buildTreeRoot);

}  // namespace engine
