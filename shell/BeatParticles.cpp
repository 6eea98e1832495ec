#include "shell/BeatParticles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "shell/IdleBeat.h"

void BeatParticles::Update() {
  if (!particles) return;
  if (emitWhile) particles->emission.enabled = emitWhile();
  const float dt = engine::Time::deltaTime();
  _waited += dt;
  // The engine steps the system after the updates: speed 0 holds it, and on the beat the speed that
  // covers the frames waited.
  if (idle::OnBeat() && dt > 0) {
    particles->main.simulationSpeed = _waited / dt;
    _waited = 0;
  } else {
    particles->main.simulationSpeed = 0;
  }
}
