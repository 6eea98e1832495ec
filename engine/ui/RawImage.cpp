/*
 * Draws the uvRect part of a texture over the object's rectangle, or a plain quad in the draw
 * color when there is no texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
  if (!texture) return;
  if (auto* rt = rectTransform()) {
    // With both anchors together sizeDelta is the full size, so a 256x128 texture with uvRect
    // width 0.5 gives 128x128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({float(texture->width()) * uvRect.width, float(texture->height()) * uvRect.height});
  }
}

void RawImage::OnDraw(CanvasPainter& painter) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto quad = painter.ScreenQuad(*rt, rt->rect());
  if (!texture) {
    painter.ctx().FillQuad(quad, drawColor());
    return;
  }
  painter.ctx().DrawTexture(*texture, quad, uvRect, drawColor());
}

}  // namespace engine
