#pragma once
// Start-up of the simulated ad SDK.
#include <functional>
#include <string>

namespace sdk::ads {

struct InitializationStatus {
  bool ready = true;
  std::string description;
};

class AdPlatform {
 public:
  // Starts the SDK; `onComplete` runs on the main thread in a later frame. Calling again once
  // started answers at once (next frame) with the same status.
  static void Start(std::function<void(const InitializationStatus&)> onComplete);
  static bool IsStarted();
  // Asks for every ad event on the main thread. The simulation always delivers there; the setting
  // is recorded so callers can be checked.
  static void SetRaiseAdEventsOnMainThread(bool onMainThread);
  static bool raiseAdEventsOnMainThread();
};

}  // namespace sdk::ads
