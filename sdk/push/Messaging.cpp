/*
 * Simulates push messaging inside the process: tokens, messages, topics, permission and the
 * dependency check. Public calls work on one shared State, and most results come later through
 * detail::PostAnswer, with the services profile deciding between success and failure. Answers for
 * listeners look them up again when they run, so one removed in the meantime is not called.
 * ResetPush returns everything here to its starting values.
 */
#include "sdk/push/Messaging.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/Internal.h"

namespace sdk::push {
namespace {

struct State {
  // What lastStatus reports until a dependency check has finished.
  DependencyStatus lastStatus = DependencyStatus::UnavailableOther;
  std::map<int, Messaging::TokenHandler> tokenListeners;
  std::map<int, Messaging::MessageHandler> messageListeners;
  // Shared by both listener maps, so a token listener and a message listener never hold the same
  // id. It is raised before use, which makes the first id 1.
  int nextId = 0;
  // Empty until the first token answer runs; later listeners get the same token.
  std::string token;
  std::vector<std::string> topics;
};

State& S() {
  static State s;
  return s;
}

// A fixed sequence, so runs are repeatable; it only has to look like a device credential.
std::string MakeToken() {
  std::uint64_t x = 0x6e6f6c7570757368ull;
  std::string out = "sim-";
  for (int i = 0; i < 4; ++i) {
    x += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    char buf[17];
    // Zero padding fixes each part at 16 digits, so the token is "sim-" plus 64 digits, and the
    // buffer of 17 leaves room for the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(z));
    out += buf;
  }
  return out;
}

bool ValidTopic(std::string_view topic) {
  if (topic.empty() || topic.size() > 900) return false;
  // Compares characters directly, so the result does not depend on the locale: "news_1" passes,
  // "my topic" fails on its space.
  return std::all_of(topic.begin(), topic.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~' || c == '%';
  });
}

// Ends `task` after the answer delay the way the profile says; `faultError` is the failure it reports.
void EndLater(Task<> task, TaskOutcome outcome, TaskError faultError, std::function<void()> onCompleted = {}) {
  detail::PostAnswer([task, outcome, faultError = std::move(faultError), onCompleted = std::move(onCompleted)]() mutable {
    switch (outcome) {
      case TaskOutcome::Completed:
        // Runs before the task completes, so code waiting on the task finds the change already
        // made. A faulted or cancelled task skips it and leaves the state alone.
        if (onCompleted) onCompleted();
        task.Complete();
        break;
      case TaskOutcome::Faulted: task.Fault({std::move(faultError)}); break;
      case TaskOutcome::Canceled: task.Cancel(); break;
    }
  });
}

TaskError Unavailable() { return MakeError(ErrorCode::ServiceUnavailable, "Push messaging is not available on this device."); }

// The first reason to fail wins: push unavailable, then a bad name, then the profile's outcome.
// These failures arrive through the task, and the profile is read now and not when the answer
// runs.
Task<> TopicTask(Api api, std::string_view topic, bool subscribe) {
  detail::Record(api, std::string(topic));
  Task<> task;
  if (!Services::profile().pushAvailable) {
    EndLater(task, TaskOutcome::Faulted, Unavailable());
  } else if (!ValidTopic(topic)) {
    EndLater(task, TaskOutcome::Faulted, MakeError(ErrorCode::InvalidTopicName, "Invalid topic name '" + std::string(topic) + "'."));
  } else {
    // The callback keeps its own copy of the name, because the caller's view may no longer be
    // valid when it runs.
    EndLater(task, Services::profile().topicOutcome,
             MakeError(ErrorCode::TopicSubscriptionFailed, "The topic service did not accept the request."),
             [name = std::string(topic), subscribe] {
               auto& topics = S().topics;
               // Removing first prevents duplicates: subscribing to a again turns [a, b] into [b,
               // a]. Unsubscribing from an unknown topic changes nothing and still completes.
               std::erase(topics, name);
               if (subscribe) topics.push_back(name);
             });
  }
  return task;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
  // With no default case, a compiler can warn about an enumerator that is not handled; the return
  // below serves values outside the enum.
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

std::string_view ToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::None: return "None";
    case ErrorCode::Unknown: return "Unknown";
    case ErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case ErrorCode::InvalidTopicName: return "InvalidTopicName";
    case ErrorCode::TopicSubscriptionFailed: return "TopicSubscriptionFailed";
    case ErrorCode::PermissionDenied: return "PermissionDenied";
  }
  return "Unknown";
}

// An error from another domain gives no code, while an unknown number in this domain gives
// Unknown. PermissionDenied is the upper limit, so a code added after it needs this test changed.
std::optional<ErrorCode> PushErrorCode(const TaskError& error) {
  if (error.domain != kErrorDomain) return std::nullopt;
  if (error.code < 0 || error.code > static_cast<int>(ErrorCode::PermissionDenied)) return ErrorCode::Unknown;
  return static_cast<ErrorCode>(error.code);
}

TaskError MakeError(ErrorCode code, std::string message) {
  return {std::string(kErrorDomain), static_cast<int>(code), std::move(message)};
}

Task<DependencyStatus> PushApp::CheckAndFixDependenciesAsync() {
  detail::Record(Api::PushDependencyCheck);
  Task<DependencyStatus> task;
  detail::PostAnswer([task]() mutable {
    // The profile is read when the answer runs, so a change made after the call still counts. The
    // status is stored before the task completes, so lastStatus is already up to date for whoever
    // waits.
    DependencyStatus status =
        Services::profile().pushAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    S().lastStatus = status;
    task.Complete(status);
  });
  return task;
}

DependencyStatus PushApp::lastStatus() { return S().lastStatus; }

int Messaging::AddTokenReceivedListener(TokenHandler handler) {
  auto& s = S();
  int id = ++s.nextId;
  // Registered at once, but the token comes in a later answer even if it was issued before. With
  // push unavailable the listener is kept and no token is posted.
  s.tokenListeners[id] = std::move(handler);
  if (Services::profile().pushAvailable) {
    detail::PostAnswer([id] {
      auto& st = S();
      // Looked up by id because the listener may have been removed since the answer was posted.
      auto it = st.tokenListeners.find(id);
      if (it == st.tokenListeners.end()) return;
      if (st.token.empty()) {
        st.token = MakeToken();
        engine::Log::Info("SDK push: registration token issued");
      }
      TokenHandler handler = it->second;  // the handler may remove itself
      if (handler) handler(TokenReceivedEventArgs{st.token});
    });
  }
  return id;
}

void Messaging::RemoveTokenReceivedListener(int id) { S().tokenListeners.erase(id); }

int Messaging::AddMessageReceivedListener(MessageHandler handler) {
  auto& s = S();
  int id = ++s.nextId;
  s.messageListeners[id] = std::move(handler);
  return id;
}

void Messaging::RemoveMessageReceivedListener(int id) { S().messageListeners.erase(id); }

int Messaging::tokenListenerCount() { return static_cast<int>(S().tokenListeners.size()); }
int Messaging::messageListenerCount() { return static_cast<int>(S().messageListeners.size()); }

Task<> Messaging::SubscribeAsync(std::string_view topic) { return TopicTask(Api::PushTopicSubscribe, topic, true); }

Task<> Messaging::UnsubscribeAsync(std::string_view topic) { return TopicTask(Api::PushTopicUnsubscribe, topic, false); }

Task<> Messaging::RequestPermissionAsync() {
  detail::Record(Api::PushPermission);
  Task<> task;
  if (!Services::profile().pushAvailable) EndLater(task, TaskOutcome::Faulted, Unavailable());
  else
    EndLater(task, Services::profile().permissionOutcome,
             MakeError(ErrorCode::PermissionDenied, "The user did not allow notifications."));
  return task;
}

// Returns a copy, whereas issuedToken below refers to the live string, which fills when a token is
// issued and empties on reset.
std::vector<std::string> Messaging::subscribedTopics() { return S().topics; }

const std::string& Messaging::issuedToken() { return S().token; }

void Messaging::SimulateIncomingMessage(Message message) {
  // Checked at the time of the call; a message already posted is delivered even if the profile
  // changes afterwards.
  if (!Services::profile().pushAvailable) {
    engine::Log::Info("SDK push: message not delivered, push messaging is not available");
    return;
  }
  detail::PostAnswer([message = std::move(message)] {
    auto listeners = S().messageListeners;  // a handler may change the list
    engine::Log::Info("SDK push: message delivered to " + std::to_string(listeners.size()) + " listener(s)");
    // Loops over the copy but checks the live map, so a listener removed by an earlier handler is
    // skipped and one added during delivery misses this message.
    for (auto& [id, handler] : listeners)
      if (S().messageListeners.count(id) && handler) handler(MessageReceivedEventArgs{message});
  });
}

}  // namespace sdk::push

// Drops listeners, topics and the token together, and ids start again from 1.
void sdk::detail::ResetPush() { sdk::push::S() = {}; }
