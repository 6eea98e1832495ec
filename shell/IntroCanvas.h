#pragma once
// The front-end canvas: created by the title scene and kept for the whole visit, drawn over the
// studio and the dressing room. Title, skin choice, settings pop-ups, exit/home confirmation, app
// information, the rewarded-video offer, review request, message alert, loading panel, stage-button
// panel and save panel, and the banner shift of the layout.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine
class LocalizeText;
class MessageAlertView;

class IntroCanvas : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kSkinHandOff = 0.5f;

  engine::Ref<engine::GameObject> InAppPop;
  engine::Ref<engine::GameObject> InAppContent;
  engine::Ref<engine::GameObject> m_SettingPannel;
  engine::Ref<engine::GameObject> m_SettingBtn;
  engine::Ref<engine::GameObject> m_SettingPop;
  engine::Ref<engine::GameObject> m_SmallSettingPop;
  engine::Ref<engine::GameObject> m_LoadingPannel;
  engine::Ref<engine::GameObject> m_IntroPannel;
  engine::Ref<engine::GameObject> m_MakingStairPannel;
  engine::Ref<engine::GameObject> m_SkinSelectPannel;
  engine::Ref<engine::GameObject> m_SaveLoadPannel;
  engine::Ref<engine::GameObject> m_ExitPop_BG;
  engine::Ref<engine::GameObject> m_ExitPop_Pannel;
  engine::Ref<LocalizeText> m_ExitPop_LocalizeText;
  engine::Ref<engine::GameObject> m_AppInfo_BG;
  engine::Ref<engine::GameObject> m_AppInfo_Pannel;
  engine::Ref<LocalizeText> m_AppInfo_LocalizeText;
  // The rewarded-video offer and its box (buttons "Ok"/"No" are bound by the scene that offers).
  engine::Ref<engine::GameObject> m_ADVPannel;
  engine::Ref<engine::GameObject> m_ADVPop;
  engine::Ref<engine::GameObject> appReviewAlertView;
  engine::Ref<LocalizeText> appReviewLocalizeText;
  engine::Ref<MessageAlertView> messageAlertView;
  std::vector<engine::Ref<engine::ParticleSystem>> skinParticles;
  bool _checkMakingScene = false;
  bool ExitCheck = false;
  engine::Ref<engine::RectTransform> bannerCanvasRoot;
  std::vector<engine::Ref<engine::RectTransform>> bannerChangeTransforms;
  int tempSkinNumber = 0;

  // What the scenes above do at the front end's moments; the studio, the slot manager and the
  // scene builders listen, the front end knows none of them.
  engine::Event<> onSkinChosen;        // SelectedNoluSkin is set; the studio puts it on the doll
  engine::Event<> onSavePanelOpened;   // the save panel has come up
  engine::Event<> onSavePanelClosed;   // the save panel has gone
  engine::Event<> onGoingHome;         // the visit ends: its long-lived objects go now

  // Button handlers; each plays the click first unless noted.
  void OnClickStart();
  void OnClickOpenSetting();
  void OnClickCloseSetting();
  void OnInAppSelect(bool _OnOff);
  void OnClickSkinNumber(int _idx);
  // No click: the particles are the feedback. The skin is taken 0.5 s later.
  void OnClickSkinEff(engine::GameObject* _obj);
  void OnClickSkinSelect();
  void OnHomeBtn();
  void OnExitBtn();
  void OnClickExitBtn();
  void OnClickExitBtn_Non();
  void OnClickAppInfo();
  void OnClickAppInfo_Exit();
  void OnClickSaveBtn();
  void OnClickExitBtn_SL();
  // The yes answer of the review request (no click).
  void ShowAppReview();
  // The later answer: the request goes away.
  void OnClickReviewLater();

  // Operations for the other scenes (no click).
  void OnClickSetting(bool _OnOff);
  void OnOffLoadingPannel();
  void ShowMakingStairPannel();
  void ShowAppReviewAlertView();
  void OnClickADVPannel(bool _isActive);
  void ShowMessageAlert(const std::string& message);
  // The notice of a translation key, or `fallback` when the table has no text for it.
  void ShowLocalizedAlert(const char* key, const std::string& fallback);
  bool GetCheckMakingScene() const { return _checkMakingScene; }
  // Moves the listed rectangles' top edge below the banner, or back to 0.
  void OnLoadedBanner(bool isShow);
  // Going home: banner gone, the visit's objects destroyed, a fresh title scene.
  void ResetIntro();

  // True while Start's advertising start-up is running (a second tap is ignored).
  bool IsStarting() const { return _starting; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PopOpen(engine::GameObject* box, float from, float to, float seconds);
  void BindToMainCamera();
  void CloseReviewRequest();

  bool _starting = false;
  // The skin choice stepped aside for the review request and comes back once it is answered.
  bool _skinAfterReview = false;
  int _bannerSub = 0;
  int _sceneSub = 0;
};
