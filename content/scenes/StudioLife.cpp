// The studio's life: the doll blinks, breathes and smiles; bubbles float up behind her and pop; the
// spa and make-up progress give ticks and the reward moments; a hand shows a first-time player how to
// drag the first spa tool and the first make-up colour onto her face.
#include "content/scenes/MainSceneDoll.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "paint/Pinxel.h"
#include "shell/BeatParticles.h"
#include "shell/DollLife.h"
#include "shell/FirstTimeHint.h"
#include "shell/GirlHolder.h"
#include "studio/MakeupProgress.h"
#include "studio/SpaProgress.h"
#include "studio/SwapToolBoard.h"

namespace content {

using namespace content::ui;
using engine::RectTransform;

namespace {

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// A few soap bubbles rising slowly up the bathroom's sides, growing a little and fading as they pop.
// They draw over the scene, where a beat's change costs the least to draw again.
void Bubbles(RectTransform* canvas, const engine::Ref<SwapToolBoard>& board) {
  for (float x : {-420.0f, 420.0f}) {
    RectTransform* at = Rect(x < 0 ? "BubblesLeft" : "BubblesRight", canvas, {x, -420}, {10, 10});
    auto* ps = at->gameObject()->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = {4.0f, 6.0f};
    ps->main.startSpeed = {60, 120};
    ps->main.startSize = {36, 84};
    ps->main.startColor = engine::Color{1, 1, 1, 0.85f};
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 6;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape.radius = 90;
    ps->emission.rateOverTime = 0.6f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.start = engine::Color{1, 1, 1, 1};
    ps->colorOverLifetime.end = engine::Color{1, 1, 1, 0};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.start = 0.8f;
    ps->sizeOverLifetime.end = 1.25f;
    ps->particleRenderer.sprite = SpriteAt("UI/Particle_Bubble");
    auto* beat = at->gameObject()->AddComponent<BeatParticles>();
    beat->particles = ps;
    // Bubbles belong to the spa's three boards; the make-up boards are left calm.
    beat->emitWhile = [board] { return board && board->GetNowIdx() <= 2; };
  }
}

RectTransform* Found(const engine::Ref<RectTransform>& root, const char* path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return dynamic_cast<RectTransform*>(t);
}

}  // namespace

void BuildStudioLife(MainSceneParts& parts, const studio::SpaParts& spa) {
  RectTransform* canvas = parts.sceneRoot.get();
  RectTransform* doll = dynamic_cast<RectTransform*>(parts.girlHolder->transform());
  Bubbles(canvas, parts.toolBoard);

  // Her smile lies over her eyes, in the doll's drawing order right after the closed eyes.
  engine::Image* happy = Picture(Stretch("HappyFace", doll), "Sprites/MakingScene/Doll/HappyFace");
  happy->transform()->SetSiblingIndex(spa.closedEyes->transform()->GetSiblingIndex() + 1);
  happy->gameObject()->SetActive(false);
  auto* life = doll->gameObject()->AddComponent<DollLife>();
  life->eyes = spa.eyes;
  life->closedEyes = spa.closedEyes;
  life->happyFace = happy->gameObject();
  life->body = doll;

  auto* spaProgress = canvas->gameObject()->AddComponent<SpaProgress>();
  spaProgress->faceLayer = spa.faceLayer->GetComponent<Pinxel::Pinxel>();
  spaProgress->pimples = spa.pimples;
  spaProgress->tickPicture = SpriteAt("UI/Moment_Tick");
  canvas->gameObject()->AddComponent<MakeupProgress>();

  // The hints' hand draws over the boards and the doll; the points it leads to lie on her face.
  RectTransform* forehead = Rect("HintForehead", doll, studio::FacePoint(384, 250), {8, 8});
  RectTransform* leftEye = Rect("HintLeftEye", doll, studio::FacePoint(286, 320), {8, 8});
  RectTransform* hintLayer = Fill(canvas, "HintLayer");
  auto hand = [&](const char* name) {
    RectTransform* rt = Rect(name, hintLayer, {0, 0}, {195, 260});
    rt->SetPivot({0.48f, 0.98f});
    engine::Image* img = Picture(rt, "UI/Moment_Hand");
    img->gameObject()->SetActive(false);
    return img;
  };

  engine::Ref<RectTransform> board0 = parts.boards[0];
  auto* spaHint = hintLayer->gameObject()->AddComponent<FirstTimeHint>();
  spaHint->prefKey = "hint_spa_tool";
  spaHint->hand = hand("SpaHand");
  spaHint->screen = canvas;
  engine::Ref<RectTransform> foreheadRef = forehead;
  spaHint->steps = {{[board0] { return Found(board0, "SoapToolSlot/SoapTool"); }, [foreheadRef] { return foreheadRef.get(); }}};
  spaHint->done = [] {
    SpaProgress* p = SpaProgress::Inst();
    return p && p->workSeconds() > 0.3f;
  };

  engine::Ref<RectTransform> board3 = parts.boards[3];
  engine::Ref<RectTransform> side = parts.sideViewPlace;
  engine::Ref<RectTransform> eyeRef = leftEye;
  auto* makeupHint = hintLayer->gameObject()->AddComponent<FirstTimeHint>();
  makeupHint->prefKey = "hint_makeup_board";
  makeupHint->hand = hand("MakeupHand");
  makeupHint->screen = canvas;
  makeupHint->steps = {
      {[board3] { return Found(board3, "EyeShadowButtonSlot/EyeShadowButton"); }, nullptr},
      {[side] { return Found(side, "SideView/ColorPanel/Viewport/Content/Shadow2"); }, [eyeRef] { return eyeRef.get(); }},
  };
  makeupHint->done = [] {
    MakeupProgress* p = MakeupProgress::Inst();
    return p && p->strokes() > 0;
  };
}

}  // namespace content
