#pragma once
// A view of the world. Orthographic by default with half a view height of 960 world units, so that
// on the 1080 x 1920 reference screen one world unit is one pixel. Screen points are in pixels of
// the camera's target (its render texture, else the screen) with the origin at the bottom-left;
// their z is the distance in front of the camera along its forward axis.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/geometry/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  bool orthographic = true;
  float orthographicSize = 960.0f;  // half the view height in world units
  float fieldOfView = 60.0f;        // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};            // viewport as fractions of the target
  float depth = 0;                  // cameras render in increasing depth
  LayerMask cullingMask = LayerMask::Everything();
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;  // Skybox clears to the colour too
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  // The first enabled camera tagged "MainCamera" (hierarchy order), or null.
  static Camera* main();
  // Enabled cameras of active objects, by depth then hierarchy order.
  static std::vector<Camera*> allCameras();

  // Size of the target in pixels and the viewport within it.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Orthographic: from the near plane along forward. Perspective: from the near plane away from the eye.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Renders this camera once now, into targetTexture (or the renderer's screen frame).
  void Render();

 private:
  Vector3 ToView(Vector3 world) const;    // camera space: x right, y up, z forward
  Vector3 FromView(Vector3 view) const;
  Vector2 HalfExtentsAt(float viewZ) const;  // half the view width and height at a distance
};

}  // namespace engine
