/*
 * Casts rays at quads and boxes placed in a headless scene and checks the collider, distance,
 * normal and texture coordinate reported. The Quad and Box helpers place the colliders, and most
 * rays start at z = -10 and run along +z, so the expected distances can be worked out from the z
 * positions. The remaining tests cover which colliders a ray passes over: those masked out,
 * disabled, inactive, destroyed or surrounding its origin.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  // Comes before app so that the folder exists when its path is read and outlives the application.
  nolu::test::TempFolder tmp_{"nolu-physics"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};

  // The mesh is centred on the object and size is in local units, before scale: 200 wide at a
  // scale of 1.5 covers 300 in the world.
  static MeshCollider* Quad(const char* name, Vector3 pos, Vector3 euler, Vector3 scale, Vector2 size = {200, 100}) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    auto* mc = go->AddComponent<MeshCollider>();
    mc->sharedMesh = Mesh::Quad(size.x, size.y);
    return mc;
  }
  static BoxCollider* Box(const char* name, Vector3 pos, Vector3 size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* bc = go->AddComponent<BoxCollider>();
    bc->size = size;
    return bc;
  }
};

TEST_F(PhysicsTest, RayThroughRotatedScaledQuadReportsTheTextureCoordinateThere) {
  MeshCollider* quad = Quad("Canvas", {30, -20, 5}, {0, 0, 35}, {1.5f, 0.5f, 1});
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();

  const Vector2 uvs[] = {{0.5f, 0.5f}, {0.1f, 0.9f}, {0.75f, 0.2f}, {0.02f, 0.03f}, {0.97f, 0.6f}};
  for (Vector2 uv : uvs) {
    // The point of the quad at uv, in the world, seen through the camera.
    Vector3 local{(uv.x - 0.5f) * 200, (uv.y - 0.5f) * 100, 0};
    Vector3 world = quad->transform()->TransformPoint(local);
    RaycastHit hit;
    // The point goes to the screen and back as a ray, so an error in either camera conversion
    // fails here too.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(world)), hit)) << uv.x << "," << uv.y;
    EXPECT_EQ(hit.collider.get(), quad);
    EXPECT_NEAR(hit.textureCoord.x, uv.x, 1e-3f);
    EXPECT_NEAR(hit.textureCoord.y, uv.y, 1e-3f);
    EXPECT_NEAR(hit.point.x, world.x, 1e-2f);
    EXPECT_NEAR(hit.point.y, world.y, 1e-2f);
    // The quad turns only about z, so each of its points lies at z = 5, 15 in front of the camera,
    // and the ray starts on the near plane. The same distance for off-centre points also means
    // that the rays run parallel to z.
    EXPECT_NEAR(hit.distance, 15 - cam->nearClipPlane, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << "faces the ray's origin";
  }
  RaycastHit miss;
  EXPECT_FALSE(Physics::Raycast(Ray({500, 500, -10}, {0, 0, 1}), miss));
}

TEST_F(PhysicsTest, QuadTurnedAwayIsStillHitWithItsOwnTextureCoordinate) {
  Quad("Back", {0, 0, 0}, {0, 180, 0}, {1, 1, 1});
  RaycastHit hit;
  // World x = +50 is local x = -50 on the turned quad: u = 0.25 on the mesh (the paint canvas mirrors it).
  ASSERT_TRUE(Physics::Raycast(Ray({50, 0, -10}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
  // The normal faces the ray's origin even though the quad is turned by 180 degrees.
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
}

TEST_F(PhysicsTest, NearestColliderWinsWhateverTheOrderOfCreation) {
  // Created in the order far, near, farther, so taking the first or the last collider would give a
  // wrong answer.
  BoxCollider* far = Box("Far", {0, 0, 20}, {50, 50, 2});
  MeshCollider* near = Quad("Near", {0, 0, 5}, {0, 0, 0}, {1, 1, 1});
  BoxCollider* farther = Box("Farther", {0, 0, 40}, {50, 50, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_NEAR(hit.distance, 15, 1e-4f);

  auto all = Physics::RaycastAll(Ray({0, 0, -10}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider.get(), near);
  EXPECT_EQ(all[1].collider.get(), far);
  EXPECT_EQ(all[2].collider.get(), farther);
  // The box is 2 thick around z = 20, so its front face is at 19, which is 29 from the ray's
  // start.
  EXPECT_NEAR(all[1].distance, 29, 1e-4f);
  EXPECT_NEAR(all[1].normal.z, -1, 1e-4f);
  // The nearest hit is at 15, just past the limit of 14.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 14.0f)) << "beyond maxDistance";
}

TEST_F(PhysicsTest, LayerMasksDisabledCollidersAndInactiveObjectsAreSkipped) {
  MeshCollider* front = Quad("Front", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  BoxCollider* back = Box("Back", {0, 0, 10}, {50, 50, 2});
  front->gameObject()->layer = 8;
  const Ray ray({0, 0, -10}, {0, 0, 1});
  struct Case {
    const char* what;
    LayerMask mask;
    bool frontEnabled, frontActive;
    const Collider* expected;
  };
  const Case cases[] = {
      {"everything", LayerMask::Everything(), true, true, front},
      {"layer 8 only", LayerMask::Layer(8), true, true, front},
      {"layer 8 left out", ~LayerMask::Layer(8).value, true, true, back},
      {"nothing", LayerMask::Nothing(), true, true, nullptr},
      {"front disabled", LayerMask::Everything(), false, true, back},
      {"front inactive", LayerMask::Everything(), true, false, back},
      {"front inactive, layer 8 only", LayerMask::Layer(8), true, false, nullptr},
  };
  for (const Case& c : cases) {
    // Both switches are set in every case, so none depends on the one before.
    front->SetEnabled(c.frontEnabled);
    front->gameObject()->SetActive(c.frontActive);
    RaycastHit hit;
    bool got = Physics::Raycast(ray, hit, Physics::kInfinity, c.mask);
    EXPECT_EQ(got, c.expected != nullptr) << c.what;
    // The record is new in each case, so a miss must leave its collider null.
    EXPECT_EQ(hit.collider.get(), c.expected) << c.what;
  }
  back->gameObject()->layer = 2;  // "Ignore Raycast" is left out by default
  // With the quad out of the way only the box is in the ray's path, so its layer alone explains
  // the miss.
  front->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, RayStartingInsideABoxPassesThroughIt) {
  Box("Around", {0, 0, 0}, {10, 10, 10});
  BoxCollider* behind = Box("Behind", {0, 0, 20}, {10, 10, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), behind);
  // The box around the origin isn't reported, neither where the ray starts nor where it leaves.
  // The next one begins at 20 - 5 = 15.
  EXPECT_NEAR(hit.distance, 15, 1e-4f);
}

TEST_F(PhysicsTest, RotatedBoxReportsItsFaceNormalAndFlatBoxesAreHitFromTheirPlane) {
  BoxCollider* box = Box("Tilted", {0, 0, 10}, {10, 10, 10});
  box->transform()->SetEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  // Turned by 45 degrees, the box points an edge at the ray. Half its diagonal is 5 times the root
  // of 2, about 7.07, so the hit comes at about 12.93.
  EXPECT_NEAR(hit.distance, 20 - 5 * std::sqrt(2.0f), 1e-3f);
  // Two faces meet at that edge and either may be reported, so the sign of x is left open.
  EXPECT_NEAR(std::fabs(hit.normal.x), std::sqrt(0.5f), 1e-3f);
  EXPECT_LT(hit.normal.z, 0);

  // A tool tip at z = 0 over a pimple whose box has no thickness at z = 0.
  BoxCollider* plate = Box("Pimple", {100, 0, 0}, {20, 20, 0});
  // The origin is 5 and 3 away from the centre of a 20 x 20 plate, on its plane. Unlike a start
  // inside a thick box, this counts as a hit, at distance 0.
  ASSERT_TRUE(Physics::Raycast(Ray({105, 3, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), plate);
  EXPECT_FLOAT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, HitRecordForgetsADestroyedCollider) {
  MeshCollider* quad = Quad("Gone", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  Destroy(quad->gameObject());
  // Lets the destruction take effect. The old record must then read as null instead of keeping a
  // pointer to the dead collider.
  app.RunFrames(1);
  EXPECT_EQ(hit.collider.get(), nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
}

}  // namespace
