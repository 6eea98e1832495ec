#pragma once
// What a drawer gets when the renderer composites a frame or a render target: a Cairo context whose
// user space is target pixels with the origin at the bottom-left (y up), plus helpers for textures.
#include <cairo.h>

#include <array>
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class FrameDamage;
class FrameMemo;

class DrawContext {
 public:
  // cr draws on a width x height target in device pixels (top row first, as Cairo surfaces are);
  // for the context's lifetime its user space is flipped to y up. The destructor restores cr.
  // With a memo, every drawing call is signed into it and drawn only when it lets it. With a frame
  // damage, the calls are measured into it (drawing nothing) or drawn only where it is damaged.
  // Boxes of pictures on an ARGB32 image target are composited with pixman (see BoxCompositor).
  DrawContext(cairo_t* cr, int width, int height, const Camera* camera, FrameMemo* memo = nullptr,
              FrameDamage* damage = nullptr);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  // For drawing that the context's own calls cannot express (text, overlays): such drawing has no
  // signature, so a frame memo never skips it, and it may touch the whole target.
  cairo_t* cairo() const;
  // The same for drawing whose every input is in `signature`: null when it is not to be drawn.
  // `bounds` (target pixels, y up) holds everything it touches; without it, the whole target.
  // `exactUnderClip`: clipped to any rectangle of whole pixels, it draws the pixels it draws whole
  // there (solid glyphs and rectangles do; scaled pictures and polygons do not).
  cairo_t* cairoFor(std::uint64_t signature) const;
  cairo_t* cairoFor(std::uint64_t signature, Rect bounds, bool exactUnderClip = false) const;
  // Leave out the parts of a picture whose texels are all transparent (see Renderer::SetShortcuts).
  static inline bool skipTransparent = true;
  int width() const { return width_; }
  int height() const { return height_; }
  const Camera* camera() const { return camera_; }  // the camera being rendered, null for overlays

  // Draws the uv rectangle of a texture's last upload onto the quad given by its four corners in target
  // pixels (bottom-left, top-left, top-right, bottom-right, y up), tinted and faded; filtering as the
  // texture says.
  void DrawTexture(const Texture2D& texture, const std::array<Vector2, 4>& corners, Rect uv = {0, 0, 1, 1},
                   Color tint = Color::white());
  void FillQuad(const std::array<Vector2, 4>& corners, Color color);
  // Indexed triangles in target pixels with a texture coordinate per vertex (affine mapping per
  // triangle); without a texture they are filled with the tint.
  void DrawTriangles(const Texture2D* texture, std::span<const Vector2> positions, std::span<const Vector2> uvs,
                     std::span<const int> triangles, Color tint = Color::white());
  void PushClipRect(Rect pixels);  // intersected with the current clip
  void PopClip();
  // Whether the current clip is known as a rectangle of whole pixels, and that rectangle (target
  // pixels, y down).
  bool clipKnown() const { return clips_.back().known; }
  RectInt clipPixels() const { return clips_.back().rect; }
  // Multiplies the alpha of everything drawn until the matching PopAlpha (canvas groups).
  void PushAlpha(float alpha);
  void PopAlpha();
  float alpha() const;
  int clipDepth() const { return clipDepth_; }
  int alphaDepth() const { return alphaDepth_; }
  // Pops whatever a drawer left pushed; true when something was left (the renderer logs it).
  bool Unwind();

 private:
  struct Clip {
    RectInt rect;
    bool known;
    std::uint64_t signature;  // of the clips pushed so far, so a call under another clip differs
  };
  // Whether to draw a call: signed into the memo, measured into the damage or drawn where damaged.
  bool Admit(std::uint64_t signature, RectInt bounds, bool exact, const Texture2D* texture = nullptr,
             const cairo_matrix_t* patternFromDevice = nullptr) const;
  // Target pixels (y down) holding the user-space points, widened by `margin` and cut to the clip.
  RectInt PixelBounds(std::span<const Vector2> points, int margin) const;
  // A box of a picture composited with pixman; false when that cannot reproduce Cairo (drawn by Cairo).
  bool DrawBox(cairo_surface_t* surface, const cairo_matrix_t& m, cairo_filter_t filter, cairo_extend_t extend,
               float a, Rect box, std::uint64_t signature, const Texture2D& texture);

  cairo_t* cr_;
  int width_, height_;
  const Camera* camera_;
  FrameMemo* memo_;
  FrameDamage* damage_;
  std::vector<Clip> clips_;
  int clipDepth_ = 0;
  float alphaStack_[64];
  int alphaDepth_ = 0;
  int alphaOverflow_ = 0;  // pushes past the stack's capacity, repeating the top value
};

// Something the renderer draws besides meshes: UI canvases, platform overlays.
class Drawer {
 public:
  virtual ~Drawer() = default;
  // The camera whose pass this drawer belongs to; null draws over everything after all cameras.
  virtual const Camera* drawCamera() const { return nullptr; }
  // Order among drawers of the same pass (lower first).
  virtual int drawOrder() const { return 0; }
  virtual bool drawEnabled() const { return true; }
  virtual void Draw(DrawContext& ctx) = 0;
};

}  // namespace engine
