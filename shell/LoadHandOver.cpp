/*
 * Keeps the loader's two callbacks in static members, so they outlast the scene in which they were
 * bound.
 */
#include "shell/LoadHandOver.h"

void LoadHandOver::Bind(std::function<bool()> waiting, std::function<void(bool)> resume) {
  _waiting = std::move(waiting);
  _resume = std::move(resume);
}

void LoadHandOver::Unbind() {
  _waiting = nullptr;
  _resume = nullptr;
}

bool LoadHandOver::Waiting() { return _waiting && _waiting(); }

void LoadHandOver::Resume(bool inStudio) {
  // Asks again here, so calling Resume with no load waiting does nothing.
  if (Waiting() && _resume) _resume(inStudio);
}
