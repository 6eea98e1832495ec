/*
 * Builds a headless studio scene in code before each test and wires its components to each other
 * by pointer. Small helpers turn solid colours into textures, sprites and named groups, so the
 * colour panel finds its art already set. SetUp runs no frame itself: a test can still adjust the
 * scene, then lets time pass with Frames and reads the outcome from the panel's buttons through
 * Tagged or from the paint through LayerOf.
 */
#pragma once
// A miniature make-up studio: camera, sound, making canvas with its empty picture and side-view
// group, the colour panel with a scroll list and button template, four small paint layers, the
// doll's eye and brush templates with a tip and particles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "paint/Pinxel.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"
#include "studio/LensTool.h"
#include "studio/MakingCanvas.h"
#include "TestSupport.h"

namespace makeuptest {

using namespace engine;

// The paint layers and the canvas's empty picture share this side, 16 by 16 or 256 pixels, so they
// keep matching if it changes.
inline constexpr int kLayerSize = 16;
inline constexpr int kColors = 4;  // buttons per painted category; button 0 wipes

// Each call makes a separate texture, so painting on one layer cannot show on another.
inline std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
  auto t = std::make_shared<Texture2D>(w, h);
  std::vector<Color32> px(static_cast<std::size_t>(w * h), c);
  t->SetPixels32(px);
  t->Apply();
  return t;
}

inline std::shared_ptr<Sprite> SolidSprite(const std::string& name, Color32 c, int size = 4) {
  auto s = Sprite::Create(Solid(size, size, c), engine::Rect{0, 0, float(size), float(size)});
  s->name = name;
  return s;
}

// The channel value marks the group and green marks the index: entry 2 of channel 30 is (30, 80,
// 90). Green wraps past 255, so entry 7 gets 280 - 256 = 24, and values first repeat at entry 32.
inline std::vector<std::shared_ptr<Sprite>> Group(const std::string& prefix, int n, std::uint8_t channel) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0; i < n; ++i)
    out.push_back(SolidSprite(prefix + std::to_string(i), Color32{channel, std::uint8_t(40 * i), 90, 255}));
  return out;
}

// A brush: its first child is the tip; all but the cheek brush carry particles.
inline std::shared_ptr<Prefab> Brush(const char* name, bool particles) {
  // The capture copies the name's pointer, not its text, so the text must outlive the prefab;
  // string literals do.
  return Prefab::Make(name, [name, particles](Transform* parent) {
    GameObject* go = RectTransform::Create(name, parent)->gameObject();
    // The tip must be created before the particles, since it has to be the first child.
    RectTransform::Create("Tip", go->transform())->SetAnchoredPosition({-30, 30});
    if (particles) {
      auto* ps = RectTransform::Create("Sparkles", go->transform())->gameObject()->AddComponent<ParticleSystem>();
      // Particles stay off until something plays them, so a test can tell that a brush was really
      // put to use.
      ps->main.playOnAwake = false;
      ps->main.startLifetime = 1.0f;
      ps->emission.rateOverTime = 60;
    }
    return go;
  });
}

// A test derives from this and gets a new application and scene each time. The raw pointers refer
// to objects of that scene and must not be kept beyond the test.
class MakeupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::DeleteAll();
    BuildScope scope;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->tag = "MainCamera";

    GameObject* soundGo = GameObject::Create("SoundMgr");
    soundGo->AddComponent<AudioSource>()->playOnAwake = false;
    auto* sound = soundGo->AddComponent<SoundMgr>();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(100, 0.1f);
    sound->_btnSound = clip;

    GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    RectTransform* root = RectTransform::Create("Studio");
    making = root->gameObject()->AddComponent<MakingCanvas>();
    making->_ClearTex = Solid(kLayerSize, kLayerSize, Color32{0, 0, 0, 0});

    side = RectTransform::Create("SideView", root);
    making->sideViewCanvasGroup = side->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* panelRt = RectTransform::Create("ColorPanel", side);
    panelRt->SetSizeDelta({300, 1000});
    auto* scroll = panelRt->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", panelRt);
    scroll->content = content;
    lens = panelRt->gameObject()->AddComponent<LensTool>();
    lens->_test = scroll;
    lens->_MakingCanvas = making;
    lens->_ColorObjPref = Prefab::Make("ColorButton", [](Transform* parent) {
      RectTransform* rt = RectTransform::Create("ColorButton", parent);
      rt->SetSizeDelta({150, 150});
      rt->gameObject()->AddComponent<Image>();
      rt->gameObject()->AddComponent<Button>();
      auto* cb = rt->gameObject()->AddComponent<ColorButton>();
      cb->BGImg = RectTransform::Create("Selected", rt)->gameObject()->AddComponent<Image>();
      // The selection mark starts hidden, so one that shows later was switched on by the code
      // under test.
      cb->BGImg->SetEnabled(false);
      cb->IconImg = RectTransform::Create("Icon", rt)->gameObject()->AddComponent<Image>();
      return rt->gameObject();
    });
    lens->_LipStickPref = Brush("LipstickBrush", true);
    lens->_EyeBrushPref = Brush("EyeShadowBrush", true);
    lens->_CheekBrushPref = Brush("CheekBrush", false);
    lens->_EyeBrowBrushPref = Brush("EyebrowPencil", true);
    lens->instanceTransform = RectTransform::Create("Brushes", root);
    lens->_OHBtn = RectTransform::Create("OpenHide", root)->gameObject();
    lens->_OHBtn->SetActive(false);

    eye = RectTransform::Create("Eye", root)->gameObject()->AddComponent<Image>();
    // Its colour differs from the closed eye's below, and the fixture keeps the sprite so a test
    // can check whether the eye got its own picture back.
    eyeBefore = SolidSprite("EyeBefore", Color32{1, 2, 3, 255});
    eye->sprite = eyeBefore;
    lens->_EyeObj = eye;
    lens->_eyeSp = SolidSprite("EyeClosed", Color32{9, 9, 9, 255});

    // Every group the catalogue would give, so nothing is loaded from disk.
    lens->_LensSprites = Group("lens", kColors, 10);
    lens->_EyeSprites = Group("eye", kColors, 20);
    // From here each category has two groups one channel value apart: button picture 2 is (30, 80,
    // 90) and its pattern (31, 80, 90), so a mix-up shows in the pixels.
    lens->_EyeShadowColor = Group("shadowColor", kColors, 30);
    lens->_EyeShadow = Group("shadow", kColors, 31);
    lens->_LipStickColor = Group("lipColor", kColors, 40);
    lens->_LipStick = Group("lip", kColors, 41);
    lens->_CheekColor = Group("cheekColor", kColors, 50);
    lens->_Cheek = Group("cheek", kColors, 51);
    lens->_EyebrowColor = Group("browColor", kColors, 60);
    lens->_Eyebrow = Group("brow", kColors, 61);

    lens->_TargetMask_Cheek = Layer("Cheek", root);
    lens->_TargetMask_EyeBrow = Layer("Eyebrow", root);
    lens->_TargetMask_Shadow = Layer("Shadow", root);
    lens->_TargetMask_Lipstick = Layer("Lipstick", root);
    content_ = content;
    root_ = root;
  }

  void TearDown() override { PlayerPrefs::DeleteAll(); }

  static Pinxel::Pinxel* Layer(const char* name, Transform* parent) {
    GameObject* go = RectTransform::Create(name, parent)->gameObject();
    auto* image = go->AddComponent<RawImage>();
    go->AddComponent<MeshCollider>();
    auto* canvas = go->AddComponent<Pinxel::Pinxel>();
    canvas->tex = Solid(kLayerSize, kLayerSize, Color32{0, 0, 0, 0});
    // Image and canvas share one texture, so what is painted on the canvas is also what the layer
    // displays.
    image->texture = canvas->tex;
    return canvas;
  }

  // The layer each painted category paints on.
  Pinxel::Pinxel* LayerOf(CATEGORY c) const { return lens->LayerOf(c); }

  // Looks only at direct children of the scroll content and keeps their order. Hidden buttons are
  // included unless activeOnly is set, and that checks the button's own flag, not its parents'.
  std::vector<GameObject*> Tagged(const std::string& tag, bool activeOnly = false) const {
    std::vector<GameObject*> out;
    for (Transform* t : content_->children())
      if (t->gameObject()->CompareTag(tag) && (!activeOnly || t->gameObject()->activeSelf())) out.push_back(t->gameObject());
    return out;
  }

  // Press and current position are equal, so the event describes a pointer that has not moved
  // since it went down.
  PointerEventData At(Vector2 screen) const {
    PointerEventData d;
    d.position = screen;
    d.pressPosition = screen;
    return d;
  }

  void Frames(int n) { app.RunFrames(n); }

  // Declared first, so it exists before SetUp creates objects and is destroyed after the other
  // members, including the sprite held below.
  Application app{ApplicationOptions{.headless = true, .dataDir = nolu::test::TempPath("nolu-studio-makeup")}};
  MakingCanvas* making = nullptr;
  RectTransform* side = nullptr;
  LensTool* lens = nullptr;
  Image* eye = nullptr;
  std::shared_ptr<Sprite> eyeBefore;
  RectTransform* content_ = nullptr;
  RectTransform* root_ = nullptr;
};

}  // namespace makeuptest
