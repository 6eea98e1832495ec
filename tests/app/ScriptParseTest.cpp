/*
 * Tests the two text parsers of the program without running anything: ParseScript for script files
 * and ParseCommandLine for options. Good input is checked field by field. Bad input must give an
 * error: for scripts with the line number, the shown line and a reason, for options by returning
 * no result. One further test covers how unprintable or very long lines are shortened for display.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"

using namespace app;

namespace {

// Command indexes below follow the script order without the comment and the blank line, so c[0] is
// the scene command and c[19] is quit.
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
      "expect pref int AppOpenCount 3\n"
      "expect pref string 1 {\"_id\":1}\n"
      "expect file Resources/ScreenIdx1.png\n"
      "expect text path:Panel/Title Hello world\n"
      "quit\n");
  ASSERT_FALSE(s.error) << s.error->reason;
  ASSERT_EQ(s.commands.size(), 20u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].name(), "scene");
  EXPECT_EQ(c[0].words[0], "RenderSample");
  EXPECT_EQ(c[0].line, 2);
  // This line is indented and ends in a carriage return. Neither may get into the number.
  EXPECT_FLOAT_EQ(c[1].seconds, 0.25f);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].frames, 3);
  EXPECT_EQ(c[3].targets[0].kind, TargetKind::Path);
  EXPECT_EQ(c[3].targets[0].value, "Tiles/Red");
  EXPECT_EQ(c[4].targets[0].kind, TargetKind::Text);
  EXPECT_EQ(c[4].targets[0].value, "Start Game") << "the last argument takes the rest of the line";
  EXPECT_EQ(c[5].targets[0].kind, TargetKind::Point);
  EXPECT_EQ(c[5].targets[0].point, (engine::Vector2{12.5f, -3}));
  // Quotes let a target with spaces stand before another argument. They enclose the whole target,
  // prefix included, and are not part of the value.
  EXPECT_EQ(c[7].targets[1].value, "Two words");
  EXPECT_FLOAT_EQ(c[7].seconds, 1.5f);
  EXPECT_FLOAT_EQ(c[8].seconds, 0.5f) << "default drag time";
  EXPECT_EQ(c[9].words[0], "out/shot one.png");
  EXPECT_EQ(c[12].targets[0].value, "Tiles/Red");
  // Log text is the rest of the line as written, so its inner quotes and spaces stay.
  EXPECT_EQ(c[14].words[0], "Save The : {\"_id\":2}");
  EXPECT_EQ(c[15].name(), "expect pref");
  EXPECT_EQ(c[15].words, (std::vector<std::string>{"int", "AppOpenCount", "3"}));
  // The key here is 1, and the JSON after it is kept whole as the third word.
  EXPECT_EQ(c[16].words[2], "{\"_id\":1}");
  EXPECT_EQ(c[18].targets[0].value, "Panel/Title");
  // The target ends at the first space, and everything after it is one expected text, not two
  // words.
  EXPECT_EQ(c[18].words[0], "Hello world");
  EXPECT_EQ(c[19].name(), "quit");
}

TEST(ScriptParseTest, MalformedLinesAreReportedWithTheirNumberAndReason) {
  // Reasons are matched as parts of the message. Both number limits appear here: 40000000 seconds
  // is above the maximum of 86400, and 99999999999 frames do not fit a 32-bit int.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "wait takes SECONDS"},
      {"wait soon", "not a number of seconds"},
      {"wait -1", "not a number of seconds"},
      {"wait 40000000", "not a number of seconds from 0 to 86400"},
      {"wait 1e30", "not a number of seconds"},
      {"drag @0,0 @1,1 40000000", "not a number of seconds"},
      {"frames 2.5", "not a whole number"},
      {"frames 99999999999", "not a whole number"},
      {"tap", "missing target"},
      {"tap Board", "unknown target 'Board'"},
      {"tap @12", "malformed point target"},
      {"tap @a,b", "malformed point target"},
      {"tap path:", "malformed path target"},
      {"tap path:A//B", "malformed path target"},
      {"press text:", "empty text target"},
      {"drag @0,0", "drag takes TARGET TARGET [SECONDS]"},
      {"drag @0,0 @1,1 fast", "number of seconds"},
      {"safearea 0,0,10", "not X,Y,WIDTH,HEIGHT"},
      {"safearea 0,0,-1,10", "not X,Y,WIDTH,HEIGHT"},
      {"drag \"text:Open @0,0", "unterminated quote"},
      {"release now", "release takes no argument"},
      {"screenshot", "screenshot takes FILE"},
      {"expect", "expect what?"},
      {"expect visible path:A", "unknown check 'expect visible'"},
      {"expect pref OnlyKey", "the value kind is int, float or string"},
      {"expect pref Key 1", "the value kind is int, float or string"},
      {"expect pref int Key", "expect pref takes int|float|string KEY VALUE"},
      {"expect text path:A", "expect text takes TARGET TEXT"},
      {"quit now", "quit takes no argument"},
  };
  for (const auto& c : cases) {
    // The bad line is put third, between valid ones, so the parser has to count the comment line
    // too and must not lose the error when good lines follow.
    Script s = ParseScript(std::string("# header\nframes 1\n") + c.line + "\nframes 1\n");
    ASSERT_TRUE(s.error) << c.line;
    EXPECT_EQ(s.error->line, 3) << c.line;
    EXPECT_EQ(s.error->source, c.line);
    EXPECT_NE(s.error->reason.find(c.reason), std::string::npos) << c.line << " -> " << s.error->reason;
  }
}

TEST(ScriptParseTest, ByteOrderMarkAndSafeArea) {
  // The three leading bytes are a UTF-8 byte order mark. If they stayed on the first word, the
  // command would not be recognised.
  Script s = ParseScript("\xEF\xBB\xBFsafearea 0,100,1080,1720\nsafearea full\n");
  ASSERT_FALSE(s.error) << s.error->reason;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].area, (engine::Rect{0, 100, 1080, 1720}));
  // An unset area stands for the full screen, which keeps it distinct from a rectangle.
  EXPECT_FALSE(s.commands[1].area);
}

TEST(ScriptParseTest, BinaryAndLongLinesAreShownShortened) {
  // The zero byte is added by count because a string literal would end at it. The whole is one
  // line of 4 + 500 + 1 + 4 = 509 bytes, and the shortened form must name that size.
  std::string binary = std::string("\x01\x02\xff\xfe", 4) + std::string(500, 'z') + std::string(1, '\0') + "\x1b[2J";
  Script s = ParseScript(binary);
  ASSERT_TRUE(s.error);
  for (const std::string& shown : {s.error->source, s.error->reason}) {
    EXPECT_LT(shown.size(), 200u) << shown;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and fail
    // the comparison. Only control bytes are ruled out.
    for (char c : shown) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << int(c);
  }
  EXPECT_NE(s.error->source.find("... (" + std::to_string(binary.size()) + " bytes)"), std::string::npos) << s.error->source;
  EXPECT_EQ(ShownLine("tap text:Größe"), "tap text:Größe") << "well-formed UTF-8 is kept";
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

  // These are wrong in different ways: a missing height, a zero width (0x10 reads as 0 by 10),
  // trailing text, too few numbers, a negative width, a missing value and an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {"--window", "540"}, {"--window", "0x10"}, {"--screen", "10x10x"}, {"--safe-area", "1,2,3"},
      {"--safe-area", "0,0,-5,10"}, {"--scene"}, {"--fullscreen"},
  };
  for (const auto& b : bad) EXPECT_FALSE(ParseCommandLine(b, why)) << b[0];
}

}  // namespace
