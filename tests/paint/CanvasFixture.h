/*
 * Builds painting canvases from a set of options and feeds them pointer input through a running
 * application. SetUp places the camera, then a test calls MakeCanvas, which remembers its options
 * so that ScreenOf can turn canvas pixels into screen points. The pointer helpers set the pointer
 * first and then run one frame, so that frame already sees the new state.
 */
#pragma once
// A headless application with a main camera (1 world unit = 1 screen pixel, world origin at the
// screen's centre) and helpers to build canvas objects and drive the pointer frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"
#include "paint/UStep.h"
#include "TestSupport.h"

namespace painttest {

// The cast comes before the multiplication so the pixel count is worked out as a size, not as an
// int.
inline std::shared_ptr<engine::Texture2D> Solid(int w, int h, engine::Color32 c) {
  auto t = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  t->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(w) * h, c));
  t->Apply(false);
  return t;
}

// Four bytes per pixel, row after row: at width 64, pixel (3, 2) starts at byte (2 * 64 + 3) * 4 =
// 524. Nothing checks the range, so x and y must lie inside the picture.
inline engine::Color32 At(const std::vector<std::uint8_t>& bytes, int width, int x, int y) {
  const std::uint8_t* p = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

struct CanvasOptions {
  int width = 64, height = 48;                          // texture and quad size
  std::shared_ptr<engine::Texture2D> materialPicture;   // picture on the material's "_MainTex"
  std::shared_ptr<engine::Texture2D> preset;            // preset tex (its size sizes the canvas)
  std::string materialName = "CanvasMat";
  std::vector<std::string> properties = {"_MainTex", "_MaskTex", "_Color"};
  bool collider = true, filter = true, renderer = true;
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 euler{0, 0, 0};
  bool undo = false;  // add a PaintUndoManager
  std::function<void(Pinxel::Pinxel&)> configure;
};

class CanvasTest : public ::testing::Test {
 protected:
  // Declared before the application, which takes this folder as its data directory: members are
  // built in order and destroyed in reverse, so the folder outlasts the application.
  nolu::test::TempFolder tmp_{"nolu-paint"};
  engine::Application app{engine::ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  CanvasOptions options_;

  void SetUp() override {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
  }

  Pinxel::Pinxel* MakeCanvas(CanvasOptions options = {}) {
    // Each call replaces the kept options, so ScreenOf answers for the canvas made last.
    options_ = options;
    auto* go = engine::GameObject::Create("Canvas");
    go->transform()->SetPosition(options.position);
    go->transform()->SetEulerAngles(options.euler);
    auto mesh = engine::Mesh::Quad(static_cast<float>(options.width), static_cast<float>(options.height));
    if (options.filter) go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    if (options.renderer) {
      auto material = engine::Material::Create(options.materialName, options.properties);
      if (options.materialPicture) material->SetTexture("_MainTex", options.materialPicture);
      go->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    }
    if (options.collider) go->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
    auto* canvas = go->AddComponent<Pinxel::Pinxel>();
    // A preset may differ in size from the quad, which still takes width and height; ScreenOf then
    // no longer lands on matching pixels.
    canvas->tex = options.preset ? options.preset
                              : std::make_shared<engine::Texture2D>(options.width, options.height, engine::TextureFormat::RGBA32, false);
    canvas->paintLayerMask = engine::LayerMask::Everything();
    if (options.undo) go->AddComponent<Pinxel::PaintUndoManager>();
    // Runs last, so a test can override anything set above.
    if (options.configure) options.configure(*canvas);
    return canvas;
  }

  // Screen position of the centre of canvas pixel (x, y) of an unrotated canvas.
  engine::Vector2 ScreenOf(float x, float y) const {
    // The screen's centre is (540, 960). For a 64 by 48 canvas at the origin, pixel (0, 0) gives
    // 540 - 32 + 0.5 = 508.5 and 960 - 24 + 0.5 = 936.5.
    return {540.0f + options_.position.x - options_.width / 2.0f + x + 0.5f,
            960.0f + options_.position.y - options_.height / 2.0f + y + 0.5f};
  }

  void Frame() { app.RunFrames(1); }
  void Press(engine::Vector2 at) {
    engine::InputSource::SetPointer(at, true);
    Frame();
  }
  void MoveTo(engine::Vector2 at) {
    engine::InputSource::SetPointer(at, true);
    Frame();
  }
  void Release(engine::Vector2 at) {
    engine::InputSource::SetPointer(at, false);
    Frame();
  }
  // Press, hold at every point, release at the last.
  void Stroke(const std::vector<engine::Vector2>& points) {
    // Needs at least one point. One point runs two frames, press and release; three points run
    // four, since the release repeats the last point.
    Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    Release(points.back());
  }
  // Reads the canvas's own bytes, not what was uploaded to its texture.
  static engine::Color32 Pixel(const Pinxel::Pinxel& c, int x, int y) { return At(c.pixels, c.texWidth, x, y); }
  static int Count(const Pinxel::Pinxel& c, engine::Color32 color) { return c.CountPixelsOfColor(color); }
};

}  // namespace painttest
