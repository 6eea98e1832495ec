#pragma once
// The user's pictures folder, where the game saves photos of the doll.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What `xdg-user-dir PICTURES` answers, when it answers an absolute folder other than the home folder
// (its answer when no pictures folder is configured); otherwise ~/Pictures. Empty without a home
// folder. `program` is run directly, never through a shell.
std::filesystem::path PicturesFolder(const std::string& program = "xdg-user-dir");

// Runs the program (looked up on PATH) with the arguments, no shell, standard input and error on
// /dev/null, and returns what it printed (at most 4 KiB): nullopt when it cannot start, fails or
// runs past the timeout (it is killed then).
std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args,
                                        std::chrono::milliseconds timeout);

}  // namespace engine
