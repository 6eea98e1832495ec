// Loading: the routes between scenes, restoring in place, and refusing damaged records and files.
#include "SlotsFixture.h"
#include "engine/core/Log.h"
#include "studio/ColorButton.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"

namespace slotstest {
namespace {

// Tests work in one order: SaveDesign fills slot 1, Go builds a scene from the changed g_design,
// and Load brings the saved design back. The two designs differ, so red 200 or shirt sprite "07"
// after a load can only come from the slot.
class SlotLoadTest : public SlotsTest {
 protected:
  // Slot 1 holds a design with red layers and shirt 6; the scenes built afterwards start blue, shirt 2.
  void SaveDesign() {
    SaveInCloth(1);
    g_design.layer = {0, 0, 255, 255};
    g_design.shirt = 2;
  }
  void Go(const char* scene) {
    app.LoadScene(scene);
    app.RunFrames(1);
  }
  // Loads slot 1 and runs until every hand-over is done.
  void Load() {
    Mgr()->_SaveIdx = 1;
    Mgr()->LoadData();
    // The count has to cover the longest route, from the title to ClothScene, which loads two
    // scenes.
    app.RunFrames(6);
  }
  static Image* Doll(const char* name) {
    // Inactive children are searched too, and the first match wins. The scene needs a SkinChecker,
    // and callers dereference the result directly, so pass only names the doll has.
    for (Image* img : FindObjectOfType<SkinChecker>()->GetComponentsInChildren<Image>(true))
      if (img->gameObject()->name == name) return img;
    return nullptr;
  }
  // Returns the shared pointer so that a test can hold the texture from before a load and compare
  // addresses. Equal means the layer was left alone, as a held texture cannot be freed and its
  // address reused.
  template <class Marker>
  static std::shared_ptr<Texture2D> LayerTex() {
    return FindObjectOfType<Marker>()->template GetComponent<RawImage>()->texture;
  }
  int loads = 0;
  void CountLoads() {
    SceneManager::sceneLoaded().AddListener([this](const std::string&) { ++loads; });
  }
};

TEST_F(SlotLoadTest, RoutesFollowTheRecordsScene) {
  struct Route {
    const char* onShow;
    const char* recordScene;
    // Counts scene loads from the moment the slot is loaded, not the one that built the starting
    // scene. A ClothScene record opened in ClothScene is restored in place and gives 0, while
    // MainScene on MainScene is loaded again and gives 1.
    int scenesLoaded;
    const char* endsIn;
  };
  const Route routes[] = {
      {"IntroScene", "ClothScene", 2, "ClothScene"}, {"IntroScene", "MainScene", 1, "MainScene"},
      {"MainScene", "ClothScene", 1, "ClothScene"},  {"MainScene", "MainScene", 1, "MainScene"},
      {"ClothScene", "ClothScene", 0, "ClothScene"}, {"ClothScene", "MainScene", 1, "MainScene"},
  };
  SaveDesign();
  const std::string cloth = Record(1);
  for (const Route& r : routes) {
    std::string text = cloth;
    if (std::string(r.recordScene) == "MainScene") {
      // The searched texts have to be in the record, or replace throws on npos. The lengths are
      // those of the old texts, 10 and 17 characters. Index 3 differs from the saved 0, so the
      // later check proves it came from the record.
      text.replace(text.find("ClothScene"), 10, "MainScene");
      text.replace(text.find(R"("_MainSceneIdx":0)"), 17, R"("_MainSceneIdx":3)");
    }
    PlayerPrefs::SetString("1", text);
    Go(r.onShow);
    loads = 0;
    CountLoads();
    Load();
    SCOPED_TRACE(std::string(r.onShow) + " <- " + r.recordScene);
    EXPECT_EQ(SceneManager::activeSceneName(), r.endsIn);
    EXPECT_EQ(loads, r.scenesLoaded);
    EXPECT_FALSE(Mgr()->_checkSceneLoaded);
    EXPECT_FALSE(Mgr()->_isEqualSceneLoad);
    if (std::string(r.endsIn) == "ClothScene") {
      EXPECT_EQ(LayerTex<FaceMaskChecker_Cheek>()->GetPixel(0, 0).r, 200.0f / 255);
      EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite->name, "07");
      EXPECT_EQ(WorldMgr::GetInst()->_MaskTarget_Cheek, LayerTex<FaceMaskChecker_Cheek>());
    } else {
      EXPECT_EQ(WorldMgr::GetInst()->_MainSceneIdx, 3);
      EXPECT_TRUE(WorldMgr::GetInst()->_checkLoadMainScene);
    }
    // The next round registers its own listener; with this one still there, a route that loads one
    // scene would count 2.
    SceneManager::sceneLoaded().Clear();
  }
}

// SaveDesign is not called, so slot 1 has no record, and the load has to end at the log message
// without a scene change or new clothes.
TEST_F(SlotLoadTest, EmptySlotChangesNothing) {
  Go("ClothScene");
  CountLoads();
  const auto before = Doll("Cloth_1_Shirts")->sprite;
  LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Slot Idx is Null"));
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite, before);
}

TEST_F(SlotLoadTest, RestoreInPlaceDressesTheDollAndSavesTheSameNumbersBack) {
  // Four different numbers, so a load that mixed up two of the indices would write a different
  // record at the end of the test.
  Mgr()->SettingInfo_Skin(1);
  Mgr()->SettingInfo_eye(2);
  Mgr()->SettingInfo_hair(3);
  Mgr()->SettingInfo_BG(4);
  g_design.hatShown = true;
  SaveDesign();
  const std::string saved = Record(1);
  // The hat and the four indices are moved away from their saved values before the load, so what
  // the checks find was restored and not left over.
  g_design.hatShown = false;
  Go("ClothScene");
  Mgr()->SettingInfo_Skin(0);
  Mgr()->SettingInfo_eye(0);
  Mgr()->SettingInfo_hair(0);
  Mgr()->SettingInfo_BG(0);
  Load();
  EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite->name, "07");
  EXPECT_TRUE(Doll("Cloth_4_Hat")->enabled());
  EXPECT_FALSE(Doll("Cloth_13_AllB")->enabled());
  EXPECT_TRUE(Doll("Hair")->sprite && Doll("Eye")->sprite && Doll("BG")->sprite && Doll("Body")->sprite);
  EXPECT_EQ(WorldMgr::GetInst()->_HairTarget, Doll("Hair")->sprite);
  EXPECT_EQ(WorldMgr::GetInst()->_EyeTarget, Doll("Eye")->sprite);
  EXPECT_EQ(WorldMgr::GetInst()->SelectedNoluSkin, 1);
  for (auto tex : {LayerTex<FaceMaskChecker_Cheek>(), LayerTex<FaceMaskChecker_Eyebrow>(),
                   LayerTex<FaceMaskChecker_LipStick>(), LayerTex<FaceMaskChecker_Shadow>()})
    EXPECT_EQ(tex->GetPixel(3, 3).r, 200.0f / 255);
  // With the old record deleted, the last check can only read what this second save wrote. It goes
  // to slot 1 because Load left _SaveIdx at 1.
  PlayerPrefs::DeleteKey("1");
  Mgr()->SaveXml(0);
  app.RunSeconds(2);
  EXPECT_EQ(Record(1), saved);
}

TEST_F(SlotLoadTest, AllInOneBHidesTheHairAndAllInOneADoesNot) {
  struct Case {
    const char* cloth;
    bool hairShown;
  };
  // Category 12 hides the hair and 11 does not. In the second case 12 is listed but disabled, so
  // being in the list is not enough to hide it.
  const Case cases[] = {
      {R"([{"_clothCate":0,"_cloth_resource_idx":1,"_isEnable":false},{"_clothCate":12,"_cloth_resource_idx":2,"_isEnable":true}])", false},
      {R"([{"_clothCate":11,"_cloth_resource_idx":2,"_isEnable":true},{"_clothCate":12,"_cloth_resource_idx":2,"_isEnable":false}])", true},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString("1", std::string(R"({"_id":1,"_sceneName":"ClothScene","_MainSceneIdx":0,"_slotskinIdx":0,)"
                                            R"("_sloteyeIdx":0,"_slothairIdx":0,"_slotBGIdx":0,"_cloth":)") +
                                    c.cloth + "}");
    Go("ClothScene");
    // Starts the hair in the opposite state, so the load has to change it in both cases.
    Doll("Hair")->SetEnabled(!c.hairShown);
    Load();
    EXPECT_EQ(Doll("Hair")->enabled(), c.hairShown) << c.cloth;
  }
}

// A record that is not what we wrote is refused whole: no scene change, the doll as it was.
TEST_F(SlotLoadTest, DamagedRecordsAreRefused) {
  SaveDesign();
  const std::string good = Record(1);
  // Changes the first match in a copy, so good stays intact for the next entry. The searched text
  // has to occur in the record, or replace throws.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  std::string longCloth = R"({"_id":1,"_sceneName":"ClothScene","_cloth":[)";
  // Category 0 and item 0 are both in range, but 500 entries are far more than the 13 categories
  // of an outfit.
  for (int i = 0; i < 500; ++i) longCloth += std::string(i ? "," : "") + R"({"_clothCate":0,"_cloth_resource_idx":0,"_isEnable":true})";
  longCloth += "]}";
  // Covers broken JSON, a wrong top-level type, scene names a record may not carry, and numbers
  // out of range on both sides. Category 13 is one past the last, 99999999999 does not fit a
  // 32-bit int, and the quoted "0" has the right value but the wrong type.
  const std::string damaged[] = {
      "not json",
      good.substr(0, good.size() / 2),
      "[1,2,3]",
      with("ClothScene", "IntroScene"),
      with("ClothScene", "../../etc"),
      with(R"("_slotskinIdx":0)", R"("_slotskinIdx":99)"),
      with(R"("_slotskinIdx":0)", R"("_slotskinIdx":-1)"),
      with(R"("_sloteyeIdx":0)", R"("_sloteyeIdx":4000)"),
      with(R"("_slothairIdx":0)", R"("_slothairIdx":77)"),
      with(R"("_slotBGIdx":0)", R"("_slotBGIdx":500)"),
      with(R"("_clothCate":0)", R"("_clothCate":13)"),
      with(R"("_clothCate":0)", R"("_clothCate":-4)"),
      with(R"("_cloth_resource_idx":6)", R"("_cloth_resource_idx":9999)"),
      with(R"("_slotskinIdx":0)", R"("_slotskinIdx":99999999999)"),
      with(R"("_slotskinIdx":0)", R"("_slotskinIdx":"0")"),
      longCloth,
  };
  Go("ClothScene");
  CountLoads();
  for (const std::string& text : damaged) {
    PlayerPrefs::SetString("1", text);
    const auto shirt = Doll("Cloth_1_Shirts")->sprite;
    const auto cheek = LayerTex<FaceMaskChecker_Cheek>();
    LogCapture log;
    Load();
    EXPECT_TRUE(Log::Contains("Slot record refused")) << text;
    EXPECT_EQ(loads, 0) << text;
    EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite, shirt) << text;
    EXPECT_EQ(LayerTex<FaceMaskChecker_Cheek>(), cheek) << text;
    EXPECT_EQ(Record(1), text);
  }
}

// A layer file that cannot be used leaves that layer as it is; the rest of the design loads.
TEST_F(SlotLoadTest, DamagedLayerFilesKeepTheirLayer) {
  struct Case {
    const char* name;
    void (*damage)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"missing", [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
      {"corrupt", [](const std::filesystem::path& p) { (void)WriteFileAtomic(p, std::string_view("\x89PNG garbage")); }},
      {"wrong size",
       [](const std::filesystem::path& p) {
         (void)WriteFileAtomic(p, Filled(kLayerSide * 2, {9, 9, 9, 255})->EncodeToPNG());
       }},
      {"oversized",
       [](const std::filesystem::path& p) {
         std::vector<std::uint8_t> big = Filled(kLayerSide, {9, 9, 9, 255})->EncodeToPNG();
         // The picture is valid and of the right dimensions; resize appends zeros up to one byte
         // over the limit, so only the file size is wrong.
         big.resize(slotrules::kMaxPngBytes + 1);
         (void)WriteFileAtomic(p, big);
       }},
  };
  for (const Case& c : cases) {
    // SaveDesign left g_design blue in the round before. Without this reset the second case would
    // save blue layers, and the check for red 200 would fail.
    g_design = {};
    SaveDesign();
    c.damage(File("LipStick", 1));
    Go("ClothScene");
    const auto lips = LayerTex<FaceMaskChecker_LipStick>();
    Load();
    EXPECT_EQ(LayerTex<FaceMaskChecker_LipStick>(), lips) << c.name;
    EXPECT_EQ(LayerTex<FaceMaskChecker_Cheek>()->GetPixel(0, 0).r, 200.0f / 255) << c.name;
    EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite->name, "07") << c.name;
  }
}

}  // namespace
}  // namespace slotstest

namespace slotstest {
namespace {

class SlotOpenCleanTest : public SlotLoadTest {};

// The doll before the load wore an all-in-one over a hat and glasses: the wardrobe remembered that
// outfit and lit those items. The opened design keeps none of it.
TEST_F(SlotOpenCleanTest, AnOpenedDesignForgetsTheWardrobesMemoryOfTheDollBefore) {
  SaveDesign();
  Go("ClothScene");
  auto* wardrobe = FindObjectOfType<ClothIconCreator>();
  Outfit& worn = wardrobe->Worn();
  // One flag for each clothing category. Index 3 is the hat, whose doll image Cloth_4_Hat counts
  // from one.
  worn.imgEnabledList.assign(13, false);
  worn[MENUSELECTOR::HAT] = {3, true};
  worn.imgEnabledList[3] = worn.imgEnabledList[5] = true;
  auto* lit = GameObject::Create("HatButton")->AddComponent<ColorButton>();
  lit->BGImg = GameObject::Create("Frame")->AddComponent<Image>();
  lit->SetSelected(true);
  wardrobe->ButtonsOf(MENUSELECTOR::HAT)->push_back(lit);
  // The opened design wears shirt 6: its button is lit, the one before it is not.
  ClothIconCreator::Buttons* shirts = wardrobe->ButtonsOf(MENUSELECTOR::SHIRT);
  // Eight buttons, so that index 6 exists; the position in the list is the shirt number. Number 2
  // is lit to match the shirt the scene was built with, and the load has to move the light from 2
  // to 6.
  for (int i = 0; i < 8; ++i) {
    auto* b = GameObject::Create("ShirtButton")->AddComponent<ColorButton>();
    b->BGImg = GameObject::Create("Frame")->AddComponent<Image>();
    b->SetSelected(i == 2);
    shirts->push_back(b);
  }
  Load();
  EXPECT_EQ(Doll("Cloth_1_Shirts")->sprite->name, "07");
  EXPECT_TRUE(wardrobe->Worn().imgEnabledList.empty());
  EXPECT_FALSE(lit->IsSelected());
  for (int i = 0; i < 8; ++i) EXPECT_EQ((*shirts)[i]->IsSelected(), i == 6) << i;
  // The wardrobe's own idea of the outfit is the opened one.
  EXPECT_EQ(wardrobe->Worn()[MENUSELECTOR::SHIRT], (WornItem{6, true}));
  EXPECT_EQ(wardrobe->Worn()[MENUSELECTOR::HAT], (WornItem{0, false}));
  // An item that is off still gets its number back: 2, although it is not worn.
  EXPECT_EQ(wardrobe->Worn()[MENUSELECTOR::ALLINONEB], (WornItem{2, false}));
  EXPECT_TRUE(wardrobe->Worn().hairShown);
}

// A closed side panel stays closed under the save panel and after it.
TEST_F(SlotOpenCleanTest, TheSidePanelsClosedStateIsKept) {
  Go("ClothScene");
  GameObject* toggle = GameObject::Create("OHBtn");
  toggle->AddComponent<OHBtnChecker>();
  GameObject* side = GameObject::Create("SidePanel");
  side->AddComponent<SideBarAnimator>();
  side->SetActive(false);
  auto* menu = GameObject::Create("MenuBar")->AddComponent<MenuCreateor>();
  menu->_siedbar = side->GetComponent<SideBarAnimator>();
  menu->_OHBtn = toggle->AddComponent<Button>();
  menu->_activeSideBar = false;
  app.RunFrames(1);
  IntroCanvas* canvas = FindObjectOfType<IntroCanvas>(true);
  canvas->OnClickSaveBtn();
  app.RunFrames(2);
  // Opening the save panel hides the toggle button as well. Closing it has to bring back the
  // button alone and leave the side panel shut.
  EXPECT_FALSE(side->activeSelf());
  EXPECT_FALSE(toggle->activeSelf());
  canvas->OnClickExitBtn_SL();
  app.RunFrames(2);
  EXPECT_FALSE(side->activeSelf());
  EXPECT_TRUE(toggle->activeSelf());
  EXPECT_FALSE(menu->_activeSideBar);
}

}  // namespace
}  // namespace slotstest
