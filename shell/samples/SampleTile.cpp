/*
 * Checks on each new press whether the pointer is over this tile's own collider, and if so logs,
 * counts and deactivates the tile.
 */
#include "shell/samples/SampleTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/samples/SamplePointer.h"

namespace samples {

using namespace engine;

void SampleTile::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  RaycastHit hit;
  if (UnderPointer(hit) != GetComponent<Collider>()) return;
  Hide();
}

void SampleTile::Hide() {
  Log::Info("RenderSample: " + gameObject()->name + " tile hidden");
  // The count is read back and raised by one, so it carries on from earlier runs: a stored 2
  // becomes 3.
  PlayerPrefs::SetInt(kHiddenKey, PlayerPrefs::GetInt(kHiddenKey) + 1);
  gameObject()->SetActive(false);
}

}  // namespace samples
