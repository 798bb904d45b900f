/*
 * Restarts the shine on request and keeps one click callback behind the button, which Rebind can
 * pass on to a replacement icon.
 */
#include "games/session/rozed/icon_ui_item.h"

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"

namespace Corvel::Game::Rozed::UI {

void Icon_UI_Item::Play() {
  _shining = true;
  if (eng::SceneObject* shine = UIShiny.Get()) {
    // Off before on, so that a shine still active from the last time is switched on anew.
    shine->SetActive(false);
    shine->SetActive(true);
  }
}

void Icon_UI_Item::SetCallback(std::function<void()> callback) {
  _clickCallback = std::move(callback);
  if (eng::Button* button = Button.Get()) {
    button->OnClick().RemoveAllListeners();
    // The listener checks this reference on every click, so a click that comes after the icon is
    // gone does nothing.
    const eng::ObjPtr<Icon_UI_Item> self(this);
    button->OnClick().AddListener([self] {
      if (Icon_UI_Item* icon = self.Get()) icon->OnClick();
    });
  }
}

void Icon_UI_Item::Rebind(eng::SceneObject* object) {
  if (!object) return;
  Icon_UI_Item* other = object->GetComponentInChildren<Icon_UI_Item>(true);
  if (!other || other == this) return;
  other->SetCallback(_clickCallback);
  if (other->UIShiny) UIShiny = other->UIShiny;
}

void Icon_UI_Item::OnClick() {
  // Copied: the item may be used up and given back inside.
  const auto callback = _clickCallback;
  if (callback) callback();
}

}  // namespace Corvel::Game::Rozed::UI
