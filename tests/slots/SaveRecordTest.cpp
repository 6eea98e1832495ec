// Saving: the record text, the file set, the thumbnail, the refusal outside the dressing room and
// the failures that must leave the slot's previous design intact.
#include "SlotsFixture.h"
#include "engine/core/Log.h"

namespace slotstest {
namespace {

// The stored text is fixed to the byte: field order, no spaces, categories as numbers (SHIRT is 0,
// HAT is 3), and fields left unset here, such as _slothairIdx, still written as 0. Reading back is
// checked through ToJson again, so a value that FromJson dropped would change the text.
TEST(SlotRecordText, MatchesTheStoredShapeByteForByte) {
  SlotData d;
  d._id = 2;
  d._sceneName = "ClothScene";
  d._slotskinIdx = 1;
  d._sloteyeIdx = 3;
  d._slotBGIdx = 5;
  d._cloth = {{MENUSELECTOR::SHIRT, 6, true}, {MENUSELECTOR::HAT, 0, false}};
  const std::string text =
      R"({"_id":2,"_sceneName":"ClothScene","_MainSceneIdx":0,"_slotskinIdx":1,"_sloteyeIdx":3,"_slothairIdx":0,)"
      R"("_slotBGIdx":5,"_cloth":[{"_clothCate":0,"_cloth_resource_idx":6,"_isEnable":true},)"
      R"({"_clothCate":3,"_cloth_resource_idx":0,"_isEnable":false}]})";
  EXPECT_EQ(d.ToJson(), text);
  SlotData back;
  ASSERT_TRUE(SlotData::FromJson(text, back));
  EXPECT_EQ(back.ToJson(), text);
}

TEST_F(SlotsTest, DressingRoomSaveWritesRecordLayersAndThumbnailUnderTheSlot) {
  g_design.hatShown = false;
  Mgr()->SettingInfo_Skin(1);
  Mgr()->SettingInfo_eye(2);
  Mgr()->SettingInfo_hair(3);
  Mgr()->SettingInfo_BG(4);
  SaveInCloth(4);

  // The list has one entry for each category from 0 to 12, not in numeric order. A piece that is
  // off keeps its entry and its index, as category 12 does with index 2; only _isEnable tells it
  // apart.
  EXPECT_EQ(Record(4),
            R"({"_id":4,"_sceneName":"ClothScene","_MainSceneIdx":0,"_slotskinIdx":1,"_sloteyeIdx":2,"_slothairIdx":3,)"
            R"("_slotBGIdx":4,"_cloth":[{"_clothCate":1,"_cloth_resource_idx":0,"_isEnable":true},)"
            R"({"_clothCate":8,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":0,"_cloth_resource_idx":6,"_isEnable":true},)"
            R"({"_clothCate":2,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":11,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":12,"_cloth_resource_idx":2,"_isEnable":false},)"
            R"({"_clothCate":7,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":6,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":4,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":5,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":3,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":9,"_cloth_resource_idx":0,"_isEnable":false},)"
            R"({"_clothCate":10,"_cloth_resource_idx":0,"_isEnable":false}]})");
  for (const char* stem : slotstore::kLayerStems) {
    Result<PngImage> png = DecodePngFile(File(stem, 4));
    ASSERT_TRUE(png) << stem;
    EXPECT_EQ(png->width, kLayerSide);
    EXPECT_EQ(LayerPixel(stem, 4).r, 200);
  }
  EXPECT_FALSE(FileExists(File("Making", 4)));
  Result<std::vector<std::uint8_t>> thumb = ReadFile(File("ScreenIdx", 4));
  ASSERT_TRUE(thumb);
  // IHDR: 1080 x 1920, 8 bits, colour type 2 (RGB, no alpha).
  const std::vector<std::uint8_t>& b = *thumb;
  // A PNG opens with an 8-byte signature, then the chunk's 4-byte length and 4-byte type, so the
  // width starts at byte 16 and the height at byte 20. Both are big-endian: 1080 is 00 00 04 38,
  // or 4 * 256 + 56.
  EXPECT_EQ((b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]), 1080);
  EXPECT_EQ((b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23]), 1920);
  EXPECT_EQ(b[24], 8);
  EXPECT_EQ(b[25], 2);
  Result<PngImage> shot = DecodePng(b);
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->rgba[0], 230, 2);  // the camera's clear colour
  // Slot 4 is on page 2; its picture still lands on position 0 of the page on show.
  ASSERT_TRUE(Thumb(0));
  EXPECT_EQ(Thumb(0)->width(), 1080);
  EXPECT_EQ(Thumb(1), Mgr()->_TransImg);
  // The panel is back, the save is over and nothing is left in the bookkeeping folder.
  auto* pan = FindObjectOfType<SlidePannel>();
  EXPECT_NEAR(pan->transform()->localPosition().y, 0, 0.01f);
  EXPECT_FALSE(Mgr()->IsSaving());
  EXPECT_TRUE(std::filesystem::is_empty(slotstore::PendingFolder()));
}

TEST_F(SlotsTest, PanelsSlideAwayWhileTheThumbnailIsTaken) {
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  // No card was chosen, so the save goes to slot 1. The checks at 0.5 seconds look into the
  // running capture; by 2 seconds in total the record must be there.
  Mgr()->SaveXml(0);
  app.RunSeconds(0.5f);
  auto* pan = FindObjectOfType<SlidePannel>();
  EXPECT_LT(pan->transform()->localPosition().y, -1000);
  EXPECT_TRUE(Mgr()->IsSaving());
  EXPECT_TRUE(Record(1).empty());  // not decided before the thumbnail is there
  app.RunSeconds(1.5f);
  EXPECT_FALSE(Record(1).empty());
}

TEST_F(SlotsTest, ChoosingAnotherCardDuringTheCaptureKeepsTheSaveInItsSlot) {
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  Mgr()->OnClickSLPannel();
  Mgr()->_Slots[1]->GetComponent<Button>()->onClick.Invoke();  // slot 2
  Mgr()->SaveXml(0);
  // This tap falls inside the capture, which the test above finds still running at 0.5 seconds.
  // The slot must be fixed when SaveXml is called: a save that read the selection at its end would
  // write slot 3 instead.
  app.RunSeconds(0.3f);
  Mgr()->_Slots[2]->GetComponent<Button>()->onClick.Invoke();  // slot 3
  app.RunSeconds(1.7f);
  EXPECT_FALSE(Record(2).empty());
  EXPECT_TRUE(FileExists(File("ScreenIdx", 2)));
  EXPECT_FALSE(PlayerPrefs::HasKey("3"));
  EXPECT_FALSE(FileExists(File("ScreenIdx", 3)));
}

TEST_F(SlotsTest, SavingTwiceLeavesOnlyTheSecondDesign) {
  SaveInCloth(2);
  g_design.layer = {10, 220, 30, 255};
  g_design.shirt = 1;
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  SaveInCloth(2);
  // Index 1 can only come from the new shirt: the first design has shirt 6, and its other pieces
  // have index 0 or 2.
  EXPECT_NE(Record(2).find(R"("_cloth_resource_idx":1)"), std::string::npos);
  for (const char* stem : slotstore::kLayerStems) EXPECT_EQ(LayerPixel(stem, 2).g, 220) << stem;
}

TEST_F(SlotsTest, NoSaveOutsideTheDressingRoom) {
  for (const char* scene : {"IntroScene", "MainScene"}) {
    app.LoadScene(scene);
    app.RunFrames(1);
    LogCapture log;
    Mgr()->SaveXml(0);
    // Two seconds is the time a dressing-room save gets in the tests above, so a write that came
    // late would show here too.
    app.RunSeconds(2);
    EXPECT_TRUE(Log::Contains("Dont Save in IntroScene")) << scene;
    EXPECT_FALSE(PlayerPrefs::HasKey("1")) << scene;
    EXPECT_FALSE(FileExists(File("ScreenIdx", 1))) << scene;
  }
}

// Every failure keeps the slot's earlier design whole, brings the panel back and says so.
TEST_F(SlotsTest, FailedSaveKeepsThePreviousDesign) {
  struct Case {
    const char* name;
    void (*arrange)();
  };
  const Case cases[] = {
      {"unreadable layer", [] { g_design.readableLayers = false; }},
      {"no thumbnail camera", [] { g_design.camera_present = false; }},
      // Nothing could keep the record: the save is refused before any file is written.
      {"preferences in memory only", [] { PlayerPrefs::Close(); }},
  };
  // Read while the store is open, because the third case closes it and the loop has to open the
  // same file again.
  const std::filesystem::path prefs = PlayerPrefs::filePath();
  for (const Case& c : cases) {
    // Back to the default design, which undoes what the previous case broke. The first save of
    // each round then gives a good record to compare with.
    g_design = {};
    app.LoadScene("ClothScene");
    app.RunFrames(1);
    SaveInCloth(3);
    const std::string before = Record(3);
    ASSERT_FALSE(before.empty()) << c.name;

    // Red is 1 here and 200 in the default layer, so the pixel check below tells which design's
    // files are in the slot.
    g_design.layer = {1, 2, 250, 255};
    g_design.shirt = 2;
    c.arrange();
    app.LoadScene("ClothScene");
    app.RunFrames(1);
    LogCapture log;
    SaveInCloth(3);
    // Only the case that closed the preferences enters here. They must be open again before Record
    // reads the slot below and before the next case saves.
    if (!PlayerPrefs::isOpen()) {
      EXPECT_TRUE(std::filesystem::is_empty(slotstore::PendingFolder())) << c.name;
      ASSERT_TRUE(PlayerPrefs::Open(prefs));
    }
    EXPECT_TRUE(Log::Contains("Save failed, the slot keeps its previous design")) << c.name;
    MessageAlertView* alert = FindObjectOfType<MessageAlertView>(true);
    EXPECT_EQ(alert->text->text, "Your doll could not be saved. Please try again.") << c.name;
    // Emptied so that the next case cannot pass on the message left by this one.
    alert->text->text.clear();
    EXPECT_EQ(Record(3), before) << c.name;
    for (const char* stem : slotstore::kLayerStems) EXPECT_EQ(LayerPixel(stem, 3).r, 200) << c.name << stem;
    EXPECT_NEAR(FindObjectOfType<SlidePannel>()->transform()->localPosition().y, 0, 0.01f) << c.name;
    EXPECT_FALSE(Mgr()->IsSaving()) << c.name;
  }
}

}  // namespace
}  // namespace slotstest

namespace slotstest {
namespace {

// The save writes the design's layers and numbers, not whatever a scene object happens to show.
TEST_F(SlotsTest, TheSaveWritesTheDesign) {
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  WorldMgr* world = WorldMgr::GetInst();
  // Changed on the live WorldMgr after the load, while g_design stays as it was. LipStick must
  // then show the new colour and Cheek the old one, which ties each file to its own layer.
  world->_MaskTarget_Lipsitck = Filled(kLayerSide, {10, 200, 30, 255});
  world->design.hair = 2;
  world->design.background = 5;
  SaveInCloth(6);
  EXPECT_EQ(LayerPixel("LipStick", 6), (Color32{10, 200, 30, 255}));
  EXPECT_EQ(LayerPixel("Cheek", 6), g_design.layer);
  EXPECT_NE(Record(6).find(R"("_slothairIdx":2,"_slotBGIdx":5)"), std::string::npos);
}

// The files are encoded a few rows a frame and the shot read back in halves; each file is still what
// one whole encoding of its picture gives.
TEST_F(SlotsTest, TheSavedFilesAreTheWholeEncodingsOfTheLayersAndTheShot) {
  app.LoadScene("ClothScene");
  app.RunFrames(1);
  auto layer = std::make_shared<Texture2D>(200, 200);
  std::vector<std::uint8_t>& px = layer->rawData();
  // A row is 200 * 4 = 800 bytes, so i / 800 shifts the pattern by one more on each row, and the
  // cast keeps the low 8 bits: byte 800 is 1120 + 1 = 1121, stored as 97. Rows put together
  // wrongly would change the file.
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i * 7 / 5 + i / 800);
  layer->Apply();
  WorldMgr::GetInst()->_MaskTarget_Lipsitck = layer;
  SaveInCloth(3);
  ASSERT_FALSE(Record(3).empty());

  Result<std::vector<std::uint8_t>> lipstick = ReadFile(File("LipStick", 3));
  ASSERT_TRUE(lipstick);
  EXPECT_EQ(*lipstick, layer->EncodeToPNG(slotstore::kLayerPng));

  Result<std::vector<std::uint8_t>> thumb = ReadFile(File(slotstore::kThumbStem, 3));
  ASSERT_TRUE(thumb);
  Result<PngImage> shot = DecodePng(*thumb);
  ASSERT_TRUE(shot);
  std::vector<std::uint8_t> rgb;
  // The test has no separate copy of the shot, so it encodes the saved file's own pixels again in
  // one go. Decoding gives four bytes a pixel and the thumbnail stores three, so the alpha byte is
  // left out.
  for (std::size_t i = 0; i < shot->rgba.size(); i += 4) rgb.insert(rgb.end(), shot->rgba.begin() + i, shot->rgba.begin() + i + 3);
  EXPECT_EQ(*thumb, EncodePng(shot->width, shot->height, PngChannels::RGB, rgb, slotstore::kThumbPng));
}

}  // namespace
}  // namespace slotstest
