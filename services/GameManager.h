#pragma once
// Runs the advertising start-up after the Start tap: consent (with the form where required), the
// tracking permission, the SDK's start, the preloading of ads, then the caller's continuation.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "services/GameSettings.h"

class GameManager : public engine::Component {
 public:
  static inline engine::Singleton<GameManager> Instance;

  ::GameSettings gameSettings;
  // Runs when the start-up is over (the front end loads the studio with it).
  std::function<void()> initAdsCallback;

  const ::GameSettings& GameSettings() const { return gameSettings; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Remembers callback and runs the consent step; the start-up continues from its completion.
  void InitAds(std::function<void()> callback);
  // The consent step; complete gets the failure's message, or nothing.
  void GatherConsent(std::function<void(const std::optional<std::string>& error)> complete);
  // The tracking-permission answer (not itself used): starts the SDK, preloads, continues.
  void HandlerRequestTA(bool isAgree);

 private:
  int _taListener = 0;
};
