#pragma once
// How long the frames of each scene took (the frame loop's step, drawing and presenting), for
// `--stats` and the script's dump. Kept per scene name in a bounded window of recent frames.
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  struct SceneSummary {
    std::string scene;
    std::size_t frames = 0;  // frames recorded (the percentiles cover the latest kKept)
    std::size_t drawn = 0;   // of those, frames whose picture the renderer drew
    double p50 = 0, p95 = 0;  // milliseconds
    double max = 0;           // the slowest of all recorded frames, milliseconds
  };
  static constexpr std::size_t kKept = 4096;

  // `drawn`: the frame's time includes rendering the screen (a frame of game logic alone does not).
  static void Record(const std::string& scene, double milliseconds, bool drawn = true);
  // Scenes in the order they were first seen.
  static std::vector<SceneSummary> Summary();
  // One line per scene: "frame times SCENE: N frames, N drawn, p50 X ms, p95 Y ms, max Z ms".
  static std::string Report();
  static void Clear();
};

}  // namespace engine
