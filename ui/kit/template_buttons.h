// Building blocks for the product templates of the popups: buttons whose press runs a handler of
// the popup (or row) component while that component lives, since a handler may close and destroy
// its own window, and fixed texts a template shows as they stand.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"

namespace Corvel::UI::Templates {

// A button whose press calls handler on owner, held weakly: a press after the owner is gone
// does nothing.
template <class T, class Handler>
eng::Button* BoundButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                         eng::Vector2 size, T* owner, Handler handler) {
  const eng::ObjPtr<T> held(owner);
  return eng::UiBuilder::Button(parent, name, at, size, [held, handler] {
    if (T* live = held.Get()) std::invoke(handler, *live);
  });
}

// The same with a caption the user reads on it.
template <class T, class Handler>
eng::Button* CaptionedButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                             eng::Vector2 size, const std::string& caption, T* owner,
                             Handler handler) {
  eng::Button* button = BoundButton(parent, name, at, size, owner, std::move(handler));
  eng::UiBuilder::Text(button->GetSceneObject(), "Text", {0, 0}, size)->SetText(caption);
  return button;
}

// A label showing text as it stands.
inline eng::Label* FixedText(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                             eng::Vector2 size, const std::string& text) {
  eng::Label* label = eng::UiBuilder::Text(parent, name, at, size);
  label->SetText(text);
  return label;
}

// The popup's close button: the press runs the popup's back handling (which closes it).
template <class T>
eng::Button* CloseButton(eng::SceneObject* parent, T* popup, eng::Vector2 at = {420, 620}) {
  return BoundButton(parent, "Button_Close", at, {110, 110}, popup,
                     [](T& live) { live.OnBackButton(); });
}

// The close button of a popup without back handling of its own: the popup base's back handling
// only plays its refusal sound, so the press removes the popup.
template <class T>
eng::Button* RemovingCloseButton(eng::SceneObject* parent, T* popup, eng::Vector2 at = {420, 620}) {
  return BoundButton(parent, "Button_Close", at, {110, 110}, popup, [](T& live) { live.Remove(); });
}

}  // namespace Corvel::UI::Templates
