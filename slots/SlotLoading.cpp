// Loading: routing a slot's design to the scene it was saved in, and restoring it there in place.
#include <memory>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "paint/Pinxel.h"
#include "services/GameManager.h"
#include "shell/IntroCanvas.h"
#include "studio/MainSceneMgr.h"
#include "shell/MakingMgr.h"
#include "shell/WorldMgr.h"
#include "slots/SaveLoadMgr.h"
#include "slots/SlotOutfit.h"
#include "slots/SlotRules.h"
#include "slots/SlotSceneParts.h"
#include "slots/SlotStore.h"
#include "studio/ColorButton.h"
#include "studio/FaceMaskChecker.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/WearingRules.h"

namespace {

using namespace slotparts;

// Opening a design on the title is the other way into the game: the consent and advertising
// start-up that Start runs comes first, or no video and no banner could load for the whole run.
void LoadFromTitle() {
  if (GameManager* game = GameManager::Instance.get()) {
    game->InitAds([] { engine::SceneManager::LoadScene("MainScene"); });
    return;
  }
  engine::SceneManager::LoadScene("MainScene");
}

}  // namespace

using namespace slotparts;

void SaveLoadMgr::LoadData() {
  if (_saving) {
    engine::Log::Warning("Save running, slot not loaded");
    return;
  }
  const std::string text = engine::PlayerPrefs::GetString(slotstore::Key(_SaveIdx));
  engine::Log::Info(text);
  if (text.empty()) {
    engine::Log::Info("Slot Idx is Null");
    // Without a word the child taps Open again and again.
    Notify("SlotEmpty", "No doll is saved here yet.");
    return;
  }
  SlotData data;
  std::string why;
  if (!SlotData::FromJson(text, data, &why) || !slotrules::Validate(data, &why)) {
    engine::Log::Error("Slot record refused: " + why);
    Notify("LoadFailed", "This doll could not be opened.");
    return;
  }
  WorldMgr* world = WorldMgr::GetInst();
  if (world) world->SelectedNoluSkin = data._slotskinIdx;

  const std::string& scene = ActiveScene();
  if (data._sceneName == "MainScene" && !_isEqualSceneLoad) {
    _isEqualSceneLoad = true;
    if (world) {
      world->OnOffLoadPannel(true);
      world->_checkLoadMainScene = true;
      world->_MainSceneIdx = data._MainSceneIdx;
    }
    _checkSceneLoaded = true;
    if (scene == "IntroScene") LoadFromTitle();
    else engine::SceneManager::LoadScene("MainScene");
    return;
  }
  if (scene == "IntroScene") {
    if (world) world->OnOffLoadPannel(true);
    _checkSceneLoaded = true;
    LoadFromTitle();
    return;
  }
  if (data._sceneName != scene) {
    if (world) world->OnOffLoadPannel(true);
    _checkSceneLoaded = true;
    engine::SceneManager::LoadScene(data._sceneName);
    return;
  }
  RestoreInPlace(data);
}

namespace {

std::shared_ptr<engine::Sprite> GroupSprite(SpriteSelectorIDX group, int i) {
  MakingMgr* making = MakingMgr::GetInst();
  std::optional<SpriteList> list = making ? making->SpriteLoader(group) : std::nullopt;
  return list && i >= 0 && i < static_cast<int>(list->size()) ? (*list)[i] : nullptr;
}

// The wardrobe keeps what the doll before wore (her items, the outfit an all-in-one took off, the
// items lit in its lists): the opened design is dressed as a whole, nothing of the last one kept.
void DressWardrobe(const Outfit& outfit) {
  ClothIconCreator* wardrobe = engine::FindObjectOfType<ClothIconCreator>(true);
  if (!wardrobe) return;
  wardrobe->Dress(outfit);
  // The lists light what she wears now, as a tap on each item would have.
  for (int v = 0; v < kWardrobeCategoryCount; ++v) {
    const auto cate = static_cast<MENUSELECTOR>(v);
    ClothIconCreator::Buttons* list = wardrobe->ButtonsOf(cate);
    if (!list) continue;
    for (int i = 0; i < static_cast<int>(list->size()); ++i)
      if (ColorButton* button = (*list)[i].get())
        button->SetSelected(outfit[cate].shown && outfit[cate].item == i && wearing::Highlights(cate, i));
  }
}

}  // namespace

void SaveLoadMgr::RestoreInPlace(const SlotData& data) {
  const std::string& scene = ActiveScene();
  const bool studio = scene == "MainScene";
  WorldMgr* world = WorldMgr::GetInst();
  if (_SelectSkingPannel && _SelectSkingPannel->activeSelf()) _SelectSkingPannel->SetActive(false);
  if (studio)
    if (MainSceneMgr* main = MainSceneMgr::GetInst()) main->LoadGirlHolderOnLoaded();
  if (IntroCanvas* canvas = Canvas()) canvas->OnClickExitBtn_SL();
  if (world) world->OnOffOptionPannel(false);

  for (FaceMaskChecker* marker : engine::FindObjectsOfType<FaceMaskChecker>()) {
    const LayerKind kind = KindOf(marker);
    if (!studio && !kind.clothLog) continue;
    auto* raw = marker->GetComponent<engine::RawImage>();
    auto* canvas = studio ? marker->GetComponent<Pinxel::Pinxel>() : nullptr;
    std::shared_ptr<engine::Texture2D> current = canvas && canvas->tex ? canvas->tex : (raw ? raw->texture : nullptr);
    std::shared_ptr<engine::Texture2D> tex =
        slotrules::ReadLayer(slotstore::Folder() / slotstore::FileName(kind.stem, _SaveIdx), current.get());
    if (!tex) continue;  // that layer stays as it is
    if (studio) {
      if (!canvas || !canvas->SetDrawingTexture(tex)) {
        engine::Log::Warning(std::string("Layer not restored: ") + kind.stem);
        continue;
      }
      if (raw) raw->texture = canvas->tex;
      engine::Log::Info(kind.mainLog);
    } else {
      if (raw) raw->texture = tex;
      if (world) {
        const std::string_view stem = kind.stem;
        if (stem == "Cheek") world->_MaskTarget_Cheek = tex;
        else if (stem == "Eyebrow") world->_MaskTarget_Eyebrow = tex;
        else if (stem == "LipStick") world->_MaskTarget_Lipsitck = tex;
        else if (stem == "Shadow") world->_MaskTarget_Shadow = tex;
      }
      engine::Log::Info(kind.clothLog);
    }
  }

  // The dressing room shows the opened face as it shows the one the studio hands over.
  if (!studio && world) {
    world->_HairTarget = GroupSprite(SpriteSelectorIDX::HAIR, data._slothairIdx);
    world->_EyeTarget = GroupSprite(SpriteSelectorIDX::EYES, data._sloteyeIdx);
    world->SetClothSceneNolu();
  }
  // The opened design is the one being worked on now; the wardrobe shows what it wears.
  const Outfit outfit = slotoutfit::OutfitOf(data, !world || world->design.outfit.hairShown);
  if (world) {
    Design& design = world->design;
    design.skin = data._slotskinIdx;
    design.eye = data._sloteyeIdx;
    design.hair = data._slothairIdx;
    design.background = data._slotBGIdx;
    design.outfit = outfit;
  }
  DressWardrobe(outfit);
  engine::Resources::UnloadUnusedAssets();
}
