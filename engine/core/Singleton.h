#pragma once
// One registered instance per class, under one of three rules. The slot holds a Ref, so an instance
// whose object has been destroyed reads as absent and the next one created registers in its place.
// Every slot, and every static wrapped in RunScoped, is emptied when the application is torn down,
// so nothing of one run survives into the next.
//
// Look-ups answer a raw pointer, null when there is none:
//
//   class Keeper : public engine::Component {
//    public:
//     static Keeper* GetInst() { return _inst.Get("Keeper Instance is Null"); }
//     void Awake() override { _inst.KeepFirst(this); }
//    private:
//     static inline engine::Singleton<Keeper> _inst;
//   };
//
// A class reached through a public field instead declares `static inline engine::Singleton<T> Instance;`
// and reads `T::Instance.get()` (or converts it to T*).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs reset when the application is torn down, after every object has been destroyed.
void ClearWithApplication(std::function<void()> reset);
// Runs every reset registered above; the application calls it in its teardown.
void ClearApplicationStatics();

// A static value (an event, a list) that is reset to its empty state with the application; setup,
// when given, runs on the empty value at construction and after every reset.
template <class T>
class RunScoped : public T {
 public:
  RunScoped() : RunScoped(std::function<void(T&)>{}) {}
  explicit RunScoped(std::function<void(T&)> setup) {
    if (setup) setup(*this);
    ClearWithApplication([this, setup = std::move(setup)] {
      static_cast<T&>(*this) = T{};
      if (setup) setup(*this);
    });
  }
  RunScoped(const RunScoped&) = delete;
  RunScoped& operator=(const RunScoped&) = delete;
};

template <class T>
class Singleton {
 public:
  Singleton() {
    ClearWithApplication([this] { ref_.reset(); });
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // The registered instance, or null.
  T* get() const { return ref_.get(); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT: reads like the pointer it holds
  explicit operator bool() const { return get() != nullptr; }

  // The registered instance; logs missingError (the class's own text) and answers null when absent.
  T* Get(std::string_view missingError) const {
    T* inst = get();
    if (!inst) Log::Error(std::string(missingError));
    return inst;
  }

  // Keep the first: a newcomer while another is registered destroys its own object. In both cases
  // the object survives scene loads (a pending destruction still happens). True when self is registered.
  bool KeepFirst(T* self) {
    const bool registered = Claim(self);
    if (!registered) Destroy(self->gameObject());
    DontDestroyOnLoad(self->gameObject());
    return registered;
  }

  // Log and leave: a newcomer while another is registered logs error and stays unregistered.
  bool LogAndLeave(T* self, std::string_view error) {
    const bool registered = Claim(self);
    if (!registered) Log::Error(std::string(error));
    return registered;
  }

  // Register the first; later ones are ignored without a word.
  bool RegisterFirst(T* self) { return Claim(self); }

  // Forgets the registered instance (its object stays).
  void reset() { ref_.reset(); }

 private:
  bool Claim(T* self) {
    T* current = get();
    if (current && current != self) return false;
    ref_ = self;
    return true;
  }

  Ref<T> ref_;
};

}  // namespace engine
