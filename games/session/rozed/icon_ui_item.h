// The icon of one item type in an item view: its button runs the click callback the item view
// gives it, and its shine plays when the item has appeared.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

namespace Corvel::Game::Rozed::UI {

class Icon_UI_Item : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::SceneObject> UIShiny;
  eng::ObjPtr<eng::Button> Button;

  // Shows the shine from its start.
  void Play();
  void SetCallback(std::function<void()> callback);
  void OnClick();
  // Hands this icon's click callback to the icon found under `object` (a fresh copy of the
  // icon's look) and shines with that icon's shine from then on. Nothing changes when no
  // other icon is there.
  void Rebind(eng::SceneObject* object);
  bool IsShining() const { return _shining; }

 private:
  std::function<void()> _clickCallback;
  bool _shining = false;
};

}  // namespace Corvel::Game::Rozed::UI
