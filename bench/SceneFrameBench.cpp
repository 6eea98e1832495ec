// A whole frame of each registered scene (the game's and the samples'): the frame loop's step and
// the renderer, at the 1080 x 1920 reference size and at the 540 x 960 window. Each scene first runs
// two seconds so its entry animations are over; then a child's gesture runs every frame:
//   studio: the soap picked up from its slot and dragged round the face (its canvas must change);
//   dressing room: a shirt tapped every 18 frames (each tap must change what the doll wears);
//   others that take a stroke: the pointer down, circling over the middle of the screen.
// Reported: p50, p95 and max in milliseconds, and the median as a share of the 16.7 ms budget of a
// 60 Hz frame. The second argument 0 runs the same frames with the renderer's shortcuts off, as the
// yardstick. Each runs 360 frames (six seconds of play, twenty taps in the dressing room).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "bench/FrameTimeCounters.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "paint/Pinxel.h"
#include "studio/ColorButton.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"

namespace {

enum class Gesture { None, Circle, Soap, ShirtTaps };

// What the doll wears: the sprite and switch of each of her slot images.
std::vector<const void*> Worn(const ClothIconCreator& wardrobe) {
  std::vector<const void*> out;
  for (const auto& target : wardrobe._Targets) {
    const engine::Image* image = target.get();
    out.push_back(image ? image->sprite.get() : nullptr);
    out.push_back(image && image->isActiveAndEnabled() ? image : nullptr);
  }
  return out;
}

void BM_SceneFrame(benchmark::State& state, const char* scene, Gesture gesture) {
  const int height = int(state.range(0));
  // range(1) 0 draws every frame whole, call by call: the renderer without its shortcuts.
  engine::Renderer::SetShortcuts(state.range(1) != 0);
  engine::Log::SetStderrEnabled(false);
  engine::Application app(engine::ApplicationOptions{.headless = true, .dataDir = "/tmp/nolu-scene-bench", .screenWidth = height * 9 / 16,
                                                     .screenHeight = height});
  content::RegisterScenes();
  if (!engine::SceneManager::HasScene(scene)) {
    state.SkipWithError("scene not registered");
    return;
  }
  if (gesture == Gesture::ShirtTaps) {
    // The dressing room is reached from the title, whose front-end canvas it keeps.
    app.LoadScene("IntroScene");
    app.RunFrames(2);
  }
  app.LoadScene(scene);
  app.RunFrames(120);
  const float scale = float(height) / 1920.0f;

  // The studio: the soap taken from its slot; its canvas is what the stroke must change.
  Pinxel::Pinxel* face = nullptr;
  std::vector<std::uint8_t> faceBefore;
  if (gesture == Gesture::Soap) {
    app.RunSeconds(6.5f);  // the studio's entry video closes by itself
    engine::GameObject* faceObject = engine::GameObject::FindPath("MakingCanvas/GirlHolder/FaceLayer", false);
    engine::GameObject* soap = engine::GameObject::FindPath("MakingCanvas/ToolBoard/Board0/SoapToolSlot/SoapTool", false);
    engine::Camera* camera = engine::Camera::main();
    face = faceObject ? faceObject->GetComponent<Pinxel::Pinxel>() : nullptr;
    if (!face || !soap || !camera) {
      state.SkipWithError("the studio scene is missing its face canvas, soap or camera");
      return;
    }
    const engine::Vector3 at = camera->WorldToScreenPoint(soap->transform()->position());
    engine::InputSource::SetPointer({at.x, at.y}, true);
    app.RunFrames(1);
    if (!face->drawEnabled) {
      state.SkipWithError("pressing the soap did not pick it up");
      return;
    }
    faceBefore = face->pixels;
  }

  // The dressing room: the shirts on show; every tap must change what is worn.
  ClothIconCreator* wardrobe = nullptr;
  if (gesture == Gesture::ShirtTaps) {
    wardrobe = engine::FindObjectOfType<ClothIconCreator>(true);
    auto* menu = engine::FindObjectOfType<MenuCreateor>(true);
    if (!wardrobe || !menu) {
      state.SkipWithError("the dressing room has no wardrobe or category bar");
      return;
    }
    // Another category first: the bar's first tap on the category it starts on does not list it.
    menu->OnClickBottomButton(static_cast<int>(MENUSELECTOR::PANTS));
    app.RunSeconds(0.7f);
    menu->OnClickBottomButton(static_cast<int>(MENUSELECTOR::SHIRT));
    app.RunSeconds(1.0f);
    if (wardrobe->ButtonsOf(MENUSELECTOR::SHIRT)->size() < 5) {
      state.SkipWithError("the shirts did not come up");
      return;
    }
  }

  engine::Frame frame;
  engine::Renderer::RenderFrame(frame);
  int k = 0, taps = 0, wearChanges = 0;
  std::vector<const void*> wornAtTap;
  for (auto _ : state) {
    const auto start = benchframes::Clock::now();
    const float a = 0.08f * float(k);
    if (gesture == Gesture::Circle) {
      engine::InputSource::SetPointer({(540 + 250 * std::cos(a)) * scale, (1000 + 250 * std::sin(a)) * scale}, true);
    } else if (gesture == Gesture::Soap) {
      // About 30 reference pixels a frame round the face.
      const float r = 150 + 60 * std::sin(a * 0.46f);
      engine::InputSource::SetPointer({(540 + r * std::cos(a * 1.25f)) * scale, (1300 + r * std::sin(a * 1.25f)) * scale}, true);
    } else if (gesture == Gesture::ShirtTaps && k % 18 == 0) {
      if (taps > 0 && Worn(*wardrobe) != wornAtTap) ++wearChanges;
      wornAtTap = Worn(*wardrobe);
      if (auto* button = (*wardrobe->ButtonsOf(MENUSELECTOR::SHIRT))[std::size_t(1 + taps % 4)]->GetComponent<engine::Button>()) button->Press();
      ++taps;
    }
    ++k;
    app.RunFrames(1);
    engine::Renderer::RenderFrame(frame);
    benchmark::DoNotOptimize(frame.argb.data());
    benchframes::Record(scene, start);
  }
  if (gesture == Gesture::Soap) {
    engine::InputSource::SetPointer({0, 0}, false);
    if (face->pixels == faceBefore) state.SkipWithError("the soap stroke left the face canvas unchanged");
  }
  if (gesture == Gesture::ShirtTaps) {
    if (Worn(*wardrobe) != wornAtTap) ++wearChanges;
    if (wearChanges < taps) state.SkipWithError("a shirt tap did not change what the doll wears");
    state.counters["taps"] = taps;
  }
  benchframes::Report(state, scene);
  engine::Renderer::SetShortcuts(true);
}

#define SCENE_BENCH(name, gesture)                                                                                  \
  BENCHMARK_CAPTURE(BM_SceneFrame, name, #name, gesture)->ArgsProduct({{1920, 960}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(360)

SCENE_BENCH(IntroScene, Gesture::None);
SCENE_BENCH(MainScene, Gesture::Soap);
SCENE_BENCH(ClothScene, Gesture::ShirtTaps);
SCENE_BENCH(PaintDemo, Gesture::Circle);
SCENE_BENCH(UiSample, Gesture::None);
SCENE_BENCH(ShellSample, Gesture::None);
SCENE_BENCH(RenderSample, Gesture::Circle);
SCENE_BENCH(AdSample, Gesture::None);

}  // namespace

BENCHMARK_MAIN();
