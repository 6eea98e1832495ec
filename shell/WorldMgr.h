#pragma once
// The doll's state carried from scene to scene: the design, return flags, the studio's stage
// counts, the painted layers handed to the dressing room, wardrobe ownership and the loading panel.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "shell/Design.h"
#include "shell/MakingMgr.h"
#include "shell/Vocabulary.h"

namespace engine {
class GameObject;
class Sprite;
class Texture2D;
}  // namespace engine
class IntroCanvas;

class WorldMgr : public engine::Component {
 public:
  // The doll being designed; SelectedNoluSkin is its skin under the name the scenes know.
  Design design;
  int& SelectedNoluSkin = design.skin;
  bool _checkPrevScene = false;
  int _maxToolIdx = 0;
  bool _checkLoadMainScene = false;
  int _MainSceneIdx = 0;
  engine::Ref<IntroCanvas> _introCv;

  // The design's make-up layers under the names the scenes know.
  std::shared_ptr<engine::Texture2D>& _MaskTarget_Cheek = design.makeup[Design::Cheek];
  std::shared_ptr<engine::Texture2D>& _MaskTarget_Eyebrow = design.makeup[Design::Eyebrow];
  std::shared_ptr<engine::Texture2D>& _MaskTarget_Shadow = design.makeup[Design::Shadow];
  std::shared_ptr<engine::Texture2D>& _MaskTarget_Lipsitck = design.makeup[Design::Lipstick];
  std::shared_ptr<engine::Sprite> _HairTarget;
  std::shared_ptr<engine::Sprite> _EyeTarget;

  engine::Ref<engine::GameObject> _LoadingPannel;
  std::optional<SpriteList> fullSkinLoad;

  // The registered instance; logs "WorldMgr Instatnce is NULL" and answers null when there is none.
  static WorldMgr* GetInst();

  int GetNoluSkin() const { return SelectedNoluSkin; }
  void SetNoluSkin(int skin) { SelectedNoluSkin = skin; }
  bool GetPrevSceneChecker() const { return _checkPrevScene; }
  void SetPrevSceneChecker(bool check) { _checkPrevScene = check; }
  bool GetCheckLoadmainScene() const { return _checkLoadMainScene; }
  void SetCheckLoadMainScene(bool check) { _checkLoadMainScene = check; }
  int GetmainSceneIdx() const { return _MainSceneIdx; }
  void SetMainSceneIdx(int idx) { _MainSceneIdx = idx; }
  int GetMaxToolIdx() const { return _maxToolIdx; }
  void SetMaxToolIdx(int idx) { _maxToolIdx = idx; }

  // Sets the six hand-over fields at once.
  void LoadnoluSkin_OnClothes(std::shared_ptr<engine::Texture2D> _maskCheek, std::shared_ptr<engine::Texture2D> _maskEyebrow,
                              std::shared_ptr<engine::Texture2D> _maskShadow, std::shared_ptr<engine::Texture2D> _maskLipstick,
                              std::shared_ptr<engine::Sprite> _hair, std::shared_ptr<engine::Sprite> _Eye);
  void SettingNoluData_InGame_Mask_Cheek(std::shared_ptr<engine::Texture2D> tex) { _MaskTarget_Cheek = std::move(tex); }
  void SettingNoluData_InGame_Mask_EyeBrow(std::shared_ptr<engine::Texture2D> tex) { _MaskTarget_Eyebrow = std::move(tex); }
  void SettingNoluData_InGame_Mask_Lipstick(std::shared_ptr<engine::Texture2D> tex) { _MaskTarget_Lipsitck = std::move(tex); }
  void SettingNoluData_InGame_Mask_Shadow(std::shared_ptr<engine::Texture2D> tex) { _MaskTarget_Shadow = std::move(tex); }
  void SettingNoluData_InGame_hair(std::shared_ptr<engine::Sprite> sp) { _HairTarget = std::move(sp); }
  void SettingNoluData_InGame_Eye(std::shared_ptr<engine::Sprite> sp) { _EyeTarget = std::move(sp); }

  // Opens or closes the settings pop-up of the front-end canvas.
  void OnOffOptionPannel(bool _onoff);
  // Removes the banner (both ways), then shows or hides the loading panel.
  void OnOffLoadPannel(bool _onoff);
  // Puts the handed-over doll onto the dressing room's GirlHolder.
  void SetClothSceneNolu();

  // Wardrobe ownership under "have_cloth_{0}_{1}"; 1 means owned, nothing ever writes 0.
  static std::string HaveClothKey(MENUSELECTOR _cate, int _idx);
  bool GetHaveCloth(MENUSELECTOR _cate, int _idx) const;
  void SetHaveCloth(MENUSELECTOR _cate, int _idx);

  void Awake() override;
  void Start() override;

 private:
  static inline engine::Singleton<WorldMgr> _inst;
};
