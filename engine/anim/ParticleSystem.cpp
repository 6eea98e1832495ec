/*
 * Emits, moves and draws particles on the CPU. StepAll calls Simulate on each enabled system,
 * which emits through Emit and EmitOne, ages and moves particles_, and finally runs the stop
 * action once a stopped system is empty. Drawing goes through DrawWith, given a world-to-screen
 * mapping either by ParticleWorldDrawer or, inside a canvas, by DrawInCanvas. state_ controls
 * emission, while stopRequested_ remembers that a stop action is still owed.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

std::vector<Ref<ParticleSystem>>& Live() {
  static std::vector<Ref<ParticleSystem>> v;
  return v;
}

std::uint32_t g_seedCounter = 0;

// White dot with a soft edge, the default particle picture.
const Texture2D& DefaultDot() {
  // Built once, on first use, and kept for later calls.
  static std::shared_ptr<Texture2D> tex = [] {
    constexpr int n = 32;
    auto t = std::make_shared<Texture2D>(n, n);
    t->name = "ParticleDot";
    t->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Maps pixel centres to -1..1: column 0 gives -0.96875 and column 31 gives 0.96875. Alpha
        // falls smoothly from the centre and is 0 from radius 1 outwards, so the corners are
        // transparent.
        float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
        float r = std::sqrt(dx * dx + dy * dy);
        float a = Mathf::Clamp01(1 - r);
        t->SetPixel(x, y, Color{1, 1, 1, a * a * (3 - 2 * a)});
      }
    t->Apply();
    return t;
  }();
  return *tex;
}

}  // namespace

// Draws the systems that no canvas draws, in the main camera's pass (over its canvases).
class ParticleWorldDrawer : public Drawer {
 public:
  const Camera* drawCamera() const override { return Camera::main(); }
  int drawOrder() const override { return 1 << 20; }
  void Draw(DrawContext& ctx) override {
    const Camera* cam = ctx.camera();
    auto live = Live();
    for (auto& ref : live) {
      ParticleSystem* ps = ref.get();
      if (!ps || !ps->isActiveAndEnabled() || ps->particles_.empty()) continue;
      // Systems below a canvas are left to DrawInCanvas.
      if (ps->GetComponentInParent<Canvas>()) continue;
      ps->DrawWith(ctx, [cam](Vector3 w) {
        // Without a camera, world x and y serve as screen coordinates.
        if (!cam) return Vector2{w.x, w.y};
        Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2{s.x, s.y};
      });
    }
  }
};

namespace {
// One shared instance, so that Install removes the same drawer it added.
ParticleWorldDrawer& WorldDrawer() {
  static ParticleWorldDrawer d;
  return d;
}
}  // namespace

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

// Accepts bounds in either order, so 5 and 2 draw from 2 to 5. Equal bounds return at once and
// leave the generator untouched.
float ParticleSystem::Random(MinMaxValue v) {
  if (v.min == v.max) return v.min;
  std::uniform_real_distribution<float> d(std::min(v.min, v.max), std::max(v.min, v.max));
  return d(rng_);
}

// A nonzero randomSeed gives a repeatable sequence; with 0 the counter gives each system a
// different seed.
void ParticleSystem::Awake() { rng_.seed(randomSeed ? randomSeed : 0x9E3779B9u + 7919u * ++g_seedCounter); }

// The start delay counts as emitting: with delay 1 and duration 5 this holds until time_ reaches
// 6, although Simulate emits nothing during the first second.
bool ParticleSystem::isEmitting() const {
  if (state_ != State::Playing || !emission.enabled) return false;
  return main.loop || time_ - main.startDelay < main.duration;
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) return;
    // Only a stopped system starts over; a paused one resumes with its time and fractional
    // particle count. Particles left from an earlier run stay alive.
    if (ps.state_ == State::Stopped) {
      ps.time_ = 0;
      ps.emitAccumulator_ = 0;
    }
    // Cancels a stop action still owed from an earlier Stop.
    ps.stopRequested_ = false;
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    // Comes before the early return, so a system that has already stopped can still be cleared.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    if (ps.state_ == State::Stopped) return;
    ps.state_ = State::Stopped;
    // The stop action is not run here but in a later Simulate, once the remaining particles have
    // died.
    ps.stopRequested_ = true;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Works in any state, since it checks only the particle limit; particles emitted while stopped
// still move and age.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped silently; a negative limit counts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Upwards is the default direction, which Box keeps.
  Vector3 pos, dir{0, 1, 0};
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Point: {
      float a = unit(rng_) * 2 * Mathf::PI;
      dir = {std::cos(a), std::sin(a), 0};
      break;
    }
    case ParticleSystemShapeType::Circle: {
      // The square root spreads particles evenly over the disc's area; without it they would crowd
      // the centre. A draw of 0.25 lands at half the radius.
      float a = unit(rng_) * 2 * Mathf::PI, r = shape.radius * std::sqrt(unit(rng_));
      dir = {std::cos(a), std::sin(a), 0};
      pos = dir * r;
      break;
    }
    case ParticleSystemShapeType::Cone: {
      // The angle is measured from straight up to either side, so 25 gives directions from -25 to
      // 25 degrees in the XY plane.
      float a = (unit(rng_) * 2 - 1) * shape.angle * Mathf::Deg2Rad;
      dir = {std::sin(a), std::cos(a), 0};
      pos = {(unit(rng_) * 2 - 1) * shape.radius, 0, 0};
      break;
    }
    case ParticleSystemShapeType::Box:
      pos = {(unit(rng_) - 0.5f) * shape.boxSize.x, (unit(rng_) - 0.5f) * shape.boxSize.y, 0};
      break;
  }
  Particle p;
  p.velocity = dir * Random(main.startSpeed);
  p.position = pos;
  // World particles are converted once, at birth, and no longer follow the object. Local ones stay
  // in its space and are transformed on each draw.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    Matrix4x4 m = transform()->localToWorldMatrix();
    p.position = m.MultiplyPoint3x4(pos);
    p.velocity = m.MultiplyVector(p.velocity);
  }
  // The lower bound keeps the division by lifetime in DrawWith valid.
  p.lifetime = std::max(0.001f, Random(main.startLifetime));
  p.size = Random(main.startSize);
  p.rotation = Random(main.startRotation);
  // Fixed at birth, so switching the module later does not affect living particles.
  p.angularVelocity = rotationOverLifetime.enabled ? Random(rotationOverLifetime.angularVelocity) : 0.0f;
  p.color = main.randomColor ? Color::Lerp(main.startColor, main.startColorMax, unit(rng_)) : main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Paused) return;
  dt *= main.simulationSpeed;
  // Written this way to reject NaN as well as zero and negative steps.
  if (!(dt > 0)) return;
  // Keeps the loop divisions below away from zero.
  float duration = std::max(main.duration, 0.0001f);
  if (state_ == State::Playing) {
    // a and b bound the emitting time covered by this step, without the start delay. With delay 1,
    // time 0.9 and a step of 0.2 they are 0 and 0.1.
    float a = std::max(time_ - main.startDelay, 0.0f);
    time_ += dt;
    float b = time_ - main.startDelay;
    if (!main.loop) b = std::min(b, duration);
    if (emission.enabled && b > a) {
      // The fraction is carried over, so low rates work at any frame rate: a gain of 2.5 emits 2
      // and keeps 0.5, and the next 2.5 then emits 3.
      emitAccumulator_ += emission.rateOverTime * (b - a);
      int n = static_cast<int>(emitAccumulator_);
      emitAccumulator_ -= float(n);
      Emit(n);
      // A step can cross loop boundaries: with duration 2, going from 1.9 to 2.1 covers loops 0
      // and 1, and a burst at time 0 falls due at 2.
      int firstLoop = static_cast<int>(std::floor(a / duration)), lastLoop = static_cast<int>(std::floor(b / duration));
      if (!main.loop) firstLoop = lastLoop = 0;
      for (const ParticleBurst& burst : emission.bursts)
        for (int k = firstLoop; k <= lastLoop; ++k)
          for (int c = 0; c < std::max(1, burst.cycles); ++c) {
            float t = burst.time + float(c) * burst.interval + float(k) * duration;
            // Includes a but not b; the next step starts at b, so a burst on the boundary is not
            // emitted twice.
            if (t >= a && t < b) Emit(burst.count);
          }
    }
  }
  // Particles emitted above are included and advance by the whole step. Velocity is updated before
  // position, so gravity acts on the movement in the same step.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += main.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // A system that does not loop stops by itself once its duration is over and its last particle is
  // gone.
  if (state_ == State::Playing && !main.loop && time_ - main.startDelay >= duration && particles_.empty()) {
    state_ = State::Stopped;
    stopRequested_ = true;
  }
  if (state_ == State::Stopped && stopRequested_ && particles_.empty()) {
    // Cleared before the action, so it runs once per stop and a callback that plays and stops the
    // system again can owe a new one.
    stopRequested_ = false;
    switch (main.stopAction) {
      case ParticleSystemStopAction::None: break;
      case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
      case ParticleSystemStopAction::Destroy: Destroy(gameObject()); break;
      case ParticleSystemStopAction::Callback: onSystemStopped.Invoke(); break;
    }
  }
}

template <class Map>
void ParticleSystem::DrawWith(DrawContext& ctx, Map&& toScreen) {
  if (particles_.empty()) return;
  const Texture2D* tex = &DefaultDot();
  Rect uv{0, 0, 1, 1};
  // A sprite with a texture takes precedence over a plain texture. Its pixel rectangle becomes a
  // fraction of the texture: x 32 and width 32 in a 128-pixel texture give 0.25 and 0.25.
  if (particleRenderer.sprite && particleRenderer.sprite->texture) {
    const Sprite& s = *particleRenderer.sprite;
    tex = s.texture.get();
    float tw = float(std::max(1, tex->width())), th = float(std::max(1, tex->height()));
    uv = {s.rect.x / tw, s.rect.y / th, s.rect.width / tw, s.rect.height / th};
  } else if (particleRenderer.texture) {
    tex = particleRenderer.texture.get();
  }
  Matrix4x4 m = transform()->localToWorldMatrix();
  bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  // Only the x scale counts, as particles are square; the absolute value keeps mirrored objects
  // visible.
  float scale = std::fabs(transform()->lossyScale().x);
  for (const Particle& p : particles_) {
    float t = Mathf::Clamp01(p.age / p.lifetime);
    float size = p.size * scale * (sizeOverLifetime.enabled ? Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1.0f);
    if (size <= 0) continue;
    Color c = p.color;
    if (colorOverLifetime.enabled) c = c * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
    Vector3 world = local ? m.MultiplyPoint3x4(p.position) : p.position;
    Vector2 centre = toScreen(world);
    // Measures the half size on screen by mapping a second point half a size to the right, so the
    // mapping's zoom is included. At 100 pixels per unit, size 1 gives 50.
    float half = (toScreen(world + Vector3{size * 0.5f, 0, 0}) - centre).magnitude();
    if (half <= 0.01f) continue;
    float a = p.rotation * Mathf::Deg2Rad;
    // The quad's two half axes, turned by the particle's rotation; the corners are their sums and
    // differences around the centre.
    Vector2 ux{std::cos(a) * half, std::sin(a) * half}, uy{-std::sin(a) * half, std::cos(a) * half};
    ctx.DrawTexture(*tex, {centre - ux - uy, centre - ux + uy, centre + ux + uy, centre + ux - uy}, uv, c);
  }
}

void ParticleSystem::DrawInCanvas(CanvasPainter& painter) {
  DrawWith(painter.ctx(), [&](Vector3 w) { return painter.WorldToScreen(w); });
}

// Runs on each enabling, not just the first. Only this system is played; children follow their own
// playOnAwake.
void ParticleSystem::OnEnable() {
  Live().emplace_back(this);
  if (main.playOnAwake) Play(false);
}

// Drops the particles and any owed stop action, so disabling does not trigger it, and the next
// Play starts from time 0.
void ParticleSystem::OnDisable() {
  std::erase_if(Live(), [this](const Ref<ParticleSystem>& p) { return !p || p.get() == this; });
  particles_.clear();
  state_ = State::Stopped;
  stopRequested_ = false;
}

void ParticleSystem::StepAll() {
  // A copy, because stop actions and their callbacks can enable or disable systems during the
  // loop.
  auto live = Live();
  for (auto& ref : live) {
    ParticleSystem* ps = ref.get();
    if (!ps || !ps->isActiveAndEnabled()) continue;
    ps->Simulate(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

// Registers drawing and stepping together; the last function passed undoes the drawer registration
// and empties the list.
void ParticleSystem::Install() {
  Renderer::AddDrawer(&WorldDrawer());
  FrameHooks::Add("engine.particles", FramePhase::PostUpdate, StepAll, [] {
    Renderer::RemoveDrawer(&WorldDrawer());
    Live().clear();
  });
}

}  // namespace engine
