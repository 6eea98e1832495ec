/*
 * On each enable, picks the sprite from the manager's session switch alone; the stored music and
 * effects switches play no part.
 */
#include "shell/SoundSwitchPicture.h"

#include "engine/ui/Image.h"
#include "shell/SoundMgr.h"

void SoundSwitchPicture::OnEnable() {
  auto* image = GetComponent<engine::Image>();
  SoundMgr* sound = SoundMgr::GetInst();
  if (!image || !sound) return;
  image->sprite = sound->_Switch ? on : off;
}
