#pragma once
// The contact sheet: every generated file with its path, for review.
#include <cairo.h>

#include <string>
#include <vector>

namespace art {

inline constexpr int kSheetThumb = 150;

struct SheetEntry {
  std::string path;
  int width = 0;
  int height = 0;
  cairo_surface_t* thumb = nullptr;
};

struct SoundEntry {
  std::string path;
  double seconds = 0;
};

[[nodiscard]] bool WriteSheet(const std::vector<SheetEntry>& pictures, const std::vector<SoundEntry>& sounds,
                              const std::string& file);

}  // namespace art
