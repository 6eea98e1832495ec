/*
 * Feeds pointer and finger events to a headless application and checks what game code reads from
 * Input in each frame. InputSource only queues the events; RunFrames delivers them, so every
 * expectation needs a frame after the call that caused it. Frame runs one and packs buttons and
 * touches into a short string: "D 0B" is a press that is also finger 0 beginning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "TestSupport.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Declared before app, which takes its path from it and must be destroyed first.
  nolu::test::TempFolder tmp_{"nolu-input"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};

  // "D" down, "H" held, "U" up, "-" nothing; then the touch phases.
  static std::string Pointer() {
    // Down and up are asked before held, because a button also counts as held in the frame of its
    // press.
    std::string s = Input::GetMouseButtonDown(0) ? "D" : Input::GetMouseButtonUp(0) ? "U" : Input::GetMouseButton(0) ? "H" : "-";
    for (const Touch& t : Input::touches()) {
      static const char* names[] = {"B", "M", "S", "E", "C"};
      s += ' ';
      s += std::to_string(t.fingerId);
      // The numeric phase picks the letter, so the array must keep the order of the enum.
      s += names[int(t.phase)];
    }
    return s;
  }
  std::string Frame() {
    app.RunFrames(1);
    return Pointer();
  }
};

TEST_F(InputTest, PointerPressHoldMoveReleaseIsAlsoTheFirstFinger) {
  InputSource::SetPointer({100, 200}, true);
  EXPECT_EQ(Frame(), "D 0B");
  EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
  EXPECT_EQ(Frame(), "H 0S");
  InputSource::SetPointer({110, 190}, true);
  EXPECT_EQ(Frame(), "H 0M");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  InputSource::SetPointer({110, 190}, false);
  EXPECT_EQ(Frame(), "U 0E");
  EXPECT_EQ(Input::touchCount(), 1) << "an ended touch is reported in its last frame";
  EXPECT_EQ(Frame(), "-");
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrameAreSpreadOverTwo) {
  // All three events wait for the same frame. Delivering them together would hide the press, so
  // the first frame stops after the press at (5, 5) and the second brings the move and the
  // release.
  InputSource::SetPointer({5, 5}, true);
  InputSource::SetPointer({50, 60}, true);
  InputSource::SetPointer({50, 60}, false);
  EXPECT_EQ(Frame(), "D 0B");
  EXPECT_EQ(Input::mousePosition(), (Vector3{5, 5, 0})) << "the press keeps its own position";
  EXPECT_EQ(Frame(), "U 0E");
  EXPECT_EQ(Input::mousePosition(), (Vector3{50, 60, 0}));
  EXPECT_FALSE(InputSource::pending());
}

TEST_F(InputTest, TouchesReportPhasesAndTheFirstFingerDrivesThePointer) {
  InputSource::TouchDown(3, {10, 10});
  EXPECT_EQ(Frame(), "D 3B");
  InputSource::TouchDown(7, {500, 500});
  InputSource::TouchMove(3, {20, 10});
  EXPECT_EQ(Frame(), "H 3M 7B");
  EXPECT_EQ(Input::mousePosition(), (Vector3{20, 10, 0}));
  // SetTouches takes the whole set of fingers that are down: finger 3 has not moved since the last
  // frame and turns stationary, finger 7 went from x = 500 to 510. A finger left out of the next
  // set counts as lifted.
  const TouchPoint both[] = {{3, {20, 10}}, {7, {510, 500}}};
  InputSource::SetTouches(both);
  EXPECT_EQ(Frame(), "H 3S 7M");
  const TouchPoint second[] = {{7, {510, 500}}};
  InputSource::SetTouches(second);
  EXPECT_EQ(Frame(), "U 3E 7S");
  EXPECT_EQ(Frame(), "H 7S") << "the next finger becomes the pointer without a new press";
  InputSource::TouchCancel(7);
  EXPECT_EQ(Frame(), "U 7C");
  EXPECT_EQ(Frame(), "-");
}

TEST_F(InputTest, WithMultiTouchOffLaterFingersStayUnreportedUntilTheyLift) {
  // The flag is static, but building an Application sets it back to true, as InputResetTest
  // checks, so later tests don't inherit it.
  Input::multiTouchEnabled = false;
  InputSource::TouchDown(0, {10, 10});
  EXPECT_EQ(Frame(), "D 0B");
  InputSource::TouchDown(1, {20, 20});
  EXPECT_EQ(Frame(), "H 0S");
  InputSource::TouchUp(0, {10, 10});
  EXPECT_EQ(Frame(), "U 0E");
  InputSource::TouchMove(1, {30, 30});
  EXPECT_EQ(Frame(), "-") << "finger 1 landed while finger 0 was reported";
  InputSource::TouchUp(1, {30, 30});
  EXPECT_EQ(Frame(), "-");
  InputSource::TouchDown(1, {40, 40});
  EXPECT_EQ(Frame(), "D 1B");
}

TEST_F(InputTest, MouseAloneReportsNoTouchWhenSimulationIsOff) {
  Input::simulateTouchWithMouse = false;
  InputSource::SetPointer({1, 2}, true);
  EXPECT_EQ(Frame(), "D");
  InputSource::SetButton(1, true);
  app.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(0));
  LogCapture log;
  // Asking for a touch that isn't there gives finger 0 and logs an error.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Input: GetTouch(0) with 0 touches"));
}

TEST(InputResetTest, NothingCarriesOverIntoTheNextApplication) {
  nolu::test::TempFolder tmp{"nolu-input"};
  const ApplicationOptions options{.headless = true, .dataDir = tmp.str()};
  {
    Application first(options);
    Input::multiTouchEnabled = false;
    InputSource::SetPointer({1, 2}, true);
    InputSource::TouchDown(4, {3, 3});
    first.RunFrames(1);
    ASSERT_TRUE(Input::GetMouseButton(0));
    InputSource::SetPointer({1, 2}, false);  // queued, never delivered
  }
  Application second(options);
  EXPECT_TRUE(Input::multiTouchEnabled);
  EXPECT_FALSE(InputSource::pending());
  second.RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
