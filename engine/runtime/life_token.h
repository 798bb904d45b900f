// A liveness token for plain objects (engine objects have their own liveness handle): a
// member that expires when its owner is destroyed, for code that calls out and must then know
// whether its owner still exists, and for delegates bound to a plain object.
//
//   class Queue {
//     void Step() {
//       const auto alive = life_.Watch();
//       onStepEnded();                      // may destroy this queue
//       if (alive.expired()) return;        // nothing of this object is touched past here
//       ...
//     }
//     rt::LifeToken life_;
//   };
//   timer = rt::Bind(this, &Panel::OnTick, life_.AliveTest());   // knows when the panel is gone
//
// A copied or assigned owner keeps a token of its own: a copy does not live the original's life.
#pragma once

#include <functional>
#include <memory>

namespace rt {

class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }

  // Expires when the owner (this token) is destroyed.
  std::weak_ptr<const void> Watch() const { return alive_; }
  // True until the owner is destroyed: the `alive` argument of rt::Bind.
  std::function<bool()> AliveTest() const {
    return [watch = Watch()] { return !watch.expired(); };
  }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

}  // namespace rt
