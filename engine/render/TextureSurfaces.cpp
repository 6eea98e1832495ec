#include "engine/render/TextureSurfaces.h"

#include <cstdint>
#include <memory>
#if defined(__SSE2__)
#include <immintrin.h>
#endif
#include <unordered_map>

#include "engine/core/Time.h"

namespace engine {
namespace {

// A surface not drawn for two seconds of game time, or for 120 passes, goes. Headless runs draw a
// pass only now and then, so the passes alone would keep whatever was ever drawn.
constexpr std::uint64_t kIdlePasses = 120;
constexpr float kIdleSeconds = 2.0f;
constexpr std::size_t kMaxEntries = 512;
constexpr std::size_t kMaxBytes = std::size_t(256) << 20;  // tinted copies of big pictures add up
constexpr std::size_t kFetchAheadTexels = 128 * 128;  // what the first level of cache holds with room to spare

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
  float lastUsedAt = 0;  // Time::unscaledTime
  int width = 0, height = 0;
  bool opaque = false;
  TexelRect content;  // holds every texel whose alpha is not 0 (it may hold more)
  cairo_surface_t* surface = nullptr;  // owns its pixels, so a pattern still holding it stays valid
  ~Entry() {
    if (surface) cairo_surface_destroy(surface);
  }
};

struct Cache {
  std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> entries;
  std::uint64_t pass = 1;
  std::size_t conversions = 0;
  std::uint64_t convertedTexels = 0;
};
void Forget(const Texture2D* texture);

// Never destroyed: textures that outlive the other statics still say they go.
Cache& C() {
  static Cache* c = [] {
    Texture2D::SetDestroyedHook(&Forget);
    return new Cache;
  }();
  return *c;
}

void Forget(const Texture2D* texture) {
  std::erase_if(C().entries, [&](const auto& kv) { return kv.first.texture == texture; });
}

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Whether every texel of the rectangle has alpha 255.
bool Opaque(const std::uint8_t* rgba, int width, TexelRect r) {
  std::uint32_t all = 255;
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* row = rgba + (std::size_t(y) * std::size_t(width) + std::size_t(r.x0)) * 4;
    for (int x = 0; x < r.x1 - r.x0; ++x) all &= row[4 * x + 3];
  }
  return all == 255;
}

// The smallest rectangle holding every texel of r whose alpha is not 0; empty when there is none.
TexelRect Visible(const std::uint8_t* rgba, int width, TexelRect r) {
  TexelRect out{r.x1, r.y1, r.x0, r.y0};
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* row = rgba + (std::size_t(y) * std::size_t(width)) * 4;
    int first = r.x0;
    while (first < r.x1 && row[4 * first + 3] == 0) ++first;
    if (first == r.x1) continue;
    int last = r.x1 - 1;
    while (row[4 * last + 3] == 0) --last;
    out = {std::min(out.x0, first), std::min(out.y0, y), std::max(out.x1, last + 1), y + 1};
  }
  return out.empty() ? TexelRect{} : out;
}

bool Inside(TexelRect a, TexelRect b) {
  return !b.empty() && a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1;
}

TexelRect Union(TexelRect a, TexelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// One row of n RGBA texels -> premultiplied ARGB32 (as a 32-bit word: alpha in the top byte).
void ConvertRowPlain(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) {
  for (std::size_t x = 0; x < n; ++x) {
    const std::uint32_t a = src[4 * x + 3];
    const std::uint32_t cr = Mul255(src[4 * x], a), cg = Mul255(src[4 * x + 1], a), cb = Mul255(src[4 * x + 2], a);
    dst[x] = (a << 24) | (cr << 16) | (cg << 8) | cb;
  }
}

#if defined(__SSE2__)
// Two texels' channels in 16-bit lanes, premultiplied with the same rounding as Mul255, then put in
// B, G, R, A byte order. t = c * a + 128 stays below 65536, and so does t + (t >> 8).
inline __m128i PremultiplyPair(__m128i texels, __m128i alphaAt255) {
  // Each texel's alpha in its four lanes, then 255 in the alpha lane itself so alpha stays as it is.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_or_si128(a, alphaAt255);
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(texels, a), _mm_set1_epi16(128));
  t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

void ConvertRowSse2(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaAt255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
  std::size_t x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * x));
    const __m128i alpha = _mm_and_si128(v, alphaMask);
    __m128i out;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
      // Opaque texels only need their red and blue swapped.
      out = _mm_or_si128(_mm_and_si128(v, _mm_set1_epi32(int(0xFF00FF00u))),
                         _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), _mm_set1_epi32(0xFF)),
                                      _mm_and_si128(_mm_slli_epi32(v, 16), _mm_set1_epi32(0x00FF0000))));
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
      out = zero;  // fully transparent: 0 whatever the colour
    } else {
      out = _mm_packus_epi16(PremultiplyPair(_mm_unpacklo_epi8(v, zero), alphaAt255),
                             PremultiplyPair(_mm_unpackhi_epi8(v, zero), alphaAt255));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
  }
  ConvertRowPlain(src + 4 * x, dst + x, n - x);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define NOLU_HAVE_AVX2_ROW 1
// Eight texels at a time, with one branch only, for eight opaque texels (a stroke's rectangle mixes
// opaque, soft and empty texels, and more guesses cost more than the arithmetic): Mul255 as (c * a + 128) * 257 >> 16,
// which is the same value for every 16-bit t = c * a + 128; alpha times 255 keeps alpha; then red
// and blue swap places.
__attribute__((target("avx2"))) void ConvertRowAvx2(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaAt255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  // Each texel's alpha into the 16-bit lanes of its four channels (zero high bytes), per half.
  const __m256i spreadLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, -1, -1, 7, -1, 7, -1, 7, -1, -1, -1,
                                             3, -1, 3, -1, 3, -1, -1, -1, 7, -1, 7, -1, 7, -1, -1, -1);
  const __m256i spreadHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, -1, -1, 15, -1, 15, -1, 15, -1, -1, -1,
                                              11, -1, 11, -1, 11, -1, -1, -1, 15, -1, 15, -1, 15, -1, -1, -1);
  const __m256i swapRedBlue = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,
                                               2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  const __m256i round = _mm256_set1_epi16(128), by257 = _mm256_set1_epi16(257);
  const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
  std::size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * x));
    if (_mm256_testc_si256(v, alphaMask)) {
      // Eight opaque texels, the inside of most strokes: only red and blue swap.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_shuffle_epi8(v, swapRedBlue));
      continue;
    }
    const __m256i aLow = _mm256_or_si256(_mm256_shuffle_epi8(v, spreadLow), alphaAt255);
    const __m256i aHigh = _mm256_or_si256(_mm256_shuffle_epi8(v, spreadHigh), alphaAt255);
    const __m256i low = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), aLow), round), by257);
    const __m256i high = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), aHigh), round), by257);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_shuffle_epi8(_mm256_packus_epi16(low, high), swapRedBlue));
  }
  ConvertRowSse2(src + 4 * x, dst + x, n - x);
}
#endif

// The widest form this processor runs, chosen once.
void ConvertRow(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) {
#if defined(NOLU_HAVE_AVX2_ROW)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return ConvertRowAvx2(src, dst, n);
#endif
  ConvertRowSse2(src, dst, n);
}
#else
void ConvertRow(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) { ConvertRowPlain(src, dst, n); }
#endif

// The texels [x0, x1) x [y0, y1) of RGBA rows from the bottom -> premultiplied ARGB32 rows from the
// top. Mul255 by 255 is exact, so opaque texels come out as they went in, only reordered.
void Convert(const std::uint8_t* rgba, int width, int height, TexelRect r, Color32 tint, unsigned char* out, int stride) {
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
  const std::uint32_t tr = tint.r, tg = tint.g, tb = tint.b;
  const std::size_t n = std::size_t(r.x1 - r.x0);
  // The surface rows lie a stride apart, where the processor does not fetch ahead by itself: a small
  // rectangle's lines are all asked for before the first is written.
  if (n * std::size_t(r.y1 - r.y0) <= kFetchAheadTexels)
    for (int y = r.y0; y < r.y1; ++y) {
      const unsigned char* row = out + std::size_t(height - 1 - y) * std::size_t(stride) + std::size_t(r.x0) * 4;
      for (std::size_t b = 0; b < n * 4; b += 64) __builtin_prefetch(row + b, 1);
    }
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* src = rgba + (std::size_t(y) * std::size_t(width) + std::size_t(r.x0)) * 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(out + std::size_t(height - 1 - y) * std::size_t(stride)) + r.x0;
    if (tinted) {
      for (std::size_t x = 0; x < n; ++x) {
        const std::uint32_t a = src[4 * x + 3];
        const std::uint32_t cr = Mul255(Mul255(src[4 * x], tr), a), cg = Mul255(Mul255(src[4 * x + 1], tg), a),
                            cb = Mul255(Mul255(src[4 * x + 2], tb), a);
        dst[x] = (a << 24) | (cr << 16) | (cg << 8) | cb;
      }
    } else {
      ConvertRow(src, dst, n);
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

cairo_surface_t* TextureSurfaces::Get(const Texture2D& texture, Color32 tint, TexelRect* content) {
  const int w = texture.width(), h = texture.height();
  if (w <= 0 || h <= 0) return nullptr;
  auto& c = C();
  const Key key{&texture, (std::uint32_t(tint.r) << 16) | (std::uint32_t(tint.g) << 8) | tint.b};
  auto it = c.entries.find(key);
  if (it != c.entries.end() && it->second->surface && it->second->version == texture.uploadVersion()) {
    it->second->lastUsed = c.pass;
    it->second->lastUsedAt = Time::unscaledTime();
    if (content) *content = it->second->content;
    return it->second->surface;
  }
  // Only now the pixels: a surface in date needs none, and a picture from a file may have let them go.
  const auto& rgba = texture.uploadedRGBA();
  if (rgba.size() != std::size_t(w) * std::size_t(h) * 4) return nullptr;
  if (it == c.entries.end()) {
    if (c.entries.size() >= kMaxEntries) EvictOldest(c, nullptr);
    it = c.entries.emplace(key, std::make_unique<Entry>()).first;
  }
  Entry& e = *it->second;
  e.lastUsed = c.pass;
  e.lastUsedAt = Time::unscaledTime();
  if (content) *content = {0, 0, w, h};
  if (e.surface && e.version == texture.uploadVersion()) {
    if (content) *content = e.content;
    return e.surface;
  }

  // Only what the uploads since this surface was made changed, when the texture knows it.
  TexelRect changed;
  if (e.surface && e.width == w && e.height == h && texture.ChangedSince(e.version, changed) &&
      (!e.opaque || Opaque(rgba.data(), w, changed))) {
    if (!changed.empty()) {
      cairo_surface_flush(e.surface);
      Convert(rgba.data(), w, h, changed, tint, cairo_image_surface_get_data(e.surface),
              cairo_image_surface_get_stride(e.surface));
      cairo_surface_mark_dirty_rectangle(e.surface, changed.x0, h - changed.y1, changed.x1 - changed.x0,
                                         changed.y1 - changed.y0);
      c.convertedTexels += std::uint64_t(changed.x1 - changed.x0) * std::uint64_t(changed.y1 - changed.y0);
      ++c.conversions;
      if (!e.opaque && !Inside(changed, e.content)) e.content = Union(e.content, Visible(rgba.data(), w, changed));
    }
    e.version = texture.uploadVersion();
    if (content) *content = e.content;
    return e.surface;
  }
  // Otherwise (a new entry, a whole upload, or a translucent texel on an opaque surface) all of it.

  // Alpha decides the surface format, so scan it before choosing.
  const bool opaque = Opaque(rgba.data(), w, {0, 0, w, h});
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
  Convert(rgba.data(), w, h, {0, 0, w, h}, tint, cairo_image_surface_get_data(e.surface),
          cairo_image_surface_get_stride(e.surface));
  cairo_surface_mark_dirty(e.surface);
  ++c.conversions;
  c.convertedTexels += std::uint64_t(w) * std::uint64_t(h);
  e.opaque = opaque;
  e.content = opaque ? TexelRect{0, 0, w, h} : Visible(rgba.data(), w, {0, 0, w, h});
  e.version = texture.uploadVersion();
  if (content) *content = e.content;
  cairo_surface_t* result = e.surface;
  // The surface now shows what the file holds; the file can unpack it again if it is ever needed.
  texture.ReleaseUnpacked();
  while (c.entries.size() > 1 && Bytes(c) > kMaxBytes) EvictOldest(c, &e);
  return result;
}

void TextureSurfaces::EndPass() {
  auto& c = C();
  ++c.pass;
  const float now = Time::unscaledTime();
  std::erase_if(c.entries, [&](const auto& kv) {
    return kv.second->lastUsed + kIdlePasses < c.pass || kv.second->lastUsedAt + kIdleSeconds < now;
  });
}

void TextureSurfaces::Clear() {
  C().entries.clear();
  C().conversions = 0;
  C().convertedTexels = 0;
}

std::size_t TextureSurfaces::size() { return C().entries.size(); }
std::size_t TextureSurfaces::conversions() { return C().conversions; }
std::uint64_t TextureSurfaces::convertedTexels() { return C().convertedTexels; }

}  // namespace engine
