#pragma once
// The game's action sounds. One-shots play through the sound manager (SoundMgr::PlayEffect), so they
// follow its switch as the click does; a held tool's loop plays on a source of its own that runs
// while the tool keeps moving and stops a moment after it rests or at once when it is let go.
// Everything is quiet while the studio replays its stages after a return from the dressing room.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

enum class ActionSound {
  SoapFoam,        // loop
  ShowerWater,     // loop
  Cream,           // loop: cream and face pack
  Towel,           // loop
  MakeupStroke,    // loop
  PimplePop,
  CucumberPlaced,
  Choose,          // a lens, a colour, a background
  ItemOn,
  ItemOff,
  BoardSlide,
  Unlock,
  Shutter,
  Sparkle,
  Notice,
  No,              // a press that does nothing
  Fanfare,
};

class ActionSounds : public engine::Component {
 public:
  // Seconds without movement after which a held tool's loop stops.
  static constexpr float kStillSeconds = 0.15f;

  // Plays a one-shot action sound.
  static void Play(ActionSound sound);
  // Called whenever a held tool moves: starts its loop, or keeps it running.
  static void KeepLoop(ActionSound loop);
  // The tool was let go: its loop stops now.
  static void StopLoop();
  // The clip's asset name for a sound ("SOUND/soap_loop").
  static const char* ClipPath(ActionSound sound);

  void Awake() override;
  void Update() override;

 private:
  static ActionSounds* Inst();
  bool EffectsOn() const;
  bool Quiet() const;
  std::shared_ptr<engine::AudioClip> ClipOf(ActionSound sound);

  engine::Ref<engine::AudioSource> _loopSource;
  std::shared_ptr<engine::AudioClip> _clips[int(ActionSound::Fanfare) + 1];
  float _lastMove = -1;
  static inline engine::Singleton<ActionSounds> _inst;
};
