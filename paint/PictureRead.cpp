/*
 * Reads textures into RGBA byte buffers, by rows or by columns, and lets equal content share one
 * buffer. ReadPictureRows tries the raw bytes first and falls back to Pixels32. ReadSharedPattern
 * passes the rows through ShareIdentical, where a fingerprint picks candidates and a full
 * comparison decides, then looks for columns already made from that very buffer. Both lists hold
 * weak pointers, so they keep no buffer alive, and expired entries are swept at later lookups.
 */
#include "paint/PictureRead.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "paint/PaintTypes.h"

namespace Pinxel {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A cheap fingerprint (the size and every 61st word), enough to pick the candidates that are then
// compared byte by byte.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
  // 1000 bytes make 125 words, of which words 0, 61 and 122 are mixed in. Differences elsewhere,
  // or in a tail shorter than 8 bytes, do not show, so equal fingerprints prove nothing by
  // themselves. The products wrap modulo 2^64.
  std::uint64_t h = bytes.size() * 0x9E3779B97F4A7C15ull;
  const std::size_t words = bytes.size() / 8;
  for (std::size_t i = 0; i < words; i += 61) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i * 8, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  return h;
}

struct Held {
  std::uint64_t fingerprint;
  std::weak_ptr<const Bytes> bytes;
};

// The buffers handed out, while someone holds them. Pictures are read on the main thread only.
std::vector<Held>& HeldBuffers() {
  static std::vector<Held> held;
  return held;
}

std::shared_ptr<const Bytes> FindHeld(std::uint64_t fingerprint, std::span<const std::uint8_t> bytes) {
  auto& held = HeldBuffers();
  std::erase_if(held, [](const Held& h) { return h.bytes.expired(); });
  for (const Held& h : held) {
    if (h.fingerprint != fingerprint) continue;
    std::shared_ptr<const Bytes> b = h.bytes.lock();
    // The sizes must agree before std::equal runs, as it reads as many bytes from the second range
    // as the first one has.
    if (b && b->size() == bytes.size() && std::equal(b->begin(), b->end(), bytes.begin())) return b;
  }
  return nullptr;
}

// Expects that FindHeld has just found nothing; otherwise equal bytes would end up in two buffers.
SharedBytes Hold(std::uint64_t fingerprint, Bytes&& bytes) {
  auto b = std::make_shared<const Bytes>(std::move(bytes));
  HeldBuffers().push_back({fingerprint, b});
  return SharedBytes(std::move(b));
}

// Columns made from shared rows, kept while someone holds them.
struct HeldColumns {
  std::weak_ptr<const Bytes> rows;
  // The size is part of the key: the same bytes taken as 4 x 2 or as 2 x 4 pixels give different
  // columns.
  int width, height;
  std::weak_ptr<const Bytes> columns;
};

// rows must hold exactly w * h * 4 bytes, since columns takes its size from it. Tiles of 32 x 32
// pixels keep both the reads and the writes local in the cache.
void RowsToColumns(std::span<const std::uint8_t> rows, std::size_t w, std::size_t h, Bytes& columns) {
  columns.resize(rows.size());
  constexpr std::size_t kTile = 32;
  for (std::size_t x0 = 0; x0 < w; x0 += kTile)
    for (std::size_t y0 = 0; y0 < h; y0 += kTile)
      for (std::size_t x = x0; x < std::min(w, x0 + kTile); ++x)
        for (std::size_t y = y0; y < std::min(h, y0 + kTile); ++y)
          std::memcpy(columns.data() + (x * h + y) * 4, rows.data() + (y * w + x) * 4, 4);
}

bool Pixels32(const engine::Texture2D& picture, std::vector<engine::Color32>& out) {
  const std::size_t count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
  out = picture.GetPixels32();
  return out.size() == count;
}

}  // namespace

bool ReadPictureRows(const engine::Texture2D& picture, std::vector<std::uint8_t>& out) {
  // RGBA32 bytes are already the rows wanted: copied straight, without a picture-sized detour.
  if (picture.format() == engine::TextureFormat::RGBA32 && picture.isReadable) {
    const std::span<const std::uint8_t> bytes = picture.GetRawTextureData();
    if (bytes.size() == static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4) {
      out.assign(bytes.begin(), bytes.end());
      return true;
    }
  }
  // Read into a separate vector so that out stays as it was on failure.
  std::vector<engine::Color32> px;
  if (!Pixels32(picture, px)) return false;
  out.resize(px.size() * 4);
  // memcpy must not be given null pointers even for zero bytes, and an empty vector's data() may
  // be null.
  if (!px.empty()) std::memcpy(out.data(), px.data(), out.size());
  return true;
}

bool ReadPictureRowsAndColumns(const engine::Texture2D& picture, std::vector<std::uint8_t>& rows,
                               std::vector<std::uint8_t>& columns) {
  if (!ReadPictureRows(picture, rows)) return false;
  RowsToColumns(rows, static_cast<std::size_t>(picture.width()), static_cast<std::size_t>(picture.height()), columns);
  return true;
}

SharedBytes ShareIdentical(std::span<const std::uint8_t> bytes) {
  const std::uint64_t fingerprint = Fingerprint(bytes);
  if (auto held = FindHeld(fingerprint, bytes)) return SharedBytes(std::move(held));
  return Hold(fingerprint, Bytes(bytes.begin(), bytes.end()));
}

// On a hit the argument is not moved from, and its bytes stay with the caller.
SharedBytes ShareIdentical(std::vector<std::uint8_t>&& bytes) {
  const std::uint64_t fingerprint = Fingerprint(bytes);
  if (auto held = FindHeld(fingerprint, bytes)) return SharedBytes(std::move(held));
  return Hold(fingerprint, std::move(bytes));
}

bool ReadSharedPattern(const engine::Texture2D& picture, SharedBytes& rows, SharedBytes& columns) {
  SharedBytes read;
  const std::size_t size = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4;
  if (picture.format() == engine::TextureFormat::RGBA32 && picture.isReadable && picture.GetRawTextureData().size() == size) {
    read = ShareIdentical(picture.GetRawTextureData());  // compared in place, copied only when new
  } else {
    Bytes bytes;
    if (!ReadPictureRows(picture, bytes)) return false;
    read = ShareIdentical(std::move(bytes));
  }
  static std::vector<HeldColumns> held;
  std::erase_if(held, [](const HeldColumns& h) { return h.rows.expired() || h.columns.expired(); });
  for (const HeldColumns& h : held) {
    // Comparing pointers is enough: ShareIdentical hands out the same buffer for equal bytes while
    // it is held, and read is holding it now.
    if (h.rows.lock() != read.buffer() || h.width != picture.width() || h.height != picture.height()) continue;
    if (auto c = h.columns.lock()) {
      rows = std::move(read);
      columns = SharedBytes(std::move(c));
      return true;
    }
  }
  Bytes made;
  RowsToColumns(read, static_cast<std::size_t>(picture.width()), static_cast<std::size_t>(picture.height()), made);
  auto c = std::make_shared<const Bytes>(std::move(made));
  held.push_back({read.buffer(), picture.width(), picture.height(), c});
  rows = std::move(read);
  columns = SharedBytes(std::move(c));
  return true;
}

bool ReadPictureRowsAt(const engine::Texture2D& picture, int width, int height, std::vector<std::uint8_t>& out) {
  if (picture.width() == width && picture.height() == height) return ReadPictureRows(picture, out);
  std::vector<engine::Color32> px;
  // Without pixels the wrap below would have nothing to index and could divide by zero.
  if (!Pixels32(picture, px) || px.empty()) return false;
  const int pw = picture.width(), ph = picture.height();
  const bool clamp = picture.wrapMode == engine::TextureWrapMode::Clamp;
  // For a picture 3 wide, x = 4 reads column 2 with Clamp and column 1 (4 % 3) otherwise. Nothing
  // is scaled: a smaller target receives the part starting at (0, 0).
  auto wrap = [clamp](int v, int n) {
    if (clamp) return v < 0 ? 0 : (v >= n ? n - 1 : v);
    const int m = v % n;
    return m < 0 ? m + n : m;
  };
  out.assign(PictureBytes(width, height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const engine::Color32 c = px[static_cast<std::size_t>(wrap(y, ph)) * pw + wrap(x, pw)];
      std::memcpy(out.data() + (static_cast<std::size_t>(y) * width + x) * 4, &c, 4);
    }
  return true;
}

}  // namespace Pinxel
