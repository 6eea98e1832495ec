#pragma once
// A PNG encoding on a thread of its own, so that no frame waits for deflate: start it with the
// pixels (moved in, owned by the job until it ends), look at ready() in later frames, then take
// the file's bytes. A failure is logged by Take, on the thread that takes the result.
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/assets/Png.h"

namespace engine {

class PngEncodeJob {
 public:
  PngEncodeJob(int width, int height, PngChannels channels, std::vector<std::uint8_t> pixels,
               PngEncodeOptions options = {});
  // Waits for the encoding if it still runs (its pixels must outlive it).
  ~PngEncodeJob();
  PngEncodeJob(const PngEncodeJob&) = delete;
  PngEncodeJob& operator=(const PngEncodeJob&) = delete;

  // Whether Take would return at once.
  bool ready() const;
  // The PNG file (empty on failure, logged); waits when not ready. Once only: later calls give empty.
  std::vector<std::uint8_t> Take();

 private:
  struct Outcome {
    std::vector<std::uint8_t> png;
    std::string error;
  };
  std::future<Outcome> outcome_;
};

}  // namespace engine
