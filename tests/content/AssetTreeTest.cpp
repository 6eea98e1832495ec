// The generated asset tree: every folder and name the game loads, the picture sizes the scenes rely
// on, the two framings of the doll lining up, and the generator writing the same bytes every run.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Set at build time through a macro. The paths in the tables below are relative to it and leave
// out the ".png".
const fs::path kRoot = NOLU_ASSET_ROOT;

// A decoded picture as tightly packed rows of four bytes per pixel, red, green, blue, alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Coordinates are not checked, so callers must stay inside the picture. With a width of 768,
  // pixel (2, 1) has its alpha at (768 + 2) * 4 + 3 = 3083.
  std::uint8_t Alpha(int x, int y) const { return rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3]; }
};

// Decodes in libpng's two steps: the first reads the header, the second the pixels. After a false
// result the contents of out must not be used, as its size may already be set.
bool LoadPng(const fs::path& file, Image& out) {
  png_image img;
  // libpng expects its control structure zeroed and the version filled in before the first call;
  // otherwise it refuses the picture.
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.string().c_str())) return false;
  // The format is chosen between the two steps: it makes libpng convert any kind of PNG to 8-bit
  // RGBA, and PNG_IMAGE_SIZE below computes the buffer size from it.
  img.format = PNG_FORMAT_RGBA;
  out.width = int(img.width);
  out.height = int(img.height);
  out.rgba.assign(PNG_IMAGE_SIZE(img), 0);
  // A row stride of 0 asks for rows without padding, which is the layout Alpha relies on.
  const bool ok = png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
  png_image_free(&img);
  return ok;
}

// Size from the IHDR chunk without decoding.
bool PngSize(const fs::path& file, int& w, int& h) {
  // The first 24 bytes are the 8-byte signature, the chunk's length and type with 4 bytes each,
  // then width and height with 4 bytes each. A shorter file or another format returns false and
  // leaves w and h as they were.
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  // PNG numbers are big-endian: the bytes 0, 0, 3, 0 give 3 * 256 = 768. Each byte is widened to
  // unsigned before the shift, since a byte of 128 or more shifted by 24 would not fit a signed
  // int.
  w = int(std::uint32_t(b[16]) << 24 | std::uint32_t(b[17]) << 16 | std::uint32_t(b[18]) << 8 | b[19]);
  h = int(std::uint32_t(b[20]) << 24 | std::uint32_t(b[21]) << 16 | std::uint32_t(b[22]) << 8 | b[23]);
  return true;
}

// Pads to at least two digits, as the numbered files are named: 7 becomes "07" and 10 stays "10".
std::string Two(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// Names of the PNG files directly in a folder, without extension.
std::set<std::string> PngNames(const fs::path& folder) {
  std::set<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty set instead of an exception,
  // and the comparison in the caller then reports the names as absent.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".png") names.insert(e.path().stem().string());
  return names;
}

// Reads the file unchanged in binary mode; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ASSERT leaves just this helper, so after an unreadable picture the caller goes on to the
// next one and a single run lists them all.
void ExpectSize(const std::string& path, int w, int h) {
  int pw = 0, ph = 0;
  ASSERT_TRUE(PngSize(kRoot / (path + ".png"), pw, ph)) << path;
  EXPECT_EQ(pw, w) << path;
  EXPECT_EQ(ph, h) << path;
}

// A numbered group folder: exactly "01".."NN", all of one size.
void ExpectNumberedGroup(const std::string& folder, int count, int w, int h) {
  // Comparing whole sets catches a surplus picture as well as an absent one. Files with other
  // extensions are not counted.
  std::set<std::string> expected;
  for (int i = 1; i <= count; ++i) expected.insert(Two(i));
  EXPECT_EQ(PngNames(kRoot / folder), expected) << folder;
  for (const auto& n : expected) ExpectSize(folder + "/" + n, w, h);
}

// Runs the art generator through the shell. The two paths are quoted so that spaces in them
// survive, while options is left bare so that it splits into separate arguments. Standard output
// is dropped and error output stays visible; a result of 0 means success.
int RunGenerator(const fs::path& out, const std::string& options) {
  std::string cmd = "'";
  cmd += NOLU_ART_EXE;
  cmd += "' --out '";
  cmd += out.string();
  cmd += "' ";
  cmd += options;
  cmd += " > /dev/null";
  return std::system(cmd.c_str());
}

// The pixel sizes shared by the tables below. The alignment test also relies on the face picture
// being exactly twice as large as the 384 px square it is compared with.
constexpr int kFace = 768;
constexpr int kBodyW = 600;
constexpr int kBodyH = 1200;

}  // namespace

TEST(AssetTree, CatalogueGroupsHaveTheirCountsAndSizes) {
  struct Group {
    const char* folder;
    int count, w, h;
  };
  // Pictures and their colour swatches are separate groups with equal counts, such as Lips and
  // LipsColor with 9 each. A change to one count usually needs the same change in its partner.
  const Group groups[] = {
      {"Sprites/MakingScene/Skin", 4, kFace, kFace},
      {"Sprites/ClothScene/FullSkin", 4, kBodyW, kBodyH},
      {"Sprites/MakingScene/FaceHolder/EyeLensColor", 8, 150, 150},
      {"Sprites/MakingScene/FaceHolder/EyeLens", 8, kFace, kFace},
      {"Sprites/MakingScene/Bg", 2, 1080, 1920},
      {"Sprites/MakingScene/noluHair", 2, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/EyeShadowColor", 9, 150, 150},
      {"Sprites/MakingScene/FaceHolder/EyeShadow", 9, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/LipsColor", 9, 150, 150},
      {"Sprites/MakingScene/FaceHolder/Lips", 9, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/Cheek", 7, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/CheekColor", 7, 150, 150},
      {"Sprites/MakingScene/FaceHolder/EyeBrow", 7, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/EyeBrowColor", 7, 150, 150},
      {"Sprites/MakingScene/FaceHolder/Hair", 9, kFace, kFace},
      {"Sprites/MakingScene/FaceHolder/HairColor", 9, 150, 150},
      {"Sprites/ClothScene/MenuIcon", 14, 140, 140},
      {"Sprites/ClothScene/MenuIconSelect", 14, 140, 140},
      {"UI/SkinChoice", 4, 260, 260},
  };
  for (const auto& g : groups) ExpectNumberedGroup(g.folder, g.count, g.w, g.h);
}

TEST(AssetTree, EveryWardrobeCategoryHasItemsInTheBodyFrameAndIcons) {
  struct Category {
    const char* folder;
    int count;
  };
  // One count serves both trees: every item in Cloth must have an icon of the same number in Icon.
  const Category categories[] = {{"1_Shirts", 10},    {"2_Pants", 10},      {"3_Dress", 10},       {"4_Hat", 11},
                                 {"5_Earring", 11},   {"6_Glass", 11},      {"7_Armring", 11},     {"8_Neckless", 11},
                                 {"9_Shose", 11},     {"10_Other", 6},      {"11_Pet", 7},         {"12_AllinOneA", 5},
                                 {"13_AllinOneB", 5}, {"14_Bg", 10}};
  for (const auto& c : categories) {
    const std::string folder = c.folder;
    // Backgrounds fill the 1080x1920 screen, while everything worn or carried is drawn in the body
    // frame, so it can be laid over the body without an offset.
    const bool background = folder == "14_Bg";
    ExpectNumberedGroup("Sprites/ClothScene/Cloth/" + folder, c.count, background ? 1080 : kBodyW,
                        background ? 1920 : kBodyH);
    ExpectNumberedGroup("Sprites/ClothScene/Icon/" + folder, c.count, 200, 200);
  }
}

TEST(AssetTree, ToolGroupHoldsEveryInUseAndRestingPicture) {
  // Only the names listed here are demanded; further pictures in the folder do not fail the test,
  // unlike in the numbered groups.
  const std::set<std::string> names = PngNames(kRoot / "Sprites/MakingScene/MenuHolder/ShowerTool");
  const char* required[] = {"CleanserTool",       "PimpleTool_PickUp", "ShowerTool_PickUp",  "MassageTool_Use",
                            "CreamTool_PickUp",   "LensPickUpTool",    "Towel",              "CleanserTool_Rest",
                            "PimpleTool_Rest",    "ShowerTool_Rest",   "MassageTool_Rest",   "CucumbleTool_Rest",
                            "CreamTool_Rest",     "LensTool_Rest",     "EyeShadowTool_Rest", "LipStickTool_Rest",
                            "CheekTool_Rest",     "EyeBrowTool_Rest",  "EyeBrushTool_Rest",  "HairTool_Rest",
                            "Towel_Rest",         "LipstickBrush",     "EyeShadowBrush",     "CheekBrush",
                            "EyebrowPencil"};
  for (const char* n : required) EXPECT_TRUE(names.count(n)) << n;
}

TEST(AssetTree, NamedPicturesOfTheScenesExistWithTheirSizes) {
  struct Named {
    const char* path;
    int w, h;
  };
  const Named named[] = {
      {"Sprites/MakingScene/Status/Soap", 160, 160},       {"Sprites/MakingScene/Status/Pimple", 160, 160},
      {"Sprites/MakingScene/Status/Shower", 160, 160},     {"Sprites/MakingScene/Status/Pack", 160, 160},
      {"Sprites/MakingScene/Status/Cream", 160, 160},      {"Sprites/MakingScene/Status/Towel", 160, 160},
      {"Sprites/MakingScene/Status/Cucumble", 160, 160},   {"Sprites/MakingScene/Spa/CucumberSlice1", 170, 170},
      {"Sprites/MakingScene/Spa/CucumberSlice2", 170, 170}, {"Sprites/MakingScene/Spa/Bubbles", kFace, kFace},
      {"Sprites/MakingScene/Spa/WaterDrops", kFace, kFace}, {"Sprites/MakingScene/Spa/GreenPack", kFace, kFace},
      {"Sprites/MakingScene/Spa/Cream", kFace, kFace},      {"Sprites/MakingScene/Spa/DirtyFace", kFace, kFace},
      {"Sprites/MakingScene/Layer/Empty", kFace, kFace},    {"Sprites/MakingScene/Layer/CleanFace", kFace, kFace},
      {"Sprites/MakingScene/Layer/CleanCheek", kFace, kFace}, {"Sprites/MakingScene/Layer/CleanEyebrow", kFace, kFace},
      {"Sprites/MakingScene/Layer/CleanLipstick", kFace, kFace}, {"Sprites/MakingScene/Layer/CleanShadow", kFace, kFace},
      {"Sprites/MakingScene/Layer/CleanCream", kFace, kFace}, {"Sprites/MakingScene/Stage/FlowerCurrent", 96, 96},
      {"Sprites/MakingScene/Stage/FlowerOther", 96, 96},    {"Sprites/MakingScene/SideView/OpenHide_Closed", 110, 160},
      {"Sprites/MakingScene/SideView/OpenHide_Open", 110, 160}, {"Sprites/MakingScene/Doll/EyesClosed", kFace, kFace},
      {"Sprites/MakingScene/Doll/SpaHair", kFace, kFace},   {"Sprites/MakingScene/Doll/InnerWear", kFace, kFace},
      {"Sprites/MakingScene/Doll/Pimple", 44, 44},          {"UI/LockRock", 72, 72},
      {"UI/SlotPlaceholder", 270, 480},                     {"UI/TitleScreen", 1080, 1920},
      {"UI/TitleLogo", 960, 420},                           {"UI/Icon_Save", 160, 160},
      {"UI/Icon_SoundOn", 140, 140},                        {"UI/Icon_SoundOff", 140, 140},
      {"UI/Icon_SoundOn_Small", 96, 96},                    {"UI/Icon_SoundOff_Small", 96, 96},
      {"UI/Arrow_Left", 120, 120},                          {"UI/Arrow_Right", 120, 120},
      {"UI/Popup_Frame", 880, 760},                         {"UI/Sparkle_Star", 64, 64},
      {"PAINTDEMO/Surface", 512, 512},                      {"PAINTDEMO/Mask", 512, 512},
      {"PAINTDEMO/Brush1", 64, 64},                         {"PAINTDEMO/Brush2", 64, 64},
      {"PAINTDEMO/Brush3", 64, 64},                         {"PAINTDEMO/Pattern1", 64, 64},
      {"PAINTDEMO/Pattern2", 64, 64},                       {"PAINTDEMO/Pattern3", 128, 128},
  };
  // Only the header of each picture is read here, so this proves presence and size, not that the
  // pixels decode.
  for (const auto& n : named) ExpectSize(n.path, n.w, n.h);
}

TEST(AssetTree, TakeOffItemsAndErasersAreEmptyButTheirIconsAreNot) {
  // Number 01 in these groups is the choice that takes the item or the make-up off, so its picture
  // must not hold a single visible pixel.
  const char* empty[] = {"Sprites/ClothScene/Cloth/3_Dress/01",
                         "Sprites/ClothScene/Cloth/12_AllinOneA/01",
                         "Sprites/ClothScene/Cloth/13_AllinOneB/01",
                         "Sprites/ClothScene/Cloth/4_Hat/01",
                         "Sprites/MakingScene/FaceHolder/EyeShadow/01",
                         "Sprites/MakingScene/FaceHolder/Lips/01",
                         "Sprites/MakingScene/FaceHolder/Cheek/01",
                         "Sprites/MakingScene/FaceHolder/EyeBrow/01",
                         "Sprites/MakingScene/Layer/Empty"};
  for (const char* path : empty) {
    Image img;
    // A picture that failed to load would have no pixels and pass as empty, so loading is asserted
    // before counting.
    ASSERT_TRUE(LoadPng(kRoot / (std::string(path) + ".png"), img)) << path;
    std::size_t opaque = 0;
    // Starts at byte 3 and steps by 4 to visit the alpha values alone. Any value above 0 counts,
    // however faint.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] != 0;
    EXPECT_EQ(opaque, 0u) << path;
  }
  const char* drawn[] = {"Sprites/ClothScene/Icon/3_Dress/01", "Sprites/ClothScene/Icon/12_AllinOneA/01",
                         "Sprites/ClothScene/Icon/13_AllinOneB/01", "Sprites/ClothScene/Cloth/4_Hat/02",
                         "Sprites/ClothScene/Icon/4_Hat/01",
                         "Sprites/ClothScene/Cloth/1_Shirts/01",  "Sprites/MakingScene/FaceHolder/Lips/02"};
  for (const char* path : drawn) {
    Image img;
    ASSERT_TRUE(LoadPng(kRoot / (std::string(path) + ".png"), img)) << path;
    std::size_t opaque = 0;
    // The bar is higher here: a pixel counts from alpha 129 on and more than 100 are needed, so a
    // few faint specks do not pass for a drawing.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 128;
    EXPECT_GT(opaque, 100u) << path;
  }
}

// The face frame is the body frame's square (108, 90, 384, 384) scaled by 2: the studio skin and
// the head of the full-body skin must cover the same pixels.
TEST(AssetTree, FaceFrameLinesUpWithTheFullBody) {
  for (int skin = 1; skin <= 4; ++skin) {
    Image face, body;
    ASSERT_TRUE(LoadPng(kRoot / ("Sprites/MakingScene/Skin/" + Two(skin) + ".png"), face));
    ASSERT_TRUE(LoadPng(kRoot / ("Sprites/ClothScene/FullSkin/" + Two(skin) + ".png"), body));
    int compared = 0, mismatched = 0;
    // Every sixth pixel is sampled, down to row 618. That gives 104 rows of 128 samples, 13312 in
    // all, and the 2 percent limit below allows up to 266 differences for edges that were smoothed
    // differently.
    for (int fy = 0; fy < 620; fy += 6)
      for (int fx = 0; fx < kFace; fx += 6) {
        // Only coverage is compared, not colour. The high threshold counts the half-transparent
        // edge pixels as outside in both pictures.
        const bool inFace = face.Alpha(fx, fy) > 200;
        // Maps the face pixel back into the body frame: (384, 300) becomes (108 + 192, 90 + 150) =
        // (300, 240). The sampling step is even, so the halving loses nothing.
        const bool inBody = body.Alpha(108 + fx / 2, 90 + fy / 2) > 200;
        ++compared;
        mismatched += inFace != inBody;
      }
    EXPECT_LT(mismatched * 100, compared * 2) << "skin " << skin;
  }
}

// Patterns are face-sized pictures whose paint lies on the skin and whose border is clear,
// so they cover a face-sized layer exactly and repeat without seams.
TEST(AssetTree, MakeupAndSpaPatternsStayOnTheSkin) {
  Image skin;
  ASSERT_TRUE(LoadPng(kRoot / "Sprites/MakingScene/Skin/01.png", skin));
  std::vector<std::string> patterns;
  const std::pair<const char*, int> groups[] = {{"EyeShadow", 9}, {"Lips", 9}, {"Cheek", 7}, {"EyeBrow", 7}};
  // Starts at 2 because 01 is the empty eraser, which would fail the minimum of painted pixels
  // below.
  for (const auto& [folder, count] : groups)
    for (int i = 2; i <= count; ++i) patterns.push_back(std::string("Sprites/MakingScene/FaceHolder/") + folder + "/" + Two(i));
  for (const char* spa : {"Bubbles", "WaterDrops", "GreenPack", "Cream", "DirtyFace"})
    patterns.push_back(std::string("Sprites/MakingScene/Spa/") + spa);
  for (const auto& path : patterns) {
    Image img;
    ASSERT_TRUE(LoadPng(kRoot / (path + ".png"), img)) << path;
    ASSERT_EQ(img.width, img.height) << path;
    std::size_t painted = 0, offSkin = 0, border = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        // Alpha up to 8 is treated as clear, so a barely visible fringe counts neither as paint
        // nor as touching the border.
        if (img.Alpha(x, y) <= 8) continue;
        ++painted;
        // Reads the skin at the pattern's own coordinates, which requires both pictures to be in
        // the face frame.
        offSkin += skin.Alpha(x, y) == 0;
        border += x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
      }
    EXPECT_GT(painted, 200u) << path;
    // At most one painted pixel in 200 may lie off the skin: with 10000 painted, 50 are allowed.
    // The border has no such tolerance.
    EXPECT_LE(offSkin * 200, painted) << path;
    EXPECT_EQ(border, 0u) << path;
  }
}

// Make-up and the face pack end in a soft rim: nowhere does clear skin meet strong paint from one
// pixel to the next, as it would along a hard outline.
TEST(AssetTree, MakeupAndPackPatternsHaveSoftRims) {
  std::vector<std::string> patterns = {"Sprites/MakingScene/Spa/GreenPack"};
  const std::pair<const char*, int> groups[] = {{"EyeShadow", 9}, {"Lips", 9}, {"Cheek", 7}, {"EyeBrow", 7}};
  for (const auto& [folder, count] : groups)
    for (int i = 2; i <= count; ++i) patterns.push_back(std::string("Sprites/MakingScene/FaceHolder/") + folder + "/" + Two(i));
  for (const auto& path : patterns) {
    Image img;
    ASSERT_TRUE(LoadPng(kRoot / (path + ".png"), img)) << path;
    int hardSteps = 0;
    // Both loops stop one short of the edge, because each pixel is compared with its right and
    // lower neighbours.
    for (int y = 0; y + 1 < img.height; ++y)
      for (int x = 0; x + 1 < img.width; ++x) {
        const int a = img.Alpha(x, y);
        // Looking right and down is enough, since the left and upper pairs were seen from the
        // other pixel. Alpha 5 beside 70 is a hard step; 5 beside 60 is not, nor is 9 beside 200.
        for (const int b : {int(img.Alpha(x + 1, y)), int(img.Alpha(x, y + 1))})
          hardSteps += std::min(a, b) <= 8 && std::max(a, b) > 64;
      }
    EXPECT_EQ(hardSteps, 0) << path;
  }
}

TEST(AssetTree, DemoPatternsTileWithoutSeams) {
  for (const char* name : {"Pattern1", "Pattern2", "Pattern3"}) {
    Image img;
    ASSERT_TRUE(LoadPng(kRoot / (std::string("PAINTDEMO/") + name + ".png"), img)) << name;
    ASSERT_EQ(img.width, img.height) << name;
    const int w = img.width;
    // Sums the absolute differences of the four channels of two pixels, so the result runs from 0
    // for equal pixels to 4 * 255 = 1020.
    auto diff = [&](int x0, int y0, int x1, int y1) {
      int d = 0;
      for (int c = 0; c < 4; ++c) {
        int a = img.rgba[(std::size_t(y0) * w + x0) * 4 + c], b = img.rgba[(std::size_t(y1) * w + x1) * 4 + c];
        d += a > b ? a - b : b - a;
      }
      return d;
    };
    // The middle of the picture is the yardstick, so a busy pattern may differ more at its seam
    // than a calm one. The limit adds half again plus 4 per row: with w = 64 and inner = 1000 it
    // is 1500 + 256 = 1756. The fixed part keeps a flat middle from demanding a perfect seam.
    double seam = 0, inner = 0;
    for (int i = 0; i < w; ++i) {
      // Compares the last column with the first and the last row with the first, the pixels that
      // become neighbours when the picture repeats.
      seam += diff(w - 1, i, 0, i) + diff(i, w - 1, i, 0);
      inner += diff(w / 2 - 1, i, w / 2, i) + diff(i, w / 2 - 1, i, w / 2);
    }
    // Across the wrap the picture changes no more than across its middle.
    EXPECT_LE(seam, inner * 1.5 + 4.0 * w) << name;
  }
}

// A fresh run writes the same bytes as the build did, whatever the thread count, removes the
// files its previous run wrote but no longer draws, and leaves other files alone.
TEST(AssetTree, GeneratorIsDeterministicAndCleansUpAfterItself) {
  // The process id keeps test runs at the same time apart, and the removal that follows clears
  // what an earlier process with the same id may have left.
  const fs::path tmp = fs::temp_directory_path() / ("nolu_art_test_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  // Prepares a folder as if an earlier run had written it: skin 05, beyond the four that are
  // drawn, is listed in the manifest, and table.csv is not. The manifest also names a path outside
  // the folder. The braces around the streams close the files before the generator starts.
  fs::create_directories(tmp / "Sprites/MakingScene/Skin");
  fs::create_directories(tmp / "Text");
  { std::ofstream(tmp / "Sprites/MakingScene/Skin/05.png") << "stale"; }
  { std::ofstream(tmp / "Text/table.csv") << "keep"; }
  { std::ofstream(tmp / ".art_manifest") << "Sprites/MakingScene/Skin/05.png\n../outside.png\n"; }

  ASSERT_EQ(RunGenerator(tmp, "--jobs 2"), 0);
  EXPECT_FALSE(fs::exists(tmp / "Sprites/MakingScene/Skin/05.png"));
  EXPECT_TRUE(fs::exists(tmp / "Text/table.csv"));

  std::size_t compared = 0;
  // Walks the fresh output and looks up each file in the built tree. A picture absent from the
  // fresh output would not be noticed by this walk, which is why the number of compared files is
  // checked after it.
  for (const auto& e : fs::recursive_directory_iterator(tmp)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), tmp);
    // This is the test's own file and has no counterpart to compare with. Nothing else is skipped,
    // so a manifest found in the folder must match the built one too.
    if (rel.string() == "Text/table.csv") continue;
    ASSERT_TRUE(fs::exists(kRoot / rel)) << rel;
    EXPECT_EQ(Bytes(e.path()), Bytes(kRoot / rel)) << rel;
    ++compared;
  }
  EXPECT_GT(compared, 400u);

  // Created only after the walk above, so its files do not enter that comparison, and the final
  // remove_all takes it away with the rest.
  const fs::path one = tmp / "single";
  // A run limited to one folder and one thread must still give the same bytes, so a picture may
  // not depend on the others being drawn before it.
  ASSERT_EQ(RunGenerator(one, "--jobs 1 --only Sprites/MakingScene/FaceHolder/Hair"), 0);
  for (int i = 1; i <= 9; ++i) {
    const std::string rel = "Sprites/MakingScene/FaceHolder/Hair/" + Two(i) + ".png";
    EXPECT_EQ(Bytes(one / rel), Bytes(kRoot / rel)) << rel;
  }
  fs::remove_all(tmp);
}
