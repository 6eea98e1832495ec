// The frames of a save in the real dressing room: the frame of the save tap (four 768 x 768 layer
// pictures copied and handed to their encodings) and the slowest frame after it (staging a layer,
// the doll rendered at 1080 x 1920 and read back, staging the thumbnail, committing the slot:
// journal, renames, record). Counters give the PNG sizes with the save's encoder settings
// and, for comparison, with libpng's default compression and filters; the thumbnail's encoding time
// with and without row filters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotConfirm.h"
#include "slots/SlotStore.h"
#include "studio/FaceMaskChecker.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Make-up as a player leaves it: a few soft coloured blobs on the transparent layer.
void Paint(Texture2D& t, int seed) {
  auto& px = t.rawData();
  const int w = t.width(), h = t.height();
  for (int b = 0; b < 6; ++b) {
    const float cx = w * (0.25f + 0.1f * ((seed + b) % 6)), cy = h * (0.3f + 0.07f * b), r = w * 0.08f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float d = std::hypot(x - cx, y - cy) / r;
        if (d >= 1) continue;
        std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
        p[0] = static_cast<std::uint8_t>(180 + 10 * seed);
        p[1] = static_cast<std::uint8_t>(60 + 20 * b);
        p[2] = 120;
        p[3] = static_cast<std::uint8_t>(255 * (1 - d * d));
      }
  }
  t.Apply();
}

struct Game {
  Game() {
    Log::SetStderrEnabled(false);
    std::filesystem::remove_all(dir);
    content::RegisterScenes();
    app.LoadScene("IntroScene");
    app.RunFrames(2);
    app.LoadScene("ClothScene");
    app.RunSeconds(3);
    int seed = 0;
    for (FaceMaskChecker* m : FindObjectsOfType<FaceMaskChecker>())
      if (auto* raw = m->GetComponent<RawImage>(); raw && raw->texture) Paint(*raw->texture, seed++);
  }
  std::string dir = (std::filesystem::temp_directory_path() / "nolu-save-bench").string();
  Application app{ApplicationOptions{.headless = true, .dataDir = dir}};
};

Game& TheGame() {
  static Game game;
  return game;
}

// One whole save over slot 1 (the question is answered yes); the time of its tap frame and of the
// slowest frame after it. Both are whole game frames, the game's own drawing included. False when
// the save did not run or did not write its thumbnail.
bool Save(double& tapMs, double& captureMs) {
  Game& g = TheGame();
  SaveLoadMgr* mgr = SaveLoadMgr::GetInst();
  mgr->_SaveIdx = 1;
  const std::filesystem::path thumb = slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1);
  std::filesystem::remove(thumb);
  const auto t0 = Clock::now();
  mgr->SaveXml(0);
  if (mgr->_confirm && mgr->_confirm->IsAsking()) mgr->_confirm->OnClickYes();
  g.app.Step(1.0f / 60);
  tapMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  if (!mgr->IsSaving()) return false;
  captureMs = 0;
  while (mgr->IsSaving()) {
    const auto t = Clock::now();
    g.app.Step(1.0f / 60);
    captureMs = std::max(captureMs, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  return std::filesystem::is_regular_file(thumb);
}

void BM_SaveTapFrame(benchmark::State& state) {
  for (auto _ : state) {
    double tap, capture;
    if (!Save(tap, capture)) {
      state.SkipWithError("the save did not write its slot");
      return;
    }
    state.SetIterationTime(tap / 1000);
  }
  double fast = 0, plain = 0;
  for (FaceMaskChecker* m : FindObjectsOfType<FaceMaskChecker>()) {
    auto* raw = m->GetComponent<RawImage>();
    fast += raw->texture->EncodeToPNG(slotstore::kLayerPng).size();
    plain += raw->texture->EncodeToPNG(PngEncodeOptions{.fast = false}).size();
  }
  state.counters["layers_png_kb"] = fast / 1024;
  state.counters["layers_libpng_default_kb"] = plain / 1024;
  state.counters["size_ratio"] = fast / plain;
}

void BM_SaveCaptureFrame(benchmark::State& state) {
  for (auto _ : state) {
    double tap, capture;
    if (!Save(tap, capture)) {
      state.SkipWithError("the save did not write its slot");
      return;
    }
    state.SetIterationTime(capture / 1000);
  }
  // The same game frame without a save, for comparison.
  std::vector<double> idle;
  for (int i = 0; i < 30; ++i) {
    const auto t = Clock::now();
    TheGame().app.Step(1.0f / 60);
    idle.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  std::sort(idle.begin(), idle.end());
  state.counters["idle_frame_ms"] = idle[idle.size() / 2];
  Result<PngImage> shot = DecodePngFile(slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1));
  if (!shot) return;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(shot->rgba.size() / 4 * 3);
  for (std::size_t i = 0; i < shot->rgba.size(); i += 4) rgb.insert(rgb.end(), shot->rgba.begin() + i, shot->rgba.begin() + i + 3);
  // Encoding time of the save's settings against the same settings without row filters, alternated.
  PngEncodeOptions unfiltered = slotstore::kThumbPng;
  unfiltered.rowFilters = false;
  double fastMs = 1e9, unfilteredMs = 1e9, fast = 0, plainUnfiltered = 0;
  for (int i = 0; i < 5; ++i) {
    auto t = Clock::now();
    fast = double(EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, slotstore::kThumbPng).size());
    fastMs = std::min(fastMs, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    t = Clock::now();
    plainUnfiltered = double(EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, unfiltered).size());
    unfilteredMs = std::min(unfilteredMs, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  const double plain = EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, {.fast = false}).size();
  state.counters["thumb_png_kb"] = fast / 1024;
  state.counters["thumb_unfiltered_kb"] = plainUnfiltered / 1024;
  state.counters["thumb_libpng_default_kb"] = plain / 1024;
  state.counters["size_ratio"] = fast / plain;
  state.counters["thumb_encode_ms"] = fastMs;
  state.counters["thumb_unfiltered_encode_ms"] = unfilteredMs;
}

BENCHMARK(BM_SaveTapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SaveCaptureFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
