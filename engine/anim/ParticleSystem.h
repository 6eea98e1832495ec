#pragma once
// A simple 2D particle emitter drawn as small sprites: a rate and bursts, random lifetime, speed,
// size, rotation and colour at birth, gravity, colour and size over lifetime. Under a canvas it is
// drawn by the canvas in hierarchy order (sparkles over the UI); elsewhere in the main camera's pass.
// Units are those of the system's transform (canvas units under a canvas).
//
// Stop() ends emission; the particles already out live on, and when the last one has died the
// system's stopAction runs (Destroy removes its object). A system that was never stopped and whose
// emission is merely disabled keeps playing.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

class DrawContext;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Point, Circle, Cone, Box };

// A constant (min == max) or a value picked at random between min and max.
struct MinMaxValue {
  float min = 0, max = 0;
  MinMaxValue() = default;
  MinMaxValue(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a number
  MinMaxValue(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

class ParticleSystem : public Component, public ICanvasDrawable {
 public:
  struct MainModule {
    float duration = 1;
    bool loop = true;
    float startDelay = 0;
    MinMaxValue startLifetime{1};
    MinMaxValue startSpeed{200};
    MinMaxValue startSize{24};
    MinMaxValue startRotation{0};  // degrees
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // with randomColor: picked between startColor and this
    bool randomColor = false;
    Vector3 gravity{0, 0, 0};  // units per second squared, in simulation space
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 0;   // circle and cone: emission from within this radius
    float angle = 25;   // cone: spread around the local up axis, degrees
    Vector2 boxSize{0, 0};
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::white(), end = Color{1, 1, 1, 0};
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1, end = 0;
  };
  struct RotationOverLifetimeModule {
    bool enabled = false;
    MinMaxValue angularVelocity{0};  // degrees per second
  };
  struct RendererModule {
    std::shared_ptr<Sprite> sprite;         // drawn when set
    std::shared_ptr<Texture2D> texture;     // else this; else a soft round dot
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  RendererModule particleRenderer;
  std::uint32_t randomSeed = 0;  // 0: a seed from the order of creation (deterministic per run)
  Event<> onSystemStopped;       // stopAction Callback

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits count particles now (also while stopped).
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const;
  // Playing, or particles still alive.
  bool IsAlive() const { return isPlaying() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  // Advances the simulation by dt seconds of its clock (the frame hook does this).
  void Simulate(float dt);

  void DrawInCanvas(CanvasPainter& painter) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void StepAll();
  static void Install();

  struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0, angularVelocity = 0;
    Color color = Color::white();
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void EmitOne();
  float Random(MinMaxValue v);
  // Draws in target pixels through a world-to-screen mapping.
  template <class Map>
  void DrawWith(DrawContext& ctx, Map&& toScreen);
  friend class ParticleWorldDrawer;

  State state_ = State::Stopped;
  bool stopRequested_ = false;  // Stop() was called or a non-looping run ended; stopAction is due
  float time_ = 0;
  float emitAccumulator_ = 0;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
};

}  // namespace engine
