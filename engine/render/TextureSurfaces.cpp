#include "engine/render/TextureSurfaces.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::uint64_t kIdlePasses = 120;   // about two seconds at 60 fps
constexpr std::size_t kMaxEntries = 512;
constexpr std::size_t kMaxBytes = std::size_t(256) << 20;  // tinted copies of big pictures add up

struct Key {
  const Texture2D* texture;
  std::uint32_t tint;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return std::hash<const void*>()(k.texture) ^ (std::size_t(k.tint) * 0x9E3779B97F4A7C15ull);
  }
};

struct Entry {
  std::uint64_t version = 0;
  std::uint64_t lastUsed = 0;
  int width = 0, height = 0;
  bool opaque = false;
  cairo_surface_t* surface = nullptr;  // owns its pixels, so a pattern still holding it stays valid
  ~Entry() {
    if (surface) cairo_surface_destroy(surface);
  }
};

struct Cache {
  std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> entries;
  std::uint64_t pass = 1;
  std::size_t conversions = 0;
};
Cache& C() {
  static Cache c;
  return c;
}

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// RGBA rows from the bottom -> premultiplied ARGB32 rows from the top.
void Convert(const std::uint8_t* rgba, int width, int height, Color32 tint, unsigned char* out, int stride) {
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba + std::size_t(height - 1 - y) * std::size_t(width) * 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(out + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < width; ++x, src += 4) {
      std::uint32_t r = src[0], g = src[1], b = src[2], a = src[3];
      if (tinted) {
        r = Mul255(r, tint.r);
        g = Mul255(g, tint.g);
        b = Mul255(b, tint.b);
      }
      if (a != 255) {
        r = Mul255(r, a);
        g = Mul255(g, a);
        b = Mul255(b, a);
      }
      dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

std::size_t Bytes(const Cache& c) {
  std::size_t total = 0;
  for (auto& [k, e] : c.entries) total += std::size_t(e->width) * std::size_t(e->height) * 4;
  return total;
}

// Least recently used first, never the entry in use right now.
void EvictOldest(Cache& c, const Entry* keep) {
  auto oldest = c.entries.end();
  for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
    if (it->second.get() != keep && (oldest == c.entries.end() || it->second->lastUsed < oldest->second->lastUsed))
      oldest = it;
  if (oldest != c.entries.end()) c.entries.erase(oldest);
}

}  // namespace

cairo_surface_t* TextureSurfaces::Get(const Texture2D& texture, Color32 tint) {
  const auto& rgba = texture.uploadedRGBA();
  const int w = texture.width(), h = texture.height();
  if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * std::size_t(h) * 4) return nullptr;
  auto& c = C();
  const Key key{&texture, (std::uint32_t(tint.r) << 16) | (std::uint32_t(tint.g) << 8) | tint.b};
  auto it = c.entries.find(key);
  if (it == c.entries.end()) {
    if (c.entries.size() >= kMaxEntries) EvictOldest(c, nullptr);
    it = c.entries.emplace(key, std::make_unique<Entry>()).first;
  }
  Entry& e = *it->second;
  e.lastUsed = c.pass;
  if (e.surface && e.version == texture.uploadVersion()) return e.surface;

  // Alpha decides the surface format, so scan it before choosing.
  bool opaque = true;
  for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
  const cairo_format_t format = opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  if (e.surface && (e.width != w || e.height != h || e.opaque != opaque)) {
    cairo_surface_destroy(e.surface);
    e.surface = nullptr;
  }
  if (!e.surface) {
    e.surface = cairo_image_surface_create(format, w, h);
    if (cairo_surface_status(e.surface) != CAIRO_STATUS_SUCCESS) {
      c.entries.erase(it);
      return nullptr;
    }
    e.width = w;
    e.height = h;
  }
  cairo_surface_flush(e.surface);
  Convert(rgba.data(), w, h, tint, cairo_image_surface_get_data(e.surface), cairo_image_surface_get_stride(e.surface));
  cairo_surface_mark_dirty(e.surface);
  ++c.conversions;
  e.opaque = opaque;
  e.version = texture.uploadVersion();
  cairo_surface_t* result = e.surface;
  while (c.entries.size() > 1 && Bytes(c) > kMaxBytes) EvictOldest(c, &e);
  return result;
}

void TextureSurfaces::EndPass() {
  auto& c = C();
  ++c.pass;
  std::erase_if(c.entries, [&](const auto& kv) { return kv.second->lastUsed + kIdlePasses < c.pass; });
}

void TextureSurfaces::Clear() {
  C().entries.clear();
  C().conversions = 0;
}

std::size_t TextureSurfaces::size() { return C().entries.size(); }
std::size_t TextureSurfaces::conversions() { return C().conversions; }

}  // namespace engine
