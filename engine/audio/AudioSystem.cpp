/*
 * Keeps the list of sounding voices in one process-wide mixer and turns them into stereo float
 * output. StartVoice opens the device on first use, records the play and adds a voice; from then
 * on either the SDL callback or, with no device, Step moves its position. Step also copies gain
 * and pitch from each source once per frame and removes voices flagged done. The audio thread and
 * the main thread share the voice list, so main-thread access to it goes through DeviceLock.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibraryMessages.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Voice {
  int id = 0;
  // Stop, pause and playing queries match on this id, so they need not resolve the source
  // reference.
  int sourceId = 0;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  double position = 0;  // in clip frames
  float scale = 1;      // one-shot volume scale
  float gain = 1;       // effective gain, followed from the source every frame
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  bool done = false;
};

struct Mixer {
  std::vector<Voice> voices;
  int nextId = 1;
  SDL_AudioDeviceID device = 0;
  int deviceRate = 48000;
  bool triedDevice = false;
  bool ownsSubsystem = false;
  std::vector<AudioPlayRecord> played;
};

Mixer& M() {
  static Mixer m;
  return m;
}

// Holds the device's lock while the main thread changes voices.
class DeviceLock {
 public:
  // The id is kept so that the unlock matches the lock. With device 0 no callback runs and nothing
  // is locked.
  DeviceLock() : device_(M().device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

std::size_t FrameCount(const AudioClip& c) {
  return c.channels > 0 ? c.samples.size() / std::size_t(c.channels) : 0;
}

float SampleAt(const AudioClip& c, std::size_t frame, int channel) {
  // A mono clip feeds its single channel to both outputs; beyond two channels only the first two
  // are heard.
  int ch = c.channels >= 2 ? std::min(channel, c.channels - 1) : 0;
  return c.samples[frame * std::size_t(c.channels) + std::size_t(ch)];
}

// Keeps position below the frame count for every voice not done, which the mixer relies on when
// indexing samples. A looping clip of 100 frames at 99.5 that advances by 1 wraps to 0.5, keeping
// the fraction. An empty clip ends even when looping.
void AdvanceVoice(Voice& v, double frames) {
  std::size_t n = FrameCount(*v.clip);
  v.position += frames;
  if (v.position < double(n)) return;
  if (v.loop && n > 0) v.position = std::fmod(v.position, double(n));
  else v.done = true;
}

// Runs on SDL's audio thread with the device lock held.
void MixCallback(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<float*>(stream);
  int frames = len / int(sizeof(float) * 2);
  std::fill(out, out + frames * 2, 0.0f);
  Mixer& m = M();
  for (Voice& v : m.voices) {
    if (v.done || v.paused || !v.clip) continue;
    const AudioClip& c = *v.clip;
    std::size_t n = FrameCount(c);
    if (n == 0 || c.frequency <= 0) {
      v.done = true;
      continue;
    }
    // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device at pitch 1 steps 0.91875.
    // The floor keeps zero or negative pitch creeping forward, so position never goes negative.
    double step = double(c.frequency) / double(m.deviceRate) * std::max(0.01f, v.pitch);
    for (int i = 0; i < frames && !v.done; ++i) {
      std::size_t f0 = std::size_t(v.position);
      // The neighbour for interpolation past the last frame is frame 0 in a loop, else the last
      // frame itself.
      std::size_t f1 = f0 + 1 < n ? f0 + 1 : (v.loop ? 0 : f0);
      float u = float(v.position - double(f0));
      for (int ch = 0; ch < 2; ++ch) {
        float s = SampleAt(c, f0, ch) * (1 - u) + SampleAt(c, f1, ch) * u;
        out[i * 2 + ch] += s * v.gain;
      }
      AdvanceVoice(v, step);
    }
  }
  // Clamped only after all voices are summed, since loud voices may overlap beyond full scale.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// One line for a machine without sound; the sound library's own account is in the log at info level.
void PlaySilently() {
  Log::Warning(std::string("Audio: no sound device, the game plays silently (") + SDL_GetError() + ")");
}

void OpenDevice() {
  Mixer& m = M();
  if (m.triedDevice) return;
  // Set before any early return, so a headless run or a failed open is not retried on each play;
  // Shutdown clears it.
  m.triedDevice = true;
  if (Screen::headless()) return;
  RouteSoundLibraryMessagesToLog();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      PlaySilently();
      return;
    }
    m.ownsSubsystem = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = MixCallback;
  // Only the rate may differ from the request; SDL converts the rest, so the callback can count on
  // two float channels.
  m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!m.device) {
    PlaySilently();
    return;
  }
  m.deviceRate = have.freq > 0 ? have.freq : 48000;
  // A device opens paused, so deviceRate is set before the first callback reads it.
  SDL_PauseAudioDevice(m.device, 0);
}

// Negative volume counts as 0. Volume 0.5 with scale 0.8 gives 0.4; a muted voice gets 0 but keeps
// advancing.
float EffectiveGain(const AudioSource& s, float scale) { return s.mute ? 0.0f : std::max(0.0f, s.volume) * scale; }

}  // namespace

const std::vector<AudioPlayRecord>& AudioSystem::played() { return M().played; }
void AudioSystem::ClearPlayed() { M().played.clear(); }
bool AudioSystem::hasOutputDevice() { return M().device != 0; }

int AudioSystem::voiceCount() {
  DeviceLock lock;
  int n = 0;
  for (const Voice& v : M().voices) n += v.done ? 0 : 1;
  return n;
}

int AudioSystem::StartVoice(const AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool loop, bool oneShot) {
  // Must precede the DeviceLock below, which would otherwise capture device 0 and lock nothing.
  // The clip must not be null.
  OpenDevice();
  Mixer& m = M();
  AudioPlayRecord rec{clip->name, source.gameObject()->name, oneShot, source.mute, EffectiveGain(source, scale), Time::time()};
  m.played.push_back(rec);
  // The 4097th record drops the oldest 1024, leaving 3073.
  if (m.played.size() > 4096) m.played.erase(m.played.begin(), m.played.begin() + 1024);
  Log::Info("Audio: play " + clip->name + (source.mute ? " (muted)" : ""));
  Voice v;
  v.id = m.nextId++;
  v.sourceId = source.GetInstanceID();
  v.source = const_cast<AudioSource*>(&source);
  v.clip = std::move(clip);
  v.scale = scale;
  v.gain = EffectiveGain(source, scale);
  v.pitch = source.pitch;
  v.loop = loop;
  v.oneShot = oneShot;
  DeviceLock lock;
  m.voices.push_back(std::move(v));
  return m.voices.back().id;
}

void AudioSystem::StopVoices(const AudioSource& source) {
  DeviceLock lock;
  int id = source.GetInstanceID();
  std::erase_if(M().voices, [id](const Voice& v) { return v.sourceId == id; });
}

void AudioSystem::StopVoice(int voice) {
  DeviceLock lock;
  std::erase_if(M().voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
  DeviceLock lock;
  for (Voice& v : M().voices)
    if (v.sourceId == source.GetInstanceID()) v.paused = paused;
}

bool AudioSystem::IsSourcePlaying(const AudioSource& source) {
  DeviceLock lock;
  for (const Voice& v : M().voices)
    if (v.sourceId == source.GetInstanceID() && !v.done && !v.paused) return true;
  return false;
}

float AudioSystem::VoiceTime(int voice) {
  DeviceLock lock;
  for (const Voice& v : M().voices)
    if (v.id == voice && v.clip && v.clip->frequency > 0) return float(v.position / v.clip->frequency);
  return 0;
}

void AudioSystem::Step() {
  Mixer& m = M();
  DeviceLock lock;
  for (Voice& v : m.voices) {
    AudioSource* s = v.source.get();
    if (!s) {
      v.done = true;
      continue;
    }
    v.gain = EffectiveGain(*s, v.scale);
    v.pitch = s->pitch;
    // Stands in for the callback when there is no device: a frame of 1/60 s moves a 44100 Hz clip
    // at pitch 1 by 735 frames.
    if (!m.device && !v.done && !v.paused && v.clip && v.clip->frequency > 0)
      AdvanceVoice(v, double(Time::unscaledDeltaTime()) * v.clip->frequency * std::max(0.01f, v.pitch));
  }
  std::erase_if(m.voices, [](const Voice& v) { return v.done; });
}

void AudioSystem::Shutdown() {
  Mixer& m = M();
  if (m.device) {
    // Closed without holding the lock; once this returns the callback no longer runs, so the
    // voices can be destroyed below.
    SDL_CloseAudioDevice(m.device);
    m.device = 0;
  }
  if (m.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m = Mixer{};
}

void AudioSystem::Install() {
  Shutdown();
  FrameHooks::Add("engine.audio", FramePhase::PostUpdate, Step, Shutdown);
}

}  // namespace engine
