// The season pass popups and button: the purchase popup's elements (driven by the game's own
// controller), the purchase confirmation popup, the season start-or-end popup and the season
// pass button of the lobby (fill, key image, timer text and two badges). Each popup carries a
// season timer; the back key leaves the popups open.
//
//   popup->SetMode(/*isStart*/ false, /*lockTimerIfComplete*/ true);   // ended text, timer
//   completed popup->SetUnclaimedRewards(true);                                  // after SetMode
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_long_press_button.h"

namespace eng {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXButton;
}

namespace ZVM::Progression::SeasonPass {

class View_ZVM_Season_Pass_Timer;

// One layout's widgets for the purchase popup. The setters act on this layout alone, so a
// controller with several layouts has to call them on each.
class Elements_ZVM_Season_Pass_IAP_Popup
    : public eng::Cloneable<Elements_ZVM_Season_Pass_IAP_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  void Init() {}
  void UpdateTimer();
  void SetBOGOOfferActive(bool offerBOGO);
  // The action is attached to the button in addition to earlier ones, and the popup does not close
  // by itself on the click.
  void SetCloseButtonPressed(std::function<void()> action);
  void SetPurchaseButtonPressed(std::function<void()> action);
  // The purchase button's own label.
  void SetPurchaseButtonText(const std::string& text);

  eng::ObjPtr<View_ZVM_Season_Pass_Timer> timerView;
  eng::ObjPtr<KVX::KVXButton> closeButton;
  eng::ObjPtr<KVX::KVXButton> purchaseButton;
  eng::ObjPtr<eng::SceneObject> bogoOffer;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Holds widgets only; the controller below fills them and attaches the click action.
class Elements_ZVM_Season_Pass_IAP_Confirmation_Popup
    : public eng::Cloneable<Elements_ZVM_Season_Pass_IAP_Confirmation_Popup,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  eng::ObjPtr<KVX::KVXButton> continueButton;
  eng::ObjPtr<eng::SceneObject> bogoMessage;
  eng::ObjPtr<View_ZVM_Season_Pass_Timer> timerView;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Has no fields of its own: the action lives in the button listeners and the offer flag in the
// visibility of the message, so neither can be read back from the controller.
class Controller_ZVM_Season_Pass_IAP_Confirmation_Popup
    : public eng::Cloneable<Controller_ZVM_Season_Pass_IAP_Confirmation_Popup,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_IAP_Confirmation_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void SetBOGO(bool isBOGO);
  // The click runs the action and nothing else, so the action has to start the dismissal if the
  // popup is to close.
  void SetOnContinueButtonPressed(std::function<void()> action);
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  // Destroys the popup's scene object, so a dismissed popup cannot be shown again and pointers to
  // it must be tested before use.
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  // Matches the empty dimmer handler below; a subclass that returns true here needs to look at
  // that handler as well.
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return false; }
};

// One layout's widgets for both the start and the end of a season. The modes share one set, and
// SetMode picks which of them are visible.
class Elements_ZVM_Season_Pass_Start_End_Popup
    : public eng::Cloneable<Elements_ZVM_Season_Pass_Start_End_Popup,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  eng::ObjPtr<View_ZVM_Season_Pass_Timer> timerView;
  eng::ObjPtr<KVX::KVXButton> closeButton;
  eng::ObjPtr<KVX::KVXButton> continueButton;
  // Not touched by SetMode, so the title stays visible in both modes and keeps its text until
  // SetTitleText changes it.
  eng::ObjPtr<eng::Label> titleLabel;
  eng::ObjPtr<eng::Label> startedLabel;
  eng::ObjPtr<eng::Label> endedLabel;
  eng::ObjPtr<eng::Label> rewardPromptLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Init wires the buttons, SetMode then chooses the visible parts, and the setters for the close
// button and the reward prompt adjust that choice. Clicks reach the outside through the two stored
// callbacks, and Dismiss takes the popup down.
class Controller_ZVM_Season_Pass_Start_End_Popup
    : public eng::Cloneable<Controller_ZVM_Season_Pass_Start_End_Popup,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Start_End_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Replaces the stored action, so the last call wins and an empty function turns the click off.
  void SetOnContinueButtonPressed(std::function<void()> action) {
    onContinueButtonPressed = std::move(action);
  }
  void SetCloseButtonPressed(std::function<void()> action) {
    onCloseButtonPressed = std::move(action);
  }
  void OnContinueButtonPressed();
  void OnCloseButtonPressed();
  void SetMode(bool isStart, bool lockTimerIfComplete);
  void SetTitleText(const std::string& text);
  void SetEndedText(const std::string& text);
  // Overrides the choice made by SetMode, so call it afterwards, for example to offer a close
  // button in end mode.
  void SetCloseButtonActive(bool active);
  // Set after SetMode, which hides the prompt.
  void SetUnclaimedRewards(bool hadUnclaimedRewards);
  // Calls neither stored callback, so work that must happen on closing has to be started by the
  // caller.
  void Dismiss();
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  // Unlike the confirmation popup, this one does not destroy its object here, so its owner can
  // reuse it or has to remove it.
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  // Goes straight to Dismiss, so the close button's callback does not run on this path.
  void ViewDismissedByClickingDimmer() override { Dismiss(); }
  bool ShouldDoSafeAreaDim() override { return false; }

  // Records the mode last given to SetMode. The widgets do not follow the field, so assigning it
  // directly changes nothing on screen.
  bool isInStartMode = false;
  // Empty until set, and a click then does nothing.
  std::function<void()> onContinueButtonPressed;
  std::function<void()> onCloseButtonPressed;
};

// Each setter writes to one widget and skips it when it is missing, so a button may leave out
// parts such as the badges. They do not depend on each other and can be called in any order.
class Button_ZVM_Season_Pass
    : public eng::Cloneable<Button_ZVM_Season_Pass, KVX::KVXLongPressButton> {
 public:
  void SetFillAmount(float amount);
  void SetKeyImage(std::shared_ptr<eng::Sprite> sprite);
  void SetTimerText(const std::string& text);
  void SetTutorialBadgeActive(bool active);
  void SetCollectionBadgeActive(bool active);
  void SetCollectionBadgeValue(int collectionNumber);
  // A game's button supplies what availability means.
  virtual void SetButtonAvailable(bool available) { (void)available; }

  eng::ObjPtr<eng::Image> buttonFill;
  eng::ObjPtr<eng::Image> keyImage;
  eng::ObjPtr<eng::Label> timerText;
  eng::ObjPtr<eng::SceneObject> tutorialBadge;
  // Shown and hidden apart from its number, so a change in the count usually takes two calls, one
  // for the text and one for the visibility.
  eng::ObjPtr<eng::SceneObject> collectionBadge;
  eng::ObjPtr<eng::Label> collectionBadgeText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Progression::SeasonPass
