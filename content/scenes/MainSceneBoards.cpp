// The studio's tool board: six boards side by side, the spa tools in their slots on the first three
// (wash, pimples and shower; face pack and cucumbers; cream and towel), the make-up boards left for
// the make-up half. Each tool is pressed, dragged over the face and let go.
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/MainSceneDoll.h"
#include "content/scenes/UiBuild.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "shell/Vocabulary.h"
#include "studio/CucumbleRemover.h"
#include "studio/CucumbleTool.h"
#include "studio/MakingCanvas.h"
#include "studio/PimpleTool.h"
#include "studio/Pimples.h"
#include "studio/SwapBoardChecker.h"
#include "studio/SwapToolBoard.h"

namespace content::studio {

using namespace content::ui;
using engine::Color;
using engine::EventTriggerType;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Keep the trailing slash: ToolPath joins the name straight on.
constexpr const char* kTools = "Sprites/MakingScene/MenuHolder/ShowerTool/";
// Where a waiting board's centre lies. A board 1080 wide at 1500 covers 960 to 2040, well clear of
// the frame's right edge at 540.
constexpr float kBoardOut = 1500;
constexpr float kSlot = 210;
constexpr float kTool = 190;
// The boards lie nearer the camera than the doll, so a carried slice's forward ray meets the eye spots.
constexpr float kBoardDepth = -20;

std::string ToolPath(const char* name) { return std::string(kTools) + name; }

// Wraps a callback without arguments as a trigger listener and drops the event data. The trigger
// keeps the callback after the builder returns, so callers capture Refs and values, not references
// to the builder's locals.
void On(engine::EventTrigger* trigger, EventTriggerType type, std::function<void()> fn) {
  trigger->AddPersistentListener(type, [fn = std::move(fn)](engine::PointerEventData&) { fn(); });
}

// Press, drag and release of a spa tool reach the making canvas with the tool's own rectangle.
engine::EventTrigger* BindSpaTool(RectTransform* tool, const engine::Ref<MakingCanvas>& making, TOOLS value) {
  // Each listener fetches the canvas through its Ref when the event comes and does nothing if that
  // gives null.
  auto* trigger = tool->gameObject()->AddComponent<engine::EventTrigger>();
  const engine::Ref<RectTransform> self = tool;
  On(trigger, EventTriggerType::PointerDown, [making, self, value] {
    if (MakingCanvas* m = making.get()) {
      // The tool is selected before the press is passed on, so OnPointerDown already works with
      // the new tool. Drag and release do not select again; they rely on this press.
      m->SetTools(static_cast<int>(value));
      m->OnPointerDown(self.get());
    }
  });
  On(trigger, EventTriggerType::Drag, [making, self] {
    if (MakingCanvas* m = making.get()) m->OnPointerDrag(self.get());
  });
  On(trigger, EventTriggerType::PointerUp, [making, self] {
    if (MakingCanvas* m = making.get()) m->OnPointerUp(self.get());
  });
  // Returned so that a caller can add more listeners to the same trigger, as MaskBoard does for
  // the cucumber.
  return trigger;
}

// A tip child: the drawing point of the tools that paint off-centre (picture pixels of the in-use
// picture, top-left origin, measured from its centre).
RectTransform* Tip(RectTransform* tool, float inUseSize, Vector2 pixel) {
  // Picture pixels count downwards from the top left, while the child's position counts upwards
  // from the centre, hence the flipped y. For size 220 and pixel (44, 44) half is 110, which gives
  // (-66, 66), up and to the left.
  const float half = inUseSize / 2;
  return Rect("Tip", tool, {pixel.x - half, half - pixel.y}, {8, 8});
}

// A stream of small pictures from the tool while it is held.
engine::ParticleSystem* Stream(RectTransform* tool, const char* name, const char* sprite, Vector2 at, float gravity) {
  // The stream does not start by itself. Particles live in world space, so those already sent out
  // stay behind when the tool is dragged on. The sign of gravity sets the direction: the shower's
  // -1400 makes drops fall, the towel's 300 makes sparkles rise.
  auto* ps = Rect(name, tool, at, {10, 10})->gameObject()->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.5f, 0.9f};
  ps->main.startSpeed = {120, 320};
  ps->main.startSize = {26, 46};
  ps->main.gravity = {0, gravity, 0};
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 40;
  // With lifetimes of 0.5 to 0.9 seconds, about 25 particles are alive at once.
  ps->emission.rateOverTime = 36;
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 0.4f;
  ps->particleRenderer.sprite = engine::Resources::Load<engine::Sprite>(sprite);
  return ps;
}

// A short burst of stars where a pimple pops.
engine::ParticleSystem* Pop(RectTransform* at) {
  // Does not loop and has no steady rate, so every star comes from the single burst entry. Stars
  // live longer than the 0.2 second duration and finish their flight after emission has ended.
  auto* ps = Rect("Pop", at, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 0.2f;
  ps->main.startLifetime = {0.35f, 0.6f};
  ps->main.startSpeed = {220, 480};
  ps->main.startSize = {28, 48};
  ps->main.startColor = Color{1, 0.9f, 0.5f, 1};
  ps->main.startColorMax = Color{1, 0.6f, 0.85f, 1};
  ps->main.randomColor = true;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, 12, 1, 0.01f}};
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->particleRenderer.sprite = engine::Resources::Load<engine::Sprite>("UI/Sparkle_Star");
  return ps;
}

// A slot picture on a board with the tool resting in it.
RectTransform* Slot(RectTransform* board, const char* name, float x, const char* rest) {
  // Returns the tool, not the slot. As the slot's child, the tool rests at local (0, 0), and the
  // 190 picture leaves a margin of 10 on each side of the 210 slot.
  RectTransform* slot = Rect((std::string(name) + "Slot").c_str(), board, {x, 10}, {kSlot, kSlot});
  Picture(slot, "UI/ToolSlot");
  RectTransform* tool = Rect(name, slot, {0, 0}, {kTool, kTool});
  AddImage(tool, ToolPath(rest).c_str());
  return tool;
}

// Bundles what the board fillers share. The two references point at the arguments of
// BuildToolBoards, so this must not outlive that call; listeners copy the Ref instead.
struct SpaBoards {
  MainSceneParts& parts;
  const SpaParts& spa;
  engine::Ref<MakingCanvas> making;
};

void WashBoard(RectTransform* board, SpaBoards& s) {
  RectTransform* soap = Slot(board, "SoapTool", -330, "CleanserTool_Rest");
  BindSpaTool(soap, s.making, TOOLS::SOAP);

  RectTransform* pimple = Slot(board, "PimpleTool", 0, "PimpleTool_Rest");
  RectTransform* tip = Tip(pimple, 220, {44, 44});
  auto* remover = pimple->gameObject()->AddComponent<PimpleTool>();
  remover->_tooltip = tip->gameObject();
  // The tool needs the Pimples component, not its object; without a pimples object the target
  // stays null.
  remover->_targetObj = s.spa.pimples ? s.spa.pimples->GetComponent<Pimples>() : nullptr;
  // Hung on the tip, so the burst appears at the working point wherever the tool is dragged.
  Pop(tip);
  BindSpaTool(pimple, s.making, TOOLS::PIMPLE);

  RectTransform* shower = Slot(board, "ShowerTool", 330, "ShowerTool_Rest");
  RectTransform* head = Tip(shower, 260, {100, 180});
  // The drops leave from the tip itself: size 260 and pixel (100, 180) give (-30, -50).
  Stream(shower, "Drops", "UI/Particle_Drop", head->anchoredPosition(), -1400);
  BindSpaTool(shower, s.making, TOOLS::SHOWER);
}

void MaskBoard(RectTransform* board, SpaBoards& s) {
  RectTransform* pack = Slot(board, "PackTool", -200, "MassageTool_Rest");
  Tip(pack, 240, {48, 48});
  BindSpaTool(pack, s.making, TOOLS::PACK);

  RectTransform* cucumber = Slot(board, "CucumbleTool", 200, "CucumbleTool_Rest");
  auto* tool = cucumber->gameObject()->AddComponent<CucumbleTool>();
  tool->_targetObj = s.spa.eyeSpots;
  tool->_creamTarget = s.spa.creamLayer;
  tool->_IconCucumble = engine::Resources::Load<engine::Sprite>("Sprites/MakingScene/Status/Cucumble");
  // Scales 150 face-picture pixels to the doll's size, the same width BuildDoll gives the eye
  // spots. Change both together, or slice and spot no longer match.
  const float slice = 150 * kDollSize / kFacePicture;
  for (int i = 0; i < 2; ++i) {
    // Each slice hangs in a home of its own that stays with the tool, which gives the remover a
    // fixed place to reset to.
    RectTransform* home = Rect(("SliceHome" + std::to_string(i + 1)).c_str(), cucumber, {0, 0}, {slice, slice});
    RectTransform* rt = Rect(("CucumberSlice" + std::to_string(i + 1)).c_str(), home, {0, 0}, {slice, slice});
    AddImage(rt, ("Sprites/MakingScene/Spa/CucumberSlice" + std::to_string(i + 1)).c_str());
    auto* r = rt->gameObject()->AddComponent<CucumbleRemover>();
    r->_resetPos = home;
    const engine::Ref<CucumbleRemover> ref = r;
    // A slice has its own trigger, so pressing it calls its remover directly, apart from the press
    // listeners of the tool.
    On(rt->gameObject()->AddComponent<engine::EventTrigger>(), EventTriggerType::PointerDown, [ref] {
      if (CucumbleRemover* c = ref.get()) c->OnPointDown();
    });
    // Slices start hidden; the tool holds both in its list, in the order of their numbers.
    rt->gameObject()->SetActive(false);
    tool->_cucumble.emplace_back(rt->gameObject());
  }
  engine::EventTrigger* trigger = BindSpaTool(cucumber, s.making, TOOLS::CUCUMBLE);
  const engine::Ref<CucumbleTool> ref = tool;
  // Adds to the trigger that BindSpaTool filled, so press and release reach both the canvas and
  // the cucumber tool. Dragging has no listener here and goes to the canvas alone.
  On(trigger, EventTriggerType::PointerDown, [ref] {
    if (CucumbleTool* t = ref.get()) t->OnPointerDown();
  });
  On(trigger, EventTriggerType::PointerUp, [ref] {
    if (CucumbleTool* t = ref.get()) t->OnPointerUp();
  });
}

void CreamBoard(RectTransform* board, SpaBoards& s) {
  RectTransform* cream = Slot(board, "CreamTool", -200, "CreamTool_Rest");
  BindSpaTool(cream, s.making, TOOLS::CREAM);

  RectTransform* towel = Slot(board, "TowelTool", 200, "Towel_Rest");
  engine::ParticleSystem* sparkles = Stream(towel, "Sparkles", "UI/Sparkle_Twinkle", {0, 0}, 300);
  // Stream leaves the colours alone, so the towel's random range from pale yellow to pink is set
  // afterwards.
  sparkles->main.startColor = Color{1, 0.95f, 0.75f, 1};
  sparkles->main.startColorMax = Color{1, 0.75f, 0.9f, 1};
  sparkles->main.randomColor = true;
  BindSpaTool(towel, s.making, TOOLS::TOWEL);
}

}  // namespace

void BuildToolBoards(RectTransform* canvas, MainSceneParts& parts, const SpaParts& spa) {
  RectTransform* frame = Rect("ToolBoard", canvas, {0, 24}, {1080, 440}, {0.5f, 0});
  Picture(frame, "UI/ToolBoard");
  const engine::Vector3 p = frame->anchoredPosition3D();
  // Rect takes only a flat position, so the depth is set afterwards with x and y kept. At -20 the
  // boards lie in front of the doll's nearest part, the eye spots at -4.
  frame->SetAnchoredPosition3D({p.x, p.y, kBoardDepth});
  auto* board = frame->gameObject()->AddComponent<SwapToolBoard>();
  parts.toolBoard = board;

  // Copies the making canvas out of parts, so the caller must have set it by now.
  SpaBoards s{parts, spa, parts.makingCanvas};
  // The index is the board number: 0 wash, 1 mask, 2 cream.
  void (*const kFill[3])(RectTransform*, SpaBoards&) = {WashBoard, MaskBoard, CreamBoard};
  for (int i = 0; i < 6; ++i) {
    // Board 0 starts in view; the other five wait at the same spot off to the right.
    RectTransform* b = Rect(("Board" + std::to_string(i)).c_str(), frame, {i == 0 ? 0 : kBoardOut, 0}, {1080, 440});
    b->gameObject()->AddComponent<SwapBoardChecker>();
    parts.boards[i] = b;
    // The table has three entries, so boards 3 to 5 stay empty here and are passed on through
    // parts.boards.
    if (i < 3) kFill[i](b, s);
  }
}

}  // namespace content::studio
