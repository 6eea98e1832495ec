#pragma once
// Writing pictures and sounds to files.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Straight-alpha RGBA PNG, no time stamp, so the same pixels always give the same bytes.
[[nodiscard]] bool WritePng(cairo_surface_t* s, const std::string& file);
// 16-bit PCM mono WAV.
[[nodiscard]] bool WriteWav(const std::vector<std::int16_t>& samples, int rate, const std::string& file);
// Copy scaled down to fit a box x box square (caller destroys).
cairo_surface_t* Thumbnail(cairo_surface_t* s, int box);

}  // namespace art
