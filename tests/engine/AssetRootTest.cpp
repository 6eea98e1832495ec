// Where the game looks for its assets: beside an installed executable first, the build tree's
// folder otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/app/AssetRoot.h"

namespace fs = std::filesystem;

namespace {

// The root is derived from the executable's path: prefix/bin/nolu leads to prefix/share/nolu. The
// folder has to exist, while the executable itself is not created here.
TEST(AssetRoot, InstalledFolderBesideTheExecutableWinsOverTheBuildTree) {
  const fs::path prefix = nolu::test::TempPath("asset-root-installed") + "/usr";
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/nolu");
  EXPECT_EQ(engine::FindAssetRoot(prefix / "bin/nolu", "/build/assets"), (prefix / "share/nolu").string());
}

TEST(AssetRoot, FallsBackToTheBuildTreeWhenNothingIsInstalled) {
  const fs::path scratch = nolu::test::TempPath("asset-root-missing");
  fs::create_directories(scratch / "app");
  fs::create_directories(scratch / "file/share");
  // A regular file with the folder's name checks that existing is not enough: it has to be a
  // directory.
  std::ofstream(scratch / "file/share/nolu") << "not a folder";
  struct Case {
    fs::path executable;
    const char* why;
  };
  for (const Case& c : {Case{scratch / "app/nolu", "no share/nolu"}, Case{scratch / "file/bin/nolu", "share/nolu is a file"},
                        Case{fs::path(), "executable unknown"}}) {
    EXPECT_EQ(engine::FindAssetRoot(c.executable, "/build/assets"), "/build/assets") << c.why;
    // With no build folder to fall back on, the result is an empty string.
    EXPECT_EQ(engine::FindAssetRoot(c.executable, ""), "") << c.why;
  }
}

// The expected name is that of the test binary, so renaming that build target means changing it
// here too.
TEST(AssetRoot, ExecutablePathIsThisTestProgram) {
  const fs::path exe = engine::ExecutablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_TRUE(exe.is_absolute());
  EXPECT_EQ(exe.filename(), "engine_tests");
}

}  // namespace
