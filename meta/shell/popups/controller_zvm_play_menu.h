// The play menu: a modal list of large buttons (new game, game variants and the like) under a
// header, with a cancel button, shown over the game. The game describes its buttons as
// records (Config_ZVM_Play_Button); every layout builds or reuses one button view per record,
// shapes stacked simple buttons as one rounded block (top, middle, bottom or single) and lets
// the game change a button's callback, icon, interactability and visibility by its id.
//
// Buttons are never destroyed: configuring again reuses the views made before and hides the
// ones left over. An id that matches no button logs "Trying to access a button that does not
// exist. ID is:{0}" and is skipped.
//
// The menu never dismisses itself: the back button is swallowed, and a tap on the dimmer or
// on cancel calls the cancel callback, which may destroy the menu. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/kvx_event.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"

namespace eng {
class Image;
class LayoutRect;
class SceneObject;
class Transform;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
namespace Localization {
class LocalizeText;
}
}  // namespace KVX

namespace ZVM::Shell {

// One button of the menu. The game passes its own enumeration as the id.
struct Config_ZVM_Play_Button {
  using Action = std::function<void()>;

  Config_ZVM_Play_Button() = default;
  Config_ZVM_Play_Button(int32_t argId, KVX::Localization::LocKey argLabelLocKey,
                         std::shared_ptr<eng::Sprite> argIcon, Action argClickAction)
      : id(argId),
        labelLocKey(argLabelLocKey),
        icon(std::move(argIcon)),
        clickAction(std::move(argClickAction)) {}
  template <class E>
  requires std::is_enum_v<E> Config_ZVM_Play_Button(E argId,
                                                    KVX::Localization::LocKey argLabelLocKey,
                                                    std::shared_ptr<eng::Sprite> argIcon,
                                                    Action argClickAction)
      : Config_ZVM_Play_Button(static_cast<int32_t>(argId), argLabelLocKey, std::move(argIcon),
                               std::move(argClickAction)) {}

  int32_t id = 0;
  KVX::Localization::LocKey labelLocKey = KVX::Localization::LocKey::INVALID_KEY;
  std::shared_ptr<eng::Sprite> icon;
  Action clickAction;
  // The name the button's view takes while it shows this record, so that each button of a menu
  // can be told from the others by name; empty keeps the name the view was made with.
  std::string objectName;
};

// The records of a menu, in order; a null entry is skipped.
using Config_ZVM_Play_Buttons = std::vector<std::shared_ptr<Config_ZVM_Play_Button>>;

// A button view of the menu: an icon and a localized label.
class Button_ZVM_Play_Menu_Elements
    : public eng::Cloneable<Button_ZVM_Play_Menu_Elements, KVX::KVXTMPButton> {
 public:
  int32_t buttonId() const { return buttonId_; }
  void SetButtonId(int32_t value) { buttonId_ = value; }
  eng::Image* buttonIcon() const { return _buttonIcon.Get(); }
  KVX::Localization::LocalizeText* buttonText() const { return _buttonText.Get(); }

  // Takes the record's id, icon and object name (or the view's own name when the record names
  // none), shows its label's translation and makes its callback the button's only click
  // listener.
  void LoadConfig(const Config_ZVM_Play_Button& config);
  // The weekly-events badge: this shell shows none.
  virtual void SetWeeklyEventsBadge(bool enabled, std::shared_ptr<eng::Texture2D> texture,
                                    const std::string& yearText);
  bool IsWeeklyEventBadgeShowing() const { return isEventBadgeShowing; }

  eng::ObjPtr<eng::Image> _buttonIcon;
  eng::ObjPtr<KVX::Localization::LocalizeText> _buttonText;
  bool isEventBadgeShowing = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t buttonId_ = 0;
  // The name the view was made with, taken back by a record that names none.
  std::string madeName_;
};

// A button that stacks with its neighbours into one rounded block.
class Button_ZVM_Simple_Play_Menu
    : public eng::Cloneable<Button_ZVM_Simple_Play_Menu, Button_ZVM_Play_Menu_Elements> {
 public:
  enum class SimpleButtonType : int32_t { Top = 0, Middle = 1, Bottom = 2, Single = 3 };

  // The sprite for the place in the block, the bottom one mirrored vertically (its direct
  // children flipped back upright), the separator under the top and middle ones.
  void SetupSimpleButton(SimpleButtonType type);
  SimpleButtonType simpleButtonType() const { return simpleButtonType_; }

  std::shared_ptr<eng::Sprite> simpleHalfCurveSprite;
  std::shared_ptr<eng::Sprite> simpleFullCurveSprite;
  std::shared_ptr<eng::Sprite> simpleSquareSprite;
  eng::ObjPtr<eng::Transform> buttonTransform;
  eng::ObjPtr<eng::Image> buttonImage;
  eng::ObjPtr<eng::SceneObject> buttonSeparator;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  SimpleButtonType simpleButtonType_ = SimpleButtonType::Single;
};

// One layout of the menu.
class Elements_ZVM_Play_Menu
    : public eng::Cloneable<Elements_ZVM_Play_Menu, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;

  // One button per present record, reusing the views made before; the rest are hidden.
  void ConfigureWithButtons(const Config_ZVM_Play_Buttons& buttons);
  // The first button with the id; none (logged) when there is none.
  Button_ZVM_Play_Menu_Elements* GetButton(int32_t id);
  void SetButtonCallback(Action callback, int32_t id);
  void SetButtonSprite(std::shared_ptr<eng::Sprite> sprite, int32_t id);
  void SetButtonInteractability(bool canInteract, const std::vector<int32_t>& ids);
  void SetButtonVisibility(bool isVisible, const std::vector<int32_t>& ids);
  // The cancel button's only click listener.
  void SetCancelButtonCallback(Action callback);
  void SetHeaderText(KVX::Localization::LocKey key);

  eng::ObjPtr<Button_ZVM_Play_Menu_Elements> _playMenuButtonPrefab;
  eng::ObjPtr<KVX::Localization::LocalizeText> playMenuHeader;
  eng::ObjPtr<eng::LayoutRect> playMenuButtonParent;
  eng::ObjPtr<KVX::KVXTMPButton> cancelButton;
  std::vector<eng::ObjPtr<Button_ZVM_Play_Menu_Elements>> allButtons;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Play_Menu
    : public eng::Cloneable<Controller_ZVM_Play_Menu,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Play_Menu>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView,
      public KVX::KVXIMenu {
 public:
  using Action = std::function<void()>;

  Controller_ZVM_Play_Menu() = default;
  // A copy has an event of its own, with no listeners.
  Controller_ZVM_Play_Menu(const Controller_ZVM_Play_Menu& other);

  // Every layout builds its buttons and wires its cancel button; simple buttons are shaped by
  // their place among the records.
  void ConfigureWithButtons(const Config_ZVM_Play_Buttons& buttons);
  void SetButtonCallback(Action callback, int32_t id);
  template <class E>
  requires std::is_enum_v<E>
  void SetButtonCallback(Action callback, E id) {
    SetButtonCallback(std::move(callback), static_cast<int32_t>(id));
  }
  void SetButtonSprite(std::shared_ptr<eng::Sprite> sprite, int32_t id);
  template <class E>
  requires std::is_enum_v<E>
  void SetButtonSprite(std::shared_ptr<eng::Sprite> sprite, E id) {
    SetButtonSprite(std::move(sprite), static_cast<int32_t>(id));
  }
  // An empty list does nothing.
  void SetButtonInteractability(bool canInteract, const std::vector<int32_t>& ids);
  template <class E>
  requires std::is_enum_v<E>
  void SetButtonInteractability(bool canInteract, const std::vector<E>& ids) {
    SetButtonInteractability(canInteract, ToIds(ids));
  }
  void SetButtonVisibility(bool isVisible, const std::vector<int32_t>& ids);
  template <class E>
  requires std::is_enum_v<E>
  void SetButtonVisibility(bool isVisible, const std::vector<E>& ids) {
    SetButtonVisibility(isVisible, ToIds(ids));
  }
  void SetCancelButtonCallback(Action callback) { onCancelCallback = std::move(callback); }
  // Calls the cancel callback when there is one.
  void OnCancelButtonPressed();
  // The weekly-events badge of the button with the id: none in this shell.
  void SetupWeeklyEventsBadgeForId(int32_t id);

  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  // The view stack's hooks.
  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // Swallowed: the menu stays.
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  // Calls the cancel callback; the menu does not dismiss itself.
  void ViewDismissedByClickingDimmer() override { OnCancelButtonPressed(); }
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_ZVM_Play_Menu>::ShouldDoSafeAreaDim();
  }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  Action onCancelCallback;
  KVX::KVXEvent<> onViewWillShow;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  template <class E>
  static std::vector<int32_t> ToIds(const std::vector<E>& ids) {
    std::vector<int32_t> numbers;
    numbers.reserve(ids.size());
    for (E id : ids) numbers.push_back(static_cast<int32_t>(id));
    return numbers;
  }
};

}  // namespace ZVM::Shell
