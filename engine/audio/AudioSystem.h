#pragma once
// Mixes the voices of every audio source. In a window the voices go to the SDL audio device; headless
// (or without a device) they run on a null device that advances with frame time, so what played and
// when is the same on every run. Either way each play is recorded for tests and scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"

namespace engine {

class AudioSource;

struct AudioPlayRecord {
  std::string clip;
  std::string source;  // the source's object name
  bool oneShot = false;
  bool muted = false;
  float volume = 1;
  float time = 0;  // game time of the play
};

class AudioSystem {
 public:
  static void Install();

  // Everything played since the application started (or ClearPlayed), oldest first.
  static const std::vector<AudioPlayRecord>& played();
  static void ClearPlayed();
  static bool hasOutputDevice();
  static int voiceCount();

  // Used by AudioSource.
  static int StartVoice(const AudioSource& source, std::shared_ptr<AudioClip> clip, float gain, bool loop, bool oneShot);
  static void StopVoices(const AudioSource& source);
  static void StopVoice(int voice);
  static void SetPaused(const AudioSource& source, bool paused);
  static bool IsSourcePlaying(const AudioSource& source);
  static float VoiceTime(int voice);

  // Frame hook: follows the sources' volume and mute, drops voices of dead sources, advances the
  // null device.
  static void Step();
  static void Shutdown();
};

}  // namespace engine
