#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

// Built on first use: slots are statics of other files, constructed in no known order.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ClearWithApplication(std::function<void()> reset) {
  if (reset) Resets().push_back(std::move(reset));
}

void ClearApplicationStatics() {
  for (auto& reset : Resets()) reset();
}

}  // namespace engine
