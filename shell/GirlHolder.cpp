/*
 * On start in ClothScene, calls SetClothSceneNolu if a WorldMgr exists; other scenes are left
 * alone.
 */
#include "shell/GirlHolder.h"

#include "engine/core/SceneManager.h"
#include "shell/WorldMgr.h"

void GirlHolder::Start() {
  if (engine::SceneManager::activeSceneName() != "ClothScene") return;
  if (WorldMgr* world = WorldMgr::GetInst()) world->SetClothSceneNolu();
}
