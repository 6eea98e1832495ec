#pragma once
// Plays audio clips on its object: one clip at a time with Play (looping or not), any number of
// overlapping PlayOneShot sounds. A disabled source plays nothing; a muted one plays silently.
// Every play is logged ("Audio: play NAME") and recorded by the audio system.
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the clip and the one-shots of this source.
  void Stop();
  void Pause();
  void UnPause();
  // The clip or a one-shot is playing (also while muted).
  bool isPlaying() const;
  // Seconds into the clip started by Play.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = 0;  // voice of Play's clip, 0 when none
};

}  // namespace engine
