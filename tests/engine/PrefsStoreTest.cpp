#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("nolu-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    file_ = dir_ / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
  }
  void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_, file_;
};

}  // namespace

TEST_F(PrefsTest, ValuesSurviveClosingAndReopening) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("have_cloth_3_3", 1);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("2", R"({"_id":2,"_sceneName":"ClothScene"})");
  PlayerPrefs::SetString("quote's \"key\"; DROP TABLE prefs;--", "still fine");
  PlayerPrefs::SetInt("AppOpenCount", 1);
  PlayerPrefs::SetInt("AppOpenCount", 2);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("have_cloth_3_3"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("2"), R"({"_id":2,"_sceneName":"ClothScene"})");
  EXPECT_EQ(PlayerPrefs::GetString("quote's \"key\"; DROP TABLE prefs;--"), "still fine");
  EXPECT_EQ(PlayerPrefs::GetInt("AppOpenCount"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);

  PlayerPrefs::DeleteKey("2");
  PlayerPrefs::Save();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("2"));
  EXPECT_TRUE(PlayerPrefs::HasKey("AppOpenCount"));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Flush();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("AppOpenCount"));
}

TEST_F(PrefsTest, AFlushedFrameSurvivesAProcessThatNeverCloses) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!PlayerPrefs::Open(file_)) _exit(3);
    PlayerPrefs::SetInt("isWriteReview", 1);
    PlayerPrefs::Flush();
    _exit(0);  // no Close, no destructors: as if the game were killed after the frame
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("isWriteReview"), 1);
}

TEST_F(PrefsTest, ANormalExitWithoutCloseKeepsPendingWrites) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!PlayerPrefs::Open(file_)) std::_Exit(3);
    PlayerPrefs::SetInt("AdOncePass_Save", 1);
    std::exit(0);  // static destructors run, Close and Flush are never called
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("AdOncePass_Save"), 1);
}

TEST_F(PrefsTest, EachKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetString("s", "12");
  PlayerPrefs::SetInt("i", 12);
  PlayerPrefs::SetFloat("f", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));

  PlayerPrefs::SetInt("s", 5);  // a new kind replaces the old value
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 5);
  EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");
  PlayerPrefs::SetString("empty", "");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndReplaced) {
  const std::string garbage(5000, '\x5a');
  WriteBytes(file_, garbage);
  {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable preference file"));
  }
  fs::path aside = file_;
  aside += ".corrupt-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(ReadBytes(aside), garbage);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

  // A second bad file does not overwrite the first copy.
  PlayerPrefs::Close();
  for (const char* side : {"-wal", "-shm"}) fs::remove(fs::path(file_) += side);
  WriteBytes(file_, "not a database at all, but long enough to have a header of its own....................");
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(ReadBytes(aside), garbage);
  EXPECT_TRUE(fs::exists(fs::path(file_) += ".corrupt-2"));
}

TEST_F(PrefsTest, ADatabaseOfAnotherShapeIsMovedAsideToo) {
  // A valid SQLite file whose prefs table lacks the kind column, as a foreign tool might leave it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('k', 1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable preference file"));
  EXPECT_TRUE(fs::exists(fs::path(file_) += ".corrupt-1"));
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
}

TEST_F(PrefsTest, AFileThatCannotBeOpenedFallsBackToMemory) {
  fs::create_directories(file_);  // a folder where the file should be
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences kept in memory"));
  EXPECT_TRUE(fs::is_directory(file_));  // not moved aside: it is not a damaged file
  PlayerPrefs::SetInt("k", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
  EXPECT_FALSE(PlayerPrefs::isOpen());
}
