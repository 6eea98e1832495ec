#pragma once
// Base of every scene object and component. Lifetime is tracked by an anchor that weak Refs share.
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct Anchor {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

  // Destroys a game object (with its children) or a component at the end of the frame.
  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  // Marks a root game object (or a component's object's root) to survive scene loads.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  Object();

 private:
  std::shared_ptr<detail::Anchor> anchor_;
  int instanceId_;
};

inline void Destroy(Object* obj, float delaySeconds = 0.0f) { Object::Destroy(obj, delaySeconds); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

}  // namespace engine
