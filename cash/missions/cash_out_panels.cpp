/*
 * Drives the cash-out screens, from the list of cash levels to a paid request and its follow-up
 * missions. The start panel fills one item per level; a click on an affordable level opens the
 * entry panel, which hands the account text to the confirm panel, which after a short wait asks
 * the withdraw panel to claim. The claim sends the request, stores the new cycle through
 * CashExchangeManager, then closes the two panels before it and refills the start panel with the
 * returned balance. A level whose cycle is still running skips entry and confirm and opens the
 * withdraw panel directly. The panels share no cycle state of their own: they read the records
 * from the manager again and keep copies.
 */
#include "cash/missions/cash_out_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/core/expansion.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel {

namespace cash_out_panels_detail {

using Ports = Corvel::Util::FoundationPorts;

// A handle that is unset or whose object is gone is skipped, so a panel can leave out parts it
// does not have.
void Activate(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* target = label.Get()) target->SetText(text);
}

// The whole seconds left until `end` by the local clock, rounded up.
int SecondsUntil(const rt::DateTime& end) {
  // Rounding up matters to Cash_Start::StartCountdown, which calls InitInfo again at 0 seconds.
  // With 0.4 s left this gives 1 and a timer is started; a 0 would send InitInfo and
  // StartCountdown calling each other until the end had really passed.
  const double seconds = (end - rt::DateTime::Now()).TotalSeconds();
  return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds));
}

// The records keep their times as text holding epoch seconds; comparisons go through this
// conversion.
rt::DateTime RecordTime(const std::string& text) {
  return DX::Expansion::FromEpochSeconds(text);
}

std::string Converted(const rt::Decimal& amount) {
  return Ports::ExchangeRateConversion(amount).ToString();
}

}  // namespace cash_out_panels_detail

using namespace cash_out_panels_detail;

std::string CashText(int32_t amount) {
  return DX::Expansion::FormatDividedValue(amount, {});
}

// The decimal built here is 0.9, so the text shows 90% of the amount with the fraction dropped: 15
// gives 13.5 and then 13. This is for display; the claim sends the full level.
std::string AfterTaxText(int32_t amount) {
  const rt::Decimal afterTax =
      rt::Decimal::Truncate(rt::Decimal(amount) * rt::Decimal(9, 0, 0, false, 1));
  return DX::Expansion::FormatDollarInExchange(rt::Decimal::ToInt32(afterTax));
}

// Types 1 and 2 take their icon from the currency manager by name. Every other type, 0 included,
// falls back to the sprite passed in.
void SetPlatformIcon(eng::Image* image, int32_t payType,
                     const std::shared_ptr<eng::Sprite>& payPalSprite) {
  if (!image) return;
  if (payType == 1 || payType == 2) {
    UIKit::Manager_Currency::Instance().ChangeImageIcon(
        image, payType == 1 ? "PaymentPlatform2" : "PaymentPlatform3");
  } else {
    image->SetSprite(payPalSprite);
  }
}

// The two images are independent and either may be null: the first is set from this set's own
// icons, the second follows the rules of SetPlatformIcon.
void PlatformSprites::Set(eng::Image* payIcon, eng::Image* exchangeIcon, int32_t payType) const {
  if (payIcon)
    payIcon->SetSprite(payType == 1 ? CashAppIcon : payType == 2 ? PayTMIcon : PayPalIcon);
  SetPlatformIcon(exchangeIcon, payType, PayPalSprite);
}

// The input background is moved under the tooltip's object once the tooltip exists. Without a
// tooltip or a UI manager the background stays where it is.
void ShowCashTooltip(eng::LayoutRect* target, const std::string& text) {
  UI::Popup_UI_Tool_Tip* tooltip =
      UI::Popup_UI_Tool_Tip::GetUITooltip(target, text, eUILayer::SYSTEM);
  if (!tooltip || !UIManager::IsValidInstance()) return;
  if (TransparentInputBG* blocker = UIManager::Instance()->InputBg()) {
    blocker->SetParent(tooltip->GetSceneObject(), false, false);
  }
}

// ---- one cash level -----------------------------------------------------------------------

rt::Decimal Cash_Start::Balance() const {
  // Without currency information the balance counts as zero, which leaves a level with a positive
  // amount locked.
  return _fundController ? _fundController->cash : rt::Decimal::Zero;
}

// Puts the item into one of three states, tested in this order: a cycle still running (timed
// panel), a balance that covers the level (claimed panel), otherwise locked with a progress bar.
// It can be called again at any time, and the item's own countdown does so when the cycle ends, so
// each branch sets all three panels.
void Cash_Start::InitInfo(int32_t payType, rt::Ref<Shared::Currency_Info> fundManager,
                          int32_t cashAmount, Action action) {
  _isTiming = false;
  _payType = payType;
  _fundController = std::move(fundManager);
  _needCash = cashAmount;
  _action = std::move(action);
  SetText(CashMoneyAmount, CashText(_needCash));
  SetText(ExchangeMoneyAmount,
          Ports::GetString("NEW_WITHDRAWAL_INTERFACE_6") + CashText(_needCash));
  sprites.Set(PayIcon.Get(), ExchangePlatformIcon.Get(), _payType);
  const Data_CashExchange* newest = CashExchangeManager::GetCashExchanage(_needCash);
  // The record is copied, so the item does not depend on the manager's pointer staying valid after
  // this call.
  _data = newest ? std::optional<Data_CashExchange>(*newest) : std::nullopt;
  _datas = CashExchangeManager::GetCashExchanages(_needCash);
  Activate(timeText, false);
  if (_data && RecordTime(_data->endTime) > rt::DateTime::Now()) {
    Activate(LockPanel, false);
    Activate(ClaimedPanel, false);
    Activate(TimedPanel, true);
    _isTiming = true;
    // The markers get no slider here because the item sets its own bar below, where it also hides
    // it once the missions are done.
    ShowPhaseMarkers(Manager_CashMission::Instance()->GetGearAndPhaseStage(_needCash), completed,
                     inProgress, toBeActivated, nullptr);
    const auto finished =
        std::count_if(_datas.begin(), _datas.end(), [](const auto& r) { return r.finish; });
    // True while at least one mission of the cycle is unfinished: 2 of 3 finished gives true, 3 of
    // 3 gives false. An empty list also gives false. OnClick uses the result to choose where a
    // click leads.
    isProgress = !_datas.empty() && finished < static_cast<std::ptrdiff_t>(_datas.size());
    if (eng::Slider* bar = sliderCashMission.Get()) {
      bar->GetSceneObject()->SetActive(isProgress);
      const int32_t p = Manager_CashMission::Instance()->GetGearAndPhaseStage(_needCash);
      // Stage 1 puts the bar at the start, stage 2 in the middle, and any other stage at the end.
      bar->SetValue(p == 1 ? 0.0f : p == 2 ? 0.5f : 1.0f);
    }
    Activate(timeText, !isProgress);
    // Must stay the last step of this branch: if the end has passed since the test above,
    // StartCountdown calls InitInfo again at once, and anything set after it would overwrite the
    // new state.
    StartCountdown();
    return;
  }
  Activate(TimedPanel, false);
  // A balance equal to the level is enough; OnClick draws the line at the same place.
  if (Balance() >= rt::Decimal(_needCash)) {
    Activate(LockPanel, false);
    Activate(ClaimedPanel, true);
    return;
  }
  Activate(ClaimedPanel, false);
  Activate(LockPanel, true);
  // Avoids a division by zero. A level of 0 gets this far only with a negative balance, as any
  // other balance has already met it.
  const rt::Decimal ratio = _needCash == 0 ? rt::Decimal::Zero : Balance() / rt::Decimal(_needCash);
  if (eng::Slider* bar = LockMoneySlider.Get()) {
    // A ratio under 0.1 is drawn as an empty bar: 5 of 100 shows 0, while 25 of 100 shows 0.25.
    bar->SetValue(ratio < rt::Decimal(1, 0, 0, false, 1)
                      ? 0.0f
                      : static_cast<float>(rt::Decimal::ToDouble(ratio)));
  }
  SetText(LockMoney, Util::Extension::ToCashText(Balance(), true) + " / " + CashText(_needCash));
}

// Counts down to the end of the copied record and then runs InitInfo again with the item's current
// values, which moves it out of the timed state. With no time left that happens at once, even
// without a timer; with time left but no timer nothing is scheduled. The callback holds a guarded
// pointer, so a timer that fires after the item is destroyed does nothing.
void Cash_Start::StartCountdown() {
  Component_Corvel_Timer* timer = TimedTimer.Get();
  if (timer) timer->Reset();
  const int seconds = _data ? SecondsUntil(RecordTime(_data->endTime)) : 0;
  eng::ObjPtr<Cash_Start> self(this);
  const auto ended = [self] {
    if (!self.IsAlive()) return;
    self->InitInfo(self->_payType, self->_fundController, self->_needCash, self->_action);
  };
  if (seconds <= 0 || !timer) {
    if (seconds <= 0) ended();
    return;
  }
  timer->StartTimer(seconds, ended);
}

// Looks the newest record up again instead of using the copy from InitInfo, so the click follows
// the cycle as it is now. A running cycle comes first, whatever the balance: unfinished missions
// open the cycle through the action, finished ones go to the mission manager. Without a running
// cycle the balance decides between a tooltip and a new request.
void Cash_Start::OnClick() {
  if (_isTutorial) return;
  const Data_CashExchange* newest = CashExchangeManager::GetCashExchanage(_needCash);
  if (newest && rt::DateTime::Now() < RecordTime(newest->endTime)) {
    if (isProgress) {
      // The action is copied before the call, so the running callable survives if the call leads
      // to InitInfo replacing _action.
      const Action action = _action;
      if (action) action(_needCash, newest->payType, true);
    } else {
      Manager_CashMission::Instance()->GearMisisonAllFinish(_needCash);
    }
    return;
  }
  if (Balance() < rt::Decimal(_needCash)) {
    // The shortfall is shown in whole units with the fraction dropped: a level of 100 with a
    // balance of 62.5 gives 37.5 and shows 37.
    const int32_t shortfall =
        rt::Decimal::ToInt32(rt::Decimal::Truncate(rt::Decimal(_needCash) - Balance()));
    ShowCashTooltip(eng::LayoutRect::Of(GetSceneObject()),
                    Ports::GetStringFormat("YOU_NEED", CashText(shortfall)));
    return;
  }
  const Action action = _action;
  // The 0 is only a filler: for a new request the start panel ignores this argument and uses the
  // platform selected there.
  if (action) action(_needCash, 0, false);
}

// While the tip is showing, OnClick ignores clicks on this item.
void Cash_Start::SetTipObj(bool canShow) {
  Activate(tipObj, canShow);
  _isTutorial = canShow;
}

// A scene reference added to the class has to be added here as well, or it keeps its old target
// when the references are remapped. The marker groups are remapped one element at a time.
void Cash_Start::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(PayIcon);
  remap.Remap(ExchangePlatformIcon);
  remap.Remap(LockPanel);
  remap.Remap(ClaimedPanel);
  remap.Remap(TimedPanel);
  remap.Remap(LockMoney);
  remap.Remap(LockMoneySlider);
  remap.Remap(CashMoneyAmount);
  remap.Remap(ExchangeMoneyAmount);
  remap.Remap(TimedTimer);
  remap.Remap(sliderCashMission);
  remap.Remap(timeText);
  for (auto& marker : completed) remap.Remap(marker);
  for (auto& marker : inProgress) remap.Remap(marker);
  for (auto& marker : toBeActivated) remap.Remap(marker);
  remap.Remap(tipObj);
}

// ---- a records row ------------------------------------------------------------------------

void Cash_Wait::Init(int32_t payType, int32_t Money) {
  // The amount is printed as stored behind a dollar sign, so 100 reads "$100"; it does not pass
  // through CashText or the exchange rate.
  _payType = payType;
  sprites.Set(PayIcon.Get(), ExchangePlatformIcon.Get(), payType);
  SetText(MoneyText, rt::Format("${0}", Money));
}

void Cash_Wait::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(PayIcon);
  remap.Remap(ExchangePlatformIcon);
  remap.Remap(MoneyText);
}

// ---- the entry panel ----------------------------------------------------------------------

void Exchanage_Cash_Diplay::Init(int32_t index, int32_t needCash) {
  // The index is the payment type: 0 PayPal, 1 Cash App, 2 PayTM. The player can still change it
  // with OnCliclkSelect before confirming.
  _payType = index;
  _needCash = needCash;
  SetText(txt_total,
          Converted(rt::Decimal(needCash)) + "<size=84>" +
              UIKit::Manager_Currency::Instance().ConfirmTheRegion().CurrencyAbbreviation +
              "</size>");
  OnCliclkSelect(index);
  GetSceneObject()->SetActive(true);
  UIKit::Manager_Currency::Instance().ChangeImageIcon(PaymentPlatformIcon2.Get(),
                                                      "PaymentPlatform2");
  UIKit::Manager_Currency::Instance().ChangeImageIcon(PaymentPlatformIcon3.Get(),
                                                      "PaymentPlatform3");
}

// Keeps the type that OnClick later hands to the confirm panel and marks its button. A value
// outside 0 to 2 leaves all three marks off.
void Exchanage_Cash_Diplay::OnCliclkSelect(int32_t index) {
  _payType = index;
  Activate(payPalSelect, index == 0);
  Activate(cashAppSelect, index == 1);
  Activate(payTMSelect, index == 2);
}

// Passes on the type and amount kept by Init and OnCliclkSelect. An empty text, or a missing input
// field, gives a tooltip instead. The panel stays open under the confirm panel; a successful claim
// closes it.
void Exchanage_Cash_Diplay::OnClick() {
  const std::string email = txt_input ? txt_input->text() : std::string();
  if (!email.empty()) {
    if (Exchanage_Cash_Confirm* confirm = cashConfirm.Get())
      confirm->Init(email, _needCash, _payType);
    return;
  }
  eng::LayoutRect* at = txt_input ? eng::LayoutRect::Of(txt_input->GetSceneObject()) : nullptr;
  ShowCashTooltip(at, Ports::GetString("WITHDRAWAL_INTERFACE_7"));
}

void Exchanage_Cash_Diplay::SetClosePanel() {
  GetSceneObject()->SetActive(false);
}

void Exchanage_Cash_Diplay::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(txt_total);
  remap.Remap(txt_input);
  remap.Remap(payPalSelect);
  remap.Remap(cashAppSelect);
  remap.Remap(payTMSelect);
  remap.Remap(PaymentPlatformIcon2);
  remap.Remap(PaymentPlatformIcon3);
  remap.Remap(cashConfirm);
}

// ---- the confirm panel --------------------------------------------------------------------

void Exchanage_Cash_Confirm::Init(const std::string& inputEmail, int32_t needCash,
                                  int32_t payType) {
  // These values are read only after the wait in Confirm, so calling Init during that wait changes
  // what is claimed.
  _inputEmail = inputEmail;
  _needCash = needCash;
  _payType = payType;
  SetPlatformIcon(brandImg.Get(), payType, PayPalSprite);
  SetText(txt_email, inputEmail);
  SetText(txt_total, CashText(needCash));
  SetText(txt_afterTax, Ports::GetString("CONFIRM_WITHDRAWAL_3") + AfterTaxText(needCash));
  GetSceneObject()->SetActive(true);
}

// The flag is set before the task starts, so further clicks are ignored until Confirm has handed
// the request on.
void Exchanage_Cash_Confirm::OnClick() {
  if (isClick) return;
  isClick = true;
  eng::task::Forget(Confirm(eng::ObjPtr<Exchanage_Cash_Confirm>(this)));
}

// Shows the loading object for the wait, then starts the claim. The panel can be destroyed while
// the task is suspended, which is why it is held by a guarded pointer and tested after the wait.
eng::task::Task<void> Exchanage_Cash_Confirm::Confirm(eng::ObjPtr<Exchanage_Cash_Confirm> self) {
  Activate(self->loadingObj, true);
  co_await eng::task::DelayMs(kConfirmWaitMs);
  if (!self) co_return;
  Activate(self->loadingObj, false);
  if (Exchanage_Cash_Withdraw* withdraw = self->cashWithdraw.Get()) {
    withdraw->Init(self->_needCash, self->_payType, true, self->_inputEmail);
  }
  // Cleared once Init returns, which may be before the response arrives. From then on the withdraw
  // panel's own _requesting flag is what stops a second request.
  if (self) self->isClick = false;
}

void Exchanage_Cash_Confirm::SetClosePanel() {
  GetSceneObject()->SetActive(false);
}

void Exchanage_Cash_Confirm::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(loadingObj);
  remap.Remap(txt_total);
  remap.Remap(txt_afterTax);
  remap.Remap(txt_email);
  remap.Remap(brandImg);
  remap.Remap(cashWithdraw);
}

// ---- the withdraw panel -------------------------------------------------------------------

void Exchanage_Cash_Withdraw::ShowHeader(int32_t needCash, int32_t payType) {
  SetText(txt_total1, CashText(needCash));
  SetText(txt_afterTax, Ports::GetString("REQUEST_SUCCESSFUL_2") + AfterTaxText(needCash));
  sprites.Set(payBgImg.Get(), payImg.Get(), payType);
}

// Works in two modes. Without isClaim it shows the stored cycle of this level at once and ignores
// the email. With isClaim it sends the request and leaves the panel's visibility alone; Claim
// shows it only on success. While a request is pending both modes return early.
void Exchanage_Cash_Withdraw::Init(int32_t needCash, int32_t payType, bool isClaim,
                                   const std::string& email) {
  if (_requesting) return;  // the cash-out already sent is not sent twice
  ShowHeader(needCash, payType);
  if (!isClaim) {
    const Data_CashExchange* newest = CashExchangeManager::GetCashExchanage(needCash);
    _data = newest ? std::optional<Data_CashExchange>(*newest) : std::nullopt;
    ShowMissions(CashExchangeManager::GetCashExchanages(needCash));
    StartWindowCountdown();
    GetSceneObject()->SetActive(true);
    return;
  }
  // Set before the task starts because Claim clears it: set afterwards, a claim that finished at
  // once would leave the flag on and block every later Init.
  _requesting = true;
  eng::task::Forget(Claim(eng::ObjPtr<Exchanage_Cash_Withdraw>(this), needCash, payType, email));
}

// The email is taken by value because the task outlives the caller's string. On a missing or
// failed response nothing is stored or shown, and as the flag is already cleared the player can
// try again.
eng::task::Task<void> Exchanage_Cash_Withdraw::Claim(eng::ObjPtr<Exchanage_Cash_Withdraw> self,
                                                     int32_t needCash, int32_t payType,
                                                     std::string email) {
  rt::Ref<Shared::Result_Withdrawal> response =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->Withdraw(
          rt::Decimal(needCash));
  if (!self) co_return;
  self->_requesting = false;
  if (!response || !response->IsSuccess()) co_return;
  // Has to come before the lookups below, which read the new cycle back from the manager.
  CashExchangeManager::SetCashExchange(needCash, payType, email);
  if (!self) co_return;
  const Data_CashExchange* newest = CashExchangeManager::GetCashExchanage(needCash);
  self->_data = newest ? std::optional<Data_CashExchange>(*newest) : std::nullopt;
  self->StartWindowCountdown();
  self->ShowMissions(CashExchangeManager::GetCashExchanages(needCash));
  self->GetSceneObject()->SetActive(true);
  if (Exchanage_Cash_Confirm* confirm = self->_cashConfirm.Get()) confirm->SetClosePanel();
  if (Exchanage_Cash_Diplay* entry = self->_cashDiplay.Get()) entry->SetClosePanel();
  // The start panel is rebuilt with the currency information from the response, so its levels and
  // balance reflect the cash-out without waiting for the wallet update, which is started but not
  // awaited.
  if (Exchanage_Cash_Start* start = self->_cashStart.Get())
    start->InitInfo(self->ExchanagesLists, response->infoCurrency);
  eng::task::Forget(Outgame::Process_Outgame::Instance().UpdateWallet());
  if (Manager_CashMission::IsValidInstance()) Manager_CashMission::Instance()->RefreshCashMission();
}

// With a start panel attached the panel is only hidden, ready for the next Init. Without one it
// stands alone and is removed.
void Exchanage_Cash_Withdraw::OnClickClose() {
  if (_cashStart) {
    GetSceneObject()->SetActive(false);
    return;
  }
  Remove();
}

// The timer is reset even when there is no time left or no record, so a countdown from an earlier
// level does not go on. Nothing happens here at the end; the level's own item handles the expiry.
void Exchanage_Cash_Withdraw::StartWindowCountdown() {
  Component_Corvel_Timer* timer = txt_time.Get();
  if (!timer) return;
  timer->Reset();
  const int seconds = _data ? SecondsUntil(RecordTime(_data->endTime)) : 0;
  if (seconds > 0) timer->StartTimer(seconds, [] {});
}

// Rows already destroyed elsewhere are skipped through their handles, and the list is cleared so
// that no dead handles remain.
void Exchanage_Cash_Withdraw::DestroyRows() {
  for (auto row = withdrawalTaskProgressList.rbegin(); row != withdrawalTaskProgressList.rend();
       ++row) {
    if (UI_Quest_WithdrawalTask_Progress* item = row->Get()) eng::Destroy(item->GetSceneObject());
  }
  withdrawalTaskProgressList.clear();
}

// Rebuilds the mission rows for the cycle's current phase only. Old rows go first, so repeated
// calls do not pile up duplicates, and an empty list leaves the rest of the panel as it was.
void Exchanage_Cash_Withdraw::ShowMissions(const std::vector<Data_CashExchange>& records) {
  DestroyRows();
  cashExchangeData = records;
  if (records.empty()) return;
  SetText(emailText, records.front().email);
  const int32_t p = Manager_CashMission::Instance()->GetGearAndPhaseStage(records.front().cash);
  ShowPhaseMarkers(p, completed, inProgress, toBeActivated, slider.Get());
  int32_t highest = 0;
  for (const Data_CashExchange& record : records) highest = std::max(highest, record.phase);
  // A stage beyond the highest phase among the records leaves no missions to list: with phases 1
  // to 3 and stage 4, the details are hidden.
  if (highest < p) {
    Activate(taskDetails, false);
    return;
  }
  Activate(taskDetails, true);
  for (const Data_CashExchange& record : records) {
    const std::optional<CashMissionConfig> config =
        CashMissionConfigsManager::GetTargetConfigForId(record.correlationMissionId);
    // The phase compared here is the template's, found through the record's mission id. A record
    // whose template is not in the configuration gets no row.
    if (!config || config->phase != p) continue;
    UI_Quest_WithdrawalTask_Progress* row =
        eng::InstantiateComponent(withdrawalTaskProgress.Get(), transform.Get());
    if (!row) continue;
    row->Init(record);
    row->GetSceneObject()->SetActive(true);
    withdrawalTaskProgressList.emplace_back(row);
  }
}

// Switches the panel from mission progress to the countdown that follows a finished cycle. Without
// records it falls back to type 0 and an end time of now, so the countdown reads zero.
void Exchanage_Cash_Withdraw::TaskCompleted(int32_t needCash) {
  Activate(claimUsiong, false);
  Activate(progress, false);
  Activate(taskDetails, false);
  const std::vector<Data_CashExchange*> records =
      Manager_CashMission::Instance()->GetTargetCashAndCountExchangeList(needCash);
  const int32_t payType = records.empty() ? 0 : records.front()->payType;
  ShowHeader(needCash, payType);
  if (eng::LayoutGroup* group = layoutGroup.Get()) {
    // The current padding is read first so that the left and right values are kept; only top and
    // bottom change.
    eng::RectOffset padding = group->Padding();
    padding.top = 251;
    padding.bottom = 43;
    group->SetPadding(padding);
  }
  Activate(countdownPrompt, true);
  endTime =
      records.empty() ? rt::DateTime::Now() : RecordTime(records.front()->finishAllMisiionEndTime);
  // One loop is enough: it reads endTime again on each turn, so a running loop picks up the value
  // just set.
  if (_loopRunning) return;
  _loopRunning = true;
  eng::task::Forget(CountDownCompleted(eng::ObjPtr<Exchanage_Cash_Withdraw>(this)));
}

// Updates the text about once a second while the panel is alive, flagged as running and active in
// the hierarchy. An inactive panel ends the loop before the first text is written. Reaching zero
// does not end it; the text then stays at zero until the panel is hidden.
eng::task::Task<void> Exchanage_Cash_Withdraw::CountDownCompleted(
    eng::ObjPtr<Exchanage_Cash_Withdraw> self) {
  while (self && self->_loopRunning && self->GetSceneObject()->ActiveInHierarchy()) {
    SetText(self->timeText, Util::Extension::GetTextTime(SecondsUntil(self->endTime)));
    co_await eng::task::Delay(1.0);
  }
  if (self) self->_loopRunning = false;
}

// Hiding the panel stops the countdown. Enabling it again does not restart it; that takes another
// call to TaskCompleted.
void Exchanage_Cash_Withdraw::OnDisable() {
  UIKit::UICorvel::OnDisable();
  _loopRunning = false;
}

void Exchanage_Cash_Withdraw::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvel::RemapReferences(remap);
  remap.Remap(_cashStart);
  remap.Remap(_cashDiplay);
  remap.Remap(_cashConfirm);
  remap.Remap(payBgImg);
  remap.Remap(payImg);
  remap.Remap(txt_time);
  remap.Remap(timeText);
  remap.Remap(txt_total1);
  remap.Remap(txt_afterTax);
  remap.Remap(emailText);
  for (auto& marker : completed) remap.Remap(marker);
  for (auto& marker : inProgress) remap.Remap(marker);
  for (auto& marker : toBeActivated) remap.Remap(marker);
  remap.Remap(slider);
  remap.Remap(taskDetails);
  remap.Remap(withdrawalTaskProgress);
  remap.Remap(transform);
  remap.Remap(claimUsiong);
  remap.Remap(progress);
  remap.Remap(countdownPrompt);
  remap.Remap(layoutGroup);
}

// ---- the start panel ----------------------------------------------------------------------

void Exchanage_Cash_Start::SetScrolle() {
  // Puts the scrolled content back to its starting position.
  if (eng::ScrollView* scroll = cashScrollRect.Get()) {
    if (eng::LayoutRect* content = scroll->Content()) content->SetAnchoredPosition({0, 0});
  }
}

// Marks the levels tab as selected and the records tab as not; OnClickExchangeCashRecords sets the
// opposite.
void Exchanage_Cash_Start::Header() {
  Activate(ExchangeCashSeleclt, true);
  Activate(ExchangeCashNotSeleclt, false);
  Activate(ExchangeCashRecordsSeleclt, false);
  Activate(ExchangeCashRecordsNotSeleclt, true);
}

// Loads the cycles, decides which tab opens and fills it. One cycle with unfinished missions is
// enough to open the task tab; otherwise the levels open with platform 0. Each group must hold at
// least one record, since its first one names the level.
void Exchanage_Cash_Start::InitInfo(const std::vector<int32_t>& ExchangeAmounts,
                                    rt::Ref<Shared::Currency_Info> fundManager) {
  data = CashExchangeManager::GetWithdrawalStatusList();
  isWithdrawal = false;
  for (const auto& group : data) {
    if (!Manager_CashMission::Instance()->TargetCashAndCountFinishAllMission(group.front().cash))
      isWithdrawal = true;
  }
  _fundController = std::move(fundManager);
  ExchangeAmountList = ExchangeAmounts;
  UIKit::Manager_Currency::Instance().ChangeImageIcon(PaymentPlatformIcon2.Get(),
                                                      "PaymentPlatform2");
  UIKit::Manager_Currency::Instance().ChangeImageIcon(PaymentPlatformIcon3.Get(),
                                                      "PaymentPlatform3");
  Header();
  // All three panels go off before SetWithdrawBtns turns on the one for the chosen tab.
  Activate(ExchangeCashPanel, false);
  Activate(ExchangeCashRecordsPanel, false);
  Activate(WithdrawTaskPanel, false);
  if (isWithdrawal) {
    SetWithdrawBtns(0);
    SetCashTaskPanel();
  } else {
    SetWithdrawBtns(1);
    SetCashitem(0);
  }
  const rt::Decimal balance = _fundController ? _fundController->cash : rt::Decimal::Zero;
  SetText(resourceCashMoney, Converted(balance));
  SetText(currencyAbbreviation,
          UIKit::Manager_Currency::Instance().ConfirmTheRegion().CurrencyAbbreviation);
}

// Index 0 is the task tab, 1 the levels and 2 the records; exactly one index matches, so one panel
// shows at a time. The task button itself depends on isWithdrawal, which InitInfo works out, so
// InitInfo has to run first.
void Exchanage_Cash_Start::SetWithdrawBtns(int32_t index) {
  Activate(WithdrawTaskBtn, isWithdrawal);
  Activate(WithdrawTaskSelectBtn, index == 0);
  Activate(WithdrawRedeemSelectBtn, index == 1);
  Activate(WithdrawResultSelectBtn, index == 2);
  Activate(WithdrawTaskPanel, index == 0);
  Activate(ExchangeCashPanel, index == 1);
  Activate(ExchangeCashRecordsPanel, index == 2);
}

// Existing displays are destroyed first, otherwise each refresh would add a second set.
void Exchanage_Cash_Start::SetCashTaskPanel() {
  Destroy();
  for (const std::vector<Data_CashExchange>& group : data) {
    UI_Quest_Withdrawal_Task_Display* display =
        eng::InstantiateComponent(WithdrawItem.Get(), WithdrawContent.Get());
    if (!display) continue;
    withdrawalList.emplace_back(display);
    display->Init(group);
  }
}

void Exchanage_Cash_Start::Destroy() {
  for (auto display = withdrawalList.rbegin(); display != withdrawalList.rend(); ++display) {
    if (UI_Quest_Withdrawal_Task_Display* item = display->Get()) {
      // The display's own cleanup runs while its scene object still exists.
      item->Destroy();
      eng::Destroy(item->GetSceneObject());
    }
  }
  withdrawalList.clear();
}

// Fills the level items for one platform and remembers it for the entry panel. The loop stops at
// the shorter list: 8 levels with 6 items show the first 6.
void Exchanage_Cash_Start::SetCashitem(int32_t payType) {
  cashIndex = payType;
  eng::ObjPtr<Exchanage_Cash_Start> self(this);
  for (std::size_t i = 0; i < ExchangeAmountList.size() && i < cash_Starts.size(); ++i) {
    Cash_Start* item = cash_Starts[i].Get();
    if (!item) continue;
    item->GetSceneObject()->SetActive(true);
    // The callback is kept by the item, so it holds a guarded pointer to this panel instead of a
    // plain one.
    item->InitInfo(payType, _fundController, ExchangeAmountList[i],
                   [self](int32_t level, int32_t pay, bool open) {
                     if (self.IsAlive()) self->OnClickCashStartItem(level, pay, open);
                   });
  }
  Activate(PayPalSelect, payType == 0);
  Activate(CashAppSelect, payType == 1);
  Activate(PayTMSelect, payType == 2);
}

// Lists the cycles whose final countdown is over, latest first. Rows are kept between calls and
// reused, with new ones created only when there are too few.
void Exchanage_Cash_Start::SetCashRecordsItem() {
  const std::vector<Data_CashExchange>& history = CashExchangeManager::GetHostoryList();
  eng::Log::Info(rt::Format("现金历史记录1:datasCount:{0}", history.size()));
  const rt::DateTime now = rt::DateTime::Now();
  std::vector<Data_CashExchange> passed;
  for (const Data_CashExchange& record : history) {
    // The empty text is ruled out before the conversion, so the sort below works only on records
    // with a time.
    if (!record.finishAllMisiionEndTime.empty() &&
        RecordTime(record.finishAllMisiionEndTime) < now) {
      passed.push_back(record);
    }
  }
  std::stable_sort(
      passed.begin(), passed.end(), [](const Data_CashExchange& a, const Data_CashExchange& b) {
        return RecordTime(a.finishAllMisiionEndTime) > RecordTime(b.finishAllMisiionEndTime);
      });
  eng::Log::Info(rt::Format("现金历史记录2:datasCount:{0}", passed.size()));
  // All rows are hidden first, so surplus ones stay hidden: 5 rows with 3 records leave 2 out of
  // sight.
  for (const auto& row : _uiItems) {
    if (Cash_Wait* item = row.Get()) item->GetSceneObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < passed.size(); ++i) {
    // A slot whose row has been destroyed gets a new row in place; a slot that does not exist yet
    // is appended.
    if (i >= _uiItems.size() || !_uiItems[i]) {
      Cash_Wait* created = eng::InstantiateComponent(cash_WaitItem.Get(), cash_WaitContent.Get());
      if (!created) continue;
      if (i >= _uiItems.size()) {
        _uiItems.emplace_back(created);
      } else {
        _uiItems[i] = created;
      }
    }
    Cash_Wait* row = _uiItems[i].Get();
    // Each row shows the platform its own cycle was paid out to.
    row->Init(passed[i].payType, passed[i].cash);
    row->GetSceneObject()->SetActive(true);
  }
}

// Coming back to the levels selects platform 0 again, whatever was chosen before.
void Exchanage_Cash_Start::OnClickExchangeCash() {
  Activate(ExchangeCashPanel, true);
  Activate(ExchangeCashRecordsPanel, false);
  Header();
  SetCashitem(0);
  SetWithdrawBtns(1);
}

// The list is rebuilt on each visit, so cycles whose countdown ended in the meantime appear.
void Exchanage_Cash_Start::OnClickExchangeCashRecords() {
  Activate(ExchangeCashPanel, false);
  Activate(ExchangeCashRecordsPanel, true);
  Activate(ExchangeCashSeleclt, false);
  Activate(ExchangeCashNotSeleclt, true);
  Activate(ExchangeCashRecordsSeleclt, true);
  Activate(ExchangeCashRecordsNotSeleclt, false);
  SetCashRecordsItem();
  SetWithdrawBtns(2);
}

// For a running cycle payCash is the type stored in its record, and the withdraw panel opens
// without claiming, so the email can be empty. For a new request payCash is ignored and cashIndex,
// the platform selected on this panel, is used.
void Exchanage_Cash_Start::OnClickCashStartItem(int32_t needCash, int32_t payCash, bool isTime) {
  if (isTime) {
    if (Exchanage_Cash_Withdraw* withdraw = cashWithdraw.Get())
      withdraw->Init(needCash, payCash, false, "");
    return;
  }
  if (Exchanage_Cash_Diplay* entry = cashDiplay.Get()) entry->Init(cashIndex, needCash);
}

// Covers the panel's fixed references, with the level items one by one. The rows and displays it
// creates itself are not in the list.
void Exchanage_Cash_Start::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(cashDiplay);
  remap.Remap(cashConfirm);
  remap.Remap(cashWithdraw);
  for (auto& item : cash_Starts) remap.Remap(item);
  remap.Remap(cash_WaitItem);
  remap.Remap(cash_WaitContent);
  remap.Remap(WithdrawItem);
  remap.Remap(WithdrawContent);
  remap.Remap(ExchangeCashSeleclt);
  remap.Remap(ExchangeCashNotSeleclt);
  remap.Remap(ExchangeCashRecordsSeleclt);
  remap.Remap(ExchangeCashRecordsNotSeleclt);
  remap.Remap(ExchangeCashPanel);
  remap.Remap(ExchangeCashRecordsPanel);
  remap.Remap(WithdrawTaskPanel);
  remap.Remap(WithdrawTaskBtn);
  remap.Remap(WithdrawTaskSelectBtn);
  remap.Remap(WithdrawRedeemSelectBtn);
  remap.Remap(WithdrawResultSelectBtn);
  remap.Remap(PayPalSelect);
  remap.Remap(CashAppSelect);
  remap.Remap(PayTMSelect);
  remap.Remap(resourceCashMoney);
  remap.Remap(currencyAbbreviation);
  remap.Remap(PaymentPlatformIcon2);
  remap.Remap(PaymentPlatformIcon3);
  remap.Remap(cashScrollRect);
}

}  // namespace Corvel
