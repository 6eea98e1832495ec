#include "content/scenes/SavePanel.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "shell/IntroCanvas.h"
#include "slots/SaveLoadMgr.h"

namespace content {

SaveLoadMgr* BuildSaveSlots(engine::RectTransform* canvas, IntroCanvas* intro) {
  auto* go = engine::GameObject::Create("SaveLoadMgr");
  auto* mgr = go->AddComponent<SaveLoadMgr>();
  engine::RectTransform* panel = ui::Stretch("SaveLoadPannel", canvas);
  panel->gameObject()->SetActive(false);
  mgr->_saveLoadPannel = panel->gameObject();
  if (intro) intro->m_SaveLoadPannel = panel->gameObject();
  return mgr;
}

}  // namespace content
