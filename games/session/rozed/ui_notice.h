// A short notice on the Rozed board (a daub's grade, a bingo, a miss, an item), taken from the
// object pool: one look per notice type, the type's sound, and an end callback that gives it
// back when its animation ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "games/rules/rozed/rozed_events.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Game::Rozed {
class Controller_Sound;
}

namespace Corvel::Game::Rozed::UI {

class UI_Notice : public eng::Behaviour {
 public:
  using Type = GameLogic::Rozed::OnNotice::Type;
  struct Transform_Type {
    Type State = Type::None;
    eng::ObjPtr<eng::SceneObject> Transform;
  };

  std::vector<Transform_Type> Transform_Types;
  std::function<void(UI_Notice*)> EndCallback;

  // The sound code of a notice type; "" for none.
  static std::string_view SoundOf(Type type);

  void Set(Type type, Controller_Sound* soundController);
  void PlaySound(Type type);
  void PlaySound(std::string_view code);
  // Called by the notice's animation at its end.
  void OnEndAnimation();
  Type Shown() const { return _type; }

 private:
  Controller_Sound* _soundController = nullptr;
  Type _type = Type::None;
};

}  // namespace Corvel::Game::Rozed::UI
