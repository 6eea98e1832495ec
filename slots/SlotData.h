#pragma once
// The saved design (one JSON line under the slot's key), its wardrobe entries, the slot button's
// selection frame, the static slot-picture panel and the two markers the save looks for.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/storage/Json.h"
#include "shell/Vocabulary.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One wardrobe slot of a saved design.
struct ClothData {
  MENUSELECTOR _clothCate = MENUSELECTOR::SHIRT;
  int _cloth_resource_idx = 0;
  bool _isEnable = false;
  NOLU_JSON_FIELDS(_clothCate, _cloth_resource_idx, _isEnable)
};

// Field order is the key order of the stored text.
struct SlotData {
  int _id = 0;
  std::string _sceneName;
  int _MainSceneIdx = 0;
  int _slotskinIdx = 0;
  int _sloteyeIdx = 0;
  int _slothairIdx = 0;
  int _slotBGIdx = 0;
  std::vector<ClothData> _cloth;
  NOLU_JSON_FIELDS(_id, _sceneName, _MainSceneIdx, _slotskinIdx, _sloteyeIdx, _slothairIdx, _slotBGIdx, _cloth)

  // One line, no spaces, keys in declaration order.
  std::string ToJson() const;
  // Structural parse only (types and keys); range checks are the loader's. False with *why set
  // when the text is not a record.
  static bool FromJson(const std::string& text, SlotData& out, std::string* why = nullptr);
};

// The selection frame of a slot button.
class SlotController : public engine::Component {
 public:
  engine::Ref<engine::Image> imgSelectBg;
  void SelectSlot(bool isSelected);
};

// A panel of slot buttons showing the bundled "SaveSlotIdx<label>" pictures.
class SLPannel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> _slots;
  void OnEnable() override;
};

// Marks the doll root whose images the save and the loader read.
class SkinChecker : public engine::Component {};
// Marks the interface panels that slide away while the thumbnail is taken.
class SlidePannel : public engine::Component {};
