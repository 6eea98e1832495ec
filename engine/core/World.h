#pragma once
// The live hierarchy: roots, deferred destruction, lifecycle delivery and the per-frame component
// passes. Used by the application's frame loop; game code uses GameObject and Component.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

class World {
 public:
  static std::vector<GameObject*>& roots();
  static void Adopt(GameObject* go);  // takes ownership of a new object
  static std::size_t objectCount();
  static bool inFrame();
  static void SetInFrame(bool on);
  static void AddRoot(GameObject* go, int index = -1);
  // Bumped by every change to what the hierarchy's searches can find (see HierarchyVersion).
  static std::uint64_t hierarchyVersion();
  static void NoteHierarchyChange();
  static void RemoveRoot(GameObject* go);

  // Awake/OnEnable are held back while a build scope is open (scene builders, prefab factories) so
  // that fields set after AddComponent are in place before Awake, as with loaded scene content.
  static bool building();
  static void BeginBuild();
  static void EndBuild();

  // Lifecycle delivery for a component that may have come alive or gone inactive.
  static void RefreshComponent(Component* c);
  static void RefreshHierarchy(GameObject* go);

  static void QueueDestroy(Object* obj, float delaySeconds);
  // Destroys everything queued (end of frame).
  static void FlushDestroyed();
  // Destroys every root not marked to survive scene loads, now.
  static void DestroySceneObjects();
  // Destroys everything, now (application tear-down).
  static void DestroyAll();

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();

 private:
  static void DestroyNow(GameObject* go);
  static void DestroyComponentNow(Component* c);
};

// RAII build scope: objects created inside get Awake/OnEnable when the outermost scope closes.
class BuildScope {
 public:
  BuildScope() { World::BeginBuild(); }
  ~BuildScope() { World::EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
