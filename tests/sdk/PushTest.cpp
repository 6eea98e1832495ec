/*
 * Covers the simulated push client and the Task type it answers with. Calls to the client return
 * or queue work at once, and the results arrive while Frames() drains the main-thread queue and
 * ticks the services. The tests therefore look twice: right after the call, when nothing may have
 * been delivered, and again some frames later. The chosen profile decides how the dependency check
 * and the topic and permission tasks end. TaskTest checks the same late delivery on Task alone,
 * without the client.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "sdk/Task.h"
#include "sdk/push/Messaging.h"

namespace {

using namespace sdk::push;
using sdk::Api;
using sdk::Services;
using sdk::Task;
using sdk::TaskStatus;

class PushTest : public sdktest::SdkTest {};

TEST_F(PushTest, DependencyCheckAnswersTheProfilesAvailability) {
  for (bool available : {true, false}) {
    // SetUp runs once per test and not once per pass, so the second pass has to reset the services
    // itself before it picks its profile.
    Services::Reset();
    Use(available ? "default" : "nopush");
    auto task = PushApp::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(task.IsDone());
    std::vector<DependencyStatus> seen;
    task.ContinueWithOnMainThread([&](const Task<DependencyStatus>& t) { seen.push_back(t.Result()); });
    Frames(3);
    // Exactly one answer is wanted although three frames ran. The assert also guards the seen[0]
    // reads below.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    EXPECT_EQ(PushApp::lastStatus(), seen[0]);
  }
  EXPECT_EQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST_F(PushTest, TokenReachesEachListenerWithoutEverBeingLogged) {
  engine::LogCapture log;
  std::vector<std::string> a, b;
  int idA = Messaging::AddTokenReceivedListener([&](const TokenReceivedEventArgs& e) { a.push_back(e.token); });
  int idB = Messaging::AddTokenReceivedListener([&](const TokenReceivedEventArgs& e) { b.push_back(e.token); });
  // Removed before any frame runs. The token is delivered only to listeners still registered at
  // that time, so b stays empty although it was added before the token went out.
  Messaging::RemoveTokenReceivedListener(idB);
  EXPECT_TRUE(a.empty());
  Frames(3);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(a[0], Messaging::issuedToken());
  // The length keeps the log search below meaningful: a token of more than 20 characters will not
  // turn up in a log line by chance.
  EXPECT_GT(a[0].size(), 20u);
  EXPECT_TRUE(log.Contains("registration token issued"));
  EXPECT_EQ(log.Count(a[0]), 0u);
  Messaging::RemoveTokenReceivedListener(idA);
  EXPECT_EQ(Messaging::tokenListenerCount(), 0);
}

// The token needs no explicit request, so five frames are given in which an unwanted one could
// still arrive.
TEST_F(PushTest, NoTokenWhenPushIsUnavailable) {
  Use("nopush");
  int tokens = 0;
  Messaging::AddTokenReceivedListener([&](const TokenReceivedEventArgs&) { ++tokens; });
  Frames(5);
  EXPECT_EQ(tokens, 0);
}

TEST_F(PushTest, TopicAndPermissionTasksEndAsTheProfileSays) {
  // One row gives a profile, a topic and the ending of both tasks. The two outcomes are
  // independent: "topic-cancel,permission-error" cancels one task and faults the other, while
  // "nopush" faults both.
  struct Case {
    const char* profile;
    const char* topic;
    TaskStatus topicStatus;
    TaskStatus permissionStatus;
    ErrorCode topicError;  // None when not faulted
  };
  const Case cases[] = {
      {"default", "All", TaskStatus::Completed, TaskStatus::Completed, ErrorCode::None},
      {"topic-error", "All", TaskStatus::Faulted, TaskStatus::Completed, ErrorCode::TopicSubscriptionFailed},
      {"topic-cancel,permission-error", "All", TaskStatus::Canceled, TaskStatus::Faulted, ErrorCode::None},
      {"permission-cancel", "All", TaskStatus::Completed, TaskStatus::Canceled, ErrorCode::None},
      {"nopush", "All", TaskStatus::Faulted, TaskStatus::Faulted, ErrorCode::ServiceUnavailable},
      {"default", "bad topic!", TaskStatus::Faulted, TaskStatus::Completed, ErrorCode::InvalidTopicName},
  };
  for (const Case& c : cases) {
    Services::Reset();
    Use(c.profile);
    // Both tasks are started before any frame runs, so they are pending together and neither may
    // disturb the other's result.
    auto topic = Messaging::SubscribeAsync(c.topic);
    auto permission = Messaging::RequestPermissionAsync();
    Frames(3);
    EXPECT_EQ(topic.status(), c.topicStatus) << c.profile;
    EXPECT_EQ(permission.status(), c.permissionStatus) << c.profile;
    if (c.topicError != ErrorCode::None) {
      // Exactly one error is expected, and the assert makes the errors()[0] reads below valid.
      ASSERT_EQ(topic.errors().size(), 1u);
      EXPECT_EQ(PushErrorCode(topic.errors()[0]), c.topicError) << c.profile;
      EXPECT_FALSE(topic.errors()[0].message.empty());
    }
    // Only a completed task leaves the topic in the subscribed list; a canceled or faulted one
    // leaves it empty. The call itself is recorded either way, so the count is 1 even for "bad
    // topic!".
    bool subscribed = c.topicStatus == TaskStatus::Completed;
    EXPECT_EQ(Messaging::subscribedTopics(), subscribed ? std::vector<std::string>{c.topic} : std::vector<std::string>{});
    EXPECT_EQ(Services::Count(Api::PushTopicSubscribe, c.topic), 1);
    EXPECT_EQ(Services::Count(Api::PushPermission), 1);
  }
}

TEST_F(PushTest, SimulatedMessageReachesListenersInALaterFrame) {
  std::vector<std::string> bodies;
  int id = Messaging::AddMessageReceivedListener([&](const MessageReceivedEventArgs& e) { bodies.push_back(e.message.body); });
  // Only queues the message. The listener must not run inside this call, which is why bodies is
  // still empty on the next line.
  Messaging::SimulateIncomingMessage(Message{.messageId = "m1", .body = "hello"});
  EXPECT_TRUE(bodies.empty());
  Frames(2);
  EXPECT_EQ(bodies, (std::vector<std::string>{"hello"}));
  Messaging::RemoveMessageReceivedListener(id);
  Messaging::SimulateIncomingMessage(Message{.body = "again"});
  Frames(2);
  // Still only "hello": the second message was sent after the listener had been removed.
  EXPECT_EQ(bodies.size(), 1u);
}

TEST_F(PushTest, ErrorsOfOtherKindsCarryNoPushCode) {
  // The result is optional and stays empty for an error that is not a push error, so the number 3
  // is not mistaken for a push ErrorCode.
  EXPECT_FALSE(PushErrorCode(sdk::TaskError{"", 3, "disk full"}));
  EXPECT_EQ(PushErrorCode(MakeError(ErrorCode::PermissionDenied, "x")), ErrorCode::PermissionDenied);
  EXPECT_EQ(ToString(ErrorCode::PermissionDenied), "PermissionDenied");
}

class TaskTest : public sdktest::SdkTest {};

TEST_F(TaskTest, ContinuationsRunOnceInALaterFrame) {
  Task<int> task;
  std::vector<int> seen;
  task.ContinueWithOnMainThread([&](const Task<int>& t) { seen.push_back(t.Result()); });
  EXPECT_TRUE(task.Complete(7));
  // The first ending wins. Fault on a finished task returns false and changes nothing, so the
  // continuation still reads 7.
  EXPECT_FALSE(task.Fault({}));
  EXPECT_TRUE(seen.empty());
  Frames(1);
  EXPECT_EQ(seen, (std::vector<int>{7}));
  // Adding a continuation to a finished task does not run it on the spot; it also waits for a
  // later frame. It then adds 7 + 1 = 8, and the first continuation is not run again.
  task.ContinueWithOnMainThread([&](const Task<int>& t) { seen.push_back(t.Result() + 1); });
  EXPECT_EQ(seen.size(), 1u);
  Frames(3);
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

TEST_F(TaskTest, FactoriesGiveEachEnding) {
  EXPECT_TRUE(Task<>::FromResult().IsCompleted());
  EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
  auto faulted = Task<>::FromErrors({{"", 0, "a"}, {"push", 1, "b"}});
  EXPECT_TRUE(faulted.IsFaulted());
  // IsCompleted means success only. A faulted task has ended too, but it must not count as
  // completed.
  EXPECT_FALSE(faulted.IsCompleted());
  EXPECT_EQ(faulted.errors().size(), 2u);
}

}  // namespace
