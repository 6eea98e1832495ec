#pragma once
// The panels of the front-end canvas, built by the title scene.
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
class IntroCanvas;

namespace content::intro {

// The sound buttons of the small and the full settings pop-up and the images that show the switch.
struct SoundPictures {
  engine::Button* smallButton = nullptr;
  engine::Button* fullButton = nullptr;
  engine::Ref<engine::Image> small;
  engine::Ref<engine::Image> full;
};

// Title, play-scene settings area, stage buttons, skin choice, pop-ups and dialogs; wires canvas.
SoundPictures BuildPanels(engine::RectTransform* root, IntroCanvas* canvas);
// What must draw over everything else, the save panel included: the notice and the loading panel.
void BuildTopLayer(engine::RectTransform* root, IntroCanvas* canvas);

}  // namespace content::intro
