#pragma once
// Composited views of the doll for review: the studio face with make-up and the dressed full body.
#include <string>

namespace art {

[[nodiscard]] bool WritePreviews(const std::string& dir);

}  // namespace art
