#pragma once
// What makes the scenes feel alive and rewarding, added on top of each scene's own build: the doll's
// blinks, breath and smiles, floating bubbles, twinkling title stars, the first-time hints, the spa
// and make-up progress and the reward layer over every scene.
namespace engine {
class RectTransform;
}
struct MainSceneParts;

namespace content {

namespace studio {
struct SpaParts;
}
namespace cloth {
struct DollParts;
}

// Sparkles, confetti, the camera flash and the thumbnail frame, on top of the front-end canvas.
void BuildRewardLayer(engine::RectTransform* frontCanvas);
// Glints over the title's stars.
void BuildTitleTwinkle(engine::RectTransform* title);
// The studio doll's life, the bubbles, the spa and make-up progress and the two first-time hints.
void BuildStudioLife(MainSceneParts& parts, const studio::SpaParts& spa);
// The dressing-room doll's life.
void BuildClothLife(const cloth::DollParts& parts);

}  // namespace content
