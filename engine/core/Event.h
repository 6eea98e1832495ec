#pragma once
// Multicast callback list. Listeners bound by scene content are persistent; RemoveAllListeners only
// removes the ones added at run time, as the engines do.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  int AddListener(Fn fn) { return Add(std::move(fn), false); }
  int AddPersistentListener(Fn fn) { return Add(std::move(fn), true); }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.persistent; });
  }
  void Clear() { listeners_.clear(); }
  int GetPersistentEventCount() const {
    int n = 0;
    for (auto& e : listeners_) n += e.persistent ? 1 : 0;
    return n;
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls every listener in order; a listener may change the list while it runs.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    bool persistent;
    Fn fn;
  };
  int Add(Fn fn, bool persistent) {
    int id = ++nextId_;
    listeners_.push_back({id, persistent, std::move(fn)});
    return id;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

}  // namespace engine
