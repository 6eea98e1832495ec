/*
 * Push messaging starts as a chain: the dependency check has to report Available before the
 * listeners are registered and the topic and permission requests go out. Callbacks from the SDK
 * hold a Ref to the component and test it before use, since an answer can arrive when the
 * component is gone. The listener ids kept at registration are what OnDestroy later uses to
 * unregister.
 */
#include "services/PushManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/push/Messaging.h"

using sdk::push::DependencyStatus;
using sdk::push::Messaging;

void PushManager::Awake() { Instance.KeepFirst(this); }

void PushManager::Start() {
  engine::Ref<PushManager> self(this);
  sdk::push::PushApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread([self](const sdk::Task<DependencyStatus>& task) {
    if (!self) return;
    // A check that did not complete has no status to trust.
    self->dependencyStatus = task.IsCompleted() ? task.Result() : DependencyStatus::UnavailableOther;
    if (self->dependencyStatus == DependencyStatus::Available) {
      self->InitializePush();
    } else {
      // Nothing is registered on this path, so isInitialized() stays false and OnDestroy has no
      // ids to remove.
      engine::Log::Error("Could not resolve all push dependencies: " + std::string(sdk::push::ToString(self->dependencyStatus)));
    }
  });
}

void PushManager::InitializePush() {
  engine::Ref<PushManager> self(this);
  // Both listeners go in before the subscription and permission requests, so that a token or
  // message arriving in answer to them finds a handler.
  _messageListener = Messaging::AddMessageReceivedListener([self](const sdk::push::MessageReceivedEventArgs& e) {
    if (self) self->OnMessageReceived(e);
  });
  _tokenListener = Messaging::AddTokenReceivedListener([self](const sdk::push::TokenReceivedEventArgs& e) {
    if (self) self->OnTokenReceived(e);
  });
  Messaging::SubscribeAsync(topic).ContinueWithOnMainThread([self](const sdk::Task<>& task) {
    if (self) self->LogTaskCompletion(task, "SubscribeAsync");
  });
  engine::Log::Info("Push messaging initialized");
  Messaging::RequestPermissionAsync().ContinueWithOnMainThread([self](const sdk::Task<>& task) {
    if (self) self->LogTaskCompletion(task, "RequestPermissionAsync");
  });
  // Set once the requests are sent, not when they are answered: a failed subscription or a refused
  // permission still leaves this true.
  _isInitialized = true;
}

void PushManager::OnDestroy() {
  // An id of 0 means no registration. Resetting both ids afterwards makes a second call do
  // nothing.
  if (_tokenListener != 0) Messaging::RemoveTokenReceivedListener(_tokenListener);
  if (_messageListener != 0) Messaging::RemoveMessageReceivedListener(_messageListener);
  _tokenListener = _messageListener = 0;
}

void PushManager::OnMessageReceived(const sdk::push::MessageReceivedEventArgs&) {
  engine::Log::Info("Received a new message");
}

void PushManager::OnTokenReceived(const sdk::push::TokenReceivedEventArgs&) {
  // The token is a credential of this device: its arrival is logged, never its value.
  engine::Log::Info("Received a registration token");
}

// Only Completed gives true. A task that is still running gives false and logs nothing.
bool PushManager::LogTaskOutcome(sdk::TaskStatus status, const std::vector<sdk::TaskError>& errors, std::string_view operation) {
  std::string name(operation);
  switch (status) {
    case sdk::TaskStatus::Canceled:
      engine::Log::Warning(name + " canceled.");
      return false;
    case sdk::TaskStatus::Faulted:
      engine::Log::Error(name + " encounted an error.");
      for (const sdk::TaskError& error : errors) {
        std::string prefix;
        // Errors without a push code are logged with their message alone.
        if (auto code = sdk::push::PushErrorCode(error)) prefix = "Error." + std::string(sdk::push::ToString(*code)) + ": ";
        engine::Log::Error(prefix + error.message);
      }
      return false;
    case sdk::TaskStatus::Completed:
      engine::Log::Info(name + " completed");
      return true;
    case sdk::TaskStatus::Running:
      break;
  }
  return false;
}
