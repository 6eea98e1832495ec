// A data folder someone has tampered with, or that a full disk or a second copy of the game left
// odd: the slot store touches only the slot's own files, reads nothing but bounded regular files,
// moves obstacles aside and never reports a save it did not finish.
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "SlotsFixture.h"
#include "engine/assets/Png.h"
#include "engine/core/Log.h"

namespace slotstest {
namespace {

namespace fs = std::filesystem;
const char* const kStems[] = {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"};

// Adds a folder outside the data folder whose contents must survive, and short ways to fill and
// read a slot. Design puts one word in the record and in each file, so a mix of two designs shows
// at once; tests that need real pictures write them themselves.
class SlotTamperTest : public SlotsTest {
 protected:
  void SetUp() override {
    SlotsTest::SetUp();
    outside_ = scratch_ / "outside";
    fs::remove_all(outside_);
    fs::create_directories(outside_ / "deep");
    Put(outside_ / "precious.png", "a picture of someone else");
    // Carries the name of a slot file, so a clean-up that walked through a link and removed files
    // by name would be noticed here.
    Put(outside_ / "deep" / "LipStick6.png", "not ours");
  }
  void TearDown() override {
    fs::remove_all(outside_);
    SlotsTest::TearDown();
  }

  static std::string Text(const fs::path& p) {
    if (fs::symlink_status(p).type() != fs::file_type::regular) return "<none>";
    Result<std::vector<std::uint8_t>> b = ReadFile(p);
    return b ? std::string(b->begin(), b->end()) : std::string("<none>");
  }
  static void Put(const fs::path& p, const std::string& text) {
    ASSERT_TRUE(EnsureFolder(p.parent_path()));
    ASSERT_TRUE(WriteFileAtomic(p, text));
  }
  static void Design(int slot, const std::string& what) {
    PlayerPrefs::SetString(std::to_string(slot), what);
    for (const char* stem : kStems) Put(File(stem, slot), what);
  }
  static std::string Files(int slot) {
    std::string all;
    for (const char* stem : kStems) all += Text(File(stem, slot)) + " ";
    return all;
  }
  // The two lists are pasted in as they are, so the caller quotes the names and sets the commas;
  // an empty string gives an empty array. Applying such a journal would set the record to "new",
  // which is how the checks notice one that had to be dropped.
  static std::string Journal(int slot, const std::string& write, const std::string& remove) {
    return R"({"slot":)" + std::to_string(slot) + R"(,"erase":false,"record":"new","write":[)" + write +
           R"(],"remove":[)" + remove + "]}";
  }
  // Every entry below the folder outside the data folder, with its contents.
  std::map<std::string, std::string> Outside() const {
    std::map<std::string, std::string> seen;
    // Links to folders are not entered, so the walk stays below outside_. Comparing two of these
    // maps shows what was added, removed or changed, by relative path, such as deep/LipStick6.png.
    for (const auto& e : fs::recursive_directory_iterator(outside_))
      seen[fs::relative(e.path(), outside_).string()] = e.is_regular_file() ? Text(e.path()) : "<folder>";
    return seen;
  }
  static fs::file_type TypeAt(const fs::path& p) { return fs::symlink_status(p).type(); }

  nolu::test::TempFolder scratch_{"tamper"};
  fs::path outside_;
};

TEST_F(SlotTamperTest, StartUpTouchesNothingButTheSlotsOwnFiles) {
  const fs::path pending = slotstore::PendingFolder();
  struct Case {
    const char* found;
    std::function<void()> arrange;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"Pending is a link to a folder outside",
       [&] {
         fs::create_directories(slotstore::Folder());
         fs::create_directory_symlink(outside_, pending);
       },
       [&] {
         EXPECT_EQ(TypeAt(pending), fs::file_type::directory);
         // The link is renamed, neither followed nor deleted, and a real folder takes its place.
         EXPECT_EQ(TypeAt(slotstore::Folder() / "Pending.corrupt-1"), fs::file_type::symlink);
       }},
      {"Resources is a link to a folder outside",
       [&] {
         fs::create_directories(slotstore::Folder().parent_path());
         fs::create_directory_symlink(outside_, slotstore::Folder());
       },
       [&] { EXPECT_EQ(TypeAt(slotstore::Folder().parent_path() / "Resources.corrupt-1"), fs::file_type::symlink); }},
      {"Pending is a plain file",
       [&] {
         fs::create_directories(slotstore::Folder());
         Put(pending, "junk");
       },
       [&] {
         EXPECT_EQ(TypeAt(pending), fs::file_type::directory);
         EXPECT_EQ(Text(slotstore::Folder() / "Pending.corrupt-1"), "junk");
       }},
      {"a journal of slot 1 naming the files of slots 5 and 6",
       [&] {
         Design(5, "five");
         Design(6, "six");
         Put(pending / "LipStick6.png", "evil");
         // The journal is refused whole: slots 5 and 6 keep their files, and slot 1 does not get
         // the record either.
         Put(slotstore::JournalPath(1),
             Journal(1, R"("LipStick6.png")",
                     R"("Cheek5.png","Eyebrow5.png","LipStick5.png","Shadow5.png","ScreenIdx5.png")"));
       },
       [&] {
         EXPECT_EQ(Files(5), "five five five five five ");
         EXPECT_EQ(Files(6), "six six six six six ");
         EXPECT_EQ(Record(5), "five");
         EXPECT_FALSE(PlayerPrefs::HasKey("1"));
         EXPECT_TRUE(Log::Contains("Slot journal names files of no slot of its own, dropped: Slot1.commit"));
       }},
      {"a journal naming paths out of the folder",
       [&] {
         Design(7, "old");
         Put(pending / "Cheek7.png", "new");
         // One proper name must not rescue the journal: Cheek7.png is staged and belongs to slot
         // 7, yet the slot's file has to stay old.
         Put(slotstore::JournalPath(7), Journal(7, R"("Cheek7.png","../../prefs.sqlite")", R"("../../nolu.lock")"));
       },
       [&] {
         EXPECT_EQ(Files(7), "old old old old old ");
         EXPECT_EQ(Record(7), "old");
       }},
      {"a journal that is a FIFO",
       [&] {
         fs::create_directories(pending);
         // Opening a FIFO for reading waits for a writer, so Recover would hang here if it opened
         // the journal before looking at its type.
         ASSERT_EQ(::mkfifo(slotstore::JournalPath(1).c_str(), 0644), 0);
       },
       [&] { EXPECT_EQ(TypeAt(slotstore::JournalPath(1)), fs::file_type::not_found); }},
      {"a journal linking to /dev/zero",
       [&] {
         fs::create_directories(pending);
         // /dev/zero has no end, so reading through the link until end of file would not finish.
         fs::create_symlink("/dev/zero", slotstore::JournalPath(1));
       },
       [&] { EXPECT_EQ(TypeAt(slotstore::JournalPath(1)), fs::file_type::not_found); }},
      {"a journal of 1 GiB",
       [&] {
         Design(7, "old");
         Put(slotstore::JournalPath(7), Journal(7, "", ""));
         // A proper journal of slot 7 is stretched with zeros to 1073741824 bytes; it has to go
         // without its record being stored.
         fs::resize_file(slotstore::JournalPath(7), std::uintmax_t(1) << 30);
       },
       [&] {
         EXPECT_EQ(TypeAt(slotstore::JournalPath(7)), fs::file_type::not_found);
         EXPECT_EQ(Record(7), "old");
       }},
      {"a staged file linking outside",
       [&] {
         Design(7, "old");
         fs::create_directories(pending);
         // Renaming this link into place would turn the slot's picture into a link to
         // precious.png, so the old regular file has to stay.
         fs::create_symlink(outside_ / "precious.png", pending / "Cheek7.png");
         Put(slotstore::JournalPath(7), Journal(7, R"("Cheek7.png")", ""));
       },
       [&] {
         EXPECT_EQ(TypeAt(File("Cheek", 7)), fs::file_type::regular);
         EXPECT_EQ(Text(File("Cheek", 7)), "old");
       }},
      {"a stray link in Pending to a folder outside",
       [&] {
         fs::create_directories(pending);
         fs::create_directory_symlink(outside_, pending / "Cheek2.png");
       },
       [&] { EXPECT_TRUE(fs::is_empty(pending)); }},
      {"a folder where a journal puts a slot file",
       [&] {
         Design(7, "old");
         fs::remove(File("Cheek", 7));
         // A file cannot be renamed over a folder, so the folder has to move aside first. The
         // entry in it shows afterwards that its contents were kept.
         fs::create_directories(File("Cheek", 7) / "inside");
         Put(pending / "Cheek7.png", "new");
         Put(slotstore::JournalPath(7), Journal(7, R"("Cheek7.png")", ""));
       },
       [&] {
         EXPECT_EQ(Text(File("Cheek", 7)), "new");
         EXPECT_EQ(Record(7), "new");
         EXPECT_TRUE(fs::is_directory(slotstore::Folder() / "Cheek7.png.corrupt-1" / "inside"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    PlayerPrefs::DeleteAll();
    fs::remove_all(slotstore::Folder());
    // This name lies beside the slot folder, so the remove_all above does not reach it.
    fs::remove(slotstore::Folder().parent_path() / "Resources.corrupt-1");
    const auto before = Outside();
    LogCapture log;
    c.arrange();
    slotstore::Recover();
    c.check();
    EXPECT_EQ(Outside(), before);
    EXPECT_EQ(TypeAt(slotstore::Folder()), fs::file_type::directory);
    // Nothing is left that the next start would trip over again.
    LogCapture again;
    EXPECT_EQ(slotstore::Recover(), 0);
    EXPECT_FALSE(again.Contains("dropped"));
  }
}

// A picture whose header says 8192 x 8192 over a few bytes of data.
std::vector<std::uint8_t> HugeHeaderPng() {
  std::vector<std::uint8_t> small = EncodePng(1, 1, PngChannels::RGBA, std::vector<std::uint8_t>(4, 0));
  // A PNG holds its width at byte 16 and its height at byte 20, four bytes each with the highest
  // first, so 0, 0, 0x20, 0 is 0x2000, or 8192. Decoded as RGBA that would take 8192 x 8192 x 4 =
  // 268435456 bytes.
  for (int at : {16, 20}) {
    small[at] = 0, small[at + 1] = 0, small[at + 2] = 0x20, small[at + 3] = 0;
  }
  return small;
}

TEST_F(SlotTamperTest, BrokenSlotPicturesAreRefusedBeforeTheyAreRead) {
  // Sets the size a layer file must have, 16 x 16: the 8 x 8 picture is refused against it, and
  // good is accepted at the end.
  auto current = std::make_shared<Texture2D>(16, 16);
  const std::vector<std::uint8_t> good = current->EncodeToPNG();
  const std::vector<std::uint8_t> wrongSize = Texture2D(8, 8).EncodeToPNG();
  struct Case {
    const char* found;
    std::function<void(const fs::path&)> arrange;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a link to a good picture outside",
       [&](const fs::path& p) {
         ASSERT_TRUE(WriteFileAtomic(outside_ / "good.png", good));
         fs::create_symlink(outside_ / "good.png", p);
       }},
      {"a 2 GiB sparse file",
       [](const fs::path& p) {
         Put(p, "x");
         // 2147483648 bytes, one more than a signed 32-bit int can hold, with only the first byte
         // written.
         fs::resize_file(p, std::uintmax_t(2) << 30);
       }},
      {"a picture of another size", [&](const fs::path& p) { ASSERT_TRUE(WriteFileAtomic(p, wrongSize)); }},
      {"a picture that claims 8192 x 8192", [&](const fs::path& p) { ASSERT_TRUE(WriteFileAtomic(p, HugeHeaderPng())); }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
  };
  fs::create_directories(slotstore::Folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    for (const fs::path& p : {File("Cheek", 1), File("ScreenIdx", 1)}) {
      // mkfifo and create_symlink fail when the name is taken, so the previous case's obstacle
      // goes first. remove_all deletes a link without following it.
      fs::remove_all(p);
      c.arrange(p);
    }
    EXPECT_EQ(slotrules::ReadLayer(File("Cheek", 1), current.get()), nullptr);
    LogCapture log;
    EXPECT_EQ(slotrules::ReadThumb(1), nullptr);
    EXPECT_TRUE(log.Contains("Not Found Screen Shot"));
  }
  // The same reads take a sound file.
  fs::remove_all(File("Cheek", 1));
  ASSERT_TRUE(WriteFileAtomic(File("Cheek", 1), good));
  EXPECT_NE(slotrules::ReadLayer(File("Cheek", 1), current.get()), nullptr);
}

TEST_F(SlotTamperTest, ObstaclesInTheWayOfASaveAreMovedAsideAndTheSaveLands) {
  // Folders block three names the save needs: the final file, the staged file and the journal. The
  // first two are not empty, so neither a rename over them nor a plain remove would clear them.
  fs::create_directories(File("Cheek", 1) / "inside");
  fs::create_directories(slotstore::PendingFolder() / "LipStick1.png" / "inside");
  fs::create_directories(slotstore::JournalPath(1));
  SaveInCloth(1);
  EXPECT_FALSE(Record(1).empty());
  for (const char* stem : slotstore::kLayerStems) EXPECT_EQ(LayerPixel(stem, 1).r, 200) << stem;
  EXPECT_TRUE(fs::is_directory(slotstore::Folder() / "Cheek1.png.corrupt-1" / "inside"));
  EXPECT_EQ(TypeAt(slotstore::JournalPath(1)), fs::file_type::not_found);
}

TEST_F(SlotTamperTest, AJournalThatCannotFinishKeepsItsStagedFiles) {
  Design(7, "old");
  for (const char* stem : kStems) Put(slotstore::PendingFolder() / slotstore::FileName(stem, 7), "new");
  // The journal below does not name this file, so Recover clears it even while it keeps the five
  // files that are waiting.
  Put(slotstore::PendingFolder() / "Cheek3.png", "stray");
  Put(slotstore::JournalPath(7),
      Journal(7, R"("Cheek7.png","Eyebrow7.png","LipStick7.png","Shadow7.png","ScreenIdx7.png")", ""));
  const fs::path prefs = PlayerPrefs::filePath();
  // No start can store the record while the preferences live in memory: the save waits whole.
  PlayerPrefs::Close();
  EXPECT_EQ(slotstore::Recover(), 0);
  // The files have to wait together with the record, since new files beside the old record would
  // be a mixed design.
  EXPECT_EQ(Files(7), "old old old old old ");
  for (const char* stem : kStems) EXPECT_EQ(Text(slotstore::PendingFolder() / slotstore::FileName(stem, 7)), "new");
  EXPECT_EQ(TypeAt(slotstore::PendingFolder() / "Cheek3.png"), fs::file_type::not_found);
  ASSERT_TRUE(PlayerPrefs::Open(prefs));
  EXPECT_EQ(slotstore::Recover(), 1);
  EXPECT_EQ(Files(7), "new new new new new ");
  EXPECT_EQ(Record(7), "new");
}

TEST_F(SlotTamperTest, ACommitRemovesTheOldFilesTheNewDesignLacks) {
  Design(7, "old");
  slotstore::SlotTransaction txn(7);
  // Cheek is left out, so the commit has to delete the old Cheek7.png, or the new design would
  // show the cheek of the old one.
  for (const char* stem : {"Eyebrow", "LipStick", "Shadow", "ScreenIdx"})
    ASSERT_TRUE(txn.Stage(slotstore::FileName(stem, 7), std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(txn.Commit("new"), slotstore::SaveOutcome::Saved);
  EXPECT_EQ(Files(7), "<none> new new new new ");
}

TEST_F(SlotTamperTest, AStagedFileLostBeforeTheCommitLeavesTheSlotAsItWas) {
  // What a second copy clearing the bookkeeping folder mid-save would do.
  Design(7, "old");
  slotstore::SlotTransaction txn(7);
  for (const char* stem : kStems) ASSERT_TRUE(txn.Stage(slotstore::FileName(stem, 7), std::vector<std::uint8_t>{'n'}));
  // The loss falls between Stage and Commit, so Commit has to notice it and leave the old files in
  // place. The four files still staged are cleared as well.
  fs::remove(slotstore::PendingFolder() / "LipStick7.png");
  EXPECT_EQ(txn.Commit("new"), slotstore::SaveOutcome::Unchanged);
  EXPECT_EQ(Files(7), "old old old old old ");
  EXPECT_EQ(Record(7), "old");
  EXPECT_TRUE(fs::is_empty(slotstore::PendingFolder()));
}

// Another connection holding the preference file's write lock: the record cannot be stored.
class PrefsWriteLock {
 public:
  explicit PrefsWriteLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write. If another connection holds it, the call fails and locked() is false, so the
    // test asserts that first.
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~PrefsWriteLock() { Release(); }
  void Release() {
    // Turns a second call into a no-op: the test releases early, and the destructor calls this
    // again.
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  bool locked() const { return locked_; }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

TEST_F(SlotTamperTest, ARecordThatCannotBeStoredIsNeverReportedAsTheOldDesign) {
  SaveInCloth(3);
  const std::string before = Record(3);
  // Design B, told from A by blue 250 and shirt 2 in the final checks.
  g_design.layer = {1, 2, 250, 255};
  g_design.shirt = 2;
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  // Writes out what is still pending before the lock is taken, since the file cannot be written
  // while it is held.
  ASSERT_TRUE(PlayerPrefs::Save());
  PrefsWriteLock lock(PlayerPrefs::filePath());
  ASSERT_TRUE(lock.locked());
  LogCapture log;
  SaveInCloth(3);
  // Recover below has to store the record, so the lock must be gone by then.
  lock.Release();
  // The layers are B's already: saying the slot kept A would be false.
  EXPECT_FALSE(log.Contains("keeps its previous design"));
  EXPECT_TRUE(log.Contains("Save not finished"));
  EXPECT_EQ(FindObjectOfType<MessageAlertView>(true)->text->text, "Your doll will be saved when the game starts again.");
  // The journal left in place is what lets Recover finish the save.
  EXPECT_EQ(TypeAt(slotstore::JournalPath(3)), fs::file_type::regular);
  // The next start finishes it: B whole.
  EXPECT_EQ(slotstore::Recover(), 1);
  EXPECT_NE(Record(3), before);
  EXPECT_NE(Record(3).find(R"("_clothCate":0,"_cloth_resource_idx":2)"), std::string::npos);
  for (const char* stem : slotstore::kLayerStems) EXPECT_EQ(LayerPixel(stem, 3).b, 250) << stem;
}

}  // namespace
}  // namespace slotstest
