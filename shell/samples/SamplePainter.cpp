/*
 * Turns the held pointer into ink on the object's texture. Update finds the texture coordinate
 * under the pointer, converts it to a texel and has Dot write the pixels in memory, after which
 * one Apply uploads them. Dot itself uploads nothing, so other callers must call Apply.
 */
#include "shell/samples/SamplePainter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "shell/samples/SamplePointer.h"

namespace samples {

using namespace engine;

void SamplePainter::Update() {
  if (!canvas || !Input::GetMouseButton(0)) return;
  RaycastHit hit;
  if (UnderPointer(hit) != GetComponent<Collider>()) return;
  // Scales 0..1 to texels: 0.5 on a 256-wide texture gives 128. A coordinate of exactly 1 gives
  // 256, one past the edge, which Dot clips.
  const int cx = int(hit.textureCoord.x * float(canvas->width()));
  const int cy = int(hit.textureCoord.y * float(canvas->height()));
  if (Input::GetMouseButtonDown(0)) {
    char line[96];
    std::snprintf(line, sizeof line, "RenderSample: press on %s at (%.2f, %.2f)", gameObject()->name.c_str(),
                  double(hit.textureCoord.x), double(hit.textureCoord.y));
    Log::Info(line);
  }
  Dot(cx, cy);
  canvas->Apply();
}

void SamplePainter::Dot(int cx, int cy) {
  if (!canvas) return;
  auto& px = canvas->rawData();
  const int w = canvas->width(), h = canvas->height();
  for (int y = std::max(0, cy - radius); y <= std::min(h - 1, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x <= std::min(w - 1, cx + radius); ++x) {
      // Squared distances avoid a root. With radius 14 the limit is 196: offset (14, 0) is
      // painted, (10, 10) makes 200 and is skipped.
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 4;
      p[0] = ink.r;
      p[1] = ink.g;
      p[2] = ink.b;
      p[3] = ink.a;
    }
}

}  // namespace samples
