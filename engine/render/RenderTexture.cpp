/*
 * Keeps an off-screen Cairo image whose pixels are allocated on demand, tracks which target is
 * active, and copies pixels out in the layouts textures use. The active target is one weak pointer
 * for the whole program, which SetActive, ActiveRenderTexture and ReadPixels share. Cairo stores
 * rows from the top while callers count from the bottom, so both readers flip y, and both flush
 * the surface before they touch its bytes.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::weak_ptr<RenderTexture>& Active() {
  static std::weak_ptr<RenderTexture> active;
  return active;
}

// Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128. The clamp
// holds a colour larger than its alpha at 255, and alpha 0 returns 0 instead of dividing by it.
inline std::uint8_t Unpremultiply(std::uint32_t c, std::uint32_t a) {
  return a == 0 ? 0 : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(0, width)), height_(std::max(0, height)), depth_(depth) {
  if (width <= 0 || height <= 0 || width > Texture2D::kMaxSide || height > Texture2D::kMaxSide) {
    Log::Error("RenderTexture: invalid size " + std::to_string(width) + " x " + std::to_string(height));
    // surface() tests for a zero size, so a rejected target keeps returning null.
    width_ = height_ = 0;
  }
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = nullptr;
}

cairo_surface_t* RenderTexture::surface() {
  if (surface_ || width_ == 0 || height_ == 0) return surface_;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  // On failure Cairo returns an error surface, not null, so the status has to be asked. With
  // surface_ back at null the next call tries again.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    Log::Error("RenderTexture: cannot allocate " + std::to_string(width_) + " x " + std::to_string(height_));
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  return surface_;
}

Color32 RenderTexture::GetPixel32(int x, int y) {
  cairo_surface_t* s = surface();
  if (!s || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  cairo_surface_flush(s);
  const int stride = cairo_image_surface_get_stride(s);
  const auto* row = cairo_image_surface_get_data(s) + std::size_t(height_ - 1 - y) * std::size_t(stride);
  std::uint32_t p;
  std::memcpy(&p, row + std::size_t(x) * 4, 4);
  const std::uint32_t a = p >> 24;
  return {Unpremultiply((p >> 16) & 0xFF, a), Unpremultiply((p >> 8) & 0xFF, a), Unpremultiply(p & 0xFF, a),
          static_cast<std::uint8_t>(a)};
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return Active().lock(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { Active() = target; }

// previous_ is weak, so a target destroyed in the meantime is restored as none. Nested scopes must
// end in reverse order to unwind correctly.
ActiveRenderTexture::ActiveRenderTexture(std::shared_ptr<RenderTexture> target) : previous_(Active()) {
  Active() = target;
}
ActiveRenderTexture::~ActiveRenderTexture() { Active() = previous_; }

bool ReadPixels(Texture2D& destination, Rect source, int destX, int destY) {
  auto target = RenderTexture::active();
  if (!target) {
    Log::Error("ReadPixels: no active render target");
    return false;
  }
  // The byte count is checked as well, because the loop below writes straight into rawData() at
  // offsets computed from size and format.
  if (!destination.isReadable || destination.width() == 0 ||
      destination.rawData().size() != std::size_t(destination.width()) * std::size_t(destination.height()) *
                                          std::size_t(Texture2D::BytesPerPixel(destination.format()))) {
    Log::Error("ReadPixels: texture '" + destination.name + "' is not readable");
    return false;
  }
  cairo_surface_t* s = target->surface();
  if (!s) {
    Log::Error("ReadPixels: the active render target has no pixels");
    return false;
  }
  cairo_surface_flush(s);

  // Integer source rectangle, clipped to the target, then to the destination.
  int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
  int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
  // Cutting the source's left edge shifts the destination by the same amount: sx = -3, w = 10,
  // destX = 0 becomes sx = 0, w = 7, destX = 3.
  if (sx < 0) { destX -= sx; w += sx; sx = 0; }
  if (sy < 0) { destY -= sy; h += sy; sy = 0; }
  w = std::min(w, target->width() - sx);
  h = std::min(h, target->height() - sy);
  if (destX < 0) { sx -= destX; w += destX; destX = 0; }
  if (destY < 0) { sy -= destY; h += destY; destY = 0; }
  w = std::min(w, destination.width() - destX);
  h = std::min(h, destination.height() - destY);
  // No overlap counts as success and leaves the texture as it was.
  if (w <= 0 || h <= 0) return true;

  const TextureFormat format = destination.format();
  const int bpp = Texture2D::BytesPerPixel(format);
  const int stride = cairo_image_surface_get_stride(s);
  const std::uint8_t* pixels = cairo_image_surface_get_data(s);
  std::uint8_t* out = destination.rawData().data();
  const Color32 under(target->lastClearColor());
  for (int row = 0; row < h; ++row) {
    const int srcY = sy + row;  // from the bottom
    // Row 0 from the bottom is the last one stored: in a target 4 high, srcY = 0 reads row 3.
    const auto* src = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(target->height() - 1 - srcY) * stride) + sx;
    std::uint8_t* dst = out + (std::size_t(destY + row) * std::size_t(destination.width()) + std::size_t(destX)) * bpp;
    for (int x = 0; x < w; ++x, dst += bpp) {
      const std::uint32_t p = src[x];
      const std::uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (format == TextureFormat::RGB24) {
        // Premultiplied colour over what the clear left behind.
        const std::uint32_t k = 255 - a;
        // The source is already multiplied by its alpha, so only the clear colour is weighted. A
        // transparent pixel over under.r = 200 gives (200 * 255 + 127) / 255 = 200.
        dst[0] = static_cast<std::uint8_t>(r + (under.r * k + 127) / 255);
        dst[1] = static_cast<std::uint8_t>(g + (under.g * k + 127) / 255);
        dst[2] = static_cast<std::uint8_t>(b + (under.b * k + 127) / 255);
        continue;
      }
      const std::uint8_t cr = Unpremultiply(r, a), cg = Unpremultiply(g, a), cb = Unpremultiply(b, a);
      if (format == TextureFormat::ARGB32) {
        dst[0] = static_cast<std::uint8_t>(a); dst[1] = cr; dst[2] = cg; dst[3] = cb;
      } else {
        dst[0] = cr; dst[1] = cg; dst[2] = cb; dst[3] = static_cast<std::uint8_t>(a);
      }
    }
  }
  return true;
}

}  // namespace engine
