/*
 * Draws a sprite, or a plain coloured quad when there is no sprite or texture, into the object's
 * rectangle. The rectangle is first narrowed to the sprite's aspect, then cropped together with
 * its texture coordinates for a partial fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Image::spriteSize() const {
  if (!sprite) return {};
  float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
  // A sprite 200 pixels wide at 50 pixels per unit gives k = 2 and a width of 400.
  float k = 100.0f / ppu;
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
  if (!sprite) return;
  if (auto* rt = rectTransform()) {
    // With both anchors at one point the size delta is the full size, not an addition to the
    // parent's span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(spriteSize());
  }
}

void Image::OnDraw(CanvasPainter& painter) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = drawColor();
  if (!sprite || !sprite->texture) {
    painter.ctx().FillQuad(painter.ScreenQuad(*rt, r), c);
    return;
  }
  const Texture2D& tex = *sprite->texture;
  float tw = float(std::max(1, tex.width())), th = float(std::max(1, tex.height()));
  Rect uv{sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th};
  if (preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0 && r.width > 0 && r.height > 0) {
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    Vector2 pivot = rt->pivot();
    // A 200 x 100 sprite in a 100 x 100 rectangle has ratio 2 > 1, so the height becomes 50 and
    // the pivot decides where the spare 50 goes.
    if (spriteRatio > r.width / r.height) {
      float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  if (type == Type::Filled) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      // Rectangle and texture coordinates move by the same fraction, so the sprite is cropped, not
      // squeezed. At f = 0.25 a width of 100 starts 75 further right and is 25 wide.
      if (fillOrigin == 1) {
        r.x += r.width * (1 - f);
        uv.x += uv.width * (1 - f);
      }
      r.width *= f;
      uv.width *= f;
    } else {
      if (fillOrigin == 1) {
        r.y += r.height * (1 - f);
        uv.y += uv.height * (1 - f);
      }
      r.height *= f;
      uv.height *= f;
    }
  }
  painter.ctx().DrawTexture(tex, painter.ScreenQuad(*rt, r), uv, c);
}

}  // namespace engine
