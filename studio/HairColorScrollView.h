#pragma once
// The row of hair colours. The first three are free; the others carry a lock badge and are unlocked,
// each for good, by a rewarded video. Locks live under the preference key "hairLock".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/storage/Json.h"
#include "shell/VideoUnlock.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine
class IntroCanvas;

struct HairLockDate {
  std::int32_t _Idx = 0;  // the colour's index in _HairColor
  bool _isLock = false;
  NOLU_JSON_FIELDS(_Idx, _isLock)
};

struct Hair {
  std::vector<HairLockDate> _hairData;  // one entry per colour, in colour order
  NOLU_JSON_FIELDS(_hairData)
};

class HairColorScrollView : public engine::Component {
 public:
  static constexpr std::string_view _hairLockKey = "hairLock";
  static constexpr int kFreeColors = 3;

  std::shared_ptr<engine::Prefab> _ColorSelectObj;  // colour button template, with an image
  engine::Ref<engine::GameObject> _TargetHair;      // the doll's hair image
  std::vector<std::shared_ptr<engine::Sprite>> _Hair;       // HAIR: one picture per colour
  std::vector<std::shared_ptr<engine::Sprite>> _HairColor;  // HAIRCOLOR: the buttons' pictures
  engine::Ref<engine::ScrollRect> _scroll;
  std::shared_ptr<engine::Prefab> lockIconPref;     // lock badge template; its name contains "Rock"
  engine::Ref<IntroCanvas> worldCanvas;
  VideoUnlock unlock{"HairColorScrollView: the offer has no Ok button"};  // the offer dialog's buttons
  Hair hairData;
  bool isFirstLock = false;  // a stored record was read at start

  void Start() override;
  void OnDestroy() override;

  // Reads the lock record.
  void InitHair();
  // A colour button's click.
  void TestFunc(engine::GameObject* _obj, int _idx, bool _isLock);
  // Starts the rewarded video for a locked colour.
  void OnClick_ADV_OK_Test(engine::GameObject* _obj, int _idx, bool _isLock);
  // The offer pop-up's refuse button.
  void OnClick_ADV_No();
  // Click sound, hides the pop-up.
  bool OnClick_ADV_OK();

  // Whether colour i counts as locked by the record in hand.
  bool IsLocked(int _idx) const;

  // Lock state of colour i by a stored record: the free colours are always free, a colour that the
  // record lacks is locked, and duplicate entries lock when any of them does.
  static bool LockedBy(const Hair& record, int _idx);
  // One entry per colour in colour order with the given states; entries for colours beyond the
  // list are kept as they were.
  static Hair CompleteRecord(const Hair& stored, const std::vector<bool>& locks);

 private:
  void StoreRecord() const;
  void Unlock(engine::GameObject* obj, int idx);
  // Colour idx on the doll, and remembered for the save.
  void Choose(int idx);
  std::vector<bool> _locks;      // per colour, as built
  bool _recordDamaged = false;   // the stored text could not be read; kept until an unlock rewrites it
};
