#pragma once
// The grown-ups' corner of the front-end canvas: the gate, the grown-ups' settings with their two
// questions before deleting every doll, and a grown-ups button in each settings pop-up.
namespace engine {
class RectTransform;
}
class IntroCanvas;

namespace content {

// The gate alone, over everything built on root before it (a scene without the front-end canvas).
void BuildGrownUpsGate(engine::RectTransform* root);

namespace intro {

// Built after the pop-ups it covers and before the notice, which must show over the settings.
void BuildGrownUps(engine::RectTransform* root, IntroCanvas* canvas);

}  // namespace intro
}  // namespace content
