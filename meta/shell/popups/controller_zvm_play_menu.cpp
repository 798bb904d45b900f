/*
 * Fills a menu with buttons from a list of records and keeps several layouts of that menu in step.
 * The controller passes a call on to its layouts; each layout holds its own list of buttons,
 * reuses them from one configuration to the next and finds them by id. After a layout is filled,
 * the controller tells the simple buttons their place in the column, which selects their sprite,
 * orientation and separator. Configuration has to come before the setters that take an id, since a
 * button gets its id from its record. Switching objects on or off can run hooks that destroy the
 * menu, so handles to it are checked again after such steps.
 */
#include "meta/shell/popups/controller_zvm_play_menu.h"

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/views/kvx_background_dimmer.h"

namespace ZVM::Shell {

namespace controller_zvm_play_menu {
using Type = Button_ZVM_Simple_Play_Menu::SimpleButtonType;

// The bottom button is the top one mirrored vertically: a part upside down for any other place
// (or upright for the bottom) has to turn over.
bool NeedsFlip(float verticalScale, Type type) {
  // Only the sign of the scale counts, so asking again after a flip gives false: 1 with Bottom
  // flips to -1, and -1 with Bottom then stays. A scale of 0 never flips.
  const bool bottom = type == Type::Bottom;
  return (verticalScale > 0.0f && bottom) || (verticalScale < 0.0f && !bottom);
}

void FlipVertically(eng::Transform* transform) {
  eng::Vector3 scale = transform->LocalScale();
  scale.y = -scale.y;
  transform->SetLocalScale(scale);
}
}  // namespace controller_zvm_play_menu

using controller_zvm_play_menu::FlipVertically;
using controller_zvm_play_menu::NeedsFlip;
using controller_zvm_play_menu::Type;

// Button_ZVM_Play_Menu_Elements

void Button_ZVM_Play_Menu_Elements::LoadConfig(const Config_ZVM_Play_Button& config) {
  buttonId_ = config.id;
  eng::SceneObject* object = GetSceneObject();
  // The name from before the first load is kept, so a reused button whose new record has no object
  // name gets it back instead of keeping the previous record's name.
  if (madeName_.empty()) madeName_ = object->Name();
  object->SetName(config.objectName.empty() ? madeName_ : config.objectName);
  if (_buttonIcon) _buttonIcon->SetSprite(config.icon);
  if (_buttonText) _buttonText->SetOverrideId(config.labelLocKey);
  // A reused button still carries the previous record's action; without this a press would run
  // both. A record without an action leaves the button with no listeners.
  OnClick().RemoveAllListeners();
  if (config.clickAction) OnClick().AddListener(config.clickAction);
}

void Button_ZVM_Play_Menu_Elements::SetWeeklyEventsBadge(bool, std::shared_ptr<eng::Texture2D>,
                                                         const std::string&) {}

void Button_ZVM_Play_Menu_Elements::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXTMPButton::RemapReferences(remap);
  remap.Remap(_buttonIcon);
  remap.Remap(_buttonText);
}

// Button_ZVM_Simple_Play_Menu

void Button_ZVM_Simple_Play_Menu::SetupSimpleButton(SimpleButtonType type) {
  simpleButtonType_ = type;
  if (buttonImage) {
    switch (type) {
      // Top and bottom share one sprite; the flip below is what tells them apart.
      case Type::Top:
      case Type::Bottom:
        buttonImage->SetSprite(simpleHalfCurveSprite);
        break;
      case Type::Middle:
        buttonImage->SetSprite(simpleSquareSprite);
        break;
      case Type::Single:
        buttonImage->SetSprite(simpleFullCurveSprite);
        break;
    }
  }
  // Works from the current scale, so a button can change place repeatedly. With part and child at
  // 1, Bottom turns both to -1 and the child's overall scale is 1 again, upright; a later Middle
  // turns both back to 1. Setting the same place twice changes nothing.
  if (eng::Transform* part = buttonTransform.Get();
      part != nullptr && NeedsFlip(part->LocalScale().y, type)) {
    FlipVertically(part);
    // The contents turn back, so they stay upright.
    for (int i = 0; i < part->ChildCount(); ++i) {
      eng::Transform* child = part->GetChild(i);
      if (child != nullptr && NeedsFlip(child->LocalScale().y, type)) FlipVertically(child);
    }
  }
  // Top and middle buttons have another one after them; bottom and single ones end the column and
  // show no separator.
  if (buttonSeparator) buttonSeparator->SetActive(type == Type::Top || type == Type::Middle);
}

void Button_ZVM_Simple_Play_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  Button_ZVM_Play_Menu_Elements::RemapReferences(remap);
  remap.Remap(buttonTransform);
  remap.Remap(buttonImage);
  remap.Remap(buttonSeparator);
}

// Elements_ZVM_Play_Menu

void Elements_ZVM_Play_Menu::ConfigureWithButtons(const Config_ZVM_Play_Buttons& buttons) {
  const eng::ObjPtr<Elements_ZVM_Play_Menu> self(this);
  // Copied: a button's enable hooks may change the caller's list.
  const Config_ZVM_Play_Buttons records = buttons;
  // Counts the slots filled so far. A null record takes none: with A, null, B and three existing
  // buttons, A gets slot 0, B slot 1, and slot 2 is hidden at the end.
  std::size_t used = 0;
  for (const std::shared_ptr<Config_ZVM_Play_Button>& record : records) {
    if (!record) continue;
    eng::ObjPtr<Button_ZVM_Play_Menu_Elements> button;
    if (used < allButtons.size() && allButtons[used]) {
      button = allButtons[used];
      button->GetSceneObject()->SetActive(true);
      if (!self) return;
    } else {
      eng::SceneObject* parent =
          playMenuButtonParent ? playMenuButtonParent->GetSceneObject() : GetSceneObject();
      button = eng::InstantiateComponent(_playMenuButtonPrefab.Get(), parent, false);
      if (!self) return;
      if (!button) continue;
      button->GetSceneObject()->SetActive(true);
      if (!self) return;
      // A slot whose button has been destroyed is refilled in place, so the list keeps the order
      // of the records.
      if (used < allButtons.size()) {
        allButtons[used] = button;
      } else {
        allButtons.push_back(button);
      }
    }
    // The enable hooks may have destroyed the button itself. The slot is then not counted, and the
    // next record tries it again.
    if (!button) continue;
    button->LoadConfig(*record);
    ++used;
  }
  // Surplus buttons are hidden, not destroyed, so a longer list can use them again. The loop runs
  // over a copy because hooks run by the switch-off may change the list or destroy this object.
  const std::vector<eng::ObjPtr<Button_ZVM_Play_Menu_Elements>> made = allButtons;
  for (std::size_t i = used; i < made.size(); ++i) {
    if (made[i]) made[i]->GetSceneObject()->SetActive(false);
    if (!self) return;
  }
}

Button_ZVM_Play_Menu_Elements* Elements_ZVM_Play_Menu::GetButton(int32_t id) {
  // The first match wins. Hidden surplus buttons keep their old id, but they come after the ones
  // in use, so a button in use is found first.
  for (const eng::ObjPtr<Button_ZVM_Play_Menu_Elements>& button : allButtons) {
    if (button && button->buttonId() == id) return button.Get();
  }
  KVX::KVXLogger::LogErrorFormat("Trying to access a button that does not exist. ID is:{0}", id);
  return nullptr;
}

void Elements_ZVM_Play_Menu::SetButtonCallback(Action callback, int32_t id) {
  Button_ZVM_Play_Menu_Elements* button = GetButton(id);
  if (button == nullptr) return;
  // Replaces the action loaded from the record as well; an empty callback leaves the button
  // without one.
  button->OnClick().RemoveAllListeners();
  if (callback) button->OnClick().AddListener(std::move(callback));
}

void Elements_ZVM_Play_Menu::SetButtonSprite(std::shared_ptr<eng::Sprite> sprite, int32_t id) {
  Button_ZVM_Play_Menu_Elements* button = GetButton(id);
  if (button != nullptr && button->buttonIcon() != nullptr)
    button->buttonIcon()->SetSprite(std::move(sprite));
}

void Elements_ZVM_Play_Menu::SetButtonInteractability(bool canInteract,
                                                      const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    // An unknown id is logged by the lookup and skipped; the remaining ids are still handled.
    if (Button_ZVM_Play_Menu_Elements* button = GetButton(id)) button->SetInteractable(canInteract);
  }
}

void Elements_ZVM_Play_Menu::SetButtonVisibility(bool isVisible, const std::vector<int32_t>& ids) {
  const eng::ObjPtr<Elements_ZVM_Play_Menu> self(this);
  for (int32_t id : ids) {
    if (Button_ZVM_Play_Menu_Elements* button = GetButton(id))
      button->GetSceneObject()->SetActive(isVisible);
    // The next lookup reads this object's list, so the loop has to stop if a hook destroyed it.
    if (!self) return;
  }
}

void Elements_ZVM_Play_Menu::SetCancelButtonCallback(Action callback) {
  if (!cancelButton) return;
  // Cleared first, so configuring the menu repeatedly does not stack up cancel handlers.
  cancelButton->OnClick().RemoveAllListeners();
  if (callback) cancelButton->OnClick().AddListener(std::move(callback));
}

void Elements_ZVM_Play_Menu::SetHeaderText(KVX::Localization::LocKey key) {
  if (playMenuHeader) playMenuHeader->SetOverrideId(key);
}

void Elements_ZVM_Play_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(_playMenuButtonPrefab);
  remap.Remap(playMenuHeader);
  remap.Remap(playMenuButtonParent);
  remap.Remap(cancelButton);
  for (eng::ObjPtr<Button_ZVM_Play_Menu_Elements>& button : allButtons) remap.Remap(button);
}

// Controller_ZVM_Play_Menu

Controller_ZVM_Play_Menu::Controller_ZVM_Play_Menu(const Controller_ZVM_Play_Menu& other)
    : KVX::KVXIUpdatable(other),
      Cloneable(other),
      KVX::KVXIPresentableUIView(other),
      KVX::KVXIDimmableView(other),
      KVX::KVXIMenu(other),
      _dimmer(other._dimmer),
      onCancelCallback(other.onCancelCallback) {}

void Controller_ZVM_Play_Menu::ConfigureWithButtons(const Config_ZVM_Play_Buttons& buttons) {
  const eng::ObjPtr<Controller_ZVM_Play_Menu> self(this);
  const Config_ZVM_Play_Buttons records = buttons;
  std::size_t count = 0;
  // Null records are left out, as the layouts skip them too; otherwise the last real button would
  // not be recognised as the bottom one.
  for (const auto& record : records) count += record ? 1 : 0;
  ForEachLayout([&](Elements_ZVM_Play_Menu* layout) {
    const eng::ObjPtr<Elements_ZVM_Play_Menu> elements(layout);
    layout->ConfigureWithButtons(records);
    // Leaves only this layout's turn: the check keeps the rest of the lambda from touching a
    // destroyed controller or layout.
    if (!self || !elements) return;
    // Captures a checked handle, not the bare pointer, so a press after the controller is gone
    // does nothing.
    layout->SetCancelButtonCallback([self] {
      if (self) self->OnCancelButtonPressed();
    });
    // The k-th present record took the k-th button.
    for (std::size_t i = 0; i < count && i < elements->allButtons.size(); ++i) {
      // Buttons of other types keep their own look.
      auto* simple = dynamic_cast<Button_ZVM_Simple_Play_Menu*>(elements->allButtons[i].Get());
      if (simple == nullptr) continue;
      Type type = Type::Middle;
      // Tested before the first place, because a lone button is also at index 0. One record gives
      // Single, two give Top and Bottom, three give Top, Middle and Bottom.
      if (count == 1) {
        type = Type::Single;
      } else if (i == 0) {
        type = Type::Top;
      } else if (i == count - 1) {
        type = Type::Bottom;
      }
      simple->SetupSimpleButton(type);
      if (!self || !elements) return;
    }
  });
}

void Controller_ZVM_Play_Menu::SetButtonCallback(Action callback, int32_t id) {
  // Each layout receives its own copy of the callback, so it is not moved here.
  ForEachLayout([&](Elements_ZVM_Play_Menu* layout) { layout->SetButtonCallback(callback, id); });
}

void Controller_ZVM_Play_Menu::SetButtonSprite(std::shared_ptr<eng::Sprite> sprite, int32_t id) {
  ForEachLayout([&](Elements_ZVM_Play_Menu* layout) { layout->SetButtonSprite(sprite, id); });
}

void Controller_ZVM_Play_Menu::SetButtonInteractability(bool canInteract,
                                                        const std::vector<int32_t>& ids) {
  if (ids.empty()) return;
  ForEachLayout(
      [&](Elements_ZVM_Play_Menu* layout) { layout->SetButtonInteractability(canInteract, ids); });
}

void Controller_ZVM_Play_Menu::SetButtonVisibility(bool isVisible,
                                                   const std::vector<int32_t>& ids) {
  if (ids.empty()) return;
  ForEachLayout(
      [&](Elements_ZVM_Play_Menu* layout) { layout->SetButtonVisibility(isVisible, ids); });
}

void Controller_ZVM_Play_Menu::OnCancelButtonPressed() {
  // Copied: the callback may destroy the menu or set another one.
  const Action callback = onCancelCallback;
  if (callback) callback();
}

void Controller_ZVM_Play_Menu::SetupWeeklyEventsBadgeForId(int32_t id) {
  // A shell button shows no badge (SetWeeklyEventsBadge does nothing), so the events hub's
  // playfield event and icon are not looked up here: a game's button that shows one does.
  (void)id;
}

void Controller_ZVM_Play_Menu::ViewWillBeShown() {
  onViewWillShow.Trigger();
}

// Asks the layout on display at the time of the call, so the answer can change with the layout; it
// is null while none is displayed.
const KVX::KVXPresentationParams* Controller_ZVM_Play_Menu::GetPresentationParams() {
  Elements_ZVM_Play_Menu* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Play_Menu::GetPresentationTarget() {
  Elements_ZVM_Play_Menu* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// The cancel callback is copied by the copy constructor but not remapped, so a cloned menu calls
// with whatever the original's callback captured until another is set.
void Controller_ZVM_Play_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI<Elements_ZVM_Play_Menu>::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Shell
