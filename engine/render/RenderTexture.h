#pragma once
// Off-screen render target: a camera renders into it instead of the screen, and ReadPixels copies
// from the active one into a Texture2D. Pixels are premultiplied ARGB32 (Cairo image surface),
// top row first; coordinates given to its functions have the origin at the bottom-left.
#include <cairo.h>

#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class RenderTexture {
 public:
  // depth is the depth-buffer size in bits (0, 16, 24); the software renderer sorts instead of
  // testing depth, so it is kept for the callers' sake only.
  RenderTexture(int width, int height, int depth = 24);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24) {
    return std::make_shared<RenderTexture>(width, height, depth);
  }

  std::string name;
  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  bool IsCreated() const { return surface_ != nullptr; }
  // Frees the pixels; the next render allocates them again.
  void Release();

  // The pixels, allocated (transparent black) on first use. Null when the size is not usable.
  cairo_surface_t* surface();
  // One pixel, straight (not premultiplied) colour; (0, 0) is the bottom-left.
  Color32 GetPixel32(int x, int y);
  // What the last camera clear wrote; reading into a texture without alpha shows the pixels over it,
  // as a target cleared to a colour with alpha 0 would.
  Color lastClearColor() const { return lastClear_; }
  void NoteClear(Color c) { lastClear_ = c; }

  // The target ReadPixels reads from; held weakly, so a destroyed target reads as none.
  static std::shared_ptr<RenderTexture> active();
  static void SetActive(std::shared_ptr<RenderTexture> target);

 private:
  int width_, height_, depth_;
  cairo_surface_t* surface_ = nullptr;
  Color lastClear_ = Color::clear();
};

// Makes a target active for its lifetime and restores the previous one after.
class ActiveRenderTexture {
 public:
  explicit ActiveRenderTexture(std::shared_ptr<RenderTexture> target);
  ~ActiveRenderTexture();
  ActiveRenderTexture(const ActiveRenderTexture&) = delete;
  ActiveRenderTexture& operator=(const ActiveRenderTexture&) = delete;

 private:
  std::weak_ptr<RenderTexture> previous_;
};

// Copies the source rectangle (pixels of the active render target, origin bottom-left) into the
// texture's CPU bytes with its bottom-left corner at (destX, destY); parts outside either picture are
// skipped. Call Apply afterwards to show the result. False (logged) without an active target or
// with a texture that is not readable.
[[nodiscard]] bool ReadPixels(Texture2D& destination, Rect source, int destX, int destY);

}  // namespace engine
