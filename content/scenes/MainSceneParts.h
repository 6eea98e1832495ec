#pragma once
// What the studio scene's builder hands to the make-up half of the scene: the objects the colour
// panel, the strokes and the side view are wired to. Filled by the main builder before it calls
// BuildMakeupStudio, which adds the side view, the colour panel and the brush templates.
#include <array>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class Canvas;
class RawImage;
class MeshCollider;
class Image;
}  // namespace engine
namespace Pinxel {
class Pinxel;
}
class MakingCanvas;
class GirlHolder;
class SwapToolBoard;

// One make-up layer on the doll's face: raw image, mesh collider and paint canvas on one object.
struct MakeupLayerParts {
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::MeshCollider> collider;
  engine::Ref<Pinxel::Pinxel> canvas;
};

struct MainSceneParts {
  engine::Ref<engine::Canvas> sceneCanvas;          // the studio's screen canvas
  engine::Ref<engine::RectTransform> sceneRoot;     // its rectangle (1080 x 1920 reference)
  engine::Ref<MakingCanvas> makingCanvas;
  engine::Ref<SwapToolBoard> toolBoard;
  engine::Ref<GirlHolder> girlHolder;
  engine::Ref<engine::Image> eye;                   // the doll's eye image ("Eye")
  engine::Ref<engine::Image> hair;                  // the hair shown from stage 5 ("Hair")

  // The four make-up layers. The make-up half adds their markers.
  MakeupLayerParts cheek, eyebrow, lipstick, shadow;

  // The six tool boards, index = stage; make-up category buttons go on boards 3 to 5.
  std::array<engine::Ref<engine::RectTransform>, 6> boards;

  // Where the side view goes (a full-height strip at the screen's side) and the parent of the
  // brush objects during a stroke.
  engine::Ref<engine::RectTransform> sideViewPlace;
  engine::Ref<engine::RectTransform> brushLayer;

  // The cream layer object; the side view hides it whenever a category opens.
  engine::Ref<engine::GameObject> creamLayer;
};

// Builds the make-up half of the studio on the parts above (side view, colour panel, brush templates,
// hair colour list) and wires it to the making canvas and the tool board.
void BuildMakeupStudio(MainSceneParts& parts);
