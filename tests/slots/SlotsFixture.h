#pragma once
// Three small scenes under the real names: a title with the long-lived managers, the front-end
// canvas and its save panel; a studio with four paint layers; a dressing room with a doll root,
// slot images, layers, a sliding panel and the thumbnail camera. A start-up hook in the studio and
// the dressing room hands a waiting load back to the slot manager as the real scenes do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "content/scenes/SavePanel.h"
#include "engine/Engine.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/Pinxel.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GirlHolder.h"
#include "shell/IntroCanvas.h"
#include "shell/MessageAlertView.h"
#include "shell/MakingMgr.h"
#include "shell/WorldMgr.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotPanel.h"
#include "slots/SlotConfirm.h"
#include "shell/SkinChecker.h"
#include "shell/SlidePannel.h"
#include "slots/SlotData.h"
#include "slots/SlotRules.h"
#include "slots/SlotStore.h"
#include "slots/SlotOutfit.h"
#include "studio/FaceMaskChecker.h"
#include "wardrobe/ClothIconCreator.h"

namespace slotstest {

using namespace engine;

// Layer uses this side for the shown picture and for the studio's paint canvas, so the two match:
// 32 x 32 pixels.
inline constexpr int kLayerSide = 32;

// What the next dressing room is built with: a design is its layer colour, camera colour and doll.
struct Design {
  Color32 layer{200, 40, 90, 255};
  Color camera{0.9f, 0.6f, 0.7f, 1};
  int shirt = 6;
  bool hatShown = false;
  // Swaps the outfit: when true, BuildCloth enables the all-in-one image and builds the shirt
  // image disabled.
  bool allBShown = false;
  bool camera_present = true;
  // Copied to isReadable on the layer pictures of both the studio and the dressing room.
  bool readableLayers = true;
};
// SetUp puts the defaults back. A scene copies the values while it is built, so a later change
// shows only after another load.
inline Design g_design;

// Clears the slot hand-over in the scene's start-up, as the studio and the dressing room do.
class StartupHook : public Component {
 public:
  // The flag is lowered before LoadData, so one request is taken once and a later start returns at
  // the check. In the studio the equal mark is cleared last, so it ends up false whatever the load
  // left there.
  void Start() override {
    SaveLoadMgr* slots = SaveLoadMgr::GetInst();
    if (!slots || !slots->CheckSceneLoad()) return;
    slots->SetCheckSceneLoad(false);
    slots->LoadData();
    if (SceneManager::activeSceneName() == "MainScene") slots->Set_isEqual(false);
  }
};

inline RectTransform* Ui(const char* name, Transform* parent) { return RectTransform::Create(name, parent); }

inline std::shared_ptr<Texture2D> Filled(int side, Color32 c) {
  auto t = std::make_shared<Texture2D>(side, side);
  std::vector<Color32> px(static_cast<std::size_t>(side) * side, c);
  t->SetPixels32(px);
  t->Apply();
  return t;
}

inline void BuildTitle() {
  BuildScope scope;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  GameObject::Create("MakingMgr")->AddComponent<MakingMgr>();
  GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
  RectTransform* root = RectTransform::Create("IntroCanvas");
  root->SetSizeDelta({1080, 1920});
  auto* c = root->gameObject()->AddComponent<IntroCanvas>();
  c->m_SettingBtn = Ui("SettingBtn", root)->gameObject();
  c->m_SettingPop = Ui("SettingPop", root)->gameObject();
  c->m_LoadingPannel = Ui("LoadingPannel", root)->gameObject();
  c->m_LoadingPannel->SetActive(false);
  RectTransform* alert = Ui("MessageAlert", root);
  c->messageAlertView = alert->gameObject()->AddComponent<MessageAlertView>();
  c->messageAlertView->canvasGroup = alert->gameObject()->AddComponent<CanvasGroup>();
  c->messageAlertView->text = Ui("Text", alert)->gameObject()->AddComponent<Text>();
  alert->gameObject()->SetActive(false);
  content::BuildSaveSlots(root, c);
  // WorldMgr is created before the loading panel exists, so the link is made at the end. The loop
  // also covers a WorldMgr that outlived an earlier title, which would otherwise keep the old
  // panel.
  for (WorldMgr* w : FindObjectsOfType<WorldMgr>(true)) w->_LoadingPannel = c->m_LoadingPannel;
}

// The picture and the paint canvas get separate textures: the picture starts in the design colour,
// the canvas fully transparent.
inline GameObject* Layer(const char* name, Transform* parent, bool withCanvas) {
  RectTransform* rt = Ui(name, parent);
  auto* raw = rt->gameObject()->AddComponent<RawImage>();
  raw->texture = Filled(kLayerSide, g_design.layer);
  raw->texture->isReadable = g_design.readableLayers;
  if (withCanvas) {
    auto* canvas = rt->gameObject()->AddComponent<Pinxel::Pinxel>();
    canvas->tex = Filled(kLayerSide, {0, 0, 0, 0});
  }
  return rt->gameObject();
}

inline void AddLayers(Transform* parent, bool withCanvas) {
  Layer("Cheek", parent, withCanvas)->AddComponent<FaceMaskChecker_Cheek>();
  Layer("Eyebrow", parent, withCanvas)->AddComponent<FaceMaskChecker_Eyebrow>();
  Layer("LipStick", parent, withCanvas)->AddComponent<FaceMaskChecker_LipStick>();
  Layer("Shadow", parent, withCanvas)->AddComponent<FaceMaskChecker_Shadow>();
}

inline void BuildStudio() {
  BuildScope scope;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  GameObject::Create("Hook")->AddComponent<StartupHook>();
  AddLayers(Ui("Face", nullptr), true);
}

// The sprite comes from the MakingMgr made by the title, so without one the image keeps no sprite.
// Hiding switches off the Image only; the object itself stays active and tagged.
inline Image* SlotImage(const char* name, Transform* parent, MENUSELECTOR cate, int item, bool shown) {
  RectTransform* rt = Ui(name, parent);
  rt->gameObject()->tag = "Cloth";
  auto* img = rt->gameObject()->AddComponent<Image>();
  if (MakingMgr* m = MakingMgr::GetInst()) img->sprite = m->SpriteLoader(cate, item);
  img->SetEnabled(shown);
  return img;
}

// What the dressing room's doll wears as the design's outfit.
inline Outfit OutfitOf(const Design& d) {
  Outfit o = Outfit::Fresh();
  o[MENUSELECTOR::SHIRT] = {d.shirt, !d.allBShown};
  o[MENUSELECTOR::HAT] = {0, d.hatShown};
  o[MENUSELECTOR::ALLINONEB] = {2, d.allBShown};
  o.hairShown = !d.allBShown;
  return o;
}

inline void BuildCloth() {
  BuildScope scope;
  const Design& d = g_design;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
  GameObject::Create("Hook")->AddComponent<StartupHook>();
  if (d.camera_present) {
    GameObject* cam = GameObject::Create("CharacterCamera");
    cam->tag = "CharacterCamera";
    auto* c = cam->AddComponent<Camera>();
    c->backgroundColor = d.camera;
    c->depth = -5;
  }
  RectTransform* doll = Ui("Doll", nullptr);
  doll->gameObject()->AddComponent<SkinChecker>();
  // A wardrobe over three of the doll's slots, the background and her hair shows the outfit a load
  // sets; the doll's holder shows her face.
  auto* wardrobe = Ui("Wardrobe", nullptr)->gameObject()->AddComponent<ClothIconCreator>();
  wardrobe->_Targets.resize(ClothIconCreator::kSlotCount);
  wardrobe->_Targets[0] = SlotImage("Cloth_1_Shirts", doll, MENUSELECTOR::SHIRT, d.shirt, !d.allBShown);
  wardrobe->_Targets[3] = SlotImage("Cloth_4_Hat", doll, MENUSELECTOR::HAT, 0, d.hatShown);
  wardrobe->_Targets[11] = SlotImage("Cloth_13_AllB", doll, MENUSELECTOR::ALLINONEB, 2, d.allBShown);
  auto* holder = doll->gameObject()->AddComponent<GirlHolder>();
  holder->_Hair = wardrobe->_HairTarget = Ui("Hair", doll)->gameObject()->AddComponent<Image>();
  holder->_Eye = Ui("Eye", doll)->gameObject()->AddComponent<Image>();
  wardrobe->_Targets[13] = Ui("BG", doll)->gameObject()->AddComponent<Image>();
  holder->_Skin = Ui("Body", doll)->gameObject()->AddComponent<Image>();
  AddLayers(doll, false);
  // The dressing room shows the design's layers, as the studio handed them over, and its outfit.
  if (WorldMgr* world = WorldMgr::GetInst()) {
    world->design.outfit = OutfitOf(d);
    world->_MaskTarget_Cheek = FindObjectOfType<FaceMaskChecker_Cheek>()->GetComponent<RawImage>()->texture;
    world->_MaskTarget_Eyebrow = FindObjectOfType<FaceMaskChecker_Eyebrow>()->GetComponent<RawImage>()->texture;
    world->_MaskTarget_Lipsitck = FindObjectOfType<FaceMaskChecker_LipStick>()->GetComponent<RawImage>()->texture;
    world->_MaskTarget_Shadow = FindObjectOfType<FaceMaskChecker_Shadow>()->GetComponent<RawImage>()->texture;
  }
  Ui("MenuPanel", nullptr)->gameObject()->AddComponent<SlidePannel>();
}

class SlotsTest : public ::testing::Test {
 protected:
  // Records and files are cleared before the title loads, so its managers start with no saved
  // slots. The builders must be registered before LoadScene asks for one by name.
  void SetUp() override {
    g_design = {};
    Tweens::Install();
    PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(slotstore::Folder());
    SceneManager::Register("IntroScene", BuildTitle);
    SceneManager::Register("MainScene", BuildStudio);
    SceneManager::Register("ClothScene", BuildCloth);
    app.LoadScene("IntroScene");
    app.RunFrames(1);
  }
  void TearDown() override {
    PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(slotstore::Folder());
  }

  static SaveLoadMgr* Mgr() { return SaveLoadMgr::GetInst(); }
  static std::filesystem::path File(const char* stem, int slot) {
    return slotstore::Folder() / slotstore::FileName(stem, slot);
  }
  static std::string Record(int slot) { return PlayerPrefs::GetString(std::to_string(slot)); }
  // A design in the slot as far as the browser's paging sees one: its record and thumbnail file.
  static void Occupy(int slot) {
    PlayerPrefs::SetString(slotstore::Key(slot), "{}");
    std::filesystem::create_directories(slotstore::Folder());
    ASSERT_TRUE(WriteFileAtomic(File(slotstore::kThumbStem, slot), std::string_view("x")));
  }
  static std::string Label(int position) {
    return Mgr()->_Slots[position]->GetComponentInChildren<Text>(true)->text;
  }
  static int FramePosition() {
    int at = -1;
    for (int i = 0; i < static_cast<int>(Mgr()->_Slots.size()); ++i)
      if (Mgr()->_Slots[i]->GetComponent<SlotController>()->imgSelectBg->gameObject()->activeSelf()) at = i;
    return at;
  }
  static std::shared_ptr<Texture2D> Thumb(int position) {
    return Mgr()->_Slots[position]->GetComponentInChildren<RawImage>(true)->texture;
  }
  // Opens the dressing room and saves into slot; runs until the save's clean-up is over.
  void SaveInCloth(int slot) {
    if (SceneManager::activeSceneName() != "ClothScene") {
      app.LoadScene("ClothScene");
      app.RunFrames(1);
    }
    Mgr()->OnClickSLPannel();
    Mgr()->_SaveIdx = slot;
    Mgr()->SaveXml(0);
    Yes();
    app.RunSeconds(2.0f);
  }
  // The tick of the question before a design is deleted or saved over, when it is asked.
  static void Yes() {
    if (Mgr()->_confirm && Mgr()->_confirm->IsAsking()) Mgr()->_confirm->OnClickYes();
  }
  static Color32 LayerPixel(const char* stem, int slot) {
    Result<PngImage> png = DecodePngFile(File(stem, slot));
    if (!png) return {0, 0, 0, 0};
    return {png->rgba[0], png->rgba[1], png->rgba[2], png->rgba[3]};
  }

  nolu::test::TempFolder tmp_{"slots"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                     .assetRoot = NOLU_ASSET_ROOT}};
};

}  // namespace slotstest
