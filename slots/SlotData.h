#pragma once
// The saved design: one JSON line under the slot's key, and its wardrobe entries.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "shell/Vocabulary.h"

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
