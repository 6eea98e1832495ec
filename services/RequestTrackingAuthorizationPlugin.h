#pragma once
// Bridge to the platform's tracking-permission prompt. Android has none: a request answers with
// agreement at once.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

class RequestTrackingAuthorizationPlugin {
 public:
  using RequestTAHandler = std::function<void(bool isAgree)>;
  using DelegateMessage = std::function<void(bool isAgree)>;

  static inline engine::RunScoped<engine::Event<bool>> OnRequestTA;

  static void RequestTrackingAuthorization();
  // Raises OnRequestTA(isAgree) if it has handlers.
  static void RequestTA(bool isAgree);
  // Entry point for a native prompt's answer.
  static void delegateMessageReceived(bool isAgree);
};
