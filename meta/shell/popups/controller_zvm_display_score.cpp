/*
 * Fills the coach match result popup and makes sure one result action runs at most once for each
 * Init. The controller hands the match data to the layout on screen, which computes margin and
 * total, shows the win or loss look and offers either retry or confirm. Both buttons share the
 * flag buttonPressed_, which the controller also reads when back or a dimmer tap closes the popup,
 * to decide whether the confirm path still has to run. Showing views, playing sound and running
 * actions may destroy the popup, so handles are tested again before its members are used.
 */
#include "meta/shell/popups/controller_zvm_display_score.h"

#include <string>

#include "account/profile/ui_avatar.h"
#include "data/items/profile_data.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "ui/kit/manager_sound.h"

namespace ZVM::Shell {

namespace controller_zvm_display_score {

// Gives 0 for a slot that has no entry and for a player without avatar info.
int32_t Slot(const ZVM_Avatar_Info* info, Corvel::Shared::INVENTORY slot) {
  int32_t id = 0;
  if (info != nullptr) info->TryGetValue(slot, id);
  return id;
}

void Show(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* view = label.Get()) view->SetText(text);
}

void Tint(const eng::ObjPtr<eng::Label>& label, const eng::Color& color) {
  if (eng::Label* view = label.Get()) view->SetColor(color);
}

void Activate(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* view = object.Get()) view->SetActive(active);
}

// Switches the button's whole object on or off; whether it reacts to taps is set apart from this,
// in SetButtonSpinner.
void ShowButton(const eng::ObjPtr<eng::Button>& button, bool shown) {
  if (eng::Button* view = button.Get()) view->GetSceneObject()->SetActive(shown);
}

}  // namespace controller_zvm_display_score

// ---- Elements_UI_DisplayScore_Popup ------------------------------------------------------------

void Elements_UI_DisplayScore_Popup::WireButtons() {
  // Init can run again on the same layout; without this flag every run would add another pair of
  // listeners.
  if (wired_) return;
  wired_ = true;
  // The listeners keep a handle, not a plain pointer, and look it up on the tap, so a tap after
  // the popup is gone does nothing. They call the methods, which read the actions of the latest
  // Init.
  const eng::ObjPtr<Elements_UI_DisplayScore_Popup> self(this);
  if (eng::Button* button = comfirmBtn.Get()) {
    button->OnClick().AddListener(rt::Delegate<void()>([self] {
      if (Elements_UI_DisplayScore_Popup* popup = self.Get()) popup->EndGame();
    }));
  }
  if (eng::Button* button = retryBtn.Get()) {
    button->OnClick().AddListener(rt::Delegate<void()>([self] {
      if (Elements_UI_DisplayScore_Popup* popup = self.Get()) popup->Retry();
    }));
  }
}

void Elements_UI_DisplayScore_Popup::Init(int32_t score, int32_t timeBonus, int32_t coachScore,
                                          const ZVM_Avatar_Info* avatarInfo, bool retry,
                                          Action closeAction, Action retryAction) {
  namespace d = controller_zvm_display_score;
  using Corvel::Shared::INVENTORY;
  const eng::ObjPtr<Elements_UI_DisplayScore_Popup> self(this);
  WireButtons();
  if (Corvel::Account::UIAvatar* view = avatar.Get()) {
    view->Set(Corvel::Item::ProfileData::Create(
        d::Slot(avatarInfo, INVENTORY::AVATAR), d::Slot(avatarInfo, INVENTORY::BORDER),
        d::Slot(avatarInfo, INVENTORY::BACKGROUND), 0, 0, nullptr, ""));
  }
  // New actions and a cleared flag belong together: the flag left from an earlier match would make
  // both buttons dead.
  _closeAction = std::move(closeAction);
  _retryAction = std::move(retryAction);
  buttonPressed_ = false;

  // The margin counts on top of the score, but a loss does not subtract. Score 1200 against 1000
  // with bonus 50 gives margin 200 and total 1450; score 800 against 1000 gives margin -200, shown
  // as 0, and total 850. A draw has margin 0 and counts as won.
  const int32_t margin = score - coachScore;
  const bool lost = margin < 0;
  const int32_t total = score + (lost ? 0 : margin) + timeBonus;
  d::Show(textMatchPointDifference, lost ? "0" : std::to_string(margin));
  if (eng::Image* image = scoreBg.Get())
    image->SetSprite(lost ? spriteSettleScoreGray : spriteSettleScore);
  // The robot's picture goes the opposite way to the player's: when the player loses, the robot's
  // is the coloured one and the player's the gray one.
  if (eng::Image* image = scoreBgRobot.Get()) {
    image->SetSprite(lost ? spriteSettleScoreRobot : spriteSettleScoreGrayRobot);
  }
  // Activating an object can run code that closes the popup, hence the handle test after each of
  // these steps.
  d::Activate(specialEffects, !lost);
  if (!self) return;
  d::Activate(victory, !lost);
  if (!self) return;
  d::Activate(defeated, lost);
  if (!self) return;
  // The tips appear after a loss that can be retried, not after a final one.
  d::Activate(tipsText, lost && retry);
  if (!self) return;
  const eng::Color& mine = lost ? loseColor : winColor;
  const eng::Color& theirs = lost ? winColor : loseColor;
  d::Tint(textYourScore, mine);
  d::Tint(textYouTitle, mine);
  d::Tint(textCoachScore, theirs);
  d::Tint(textRobotTitle, theirs);
  d::Show(textMyScore, std::to_string(score));
  d::Show(textYourScore, std::to_string(score));
  d::Show(textTimeBonus, std::to_string(timeBonus));
  d::Show(textTotalScore, std::to_string(total));
  d::Show(textCoachScore, std::to_string(coachScore));
  // One of the two buttons is shown: retry when it is offered, otherwise confirm.
  d::ShowButton(retryBtn, retry);
  if (!self) return;
  d::ShowButton(comfirmBtn, !retry);
  if (!self) return;
  // Without a living sound manager the result is shown silently. The sound follows the same rule
  // as the banner, so a draw plays the winning sound.
  if (::Util::Runtime::Singleton<Corvel::UIKit::Manager_Sound>::IsValidInstance()) {
    Corvel::UIKit::Manager_Sound::Instance().PlaySound(
        score < coachScore ? "losePopup" : "S_SOLI_WIN", 1.0f);
    if (!self) return;
  }
  // Undoes the lock that a button press of an earlier match left behind.
  SetButtonSpinner(false);
}

// Both buttons are locked together, the hidden one included.
void Elements_UI_DisplayScore_Popup::SetButtonSpinner(bool spinner) {
  for (const eng::ObjPtr<eng::Button>* button : {&comfirmBtn, &retryBtn}) {
    if (eng::Button* view = button->Get()) view->SetInteractable(!spinner);
  }
}

// The flag is set before the action runs, so a second tap, or a dismissal started inside the
// action, does not run it again. Retry uses the same flag, so one of the two paths is taken, not
// both.
void Elements_UI_DisplayScore_Popup::EndGame() {
  if (buttonPressed_) return;
  buttonPressed_ = true;
  SetButtonSpinner(true);
  // Runs a copy, because the action may destroy the popup and with it the member that holds the
  // function.
  const Action action = _closeAction;
  if (action) action();
}

void Elements_UI_DisplayScore_Popup::Retry() {
  if (buttonPressed_) return;
  buttonPressed_ = true;
  SetButtonSpinner(true);
  const Action action = _retryAction;
  if (action) action();
}

// Covers the object handles. The sprites are shared assets and the colours plain values, so they
// are not listed.
void Elements_UI_DisplayScore_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  for (eng::ObjPtr<eng::Label>* label :
       {&textMyScore, &textYourScore, &textTimeBonus, &textTotalScore, &textCoachScore,
        &textMatchPointDifference, &textYouTitle, &textRobotTitle}) {
    remap.Remap(*label);
  }
  remap.Remap(scoreBg);
  remap.Remap(scoreBgRobot);
  remap.Remap(avatar);
  for (eng::ObjPtr<eng::SceneObject>* object : {&specialEffects, &victory, &defeated, &tipsText})
    remap.Remap(*object);
  remap.Remap(comfirmBtn);
  remap.Remap(retryBtn);
}

// ---- Controller_ZVM_DisplayScore -------------------------------------------------------------

void Controller_ZVM_DisplayScore::Init(int32_t score, int32_t timeBonus, int32_t coachScore,
                                       const ZVM_Avatar_Info* avatarInfo, bool retry,
                                       Action closeAction, Action retryAction) {
  // Without a layout on screen nothing is set up and both actions are dropped. Other layouts are
  // not filled.
  Elements_UI_DisplayScore_Popup* layout = currentlyDisplayedElement();
  if (layout == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_DisplayScore> self(this);
  // The caller's retry runs first and the popup is dismissed afterwards, if it still exists. The
  // close action gets no such wrapper, so pressing confirm does not dismiss the popup from here.
  Action wrapped = [self, retryAction = std::move(retryAction)] {
    if (retryAction) retryAction();
    if (Controller_ZVM_DisplayScore* popup = self.Get()) popup->Dismiss();
  };
  layout->Init(score, timeBonus, coachScore, avatarInfo, retry, std::move(closeAction),
               std::move(wrapped));
}

void Controller_ZVM_DisplayScore::Dismiss() {
  // Without a UI manager the call does nothing.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

// Shared by back and the dimmer tap. With no button pressed, the close action runs first and the
// popup is then dismissed if it survived. After a press, or without a layout, it is dismissed
// straight away, so a close action that has run is not run again.
void Controller_ZVM_DisplayScore::DismissFromOutside() {
  const eng::ObjPtr<Controller_ZVM_DisplayScore> self(this);
  Elements_UI_DisplayScore_Popup* layout = currentlyDisplayedElement();
  if (layout != nullptr && !layout->buttonPressed()) {
    layout->EndGame();
    if (!self) return;
  }
  Dismiss();
}

bool Controller_ZVM_DisplayScore::HandleBackButtonPressed() {
  DismissFromOutside();
  return true;
}

// Without a layout on screen there are no parameters, and the caller gets null; the same holds for
// the target below.
const KVX::KVXPresentationParams* Controller_ZVM_DisplayScore::GetPresentationParams() {
  Elements_UI_DisplayScore_Popup* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_DisplayScore::GetPresentationTarget() {
  Elements_UI_DisplayScore_Popup* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
}

// ---- IconEnable -------------------------------------------------------------------------------

void IconEnable::OnEnable() {
  GetSceneObject()->SetActive(true);
}

}  // namespace ZVM::Shell
