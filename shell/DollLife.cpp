#include "shell/DollLife.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "shell/GameMoments.h"
#include "shell/IdleBeat.h"

void DollLife::Awake() {
  engine::Ref<DollLife> self(this);
  auto smile = [self] {
    if (self) self->Smile();
  };
  _listeners[0] = GameMoments::SpaDone.AddListener(smile);
  _listeners[1] = GameMoments::MakeupDone.AddListener(smile);
  _listeners[2] = GameMoments::OutfitDone.AddListener(smile);
  _listeners[3] = GameMoments::Capturing.AddListener([self](bool on) {
    if (!self) return;
    self->_capturing = on;
    if (on) self->Rest();
  });
}

void DollLife::OnDestroy() {
  GameMoments::SpaDone.RemoveListener(_listeners[0]);
  GameMoments::MakeupDone.RemoveListener(_listeners[1]);
  GameMoments::OutfitDone.RemoveListener(_listeners[2]);
  GameMoments::Capturing.RemoveListener(_listeners[3]);
}

void DollLife::Start() {
  if (happyFace) happyFace->SetActive(false);
  _untilBlink = NextBlinkGap();
}

void DollLife::OnDisable() { Rest(); }

// A fixed sequence of gaps between 2.5 and 4.5 s, the same on every run.
float DollLife::NextBlinkGap() {
  _seed = _seed * 1103515245u + 12345u;
  return 2.5f + float((_seed >> 16) % 2001) / 1000.0f;
}

void DollLife::Smile() { _smileAsked = true; }

void DollLife::EndBlink() {
  if (_blinkLeft <= 0) return;
  _blinkLeft = 0;
  if (closedEyes) closedEyes->SetActive(false);
  if (eyes) eyes->SetActive(true);
}

void DollLife::EndSmile() {
  if (_smileLeft <= 0) return;
  _smileLeft = 0;
  if (happyFace) happyFace->SetActive(false);
  // A tool picked up meanwhile has shut her eyes; they stay shut for it.
  if (eyes) eyes->SetActive(!(closedEyes && closedEyes->activeSelf()));
}

void DollLife::Rest() {
  EndBlink();
  EndSmile();
  _smileAsked = false;
  Bob(0);
  _posedAt = -1;
}

void DollLife::Update() {
  if (heldStill) {
    if (_posedAt >= 0 || _blinkLeft > 0 || _smileLeft > 0) Rest();
    return;
  }
  if (_capturing) return;
  const float dt = engine::Time::deltaTime();
  const bool fingerDown = engine::Input::GetMouseButton(0);

  // Asked for during a release, the smile starts once the tools have opened her eyes again.
  if (_smileAsked && !fingerDown) {
    _smileAsked = false;
    EndBlink();
    _smileLeft = kSmileSeconds;
    if (happyFace) happyFace->SetActive(true);
    if (eyes) eyes->SetActive(false);
  }
  if (_smileLeft > 0) {
    _smileLeft -= dt;
    if (_smileLeft <= 0 || (closedEyes && closedEyes->activeSelf())) {
      _smileLeft = std::max(_smileLeft, 0.001f);
      EndSmile();
    }
  }

  if (_blinkLeft > 0) {
    _blinkLeft -= dt;
    if (_blinkLeft <= 0) {
      _blinkLeft = 0.001f;
      EndBlink();
    }
  } else if (_smileLeft <= 0 && !fingerDown) {
    _untilBlink -= dt;
    // Only open eyes blink; eyes a tool has shut are left to the tool.
    const bool open = eyes && eyes->activeSelf() && !(closedEyes && closedEyes->activeSelf());
    if (_untilBlink <= 0) {
      _untilBlink = NextBlinkGap();
      if (open && closedEyes) {
        _blinkLeft = kBlinkSeconds;
        eyes->SetActive(false);
        closedEyes->SetActive(true);
      }
    }
  }

  if (!body || fingerDown) return;
  // The breath moves on every few idle beats: her whole figure is drawn again for each pose.
  if (!idle::OnBeat() && _posedAt >= 0) return;
  const float step = idle::BeatTime();
  if (_posedAt >= 0 && step - _posedAt < kBreathStepSeconds - idle::kBeatSeconds / 2) return;
  _posedAt = step;
  const float phase = 0.5f - 0.5f * std::cos(step * 2 * float(M_PI) / kBreathSeconds);
  Bob(std::round(kBreathPixels * phase));
}

void DollLife::Bob(float offset) {
  if (!body || offset == _bob) return;
  // Moved by the change only, so whatever else places her (the save's framing) keeps its say.
  const engine::Vector3 p = body->localPosition();
  body->SetLocalPosition({p.x, p.y + offset - _bob, p.z});
  _bob = offset;
}
