/*
 * The component drives itself from Awake and Start and then reacts to SDK callbacks; outside code
 * can read its status and whether the requests were sent.
 */
#pragma once
// Registers the device for push messages and subscribes it to one topic.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "sdk/Task.h"
#include "sdk/push/PushTypes.h"

class PushManager : public engine::Component {
 public:
  static inline engine::Singleton<PushManager> Instance;

  // Starts as unavailable, so a reader that comes before the check has ended does not take push
  // for ready.
  sdk::push::DependencyStatus dependencyStatus = sdk::push::DependencyStatus::UnavailableOther;
  // Read once, when InitializePush subscribes; a later change does not move the subscription.
  std::string topic = "All";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnMessageReceived(const sdk::push::MessageReceivedEventArgs& e);
  void OnTokenReceived(const sdk::push::TokenReceivedEventArgs& e);

  // Logs how a push task ended; true when it completed.
  template <class T>
  bool LogTaskCompletion(const sdk::Task<T>& task, std::string_view operation) {
    // Only the status and the errors are taken from the task, so one non-template function serves
    // tasks of different result types.
    return LogTaskOutcome(task.status(), task.errors(), operation);
  }

  bool isInitialized() const { return _isInitialized; }

 private:
  void InitializePush();
  static bool LogTaskOutcome(sdk::TaskStatus status, const std::vector<sdk::TaskError>& errors, std::string_view operation);

  bool _isInitialized = false;
  int _tokenListener = 0;
  int _messageListener = 0;
};
