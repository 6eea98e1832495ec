/*
 * Checks how cameras convert between world and screen positions and which cameras count as the
 * main or the live ones. Every test runs in a headless application of its own, creates cameras
 * through a shared helper and queries them directly. The expected numbers rest on a 1080 by 1920
 * screen whose centre is 540, 960, with z carrying the distance from the camera. Frames are run
 * just where a queued destruction has to be carried out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // Declared before app, so the folder is removed after the application using it has gone.
  nolu::test::TempFolder tmp_{"nolu-camera"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};

  // The default tag makes the camera a candidate for Camera::main(); tests that want a bystander
  // pass another tag.
  static Camera* MakeCamera(const char* name, Vector3 pos, const char* tag = "MainCamera") {
    auto* go = GameObject::Create(name);
    go->tag = tag;
    go->transform()->SetPosition(pos);
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, MainCameraMapsOneWorldUnitToOneReferencePixel) {
  Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
  // Half the screen is added to x and y, and z becomes the depth: 0 - (-10) = 10. The point at z =
  // 5 below gives 15 the same way.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f, "centre");
  ExpectNear(cam->WorldToScreenPoint({540, 960, 0}), {1080, 1920, 10}, 1e-3f, "top-right corner");
  ExpectNear(cam->WorldToScreenPoint({-540, -960, 5}), {0, 0, 15}, 1e-3f, "bottom-left corner, farther");
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {-540, -960, -10}, 1e-3f, "depth 0 is the camera plane");
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForEveryKindOfCamera) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
  };
  const Case cases[] = {
      {"reference", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {"letterboxed", true, {100, -50, -10}, {0, 0, 0}, {0, 0.1f, 1, 0.8f}},
      {"pillarboxed and rolled", true, {0, 0, -10}, {0, 0, 30}, {0.2f, 0, 0.6f, 1}},
      {"turned round", true, {0, 0, 10}, {0, 180, 0}, {0, 0, 1, 1}},
      {"perspective", false, {3, 4, -500}, {10, -20, 5}, {0, 0, 1, 1}},
  };
  const Vector3 points[] = {{0, 0, 0}, {123.5f, -400.25f, 7}, {-530, 950, 1}, {10, 20, 30}};
  for (const Case& c : cases) {
    Camera* cam = MakeCamera(c.name, c.position);
    cam->orthographic = c.orthographic;
    cam->transform()->SetEulerAngles(c.euler);
    cam->rect = c.viewport;
    for (Vector3 p : points) {
      Vector3 s = cam->WorldToScreenPoint(p);
      // The way back needs the depth that WorldToScreenPoint left in s.z; x and y alone would fix
      // just a line of points.
      ExpectNear(cam->ScreenToWorldPoint(s), p, 0.05f, c.name);
      // The ray through the projected point passes through the point.
      Ray ray = cam->ScreenPointToRay(s);
      // Projects the offset onto the ray's direction, which finds the nearest point on its line if
      // the direction has length one. A ray that misses p fails the next check.
      float along = Vector3::Dot(p - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), p, 0.05f, std::string(c.name) + " ray");
    }
    Destroy(cam->gameObject());
    // Destroy is carried out at the end of a frame, so one is run to clear this camera before the
    // next case.
    app.RunFrames(1);
  }
}

TEST_F(CameraTest, ViewportRectLetterboxesInsideTheScreen) {
  Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
  cam->rect = {0, 0.125f, 1, 0.75f};  // a wider screen squeezed to 9:16 would look like this
  Rect px = cam->pixelRect();
  // 0.125 * 1920 = 240 and 0.75 * 1920 = 1440, so the view's top edge lies at 240 + 1440 = 1680.
  EXPECT_FLOAT_EQ(px.y, 240);
  EXPECT_FLOAT_EQ(px.height, 1440);
  ExpectNear(cam->WorldToScreenPoint({0, 960, 0}), {540, 1680, 10}, 1e-3f, "top edge of the view");
  // Spans -0.5 to 1.5 across; cut to 0 to 1, that is the full width.
  cam->rect = {-0.5f, 0, 2, 1};
  EXPECT_EQ(cam->pixelRect(), (Rect{0, 0, 1080, 1920})) << "clamped to the screen";
}

TEST_F(CameraTest, TargetTextureSetsThePixelSpace) {
  Camera* cam = MakeCamera("Thumb", {0, 0, -10}, "CharacterCamera");
  cam->targetTexture = RenderTexture::Create(270, 480);
  // The target is a quarter of the screen's size each way, so the view's corner lands at 270, 480
  // instead of 1080, 1920.
  ExpectNear(cam->WorldToScreenPoint({540, 960, 0}), {270, 480, 10}, 1e-3f, "target corner");
  EXPECT_EQ(GameObject::FindWithTag("CharacterCamera")->GetComponent<Camera>(), cam);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* off = MakeCamera("Off", {0, 0, -10});
  off->SetEnabled(false);
  Camera* other = MakeCamera("Other", {0, 0, -10}, "Untagged");
  Camera* main = MakeCamera("Main", {0, 0, -10});
  EXPECT_EQ(Camera::main(), main);
  main->gameObject()->SetActive(false);
  // With the tagged cameras disabled or inactive there is no fallback to the untagged one.
  EXPECT_EQ(Camera::main(), nullptr);
  other->depth = -1;
  off->SetEnabled(true);
  off->depth = 3;
  auto all = Camera::allCameras();
  // The inactive camera is left out. Depth decides the order, -1 before 3, although off was
  // created first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], other);
  EXPECT_EQ(all[1], off);
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheViewDirection) {
  Camera* cam = MakeCamera("Main", {0, 0, -10});
  // Screen point 640, 910 is 100 right of the centre and 50 below it, which gives the same offsets
  // in world units.
  Ray r = cam->ScreenPointToRay({540 + 100, 960 - 50, 0});
  ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "direction");
  ExpectNear(r.origin, {100, -50, -10 + cam->nearClipPlane}, 1e-3f, "origin on the near plane");
}

}  // namespace

namespace {

// The cameras a frame renders: active ones by depth, ties in the order a walk of the scene meets
// them, whatever order they were made in; none that is disabled, inactive or being destroyed.
TEST_F(CameraTest, AllCamerasAreTheLiveOnesByDepthThenSceneOrder) {
  auto* rootA = GameObject::Create("A");
  auto* rootB = GameObject::Create("B");
  Camera* b = MakeCamera("b", {});
  b->transform()->SetParent(rootB->transform());
  Camera* a2 = MakeCamera("a2", {});
  a2->transform()->SetParent(rootA->transform());
  Camera* a1 = MakeCamera("a1", {});
  a1->transform()->SetParent(rootA->transform());
  // Moves a1 ahead of a2, so the scene order differs from the order of creation among cameras of
  // equal depth.
  a1->transform()->SetSiblingIndex(0);
  Camera* front = MakeCamera("front", {});
  front->depth = 5;
  Camera* back = MakeCamera("back", {});
  back->depth = -1;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, a1, a2, b, front}));

  a2->SetEnabled(false);
  rootB->SetActive(false);
  Destroy(front->gameObject());
  // A camera queued for destruction leaves the list at once, before the frame that removes it, and
  // that frame must not change the answer.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, a1}));
  app.RunFrames(1);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, a1}));
}

}  // namespace
