#pragma once
// Value types of the simulated push-messaging client.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Task.h"

namespace sdk::push {

// Whether the client's platform dependencies are usable.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

// The client's own error codes; they travel in TaskError with domain kErrorDomain.
enum class ErrorCode {
  None = 0,
  Unknown = 1,
  ServiceUnavailable = 2,
  InvalidTopicName = 3,
  TopicSubscriptionFailed = 4,
  PermissionDenied = 5,
};
std::string_view ToString(ErrorCode code);

inline constexpr std::string_view kErrorDomain = "push";

// The client's code when `error` is of the client's own kind; nothing for any other failure.
std::optional<ErrorCode> PushErrorCode(const TaskError& error);
TaskError MakeError(ErrorCode code, std::string message);

struct Message {
  std::string messageId;
  std::string from;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

struct MessageReceivedEventArgs {
  Message message;
};

struct TokenReceivedEventArgs {
  std::string token;  // a credential: never written to a log
};

}  // namespace sdk::push
