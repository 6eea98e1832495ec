#pragma once
// A load that changes scene finishes in the next scene's start-up. The slot manager binds itself
// here; the studio's and the dressing room's start-ups ask whether a load waits and hand it back,
// without knowing the slot manager.
#include <functional>

class LoadHandOver {
 public:
  // The loader's side: whether a load waits, and how it goes on (inStudio: the studio's start-up).
  static void Bind(std::function<bool()> waiting, std::function<void(bool inStudio)> resume);
  static void Unbind();

  // The scene start-ups' side; nothing waits while no loader is bound.
  static bool Waiting();
  static void Resume(bool inStudio);

 private:
  static inline std::function<bool()> _waiting;
  static inline std::function<void(bool)> _resume;
};
