/*
 * Exercises the engine's file helpers against real files in a temporary folder made for each test.
 * Writes go through WriteFileAtomic and are judged by what ReadFile gives back and by how many
 * entries the folder holds afterwards, so a leftover temporary shows up as well as wrong content.
 * Failures are provoked with real conditions such as a size limit, a missing parent or a fifo, and
 * LogCapture picks up what was logged. Some tests change state of the whole process, such as the
 * file size limit or the data path, and set it again before they end.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

class StorageFilesTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"files"};
  void SetUp() override { dir_ = tmp_.path(); }
  // Counts direct entries only, hidden names included, so a temporary beside the target raises the
  // result. The exact counts in the tests need the folder to start empty.
  std::size_t EntriesIn(const fs::path& d) {
    return std::size_t(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
  }
  fs::path dir_;
};

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

TEST_F(StorageFilesTest, WriteReplacesTheFileAndReadGivesItBack) {
  const fs::path file = dir_ / "Cheek1.png";
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("first version")));
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("second")));
  auto read = engine::ReadFile(file);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(Text(*read), "second");
  EXPECT_EQ(EntriesIn(dir_), 1u);  // no temporary left behind

  // Empty content is a valid file: the read succeeds with zero bytes, which callers can tell from
  // a failed read.
  ASSERT_TRUE(engine::WriteFileAtomic(file, Bytes{}));
  ASSERT_TRUE(engine::ReadFile(file));
  EXPECT_TRUE(engine::ReadFile(file)->empty());
}

TEST_F(StorageFilesTest, AFailedWriteLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "ScreenIdx1.png";
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("old picture")));

  // Make the write itself fail part-way: a file size limit stops it (and works as root too).
  struct rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process; with it ignored, the
  // write call returns an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit drops. The hard limit stays as it was, so the old value can be put back
  // without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  engine::LogCapture log;
  // 64 KiB against a limit of 4096 bytes: the start can be written before the rest is refused, the
  // case where writing straight into the target would destroy the old picture.
  const bool ok = engine::WriteFileAtomic(file, Bytes(64 * 1024, 0x11));
  // The limit holds for the whole process, so it is lifted before the checks and anything else
  // that writes files.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Files: could not write"));
  EXPECT_EQ(Text(*engine::ReadFile(file)), "old picture");
  EXPECT_EQ(EntriesIn(dir_), 1u);
}

TEST_F(StorageFilesTest, WritingIntoAMissingFolderFails) {
  engine::LogCapture log;
  // A write does not create parent folders; the same call succeeds once EnsureFolder has made
  // Resources.
  EXPECT_FALSE(engine::WriteFileAtomic(dir_ / "Resources" / "Shadow1.png", std::string_view("x")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Files: could not write"));
  ASSERT_TRUE(engine::EnsureFolder(dir_ / "Resources"));
  EXPECT_TRUE(engine::WriteFileAtomic(dir_ / "Resources" / "Shadow1.png", std::string_view("x")));
}

TEST_F(StorageFilesTest, ReadAndDeleteReportWhatHappened) {
  EXPECT_FALSE(engine::ReadFile(dir_ / "none"));
  // A folder counts neither as readable nor as an existing file, although the path itself exists.
  EXPECT_FALSE(engine::ReadFile(dir_));
  EXPECT_FALSE(engine::FileExists(dir_ / "none"));
  EXPECT_FALSE(engine::FileExists(dir_));

  const fs::path file = dir_ / "LipStick2.png";
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("x")));
  EXPECT_TRUE(engine::FileExists(file));
  EXPECT_TRUE(engine::DeleteFile(file));
  EXPECT_FALSE(engine::FileExists(file));
  // Success means that no file is there afterwards, so deleting twice or below a missing folder is
  // still true.
  EXPECT_TRUE(engine::DeleteFile(file));                 // already gone
  EXPECT_TRUE(engine::DeleteFile(dir_ / "no" / "such"));  // nor its folder
  engine::LogCapture log;
  // The folder is empty by now, so a plain remove would succeed; false shows that folders are
  // refused as such.
  EXPECT_FALSE(engine::DeleteFile(dir_));
}

TEST_F(StorageFilesTest, DataFolderFollowsTheSetPath) {
  engine::DataFolder::SetPath(dir_ / "chosen");
  EXPECT_EQ(engine::DataFolder::path(), dir_ / "chosen");
  EXPECT_TRUE(fs::is_directory(dir_ / "chosen"));
  // An empty path selects the system's temporary folder, and it also stops the shared setting from
  // pointing into this test's folder.
  engine::DataFolder::SetPath({});
  EXPECT_EQ(engine::DataFolder::path(), fs::temp_directory_path());
}

TEST_F(StorageFilesTest, StaleTemporariesOfInterruptedWritesAreRemoved) {
  // A pid that cannot be running: above the kernel's pid limit.
  const std::string gone = "4194999";
  const std::string mine = std::to_string(::getpid());
  fs::create_directories(dir_ / "slots");
  // A name qualifies only as a file name, then .tmp-, a pid, a dash and a number. Lacking the
  // number or the leading name, it is left alone even with a dead pid.
  const struct {
    fs::path file;
    bool stays;
  } files[] = {
      {dir_ / ("prefs.sqlite.tmp-" + gone + "-0"), false},
      {dir_ / "slots" / ("slot1.json.tmp-" + gone + "-12"), false},
      {dir_ / ("save.json.tmp-" + mine + "-3"), true},   // this process may be writing it now
      {dir_ / "save.json", true},
      {dir_ / "notes.tmp-later", true},                  // not one of ours
      {dir_ / ("x.tmp-" + gone + "-"), true},
      {dir_ / (".tmp-" + gone + "-1"), true},
  };
  for (const auto& f : files) std::ofstream(f.file) << "x";
  // The two are the prefs file and the one inside slots, so the search goes down into subfolders.
  EXPECT_EQ(engine::RemoveStaleTemporaries(dir_), 2u);
  for (const auto& f : files) EXPECT_EQ(fs::exists(f.file), f.stays) << f.file;

  // An hour old counts as stale whoever wrote it.
  const fs::path old = dir_ / ("save.json.tmp-" + mine + "-4");
  // The unnamed stream closes at the end of this statement, before the time is set back; a later
  // flush would make the file look new again.
  std::ofstream(old) << "x";
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
  // Only the two-hour-old file goes: the fresh one with the same live pid is still there and is
  // not counted.
  EXPECT_EQ(engine::RemoveStaleTemporaries(dir_), 1u);
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(StorageFilesTest, ReadTakesOnlyBoundedRegularFiles) {
  const fs::path file = dir_ / "Shadow3.png";
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("twelve bytes")));
  const fs::path link = dir_ / "link.png";
  fs::create_symlink(file, link);
  const fs::path fifo = dir_ / "fifo.png";
  // Nobody writes to this fifo, so a reader that opened it in blocking mode would hang here
  // instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path sparse = dir_ / "sparse.png";
  ASSERT_TRUE(engine::WriteFileAtomic(sparse, std::string_view("x")));
  // Grows the file to 2 GiB by its stated size without filling it with data; the 1 MiB cap must
  // refuse it.
  fs::resize_file(sparse, std::uintmax_t(2) << 30);
  // The cap is inclusive: the 12-byte file passes with 12 and fails with 11. The same link is read
  // or refused depending on the Links value alone.
  const struct {
    fs::path path;
    std::size_t cap;
    engine::Links links;
    const char* says;  // nullptr: read
  } cases[] = {
      {file, 12, engine::Links::Refuse, nullptr},
      {file, 11, engine::Links::Follow, "larger than 11 bytes"},
      {link, 100, engine::Links::Follow, nullptr},
      {link, 100, engine::Links::Refuse, "is a symbolic link"},
      {fifo, 100, engine::Links::Follow, "is not a regular file"},
      {"/dev/zero", 100, engine::Links::Follow, "is not a regular file"},
      {dir_, 100, engine::Links::Follow, "is a folder"},
      {sparse, 1u << 20, engine::Links::Follow, "larger than"},
      // Its size says 0: only the count while reading stops it.
      {"/proc/self/maps", 16, engine::Links::Follow, "larger than 16 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    auto read = engine::ReadFile(c.path, c.cap, c.links);
    if (!c.says) {
      ASSERT_TRUE(read) << read.error();
      EXPECT_EQ(Text(*read), "twelve bytes");
    } else {
      ASSERT_FALSE(read);
      EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
    }
  }
}

TEST_F(StorageFilesTest, MoveAsideKeepsWhatWasInTheWay) {
  const fs::path slot = dir_ / "Cheek1.png";
  fs::create_directories(slot / "inside");
  ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "Cheek1.png.corrupt-1", std::string_view("earlier")));
  // The name ending in 1 is taken, so the next free number is used and the earlier file keeps its
  // content. A folder in the way moves whole, with what is inside it.
  EXPECT_EQ(engine::MoveAside(slot), dir_ / "Cheek1.png.corrupt-2");
  EXPECT_TRUE(fs::is_directory(dir_ / "Cheek1.png.corrupt-2" / "inside"));
  EXPECT_EQ(Text(*engine::ReadFile(dir_ / "Cheek1.png.corrupt-1")), "earlier");
  EXPECT_FALSE(fs::exists(slot));
}
