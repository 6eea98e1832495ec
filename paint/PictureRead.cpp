#include "paint/PictureRead.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "paint/PaintTypes.h"

namespace Pinxel {

namespace {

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
  std::vector<engine::Color32> px;
  if (!Pixels32(picture, px)) return false;
  out.resize(px.size() * 4);
  if (!px.empty()) std::memcpy(out.data(), px.data(), out.size());
  return true;
}

bool ReadPictureRowsAndColumns(const engine::Texture2D& picture, std::vector<std::uint8_t>& rows,
                               std::vector<std::uint8_t>& columns) {
  if (!ReadPictureRows(picture, rows)) return false;
  const auto w = static_cast<std::size_t>(picture.width()), h = static_cast<std::size_t>(picture.height());
  columns.resize(rows.size());
  constexpr std::size_t kTile = 32;
  for (std::size_t x0 = 0; x0 < w; x0 += kTile)
    for (std::size_t y0 = 0; y0 < h; y0 += kTile)
      for (std::size_t x = x0; x < std::min(w, x0 + kTile); ++x)
        for (std::size_t y = y0; y < std::min(h, y0 + kTile); ++y)
          std::memcpy(columns.data() + (x * h + y) * 4, rows.data() + (y * w + x) * 4, 4);
  return true;
}

bool ReadPictureRowsAt(const engine::Texture2D& picture, int width, int height, std::vector<std::uint8_t>& out) {
  if (picture.width() == width && picture.height() == height) return ReadPictureRows(picture, out);
  std::vector<engine::Color32> px;
  if (!Pixels32(picture, px) || px.empty()) return false;
  const int pw = picture.width(), ph = picture.height();
  const bool clamp = picture.wrapMode == engine::TextureWrapMode::Clamp;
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
