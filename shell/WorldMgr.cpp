/*
 * Carries the doll between scenes and rebuilds it on the GirlHolder of the scene just opened. One
 * scene hands layers, hair and eyes over through LoadnoluSkin_OnClothes or the single setters, and
 * SetClothSceneNolu later puts them on the holder. The mask fields and SelectedNoluSkin are
 * references into design, so writing them changes the design itself. Wardrobe ownership is kept
 * apart from this, in PlayerPrefs.
 */
#include "shell/WorldMgr.h"


#include "engine/app/Application.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "services/AdsManager.h"
#include "shell/GirlHolder.h"
#include "shell/IntroCanvas.h"

WorldMgr* WorldMgr::GetInst() { return _inst.Get("WorldMgr Instatnce is NULL"); }

void WorldMgr::Awake() {
  engine::Input::multiTouchEnabled = false;
  // Only the first instance sets the frame rate and becomes the one GetInst answers.
  if (!_inst) {
    engine::Application::targetFrameRate = 60;
    _inst.RegisterFirst(this);
  } else {
    _inst.LogAndLeave(this, "Already instatnce Not NULL");
  }
  engine::DontDestroyOnLoad(gameObject());
}

void WorldMgr::Start() {
  // A canvas that is already assigned is kept; the search, which includes inactive objects, only
  // fills a gap.
  if (!_introCv) _introCv = engine::FindObjectOfType<IntroCanvas>(true);
}

void WorldMgr::LoadnoluSkin_OnClothes(std::shared_ptr<engine::Texture2D> _maskCheek,
                                      std::shared_ptr<engine::Texture2D> _maskEyebrow,
                                      std::shared_ptr<engine::Texture2D> _maskShadow,
                                      std::shared_ptr<engine::Texture2D> _maskLipstick,
                                      std::shared_ptr<engine::Sprite> _hair, std::shared_ptr<engine::Sprite> _Eye) {
  // Four of these six are design layers, while hair and eyes live only in this object's own
  // fields. A null argument clears its field.
  _MaskTarget_Cheek = std::move(_maskCheek);
  _MaskTarget_Eyebrow = std::move(_maskEyebrow);
  _MaskTarget_Shadow = std::move(_maskShadow);
  _MaskTarget_Lipsitck = std::move(_maskLipstick);
  _HairTarget = std::move(_hair);
  _EyeTarget = std::move(_Eye);
}

void WorldMgr::OnOffOptionPannel(bool _onoff) {
  if (_introCv) _introCv->OnClickSetting(_onoff);
}

void WorldMgr::OnOffLoadPannel(bool _onoff) {
  if (AdsManager* ads = AdsManager::Instance) ads->DestroyBanner();
  if (_LoadingPannel) _LoadingPannel->SetActive(_onoff);
}

void WorldMgr::SetClothSceneNolu() {
  // The full-body group is loaded once and kept; if the loader gave nothing, the next call tries
  // again.
  if (!fullSkinLoad) {
    if (MakingMgr* making = MakingMgr::GetInst()) fullSkinLoad = making->SpriteLoader(SpriteSelectorIDX::FULLSKIN);
  }
  GirlHolder* holder = engine::FindObjectOfType<GirlHolder>(true);
  if (!holder) {
    engine::Log::Error("Not Found Girl Holder");
    return;
  }
  // The cheek layer alone tells whether a hand-over took place. When it is null, the other layers,
  // hair, eyes and skin are not put on the doll even if they are set.
  if (!_MaskTarget_Cheek) {
    // Nothing handed over (a dressing room opened on its own): the design takes the layers the
    // doll shows, so that what is saved is what is seen.
    if (engine::SceneManager::activeSceneName() == "ClothScene") {
      if (holder->_Mask_Cheek) _MaskTarget_Cheek = holder->_Mask_Cheek->texture;
      if (holder->_Mask_EyeBrow) _MaskTarget_Eyebrow = holder->_Mask_EyeBrow->texture;
      if (holder->_Mask_Lipstick) _MaskTarget_Lipsitck = holder->_Mask_Lipstick->texture;
      if (holder->_Mask_Shadow) _MaskTarget_Shadow = holder->_Mask_Shadow->texture;
    }
    return;
  }
  // From here the copy runs the other way, from the design to the doll. Null layers are assigned
  // too, so a layer the design lacks does not keep the texture of the scene's doll.
  if (holder->_Mask_Cheek) holder->_Mask_Cheek->texture = _MaskTarget_Cheek;
  if (holder->_Mask_EyeBrow) holder->_Mask_EyeBrow->texture = _MaskTarget_Eyebrow;
  if (holder->_Mask_Lipstick) holder->_Mask_Lipstick->texture = _MaskTarget_Lipsitck;
  if (holder->_Mask_Shadow) holder->_Mask_Shadow->texture = _MaskTarget_Shadow;
  if (holder->_Hair) holder->_Hair->sprite = _HairTarget;
  if (holder->_Eye) holder->_Eye->sprite = _EyeTarget;
  // The studio's doll is the face close-up: its skin comes from the face-framed group there.
  std::optional<SpriteList> faceSkins;
  // In any other scene, or when the face group cannot be loaded, faceSkins stays empty and the
  // full-body group is used.
  if (engine::SceneManager::activeSceneName() == "MainScene")
    if (MakingMgr* making = MakingMgr::GetInst()) faceSkins = making->SpriteLoader(SpriteSelectorIDX::SKIN);
  const std::optional<SpriteList>& skins = faceSkins ? faceSkins : fullSkinLoad;
  // A tampered save can carry any number: outside the group the skin stays as it was.
  const bool inGroup = skins && SelectedNoluSkin >= 0 && SelectedNoluSkin < int(skins->size()) &&
                       (*skins)[size_t(SelectedNoluSkin)];
  // With five skins, indices 0 to 4 pass if their sprite is present, while -1 or 5 ends here. The
  // masks, hair and eyes set above remain in place.
  if (!inGroup || !holder->_Skin) {
    engine::Log::Info("MainScene Skin Load");
    return;
  }
  holder->_Skin->sprite = (*skins)[size_t(SelectedNoluSkin)];
}

// The category enters as its number: HAT with index 12 gives "have_cloth_3_12". Changing this
// format or the enum values would lose what players own.
std::string WorldMgr::HaveClothKey(MENUSELECTOR _cate, int _idx) {
  return "have_cloth_" + std::to_string(static_cast<int>(_cate)) + "_" + std::to_string(_idx);
}

bool WorldMgr::GetHaveCloth(MENUSELECTOR _cate, int _idx) const {
  // A key never written reads as 0, so an item counts as not owned until SetHaveCloth stores 1.
  return engine::PlayerPrefs::GetInt(HaveClothKey(_cate, _idx), 0) == 1;
}

void WorldMgr::SetHaveCloth(MENUSELECTOR _cate, int _idx) {
  engine::PlayerPrefs::SetInt(HaveClothKey(_cate, _idx), 1);
  // Saved at once, so that an item just earned does not depend on a later save.
  engine::PlayerPrefs::Save();
}
