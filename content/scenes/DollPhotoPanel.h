#pragma once
// The dressing room's camera button with its flash and the notice that shows the photo.
namespace engine {
class RectTransform;
}
class DollFraming;

namespace content::cloth {

// The button hangs from top (it moves below a banner with it); flash and notice cover canvas.
void BuildDollPhoto(engine::RectTransform* canvas, engine::RectTransform* top, DollFraming* framing);

}  // namespace content::cloth
