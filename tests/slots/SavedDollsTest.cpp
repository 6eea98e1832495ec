/*
 * Saves dolls into a few slots, puts stray files or a folder among theirs, then deletes all dolls
 * and checks what is left on disk and in the preferences. A deleted slot must lose its files and
 * its record together. Whatever belongs to no slot has to survive, including other preference
 * keys.
 */
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "slots/SavedDolls.h"

namespace slotstest {
namespace {

TEST_F(SlotsTest, EverySavedDollIsCountedAndDeletedWithItsFilesAndRecord) {
  for (int slot : {1, 4, 7}) SaveInCloth(slot);
  PlayerPrefs::SetInt("have_cloth_3_3", 1);
  // Stray files name no slot and are left alone.
  for (const char* stray : {"Cheek007.png", "Photo9.png", "notes.txt"})
    ASSERT_TRUE(engine::WriteFileAtomic(slotstore::Folder() / stray, std::string_view("x")));
  EXPECT_EQ(saveddolls::SavedSlots(), (std::vector<int>{1, 4, 7}));

  EXPECT_TRUE(saveddolls::DeleteAllDolls());
  EXPECT_EQ(saveddolls::CountSavedDolls(), 0);
  for (int slot : {1, 4, 7}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(PlayerPrefs::HasKey(std::to_string(slot)));
    for (const char* stem : {"Cheek", "Eyebrow", "LipStick", "Shadow", "ScreenIdx"}) EXPECT_FALSE(FileExists(File(stem, slot)));
  }
  EXPECT_TRUE(FileExists(slotstore::Folder() / "Cheek007.png"));
  EXPECT_EQ(PlayerPrefs::GetInt("have_cloth_3_3"), 1);
}

TEST_F(SlotsTest, AFolderInTheWayOfOneDollDoesNotStopDeletingThemAll) {
  for (int slot : {2, 3}) SaveInCloth(slot);
  std::filesystem::remove(File("Cheek", 2));
  // The inner folder makes Cheek2.png a directory with content, which a plain remove cannot
  // delete. Slot 2 must still lose its record and thumbnail, and slot 3 must still be reached.
  std::filesystem::create_directories(File("Cheek", 2) / "keep");
  EXPECT_TRUE(saveddolls::DeleteAllDolls());
  for (int slot : {2, 3}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(std::to_string(slot))) << slot;
    EXPECT_FALSE(FileExists(File("ScreenIdx", slot))) << slot;
  }
  EXPECT_TRUE(saveddolls::SavedSlots().empty());
  // Moved aside, never deleted: what was in the way is still there.
  EXPECT_TRUE(std::filesystem::is_directory(slotstore::Folder() / "Cheek2.png.corrupt-1" / "keep"));
}

}  // namespace
}  // namespace slotstest
