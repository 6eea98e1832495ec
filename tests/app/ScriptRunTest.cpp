/*
 * Runs whole scripts through app::RunMain in headless mode and checks the exit code, the error
 * text, and the input frames, files and pictures that result. The fixture writes each script to a
 * scratch folder and passes it with --script, so a test can make several runs over the same data
 * folder. Scenes are registered by name as small lambdas and reached through --scene or the
 * script's scene command. Input is observed from inside the run: a probe component appends one
 * line per Update to the fixture's vector, which it finds through a global pointer set in SetUp
 * and cleared in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Run.h"
#include "engine/assets/Png.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextLookup.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Null outside a running test. The scene lambda takes no arguments, so the probe finds the current
// fixture's vector through this pointer.
std::vector<std::string>* g_frames = nullptr;

// Records what the pointer and the first touch did in every frame.
struct InputProbe : Component {
  void Update() override {
    if (!g_frames) return;
    // The down and up edges are tested before the held state, so a frame in which the button is
    // both newly down and held reads D, not H.
    const char* b = Input::GetMouseButtonDown(0) ? "D" : Input::GetMouseButtonUp(0) ? "U" : Input::GetMouseButton(0) ? "H" : "-";
    char line[64];
    Vector3 p = Input::mousePosition();
    // %g drops trailing zeros, so 100.0 is written as "100" and the expected lines can use plain
    // integers.
    std::snprintf(line, sizeof line, "%s %g,%g", b, double(p.x), double(p.y));
    std::string s = line;
    // The phase is written as its enum number, so the expected strings depend on the enum's order:
    // 0 at the press, 1 while moving, 3 at the release.
    if (Input::touchCount() > 0) s += " t" + std::to_string(int(Input::GetTouch(0).phase));
    g_frames->push_back(s);
  }
};

class ScriptRunTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"nolu-script"};
  void SetUp() override {
    dir = tmp_.path();
    // When tests share a process, this name is registered again before each of them.
    SceneManager::Register("InputProbe", [] { GameObject::Create("Probe")->AddComponent<InputProbe>(); });
    g_frames = &frames;
  }
  void TearDown() override { g_frames = nullptr; }

  // Runs one script to its end and returns the exit code. Both streams are emptied first, so
  // afterwards err holds this run's messages alone; frames is not emptied, and a test that reads
  // it after a second run must clear it itself.
  int Run(const std::string& script, std::vector<std::string> extra = {}) {
    const auto file = dir / "test.nolu";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before RunMain opens it.
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script", file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    out.str("");
    err.str("");
    return app::RunMain(args, out, err);
  }

  std::filesystem::path dir;
  std::vector<std::string> frames;
  std::ostringstream out, err;
};

TEST_F(ScriptRunTest, TapAndDragGiveThePointerPhasesFrameByFrame) {
  ASSERT_EQ(Run("frames 1\n"
                "tap @100,200\n"
                "drag @0,0 @30,60 0.05\n"
                "press @5,5\n"
                "moveto @6,7\n"
                "release\n",
                {"--scene", "InputProbe"}),
            0)
      << err.str();
  // The whole vector is compared, so one additional idle frame between commands fails the test
  // too. Each drag step is a third of (30,60), so the last H already stands on the end point and
  // the release repeats that position.
  const std::vector<std::string> want = {
      "- 0,0",                          // frames 1
      "D 100,200 t0", "U 100,200 t3",   // tap: down one frame, up the next
      "D 0,0 t0",                       // drag: press at the start...
      "H 10,20 t1", "H 20,40 t1", "H 30,60 t1",  // ...one step a frame over 0.05 s (3 frames)...
      "U 30,60 t3",                     // ...release at the end
      "D 5,5 t0", "H 6,7 t1", "U 6,7 t3",
  };
  EXPECT_EQ(frames, want);
}

TEST_F(ScriptRunTest, PointsAreInTheReferenceLayoutAtAnyScreenSize) {
  // The leading frames command fills frames[0], which puts the press of the tap at frames[1].
  const std::string script = "frames 1\ntap @100,200\n";
  ASSERT_EQ(Run(script, {"--scene", "InputProbe", "--screen", "540x960"}), 0) << err.str();
  EXPECT_EQ(frames[1], "D 50,100 t0") << "half the screen, half the pixels";
  // Without this, index 1 would still be the press of the first run.
  frames.clear();
  // A wider screen letterboxes the 9:16 layout in its middle: 2160 wide, 1920 high -> 540 px bars.
  ASSERT_EQ(Run(script, {"--scene", "InputProbe", "--screen", "2160x1920"}), 0) << err.str();
  // The height equals the reference height, so the scale is 1: x is the 540 px bar plus 100, and y
  // stays 200.
  EXPECT_EQ(frames[1], "D 640,200 t0");
}

TEST_F(ScriptRunTest, SafeAreaCommandAndDumpUseTheReferenceLayout) {
  const auto tree = dir / "tree.json";
  // The rectangle is x, y, width, height in reference units. At 540x960 the scale is one half, so
  // the dump must show 0,50,540,860 in pixels and the unchanged numbers under safeAreaReference.
  ASSERT_EQ(Run("frames 1\nsafearea 0,100,1080,1720\ndump " + tree.string() + "\n",
                {"--scene", "InputProbe", "--screen", "540x960"}),
            0)
      << err.str();
  auto text = ReadFile(tree);
  ASSERT_TRUE(text);
  auto j = nlohmann::json::parse(std::string(text->begin(), text->end()));
  EXPECT_EQ(j["screen"]["width"], 540);
  EXPECT_EQ(j["screen"]["safeArea"], nlohmann::json({0, 50, 540, 860}));
  EXPECT_EQ(j["screen"]["safeAreaReference"], nlohmann::json({0, 100, 1080, 1720}));
  // No screen size is given here, so the full area is that of the default 1080x1920 screen.
  // Setting a smaller area first proves that "full" undoes it.
  ASSERT_EQ(Run("safearea 0,100,1080,1720\nsafearea full\ndump " + tree.string() + "\n", {"--scene", "InputProbe"}), 0);
  text = ReadFile(tree);
  j = nlohmann::json::parse(std::string(text->begin(), text->end()));
  EXPECT_EQ(j["screen"]["safeArea"], nlohmann::json({0, 0, 1080, 1920}));
}

// Density-independent sizes (the ad banner's height) must take the same share of every screen, or
// the game's layout below the banner, and with it what a reference point hits, shifts.
TEST_F(ScriptRunTest, TheDensityFollowsTheScreenSoDpSizesKeepTheirShare) {
  const auto tree = dir / "tree.json";
  // The expected value is 420 times the smaller of width/1080 and height/1920. For 1080x2400 that
  // is min(1, 1.25) = 1 and for 2160x1920 it is min(2, 1) = 1, so both stay at 420, while 540x960
  // gives 210.
  const struct {
    const char* screen;
    double dpi;
  } cases[] = {{"1080x1920", 420}, {"540x960", 210}, {"2160x3840", 840}, {"1080x2400", 420}, {"2160x1920", 420}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ASSERT_EQ(Run("frames 1\ndump " + tree.string() + "\n", {"--scene", "InputProbe", "--screen", c.screen}), 0) << err.str();
    auto text = ReadFile(tree);
    ASSERT_TRUE(text);
    auto j = nlohmann::json::parse(std::string(text->begin(), text->end()));
    EXPECT_DOUBLE_EQ(j["screen"]["dpi"].get<double>(), c.dpi);
  }
}

TEST_F(ScriptRunTest, ExpectPrefNamesTheValueKind) {
  // This scene creates no objects; loading it just writes the preferences, so every case below
  // starts from the same four values. "count" and "digits" both read as 3 and differ in kind
  // alone.
  SceneManager::Register("Prefs", [] {
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Mina Rose");
    PlayerPrefs::SetString("digits", "3");
  });
  // Code 1 stands for a check that was carried out and failed, code 2 for a line whose expected
  // value cannot be read as the named kind.
  const struct {
    const char* line;
    int code;
    const char* says;
  } cases[] = {
      {"expect pref int count 3", 0, ""},
      {"expect pref float volume 0.25", 0, ""},
      {"expect pref string name Mina Rose", 0, ""},
      {"expect pref string digits 3", 0, ""},
      {"expect pref int digits 3", 1, "holds a string"},
      {"expect pref string count 3", 1, "holds an int"},
      {"expect pref int count 4", 1, "is \"3\""},
      {"expect pref int missing 0", 1, "no preference \"missing\""},
      {"expect pref int count three", 2, "is not an int"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(std::string("scene Prefs\n") + c.line + "\n"), c.code) << c.line << "\n" << err.str();
    // An empty text is found at position 0, so for the passing cases this line checks nothing
    // beyond the exit code.
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.line << "\n" << err.str();
  }
}

TEST_F(ScriptRunTest, AllScriptPathsShareOneBase) {
  // Relative paths start in the folder nolu was started in; data: names the data folder.
  const auto old = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back right after the run,
  // before the results are checked.
  std::filesystem::current_path(dir);
  const int code = Run("frames 1\nscreenshot shots/a.png\nexpect file shots/a.png\ndump data:tree.json\n"
                       "expect file data:tree.json\nexpect file data:prefs.sqlite\n",
                       {"--scene", "InputProbe"});
  std::filesystem::current_path(old);
  EXPECT_EQ(code, 0) << err.str();
  // Absolute paths pin down where the files landed. The script's own expectations would also pass
  // with a wrong base, as long as writing and checking shared it.
  EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "a.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "tree.json"));
}

TEST_F(ScriptRunTest, ExitCodesTellParseErrorsMissingTargetsAndFailedChecksApart) {
  EXPECT_EQ(Run("frames 1\ntap somewhere\n"), 2);
  EXPECT_NE(err.str().find("script line 2: tap somewhere"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("unknown target"), std::string::npos);

  EXPECT_EQ(Run("scene RenderSample\ntap path:Tiles/Purple\n"), 2);
  EXPECT_NE(err.str().find("no object for path:Tiles/Purple"), std::string::npos) << err.str();

  EXPECT_EQ(Run("scene NoSuchScene\n"), 2);
  EXPECT_EQ(Run("frames 1\n", {"--scene", "NoSuchScene"}), 2);

  // The failed check stands before quit, so this also shows that a later quit does not turn the
  // result into success.
  EXPECT_EQ(Run("scene RenderSample\nexpect inactive path:Tiles/Red\nquit\n"), 1);
  EXPECT_NE(err.str().find("script line 2: expect inactive path:Tiles/Red"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Tiles/Red is active"), std::string::npos) << err.str();

  EXPECT_EQ(Run("scene RenderSample\nexpect scene RenderSample\nexpect active path:Tiles/Red\n"), 0) << err.str();
  EXPECT_EQ(Run("scene RenderSample\nquit\nexpect scene Elsewhere\n"), 0) << "nothing runs after quit";
}

TEST_F(ScriptRunTest, SampleSceneTapsDragsAndLeavesItsTraces) {
  const auto shot = dir / "shots" / "sample.png";
  const auto tree = dir / "tree.json";
  // The order carries the test: the tap must come before the checks on the hidden tile, its log
  // line and its preference, and the drag before the screenshot that has to show the ink.
  const std::string script =
      "scene RenderSample\n"
      "tap path:Tiles/Red\n"
      "expect inactive path:Tiles/Red\n"
      "expect active path:Tiles/Green\n"
      "expect log RenderSample: Red tile hidden\n"
      "expect pref int RenderSample.hidden 1\n"
      "expect file data:prefs.sqlite\n"
      "drag path:Board @700,1300 0.25\n"
      "expect log RenderSample: press on Board at (0.50, 0.50)\n"
      "screenshot " + shot.string() + "\n"
      "dump " + tree.string() + "\n";
  // Started in the scene itself: the default first scene may leave objects that outlive it.
  ASSERT_EQ(Run(script, {"--scene", "RenderSample"}), 0) << err.str();

  auto png = DecodePngFile(shot);
  ASSERT_TRUE(png) << png.error();
  EXPECT_EQ(png->width, 1080);
  EXPECT_EQ(png->height, 1920);
  // The stroke's end at screen (700, 1300) carries the ink; the board's centre too.
  auto at = [&](int x, int y) { return png->rgba.data() + (std::size_t(y) * 1080 + x) * 4; };
  EXPECT_EQ(at(700, 1300)[0], 200);
  EXPECT_EQ(at(700, 1300)[1], 40);
  // The press landed at (0.50, 0.50) of the board. Its rectangle starts at x 90 and is 900 wide,
  // so the centre lies at 90 + 450 = 540.
  EXPECT_EQ(at(540, 1220)[0], 200);

  auto text = ReadFile(tree);
  ASSERT_TRUE(text);
  auto j = nlohmann::json::parse(std::string(text->begin(), text->end()));
  EXPECT_EQ(j["scene"], "RenderSample");
  // The checks inside the loop run only for objects that are found; these flags make a dump
  // without them fail.
  bool sawBoard = false, sawRed = false;
  for (auto& o : j["objects"]) {
    if (o["path"] == "Board") {
      sawBoard = true;
      EXPECT_EQ(o["image"], "board");
      EXPECT_NEAR(o["screenRect"][0].get<double>(), 90, 0.01);
      EXPECT_NEAR(o["screenRect"][2].get<double>(), 900, 0.01);
      EXPECT_NE(std::find(o["components"].begin(), o["components"].end(), "MeshCollider"), o["components"].end());
    }
    if (o["path"] == "Tiles")
      for (auto& c : o["children"])
        if (c["name"] == "Red") {
          sawRed = true;
          EXPECT_EQ(c["active"], false);
          // A hidden object stays in the dump, but without a place on the screen.
          EXPECT_FALSE(c.contains("screenRect"));
        }
  }
  EXPECT_TRUE(sawBoard);
  EXPECT_TRUE(sawRed);
}

TEST_F(ScriptRunTest, TextTargetsUseTheRegisteredTextLookup) {
  // Stands in for the UI's text component: objects named "Label ..." show the rest of their name.
  TextLookup::Add("test.labels", [](const GameObject& go) -> std::optional<std::string> {
    // "Label " has six characters, so "Label Say hello" shows "Say hello". Inactive objects give
    // no text, which is what keeps "Hidden" from being a target.
    if (go.name.starts_with("Label ") && go.activeInHierarchy()) return go.name.substr(6);
    return std::nullopt;
  });
  SceneManager::Register("Labels", [] {
    // The text sits on a child while the script asks for path:Button, so the check also covers
    // finding a text below the named object.
    auto* button = GameObject::Create("Button");
    GameObject::Create("Label Say hello", button->transform());
    GameObject::Create("Label Hidden", nullptr)->SetActive(false);
  });
  // The second target contains a space and is quoted, which separates it from the expected text
  // behind it.
  EXPECT_EQ(Run("scene Labels\nexpect text path:Button Say hello\nexpect text \"text:Say hello\" Say hello\n"), 0)
      << err.str();
  EXPECT_EQ(Run("scene Labels\nexpect text path:Button Goodbye\n"), 1);
  EXPECT_NE(err.str().find("Button shows \"Say hello\""), std::string::npos) << err.str();
  EXPECT_EQ(Run("scene Labels\nexpect active text:Hidden\n"), 2) << "inactive texts are not targets";
  EXPECT_EQ(Run("scene Labels\ntap text:Say hello\n"), 2) << "a label with no place on the screen cannot be pressed";
  EXPECT_NE(err.str().find("has no place on the screen"), std::string::npos) << err.str();
  // The lookup was added through a static call and is not tied to the fixture, so it is removed by
  // hand. The checks above use EXPECT, which lets a failing test still reach this line.
  TextLookup::Remove("test.labels");
}

}  // namespace
