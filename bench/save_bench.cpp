// The frames of a save over a slot in the real dressing room, each frame stepped and drawn as the
// window draws it, at the reference 1080 x 1920 and at 2160 x 3840: the tap on the save button (the
// question comes up with the slot's thumbnail), the tap on yes (the four 768 x 768 layer pictures
// taken), and the slowest frame after it until the panels are back (the layers' and the thumbnail's
// encodings, the doll rendered at 1080 x 1920 and read back, the slot's commit: journal, renames,
// record). Counters give the PNG sizes with the save's encoder settings and, for comparison, with
// libpng's default compression and filters; the thumbnail's encoding time with and without row
// filters. NOLU_BENCH_TRACE=1 prints every frame of the last save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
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
  explicit Game(int height)
      : app{ApplicationOptions{.headless = true, .dataDir = dir, .screenWidth = height * 9 / 16, .screenHeight = height}} {
    content::RegisterScenes();
    app.LoadScene("IntroScene");
    app.RunFrames(2);
    app.LoadScene("ClothScene");
    app.RunSeconds(3);
    int seed = 0;
    for (FaceMaskChecker* m : FindObjectsOfType<FaceMaskChecker>())
      if (auto* raw = m->GetComponent<RawImage>(); raw && raw->texture) Paint(*raw->texture, seed++);
  }
  // A whole frame: the game's step and the screen drawn as the window draws it.
  double RunFrame() {
    const auto t = Clock::now();
    app.Step(1.0f / 60);
    Renderer::RenderFrame(frame);
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  }
  static std::string Dir() {
    Log::SetStderrEnabled(false);
    const std::string d = (std::filesystem::temp_directory_path() / "nolu-save-bench").string();
    std::filesystem::remove_all(d);
    return d;
  }
  std::string dir = Dir();
  Application app;
  engine::Frame frame;
};

// The frames of one whole save over slot 1.
struct SaveFrames {
  double ask = 0;       // the save button's tap: the question comes up (0 when the slot was empty)
  double tap = 0;       // the tap that starts the save
  double slowest = 0;   // the slowest frame after it, until the panels are back in place
  int frames = 0;       // frames from the tap until the save is over
  std::vector<double> all;
};

// False when the save did not run or did not write its thumbnail.
bool Save(Game& g, SaveFrames& out) {
  SaveLoadMgr* mgr = SaveLoadMgr::GetInst();
  if (!mgr) return false;
  mgr->_SaveIdx = 1;
  const std::filesystem::path thumb = slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1);
  const bool asks = std::filesystem::exists(thumb);
  std::filesystem::remove(thumb);
  out = {};
  mgr->SaveXml(0);
  if (asks) {
    if (!mgr->_confirm || !mgr->_confirm->IsAsking()) return false;
    out.ask = g.RunFrame();
    out.all.push_back(out.ask);
    mgr->_confirm->OnClickYes();
  }
  out.tap = g.RunFrame();
  out.all.push_back(out.tap);
  if (!mgr->IsSaving()) return false;
  while (mgr->IsSaving() && out.frames < 600) {
    const double ms = g.RunFrame();
    out.all.push_back(ms);
    out.slowest = std::max(out.slowest, ms);
    ++out.frames;
  }
  // The panels slide back and the banner returns.
  for (int i = 0; i < 30; ++i) {
    const double ms = g.RunFrame();
    out.all.push_back(ms);
    out.slowest = std::max(out.slowest, ms);
  }
  return !mgr->IsSaving() && std::filesystem::is_regular_file(thumb);
}

void BM_SaveFrames(benchmark::State& state) {
  Game g(int(state.range(0)));
  SaveFrames f;
  if (!Save(g, f)) {  // the first save fills the slot, so that every timed save is asked about
    state.SkipWithError("the save did not write its slot");
    return;
  }
  std::vector<double> ask, tap, slowest;
  for (auto _ : state) {
    if (!Save(g, f) || f.ask == 0) {
      state.SkipWithError("the save did not ask, or did not write its slot");
      return;
    }
    ask.push_back(f.ask);
    tap.push_back(f.tap);
    slowest.push_back(f.slowest);
    if (std::getenv("NOLU_BENCH_TRACE")) {
      const auto at = std::max_element(f.all.begin() + 2, f.all.end());
      std::fprintf(stderr, "slowest frame after the tap: %.1f ms, frame %d of %d\n", *at, int(at - f.all.begin()), int(f.all.size()));
    }
    state.SetIterationTime(std::max({f.ask, f.tap, f.slowest}) / 1000);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::vector<double> idle;
  for (int i = 0; i < 30; ++i) idle.push_back(g.RunFrame());
  state.counters["ask_ms"] = median(ask);
  state.counters["tap_ms"] = median(tap);
  state.counters["slowest_after_ms"] = median(slowest);
  state.counters["worst_ms"] = *std::max_element(slowest.begin(), slowest.end());
  state.counters["save_frames"] = f.frames;
  state.counters["idle_frame_ms"] = median(idle);
  if (std::getenv("NOLU_BENCH_TRACE")) {
    std::fprintf(stderr, "frames of the last save at %d:", int(state.range(0)));
    for (double ms : f.all) std::fprintf(stderr, " %.1f", ms);
    std::fprintf(stderr, "\n");
  }
}

// The files of a save: their sizes against libpng's defaults, the thumbnail's encoding time.
void BM_SaveFiles(benchmark::State& state) {
  Game g(1920);
  SaveFrames f;
  for (auto _ : state) {
    if (!Save(g, f)) {
      state.SkipWithError("the save did not write its slot");
      return;
    }
    state.SetIterationTime(f.slowest / 1000);
  }
  double fast = 0, plain = 0;
  for (FaceMaskChecker* m : FindObjectsOfType<FaceMaskChecker>()) {
    auto* raw = m->GetComponent<RawImage>();
    fast += raw->texture->EncodeToPNG(slotstore::kLayerPng).size();
    plain += raw->texture->EncodeToPNG(PngEncodeOptions{.fast = false}).size();
  }
  state.counters["layers_png_kb"] = fast / 1024;
  state.counters["layers_libpng_default_kb"] = plain / 1024;
  state.counters["layers_size_ratio"] = fast / plain;
  Result<PngImage> shot = DecodePngFile(slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1));
  if (!shot) {
    state.SkipWithError("no thumbnail to read back");
    return;
  }
  std::vector<std::uint8_t> rgb;
  rgb.reserve(shot->rgba.size() / 4 * 3);
  for (std::size_t i = 0; i < shot->rgba.size(); i += 4) rgb.insert(rgb.end(), shot->rgba.begin() + i, shot->rgba.begin() + i + 3);
  // Encoding time of the save's settings against the same settings without row filters, alternated.
  PngEncodeOptions unfiltered = slotstore::kThumbPng;
  unfiltered.rowFilters = false;
  double fastMs = 1e9, unfilteredMs = 1e9, thumb = 0, plainUnfiltered = 0;
  for (int i = 0; i < 5; ++i) {
    auto t = Clock::now();
    thumb = double(EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, slotstore::kThumbPng).size());
    fastMs = std::min(fastMs, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    t = Clock::now();
    plainUnfiltered = double(EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, unfiltered).size());
    unfilteredMs = std::min(unfilteredMs, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  const double thumbPlain = EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, {.fast = false}).size();
  state.counters["thumb_png_kb"] = thumb / 1024;
  state.counters["thumb_unfiltered_kb"] = plainUnfiltered / 1024;
  state.counters["thumb_libpng_default_kb"] = thumbPlain / 1024;
  state.counters["thumb_size_ratio"] = thumb / thumbPlain;
  state.counters["thumb_encode_ms"] = fastMs;
  state.counters["thumb_unfiltered_encode_ms"] = unfilteredMs;
}

BENCHMARK(BM_SaveFrames)->Arg(1920)->Arg(3840)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_SaveFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
