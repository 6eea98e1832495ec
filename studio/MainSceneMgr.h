#pragma once
// The studio's entry sequence: 1 s after the studio starts the loading panel goes, a new doll gets
// the skin choice, a returning or reopened doll is replayed to its stage, and the ads are asked for.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

class IntroCanvas;
class MakingCanvas;

class MainSceneMgr : public engine::Component {
 public:
  static constexpr float kEntryDelay = 1.0f;
  static constexpr float kSkinDelay = 0.5f;

  engine::Ref<IntroCanvas> _WorldCanvas;    // the front end's canvas, found on first use
  engine::Ref<MakingCanvas> _MakingCanvas;  // set by the studio's builder

  // The registered instance; logs "Main Scene Mgr Instance is NULL" and answers null when there is none.
  static MainSceneMgr* GetInst();

  void SetOffLoadingPannel();
  // Called by the skin choice: the doll gets its skin 0.5 s later.
  void OnWorldCanvasCalled();
  void LoadGirlHolder();
  // The skin part of LoadGirlHolder alone (making canvas start, slot loader).
  void LoadGirlHolderOnLoaded();
  void CheckReview();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  IntroCanvas* Canvas();
  // The front end's skin choice: the layers go dark and the doll gets her skin.
  void OnSkinChosen();

  static inline engine::Singleton<MainSceneMgr> _inst;
  engine::Ref<IntroCanvas> _listened;
  int _skinSub = 0;
};
