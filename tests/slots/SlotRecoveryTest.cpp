// What a start finds after a crash at each step of a save or a deletion: the slot is the old design
// or the new one, whole, and nothing is left in the bookkeeping folder.
#include "SlotsFixture.h"

namespace slotstest {
namespace {

namespace fs = std::filesystem;

class SlotRecoveryTest : public SlotsTest {
 protected:
  static std::string Text(const fs::path& p) {
    Result<std::vector<std::uint8_t>> b = ReadFile(p);
    return b ? std::string(b->begin(), b->end()) : std::string("<none>");
  }
  static void Put(const fs::path& p, const std::string& text) {
    ASSERT_TRUE(EnsureFolder(p.parent_path()));
    ASSERT_TRUE(WriteFileAtomic(p, text));
  }
  // Slot 7 holds the old design: record "old", every file "old".
  static void OldDesign() {
    PlayerPrefs::SetString("7", "old");
    for (const char* stem : {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"}) Put(File(stem, 7), "old");
  }
  static std::string Files() {
    std::string all;
    for (const char* stem : {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"}) all += Text(File(stem, 7)) + " ";
    return all;
  }
};

TEST_F(SlotRecoveryTest, ACrashAtAnyStepLeavesOneWholeDesign) {
  const std::string oldFiles = "old old old old old ";
  const std::string newFiles = "new new new new new ";
  struct Step {
    const char* name;
    int staged;       // files staged before the crash
    bool journal;     // the journal was written
    int renamed;      // staged files already moved over the old ones
    bool newExpected;
  };
  const Step steps[] = {
      {"while staging", 3, false, 0, false},
      {"all staged", 5, false, 0, false},
      {"journal written", 5, true, 0, true},
      {"half renamed", 5, true, 2, true},
      {"all renamed", 5, true, 5, true},
  };
  for (const Step& s : steps) {
    OldDesign();
    slotstore::SlotTransaction txn(7);
    const char* stems[] = {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"};
    for (int i = 0; i < s.staged; ++i) ASSERT_TRUE(txn.Stage(slotstore::FileName(stems[i], 7), std::vector<std::uint8_t>{'n', 'e', 'w'}));
    if (s.journal) {
      // The journal exactly as a save writes it, then the crash part-way through applying it.
      std::string rec = R"({"slot":7,"erase":false,"record":"new","write":[)";
      for (int i = 0; i < 5; ++i) rec += std::string(i ? "," : "") + "\"" + slotstore::FileName(stems[i], 7) + "\"";
      rec += R"(],"remove":[]})";
      Put(slotstore::JournalPath(7), rec);
      for (int i = 0; i < s.renamed; ++i)
        fs::rename(slotstore::PendingFolder() / slotstore::FileName(stems[i], 7), File(stems[i], 7));
    }
    slotstore::Recover();
    EXPECT_EQ(Record(7), s.newExpected ? "new" : "old") << s.name;
    EXPECT_EQ(Files(), s.newExpected ? newFiles : oldFiles) << s.name;
    EXPECT_TRUE(fs::is_empty(slotstore::PendingFolder())) << s.name;
  }
}

TEST_F(SlotRecoveryTest, AnInterruptedDeletionIsFinished) {
  OldDesign();
  Put(slotstore::JournalPath(7),
      R"({"slot":7,"erase":true,"record":"","write":[],"remove":["Cheek7.png","Eyebrow7.png","LipStick7.png","Shadow7.png","ScreenIdx7.png"]})");
  fs::remove(File("Cheek", 7));  // the crash came after the first file
  EXPECT_EQ(slotstore::Recover(), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("7"));
  EXPECT_EQ(Files(), "<none> <none> <none> <none> <none> ");
}

TEST_F(SlotRecoveryTest, AnUnreadableJournalIsDroppedWithoutTouchingTheSlot) {
  OldDesign();
  Put(slotstore::JournalPath(7), "{garbage");
  Put(slotstore::PendingFolder() / "Cheek7.png", "new");
  slotstore::Recover();
  EXPECT_EQ(Record(7), "old");
  EXPECT_EQ(Files(), "old old old old old ");
  EXPECT_TRUE(fs::is_empty(slotstore::PendingFolder()));
}

}  // namespace
}  // namespace slotstest
