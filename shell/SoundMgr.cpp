/*
 * Keeps one sound manager alive across scenes and decides what may be heard. Awake registers the
 * instance and reads the stored switches, and Start creates the music source from its prefab.
 * Every later change of a switch goes through ApplySwitches, which combines the session switch
 * with the stored ones and sets both sources.
 */
#include "shell/SoundMgr.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace {

// 1 means switched off; an absent key reads 0, so a fresh install plays both.
constexpr const char* kMusicOffKey = "MusicOff";
constexpr const char* kEffectsOffKey = "EffectsOff";

}  // namespace

SoundMgr* SoundMgr::GetInst() { return _inst.Get("_Sound Manager is Already Set"); }

void SoundMgr::Awake() {
  if (!_inst.LogAndLeave(this, "Sound Manager Alreadey Set Inst")) return;
  _source = GetComponent<engine::AudioSource>();
  _musicOn = engine::PlayerPrefs::GetInt(kMusicOffKey) != 1;
  _effectsOn = engine::PlayerPrefs::GetInt(kEffectsOffKey) != 1;
  engine::DontDestroyOnLoad(gameObject());
}

void SoundMgr::Start() {
  // An instance that is not the registered one stops here, otherwise a second music source would
  // start beside the first.
  if (_inst.get() != this) return;
  if (_BgmSourcePref) {
    if (engine::GameObject* bgm = engine::Instantiate(_BgmSourcePref)) {
      _BgmSource = bgm->GetComponent<engine::AudioSource>();
      engine::DontDestroyOnLoad(bgm);
    }
  }
  if (_source) _source->clip = _btnSound;
  // Must come after the music source is created, or a stored "music off" would not reach it.
  ApplySwitches();
}

void SoundMgr::OnClickSoundBtn() {
  // EffectsOn is not asked here; the switches act on the click through the source that
  // ApplySwitches enables or disables.
  if (_source && _btnSound) _source->PlayOneShot(_btnSound);
}

void SoundMgr::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (_source && clip && EffectsOn()) _source->PlayOneShot(clip);
}

void SoundMgr::OnOffSound() {
  _Switch = !_Switch;
  ApplySwitches();
  // Each scene has its own pop-up image, so only the one belonging to the active scene is changed.
  if (engine::SceneManager::activeSceneName() == "ClothScene") {
    if (_settingPannel) _settingPannel->sprite = _Switch ? _OnImg : _offimg;
  } else {
    if (smallSettingPannel) smallSettingPannel->sprite = _Switch ? _smallOn : _smallOff;
  }
}

void SoundMgr::SetMusicOn(bool on) {
  _musicOn = on;
  engine::PlayerPrefs::SetInt(kMusicOffKey, on ? 0 : 1);
  ApplySwitches();
}

void SoundMgr::SetEffectsOn(bool on) {
  _effectsOn = on;
  engine::PlayerPrefs::SetInt(kEffectsOffKey, on ? 0 : 1);
  ApplySwitches();
}

void SoundMgr::ApplySwitches() {
  if (_source) _source->SetEnabled(_Switch && _effectsOn);
  // Music needs both switches: with _Switch true and _musicOn false this gives mute = !(true &&
  // false) = true.
  if (_BgmSource) _BgmSource->mute = !(_Switch && _musicOn);
}
