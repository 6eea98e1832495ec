/*
 * Builds a small headless scene for the spa tests and plays a finger over it. SetUp makes the
 * world object and the main camera, then the canvas with doll, board, tools and flowers, and at
 * the end hands pictures and targets to MakingCanvas and SwapToolBoard before it runs two frames.
 * Press, Drag, Stroke and Release set the pointer in InputSource and run frames, so events arrive
 * through a tool's EventTrigger, where Bind passes them on to MakingCanvas. Tests can then read a
 * layer's pixels with PixelAt and Differing. The raw pointer members own nothing and refer to
 * scene objects.
 */
#pragma once
// A miniature spa studio: camera, screen canvas with the making canvas, a doll with a 512-pixel face
// layer and cream layer, pimples, eye spots, the spa tools with their pictures and a tool board with
// six boards. Screen pixels equal reference pixels (1080 x 1920), the canvas centre is (540, 960).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/Pinxel.h"
#include "shell/GirlHolder.h"
#include "shell/WorldMgr.h"
#include "studio/CucumbleChecker.h"
#include "studio/CucumbleRemover.h"
#include "studio/CucumbleTool.h"
#include "studio/HolderIdx.h"
#include "studio/MakingCanvas.h"
#include "studio/PimpleTool.h"
#include "studio/Pimples.h"
#include "studio/SwapBoardChecker.h"
#include "studio/SwapToolBoard.h"
#include "TestSupport.h"

namespace spatest {

using namespace engine;

// These 512 pixels span the doll's 640 units, so a canvas pixel covers 1.25 units. The pimple at
// doll x = 160 is 160 + 320 = 480 from the left edge and so over pixel column 480 / 1.25 = 384.
inline constexpr int kLayer = 512;      // canvas pixels per side
inline constexpr float kDoll = 640;     // the doll's rectangle, centred on the canvas
inline const Vector2 kCentre{540, 960};  // screen pixels of the canvas centre

inline std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c, const char* name = "solid") {
  auto t = std::make_shared<Texture2D>(w, h);
  t->name = name;
  t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w) * h, c));
  t->Apply();
  return t;
}

inline std::shared_ptr<Sprite> Named(const std::string& name, int w, int h) {
  auto s = Sprite::Create(Solid(w, h, {200, 200, 255, 255}), engine::Rect{0, 0, float(w), float(h)});
  s->name = name;
  return s;
}

inline Color32 PixelAt(const Pinxel::Pinxel& c, int x, int y) {
  // Pixels lie row after row, four bytes each: on a layer 512 wide, (2, 1) starts at byte (512 +
  // 2) * 4 = 2056. The caller keeps x and y inside the texture.
  const std::size_t i = (static_cast<std::size_t>(y) * c.texWidth + x) * 4;
  return {c.pixels[i], c.pixels[i + 1], c.pixels[i + 2], c.pixels[i + 3]};
}

// Canvas pixels that differ from the colour.
inline int Differing(const Pinxel::Pinxel& c, Color32 from) {
  return c.texWidth * c.texHeight - c.CountPixelsOfColor(from);
}

class SpaStudio : public ::testing::Test {
 protected:
  // Declared ahead of app, which takes its path: members are built in this order and destroyed in
  // reverse, so the folder is there for as long as the application exists.
  nolu::test::TempFolder tmp_{"studio-spa"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str()}};
  Camera* camera = nullptr;
  RectTransform* root = nullptr;
  MakingCanvas* making = nullptr;
  WorldMgr* world = nullptr;
  RectTransform* doll = nullptr;
  GirlHolder* holder = nullptr;
  Pinxel::Pinxel* face = nullptr;
  Pinxel::Pinxel* cream = nullptr;
  std::vector<Pinxel::Pinxel*> makeup;  // cheek, eyebrow, lipstick, shadow
  GameObject* eyes = nullptr;
  GameObject* closedEyes = nullptr;
  Pimples* pimples = nullptr;
  std::vector<GameObject*> pimple;   // two, at doll (-160, 160) and (160, 160)
  GameObject* spots = nullptr;
  std::vector<GameObject*> spot;     // two eye spots at doll (-150, 0) and (150, 0)
  Image* status = nullptr;
  SwapToolBoard* board = nullptr;
  std::vector<RectTransform*> boards;
  HolderIdx* flowers = nullptr;
  Image* background = nullptr;
  Image* spaHair = nullptr;
  Image* newHair = nullptr;
  Image* innerWear = nullptr;
  std::shared_ptr<Texture2D> clean = Solid(kLayer, kLayer, {0, 0, 0, 0}, "clean");
  std::shared_ptr<Texture2D> dirt = Solid(kLayer, kLayer, {90, 60, 40, 120}, "dirt");

  // Tools, resting at the bottom of the screen on board 0.
  RectTransform* soap = nullptr;
  RectTransform* shower = nullptr;
  RectTransform* pack = nullptr;
  RectTransform* creamTool = nullptr;
  RectTransform* towel = nullptr;
  RectTransform* lens = nullptr;
  RectTransform* pimpleTool = nullptr;
  RectTransform* cucumberTool = nullptr;
  PimpleTool* remover = nullptr;
  CucumbleTool* cucumber = nullptr;

  void SetUp() override {
    world = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    auto* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camera = camObject->AddComponent<Camera>();

    root = RectTransform::Create("MakingCanvas");
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    root->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    making = root->gameObject()->AddComponent<MakingCanvas>();

    background = Child("StudioBG", root, {0, 0}, {1080, 1920})->gameObject()->AddComponent<Image>();
    doll = Child("GirlHolder", root, {0, 0}, {kDoll, kDoll});
    holder = doll->gameObject()->AddComponent<GirlHolder>();
    auto* pimpleSet = Child("Pimples", doll, {0, 0}, {kDoll, kDoll}, -3);
    pimples = pimpleSet->gameObject()->AddComponent<Pimples>();
    for (float x : {-160.0f, 160.0f}) {
      auto* p = Child("Pimple", pimpleSet, {x, 160}, {40, 40});
      // The box matches the 40 x 40 rectangle but is switched off on the next line, so no ray can
      // hit a pimple until the code under test enables it.
      p->gameObject()->AddComponent<BoxCollider>()->size = {40, 40, 1};
      p->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
      pimple.push_back(p->gameObject());
    }
    // The order of the names fixes makeup[0] to makeup[3], which are handed out by index further
    // down to the holder's masks and the board's dirty layers. Swapping the first two names would
    // give _Mask_Cheek the eyebrow layer.
    for (const char* name : {"CheekLayer", "EyebrowLayer", "LipstickLayer", "ShadowLayer"}) {
      makeup.push_back(Layer(name, clean, false, 0));
    }
    eyes = Child("Eye", doll, {0, 0}, {kDoll, kDoll})->gameObject();
    holder->_Eye = eyes->AddComponent<Image>();
    holder->_Eye->sprite = Named("eye01", 4, 4);
    closedEyes = Child("EyesClosed", doll, {0, 0}, {kDoll, kDoll})->gameObject();
    closedEyes->SetActive(false);
    // Only the face and cream layers start live. The four makeup layers are built with live =
    // false, so their image and collider are off at first.
    face = Layer("FaceLayer", dirt, true, 0);
    cream = Layer("CreamLayer", clean, true, -1);
    spaHair = Child("SpaHair", doll, {0, 0}, {kDoll, kDoll})->gameObject()->AddComponent<Image>();
    newHair = Child("Hair", doll, {0, 0}, {kDoll, kDoll})->gameObject()->AddComponent<Image>();
    newHair->sprite = Named("hair01", 4, 4);
    newHair->gameObject()->SetActive(false);
    innerWear = Child("InnerWear", doll, {0, 0}, {kDoll, kDoll})->gameObject()->AddComponent<Image>();
    innerWear->gameObject()->SetActive(false);
    holder->_Hair = newHair;
    holder->_Mask_Cheek = makeup[0]->GetComponent<RawImage>();
    holder->_Mask_EyeBrow = makeup[1]->GetComponent<RawImage>();
    holder->_Mask_Lipstick = makeup[2]->GetComponent<RawImage>();
    holder->_Mask_Shadow = makeup[3]->GetComponent<RawImage>();
    holder->_Pimples = pimpleSet->gameObject();

    auto* spotSet = Child("EyeSpots", doll, {0, 0}, {kDoll, kDoll}, -4);
    spotSet->gameObject()->AddComponent<CucumbleChecker>();
    spots = spotSet->gameObject();
    for (float x : {-150.0f, 150.0f}) {
      auto* s = Child("EyeSpot", spotSet, {x, 0}, {120, 100});
      s->gameObject()->tag = "Cucumble";
      s->gameObject()->AddComponent<BoxCollider>()->size = {120, 100, 1};
      s->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
      spot.push_back(s->gameObject());
    }

    status = Child("StatusIcon", root, {-400, 800}, {160, 160})->gameObject()->AddComponent<Image>();
    // Zero scale in x and y makes the icon invisible although its object is active, so a test can
    // see it appear by its scale.
    status->transform()->SetLocalScale({0, 0, 1});

    auto* frame = Child("ToolBoard", root, {0, -760}, {1080, 400}, -20);
    board = frame->gameObject()->AddComponent<SwapToolBoard>();
    for (int i = 0; i < 6; ++i) {
      // Board 0 is in view and the others wait to the right: centred at 1500 and 1080 wide, their
      // left edge is at 960, beyond the frame's own edge at 540.
      auto* b = Child(("Board" + std::to_string(i)).c_str(), frame, {i == 0 ? 0.0f : 1500.0f, 0}, {1080, 400});
      b->gameObject()->AddComponent<SwapBoardChecker>();
      boards.push_back(b);
    }
    soap = Tool("Soap", -450, TOOLS::SOAP);
    shower = Tool("Shower", -330, TOOLS::SHOWER);
    Child("Head", shower, {-20, -30}, {4, 4});
    shower->gameObject()->AddComponent<ParticleSystem>()->main.playOnAwake = false;
    pack = Tool("Pack", -210, TOOLS::PACK);
    Child("Pad", pack, {-40, 40}, {4, 4});
    creamTool = Tool("Cream", -90, TOOLS::CREAM);
    towel = Tool("Towel", 30, TOOLS::TOWEL);
    Child("Cloth", towel, {0, 0}, {4, 4})->gameObject()->AddComponent<ParticleSystem>()->main.playOnAwake = false;
    lens = Tool("Lens", 150, TOOLS::LENS);
    pimpleTool = Tool("Pimple", 270, TOOLS::PIMPLE);
    remover = pimpleTool->gameObject()->AddComponent<PimpleTool>();
    remover->_tooltip = Child("Tip", pimpleTool, {0, 0}, {4, 4})->gameObject();
    remover->_targetObj = pimples;
    cucumberTool = Tool("Cucumble", 390, TOOLS::CUCUMBLE);
    cucumber = cucumberTool->gameObject()->AddComponent<CucumbleTool>();
    cucumber->_targetObj = spots;
    cucumber->_creamTarget = cream->gameObject();
    cucumber->_NowStatBtn = status;
    {
      Ref<CucumbleTool> c = cucumber;
      // Tool has already added this trigger through Bind, so the tool gets a second pair of
      // handlers here: a press reaches both MakingCanvas and CucumbleTool. Before the Tool call
      // there would be no trigger to find.
      auto* trigger = cucumberTool->gameObject()->GetComponent<EventTrigger>();
      trigger->AddPersistentListener(EventTriggerType::PointerDown, [c](PointerEventData&) { c->OnPointerDown(); });
      trigger->AddPersistentListener(EventTriggerType::PointerUp, [c](PointerEventData&) { c->OnPointerUp(); });
    }
    for (int i = 0; i < 2; ++i) {
      // Each slice has a home of its own, which is both its parent and its _resetPos. The homes
      // are children of the tool, so they move when it is dragged.
      auto* home = Child("SliceHome", cucumberTool, {0, 0}, {100, 100});
      auto* slice = Child("Slice", home, {0, 0}, {100, 100});
      slice->gameObject()->AddComponent<Image>();
      auto* r = slice->gameObject()->AddComponent<CucumbleRemover>();
      r->_resetPos = home;
      Ref<CucumbleRemover> ref = r;
      slice->gameObject()->AddComponent<EventTrigger>()->AddPersistentListener(
          EventTriggerType::PointerDown, [ref](PointerEventData&) { ref->OnPointDown(); });
      slice->gameObject()->SetActive(false);
      cucumber->_cucumble.emplace_back(slice->gameObject());
    }

    auto* flowerRow = Child("Flowers", root, {0, -500}, {600, 80});
    for (int i = 0; i < 6; ++i) Child("Flower", flowerRow, {-250.0f + 100 * i, 0}, {80, 80})->gameObject()->AddComponent<Image>();
    // Added after its six flowers, so the children are in place when it starts.
    flowers = flowerRow->gameObject()->AddComponent<HolderIdx>();
    flowers->_WhiteF = Named("FlowerCurrent", 4, 4);
    flowers->_PupleF = Named("FlowerOther", 4, 4);

    // The seven widths differ from one another and from the 100 of a resting tool, so the size
    // alone tells which picture is in use.
    making->_tools = {Named("CleanserTool", 120, 120), Named("PimpleTool_PickUp", 110, 110),
                      Named("ShowerTool_PickUp", 130, 130), Named("MassageTool_Use", 124, 124),
                      Named("CreamTool_PickUp", 126, 126), Named("LensPickUpTool", 112, 112), Named("Towel", 122, 122)};
    making->_noluEyes = eyes;
    making->_closeEye = closedEyes;
    making->_MaskTarget = face->gameObject();
    making->_CreamTarget = cream->gameObject();
    // The four masks have different flat colours, so a pixel read back from a layer can tell which
    // of them painted it.
    making->_BubbleMask = Solid(8, 8, {250, 250, 255, 230}, "bubbles");
    making->_DropMask = Solid(8, 8, {120, 200, 255, 200}, "drops");
    making->_GreenMask = Solid(8, 8, {110, 200, 90, 255}, "green");
    making->_CreamMask = Solid(8, 8, {255, 250, 240, 255}, "cream");
    making->_NowStatIcon = status;
    making->_Soap = Named("StatusSoap", 4, 4);
    making->_Shower = Named("StatusShower", 4, 4);
    making->_Pack = Named("StatusPack", 4, 4);
    making->_Cream = Named("StatusCream", 4, 4);
    making->_Towel = Named("StatusTowel", 4, 4);
    making->_Pimple = Named("StatusPimple", 4, 4);

    board->_BGimg = background;
    board->_BGImgSet = {Named("bg01", 4, 4), Named("bg02", 4, 4)};
    board->_noluPrevHair = spaHair;
    board->_NewHair = newHair;
    board->_InnerWear = innerWear;
    board->_tex = board->_tex2 = board->_tex3 = board->_tex4 = clean;
    board->_paint_dirty = face;
    board->_paint_dirty_Cheek = makeup[0];
    board->_paint_dirty_Eyebrow = makeup[1];
    board->_paint_dirty_Lipstick = makeup[2];
    board->_paint_dirty_Shadow = makeup[3];
    // Two frames let the components start with the references above in place. They have to run
    // before the background pictures are set again, or the board's start would overwrite those.
    Frames(2);
    // Without the catalogue's loader the board read the real background folder; keep the fixture's.
    board->_BGImgSet = {Named("bg01", 4, 4), Named("bg02", 4, 4)};
  }

  RectTransform* Child(const char* name, Transform* parent, Vector2 pos, Vector2 size, float z = 0) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchoredPosition3D({pos.x, pos.y, z});
    rt->SetSizeDelta(size);
    return rt;
  }

  // Pinxel goes on last, when the picture, mesh filter, renderer and collider are there. The
  // renderer is off, so the RawImage is what shows the layer; live switches that image and the
  // collider together, which keeps a hidden layer from taking hits.
  Pinxel::Pinxel* Layer(const char* name, const std::shared_ptr<Texture2D>& picture, bool live, float z) {
    auto* rt = Child(name, doll, {0, 0}, {kDoll, kDoll}, z);
    auto* go = rt->gameObject();
    auto* raw = go->AddComponent<RawImage>();
    raw->texture = picture;
    go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = Material::Create(std::string(name) + "Mat", {"_MainTex", "_MaskTex"});
    renderer->sharedMaterial->SetTexture("_MainTex", picture);
    renderer->SetEnabled(false);
    auto* collider = go->AddComponent<MeshCollider>();
    auto* c = go->AddComponent<Pinxel::Pinxel>();
    c->createCanvasMesh = true;
    c->paintLayerMask = LayerMask::Everything();
    c->useAdditiveColors = false;
    raw->SetEnabled(live);
    collider->SetEnabled(live);
    return c;
  }

  // Tools are children of board 0, so they move out of view with it. Bind needs making, which
  // SetUp has assigned before the first Tool call.
  RectTransform* Tool(const char* name, float x, TOOLS value) {
    auto* rt = Child(name, boards[0], {x, 0}, {100, 100});
    rt->gameObject()->AddComponent<Image>()->sprite = Named(std::string(name) + "_Rest", 100, 100);
    Bind(rt, value);
    return rt;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.RunFrames(1);
  }

  // The pointer over a point of the doll (doll-local reference pixels), held down or up.
  void PointerAt(Vector2 dollPoint, bool down) { PointerAtScreen(kCentre + dollPoint, down); }
  void PointerAtScreen(Vector2 screen, bool down) {
    // The frame after this is what delivers the new state: two calls without one in between would
    // leave only the second visible to the engine.
    InputSource::SetPointer(screen, down);
    Frames(1);
  }
  Vector2 ScreenOf(Transform* t) const {
    const Vector3 s = camera->WorldToScreenPoint(t->position());
    return {s.x, s.y};
  }

  // The finger goes down on a tool where it rests, as a player's would.
  void Press(RectTransform* tool) { PointerAtScreen(ScreenOf(tool), true); }
  void Drag(Vector2 to) { PointerAt(to, true); }
  // The finger lifts where it is.
  void Release() {
    // Changes the button alone, so the tool gets its release at the last dragged point.
    InputSource::SetButton(0, false);
    Frames(1);
  }

  // Press a tool, drag it from `from` to `to` over the face in `steps` frames.
  void Stroke(RectTransform* tool, Vector2 from, Vector2 to, int steps = 8) {
    // Starts where the tool rests, then jumps to from. With 8 steps from x = -160 to 160 there are
    // 9 drag frames, 40 units apart, both ends included. The finger stays down, so the caller ends
    // the stroke with Release; steps must be at least 1, as it is the divisor.
    Press(tool);
    for (int i = 0; i <= steps; ++i) Drag(from + (to - from) * (static_cast<float>(i) / steps));
  }

  // The scene's bindings: press sets the tool and picks it up, drag moves it, release puts it back.
  void Bind(RectTransform* tool, TOOLS value) {
    auto* trigger = tool->gameObject()->AddComponent<EventTrigger>();
    // The handlers hold Refs and not raw pointers, and take value by copy, because they run long
    // after Bind has returned.
    Ref<MakingCanvas> m = making;
    Ref<RectTransform> self = tool;
    trigger->AddPersistentListener(EventTriggerType::PointerDown, [m, self, value](PointerEventData&) {
      // The tool has to be set before OnPointerDown, which gets only the transform and not which
      // tool it stands for.
      m->SetTools(static_cast<int>(value));
      m->OnPointerDown(self.get());
    });
    trigger->AddPersistentListener(EventTriggerType::Drag, [m, self](PointerEventData&) { m->OnPointerDrag(self.get()); });
    trigger->AddPersistentListener(EventTriggerType::PointerUp, [m, self](PointerEventData&) { m->OnPointerUp(self.get()); });
  }
};

}  // namespace spatest
