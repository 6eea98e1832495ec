/*
 * While _check is set, each frame casts a ray from the tip along +z and deactivates the collider
 * it hits, provided that collider is a direct child of _targetObj. One hit is handled per frame.
 */
#include "studio/PimpleTool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "studio/Pimples.h"
#include "studio/SpaProgress.h"

void PimpleTool::Update() {
  if (!_check || !_tooltip || !_targetObj) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(_tooltip->transform()->position(), {0, 0, 1}, hit)) return;
  if (!hit.collider) return;
  engine::Transform* parent = hit.collider->transform()->parent();
  if (!parent || parent != _targetObj->transform()) return;
  if (auto* ps = GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play(true);
  hit.collider->gameObject()->SetActive(false);
  SpaProgress::PimplePopped(transform());
}
