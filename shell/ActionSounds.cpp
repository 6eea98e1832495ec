/*
 * Static calls reach the one registered component, which must sit on the same object as a
 * SoundMgr, since a missing one counts as effects off. Play and KeepLoop drop the request when
 * effects are off or the stage is quiet, then fetch the clip through a cache filled on first use.
 * KeepLoop stamps the time of the last movement, and Update compares against that stamp to end the
 * loop.
 */
#include "shell/ActionSounds.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/SoundMgr.h"
#include "shell/WorldMgr.h"

namespace {

constexpr const char* kPaths[] = {
    "SOUND/soap_loop",  "SOUND/shower_loop", "SOUND/cream_loop",  "SOUND/towel_loop", "SOUND/makeup_loop",
    "SOUND/pimple_pop", "SOUND/cucumber_place", "SOUND/choose",   "SOUND/item_on",    "SOUND/item_off",
    "SOUND/board_slide", "SOUND/unlock",     "SOUND/shutter",     "SOUND/sparkle",    "SOUND/notice",
    "SOUND/no",         "SOUND/fanfare",
};
// Catches a missing or extra path (Fanfare is 16, so 17 entries), but not two swapped ones: the
// order must follow the enum.
static_assert(std::size(kPaths) == std::size_t(ActionSound::Fanfare) + 1);

}  // namespace

const char* ActionSounds::ClipPath(ActionSound sound) { return kPaths[int(sound)]; }

ActionSounds* ActionSounds::Inst() { return _inst.get(); }

void ActionSounds::Awake() {
  if (!_inst.RegisterFirst(this)) return;
  engine::GameObject* go = engine::GameObject::Create("ToolLoop", transform());
  auto* source = go->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->loop = true;
  source->volume = 0.7f;
  _loopSource = source;
}

bool ActionSounds::EffectsOn() const {
  const SoundMgr* sound = GetComponent<SoundMgr>();
  return sound && sound->EffectsOn();
}

bool ActionSounds::Quiet() const {
  // The stage replay after a return from the dressing room is silent.
  const WorldMgr* world = engine::FindObjectOfType<WorldMgr>();
  return world && world->GetPrevSceneChecker();
}

std::shared_ptr<engine::AudioClip> ActionSounds::ClipOf(ActionSound sound) {
  auto& clip = _clips[int(sound)];
  // Only a successful load is kept; a missing clip is looked up and warned about again on each
  // request.
  if (!clip) {
    clip = engine::Resources::Load<engine::AudioClip>(ClipPath(sound));
    if (!clip) engine::Log::Warning(std::string("ActionSounds: missing sound ") + ClipPath(sound));
  }
  return clip;
}

void ActionSounds::Play(ActionSound sound) {
  ActionSounds* self = Inst();
  if (!self || !self->EffectsOn() || self->Quiet()) return;
  if (auto clip = self->ClipOf(sound)) self->GetComponent<SoundMgr>()->PlayEffect(clip);
}

void ActionSounds::KeepLoop(ActionSound loop) {
  ActionSounds* self = Inst();
  if (!self || !self->_loopSource || !self->EffectsOn() || self->Quiet()) return;
  self->_lastMove = engine::Time::time();
  engine::AudioSource* source = self->_loopSource.get();
  auto clip = self->ClipOf(loop);
  if (!clip) return;
  // Called on every movement, so a loop already playing must not restart from its beginning.
  if (source->clip == clip && source->isPlaying()) return;
  source->clip = clip;
  source->Play();
}

void ActionSounds::StopLoop() {
  ActionSounds* self = Inst();
  if (!self || !self->_loopSource) return;
  self->_loopSource->Stop();
  // A negative time means no loop is running, which lets Update return early.
  self->_lastMove = -1;
}

void ActionSounds::Update() {
  if (!_loopSource || _lastMove < 0) return;
  // A tool that rests, or a switch turned off, ends the loop.
  if (!EffectsOn() || engine::Time::time() - _lastMove > kStillSeconds) StopLoop();
}
