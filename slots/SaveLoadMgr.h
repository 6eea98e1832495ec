#pragma once
// The slot manager: saves the dressing-room design into the selected slot (record, layer pictures,
// thumbnail), runs the slot browser of the save panel, deletes slots and loads a design back into
// the scene it was saved in.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "slots/SlotData.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Button;
class Text;
class Texture2D;
}  // namespace engine
class IntroCanvas;
class OHBtnChecker;
class SlotConfirm;
namespace slotstore {
class SlotTransaction;
}

class SaveLoadMgr : public engine::Component {
 public:
  // Cross-scene hand-over of a load.
  bool _checkSceneLoaded = false;
  bool _isEqualSceneLoad = false;

  // Selected slot (1-based) and page on show (1-based).
  int _SaveIdx = 1;
  int _slotIdx = 1;
  int _SlotIdx() const { return _slotIdx; }
  void _SlotIdx(int v) { _slotIdx = v; }

  // Panel content, set by the save panel's builder.
  engine::Ref<engine::Text> _idxMainTxt;
  // The paging arrows; each is disabled where it has nowhere to go.
  engine::Ref<engine::Button> _PrevArrow;
  engine::Ref<engine::Button> _NextArrow;
  // Asks before a saved design is deleted or saved over.
  engine::Ref<SlotConfirm> _confirm;
  std::shared_ptr<engine::Prefab> _SlotPref;
  std::vector<engine::Ref<engine::GameObject>> _Slots;
  engine::Ref<engine::GameObject> _saveLoadPannel;
  bool _isAlreadyInstSlot = false;
  std::shared_ptr<engine::Texture2D> _TransImg;
  engine::Ref<engine::GameObject> _SelectSkingPannel;
  engine::Ref<IntroCanvas> _introcanvas;
  std::vector<engine::Ref<engine::Image>> _MakingStairImgs;
  // What the panel's opening put away: the studio's side-view toggle, and in the dressing room
  // whether the toggle was hidden (_checker) and whether the side panel was closed already (_checker2).
  engine::Ref<OHBtnChecker> _ohbtn;
  bool _checker = false;
  bool _checker2 = false;
  std::vector<engine::Ref<engine::GameObject>> _SlidePan;

  // The registered instance; logs "SaveLoadmgr is Null" and answers null when there is none.
  static SaveLoadMgr* GetInst();

  // Saving.
  void SaveXml(int _SceneIdx);
  engine::Routine CaptureScreenshotAsTexture();
  void ReSetUp();
  // Setters of the design's numbers for interface controls (the design lives in WorldMgr).
  void SettingInfo_Skin(int _idx);
  void SettingInfo_eye(int _idx);
  void SettingInfo_hair(int _idx);
  void SettingInfo_BG(int _idx);

  // Browser.
  void OnClickSLPannel();
  // The panel has closed: the scene's controls come back as they were.
  void OnCloseSLPannel();
  void SettingInit();
  void OnClickSlot(int _idx, int _idxOrigin);
  void NextBtn_idx();
  void PrevBtn_idx();
  void Setting_idxSlot(int _idx) { _SaveIdx = _idx; }
  void OnClickDeleteBtn();

  // Loading.
  void LoadData();
  bool SetCheckSceneLoad(bool _isSet) { return _checkSceneLoaded = _isSet; }
  bool CheckSceneLoad() const { return _checkSceneLoaded; }
  void Set_isEqual(bool _check) { _isEqualSceneLoad = _check; }

  // True while a save is between its first write and its clean-up.
  bool IsSaving() const { return _saving; }

  void Awake() override;
  void OnDestroy() override;

  // Slot button position (0 to 2) that shows a slot number on its page.
  static int PositionOf(int slot);

 private:
  IntroCanvas* Canvas();
  void SaveNow();
  void DeleteNow(int slot);
  // Asks first when the slot holds a design (and there is a question to ask); else acts at once.
  void AfterAsking(int slot, bool deleting, void (SaveLoadMgr::*act)(int));
  void SaveInto(int slot);
  void FailSave(bool afterSlide);
  void SlideBack();
  void RewireSlot(int position);
  void Page(int delta);
  void PutSceneControlsAway();
  void ShowStageButtons(bool on);
  void RefreshArrows();
  std::shared_ptr<engine::Texture2D> LoadThumb(int slot);
  void ShowThumb(int position, std::shared_ptr<engine::Texture2D> tex);
  // The thumbnail of the slot card at a page position; null when there is none.
  engine::RectTransform* ThumbOf(int position) const;
  void RestoreInPlace(const SlotData& data);

  static inline engine::Singleton<SaveLoadMgr> _inst;
  bool _saving = false;
  bool _slid = false;
  std::shared_ptr<slotstore::SlotTransaction> _txn;
  std::string _pendingRecord;
  // A layer's picture as it was at the tap, and its file being encoded a few rows a frame.
  struct PendingLayer {
    std::string file;
    std::vector<std::uint8_t> pixels;
    std::unique_ptr<engine::PngRowEncoder> png;
  };
  std::vector<PendingLayer> _layers;
  engine::Coroutine _capture;
};
