/*
 * Watches PushManager set itself up and reads the outcome mostly from the log. It first checks the
 * push dependencies; only if they are available does it listen for tokens and messages, subscribe
 * to its topic and ask for permission. Each of these tasks ends through LogTaskCompletion, which
 * writes the result. The manager logs that a token or message arrived, but not its contents.
 * Destroying it removes its listeners.
 */
#include "services/PushManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "sdk/push/Messaging.h"

namespace {

using sdk::Api;
using sdk::Services;
using sdk::push::Messaging;

class PushManagerTest : public servicestest::ServicesTest {};

TEST_F(PushManagerTest, AvailableClientSetsUpTheTopicAndLogsTheTokenWithoutItsValue) {
  // Created before the manager, so that lines from the very start of the set-up are caught.
  engine::LogCapture log;
  PushManager* push = Make<PushManager>("PushManager");
  EXPECT_EQ(push->topic, "All");
  // Six frames cover the dependency check and then the topic and permission tasks, which begin
  // only after its answer.
  Frames(6);
  EXPECT_EQ(push->dependencyStatus, sdk::push::DependencyStatus::Available);
  EXPECT_TRUE(push->isInitialized());
  EXPECT_EQ(Messaging::subscribedTopics(), std::vector<std::string>{"All"});
  EXPECT_TRUE(log.Contains("Push messaging initialized"));
  EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
  EXPECT_TRUE(log.Contains("RequestPermissionAsync completed"));
  EXPECT_EQ(log.Count("Received a registration token"), 1u);
  const std::string& token = Messaging::issuedToken();
  // An empty token would be found at position 0 of any text, and the searches below would then
  // fail for the wrong reason.
  ASSERT_FALSE(token.empty());
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find(token), std::string::npos) << e.text;
  for (const auto& e : engine::Log::History()) EXPECT_EQ(e.text.find(token), std::string::npos) << e.text;
}

TEST_F(PushManagerTest, UnavailableClientLogsOneErrorAndStaysOff) {
  Use("nopush");
  engine::LogCapture log;
  PushManager* push = Make<PushManager>("PushManager");
  Frames(6);
  int errors = 0;
  // The comparison adds 1 for an error line and 0 for any other.
  for (const auto& e : log.entries()) errors += e.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
  EXPECT_FALSE(push->isInitialized());
  // The set-up ends at the failed check: no topic call is made and no listener is left behind.
  EXPECT_EQ(Services::Count(Api::PushTopicSubscribe), 0);
  EXPECT_EQ(Messaging::tokenListenerCount(), 0);
}

TEST_F(PushManagerTest, TaskOutcomesAreLoggedWithTheirErrors) {
  PushManager* push = Make<PushManager>("PushManager");
  struct Case {
    sdk::Task<> task;
    bool answer;
    std::vector<std::string> lines;
  };
  // Each case is a finished task, the wanted answer and the exact log lines in order. Only success
  // answers true. A fault writes one heading and then a line per error, with
  // "Error.PermissionDenied: " in front of a push error and the bare message for the disk error.
  std::vector<Case> cases;
  cases.push_back({sdk::Task<>::FromCanceled(), false, {"Op canceled."}});
  cases.push_back({sdk::Task<>::FromResult(), true, {"Op completed"}});
  cases.push_back({sdk::Task<>::FromErrors({sdk::push::MakeError(sdk::push::ErrorCode::PermissionDenied, "not allowed"),
                                            sdk::TaskError{"", 9, "disk full"}}),
                   false,
                   {"Op encounted an error.", "Error.PermissionDenied: not allowed", "disk full"}});
  for (const Case& c : cases) {
    // A new capture for each case, so lines holds only what this task wrote.
    engine::LogCapture log;
    EXPECT_EQ(push->LogTaskCompletion(c.task, "Op"), c.answer);
    std::vector<std::string> lines;
    for (const auto& e : log.entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(PushManagerTest, MessagesAreLoggedUntilTheManagerIsDestroyed) {
  PushManager* push = Make<PushManager>("PushManager");
  Frames(6);
  engine::LogCapture log;
  Messaging::SimulateIncomingMessage(sdk::push::Message{.body = "secret sale"});
  Frames(2);
  EXPECT_EQ(log.Count("Received a new message"), 1u);
  EXPECT_FALSE(log.Contains("secret sale"));
  // Both counts fall to zero only after the next frame, when the object is really removed.
  engine::Destroy(push->gameObject());
  Frames(1);
  EXPECT_EQ(Messaging::messageListenerCount(), 0);
  EXPECT_EQ(Messaging::tokenListenerCount(), 0);
}

TEST_F(PushManagerTest, FailedTopicSubscriptionIsLoggedByName) {
  Use("topic-error");
  engine::LogCapture log;
  Make<PushManager>("PushManager");
  Frames(6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SubscribeAsync encounted an error."));
  EXPECT_TRUE(log.Contains("Error.TopicSubscriptionFailed: "));
  // The failed topic does not hold up the permission request, which still completes.
  EXPECT_TRUE(log.Contains("RequestPermissionAsync completed"));
}

TEST_F(PushManagerTest, SecondManagerRemovesItsOwnObject) {
  PushManager* first = Make<PushManager>("PushManager");
  Make<PushManager>("PushManager2");
  Frames(6);
  EXPECT_EQ(PushManager::Instance.get(), first);
  EXPECT_EQ(engine::GameObject::Find("PushManager2"), nullptr);
  // One check for two managers: the duplicate was removed before it began any set-up, so nothing
  // is subscribed twice.
  EXPECT_EQ(Services::Count(Api::PushDependencyCheck), 1);
}

}  // namespace
