#include "studio/CucumbleRemover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoundMgr.h"
#include "studio/CucumbleChecker.h"
#include "studio/CucumbleTool.h"

void CucumbleRemover::OnPointDown() {
  // Only a slice that lies on an eye can be taken off.
  if (!GetComponentInParent<CucumbleChecker>()) return;
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
  engine::Transform* home = _resetPos.get();
  if (home) {
    transform()->SetParent(home, false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) rt->SetAnchoredPosition({0, 0});
  }
  // The tool above the slice's home counts the slices that lie on the eyes.
  CucumbleTool* tool = home ? home->gameObject()->GetComponentInParent<CucumbleTool>() : nullptr;
  if (!tool) tool = GetComponentInParent<CucumbleTool>();
  if (tool && tool->_cucumbleIdx > 0) --tool->_cucumbleIdx;
  gameObject()->SetActive(false);
}
