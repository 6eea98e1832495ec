#pragma once
// Cairo surfaces made from textures' last uploads, cached per texture and tint, kept in Cairo's own
// premultiplied format and brought up to date in place: after an upload only the texels it changed
// are converted again, and a texture that was not uploaded costs nothing. Fully opaque pictures
// become RGB24 surfaces, which Cairo copies instead of blending.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

class TextureSurfaces {
 public:
  // The surface for the texture's current upload with its colours multiplied by tint (alpha
  // ignored); null before the first upload. Valid until the next call that may evict (EndPass, Clear).
  // `content`, when given, receives a rectangle of texels (row 0 at the bottom) outside which every
  // texel is fully transparent.
  static cairo_surface_t* Get(const Texture2D& texture, Color32 tint = {255, 255, 255, 255}, TexelRect* content = nullptr);
  // Called once per rendered frame: forgets surfaces of textures not drawn for a while.
  static void EndPass();
  static void Clear();
  static std::size_t size();
  static std::size_t conversions();  // how many times surfaces were built or updated (for tests of the cache)
  static std::uint64_t convertedTexels();  // texels converted so far

};

}  // namespace engine
