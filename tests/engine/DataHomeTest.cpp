/*
 * Checks which folder the engine uses for its data when none is given: an absolute XDG_DATA_HOME
 * wins, while a relative, empty or unset one falls back to .local/share under HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/EnvScope.h"
#include "engine/app/Application.h"
#include "TestSupport.h"

namespace {

using nolu::test::EnvScope;

TEST(DataHomeTest, OneRuleForTheDefaultFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/xdg", "/home/kid", "/data/xdg/nolu"},
      {"relative/xdg", "/home/kid", "/home/kid/.local/share/nolu"},
      {"", "/home/kid", "/home/kid/.local/share/nolu"},
      {nullptr, "/home/kid", "/home/kid/.local/share/nolu"},
  };
  for (const Case& c : cases) {
    EnvScope xdg("XDG_DATA_HOME", c.xdg);
    EnvScope home("HOME", c.home);
    // A null xdg stands for an unset variable and can't be streamed as text, so the message names
    // it.
    EXPECT_EQ(engine::Application::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataHomeTest, ARunWithoutDataDirUsesTheDefault) {
  const nolu::test::TempFolder tmp{"datahome"};
  const std::string home = tmp.str();
  EnvScope homeScope("HOME", home.c_str());
  EnvScope xdg("XDG_DATA_HOME", "relative/xdg");
  // The empty dataDir asks for the default, so both variables must be set before this.
  engine::Application app({.headless = true, .dataDir = ""});
  EXPECT_EQ(engine::Application::persistentDataPath(), home + "/.local/share/nolu");
  EXPECT_EQ(engine::Application::persistentDataPath(), engine::Application::DefaultDataDir());
}

}  // namespace
