/*
 * Runs the withdrawal wizard: it links the steps into a chain, keeps the current one running and
 * moves between them. A move has two halves: SetStep asks the current step to exit with a reason,
 * and that step's OnExit calls back OnExitStep, which picks the target and enters it. _isChanging
 * marks a move under way; it pauses the current step and is what makes OnExitStep accept the call.
 * Message boxes and server calls are awaited in coroutines that hold a guarded pointer, since the
 * wizard may close meanwhile.
 */
#include "cash/withdraw/withdraw_ui_common.h"

#include <utility>

#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/windows/top_common_menu.h"

namespace UI::Popup::Withdraw {

namespace withdraw_ui_common_detail {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::UIKit::Manager_UI_Popup;
using Ports = Corvel::Util::FoundationPorts;
using Wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service;

// Holds the one port that all wizards share. The static's initialiser registers the reset hook
// once, on the first call, so that no port is carried over a static reset. The port is null until
// SetWizardPort sets it, so callers test it.
std::shared_ptr<IWithdrawWizardPort>& AccountPort() {
  static std::shared_ptr<IWithdrawWizardPort> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(on);
}

// Returns the client's own record by reference, so a status written here outlasts the wizard.
Corvel::Data::Able_User_Withdraw& Withdrawal() {
  return Manager_Client_Info::Instance().Able_User_Withdraw();
}

// Picks the payouts for which NextStep shows the e-mail address and asks first. A check is not
// among them and moves on without the question.
bool IsEmailPayout(S::WITHDRAWAL_TYPE type) {
  return type == S::WITHDRAWAL_TYPE::PAYPAL || type == S::WITHDRAWAL_TYPE::AMAZON_GIFT ||
         type == S::WITHDRAWAL_TYPE::VENMO;
}

}  // namespace withdraw_ui_common_detail

using namespace withdraw_ui_common_detail;

// ---- steps --------------------------------------------------------------------------------

Step_UI_Common_Withdraw* Step_UI_Common_Withdraw::Next() {
  // Passes over skipped steps by recursion: if the verification and personal steps both skip, Next
  // on the amount step returns the method step. The result is null when no step is left, and the
  // recursion relies on the links ending in null.
  Step_UI_Common_Withdraw* next = _next.Get();
  if (next && next->Skip()) return next->Next();
  return next;
}

Step_UI_Common_Withdraw* Step_UI_Common_Withdraw::Prev() {
  Step_UI_Common_Withdraw* prev = _prev.Get();
  if (prev && prev->Skip()) return prev->Prev();
  return prev;
}

void Step_UI_Common_Withdraw::OnExit(ChangeStepReason reason) {
  // The step is hidden before the wizard hears of the exit, because OnExitStep may enter another
  // step or remove the whole popup.
  GetSceneObject()->SetActive(false);
  if (Withdraw_UI_Common* main = _main.Get()) main->OnExitStep(this, reason);
}

void Step_UI_Common_Withdraw::SetLink(Step_UI_Common_Withdraw* next,
                                      Step_UI_Common_Withdraw* prev) {
  _next = next;
  _prev = prev;
}

void Step_UI_Common_Withdraw::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_next);
  remap.Remap(_prev);
  remap.Remap(_main);
}

// ---- the frame ----------------------------------------------------------------------------

void Withdraw_UI_Common::SetWizardPort(std::shared_ptr<IWithdrawWizardPort> port) {
  AccountPort() = std::move(port);
}

std::shared_ptr<IWithdrawWizardPort> Withdraw_UI_Common::WizardPort() {
  return AccountPort();
}

// Shows the description even if an earlier step hid it, so a step without one has to call
// HidePageDescription after this.
void Withdraw_UI_Common::SetTitle(const std::string& titleKey, const std::string& descKey) {
  if (eng::Label* title = textTitle.Get()) title->SetText(Ports::GetString(titleKey));
  Show(PageDescRoot, true);
  if (eng::Label* desc = textPageDesc.Get()) {
    desc->SetText(Ports::GetString(descKey));
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of(desc->GetSceneObject()));
  }
}

void Withdraw_UI_Common::HidePageDescription() {
  Show(PageDescRoot, false);
}

void Withdraw_UI_Common::SetConfirmButtonText(const std::string& key) {
  if (eng::Label* label = textConfirmButton.Get()) label->SetText(Ports::GetString(key));
}

void Withdraw_UI_Common::SetConfirmButton(bool enable) {
  if (eng::Button* button = buttonConfirm.Get()) button->SetInteractable(enable);
}

void Withdraw_UI_Common::SetCloseButton(bool active) {
  Show(buttonClose, active);
}
void Withdraw_UI_Common::SetHomeButton(bool active) {
  Show(buttonHome, active);
}
void Withdraw_UI_Common::SetReadMore(bool active) {
  Show(readMoreRedDot, active);
}

// ---- opening and closing ------------------------------------------------------------------

void Withdraw_UI_Common::OnEnter() {
  if (auto* missions = Corvel::Manager_CashMission::Instance()) {
    missions->UpdateWithdrawEndTime();
    missions->ClearExpiredWithdraw();
  }
  // The base call may end in the popup being destroyed, so self is tested before members are
  // touched.
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  Corvel::UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  Init();
  LinkSteps();
  // Drops what an earlier opening left behind. With no current step, SetStep enters the amount
  // step directly instead of asking an old one to exit.
  _currentStep = nullptr;
  _isChanging = false;
  _toFirstStep = false;
  SetStep(FindStep(AmountStepName), ChangeStepReason::MoveNext);
  if (!self) return;
  _isSaveAccount = false;
  InitStartPanel();
}

void Withdraw_UI_Common::Init() {
  Withdrawal().Apply(Manager_Client_Info::Instance().Info_User_Login_Account().VerifiedEmail());
}

// Links neighbours by their place in the list. Of five steps, index 0 gets only a next, 1 to 3 get
// both and 4 gets neither. Index 3 still points on to 4, so completion can be reached but not left
// backwards. A null entry is passed over and ends the chain for its neighbours.
void Withdraw_UI_Common::LinkSteps() {
  const std::size_t count = steps.size();
  for (std::size_t i = 0; i < count; ++i) {
    Step_UI_Common_Withdraw* step = steps[i].Get();
    if (!step) continue;
    step->SetMain(this);
    if (count > 1 && i + 1 == count) {
      step->SetLink(nullptr, nullptr);  // the last step: no way back, no way on
    } else {
      step->SetLink(i + 1 < count ? steps[i + 1].Get() : nullptr,
                    i > 0 ? steps[i - 1].Get() : nullptr);
    }
  }
}

void Withdraw_UI_Common::InitStartPanel() {
  // The refresh is started without waiting for it; the panel is filled from the currency info the
  // client holds at this point.
  eng::task::Forget(Corvel::Outgame::Process_Outgame::Instance().UpdateWallet());
  currencyInfo = Manager_Client_Info::Instance().Info_User_Currency().Get();
  for (const auto* panel :
       {&DisplayPanel, &ConfirmPanel, &WithdrawPanel, &TutorialPanel, &LoadingPanel})
    Show(*panel, false);
  if (Corvel::Exchanage_Cash_Start* start = StartPanel.Get()) {
    start->SetScrolle();
    start->InitInfo(Corvel::CashMissionConfigsManager::ExchanagesLists(), currencyInfo);
    start->GetSceneObject()->SetActive(true);
  }
}

void Withdraw_UI_Common::OnExit() {
  Corvel::UIKit::UICorvelPopup::OnExit();
  if (_isSaveAccount) {
    if (const std::shared_ptr<IWithdrawWizardPort> port = AccountPort())
      port->AfterSaveAccountProcess();
  }
}

// Closes in two passes. With a step open it only asks that step to exit; OnExitStep then clears
// the current step and calls Remove again, which now finds none and closes the popup.
void Withdraw_UI_Common::Remove() {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (!current) {
    Corvel::UIKit::UICorvelPopup::Remove();
    return;
  }
  // Without this flag OnExitStep would ignore the exit, and the popup would stay open.
  _isChanging = true;
  current->Exit(ChangeStepReason::Exit);
}

// True from PrevStep means the press was dealt with, either by going back or by a step that
// refuses to be left. The popup stays open in both cases.
bool Withdraw_UI_Common::OnBackButton() {
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  if (PrevStep()) return false;
  if (!self) return false;
  Remove();
  if (!self) return false;
  return Corvel::UIKit::UICorvelPopup::OnBackButton();
}

void Withdraw_UI_Common::LateUpdate() {
  if (_isChanging) return;
  if (Step_UI_Common_Withdraw* current = _currentStep.Get()) current->Do();
}

// ---- step control -------------------------------------------------------------------------

Step_UI_Common_Withdraw* Withdraw_UI_Common::FindStep(const std::string& name) const {
  for (const auto& step : steps) {
    if (step && step->StepName() == name) return step.Get();
  }
  return nullptr;
}

// Enters the given step only if there is no current one. Otherwise the argument is just compared
// by name, and OnExitStep works out the target from the reason, so this moves to a neighbour. A
// jump to the start goes through FirstStep.
void Withdraw_UI_Common::SetStep(Step_UI_Common_Withdraw* step, ChangeStepReason reason) {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (!current) {
    _isChanging = true;
  } else {
    _isChanging = step == nullptr || step->StepName() != current->StepName();
    if (!_isChanging) return;
  }
  if (current) {
    current->Exit(reason);
    return;
  }
  if (!step) {
    _isChanging = false;
    return;
  }
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  _currentStep = step;
  step->Enter();
  if (self) _isChanging = false;
}

void Withdraw_UI_Common::OnExitStep(Step_UI_Common_Withdraw* step, ChangeStepReason reason) {
  // Ignores an exit that did not come from a move of the wizard's own.
  if (!_isChanging || !step) return;
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  if (reason == ChangeStepReason::Exit) {
    _currentStep = nullptr;
    _isChanging = false;
    _toFirstStep = false;
    Remove();
    return;
  }
  Step_UI_Common_Withdraw* target = nullptr;
  // The request from FirstStep wins over the reason. It is used up here so that the next move
  // follows the links again.
  if (_toFirstStep) {
    _toFirstStep = false;
    target = FindStep(AmountStepName);
  } else {
    target = reason == ChangeStepReason::MoveNext ? step->Next() : step->Prev();
  }
  _currentStep = target;
  if (target) {
    target->Enter();
    if (!self) return;
  }
  _isChanging = false;
}

// Returns true when the press was handled, which includes a step that refuses to go on and a
// question still open. False means there is no current or no next step, and tells the caller to
// close the wizard.
bool Withdraw_UI_Common::NextStep() {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (!current) return false;
  if (!current->CanMoveToNext()) return true;
  if (current->StepName() == MethodStepName && IsEmailPayout(Withdrawal().Type)) {
    auto* box = Manager_UI_Popup::GetMessageBox2_OkNo(true);
    if (!box) return true;
    box->SetTitleLocalizeKey("account_withdraw_apply_popup_title");
    box->SetMessage(Withdrawal().InformEmail + "\n\n" +
                    Ports::GetString("account_withdraw_apply_popup_text"));
    box->SetOkButtonLocalizeKey("account_withdraw_apply_popup_button");
    box->SetNoButtonLocalizeKey("System_Cancel_Button");
    const eng::ObjPtr<Withdraw_UI_Common> self(this);
    const eng::ObjPtr<Step_UI_Common_Withdraw> asked(current);
    // The answer may come late, so the move is made only if the step that asked is still the
    // current one.
    box->SetOnOk([self, asked] {
      if (!self || !asked || self->_currentStep.Get() != asked.Get()) return;
      if (Step_UI_Common_Withdraw* next = asked->Next())
        self->SetStep(next, ChangeStepReason::MoveNext);
    });
    return true;
  }
  if (Step_UI_Common_Withdraw* next = current->Next()) {
    SetStep(next, ChangeStepReason::MoveNext);
    return true;
  }
  return false;
}

bool Withdraw_UI_Common::PrevStep() {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (!current) return false;
  if (!current->CanMoveToPrev()) return true;
  Step_UI_Common_Withdraw* prev = current->Prev();
  if (!prev) return false;
  SetStep(prev, ChangeStepReason::MovePrev);
  return true;
}

// Returns to the amount step from wherever the wizard is. The reason given to Exit does not choose
// the target, because _toFirstStep is looked at first. Called on the amount step, it leaves that
// step and enters it again.
void Withdraw_UI_Common::FirstStep() {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (!current) {
    SetStep(FindStep(AmountStepName), ChangeStepReason::MoveNext);
    return;
  }
  _toFirstStep = true;
  _isChanging = true;
  current->Exit(ChangeStepReason::MoveNext);
}

// ---- buttons ------------------------------------------------------------------------------

void Withdraw_UI_Common::OnClickedConfirm() {
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  if (!NextStep() && self) Remove();
}

// Goes one step back and closes the wizard only when there is none, as on the amount and
// completion steps. The flag is set in both cases, through the manager and not a member, since
// Remove may have ended the wizard.
void Withdraw_UI_Common::OnClickedClose() {
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  if (!PrevStep() && self) Remove();
  if (Manager_Client_Info::IsValidInstance())
    Manager_Client_Info::Instance().Info_User_Local().SetIsFirstOpenwithDrawPanel(true);
}

void Withdraw_UI_Common::OnClickHome() {
  Step_UI_Common_Withdraw* current = _currentStep.Get();
  if (current && current->StepName() == CompleteStepName) {
    Remove();
    return;
  }
  eng::task::Forget(HomeAsync(eng::ObjPtr<Withdraw_UI_Common>(this)));
}

eng::task::Task<void> Withdraw_UI_Common::HomeAsync(eng::ObjPtr<Withdraw_UI_Common> self) {
  auto* box = Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!box) co_return;
  box->SetTitleLocalizeKey("withdraw_home_popup_title");
  box->SetMessageLocalizeKey("withdraw_home_popup_text");
  box->SetOkButtonLocalizeKey("withdraw_home_popup_yes_button");
  box->SetNoButtonLocalizeKey("withdraw_home_popup_no_button");
  const auto answer = co_await box->GetResultAsync();
  if (self && answer == Corvel::UIKit::eBox_UI_Message2_Result::Ok) self->Remove();
}

// ---- the account gate ---------------------------------------------------------------------

void Withdraw_UI_Common::SaveAccount() {
  eng::task::Forget(SaveAccountAsync(eng::ObjPtr<Withdraw_UI_Common>(this)));
}

eng::task::Task<void> Withdraw_UI_Common::SaveAccountAsync(eng::ObjPtr<Withdraw_UI_Common> self) {
  // The local shared_ptr keeps the port alive during the wait, even if SetWizardPort replaces it
  // meanwhile.
  const std::shared_ptr<IWithdrawWizardPort> port = AccountPort();
  if (!port) co_return;
  co_await port->OpenSaveAccount();
  if (self) self->OnSaveAccountComplete();
}

void Withdraw_UI_Common::OnSaveAccountComplete() {
  if (!Manager_Client_Info::Instance().Info_User_Login_Account().IsAnyPlatformConnected()) return;
  // Set before NextStep, because that may lead to Remove, and OnExit reads the flag to run the
  // port's follow-up.
  _isSaveAccount = true;
  const eng::ObjPtr<Withdraw_UI_Common> self(this);
  if (!NextStep() && self) Remove();
  if (const std::shared_ptr<IWithdrawWizardPort> port = AccountPort()) port->CompleteAchieve();
}

// ---- cancelling a pending withdrawal ------------------------------------------------------

void Withdraw_UI_Common::OpenCancelWithdrawPopup() {
  eng::task::Forget(CancelWithdrawPopupAsync(eng::ObjPtr<Withdraw_UI_Common>(this)));
}

eng::task::Task<void> Withdraw_UI_Common::CancelWithdrawPopupAsync(
    eng::ObjPtr<Withdraw_UI_Common> self) {
  const std::string message =
      rt::Format("{0}\n{1}",
                 Ports::GetStringFormat("withdraw_cancel_popup_reference_number_text",
                                        Withdrawal().WithdrawID),
                 Ports::GetString("withdraw_cancel_popup_text"));
  auto* box = Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!box) co_return;
  box->SetTitleLocalizeKey("withdraw_cancel_popup_title");
  box->SetMessage(message);
  box->SetOkButtonLocalizeKey("withdraw_cancel_popup_yes_button");
  box->SetNoButtonLocalizeKey("replay_exit_popup_no_button");
  const auto answer = co_await box->GetResultAsync();
  if (self && answer == Corvel::UIKit::eBox_UI_Message2_Result::Ok) self->CancelWithdraw();
}

void Withdraw_UI_Common::CancelWithdraw() {
  if (_cancelling) return;  // one cancel call at a time, never repeated by itself
  _cancelling = true;
  eng::task::Forget(CancelWithdrawAsync(eng::ObjPtr<Withdraw_UI_Common>(this)));
}

eng::task::Task<void> Withdraw_UI_Common::CancelWithdrawAsync(
    eng::ObjPtr<Withdraw_UI_Common> self) {
  rt::Ref<S::Result_Withdrawal> response =
      co_await Wrapper::Instance()->WithdrawalCancel(Withdrawal().WithdrawID);
  // Released as soon as the reply is in, whatever it says, so the user can try again after a
  // failure.
  if (self) self->_cancelling = false;
  if (!response) {
    // The cancel may have gone through: the wrapper has shown its failure; the status stays
    // processing until the server's own record is read again.
    Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::PROCESSING);
    eng::task::Forget(ReadWithdrawal());
    co_return;
  }
  if (!response->IsSuccess()) {
    // A refusal brings the server's status if it carries data; without data the withdrawal counts
    // as still processing.
    Withdrawal().SetStatus(response->currentWithdrawalData ? response->currentWithdrawalData->status
                                                           : S::WITHDRAWAL_STATUS::PROCESSING);
    Manager_UI_Popup::GetErrorMessageBox_OK(std::string("INVALID_WITHDRAWAL_CANCLE"), std::string(),
                                            eUILayer::SYSTEM, {}, {}, true)
        ->Forget();
    co_return;
  }
  // From here the cancel has succeeded, so the balance and status are updated even if the wizard
  // has closed.
  Manager_Client_Info::Instance().Apply(response->infoCurrency);
  if (UIManager::IsValidInstance()) {
    if (auto* top = UIManager::Instance()->GetUIBase<Corvel::UI::Top_Common_Menu>(eUILayer::BASE))
      top->UpdateCurrencyInfo(response->infoCurrency);
  }
  Withdrawal().SetStatus(S::WITHDRAWAL_STATUS::NONE);
  auto* box = Manager_UI_Popup::GetMessageBox2_Ok(true, Corvel::UIKit::TipType::None);
  if (box) {
    box->SetTitleLocalizeKey("withdraw_cancel_complete_popup_title");
    box->SetMessageLocalizeKey("withdraw_cancel_complete_popup_text");
    box->SetOkButtonLocalizeKey("withdraw_cancel_complete_popup_button");
    co_await box->GetResultAsync();
  }
  // The cancel sentences are on the amount and completion steps. Neither has a step before it, so
  // this closes the wizard instead of going back.
  if (self) self->OnClickedClose();
}

eng::task::Task<void> Withdraw_UI_Common::ReadWithdrawal() {
  rt::Ref<S::Info_Withdrawal> info = co_await Wrapper::Instance()->Info_Withdrawal();
  if (info && info->IsSuccess() && Manager_Client_Info::IsValidInstance())
    Manager_Client_Info::Instance().Apply(info);
}

// _currentStep is not passed on, as OnEnter sets it to null before the first step is entered.
void Withdraw_UI_Common::RemapReferences(const eng::ObjectRemap& remap) {
  Corvel::UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(textTitle);
  remap.Remap(textPageDesc);
  remap.Remap(PageDescRoot);
  for (auto& step : steps) remap.Remap(step);
  remap.Remap(buttonConfirm);
  remap.Remap(textConfirmButton);
  remap.Remap(buttonClose);
  remap.Remap(buttonHome);
  remap.Remap(readMoreRedDot);
  remap.Remap(StartPanel);
  remap.Remap(DisplayPanel);
  remap.Remap(ConfirmPanel);
  remap.Remap(WithdrawPanel);
  remap.Remap(TutorialPanel);
  remap.Remap(LoadingPanel);
}

}  // namespace UI::Popup::Withdraw
