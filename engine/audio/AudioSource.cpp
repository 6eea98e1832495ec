/*
 * Turns play requests on a component into AudioSystem voices, refusing them while the source is
 * inactive or has no clip. Only the voice begun by Play is remembered, in voice_. One-shot handles
 * are dropped, so those sounds are reached only through calls that take the whole source.
 * Disabling or destroying the source ends both kinds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  if (!clip) {
    Log::Warning("Audio: " + gameObject()->name + " has no clip to play");
    return;
  }
  // Ends only the earlier Play voice, so one-shots of this source keep sounding.
  if (voice_) AudioSystem::StopVoice(voice_);
  voice_ = AudioSystem::StartVoice(*this, clip, 1, loop, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  if (!oneShot) {
    Log::Warning("Audio: PlayOneShot without a clip on " + gameObject()->name);
    return;
  }
  AudioSystem::StartVoice(*this, std::move(oneShot), volumeScale, false, true);
}

void AudioSource::Stop() {
  AudioSystem::StopVoices(*this);
  voice_ = 0;
}

void AudioSource::Pause() { AudioSystem::SetPaused(*this, true); }
void AudioSource::UnPause() { AudioSystem::SetPaused(*this, false); }

bool AudioSource::isPlaying() const { return AudioSystem::IsSourcePlaying(*this); }

float AudioSource::time() const { return voice_ ? AudioSystem::VoiceTime(voice_) : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
