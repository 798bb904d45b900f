// The shell's toolbar: a persistent bar of five buttons along the bottom of the game screen
// (or, in its vertical form, along the left or right edge). A controller
// (Controller_ZVM_Toolbar) on the framework's multi-layout screen holds one elements view per
// supported layout; every operation that changes a button is applied to all of them, so a
// layout change shows the same buttons, while measurements read the displayed one.
//
// The bar slides out of view and back in (ToggleToolbar): a toggle during a running slide
// stops that slide where it is (its completion runs, without deactivating the bar) and slides
// back from there. A completion may destroy the toolbar: the bar then stops where it is.
//
//   toolbar->SetButton(ZVMToolbarButtonSlot::Center, icons.centerButtonIcon, "Play", onPlay);
//   toolbar->SetButtonFlashing(ZVMToolbarButtonSlot::Center, true);
//   toolbar->ToggleToolbar([] { /* hidden */ });
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Camera;
}

namespace KVX {
class KVXBadge;
class KVXTMPButton;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Shell {

// The five slots, left to right. A lookup by a value outside them acts on Center.
enum class ZVMToolbarButtonSlot : int32_t {
  FarLeft = 0,
  MidLeft = 1,
  Center = 2,
  MidRight = 3,
  FarRight = 4
};

// One icon per slot, set in the editor; the game's UI manager hands them to SetButton.
struct Set_ZVM_Toolbar_Icon {
  eng::SpritePtr farLeftButtonIcon;
  eng::SpritePtr midLeftButtonIcon;
  eng::SpritePtr centerButtonIcon;
  eng::SpritePtr midRightButtonIcon;
  eng::SpritePtr farRightButtonIcon;

  // The centre icon for a value outside the slots.
  const eng::SpritePtr& GetIconForSlot(ZVMToolbarButtonSlot argSlot) const;
};

// The bar of one layout.
class Elements_ZVM_Toolbar
    : public eng::Cloneable<Elements_ZVM_Toolbar, KVX::KVXMultiLayoutElementBase>,
      public KVX::KVXIHandednessChangedHandler {
 public:
  using Action = std::function<void()>;

  static constexpr float BUTTON_FLASH_DEFAULT_INTENSITY = 0.7f;
  static constexpr float BUTTON_FLASH_DEFAULT_CYCLE_SECS = 1.5f;
  static constexpr float BUTTON_FLASH_DEFAULT_FULL_FLASH_TIME = 0.2f;

  // How a slot's button glows while it flashes.
  class Data_Button_Flash {
   public:
    float fullIntensity = BUTTON_FLASH_DEFAULT_INTENSITY;
    float flashCycleDurSecs = BUTTON_FLASH_DEFAULT_CYCLE_SECS;
    float flashFullIntesityTime = BUTTON_FLASH_DEFAULT_FULL_FLASH_TIME;
  };

  // Mirrors the buttons when the handedness changes (the vertical bar moves instead).
  void HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) override;
  virtual bool IsVerticalToolbar() const { return false; }

  // The slot's button (Center's for a value outside the slots), or null.
  KVX::KVXTMPButton* GetButton(ZVMToolbarButtonSlot argButtonSlot) const;

  // Icon (keeping its aspect at the graphic's height), label and press action.
  void SetButton(ZVMToolbarButtonSlot argButtonSlot, const eng::SpritePtr& argSprite,
                 const std::string& argText, Action argCallback);
  // Replaces the click listeners added in code with the action.
  void SetButtonCallback(ZVMToolbarButtonSlot argButtonSlot, Action argCallback);
  // The icon only; the graphic keeps its size.
  void SetButtonImage(ZVMToolbarButtonSlot argButtonSlot, const eng::SpritePtr& argSprite);
  // A button marked as flashing flashes again with the slot's current flash data.
  void SetButtonInteractable(ZVMToolbarButtonSlot argButtonSlot, bool argInteractable);
  // Only for a press-and-release button: replaces its press and release listeners.
  void SetPressReleaseToolbarButtonCallbacks(ZVMToolbarButtonSlot argButtonSlot, Action argOnPress,
                                             Action argOnRelease);
  void ShowToolbarButton(ZVMToolbarButtonSlot argButtonSlot, bool argShow);
  // On: marks the button and flashes it when it is interactable (else at its next
  // SetButtonInteractable). Off: unmarks it and stops its flasher.
  void SetButtonFlashing(ZVMToolbarButtonSlot argButtonSlot, bool argFlashing);
  void FlashButton(ZVMToolbarButtonSlot argButtonSlot);
  // The slot's flash data; FarLeft's (logged) for a value outside the slots.
  Data_Button_Flash& GetData_Button_Flash(ZVMToolbarButtonSlot argButtonSlot);
  // Copies the values; a flash already running keeps its own until the next FlashButton.
  void SetData_Button_Flash(ZVMToolbarButtonSlot argButtonSlot, const Data_Button_Flash& argData);
  void AttachButtonBadge(ZVMToolbarButtonSlot argButtonSlot, const KVX::KVXBadge* argBadgeTemplate);
  void RemoveButtonBadge(ZVMToolbarButtonSlot argButtonSlot);
  // Activates or deactivates the bar's container.
  void SetVisibility(bool argVisible);
  bool IsButtonFlashing(ZVMToolbarButtonSlot argButtonSlot) const;

  // The container's height counts for nothing: the top of the bar is its offset alone.
  float GetHeight() const;

  eng::ObjPtr<eng::LayoutRect> toolbarContainerRect;
  eng::ObjPtr<eng::LayoutRect> buttonParent;
  eng::ObjPtr<KVX::KVXTMPButton> farLeftButton;
  eng::ObjPtr<KVX::KVXTMPButton> midLeftButton;
  eng::ObjPtr<KVX::KVXTMPButton> centerButton;
  eng::ObjPtr<KVX::KVXTMPButton> midRightButton;
  eng::ObjPtr<KVX::KVXTMPButton> farRightButton;
  KVX::KVXHandedness currentHandedness = KVX::KVXHandedness::Right;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Exchanges the placement of child i of buttonParent with child n - 1 - i.
  void LeftRightSwap();

 private:
  // Made with the defaults at first use.
  std::vector<Data_Button_Flash> flashData;
  std::vector<eng::ObjPtr<KVX::KVXTMPButton>> flashingButtons;
};

// The bar standing along the left or right edge: a handedness change moves it to that side.
class Elements_ZVM_Vertical_Toolbar
    : public eng::Cloneable<Elements_ZVM_Vertical_Toolbar, Elements_ZVM_Toolbar> {
 public:
  static constexpr float VERTICAL_TOOLBAR_CONTAINER_OFFSET = 0.85f;

  void HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) override;
  bool IsVerticalToolbar() const override { return true; }
  eng::Transform* GetPresentationTarget() override { return GetTransform(); }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return nullptr; }
  bool isCovering() const override { return false; }
  bool constrainToSafeArea() const override { return false; }

  // Left-handed players get the bar on the right (and right-handed on the left) when set.
  bool swapToolbarPositionAndHandedness = false;
};

class Controller_ZVM_Toolbar
    : public eng::Cloneable<Controller_ZVM_Toolbar, KVX::KVXMultiLayoutUI<Elements_ZVM_Toolbar>>,
      public KVX::KVXIHandednessChangedHandler,
      public KVX::KVXIPersistentUI,
      public KVX::KVXIUIView {
 public:
  using Action = std::function<void()>;
  using Data_Button_Flash = Elements_ZVM_Toolbar::Data_Button_Flash;

  static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;
  static constexpr float TOGGLE_ANIMATION_DELAY = 0.0f;

  Controller_ZVM_Toolbar() = default;
  // A copy keeps the editor-set values; it starts shown, still, and with no listeners.
  Controller_ZVM_Toolbar(const Controller_ZVM_Toolbar& other);

  // The base's handling, then the orientation's offset on the displayed bar.
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) override;
  virtual bool IsToolbarShowing() const { return isShowing_; }
  // Slides the bar out, or back in; argOnComplete (may be empty) runs when the slide ends or
  // is interrupted by the next toggle.
  virtual void ToggleToolbar(Action argOnComplete = nullptr);
  // The displayed bar's container width times its horizontal scale.
  virtual float GetWidth();
  // The displayed bar's height plus its orientation's offset.
  virtual float GetTopPosition();
  float GetTopPositionForLayout(const KVX::KVXLayout& argLayout);
  virtual float GetSidePanelSize();
  virtual bool BlocksScreenPoint(const eng::Vector2& argScreenPoint,
                                 const eng::Camera* argUiCamera);
  virtual void ApplyOffsetToCurrentLayout();
  // (0, y): the offset for the orientation and device, or the safe-area floor when higher.
  virtual eng::Vector2 GetOffsetForOrientation(KVX::KVXLayout::LayoutOrientations argOrientation);
  // Ends the running slide (its completion runs); false when none runs.
  bool EndCurrentToggleAnimationTween(bool argTweenValueToEnd);

  // Applied to every layout; a slot without a button is skipped.
  void SetButton(ZVMToolbarButtonSlot argButtonSlot, const eng::SpritePtr& argSprite,
                 const std::string& argText, Action argCallback);
  void SetButtonCallback(ZVMToolbarButtonSlot argButtonSlot, Action argCallback);
  void SetButtonSprite(ZVMToolbarButtonSlot argButtonSlot, const eng::SpritePtr& argSprite);
  void SetButtonInteractable(ZVMToolbarButtonSlot argButtonSlot, bool argInteractable);
  void SetPressReleaseToolbarButtonCallbacks(ZVMToolbarButtonSlot argButtonSlot, Action argOnPress,
                                             Action argOnRelease);
  void SetAllButtonsInteractable(bool argInteractable);
  void ShowToolbarButton(ZVMToolbarButtonSlot argButtonSlot, bool argShow);
  void SetButtonFlashing(ZVMToolbarButtonSlot argButtonSlot, bool argFlashing);
  void SetData_Button_Flash(ZVMToolbarButtonSlot argButtonSlot, const Data_Button_Flash& argData);
  void AttachButtonBadge(ZVMToolbarButtonSlot argButtonSlot, const KVX::KVXBadge* argBadgeTemplate);
  void RemoveButtonBadge(ZVMToolbarButtonSlot argButtonSlot);
  void SetVisibility(bool argVisible);

  const std::shared_ptr<KVX::KVXTweenerBase>& toggleAnimation() const { return toggleAnimation_; }
  bool wasToggleInterrupted() const { return wasToggleInterrupted_; }

  // Set in the editor: the bar's distance from the bottom edge per kind of layout.
  float landscapeOffset = 0.0f;
  float portraitOffset = 0.0f;
  float tabletLandscapeOffset = 0.0f;
  float tabletPortraitOffset = 0.0f;
  // Added to the safe area's bottom inset.
  float androidSafeAreaBufferOffset = 20.0f;
  // The bar also fades (its canvas group) while it slides.
  bool fadeInAndOut = false;
  // Raised by the views that open the cross-promotion tray; the events playfield button
  // listens. The toolbar itself never raises it.
  KVX::KVXEvent<bool> onCrossPromoTrayToggled;
  KVX::KVXLayout::LayoutOrientations currentOrientation =
      KVX::KVXLayout::LayoutOrientations::Portrait;

 protected:
  void OnDestroy() override;

 private:
  void PerformToggle(eng::LayoutRect* argRect, const eng::Vector2& argStart,
                     const eng::Vector2& argTarget, Action argOnComplete);
  void CleanupRunningToggleTween();
  void OnToggleCompleted(const std::shared_ptr<KVX::KVXTweenerBase>& argTween,
                         const Action& argOnComplete);

  bool isShowing_ = true;
  bool wasToggleInterrupted_ = false;
  std::shared_ptr<KVX::KVXTweenerBase> toggleAnimation_;
};

}  // namespace ZVM::Shell
