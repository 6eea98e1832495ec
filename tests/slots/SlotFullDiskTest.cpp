// A data folder on a small filesystem that fills up at each step of a save: the slot ends whole,
// old or new, and a save is reported done only when it is. Needs to mount a tmpfs (root); skipped
// with a message where that cannot be done.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "SlotsFixture.h"

namespace slotstest {
namespace {

namespace fs = std::filesystem;
const char* const kStems[] = {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"};

class SmallDisk {
 public:
  SmallDisk(const fs::path& dir, const char* size) : dir_(dir) {
    fs::create_directories(dir_);
    mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

 private:
  fs::path dir_;
  bool mounted_ = false;
  std::string why_;
};

// Takes all free space but `leave` bytes with one real (not sparse) file.
void Fill(const fs::path& file, std::uintmax_t leave) {
  struct statvfs st {};
  ASSERT_EQ(::statvfs(file.parent_path().c_str(), &st), 0);
  const std::uintmax_t avail = std::uintmax_t(st.f_bavail) * st.f_frsize;
  std::uintmax_t want = avail > leave ? avail - leave : 0;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  static const std::vector<char> zeros(1 << 16, 0);
  while (want > 0) {
    const ssize_t n = ::write(fd, zeros.data(), std::min<std::uintmax_t>(want, zeros.size()));
    if (n <= 0) break;
    want -= std::uintmax_t(n);
  }
  ::close(fd);
}

// The preference file's log emptied, so the next commit must find new space.
void ShrinkPrefsLog(const fs::path& prefs) {
  sqlite3* db = nullptr;
  sqlite3_open(prefs.c_str(), &db);
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class SlotFullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_ / "mnt";
    disk_ = std::make_unique<SmallDisk>(root_, "2m");
    if (!disk_->mounted()) GTEST_SKIP() << "cannot mount a small tmpfs at " << root_ << " (" << disk_->why() << "); the full-disk test needs root";
    fs::create_directories(root_ / "data");
    DataFolder::SetPath(root_ / "data");
    ASSERT_TRUE(PlayerPrefs::Open(root_ / "data" / PlayerPrefs::kFileName));
  }
  void TearDown() override {
    if (disk_ && disk_->mounted()) PlayerPrefs::Close();
    disk_.reset();
  }
  void Restart() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(root_ / "data" / PlayerPrefs::kFileName));
  }
  static std::string Text(const fs::path& p) {
    Result<std::vector<std::uint8_t>> b = ReadFile(p);
    return b ? std::string(b->begin(), b->end()) : std::string("<none>");
  }
  static std::string Files(int slot) {
    std::string all;
    for (const char* stem : kStems) all += Text(slotstore::Folder() / slotstore::FileName(stem, slot)).substr(0, 3) + " ";
    return all;
  }
  // Stages the five files of design B (each `bytes` long) into slot 1.
  static bool StageB(slotstore::SlotTransaction& txn, std::size_t bytes) {
    for (const char* stem : kStems) {
      std::vector<std::uint8_t> content(bytes, 'x');
      std::copy_n("new", 3, content.begin());
      if (!txn.Stage(slotstore::FileName(stem, 1), content)) return false;
    }
    return true;
  }

  // Declared first so the disk is unmounted before its folder goes.
  nolu::test::TempFolder scratch_{"fulldisk"};
  fs::path root_;
  std::unique_ptr<SmallDisk> disk_;
};

TEST_F(SlotFullDiskTest, FullAtTheRecordsCommitTheNextStartFinishesTheSave) {
  slotstore::SlotTransaction txn(1);
  ASSERT_TRUE(StageB(txn, 100));
  ASSERT_TRUE(PlayerPrefs::Save());
  ShrinkPrefsLog(root_ / "data" / PlayerPrefs::kFileName);
  // Room for the journal, none for the record.
  Fill(root_ / "filler", 4096);
  EXPECT_EQ(txn.Commit("B"), slotstore::SaveOutcome::Unfinished);
  EXPECT_TRUE(fs::exists(slotstore::JournalPath(1)));
  fs::remove(root_ / "filler");
  Restart();
  EXPECT_EQ(slotstore::Recover(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("1"), "B");
  EXPECT_EQ(Files(1), "new new new new new ");
  EXPECT_TRUE(fs::is_empty(slotstore::PendingFolder()));
}

TEST_F(SlotFullDiskTest, FullWhileStagingTheSlotKeepsItsDesign) {
  PlayerPrefs::SetString("1", "A");
  ASSERT_TRUE(EnsureFolder(slotstore::Folder()));
  for (const char* stem : kStems) ASSERT_TRUE(WriteFileAtomic(slotstore::Folder() / slotstore::FileName(stem, 1), std::string_view("old")));
  ASSERT_TRUE(PlayerPrefs::Save());
  Fill(root_ / "filler", 64 << 10);
  slotstore::SlotTransaction txn(1);
  EXPECT_FALSE(StageB(txn, 32 << 10));
  txn.Abort();
  EXPECT_EQ(txn.outcome(), slotstore::SaveOutcome::Unchanged);
  fs::remove(root_ / "filler");
  Restart();
  slotstore::Recover();
  EXPECT_EQ(PlayerPrefs::GetString("1"), "A");
  EXPECT_EQ(Files(1), "old old old old old ");
  EXPECT_TRUE(fs::is_empty(slotstore::PendingFolder()));
}

TEST_F(SlotFullDiskTest, ARenameThatFailsLeavesTheSaveToTheNextStart) {
  // The bookkeeping folder on a filesystem of its own: no staged file can be renamed into place.
  ASSERT_TRUE(EnsureFolder(slotstore::PendingFolder()));
  SmallDisk apart(slotstore::PendingFolder(), "1m");
  ASSERT_TRUE(apart.mounted());
  slotstore::SlotTransaction txn(1);
  ASSERT_TRUE(StageB(txn, 10));
  EXPECT_EQ(txn.Commit("B"), slotstore::SaveOutcome::Unfinished);
  EXPECT_TRUE(fs::exists(slotstore::JournalPath(1)));
  EXPECT_EQ(slotstore::Recover(), 0);
  // Nothing the journal still needs is gone.
  for (const char* stem : kStems) EXPECT_EQ(Text(slotstore::PendingFolder() / slotstore::FileName(stem, 1)).substr(0, 3), "new");
}

}  // namespace
}  // namespace slotstest
