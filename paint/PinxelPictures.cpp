/*
 * Makes new pictures from textures and sprites, counts pixels in the canvas and lock mask, and
 * hands out copies of the undo and mask bytes. The conversions return null without a source, but
 * still return a picture when the source pixels cannot be read. The shared mask copies are cached
 * and replaced only when the bytes differ.
 */
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "paint/ColorBytes.h"
#include "paint/Pinxel.h"

namespace Pinxel {

using engine::Log;

std::shared_ptr<engine::Texture2D> Pinxel::GenerateDrawingMaskBasedOnTexture(
    const std::shared_ptr<engine::Texture2D>& source) {
  if (!source) {
    Log::Warning("PNX: GenerateDrawingMaskBasedOnTexture without a source picture");
    return nullptr;
  }
  // A picture of its own for every call: re-initialising the platform's shared black texture would
  // change it for everything else that shows it.
  auto mask = std::make_shared<engine::Texture2D>(source->width(), source->height(), engine::TextureFormat::ARGB32, false);
  mask->name = source->name + " mask";
  mask->filterMode = engine::FilterMode::Bilinear;
  const std::vector<engine::Color32> src = source->GetPixels32();
  std::vector<engine::Color32> out(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    // Opaque parts of the source become clear and the rest becomes black. The cut lies between
    // alpha 127 (0.498, black) and 128 (0.502, clear).
    out[i] = src[i].a / 255.0f > 0.5f ? engine::Color32{0, 0, 0, 0} : engine::Color32{0, 0, 0, 255};
  }
  if (src.size() != out.size() || src.empty()) {
    // A picture without area has no pixels to read, so only one with a real size is worth a
    // warning.
    if (source->width() > 0 && source->height() > 0) Log::Warning("PNX: The mask source picture cannot be read");
  } else {
    mask->SetPixels32(out);
  }
  mask->Apply(true);
  return mask;
}

std::shared_ptr<engine::Texture2D> Pinxel::ConvertSpriteToTexture2D(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite || !sprite->texture) {
    Log::Warning("PNX: ConvertSpriteToTexture2D without a sprite picture");
    return nullptr;
  }
  const engine::Texture2D& source = *sprite->texture;
  const int w = TruncateToInt(sprite->rect.width), h = TruncateToInt(sprite->rect.height);
  const int ox = TruncateToInt(sprite->rect.x), oy = TruncateToInt(sprite->rect.y);
  // A negative width or height becomes 0; the copy is then skipped and a picture without area is
  // returned.
  auto picture = std::make_shared<engine::Texture2D>(std::max(w, 0), std::max(h, 0), engine::TextureFormat::ARGB32, false);
  picture->name = sprite->name;
  const std::vector<engine::Color32> src = source.GetPixels32();
  const int sw = source.width(), sh = source.height();
  if (picture->width() > 0 && picture->height() > 0) {
    // Besides catching a failed read, this rules out a source width or height of 0, which would
    // give the clamps below an upper bound of -1.
    if (src.empty() || src.size() != static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh)) {
      Log::Warning("PNX: The sprite's picture cannot be read");
    } else {
      // A rectangle reaching past the picture repeats its edge pixels.
      std::vector<engine::Color32> out(static_cast<std::size_t>(picture->width()) * picture->height());
      for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
          // The sum is made in long long so that a far-off rectangle cannot overflow int. With a
          // source 16 wide and ox 14, x values 0 to 3 read columns 14, 15, 15, 15.
          const auto sx = static_cast<std::size_t>(std::clamp<long long>(static_cast<long long>(ox) + x, 0, sw - 1));
          const auto sy = static_cast<std::size_t>(std::clamp<long long>(static_cast<long long>(oy) + y, 0, sh - 1));
          out[static_cast<std::size_t>(y) * picture->width() + x] = src[sy * static_cast<std::size_t>(sw) + sx];
        }
      picture->SetPixels32(out);
    }
  }
  picture->Apply(false);
  return picture;
}

int Pinxel::CountPixelsOfColor(engine::Color32 color) const {
  int count = 0;
  for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
    // Each comparison adds 0 or 1, and alpha must match too. The loop bound leaves out a last
    // group shorter than four bytes.
    count += pixels[i] == color.r && pixels[i + 1] == color.g && pixels[i + 2] == color.b && pixels[i + 3] == color.a;
  }
  return count;
}

int Pinxel::CountUnmaskedPixels() const {
  int count = 0;
  // Only the first byte of each four-byte group is looked at, and the value 1 marks the pixel, the
  // same test IsRaycastInsideMask uses.
  for (std::size_t i = 0; i < lockMaskPixels.size(); i += 4) count += lockMaskPixels[i] == 1;
  return count;
}

void Pinxel::CopyUndoPixels(std::vector<std::uint8_t>& destination) const {
  // Copied into the destination's own bytes: the canvas buffer keeps its size whatever the snapshot holds.
  if (destination.size() < undoPixels.size()) {
    Log::Warning("PNX: CopyUndoPixels destination is smaller than the undo snapshot; nothing was copied");
    return;
  }
  // A larger destination keeps its own bytes past the end of the snapshot.
  std::copy(undoPixels.begin(), undoPixels.end(), destination.begin());
}

namespace {

std::shared_ptr<const std::vector<std::uint8_t>> Shared(const std::vector<std::uint8_t>& now,
                                                        std::shared_ptr<const std::vector<std::uint8_t>>& last) {
  // Compares contents, so repeated calls with an unchanged mask return the same object. A change
  // allocates a new vector instead of writing into the old one, so earlier holders keep the bytes
  // they were given. The price is a full comparison on each call.
  if (!last || *last != now) last = std::make_shared<const std::vector<std::uint8_t>>(now);
  return last;
}

}  // namespace

std::shared_ptr<const std::vector<std::uint8_t>> Pinxel::SharedLockMask() const {
  return Shared(lockMaskPixels, sharedLockMask_);
}

std::shared_ptr<const std::vector<std::uint8_t>> Pinxel::SharedMaskLayer() const {
  return Shared(maskPixels, sharedMaskLayer_);
}

}  // namespace Pinxel
