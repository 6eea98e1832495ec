// Photos into the user's pictures folder: finding the folder (xdg-user-dir, run without a shell,
// else ~/Pictures), names with the date and time that never overwrite, and refusals as values.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EnvScope.h"
#include "TestSupport.h"
#include "engine/app/Photo.h"
#include "engine/app/PicturesFolder.h"
#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"

namespace fs = std::filesystem;
using engine::PhotoRefusal;
using nolu::test::EnvScope;

namespace {

// Reads the bytes unchanged; a file that can't be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes an executable shell script that plays the part of xdg-user-dir. The stream is a
// temporary, so the file is flushed and closed at the end of its statement; Linux refuses to run a
// program that is still open for writing.
fs::path Script(const fs::path& dir, const std::string& name, const std::string& body) {
  const fs::path p = dir / name;
  std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(p, fs::perms::owner_all);
  return p;
}

TEST(PicturesFolder, FollowsXdgUserDirWhenItNamesAFolderElseHomePictures) {
  const fs::path dir = nolu::test::TempPath("pictures-folder");
  const fs::path home = dir / "home";
  fs::create_directories(home);
  EnvScope h("HOME", home.c_str());
  const fs::path fallback = home / "Pictures";
  // The last case would create this file if its program string were handed to a shell.
  const fs::path marker = dir / "shell-ran";
  struct Case {
    std::string program;
    fs::path expected;
  };
  // Only a single absolute path from a program that exits with success is taken. HOME itself, a
  // relative path, two lines, a failing exit code even after a good answer, a program that doesn't
  // finish and one that doesn't exist all lead to Pictures under HOME. The hanging script sleeps
  // 30 seconds, so the caller has to give up on it by itself.
  const Case cases[] = {
      {Script(dir, "answers", "echo /srv/photos/Bilder"), "/srv/photos/Bilder"},
      {Script(dir, "answers-home", "echo \"$HOME/\""), fallback},  // its answer when nothing is configured
      {Script(dir, "answers-relative", "echo Pictures"), fallback},
      {Script(dir, "answers-two-lines", "printf '/a\\n/b\\n'"), fallback},
      {Script(dir, "fails", "echo /srv/photos; exit 1"), fallback},
      {Script(dir, "hangs", "sleep 30"), fallback},
      {(dir / "no-such-program").string(), fallback},
      {"xdg-user-dir; touch " + marker.string(), fallback},  // a name, never a command line
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PicturesFolder(c.program), c.expected) << c.program;
  EXPECT_FALSE(fs::exists(marker));
}

TEST(PicturesFolder, PassesPicturesAsTheOneArgument) {
  const fs::path dir = nolu::test::TempPath("pictures-folder-args");
  const fs::path seen = dir / "args";
  // printf repeats its format for each argument, so the recorded text shows how many there were:
  // one gives "PICTURES|", a second would add another field ending in a bar.
  const fs::path program = Script(dir, "records", "printf '%s|' \"$@\" > " + seen.string() + "; echo /x");
  EXPECT_EQ(engine::PicturesFolder(program.string()), "/x");
  EXPECT_EQ(ReadAll(seen), "PICTURES|");
}

TEST(PicturesFolder, ReadsTheUsersConfiguredFolderThroughXdgUserDir) {
  // The real program is needed here, so the test is skipped where it can't be run or gives no
  // answer within two seconds.
  if (!engine::RunForOutput("xdg-user-dir", {"PICTURES"}, std::chrono::seconds(2))) GTEST_SKIP() << "no xdg-user-dir";
  const fs::path home = nolu::test::TempPath("pictures-folder-xdg");
  fs::create_directories(home / "config");
  // xdg-user-dir reads this file from XDG_CONFIG_HOME and expands HOME in it, so both variables
  // have to point into the temporary folder before the call.
  std::ofstream(home / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EnvScope h("HOME", home.c_str());
  EnvScope c("XDG_CONFIG_HOME", (home / "config").c_str());
  EXPECT_EQ(engine::PicturesFolder(), home / "Fotos");
}

class SavePhotoTest : public ::testing::Test {
 protected:
  fs::path dir_ = nolu::test::TempPath("save-photo");
  // One moment shared by all calls of a test, so the file names differ only in their number and
  // collisions can be staged.
  std::chrono::system_clock::time_point when_ = std::chrono::system_clock::now();
  std::vector<std::uint8_t> png_ = engine::EncodePng(2, 1, engine::PngChannels::RGBA,
                                                     std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128});
};

TEST_F(SavePhotoTest, WritesANewFileNamedWithTheDateAndTimeIntoAFolderItCreates) {
  // Neither level of this path exists yet.
  const fs::path folder = dir_ / "new/Pictures";
  const auto r = engine::SavePhoto(png_, folder, when_);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(r.file, folder / engine::PhotoFileName(when_, 1));
  EXPECT_EQ(ReadAll(r.file), std::string(png_.begin(), png_.end()));
  EXPECT_TRUE(r.file.filename().string().starts_with("Nolu Makeover 20"));
}

TEST_F(SavePhotoTest, NeverWritesOverOrThroughANameThatIsTaken) {
  const fs::path outside = dir_ / "outside.txt";
  std::ofstream(outside) << "keep";
  std::ofstream(dir_ / engine::PhotoFileName(when_, 1)) << "first";
  // Opening this name for plain writing would follow the link and change outside.txt, so a taken
  // name has to be skipped even when it is a link.
  fs::create_symlink(outside, dir_ / engine::PhotoFileName(when_, 2));
  const auto r = engine::SavePhoto(png_, dir_, when_);
  ASSERT_TRUE(r.ok()) << r.detail;
  // Numbers 1 and 2 are taken, which leaves 3; the same call again finds 3 taken as well and moves
  // on to 4.
  EXPECT_EQ(r.file.filename(), engine::PhotoFileName(when_, 3));
  EXPECT_EQ(ReadAll(dir_ / engine::PhotoFileName(when_, 1)), "first");
  EXPECT_EQ(ReadAll(outside), "keep");
  const auto again = engine::SavePhoto(png_, dir_, when_);
  EXPECT_EQ(again.file.filename(), engine::PhotoFileName(when_, 4));
}

TEST_F(SavePhotoTest, RefusesWithoutAFolderOrAPicture) {
  // A regular file stands where the folder should be. It must be refused and left as it is.
  std::ofstream(dir_ / "Pictures") << "a file";
  EXPECT_EQ(engine::SavePhoto(png_, dir_ / "Pictures", when_).refusal, PhotoRefusal::NoPicturesFolder);
  EXPECT_EQ(engine::SavePhoto(png_, "", when_).refusal, PhotoRefusal::NoPicturesFolder);
  EXPECT_EQ(engine::SavePhoto({}, dir_, when_).refusal, PhotoRefusal::BadPicture);
  EXPECT_EQ(ReadAll(dir_ / "Pictures"), "a file");
}

// A small file system of its own (tmpfs), for a full or read-only disk; needs the right to mount.
class ScratchDisk {
 public:
  // The mount point has to exist first. A failed mount is only remembered, so that a test can ask
  // mounted() and skip.
  ScratchDisk(const fs::path& at, unsigned long flags) : at_(at) {
    fs::create_directories(at);
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", flags, "size=64k") == 0;
  }
  ~ScratchDisk() {
    // MNT_DETACH takes the mount out of the tree even if something still uses it. Without a
    // successful mount there is nothing to undo.
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

bool FolderIsEmpty(const fs::path& p) { return fs::is_empty(p); }

TEST_F(SavePhotoTest, AFullDiskIsRefusedAndLeavesNoPartialFile) {
  ScratchDisk disk(dir_ / "small", 0);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a scratch file system here";
  // 512 x 512 x 4 is 1,048,576 bytes. Noise hardly compresses, so the PNG stays far above the 64
  // KiB of the disk; a plain colour would fit and prove nothing. The top byte is taken because the
  // low bits of such a generator repeat quickly.
  std::vector<std::uint8_t> noise(512 * 512 * 4);
  std::uint32_t x = 7;
  for (auto& b : noise) b = std::uint8_t((x = x * 1664525u + 1013904223u) >> 24);
  const auto big = engine::EncodePng(512, 512, engine::PngChannels::RGBA, noise);
  const auto r = engine::SavePhoto(big, dir_ / "small", when_);
  EXPECT_EQ(r.refusal, PhotoRefusal::DiskFull) << r.detail;
  // Checked while disk is still in scope; after the unmount this would look at the empty folder
  // underneath.
  EXPECT_TRUE(FolderIsEmpty(dir_ / "small"));
}

TEST_F(SavePhotoTest, AFolderThatTakesNoFilesIsRefused) {
  const fs::path folder = dir_ / "locked";
  // Root ignores permission bits and needs a read-only mount. Any other user gets the same refusal
  // by losing write permission on the folder, whether or not the mount worked.
  ScratchDisk disk(folder, geteuid() == 0 ? MS_RDONLY : 0);
  if (geteuid() == 0 && !disk.mounted()) GTEST_SKIP() << "root passes permissions and cannot mount here";
  if (geteuid() != 0) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const auto r = engine::SavePhoto(png_, folder, when_);
  EXPECT_EQ(r.refusal, PhotoRefusal::NotWritable) << r.detail;
  if (geteuid() != 0) fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(FolderIsEmpty(folder));
}

TEST(SavePhoto, ATextureGoesIntoThePicturesFolderAsThePngOfItsPixels) {
  const fs::path home = nolu::test::TempPath("save-photo-texture");
  EnvScope h("HOME", home.c_str());
  // Points at a folder that doesn't exist, so the pictures folder set by whoever runs the test
  // can't leak in.
  EnvScope c("XDG_CONFIG_HOME", (home / "no-config").c_str());
  engine::Texture2D picture(3, 2);
  // Opposite corners get different colours, so a flipped row or column would show in the
  // comparison.
  picture.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
  picture.SetPixel(2, 1, engine::Color(0, 0, 1, 1));
  const auto r = engine::SavePhoto(picture);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(r.file.parent_path(), home / "Pictures");
  const auto decoded = engine::DecodePngFile(r.file);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->width, 3);
  const auto raw = picture.GetRawTextureData();
  EXPECT_EQ(decoded->rgba, std::vector<std::uint8_t>(raw.begin(), raw.end()));
}

}  // namespace
