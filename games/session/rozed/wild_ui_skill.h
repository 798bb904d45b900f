// The free-daub countdown badge: each frame it shows the item's remaining whole seconds plus
// one, and vibrates at the shown 3, 2 and 1 unless the board replays its steps immediately.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
}

namespace Corvel::GameLogic::Rozed {
struct GameCache;
}

namespace Corvel::Util {
class Queue_Acting;
}

namespace Corvel::Game::Rozed {

class Wild_UI_Skill : public eng::Cloneable<Wild_UI_Skill> {
 public:
  static constexpr const char* kHaptic = "InGame_Rozed_Count_Select_Box_321s";

  eng::ObjPtr<eng::Label> TimeText;

  void SetCache(std::shared_ptr<const GameLogic::Rozed::GameCache> cache) {
    _gameCache = std::move(cache);
  }
  // The board's presentation queue; `owner` is the object whose life bounds the queue's.
  void SetQueue_Acting(Util::Queue_Acting* queue, const eng::Object* owner);
  void SetTime(int remainMs);
  void PlayHaptic(int seconds);

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool Immediately() const;

  std::shared_ptr<const GameLogic::Rozed::GameCache> _gameCache;
  Util::Queue_Acting* _actingQueue = nullptr;
  eng::ObjPtr<eng::Object> _queueOwner;
  int _prePlayHapticSec = -1;
};

}  // namespace Corvel::Game::Rozed
