#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"

using namespace app;

namespace {

TEST(ScriptParseTest, EveryCommandAndTargetForm) {
  Script s = ParseScript(
      "# a comment\n"
      "scene RenderSample\n"
      "\n"
      "   wait 0.25\r\n"
      "frames 3\n"
      "tap path:Tiles/Red\n"
      "press text:Start Game\n"
      "moveto @12.5,-3\n"
      "release\n"
      "drag @0,0 \"text:Two words\" 1.5\n"
      "drag path:A path:B\n"
      "screenshot out/shot one.png\n"
      "dump tree.json\n"
      "expect active path:Board\n"
      "expect inactive \"path:Tiles/Red\"\n"
      "expect scene MainScene\n"
      "expect log Save The : {\"_id\":2}\n"
      "expect pref AppOpenCount 3\n"
      "expect pref 1 {\"_id\":1}\n"
      "expect file Resources/ScreenIdx1.png\n"
      "expect text path:Panel/Title Hello world\n"
      "quit\n");
  ASSERT_FALSE(s.error) << s.error->reason;
  ASSERT_EQ(s.commands.size(), 20u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].op, Op::Scene);
  EXPECT_EQ(c[0].arg, "RenderSample");
  EXPECT_EQ(c[0].line, 2);
  EXPECT_FLOAT_EQ(c[1].seconds, 0.25f);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].frames, 3);
  EXPECT_EQ(c[3].targets[0].kind, TargetKind::Path);
  EXPECT_EQ(c[3].targets[0].value, "Tiles/Red");
  EXPECT_EQ(c[4].targets[0].kind, TargetKind::Text);
  EXPECT_EQ(c[4].targets[0].value, "Start Game") << "the last argument takes the rest of the line";
  EXPECT_EQ(c[5].targets[0].kind, TargetKind::Point);
  EXPECT_EQ(c[5].targets[0].point, (engine::Vector2{12.5f, -3}));
  EXPECT_EQ(c[7].targets[1].value, "Two words");
  EXPECT_FLOAT_EQ(c[7].seconds, 1.5f);
  EXPECT_FLOAT_EQ(c[8].seconds, 0.5f) << "default drag time";
  EXPECT_EQ(c[9].arg, "out/shot one.png");
  EXPECT_EQ(c[12].targets[0].value, "Tiles/Red");
  EXPECT_EQ(c[14].arg, "Save The : {\"_id\":2}");
  EXPECT_EQ(c[15].arg, "AppOpenCount");
  EXPECT_EQ(c[15].arg2, "3");
  EXPECT_EQ(c[16].arg2, "{\"_id\":1}");
  EXPECT_EQ(c[18].targets[0].value, "Panel/Title");
  EXPECT_EQ(c[18].arg2, "Hello world");
  EXPECT_EQ(c[19].op, Op::Quit);
}

TEST(ScriptParseTest, MalformedLinesAreReportedWithTheirNumberAndReason) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "wait takes one number"},
      {"wait soon", "wait takes one number"},
      {"wait -1", "wait takes one number"},
      {"frames 2.5", "frames takes one whole number"},
      {"tap", "missing target"},
      {"tap Board", "unknown target 'Board'"},
      {"tap @12", "malformed point target"},
      {"tap @a,b", "malformed point target"},
      {"tap path:", "malformed path target"},
      {"tap path:A//B", "malformed path target"},
      {"press text:", "empty text target"},
      {"drag @0,0", "drag takes two targets"},
      {"drag @0,0 @1,1 fast", "number of seconds"},
      {"drag \"text:Open @0,0", "unterminated quote"},
      {"release now", "release takes no argument"},
      {"screenshot", "screenshot takes a file name"},
      {"expect", "expect what?"},
      {"expect visible path:A", "unknown check 'expect visible'"},
      {"expect pref OnlyKey", "expect pref takes a key and a value"},
      {"expect text path:A", "expect text takes a target and a text"},
      {"quit now", "quit takes no argument"},
  };
  for (const auto& c : cases) {
    Script s = ParseScript(std::string("# header\nframes 1\n") + c.line + "\nframes 1\n");
    ASSERT_TRUE(s.error) << c.line;
    EXPECT_EQ(s.error->line, 3) << c.line;
    EXPECT_EQ(s.error->source, c.line);
    EXPECT_NE(s.error->reason.find(c.reason), std::string::npos) << c.line << " -> " << s.error->reason;
  }
}

TEST(CommandLineTest, OptionsAndTheirErrors) {
  std::string why;
  std::vector<std::string> args = {"--headless", "--data-dir", "/tmp/x", "--lang", "ko", "--services", "nofill",
                                   "--scene", "MainScene", "--script", "s.nolu", "--window", "270x480",
                                   "--screen", "1440x2560", "--safe-area", "0,80,1440,2400"};
  auto o = ParseCommandLine(args, why);
  ASSERT_TRUE(o) << why;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->language, "ko");
  EXPECT_EQ(o->servicesProfile, "nofill");
  EXPECT_EQ(o->scene, "MainScene");
  EXPECT_EQ(o->script, "s.nolu");
  EXPECT_EQ(o->windowWidth, 270);
  EXPECT_EQ(o->screenHeight, 2560);
  EXPECT_EQ(o->safeArea, (engine::Rect{0, 80, 1440, 2400}));

  const std::vector<std::vector<std::string>> bad = {
      {"--window", "540"}, {"--window", "0x10"}, {"--screen", "10x10x"}, {"--safe-area", "1,2,3"},
      {"--safe-area", "0,0,-5,10"}, {"--scene"}, {"--fullscreen"},
  };
  for (const auto& b : bad) EXPECT_FALSE(ParseCommandLine(b, why)) << b[0];
}

}  // namespace
