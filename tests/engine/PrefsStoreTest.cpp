/*
 * Exercises PlayerPrefs against real SQLite files in a temporary folder: round trips, process
 * exits, damaged or foreign files, and writes that fail. PlayerPrefs is used through static calls,
 * so the tests share one store, and the fixture closes it after each test. Most tests write, call
 * Reopen and read again, so that the values come from the file and not from memory. Some build or
 * alter the file through sqlite3 or raw bytes while the store is closed, then check what Open
 * logs, moves aside and carries over.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// Gives each test its own folder and database path but does not open the store, because many tests
// have to prepare the file first. TearDown runs before the members are destroyed, so the store is
// closed while tmp_ still exists.
class PrefsTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"prefs"};
  void SetUp() override {
    dir_ = tmp_.path();
    file_ = dir_ / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    PlayerPrefs::Close();
  }
  // The assertion leaves only this helper when Open fails; the calling test carries on with its
  // next line.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
  // are written before the caller opens the store.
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
  // The key holds both kinds of quote and a piece of SQL. It reads back unchanged only if keys
  // reach the database as data and not as statement text.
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
  // Flush is used here where the steps above use Save; the deletion has to reach the file either
  // way.
  PlayerPrefs::Flush();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("AppOpenCount"));
}

TEST_F(PrefsTest, AFlushedFrameSurvivesAProcessThatNeverCloses) {
  // The parent has not opened the store yet, and must not: an SQLite connection may not be carried
  // across a fork. The child opens its own.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A gtest failure in the child would not reach the parent, so the exit status reports it: 3
    // means the store did not open.
    if (!PlayerPrefs::Open(file_)) _exit(3);
    PlayerPrefs::SetInt("isWriteReview", 1);
    PlayerPrefs::Flush();
    _exit(0);  // no Close, no destructors: as if the game were killed after the frame
  }
  int status = 0;
  // Waiting first means the child is gone, with its locks released, before the parent opens the
  // same file.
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
    // std::exit does not destroy the fixture, which is not a static object, so the child leaves
    // tmp_ to the parent.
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
  // The text "12" is not parsed into a number, and below the integer 12 is not turned into text or
  // a float. A wrong kind reads as the caller's default, while HasKey still reports the key.
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));

  PlayerPrefs::SetInt("s", 5);  // a new kind replaces the old value
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 5);
  EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");
  // An empty string is a stored value, so the default must not take its place.
  PlayerPrefs::SetString("empty", "");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndReplaced) {
  // SQLite files start with a fixed header text, which this run of one repeated byte does not
  // have.
  const std::string garbage(5000, '\x5a');
  WriteBytes(file_, garbage);
  {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable preference file"));
  }
  fs::path aside = file_;
  // The += operator appends to the file name, where /= would add a path component.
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
  // A write-ahead log left from the previous database must not be paired with the new bytes.
  // Removing a file that does not exist is not an error here.
  for (const char* side : {"-wal", "-shm"}) fs::remove(fs::path(file_) += side);
  WriteBytes(file_, "not a database at all, but long enough to have a header of its own....................");
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  // The first copy must still hold its 5000 bytes; the second bad file takes the next number.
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
  // Reads and writes keep working from memory after the failed Open, although isOpen() is false.
  PlayerPrefs::SetInt("k", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
  EXPECT_FALSE(PlayerPrefs::isOpen());
}

TEST_F(PrefsTest, ADamagedKeyIndexIsFoundAndTheValuesAreCarriedOver) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("alpha_key", 41);
  PlayerPrefs::SetString("bravo_key", "Mina");
  PlayerPrefs::SetFloat("charlie_key", 0.5f);
  PlayerPrefs::Close();
  // With no side files left, the main file holds all the data, so changing its bytes changes what
  // the next Open sees.
  for (const char* side : {"-wal", "-shm"}) ASSERT_FALSE(fs::exists(fs::path(file_) += side));

  // Change five bytes of one key inside the index page only: the table still holds the row.
  int page = 0, pageSize = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The root page is the top page of the index tree. With three short keys the entries fit on
    // that page, so it is the one to alter.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    page = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    pageSize = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  std::string bytes = ReadBytes(file_);
  // SQLite numbers its pages from 1: page 3 of 4096 bytes would start at 2 * 4096 = 8192.
  const std::size_t start = std::size_t(page - 1) * std::size_t(pageSize);
  // The same text is also in the table's own page, so the search starts at the index page, and the
  // check below makes sure the match did not run past its end.
  const std::size_t at = bytes.find("alpha", start);
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at, start + std::size_t(pageSize));
  // The replacement has the same length, so record sizes and offsets stay valid. The index now
  // disagrees with the table and is out of order, which a structural check finds although the file
  // still opens as a database.
  bytes.replace(at, 5, "zzzzz");
  WriteBytes(file_, bytes);

  {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "integrity check failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3 readable values carried over"));
  }
  EXPECT_TRUE(fs::exists(fs::path(file_) += ".corrupt-1"));
  // The lookup must work by the original key, which survived in the table row.
  EXPECT_EQ(PlayerPrefs::GetInt("alpha_key", -1), 41);
  EXPECT_EQ(PlayerPrefs::GetString("bravo_key"), "Mina");
  PlayerPrefs::SetInt("alpha_key", 42);  // a write is seen by later reads, in this run and the next
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("alpha_key", -1), 42);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("charlie_key"), 0.5f);
}

TEST_F(PrefsTest, ATableWithAnExtraRequiredColumnIsReplacedKeepingItsValues) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  // The extra column is NOT NULL and has no default, so an insert that does not name it would
  // fail. Existing rows are still readable, and kind 2 is the one GetString accepts, as the check
  // on "name" shows.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, extra NOT NULL);"
                         "INSERT INTO prefs VALUES('name', 2, 'Mina', 'x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another shape"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 readable value carried over"));
  }
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Mina");
  PlayerPrefs::SetInt("count", 2);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("count"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Mina");
}

TEST_F(PrefsTest, NaNIsRefusedAndTheOldValueKept) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetFloat("volume", 0.75f);
  LogCapture log;
  // SQLite turns a NaN bound as a number into NULL, so it could not be read back as the value that
  // was set. The refusal must leave an old value alone and must not create a new key.
  PlayerPrefs::SetFloat("volume", std::nanf(""));
  PlayerPrefs::SetFloat("fresh", std::nanf(""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NaN) refused"));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_FALSE(PlayerPrefs::HasKey("fresh")) << "no key that reads as the default";
}

TEST_F(PrefsTest, SaveSaysWhetherTheWritesAreOnDisk) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetString("4", "design");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(PlayerPrefs::Save());  // nothing pending is nothing lost
  PlayerPrefs::Close();
  // In memory only: nothing is durable, whatever the write.
  PlayerPrefs::SetString("4", "other");
  EXPECT_FALSE(PlayerPrefs::Save());
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  // Open reads the file again, so "other", which was set while the store was closed, does not
  // replace the saved value.
  EXPECT_EQ(PlayerPrefs::GetString("4"), "design");
  // A write that could not happen (another connection holds the write lock) is reported once.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's own write has to fail.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetString("4", "blocked");
  EXPECT_FALSE(PlayerPrefs::Save());
  // The lock must be released before the next write. The final Save then returns true: the earlier
  // failure was already reported and does not stick.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  PlayerPrefs::SetString("4", "later");
  EXPECT_TRUE(PlayerPrefs::Save());
}
