#pragma once
// The button click and the background music, with one on/off switch that is not stored: every run
// starts with sound on. Behind it, the grown-ups' stored switches for music and effects apart.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Prefab;
class Sprite;
}  // namespace engine

class SoundMgr : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _source;
  engine::Ref<engine::AudioSource> _BgmSource;
  std::shared_ptr<engine::Prefab> _BgmSourcePref;
  std::shared_ptr<engine::AudioClip> _btnSound;
  // The sound button's image on the full settings pop-up and its pictures.
  engine::Ref<engine::Image> _settingPannel;
  std::shared_ptr<engine::Sprite> _OnImg;
  std::shared_ptr<engine::Sprite> _offimg;
  // The same for the small settings pop-up.
  engine::Ref<engine::Image> smallSettingPannel;
  std::shared_ptr<engine::Sprite> _smallOn;
  std::shared_ptr<engine::Sprite> _smallOff;
  bool _Switch = true;
  // The grown-ups' switches, stored; the sound switch above still silences both.
  bool _musicOn = true;
  bool _effectsOn = true;

  // The registered instance; logs "_Sound Manager is Already Set" and answers null when there is none.
  static SoundMgr* GetInst();

  // Plays the click once; clicks may overlap.
  void OnClickSoundBtn();
  // Plays an action sound once on the manager's own source, as the switch allows.
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
  // Whether action sounds play now; a held tool's loop asks it every frame.
  bool EffectsOn() const { return _Switch && _effectsOn; }
  // Flips the switch, mutes or unmutes both sources and updates the scene's sound-button picture.
  void OnOffSound();
  // The grown-ups' music and effects switches: stored, then applied.
  void SetMusicOn(bool on);
  void SetEffectsOn(bool on);

  void Awake() override;
  void Start() override;

 private:
  void ApplySwitches();

  static inline engine::Singleton<SoundMgr> _inst;
};
