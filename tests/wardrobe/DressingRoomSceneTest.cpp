// The dressing room as the studio hands the doll over, what the save and the loader expect to find
// in it, and the dressing-room canvas.
#include "DressingRoomFixture.h"

#include "engine/assets/Png.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "services/AdsManager.h"
#include "shell/GirlHolder.h"
#include "slots/SaveLoadMgr.h"
#include "shell/SkinChecker.h"
#include "shell/SlidePannel.h"
#include "slots/SlotStore.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/FaceMaskChecker.h"
#include "studio/MakingStairBtn.h"
#include "wardrobe/ClothCanvas.h"
#include "wardrobe/ClothBG_Checker.h"
#include "wardrobe/CompleteBtn_Checker.h"
#include "engine/anim/ParticleSystem.h"

namespace wardrobetest {
namespace {

// A texture with one coloured pixel. The test compares texture objects, so the pixel is just a
// marker.
std::shared_ptr<engine::Texture2D> Painted(engine::Color32 c) {
  auto t = std::make_shared<engine::Texture2D>(768, 768);
  t->SetPixel(400, 300, c);
  t->Apply();
  return t;
}

// SetUp has already booted once; this second Boot starts afresh and runs the callback in the
// studio scene, just before the dressing room loads. That is the moment at which the studio hands
// its work over.
TEST_F(DressingRoom, DollArrivesWithTheStudiosFaceHairEyesAndFullBodySkin) {
  // Four separate textures, so two layers swapped on the way to the doll would fail the checks.
  std::shared_ptr<engine::Texture2D> cheek = Painted({255, 0, 0, 255}), brow = Painted({0, 255, 0, 255}),
                                     shadow = Painted({0, 0, 255, 255}), lips = Painted({255, 0, 255, 255});
  std::shared_ptr<engine::Sprite> hair, eye;
  // The managers and sprites are fetched inside the callback because Boot discards the earlier
  // application first.
  Boot("", [&] {
    WorldMgr* world = WorldMgr::GetInst();
    MakingMgr* mgr = MakingMgr::GetInst();
    hair = (*mgr->SpriteLoader(SpriteSelectorIDX::HAIR))[3];
    eye = (*mgr->SpriteLoader(SpriteSelectorIDX::EYES))[2];
    world->SelectedNoluSkin = 2;
    world->LoadnoluSkin_OnClothes(cheek, brow, shadow, lips, hair, eye);
  });
  GirlHolder* doll = engine::FindObjectOfType<GirlHolder>();
  ASSERT_NE(doll, nullptr);
  EXPECT_NE(doll->_Mask_Cheek->GetComponent<FaceMaskChecker_Cheek>(), nullptr);
  EXPECT_EQ(doll->_Mask_Cheek->texture, cheek);
  EXPECT_EQ(doll->_Mask_EyeBrow->texture, brow);
  EXPECT_EQ(doll->_Mask_Shadow->texture, shadow);
  EXPECT_EQ(doll->_Mask_Lipstick->texture, lips);
  EXPECT_EQ(doll->_Hair->sprite, hair);
  EXPECT_EQ(doll->_Eye->sprite, eye);
  EXPECT_EQ(doll->_Skin->sprite, (*WorldMgr::GetInst()->fullSkinLoad)[2]);
  // Both must be one component: if the wardrobe held another image, hiding the hair would leave
  // the doll's own hair visible.
  EXPECT_EQ(doll->_Hair.get(), wardrobe->_HairTarget.get()) << "the rules hide the hair the doll shows";
}

// Names, tags and component types are the contract here: renaming or retagging an object in the
// scene can break saving and loading without any compile error.
TEST_F(DressingRoom, SceneCarriesWhatTheSaveAndTheLoaderLookFor) {
  SkinChecker* root = engine::FindObjectOfType<SkinChecker>();
  ASSERT_NE(root, nullptr);
  std::set<std::string> names;
  int cloth = 0;
  for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(true)) {
    const std::string& name = img->gameObject()->name;
    names.insert(name);
    // Untagged images such as the hair and the background still add their names to the set, but
    // are not parsed as clothes.
    if (!img->gameObject()->CompareTag("Cloth")) continue;
    ++cloth;
    // The second underscore-separated piece is the category value plus one, and the image is the
    // slot the category's rule wears; she comes in as the design's fresh outfit says.
    const std::size_t a = name.find('_'), b = name.find('_', a + 1);
    ASSERT_NE(a, std::string::npos) << name;
    // A second piece of 4 gives category 3, the hat. If there is no second underscore, b is npos
    // and the substring runs to the end of the name.
    const int piece = std::stoi(name.substr(a + 1, b - a - 1));
    ASSERT_GE(piece, 1);
    ASSERT_LE(piece, 13);
    // The category goes through SlotOf instead of being used as an index, so the two numberings
    // need not agree.
    const int slot = ClothIconCreator::SlotOf(static_cast<M>(piece - 1));
    EXPECT_EQ(wardrobe->_Targets[slot].get(), img) << name;
    // Sprite names count from one, so "01" is item 0.
    EXPECT_EQ(img->sprite->name, "01") << name;
    EXPECT_EQ(img->enabled(), Outfit::Fresh()[static_cast<M>(piece - 1)].shown) << name;
  }
  EXPECT_EQ(WorldMgr::GetInst()->design.outfit, Outfit::Fresh());
  // Thirteen clothes plus the background make the fourteen targets; the background comes last and
  // does not carry the Cloth tag.
  EXPECT_EQ(cloth, 13);
  for (const char* n : {"Hair", "Eye", "BG", "Body"}) EXPECT_TRUE(names.contains(n)) << n;
  EXPECT_EQ(wardrobe->_Targets.size(), 14u);
  EXPECT_EQ(wardrobe->_Targets[13]->gameObject()->name, "BG");

  int layers = 0;
  for (FaceMaskChecker* m : engine::FindObjectsOfType<FaceMaskChecker>()) {
    EXPECT_NE(m->GetComponent<engine::RawImage>(), nullptr);
    ++layers;
  }
  // Four layers in total and, below, one found of each kind: together they rule out a missing
  // layer and a doubled one.
  EXPECT_EQ(layers, 4);
  for (auto* m : {static_cast<FaceMaskChecker*>(engine::FindObjectOfType<FaceMaskChecker_Cheek>()),
                  static_cast<FaceMaskChecker*>(engine::FindObjectOfType<FaceMaskChecker_Eyebrow>()),
                  static_cast<FaceMaskChecker*>(engine::FindObjectOfType<FaceMaskChecker_LipStick>()),
                  static_cast<FaceMaskChecker*>(engine::FindObjectOfType<FaceMaskChecker_Shadow>())})
    EXPECT_NE(m, nullptr);

  engine::GameObject* cam = engine::GameObject::FindWithTag("CharacterCamera");
  ASSERT_NE(cam, nullptr);
  EXPECT_NE(cam->GetComponent<engine::Camera>(), nullptr);
  EXPECT_NE(menu->_siedbar->GetComponentInParent<SlidePannel>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<DownToolBar_Checker>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<ClothBG_Checker>(), nullptr);
  // The fixture's HasBadge recognises a lock by this part of its name.
  EXPECT_NE(wardrobe->_lockIconPref->name.find("Rock"), std::string::npos);
}

TEST_F(DressingRoom, CompleteButtonOpensTheSavePanelAndTheBannerPushesThePanelsDown) {
  auto* canvas = engine::FindObjectOfType<ClothCanvas>();
  ASSERT_NE(canvas, nullptr);
  auto* complete = engine::FindObjectOfType<CompleteBtn_Checker>();
  ASSERT_NE(complete, nullptr);
  EXPECT_TRUE(complete->gameObject()->activeInHierarchy());
  EXPECT_GT(complete->gameObject()->GetComponentsInChildren<engine::ParticleSystem>().size(), 0u);
  auto* stairs = engine::FindObjectOfType<MakingStairBtn>(true);
  ASSERT_NE(stairs, nullptr);
  EXPECT_EQ(stairs->_CompleteBtn.get(), complete->transform()) << "registered with the stage buttons";
  EXPECT_TRUE(stairs->_myBtn[1]->gameObject()->activeSelf()) << "the next button leads to the background stage";

  complete->GetComponent<engine::Button>()->Press();
  app->RunSeconds(0.5f);
  EXPECT_TRUE(Intro()->m_SaveLoadPannel->activeSelf());
  // The icon is shrunk to nothing while the save panel is up.
  EXPECT_NEAR(canvas->_SLIcon->transform()->localScale().x, 0, 0.01);

  canvas->OnLoadedBanner(true);
  const float height = AdsManager::Instance->GetBannerHeight(canvas->bannerCanvasRoot->rect());
  // With a height of zero the loop below would pass even if nothing had moved.
  ASSERT_GT(height, 0);
  // A negative top offset lowers the upper edge by the banner's height; without a banner it
  // returns to 0.
  for (auto& rt : canvas->bannerChangeTransforms) EXPECT_FLOAT_EQ(rt->offsetMax().y, -height);
  canvas->OnLoadedBanner(false);
  for (auto& rt : canvas->bannerChangeTransforms) EXPECT_FLOAT_EQ(rt->offsetMax().y, 0);
}

// The saved thumbnail shows the doll in the middle of the picture, although on screen she stands
// beside the side panel; once the panels are back, so is she, and the side panel is where it was.
TEST_F(DressingRoom, ThumbnailFramesTheDollInTheMiddle) {
  // An open side panel is what puts the doll off centre, so the test needs it before measuring.
  Open(M::SHIRT);
  engine::GameObject* panel = menu->_siedbar->gameObject();
  const std::optional<engine::Rect> panelBefore = engine::UiQueries::ScreenRect(*panel);
  ASSERT_TRUE(panelBefore);
  GirlHolder* doll = engine::FindObjectOfType<GirlHolder>();
  ASSERT_NE(doll, nullptr);
  auto* dollRt = dynamic_cast<engine::RectTransform*>(doll->transform());
  const float beside = dollRt->anchoredPosition().x;
  ASSERT_LT(beside, -50) << "she stands left of the side panel";
  Slot(13)->SetEnabled(false);  // without the background only the doll differs from the camera's colour
  engine::GameObject* camGo = engine::GameObject::FindWithTag("CharacterCamera");
  ASSERT_NE(camGo, nullptr);
  const engine::Color bg = camGo->GetComponent<engine::Camera>()->backgroundColor;
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
  const int clear[3] = {int(bg.r * 255 + 0.5f), int(bg.g * 255 + 0.5f), int(bg.b * 255 + 0.5f)};

  SaveLoadMgr* slots = SaveLoadMgr::GetInst();
  slots->_SaveIdx = 1;
  slots->SaveXml(0);
  // Long enough for the save to finish, which the next line confirms before the file is read.
  app->RunSeconds(1.6f);
  EXPECT_FALSE(slots->IsSaving());
  auto png = engine::DecodePngFile(slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1));
  ASSERT_TRUE(png);
  // Starting from an empty span, left beyond the picture and right before it, lets the later
  // assertion notice that no pixel differed.
  int left = png->width, right = -1;
  for (int y = 0; y < png->height; ++y)
    for (int x = 0; x < png->width; ++x) {
      const std::uint8_t* p = &png->rgba[std::size_t(y * png->width + x) * 4];
      // The three channel differences are added up, so being off by 4 in each, 12 in all, still
      // counts as background. Alpha is ignored.
      if (std::abs(p[0] - clear[0]) + std::abs(p[1] - clear[1]) + std::abs(p[2] - clear[2]) > 12)
        left = std::min(left, x), right = std::max(right, x);
    }
  ASSERT_GE(right, left) << "no doll in the thumbnail";
  // The middle of the doll's span may miss the picture's middle by 3% of the width, which is 12
  // pixels in a picture 400 wide. Rows play no part, so their order in the file does not matter.
  EXPECT_NEAR((left + right) / 2.0, png->width / 2.0, png->width * 0.03) << "doll spans " << left << " to " << right;

  app->RunSeconds(1.0f);
  // The position must match exactly, so repeated saves cannot make the doll drift.
  EXPECT_FLOAT_EQ(dollRt->anchoredPosition().x, beside) << "back beside the panel once the panels return";
  const std::optional<engine::Rect> panelAfter = engine::UiQueries::ScreenRect(*panel);
  ASSERT_TRUE(panelAfter);
  EXPECT_NEAR(panelAfter->y, panelBefore->y, 1);
  EXPECT_NEAR(panelAfter->x, panelBefore->x, 1);
}

TEST_F(DressingRoom, SavedDesignOpenedFromAnotherSceneIsRestoredOnceTheWardrobeIsUp) {
  // The record lists two categories, and its item numbers count from zero: item 3 shows the sprite
  // named "04". Everything left out must come up hidden.
  const std::string record =
      R"({"_id":1,"_sceneName":"ClothScene","_MainSceneIdx":0,"_slotskinIdx":2,"_sloteyeIdx":1,"_slothairIdx":0,)"
      R"("_slotBGIdx":3,"_cloth":[{"_clothCate":0,"_cloth_resource_idx":3,"_isEnable":true},)"
      R"({"_clothCate":3,"_cloth_resource_idx":2,"_isEnable":true}]})";
  Boot("", [&] {
    engine::PlayerPrefs::SetString("1", record);
    SaveLoadMgr* slots = SaveLoadMgr::GetInst();
    slots->_SaveIdx = 1;
    // Set before the dressing room loads, since the wardrobe has to find the flag when it comes
    // up. The slot index matches the key the record was stored under.
    slots->SetCheckSceneLoad(true);
  });
  EXPECT_FALSE(SaveLoadMgr::GetInst()->_checkSceneLoaded) << "the hand-over flag is cleared";
  EXPECT_EQ(Slot(0)->sprite->name, "04");
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(Slot(3)->sprite->name, "03");
  EXPECT_TRUE(Shown(3));
  EXPECT_FALSE(Shown(1)) << "a category missing from the record is hidden";
  EXPECT_EQ(Slot(13)->sprite->name, "04");
  EXPECT_EQ(WorldMgr::GetInst()->design.background, 3);
}

TEST_F(DressingRoom, AVisitThatShowsTheFirstBackgroundSavesTheFirstBackground) {
  // A background chosen on an earlier visit: the room comes in showing the first one again, and the
  // design must say what is shown, or a save would record the old choice.
  WorldMgr::GetInst()->design.background = 3;
  // Loads the scene again without a new Boot, so the design held by WorldMgr carries over. The
  // fixture's wardrobe and menu pointers are not refreshed by this, which is why the test reads
  // nothing but the design afterwards.
  app->LoadScene("ClothScene");
  app->RunSeconds(1.0f);
  EXPECT_EQ(WorldMgr::GetInst()->design.background, 0);
}

}  // namespace
}  // namespace wardrobetest
