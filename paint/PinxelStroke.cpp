/*
 * Turns the pointer, touches and direct rays into painted pixels. Update runs the pointer or the
 * touch loop and then uploads. A sample casts a ray, scales the hit's texture coordinate to canvas
 * pixels and goes through ApplyDrawMode. The member hit is shared and overwritten by each cast, so
 * it must be read before the next one. Of these paths, only the pointer loop records an undo step,
 * which it opens during the stroke and hands over on release.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "paint/ColorBytes.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"
#include "paint/UStep.h"

namespace Pinxel {

using engine::Input;
using engine::Log;
using engine::Vector2;
using engine::Vector3;

namespace {

// Squared distance below which a sample has not moved (the single-precision value of 1e-10).
constexpr float kStillDistanceSquared = 9.9999994e-11f;

}  // namespace

void Pinxel::Update() {
  // This also skips the upload, so changes already flagged wait until drawing is enabled again.
  if (!drawEnabled) return;
  if (multitouchEnabled) {
    MultiTouchLoop();
  } else {
    PointerLoop();
  }
  UpdateTexture();
}

// Casts through the main camera and leaves the result in hit, reset first so that a miss keeps
// nothing from an earlier cast. With ownColliderOnly, a hit on another object counts as a miss, so
// something in front of the canvas blocks the stroke. The missing camera is reported once.
bool Pinxel::RayFromScreen(Vector3 screen, bool ownColliderOnly) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    if (!cameraWarned_) Log::Warning("PNX: There is no main camera, so strokes cannot reach the canvas");
    cameraWarned_ = true;
    return false;
  }
  hit = {};
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::Physics::kInfinity, paintLayerMask)) {
    return false;
  }
  return !ownColliderOnly || (hit.collider && hit.collider->gameObject() == gameObject());
}

// Callers flip the horizontal coordinate when this holds. The test has no upper limit: 90 degrees
// is not mirrored, while 180 and 270 are.
bool Pinxel::Mirrored() const { return transform()->eulerAngles().y > 170.0f; }

StepKind Pinxel::StepKindForDrawMode() const { return StepKindOf(drawMode); }

void Pinxel::OpenUndoStep() {
  drawUndoStep = std::make_shared<UStep>();
  drawUndoStep->type = StepKindForDrawMode();
  drawUndoStep->SetStepPropertiesFromEngine(*this);
  // Cleared after the properties are set, so the step starts without coordinates whatever that
  // call put there.
  drawUndoStep->drawCoordinates.clear();
  drawUndoStep->actionsRecorded = true;
}

// True means that the mode was known, not that pixels changed. In Default mode, a brushMode that
// is neither Pattern nor Default paints nothing and still returns true.
bool Pinxel::ApplyDrawMode(int x, int y) {
  switch (drawMode) {
    case DrawMode::Default:
      if (brushMode == BrushProperties::Pattern) {
        DrawPatternCircle(x, y);
      } else if (brushMode == BrushProperties::Default) {
        DrawCircle(x, y);
      }
      return true;
    case DrawMode::CustomBrush: DrawCustomBrush2(x, y); return true;
    case DrawMode::FloodFill: RunFillKind(ChooseFloodFill(useThreshold, useMaskLayerOnly), x, y); return true;
    case DrawMode::Pattern: DrawPatternCircle(x, y); return true;
  }
  // The switch has no default case, so a value outside the listed modes ends up here.
  Log::Warning("PNX: Unknown drawing mode:" + std::to_string(static_cast<std::int32_t>(drawMode)));
  return false;
}

bool Pinxel::JoinSamples(Vector2 from, Vector2 to) {
  switch (drawMode) {
    case DrawMode::Pattern: DrawLineWithPattern(from, to); return true;
    case DrawMode::CustomBrush: DrawLineWithBrush(from, to); return true;
    // The round brush joins whatever brushMode is, so a pattern brush set up by SetVectorBrush is
    // joined in paintColor.
    case DrawMode::Default: DrawLine(from, to); return true;
    // A fill has no line between two samples; false also keeps a Join action out of the undo step.
    case DrawMode::FloodFill: return false;
  }
  return false;
}

// The order within a frame matters: a press first builds the lock mask, the held sample then
// paints within the current settings, the press is cut off from the previous stroke, distant
// samples are joined, and a release closes the undo step.
void Pinxel::PointerLoop() {
  const bool pressed = Input::GetMouseButtonDown(0);
  const bool held = Input::GetMouseButton(0);
  const bool released = Input::GetMouseButtonUp(0);
  const int touches = Input::touchCount();
  engine::Camera* camera = engine::Camera::main();
  auto projected = [&](engine::Transform* t) { return camera ? camera->WorldToScreenPoint(t->position()) : Vector3{}; };
  // Where a press lands: raySource when asked for, else the pointer.
  auto pressScreen = [&] {
    engine::Transform* source = useAlternativeRay ? raySource.get() : nullptr;
    return source ? projected(source) : Input::mousePosition();
  };
  // Where a held stroke samples: raySource or drawPoint; a canvas without a drawing point follows the pointer.
  auto sampleScreen = [&] {
    engine::Transform* source = useAlternativeRay ? raySource.get() : drawPoint.get();
    return source ? projected(source) : Input::mousePosition();
  };
  auto pixelOfHit = [&](bool mirror) {
    float u = hit.textureCoord.x;
    if (mirror) u = 1.0f - u;
    return Vector2{u * static_cast<float>(texWidth), hit.textureCoord.y * static_cast<float>(texHeight)};
  };

  if (pressed && touches <= 1 && useLockArea) {
    if (!RayFromScreen(pressScreen(), true)) return;
    Input::multiTouchEnabled = false;
    const Vector2 at = pixelOfHit(false);
    // The step opens first, so that it records the lock mask the stroke found.
    if (undoEnabled) {
      OpenUndoStep();
      drawUndoStep->actions.push_back({StrokeAction::Kind::Lock, {}, at});
    }
    CreateAreaLockMask(TruncateToInt(at.x), TruncateToInt(at.y));
  }

  if (held && touches <= 1) {
    if (!RayFromScreen(sampleScreen(), true)) {
      // Remembered so that the next sample on the canvas does not connect to the point where the
      // stroke left it.
      wentOutside = true;
      return;
    }
    pixelUVOld = pixelUV;
    pixelUV = pixelOfHit(Mirrored());
    if (wentOutside) {
      // Makes the gap zero, so no line is drawn across the part spent outside. The sample then
      // counts as still, and a brush without additive colours paints from the next movement on.
      pixelUVOld = pixelUV;
      wentOutside = false;
    }
    const bool still = (pixelUV - pixelUVOld).sqrMagnitude() < kStillDistanceSquared;
    bool paint = true;
    if (still) {
      if (drawMode == DrawMode::FloodFill) {
        // Repeating a fill from an unmoved pointer is skipped, while an additive brush keeps
        // building up colour as long as it is held.
        paint = false;
      } else if (drawMode == DrawMode::Default || drawMode == DrawMode::CustomBrush || drawMode == DrawMode::Pattern) {
        paint = useAdditiveColors;
      }
    }
    const bool painted = paint && ApplyDrawMode(TruncateToInt(pixelUV.x), TruncateToInt(pixelUV.y));
    if (painted) FlagNotedChange();
    if (undoEnabled) {
      // With a lock area the press has already opened the step; without one the first held sample
      // does.
      if (!drawUndoStep) OpenUndoStep();
      drawUndoStep->drawCoordinates.push_back(pixelUV);
      // A still sample of a replacing brush, the first sample back on the canvas and samples of an
      // unknown mode are listed but painted nothing, so the replay must not paint them either.
      if (painted) drawUndoStep->actions.push_back({StrokeAction::Kind::Stamp, {}, pixelUV});
    }
  }

  if (pressed && touches <= 1) {
    if (!RayFromScreen(pressScreen(), true)) return;
    // The held block above left the end of the last stroke in pixelUVOld. Without this reset a new
    // press would be joined to that point.
    pixelUVOld = pixelUV;
  }

  // With brushSize 10, samples 25 pixels apart pass this test and samples exactly 10 apart do not.
  if (connectBrushStokes && Vector2::Distance(pixelUVOld, pixelUV) > static_cast<float>(brushSize) && touches <= 1) {
    // JoinSamples paints as part of this condition. It stands before the undo tests so that the
    // line is drawn with undo off too, and after the touch tests so that with no touch, or a
    // stationary one, only pixelUVOld moves on.
    if (touches == 1 && Input::GetTouch(0).phase != engine::TouchPhase::Stationary &&
        JoinSamples(pixelUVOld, pixelUV) && undoEnabled && drawUndoStep) {
      drawUndoStep->actions.push_back({StrokeAction::Kind::Join, pixelUVOld, pixelUV});
    }
    pixelUVOld = pixelUV;
    FlagNotedChange();
  }

  if (released && touches <= 1 && drawEnabled && drawUndoStep && undoEnabled) {
    if (PaintUndoManager* manager = undoController.get()) {
      manager->AddStep(drawUndoStep);
    } else {
      Log::Warning("PNX: A finished stroke has no undo controller to go to");
    }
    // Released after the hand-over, so the next stroke opens a step of its own and does not add to
    // a finished one.
    drawUndoStep.reset();
  }
}

void Pinxel::MultiTouchLoop() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    touch = Input::GetTouch(i);
    const int id = touch.fingerId;
    if (id < 0 || id >= kMaxFingers || static_cast<std::size_t>(id) >= pixelUVs.size() ||
        static_cast<std::size_t>(id) >= pixelUVOlds.size()) {
      continue;
    }
    const bool began = touch.phase == engine::TouchPhase::Began;
    const bool moved = touch.phase == engine::TouchPhase::Moved;
    const Vector3 screen{touch.position.x, touch.position.y, 0};
    auto sample = [&] {
      return Vector2{hit.textureCoord.x * static_cast<float>(texWidth), hit.textureCoord.y * static_cast<float>(texHeight)};
    };
    // References into the per-finger slots: what is assigned here is still there for the same
    // finger in the next frame.
    Vector2& current = pixelUVs[static_cast<std::size_t>(id)];
    Vector2& previous = pixelUVOlds[static_cast<std::size_t>(id)];

    if (began && useLockArea) {
      if (!RayFromScreen(screen, false)) {
        wentOutside = true;
        return;
      }
      current = sample();
      if (wentOutside) {
        previous = current;
        wentOutside = false;
      }
      CreateAreaLockMask(TruncateToInt(current.x), TruncateToInt(current.y));
    }
    // Unlike the pointer loop, these samples flag the upload even when the mode is unknown.
    if ((began || moved) && RayFromScreen(screen, false)) {
      // Keeps the last position for the distance test below; a finger that has just landed
      // overwrites it with its own position, so it is not compared with an earlier touch.
      previous = current;
      current = sample();
      ApplyDrawMode(TruncateToInt(current.x), TruncateToInt(current.y));
      FlagNotedChange();
    }
    if (began) previous = current;
    if (connectBrushStokes && Vector2::Distance(previous, current) > static_cast<float>(brushSize)) {
      // A gap longer than the brush gets a second stamp at the current position, not a line
      // between the two points as in the pointer loop.
      ApplyDrawMode(TruncateToInt(current.x), TruncateToInt(current.y));
      FlagNotedChange();
      previous = current;
    }
  }
}

// Paints a single sample along the world's positive z axis and uploads it at once, without waiting
// for Update. It does not look at drawEnabled and records no undo step.
void Pinxel::ImmediateDraw(engine::Transform* source) {
  if (!source) {
    Log::Warning("PNX: ImmediateDraw without a ray source");
    return;
  }
  hit = {};
  if (!engine::Physics::Raycast(engine::Ray(source->position(), {0, 0, 1}), hit, engine::Physics::kInfinity,
                                paintLayerMask)) {
    Log::Info("WENT OUTSIDE COLLIDER");
    return;
  }
  if (!hit.collider || hit.collider->gameObject() != gameObject()) {
    Log::Info("HIT SOME OTHER COLLIDER");
    return;
  }
  float u = hit.textureCoord.x;
  if (Mirrored()) u = 1.0f - u;
  const int x = TruncateToInt(u * static_cast<float>(texWidth));
  const int y = TruncateToInt(hit.textureCoord.y * static_cast<float>(texHeight));
  ApplyDrawMode(x, y);
  FlagNotedChange();
  UpdateTexture();
}

// Also overwrites hit, like the painting paths. Any collider in paintLayerMask counts, not just
// the canvas's own.
bool Pinxel::IsRaycastInsideMask(Vector3 screenPosition) {
  if (!RayFromScreen(screenPosition, false)) return false;
  const long long x = TruncateToInt(hit.textureCoord.x * static_cast<float>(texWidth));
  const long long y = TruncateToInt(hit.textureCoord.y * static_cast<float>(texHeight));
  // Byte offset of the pixel's first byte: on a canvas 512 wide, pixel (3, 2) gives (2 * 512 + 3)
  // * 4 = 4108. The 64-bit values keep the product from overflowing int.
  const long long offset = (y * texWidth + x) * 4;
  if (offset < 0 || static_cast<unsigned long long>(offset) >= pixels.size()) return false;
  // The lock mask may be empty or shorter than the canvas, so its own size is tested as well; a
  // pixel beyond it counts as outside.
  return static_cast<std::size_t>(offset) < lockMaskPixels.size() && lockMaskPixels[static_cast<std::size_t>(offset)] == 1;
}

}  // namespace Pinxel
