/*
 * Loads MainScene itself, so IntroCanvas::OnClickStart and its InitAds wait are not involved.
 */
#include "shell/IntroScene.h"

#include "engine/core/SceneManager.h"

void IntroScene::OnStartButton() { engine::SceneManager::LoadScene("MainScene"); }
