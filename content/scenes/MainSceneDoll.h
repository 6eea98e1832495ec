#pragma once
// Pieces of the studio builder shared by its files: the doll with her layers, and the tool boards.
#include "content/scenes/MainSceneParts.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}
class MakingCanvas;

namespace content::studio {

// The face close-up: 1000 reference pixels square for the 768-pixel face pictures.
inline constexpr float kDollSize = 1000;
inline constexpr float kFacePicture = 768;
// A point of the face pictures (top-left origin, pixels) as a position in the doll's rectangle.
engine::Vector2 FacePoint(float fx, float fy);

// The spa props the tool board and the making canvas are wired to.
struct SpaParts {
  engine::Ref<engine::GameObject> faceLayer, creamLayer, eyes, closedEyes, pimples, eyeSpots;
  engine::Ref<engine::Image> spaHair, innerWear;
};

// GirlHolder with skin, pimples, make-up layers, eyes, spa layers, hair and eye spots under parent.
SpaParts BuildDoll(engine::RectTransform* parent, MainSceneParts& parts);

// The tool board with its six boards and the spa tools, bound to the making canvas.
void BuildToolBoards(engine::RectTransform* canvas, MainSceneParts& parts, const SpaParts& spa);

}  // namespace content::studio
