// The dressing room's doll: background, full-body skin, the studio's four make-up layers and eyes,
// the wardrobe slots and the hair, in drawing order. Every wardrobe picture is drawn in the full-body
// frame, so each slot fills the doll's rectangle and lines up with the body.
#include <memory>
#include <string>

#include "content/scenes/ClothScene.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "shell/GirlHolder.h"
#include "shell/Outfit.h"
#include "studio/FaceMaskChecker.h"
#include "wardrobe/ClothBG_Checker.h"
#include "shell/SkinChecker.h"

namespace content::cloth {

namespace {

using namespace content::ui;
using engine::RectTransform;
using engine::Vector2;

// The doll's rectangle: the full-body pictures are 600 x 1200.
constexpr Vector2 kDollPos{-150, -150};
constexpr Vector2 kDollSize{600, 1200};
constexpr float kScale = kDollSize.x / 600.0f;
// The face pictures cover the body frame's square (108, 90, 384, 384).
constexpr Vector2 kFacePos{0, (600.0f - (90.0f + 192.0f)) * kScale};
constexpr float kFaceSize = 384.0f * kScale;

struct Slot {
  int index;          // in the wardrobe's slot list
  const char* name;   // second piece: the category value plus one
  const char* folder;
};

std::shared_ptr<engine::Texture2D> LoadLayer(const char* path) {
  auto t = engine::Resources::Load<engine::Texture2D>(path);
  if (!t) engine::Log::Warning(std::string("ClothScene: picture \"") + path + "\" is missing");
  return t;
}

engine::RawImage* MakeupLayer(const char* name, RectTransform* doll, const char* clean) {
  auto* raw = AddRawImage(Rect(name, doll, kFacePos, {kFaceSize, kFaceSize}), LoadLayer(clean));
  raw->raycastTarget = false;
  return raw;
}

engine::Image* FaceImage(const char* name, RectTransform* doll, const char* sprite) {
  return Picture(Rect(name, doll, kFacePos, {kFaceSize, kFaceSize}), sprite);
}

engine::Image* SlotImage(DollParts& parts, RectTransform* doll, const Slot& s) {
  RectTransform* rt = Stretch(s.name, doll);
  rt->gameObject()->tag = "Cloth";
  engine::Image* img = Picture(rt, (std::string("Sprites/ClothScene/Cloth/") + s.folder + "/01").c_str());
  img->SetEnabled(Outfit::Fresh()[Outfit::CategoryOfSlot(s.index)].shown);
  parts.slots[s.index] = img;
  return img;
}

}  // namespace

DollParts BuildDoll(RectTransform* parent) {
  DollParts parts;
  RectTransform* root = Fill(parent, "Character");
  parts.root = root;
  root->gameObject()->AddComponent<SkinChecker>();

  engine::Image* bg = Picture(Fill(root, "BG"), "Sprites/ClothScene/Cloth/14_Bg/01");
  bg->gameObject()->AddComponent<ClothBG_Checker>();
  parts.slots[13] = bg;

  RectTransform* doll = Rect("GirlHolder", root, kDollPos, kDollSize);
  auto* holder = doll->gameObject()->AddComponent<GirlHolder>();
  parts.holder = holder;
  holder->_Skin = Picture(Stretch("Body", doll), "Sprites/ClothScene/FullSkin/01");

  // The studio's make-up, in the order it lies on the face there.
  engine::RawImage* cheek = MakeupLayer("CheekLayer", doll, "Sprites/MakingScene/Layer/CleanCheek");
  cheek->gameObject()->AddComponent<FaceMaskChecker_Cheek>();
  engine::RawImage* shadow = MakeupLayer("ShadowLayer", doll, "Sprites/MakingScene/Layer/CleanShadow");
  shadow->gameObject()->AddComponent<FaceMaskChecker_Shadow>();
  holder->_Eye = FaceImage("Eye", doll, "Sprites/MakingScene/FaceHolder/EyeLens/01");
  engine::RawImage* brow = MakeupLayer("EyebrowLayer", doll, "Sprites/MakingScene/Layer/CleanEyebrow");
  brow->gameObject()->AddComponent<FaceMaskChecker_Eyebrow>();
  engine::RawImage* lips = MakeupLayer("LipstickLayer", doll, "Sprites/MakingScene/Layer/CleanLipstick");
  lips->gameObject()->AddComponent<FaceMaskChecker_LipStick>();
  holder->_Mask_Cheek = cheek;
  holder->_Mask_Shadow = shadow;
  holder->_Mask_EyeBrow = brow;
  holder->_Mask_Lipstick = lips;

  // Garments from the skin outwards; the hair falls over the collar and under the accessories of
  // the head. The all-in-one slots cross: slot 11 wears all-in-one B, slot 12 all-in-one A.
  const Slot body[] = {
      {1, "Cloth_2_Pants", "2_Pants"},          {8, "Cloth_9_Shose", "9_Shose"},
      {0, "Cloth_1_Shirts", "1_Shirts"},        {2, "Cloth_3_Dress", "3_Dress"},
      {12, "Cloth_12_AllinOneA", "12_AllinOneA"}, {11, "Cloth_13_AllinOneB", "13_AllinOneB"},
      {7, "Cloth_8_Neckless", "8_Neckless"},   {6, "Cloth_7_Armring", "7_Armring"},
  };
  for (const Slot& s : body) SlotImage(parts, doll, s);

  parts.hair = FaceImage("Hair", doll, "Sprites/MakingScene/FaceHolder/Hair/01");
  holder->_Hair = parts.hair;

  const Slot head[] = {
      {4, "Cloth_5_Earring", "5_Earring"}, {5, "Cloth_6_Glass", "6_Glass"},
      {3, "Cloth_4_Hat", "4_Hat"},         {9, "Cloth_10_Other", "10_Other"},
      {10, "Cloth_11_Pet", "11_Pet"},
  };
  for (const Slot& s : head) SlotImage(parts, doll, s);
  return parts;
}

}  // namespace content::cloth
