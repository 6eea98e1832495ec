#pragma once
// The simulated tracking-permission prompt of platforms that have one.
#include <functional>
#include <string_view>

namespace sdk::tracking {

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };
std::string_view ToString(AuthorizationStatus status);

class TrackingPrompt {
 public:
  // Asks the user once; later requests answer the stored choice without asking. The answer
  // arrives on the main thread in a later frame.
  static void RequestAuthorization(std::function<void(AuthorizationStatus)> onAnswer);
  static AuthorizationStatus status();
};

}  // namespace sdk::tracking
