#include "engine/assets/PngEncodeJob.h"

#include <chrono>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

PngEncodeJob::PngEncodeJob(int width, int height, PngChannels channels, std::vector<std::uint8_t> pixels,
                           PngEncodeOptions options) {
  // Shared, so that the pixels are still at hand if no thread can be started.
  auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
  auto encode = [width, height, channels, options, shared] {
    Outcome o;
    o.png = EncodePngQuietly(width, height, channels, *shared, options, o.error);
    return o;
  };
  try {
    outcome_ = std::async(std::launch::async, encode);
  } catch (const std::system_error&) {
    // No thread to be had: encoded here and now.
    std::promise<Outcome> now;
    now.set_value(encode());
    outcome_ = now.get_future();
  }
}

PngEncodeJob::~PngEncodeJob() {
  if (outcome_.valid()) outcome_.wait();
}

bool PngEncodeJob::ready() const {
  return !outcome_.valid() || outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::uint8_t> PngEncodeJob::Take() {
  if (!outcome_.valid()) return {};
  Outcome o = outcome_.get();
  if (!o.error.empty()) Log::Error(o.error);
  return std::move(o.png);
}

}  // namespace engine
