/*
 * Takes photos of the doll through the running dressing room and checks both the files left on
 * disk and what the notice tells the player. HOME points into a scratch folder before the game
 * boots; Snap taps the camera and waits, and Photos lists what was written. The refusal tests
 * block the Pictures path, replace the saving function or withdraw write permission, and expect a
 * notice without a picture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "DressingRoomFixture.h"
#include "engine/EnvScope.h"
#include "engine/assets/Png.h"
#include "engine/storage/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "wardrobe/DollPhoto.h"

namespace wardrobetest {
namespace {

namespace fs = std::filesystem;

// The dressing room with HOME in a scratch folder, so photos land in its Pictures.
class DollPhotoTest : public DressingRoom {
 protected:
  // The variables are set before the base SetUp boots the game, so nothing started there sees the
  // real home. XDG_CONFIG_HOME moves too, because a desktop's user folder settings live there and
  // can name another pictures folder.
  void SetUp() override {
    home = homeFolder.path();
    homeEnv.emplace("HOME", home.c_str());
    configEnv.emplace("XDG_CONFIG_HOME", (home / "config").c_str());
    DressingRoom::SetUp();
    photo = engine::FindObjectOfType<DollPhoto>(true);
    ASSERT_NE(photo, nullptr);
  }
  // Walks the whole scratch home, not just Pictures, so a file written astray is counted as well.
  // An error ends the walk and returns what was found so far.
  std::vector<fs::path> Photos() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(home, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
      if (it->is_regular_file()) files.push_back(it->path());
    return files;
  }
  void Snap() {
    photo->OnClickCamera();
    app->RunSeconds(0.3f);
  }

  // Members are destroyed in reverse order, so both environment scopes end before the folder they
  // point into.
  nolu::test::TempFolder homeFolder{"photo-home"};
  fs::path home;
  std::optional<nolu::test::EnvScope> homeEnv, configEnv;
  DollPhoto* photo = nullptr;
};

TEST_F(DollPhotoTest, TheCameraSavesTheDollAtFullSizeWithAFlashAndANoticeWithThePicture) {
  photo->OnClickCamera();
  photo->OnClickCamera();  // a second tap while taking is the same photo
  app->RunFrames(2);
  EXPECT_TRUE(photo->flash->gameObject()->activeSelf());
  app->RunSeconds(0.3f);
  const std::vector<fs::path> files = Photos();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path(), home / "Pictures");
  engine::Result<engine::PngImage> png = engine::DecodePngFile(files[0]);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, DollPhoto::kWidth);
  EXPECT_EQ(png->height, DollPhoto::kHeight);
  EXPECT_TRUE(photo->notice->gameObject()->activeSelf());
  EXPECT_EQ(photo->noticeText->text, "Saved to Pictures");
  EXPECT_TRUE(photo->noticePicture->gameObject()->activeSelf());
  // Compares the texture objects, not their pixels.
  EXPECT_EQ(photo->noticePicture->texture, photo->lastPhoto());
  app->RunSeconds(DollPhoto::kNoticeSeconds + 1);
  EXPECT_FALSE(photo->notice->gameObject()->activeSelf());
  EXPECT_FALSE(photo->flash->gameObject()->activeSelf());

  // A second photo in the same second gets a name of its own.
  Snap();
  Snap();
  // One photo from the first part and two from here; a reused name would leave fewer than three.
  EXPECT_EQ(Photos().size(), 3u);
}

TEST_F(DollPhotoTest, ARefusalSaysWhyAndLeavesEverythingAsItWas) {
  // Something that is not a folder where the pictures belong.
  ASSERT_TRUE(engine::WriteFileAtomic(home / "Pictures", std::string_view("not a folder")));
  // Key 1 is a save slot's record, which taking a photo must not touch.
  const std::string prefsBefore = engine::PlayerPrefs::GetString("1");
  Snap();
  EXPECT_EQ(photo->noticeText->text, "The photo was not saved: there is no pictures folder.");
  EXPECT_FALSE(photo->noticePicture->gameObject()->activeSelf());
  EXPECT_EQ(photo->lastPhoto(), nullptr);
  // The blocking file is the sole file, so no partial picture was left elsewhere.
  EXPECT_EQ(Photos(), (std::vector<fs::path>{home / "Pictures"}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("1"), prefsBefore);
}

TEST_F(DollPhotoTest, EachRefusalHasItsOwnNotice) {
  struct Case {
    engine::PhotoRefusal refusal;
    const char* text;
  };
  for (Case k : {Case{engine::PhotoRefusal::DiskFull, "The photo was not saved: the disk is full."},
                 Case{engine::PhotoRefusal::NotWritable, "The photo was not saved: the pictures folder takes no new files."},
                 Case{engine::PhotoRefusal::WriteFailed, "The photo could not be saved."}}) {
    // Replacing the saving function reaches refusals such as a full disk without having to cause
    // them. The case is captured by value, so the stored function does not depend on the loop
    // variable.
    photo->savePicture = [k](const engine::Texture2D&) { return engine::PhotoResult{k.refusal, {}, "test"}; };
    Snap();
    EXPECT_EQ(photo->noticeText->text, k.text);
    EXPECT_FALSE(photo->noticePicture->gameObject()->activeSelf());
  }
}

TEST_F(DollPhotoTest, AFolderThatTakesNoFilesIsARefusal) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  fs::create_directories(home / "Pictures");
  // Read and execute let the folder be found and listed, while creating a file in it fails.
  fs::permissions(home / "Pictures", fs::perms::owner_read | fs::perms::owner_exec);
  Snap();
  EXPECT_EQ(photo->noticeText->text, "The photo was not saved: the pictures folder takes no new files.");
  // Write permission comes back before the folder is cleaned up. The check above is an EXPECT, so
  // its failure still reaches this line.
  fs::permissions(home / "Pictures", fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(home / "Pictures"));
}

}  // namespace
}  // namespace wardrobetest
