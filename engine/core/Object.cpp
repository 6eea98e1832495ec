/*
 * Gives each object an instance id and an anchor pointing back at it, and hands destruction
 * requests on to World.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), instanceId_(g_nextInstanceId++) { anchor_->target = this; }

// Refs share the anchor and so keep it alive past the object; clearing target is what makes them
// read as null.
Object::~Object() { anchor_->target = nullptr; }

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj) return;
  World::QueueDestroy(obj, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  // Also reached for a null obj, since dynamic_cast of null yields null.
  if (!go) {
    Log::Warning("DontDestroyOnLoad only works for game objects and components");
    return;
  }
  go->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

}  // namespace engine
