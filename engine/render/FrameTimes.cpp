/*
 * Collects frame times per scene name in one process-wide list and turns them into figures. Record
 * creates a scene's entry on first sight, Summary computes the percentiles when asked, and Report
 * formats that summary as text, one line per scene.
 */
#include "engine/render/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct Scene {
  std::string name;
  std::size_t frames = 0, drawn = 0;
  double max = 0;
  std::vector<double> recent;  // ring of the latest kKept frame times
};

std::vector<Scene>& Scenes() {
  static std::vector<Scene> scenes;
  return scenes;
}

// Takes a copy because nth_element reorders it, which would break the ring's age order. Ten values
// with p 0.95 give index 9, and the cap keeps p 1 in range.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const std::size_t at = std::min(v.size() - 1, std::size_t(p * double(v.size())));
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(at), v.end());
  return v[at];
}

}  // namespace

void FrameTimes::Record(const std::string& scene, double milliseconds, bool drawn) {
  auto& scenes = Scenes();
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& s) { return s.name == scene; });
  if (it == scenes.end()) it = scenes.insert(scenes.end(), Scene{scene, 0, 0, 0, {}});
  if (it->recent.size() < kKept) {
    it->recent.push_back(milliseconds);
  } else {
    // Once the ring is full, the frame count modulo its size points at the oldest entry.
    it->recent[it->frames % kKept] = milliseconds;
  }
  ++it->frames;
  if (drawn) ++it->drawn;
  // Covers every frame since the last Clear, while the percentiles see just the ring.
  it->max = std::max(it->max, milliseconds);
}

std::vector<FrameTimes::SceneSummary> FrameTimes::Summary() {
  std::vector<SceneSummary> out;
  for (const Scene& s : Scenes()) out.push_back({s.name, s.frames, s.drawn, Percentile(s.recent, 0.5), Percentile(s.recent, 0.95), s.max});
  return out;
}

std::string FrameTimes::Report() {
  std::string out;
  for (const SceneSummary& s : Summary()) {
    char line[256];
    std::snprintf(line, sizeof line, "frame times %s: %zu frames, %zu drawn, p50 %.2f ms, p95 %.2f ms, max %.2f ms\n",
                  s.scene.empty() ? "(no scene)" : s.scene.c_str(), s.frames, s.drawn, s.p50, s.p95, s.max);
    out += line;
  }
  return out;
}

void FrameTimes::Clear() { Scenes().clear(); }

}  // namespace engine
