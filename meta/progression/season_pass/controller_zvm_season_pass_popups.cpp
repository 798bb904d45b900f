/*
 * Fills the season pass popups and the pass button, and routes popup clicks to callbacks. The two
 * controllers apply their widget settings to each layout's elements, so the layouts stay in step,
 * while presentation queries go only to the layout on display. The helpers at the top skip missing
 * widgets, which lets a layout leave parts out. The start-or-end popup stores its callbacks and
 * looks them up on each click; the other two popups attach the given action to the button itself.
 */
#include "meta/progression/season_pass/controller_zvm_season_pass_popups.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/view_zvm_season_pass_timer.h"

namespace ZVM::Progression::SeasonPass {

namespace controller_zvm_season_pass_popups {

// This adds a listener and removes none, so wire each button once. A missing button or an empty
// action adds nothing.
void OnClick(const eng::ObjPtr<KVX::KVXButton>& button, std::function<void()> action) {
  if (!button || !action) return;
  button->OnClick().AddListener([action = std::move(action)] {
    // The action is copied to the stack before it runs, because the click may destroy the button
    // and with it the listener that holds the original.
    const std::function<void()> call = action;
    call();
  });
}

// Toggles the whole scene object that owns the component, so anything else on that object is shown
// or hidden with it.
template <class T>
void Show(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Text(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Tick(const eng::ObjPtr<View_ZVM_Season_Pass_Timer>& timer) {
  if (timer) timer->TryUpdateTimer();
}

}  // namespace controller_zvm_season_pass_popups

// ---- Purchase popup ----

void Elements_ZVM_Season_Pass_IAP_Popup::UpdateTimer() {
  // The elements do not tick themselves: whatever drives the purchase popup has to call this,
  // whereas the other two popups tick their timers in DoUpdate.
  controller_zvm_season_pass_popups::Tick(timerView);
}

void Elements_ZVM_Season_Pass_IAP_Popup::SetBOGOOfferActive(bool offerBOGO) {
  controller_zvm_season_pass_popups::Show(bogoOffer, offerBOGO);
}

void Elements_ZVM_Season_Pass_IAP_Popup::SetCloseButtonPressed(std::function<void()> action) {
  controller_zvm_season_pass_popups::OnClick(closeButton, std::move(action));
}

void Elements_ZVM_Season_Pass_IAP_Popup::SetPurchaseButtonPressed(std::function<void()> action) {
  controller_zvm_season_pass_popups::OnClick(purchaseButton, std::move(action));
}

void Elements_ZVM_Season_Pass_IAP_Popup::SetPurchaseButtonText(const std::string& text) {
  // The button is tested here because its label is read through it; the helper then tests the
  // label.
  if (purchaseButton) controller_zvm_season_pass_popups::Text(purchaseButton->label, text);
}

void Elements_ZVM_Season_Pass_IAP_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  // A new pointer field needs its own line in this method, or a clone would go on driving the
  // widget of the object it was copied from.
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(timerView);
  remap.Remap(closeButton);
  remap.Remap(purchaseButton);
  remap.Remap(bogoOffer);
}

// ---- Confirmation popup ----

void Elements_ZVM_Season_Pass_IAP_Confirmation_Popup::RemapReferences(
    const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(continueButton);
  remap.Remap(bogoMessage);
  remap.Remap(timerView);
}

void Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::SetBOGO(bool isBOGO) {
  ForEachLayout([isBOGO](Elements_ZVM_Season_Pass_IAP_Confirmation_Popup* elements) {
    controller_zvm_season_pass_popups::Show(elements->bogoMessage, isBOGO);
  });
}

void Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::SetOnContinueButtonPressed(
    std::function<void()> action) {
  // The action is captured by reference and copied into each OnClick call, so every layout's
  // button owns its own copy. Moving it instead could leave later layouts with an empty function,
  // which OnClick skips.
  ForEachLayout([&action](Elements_ZVM_Season_Pass_IAP_Confirmation_Popup* elements) {
    controller_zvm_season_pass_popups::OnClick(elements->continueButton, action);
  });
}

void Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_IAP_Confirmation_Popup>::DoUpdate(argTimeVals);
  // Timers tick in each layout, not just the displayed one, so a change of layout does not bring
  // up an outdated time.
  ForEachLayout([](Elements_ZVM_Season_Pass_IAP_Confirmation_Popup* elements) {
    controller_zvm_season_pass_popups::Tick(elements->timerView);
  });
}

void Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::ViewWasDismissed() {
  eng::Destroy(GetSceneObject());
}

const KVX::KVXPresentationParams*
Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::GetPresentationParams() {
  // The result is null while no layout is displayed, so callers have to accept that.
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Season_Pass_IAP_Confirmation_Popup::GetPresentationTarget() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

// ---- Start-or-end popup ----

void Elements_ZVM_Season_Pass_Start_End_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(timerView);
  remap.Remap(closeButton);
  remap.Remap(continueButton);
  // The loop goes over addresses so that Remap rewrites the members themselves; looping over
  // values would remap temporary copies.
  for (auto* label : {&titleLabel, &startedLabel, &endedLabel, &rewardPromptLabel})
    remap.Remap(*label);
}

void Controller_ZVM_Season_Pass_Start_End_Popup::Init(const KVX::KVXLayout& currentLayout,
                                                      const KVX::KVXLayout& supportedLayouts) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Start_End_Popup>::Init(currentLayout,
                                                                        supportedLayouts);
  // The listeners hold a tracked pointer instead of this, so a click that arrives after the popup
  // is gone does nothing.
  eng::ObjPtr<Controller_ZVM_Season_Pass_Start_End_Popup> self(this);
  ForEachLayout([&self](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    // Gives the timer a first update now, without waiting for DoUpdate.
    controller_zvm_season_pass_popups::Tick(elements->timerView);
    // The listener calls a controller method that reads the stored callback at click time, so the
    // callback may be set before or after Init.
    controller_zvm_season_pass_popups::OnClick(elements->closeButton, [self] {
      if (self) self->OnCloseButtonPressed();
    });
    controller_zvm_season_pass_popups::OnClick(elements->continueButton, [self] {
      if (self) self->OnContinueButtonPressed();
    });
  });
}

void Controller_ZVM_Season_Pass_Start_End_Popup::OnContinueButtonPressed() {
  // A copy is called because the callback may replace this member or destroy the popup while it
  // runs.
  if (const std::function<void()> call = onContinueButtonPressed) call();
}

void Controller_ZVM_Season_Pass_Start_End_Popup::OnCloseButtonPressed() {
  // The click does no more than run the callback; closing the popup is left to whoever set it.
  if (const std::function<void()> call = onCloseButtonPressed) call();
}

// Start mode shows the started label and the close button; end mode shows the ended label and
// hides the close button. The reward prompt goes off in both, so a popup that is reused does not
// carry over the prompt of its last showing.
void Controller_ZVM_Season_Pass_Start_End_Popup::SetMode(bool isStart, bool lockTimerIfComplete) {
  isInStartMode = isStart;
  ForEachLayout([&](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Show(elements->startedLabel, isStart);
    controller_zvm_season_pass_popups::Show(elements->endedLabel, !isStart);
    controller_zvm_season_pass_popups::Show(elements->rewardPromptLabel, false);
    controller_zvm_season_pass_popups::Show(elements->closeButton, isStart);
    // The lock applies to end mode only: SetMode(false, true) passes true, while SetMode(true,
    // true) passes false. The call is made in both modes, so an earlier lock request does not
    // outlive a switch to start mode.
    if (elements->timerView) elements->timerView->SetLockCompleted(lockTimerIfComplete && !isStart);
  });
}

void Controller_ZVM_Season_Pass_Start_End_Popup::SetTitleText(const std::string& text) {
  ForEachLayout([&text](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Text(elements->titleLabel, text);
  });
}

// Changes the text and not the visibility, so it can be called in either mode and in any order
// with SetMode.
void Controller_ZVM_Season_Pass_Start_End_Popup::SetEndedText(const std::string& text) {
  ForEachLayout([&text](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Text(elements->endedLabel, text);
  });
}

void Controller_ZVM_Season_Pass_Start_End_Popup::SetCloseButtonActive(bool active) {
  ForEachLayout([active](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Show(elements->closeButton, active);
  });
}

void Controller_ZVM_Season_Pass_Start_End_Popup::SetUnclaimedRewards(bool hadUnclaimedRewards) {
  ForEachLayout([hadUnclaimedRewards](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Show(elements->rewardPromptLabel, hadUnclaimedRewards);
  });
}

void Controller_ZVM_Season_Pass_Start_End_Popup::Dismiss() {
  // With no UI manager, for example during shutdown, the call does nothing.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    ui->DismissView(this, nullptr, nullptr, true, true, true);
  }
}

void Controller_ZVM_Season_Pass_Start_End_Popup::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Start_End_Popup>::DoUpdate(argTimeVals);
  ForEachLayout([](Elements_ZVM_Season_Pass_Start_End_Popup* elements) {
    controller_zvm_season_pass_popups::Tick(elements->timerView);
  });
}

const KVX::KVXPresentationParams*
Controller_ZVM_Season_Pass_Start_End_Popup::GetPresentationParams() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Season_Pass_Start_End_Popup::GetPresentationTarget() {
  // Uses the same displayed layout as the parameters above, so the two answers belong together as
  // long as the layout does not change between the calls.
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

// ---- Button ----

void Button_ZVM_Season_Pass::SetFillAmount(float amount) {
  // The amount is passed on as given; no range is applied here.
  if (buttonFill) buttonFill->SetFillAmount(amount);
}

void Button_ZVM_Season_Pass::SetKeyImage(std::shared_ptr<eng::Sprite> sprite) {
  // A null sprite is passed on to the image and does not hide it.
  if (keyImage) keyImage->SetSprite(std::move(sprite));
}

void Button_ZVM_Season_Pass::SetTimerText(const std::string& text) {
  controller_zvm_season_pass_popups::Text(timerText, text);
}

void Button_ZVM_Season_Pass::SetTutorialBadgeActive(bool active) {
  controller_zvm_season_pass_popups::Show(tutorialBadge, active);
}

void Button_ZVM_Season_Pass::SetCollectionBadgeActive(bool active) {
  controller_zvm_season_pass_popups::Show(collectionBadge, active);
}

void Button_ZVM_Season_Pass::SetCollectionBadgeValue(int collectionNumber) {
  // A count of 0 is written as 0 and leaves the badge visible; hiding it takes a separate call to
  // SetCollectionBadgeActive.
  controller_zvm_season_pass_popups::Text(collectionBadgeText, std::to_string(collectionNumber));
}

void Button_ZVM_Season_Pass::RemapReferences(const eng::ObjectRemap& remap) {
  // The base call covers what the long-press button itself points to; the lines below cover only
  // what this class adds.
  KVX::KVXLongPressButton::RemapReferences(remap);
  remap.Remap(buttonFill);
  remap.Remap(keyImage);
  remap.Remap(timerText);
  remap.Remap(tutorialBadge);
  remap.Remap(collectionBadge);
  remap.Remap(collectionBadgeText);
}

}  // namespace ZVM::Progression::SeasonPass
