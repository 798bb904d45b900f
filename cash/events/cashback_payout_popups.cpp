/*
 * Opens, fills and closes the payout popups along one path: Open passes the payback id as a boxed
 * parameter, OnEnter reads it back and looks the record up in the client data, and a collect
 * button removes the popup and queues the draw from the removal callback. The choice popup hands
 * the immediate payout on to the confirmation, which queues that draw itself and then runs the
 * callback that closes the choice popup. Both schedule displays take their rows from the shared
 * installment functions and fit them to the views the layout provides.
 */
#include "cash/events/cashback_payout_popups.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/events/personal_cashback_texts.h"
#include "data/client/info_user_personal_cashback.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::Cash {

namespace cashback_payout_popups_detail {

// Null covers a missing parameter, client data that is not up and an absent container alike, so
// the popups need a single test after the lookup.
std::shared_ptr<Data::Info_User_Personal_Cashback> Record(const UIBase& popup, const char* key) {
  int32_t paybackId = 0;
  if (!popup.TryGetParam(key, paybackId) || !Data::Manager_Client_Info::IsValidInstance())
    return nullptr;
  const auto& container = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  return container ? container->GetData(paybackId) : nullptr;
}

// An empty label pointer is skipped, so a layout may leave a text out.
void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* shown = object.Get()) shown->SetActive(on);
}

std::string Cash(const rt::Decimal& amount) {
  return Util::Extension::ToCashText(amount, true);
}

UIParams PaybackParams(int32_t paybackId) {
  UIParams params;
  params.Add("PaybackId", rt::Box(paybackId));
  return params;
}

// The member pointer picks one prefab path out of the cashback group, which lets one function
// serve each popup here. Null comes back when the prefab table or the UI manager is not there.
template <class T>
T* OpenCashback(const std::string App::UICashback::*path, const UIParams& params) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  return ui->Add<T>(prefabs->m_Cashback.*path, eUILayer::BASE, &params);
}

// Puts the payout of the offer at the front of the event queue.
void QueueDraw(int32_t paybackId, bool receiveInstallments) {
  // The flag is true from the choice popup's installment button and from the round popup, and
  // false from the confirmation. Without an event manager nothing is queued.
  auto draw = std::make_shared<Outgame::Event::Draw_Personal_Cash_Back>();
  draw->PayBackId = paybackId;
  draw->ReceiveInstallments = receiveInstallments;
  if (Outgame::Event::Manager_Event* events = Outgame::Event::Manager_Event::Instance()) {
    events->RaiseEventFirst(std::move(draw));
  }
}

Cashback_Installments Rounds(const Data::Info_User_Personal_Cashback& record) {
  Cashback_Installments rounds;
  // The order must be kept while copying, because the schedule functions derive the round number
  // from the position.
  for (const auto& round : record.installmentInfo) rounds.push_back(round);
  return rounds;
}

std::string Ordinal(int32_t round, int32_t rounds) {
  return CashbackRoundLabel(round, rounds);
}

// The installment tooltip at the anchor, in place of any open one.
void InstallmentsTooltip(eng::ObjPtr<UIBase>& tooltip, eng::LayoutRect* anchor,
                         const std::shared_ptr<Data::Info_User_Personal_Cashback>& record) {
  // The old tooltip goes before the record is tested, so a click without a record still closes an
  // open one and leaves the handle null.
  if (UIBase* open = tooltip.Get()) open->Remove();
  tooltip = nullptr;
  if (!record) return;
  // The rate gets at most one decimal and the current culture's decimal sign: 10 stays 10, and
  // 12.5 becomes 12.5 or 12,5. The second argument is the number of rounds.
  const std::string text = Util::FoundationPorts::GetStringFormat(
      "personal_Cashback_choose_bonus_installments_info_tooltip",
      rt::Format(rt::Culture::Current(), "{0:0.#}", record->installmentBonusRate),
      static_cast<int32_t>(record->installmentInfo.size()));
  auto* tip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      anchor, text, eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center, false, 0.0f, true);
  tooltip = tip;
  // The screen's transparent input catcher goes under the tooltip: a tap beside it closes it
  // instead of reaching the popup's buttons.
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* catcher = UIManager::Instance()->InputBg())
      catcher->SetParent(tip->GetSceneObject(), false, true);
  }
}

}  // namespace cashback_payout_popups_detail

namespace cpd = cashback_payout_popups_detail;

// Rows

void List_UI_Cash_Back_Choose_Bonus::SetInstallmentInfo(const Cashback_Round_Row& row,
                                                        int32_t rounds) {
  cpd::Write(RoundText, cpd::Ordinal(row.round, rounds));
  // Day 0 is the day of the first round and takes the text without a day number. A later round
  // passes its day as it stands, so day 7 reads with 7, counted from the first round.
  cpd::Write(BonusText, row.day == 0 ? Util::FoundationPorts::GetStringFormat(
                                           "personal_Cashback_choose_bonus_installments_info_today",
                                           cpd::Cash(row.amount))
                                     : Util::FoundationPorts::GetStringFormat(
                                           "personal_Cashback_choose_bonus_installments_info_etc",
                                           cpd::Cash(row.amount), row.day));
}

Text_UI_Cash_Back_Bonus_Ready* List_UI_Cash_Back_Bonus_Ready::GetText(BonusState state) {
  Text_UI_Cash_Back_Bonus_Ready* found = nullptr;
  // The loop has no break, so that a later group of the same state replaces an earlier one. The
  // result points into the vector and is good only until the vector changes.
  for (Text_UI_Cash_Back_Bonus_Ready& group : BonusReadyTextList) {
    if (group.State == state) found = &group;
  }
  return found;
}

void List_UI_Cash_Back_Bonus_Ready::SetText(const Cashback_Round_Row& row, int32_t rounds) {
  Text_UI_Cash_Back_Bonus_Ready* group = GetText(row.state);
  // Comparing addresses rather than states leaves one group visible even if two carry the same
  // state. Without a match all groups are hidden, and this has to happen before the early return
  // below.
  for (Text_UI_Cash_Back_Bonus_Ready& each : BonusReadyTextList)
    cpd::Show(each.Root, &each == group);
  if (!group) return;
  cpd::Write(group->RoundText, cpd::Ordinal(row.round, rounds));
  std::string bonus;
  // The days given here count from the round now due, not from the first round as in the choice
  // popup: for days 0, 7, 14 with round 2 due, round 3 shows 7 here and 14 there. The default
  // branch takes NotReceived, and also None.
  switch (row.state) {
    case BonusState::Current:
      bonus = Util::FoundationPorts::GetStringFormat(
          "personal_Cashback_choose_bonus_installments_info_today", cpd::Cash(row.amount));
      break;
    case BonusState::Recived:
      bonus = cpd::Cash(row.amount);
      break;
    default:
      bonus = Util::FoundationPorts::GetStringFormat(
          "personal_Cashback_choose_bonus_installments_info_etc", cpd::Cash(row.amount),
          row.remainingDays);
      break;
  }
  cpd::Write(group->BonusText, bonus);
}

// The choice popup

Popup_UI_Cash_Back_Choose_Bonus* Popup_UI_Cash_Back_Choose_Bonus::Open(int32_t paybackId) {
  return cpd::OpenCashback<Popup_UI_Cash_Back_Choose_Bonus>(
      &App::UICashback::Popup_UI_Cash_Back_Choose_Bonus, cpd::PaybackParams(paybackId));
}

void Popup_UI_Cash_Back_Choose_Bonus::OnEnter() {
  // Taken before the base entry, which could end this popup. The test after it keeps the members
  // from being touched once the object is gone.
  const eng::ObjPtr<Popup_UI_Cash_Back_Choose_Bonus> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _userCashbackInfo = cpd::Record(*this, PARAM_PAYBACK_ID);
  if (!_userCashbackInfo) return;
  const Data::Info_User_Personal_Cashback& record = *_userCashbackInfo;
  cpd::Write(MileageText, cpd::Cash(record.mileage));
  cpd::Write(BonusMileageText, cpd::Cash(record.installmentBonusMileage));
  cpd::Write(BonusRateText, CashbackRateText(record.installmentBonusRate));
  const std::vector<Cashback_Round_Row> rows = CashbackChoiceRows(cpd::Rounds(record));
  const auto count = static_cast<int32_t>(rows.size());
  // The number of views is fixed by the layout and that of rows by the record. With 5 views and 3
  // rows, views 0 to 2 are filled and views 3 and 4 hidden, so no placeholder text is left
  // showing.
  for (std::size_t i = 0; i < InstallmentInfoList.size(); ++i) {
    List_UI_Cash_Back_Choose_Bonus& view = InstallmentInfoList[i];
    cpd::Show(view.Root, i < rows.size());
    if (i < rows.size()) view.SetInstallmentInfo(rows[i], count);
  }
}

void Popup_UI_Cash_Back_Choose_Bonus::OnExit() {
  // The tooltip is opened on the SYSTEM layer while this popup is on BASE, so it is taken down
  // here and not left to go with the popup.
  if (UIBase* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Cash_Back_Choose_Bonus::OnClickCollectInstallments() {
  if (!_userCashbackInfo) {
    Remove();
    return;
  }
  // Copied out first because the callback runs after the popup has gone; it captures the number
  // and nothing of the popup.
  const int32_t paybackId = _userCashbackInfo->paybackId;
  Remove([paybackId] { cpd::QueueDraw(paybackId, true); });
}

void Popup_UI_Cash_Back_Choose_Bonus::OnClickCollectImmediately() {
  if (!_userCashbackInfo) return;
  // The choice popup stays open beneath the confirmation, so backing out there returns to the
  // choice. It is removed by the callback when the immediate payout is confirmed, and the handle
  // is tested because it may have gone by then.
  const eng::ObjPtr<Popup_UI_Cash_Back_Choose_Bonus> self(this);
  Popup_UI_Cash_Back_Reconfirm::Open(_userCashbackInfo->paybackId, [self] {
    if (self) self->Remove();
  });
}

void Popup_UI_Cash_Back_Choose_Bonus::OnClickInstallmentsInfo() {
  cpd::InstallmentsTooltip(_tooltip, InfoButtonRect.Get(), _userCashbackInfo);
}

void Popup_UI_Cash_Back_Choose_Bonus::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  // A new layout reference has to be added to this list, including one inside the row structs, or
  // it is not remapped. The tooltip handle is not listed, as it is set at run time by a click.
  remap.Remap(MileageText);
  remap.Remap(BonusMileageText);
  remap.Remap(BonusRateText);
  remap.Remap(InfoButtonRect);
  for (List_UI_Cash_Back_Choose_Bonus& row : InstallmentInfoList) {
    remap.Remap(row.Root);
    remap.Remap(row.RoundText);
    remap.Remap(row.BonusText);
  }
}

// The confirmation

Popup_UI_Cash_Back_Reconfirm* Popup_UI_Cash_Back_Reconfirm::Open(
    int32_t paybackId, std::function<void()> onCollectImmediately) {
  // The key and the boxed std::function<void()> type have to match what OnEnter reads into
  // _onCollectImmediately.
  UIParams params = cpd::PaybackParams(paybackId);
  params.Add(PARAM_ON_COLLECT_IMMEDIATELY, rt::Box(std::move(onCollectImmediately)));
  return cpd::OpenCashback<Popup_UI_Cash_Back_Reconfirm>(
      &App::UICashback::Popup_UI_Cash_Back_Reconfirm, params);
}

void Popup_UI_Cash_Back_Reconfirm::OnEnter() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Reconfirm> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _userPayback = cpd::Record(*this, PARAM_PAYBACK_ID);
  // Read ahead of the record test, so the button can still run the callback, and so close the
  // choice popup, when there is no record.
  TryGetParam(PARAM_ON_COLLECT_IMMEDIATELY, _onCollectImmediately);
  if (!_userPayback) return;
  cpd::Write(MileageText, cpd::Cash(_userPayback->mileage));
  cpd::Write(BonusMileageText, cpd::Cash(_userPayback->installmentBonusMileage));
}

void Popup_UI_Cash_Back_Reconfirm::OnClickCollectImmediately() {
  // The closing callback works on copies alone, since the popup's members are gone by the time it
  // runs. The draw is queued before the action closes the choice popup. Without a record the id is
  // 0, but queue is false and the 0 goes nowhere.
  const int32_t paybackId = _userPayback ? _userPayback->paybackId : 0;
  const bool queue = _userPayback != nullptr;
  std::function<void()> action = _onCollectImmediately;
  Remove([paybackId, queue, action] {
    if (queue) cpd::QueueDraw(paybackId, false);
    if (action) action();
  });
}

void Popup_UI_Cash_Back_Reconfirm::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(MileageText);
  remap.Remap(BonusMileageText);
}

// The round popup

Popup_UI_Cash_Back_Bonus_Ready* Popup_UI_Cash_Back_Bonus_Ready::Open(int32_t paybackId) {
  return cpd::OpenCashback<Popup_UI_Cash_Back_Bonus_Ready>(
      &App::UICashback::Popup_UI_Cash_Back_Bonus_Ready, cpd::PaybackParams(paybackId));
}

void Popup_UI_Cash_Back_Bonus_Ready::OnEnter() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Bonus_Ready> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _userCashbackInfo = cpd::Record(*this, PARAM_PAYBACK_ID);
  if (!_userCashbackInfo) return;
  const Data::Info_User_Personal_Cashback& record = *_userCashbackInfo;
  const int32_t next = record.nextInstallmentCount;
  // The headline is the amount of the round now due, not the whole mileage. The same next also
  // drives the indicators and the row states below, so the three agree.
  cpd::Write(MileageText, cpd::Cash(std::get<1>(record.GetInstallmentInfo(next))));
  const Cashback_Installments rounds = cpd::Rounds(record);
  const auto count = static_cast<int32_t>(rounds.size());
  // The layout decides the number of indicators and the record the number of rounds. They may
  // differ, which is why both are passed on.
  const auto indicators = static_cast<int32_t>(InstallmentsCounts.size());
  for (int32_t i = 0; i < indicators; ++i) {
    cpd::Show(InstallmentsCounts[i], CashbackIndicatorShown(i, indicators, next, count));
  }
  const std::vector<Cashback_Round_Row> rows = CashbackReadyRows(rounds, next);
  // This list holds the row views, while the field of the same name inside each view holds that
  // row's text groups, one of which SetText shows.
  for (std::size_t i = 0; i < BonusReadyTextList.size(); ++i) {
    List_UI_Cash_Back_Bonus_Ready& view = BonusReadyTextList[i];
    cpd::Show(view.Root, i < rows.size());
    if (i < rows.size()) view.SetText(rows[i], count);
  }
}

void Popup_UI_Cash_Back_Bonus_Ready::OnExit() {
  if (UIBase* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Cash_Back_Bonus_Ready::OnClickCollect() {
  if (!_userCashbackInfo) {
    Remove();
    return;
  }
  // Queues the same request as the choice popup's installment button. It carries no round number,
  // just the payback id and the flag.
  const int32_t paybackId = _userCashbackInfo->paybackId;
  Remove([paybackId] { cpd::QueueDraw(paybackId, true); });
}

void Popup_UI_Cash_Back_Bonus_Ready::OnClickInstallmentsInfo() {
  cpd::InstallmentsTooltip(_tooltip, InfoButtonRect.Get(), _userCashbackInfo);
}

void Popup_UI_Cash_Back_Bonus_Ready::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(MileageText);
  remap.Remap(InfoButtonRect);
  for (auto& indicator : InstallmentsCounts) remap.Remap(indicator);
  // Two levels deep: each row has its own root, and each of its text groups has a root and two
  // labels that must be remapped as well.
  for (List_UI_Cash_Back_Bonus_Ready& row : BonusReadyTextList) {
    remap.Remap(row.Root);
    for (Text_UI_Cash_Back_Bonus_Ready& group : row.BonusReadyTextList) {
      remap.Remap(group.Root);
      remap.Remap(group.RoundText);
      remap.Remap(group.BonusText);
    }
  }
}

}  // namespace Corvel::Cash
