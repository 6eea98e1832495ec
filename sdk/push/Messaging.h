#pragma once
// The simulated push-messaging client: dependency check, token and message notifications, topic
// subscription and the notification permission. Every answer arrives on the main thread later.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Task.h"
#include "sdk/push/PushTypes.h"

namespace sdk::push {

class PushApp {
 public:
  // Checks (and where possible fixes) what the client needs; answers the resulting status.
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
  // The last answer of the check; UnavailableOther until one arrived.
  static DependencyStatus lastStatus();
};

class Messaging {
 public:
  using TokenHandler = std::function<void(const TokenReceivedEventArgs&)>;
  using MessageHandler = std::function<void(const MessageReceivedEventArgs&)>;

  // A new listener gets the device's registration token in a later frame (when push is available).
  static int AddTokenReceivedListener(TokenHandler handler);
  static void RemoveTokenReceivedListener(int id);
  static int AddMessageReceivedListener(MessageHandler handler);
  static void RemoveMessageReceivedListener(int id);
  static int tokenListenerCount();
  static int messageListenerCount();

  static Task<> SubscribeAsync(std::string_view topic);
  static Task<> UnsubscribeAsync(std::string_view topic);
  // Asks the user to allow notifications.
  static Task<> RequestPermissionAsync();

  // The topics subscribed so far, in order.
  static std::vector<std::string> subscribedTopics();
  // The token issued to this device, empty until one was issued. For tests that check it is not logged.
  static const std::string& issuedToken();

  // Delivers a message as if it came from the server, in a later frame (scripts and tests).
  static void SimulateIncomingMessage(Message message);
};

}  // namespace sdk::push
