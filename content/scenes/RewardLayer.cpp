// The reward layer: the last children of the front-end canvas, so they draw over every scene and its
// panels, and none takes a tap.
#include "content/scenes/SceneLife.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "shell/RewardMoments.h"

namespace content {

using namespace content::ui;
using engine::Color;
using engine::ParticleSystem;
using engine::RectTransform;

namespace {

// Builds four hidden or idle effects under one full-size layer and hands them to a RewardMoments
// component on that layer, which holds the references for playing them later. Both particle
// effects go through a shared one-shot setup and differ in spread, speed, gravity and picture.
// Drawing order follows creation order, so the layer must be built after the canvas's other
// children to lie over them.
std::shared_ptr<engine::Sprite> SpriteAt(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// The rate is zero and looping is off, so one play throws count particles at time 0 and then no
// more. Without playOnAwake cleared, the burst would go off as soon as the scene starts.
ParticleSystem* Burst(RectTransform* layer, const char* name, engine::Vector2 at, int count) {
  auto* ps = Rect(name, layer, at, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 0.3f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, count, 1, 0.01f}};
  ps->colorOverLifetime.enabled = true;
  return ps;
}

}  // namespace

void BuildRewardLayer(RectTransform* frontCanvas) {
  RectTransform* layer = Fill(frontCanvas, "RewardLayer");
  auto* moments = layer->gameObject()->AddComponent<RewardMoments>();

  // Stars bursting round the doll's face.
  ParticleSystem* sparkles = Burst(layer, "Sparkles", {0, 250}, 28);
  sparkles->main.startLifetime = {0.7f, 1.3f};
  sparkles->main.startSpeed = {260, 620};
  sparkles->main.startSize = {34, 70};
  sparkles->main.startColor = Color{1, 0.92f, 0.55f, 1};
  sparkles->main.startColorMax = Color{1, 0.7f, 0.9f, 1};
  sparkles->main.randomColor = true;
  // Weak pull: over the longest life of 1.3 s it changes the speed by 260, so the stars mainly fly
  // outward.
  sparkles->main.gravity = {0, -200, 0};
  sparkles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  sparkles->shape.radius = 160;
  sparkles->sizeOverLifetime.enabled = true;
  sparkles->sizeOverLifetime.end = 0.3f;
  sparkles->particleRenderer.sprite = SpriteAt("UI/Sparkle_Star");
  moments->sparkles = sparkles;

  // Confetti raining from the top edge, turning as it falls.
  ParticleSystem* confetti = Burst(layer, "Confetti", {0, 980}, 90);
  confetti->main.startLifetime = {1.6f, 2.4f};
  confetti->main.startSpeed = {80, 380};
  confetti->main.startSize = {26, 40};
  confetti->main.startColor = Color{1, 0.55f, 0.75f, 1};
  confetti->main.startColorMax = Color{0.55f, 0.85f, 1, 1};
  confetti->main.randomColor = true;
  confetti->main.gravity = {0, -520, 0};
  confetti->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  // Centred 20 above the top edge of the 1920-high layout (960 from the middle), the circle spans
  // 1040 of the 1080 width.
  confetti->shape.radius = 520;
  confetti->rotationOverLifetime.enabled = true;
  confetti->rotationOverLifetime.angularVelocity = {-360, 360};
  confetti->particleRenderer.sprite = SpriteAt("UI/Moment_Confetti");
  moments->confetti = confetti;

  engine::Image* frame = Picture(Rect("ThumbFrame", layer, {0, 0}, {300, 520}), "UI/Moment_ThumbFrame");
  frame->gameObject()->SetActive(false);
  moments->thumbFrame = frame;

  // Created last so the white covers the particles and the thumbnail frame; with no sprite it is a
  // plain colour.
  engine::Image* flash = Picture(Fill(layer, "Flash"), nullptr, Color{1, 1, 1, 0.85f});
  flash->gameObject()->SetActive(false);
  moments->flash = flash;
}

}  // namespace content
