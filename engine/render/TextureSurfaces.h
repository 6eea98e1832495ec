#pragma once
// Cairo surfaces made from textures' last uploads, cached per texture and tint and rebuilt only when
// the texture's uploadVersion changes. Fully opaque pictures become RGB24 surfaces, which Cairo
// copies instead of blending.
#include <cairo.h>

#include <cstddef>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

class TextureSurfaces {
 public:
  // The surface for the texture's current upload with its colours multiplied by tint (alpha
  // ignored); null before the first upload. Valid until the next call that may evict (EndPass, Clear).
  static cairo_surface_t* Get(const Texture2D& texture, Color32 tint = {255, 255, 255, 255});
  // Called once per rendered frame: forgets surfaces of textures not drawn for a while.
  static void EndPass();
  static void Clear();
  static std::size_t size();
  static std::size_t conversions();  // how many surfaces were built (for tests of the cache)
};

}  // namespace engine
