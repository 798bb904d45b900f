// Live UI components by kind, kept as they are enabled and disabled so the per-frame passes
// (canvas placement, layout, hit testing) do not search the world. A world reset destroys
// objects without their hooks, so each list drops its entries when the reset generation moves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"

namespace eng::ui_detail {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    Sync();
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    ++version_;
  }
  void Remove(T* item) {
    Sync();
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) {
      items_.erase(it);
      ++version_;
    }
  }
  const std::vector<T*>& Items() {
    Sync();
    return items_;
  }
  // Changes whenever the list changes (and on reset).
  uint64_t Version() {
    Sync();
    return version_;
  }

 private:
  void Sync() {
    int64_t generation = Engine::ResetGeneration();
    if (generation != generation_) {
      generation_ = generation;
      items_.clear();
      ++version_;
    }
  }
  std::vector<T*> items_;
  int64_t generation_ = -1;
  uint64_t version_ = 0;
};

}  // namespace eng::ui_detail
