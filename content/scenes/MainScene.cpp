/*
 * Builds the studio scene in one pass and wires it as it goes. A MainSceneParts record is passed
 * by reference from builder to builder: the doll, the tool boards and the side strip leave their
 * objects in it, and the make-up half picks them up at the end. The spa props travel beside it in
 * the SpaParts that BuildDoll returns. Since later steps read what earlier ones stored, the order
 * of the calls matters.
 */
#include "content/scenes/MainScene.h"

#include <memory>
#include <string>

#include "content/scenes/MainSceneDoll.h"
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/Pinxel.h"
#include "studio/MainSceneMgr.h"
#include "shell/ResolutionFix.h"
#include "studio/CucumbleTool.h"
#include "studio/HolderIdx.h"
#include "studio/MakingCanvas.h"
#include "studio/SwapToolBoard.h"

namespace content {

namespace {

using namespace content::ui;
using engine::RectTransform;
using engine::Vector2;

// A missing picture yields a warning and a null pointer, so the scene still gets built with that
// field empty.
std::shared_ptr<engine::Texture2D> Texture(const char* path) {
  auto t = engine::Resources::Load<engine::Texture2D>(path);
  if (!t) engine::Log::Warning(std::string("MainScene: picture \"") + path + "\" is missing");
  return t;
}

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
  auto s = engine::Resources::Load<engine::Sprite>(path);
  if (!s) engine::Log::Warning(std::string("MainScene: picture \"") + path + "\" is missing");
  return s;
}

// The row of flowers above the tool board, one per stage; the first is the current one.
HolderIdx* BuildFlowers(RectTransform* canvas) {
  RectTransform* row = Rect("StageFlowers", canvas, {0, 486}, {700, 100}, {0.5f, 0});
  auto* flowers = row->gameObject()->AddComponent<HolderIdx>();
  flowers->_WhiteF = SpriteAt("Sprites/MakingScene/Stage/FlowerCurrent");
  flowers->_PupleF = SpriteAt("Sprites/MakingScene/Stage/FlowerOther");
  for (int i = 0; i < 6; ++i) {
    // The x positions run -275, -165, -55, 55, 165, 275, so the six flowers stay centred in the
    // row with 22 units between neighbours.
    RectTransform* f = Rect(("Flower" + std::to_string(i + 1)).c_str(), row, {-275.0f + 110.0f * i, 0}, {88, 88});
    // The starting pictures match the sprites given to HolderIdx above, with the first flower
    // shown as current.
    Picture(f, i == 0 ? "Sprites/MakingScene/Stage/FlowerCurrent" : "Sprites/MakingScene/Stage/FlowerOther");
  }
  return flowers;
}

void BuildMainScene() {
  engine::Camera* camera = MainCamera(kBlush);
  camera->gameObject()->AddComponent<ResolutionFix>();

  // The save's thumbnail camera: it renders only when asked to.
  auto* thumb = engine::GameObject::Create("CharacterCamera")->AddComponent<engine::Camera>();
  thumb->gameObject()->tag = "CharacterCamera";
  // Alpha 0 leaves the pixels that nothing is drawn on transparent.
  thumb->backgroundColor = engine::Color{0, 0, 0, 0};
  thumb->SetEnabled(false);

  auto* entry = engine::GameObject::Create("MainSceneMgr")->AddComponent<MainSceneMgr>();

  RectTransform* canvas = ScreenCanvas("MakingCanvas", 0, camera);
  auto* making = canvas->gameObject()->AddComponent<MakingCanvas>();
  entry->_MakingCanvas = making;
  MainSceneParts parts;
  parts.sceneCanvas = canvas->gameObject()->GetComponent<engine::Canvas>();
  parts.sceneRoot = canvas;
  parts.makingCanvas = making;

  // Created before the doll and the boards so that it draws behind them.
  engine::Image* background = Picture(Fill(canvas, "StudioBG"), "Sprites/MakingScene/Bg/01");

  // Has to precede BuildToolBoards, which takes spa, and the wiring below, which reads the layers
  // and hair stored in parts.
  studio::SpaParts spa = studio::BuildDoll(canvas, parts);
  BuildFlowers(canvas);
  studio::BuildToolBoards(canvas, parts, spa);

  // The top strip: the status icon of the tool in use; it moves below a banner.
  RectTransform* top = Fill(canvas, "TopPanel");
  RectTransform* statusRt = Rect("StatusIcon", top, {130, -150}, {160, 160}, {0, 1});
  engine::Image* status = Picture(statusRt, "Sprites/MakingScene/Status/Soap");
  // Zero width and height hide the icon while its object stays active; it shows once something
  // raises the scale.
  statusRt->SetLocalScale({0, 0, 1});

  // The side view's strip at the right edge, between the stage buttons and the settings button. Its
  // edges hang on anchors, so that a banner moving its top offset keeps the gap below the settings.
  // It is narrow enough to leave the right eye and cheek in view while their colours are chosen.
  RectTransform* side = RectTransform::Create("SideViewPlace", canvas);
  // Both x anchors are 1, so the width comes from the size delta alone, and the pivot makes it
  // grow leftward. The height follows the canvas: 1130 units at 1920 high, 1412.5 at 2400.
  side->SetAnchors({1, 610.0f / 1920}, {1, 1740.0f / 1920});
  side->SetPivot({1, 0.5f});
  side->SetSizeDelta({250, 0});
  // BuildMakeupStudio returns before making the side view if this is unset.
  parts.sideViewPlace = side;
  // Made after the side strip, so brushes held here draw over the colour panel.
  parts.brushLayer = Fill(canvas, "BrushLayer");

  making->_noluEyes = spa.eyes;
  making->_closeEye = spa.closedEyes;
  making->_MaskTarget = spa.faceLayer;
  making->_CreamTarget = spa.creamLayer;
  making->_BubbleMask = Texture("Sprites/MakingScene/Spa/Bubbles");
  making->_GreenMask = Texture("Sprites/MakingScene/Spa/GreenPack");
  making->_CreamMask = Texture("Sprites/MakingScene/Spa/Cream");
  making->_DropMask = Texture("Sprites/MakingScene/Spa/WaterDrops");
  making->_ClearTex = Texture("Sprites/MakingScene/Layer/Empty");
  making->_NowStatIcon = status;
  making->_Towel = SpriteAt("Sprites/MakingScene/Status/Towel");
  making->_Soap = SpriteAt("Sprites/MakingScene/Status/Soap");
  making->_Shower = SpriteAt("Sprites/MakingScene/Status/Shower");
  making->_Pack = SpriteAt("Sprites/MakingScene/Status/Pack");
  making->_Pimple = SpriteAt("Sprites/MakingScene/Status/Pimple");
  making->_Cream = SpriteAt("Sprites/MakingScene/Status/Cream");
  making->bannerCanvasRoot = canvas;
  making->bannerChangeTransforms = {top, side};

  // BuildToolBoards must have set toolBoard by now, as it is dereferenced from here on.
  SwapToolBoard* board = parts.toolBoard.get();
  board->_BGimg = background;
  // Both hairs go to the board: the spa hair starts visible, the new one inactive.
  board->_noluPrevHair = spa.spaHair;
  board->_NewHair = parts.hair;
  board->_InnerWear = spa.innerWear;
  // The same clean pictures the make-up layers start with in BuildDoll, in the same order as the
  // four canvases below: cheek, eyebrow, lipstick, shadow.
  board->_tex = Texture("Sprites/MakingScene/Layer/CleanCheek");
  board->_tex2 = Texture("Sprites/MakingScene/Layer/CleanEyebrow");
  board->_tex3 = Texture("Sprites/MakingScene/Layer/CleanLipstick");
  board->_tex4 = Texture("Sprites/MakingScene/Layer/CleanShadow");
  // SpaParts keeps just the face layer's object, so its canvas is looked up here.
  board->_paint_dirty = spa.faceLayer->GetComponent<Pinxel::Pinxel>();
  board->_paint_dirty_Cheek = parts.cheek.canvas;
  board->_paint_dirty_Eyebrow = parts.eyebrow.canvas;
  board->_paint_dirty_Lipstick = parts.lipstick.canvas;
  board->_paint_dirty_Shadow = parts.shadow.canvas;
  if (auto* cucumber = board->GetComponentInChildren<CucumbleTool>(true)) cucumber->_NowStatBtn = status;

  // Runs after the wiring because it needs the boards, side strip and brush layer in parts.
  BuildMakeupStudio(parts);
  BuildStudioLife(parts, spa);
}

}  // namespace

void RegisterMainScene() { engine::SceneManager::Register("MainScene", BuildMainScene); }

}  // namespace content
