/*
 * Fills and runs the four bounce-back popups. The information popup asks the server for the next
 * pot before it opens; the other three are opened with a pot the caller already has. Either way
 * OpenWith boxes the data under the popup's ParamKey, and OnEnter takes it out again with Read and
 * writes the texts. The remaining time is rewritten on each update in all but the claim check. The
 * offer and the check report the player's choice through SetResult followed by Remove, and send no
 * claim to the server themselves.
 */
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"

#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::UI::VIP {

namespace bounce_back_popups {

using Shared::REWARD_TYPE;
using Util::FoundationPorts;

std::string CashText(const rt::Decimal& value) {
  return Util::Extension::ToText_Currency(value, REWARD_TYPE::CASH, true, false);
}

// An unset label is skipped, so a popup layout may leave out texts it does not show.
void Write(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The path argument is a pointer to a member of App::UIVip and picks which prefab path to read
// from m_VIP, so one function serves all four popups. T must supply ParamKey and OpenData. The
// result is null when the prefab table or the UI manager is not there, and callers must expect
// that.
template <class T>
T* OpenWith(std::string App::UIVip::*path, typename T::OpenData data) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  params.Set(T::ParamKey, rt::Box(std::move(data)));
  return ui->Add<T>(prefabs->m_VIP.*path, eUILayer::BASE, &params);
}

template <class T>
typename T::OpenData Read(const T& popup) {
  typename T::OpenData data;
  // Whether the parameter was found is not reported: without it the data stays as default-built,
  // which is why each OnEnter tests BouncebackInfo before using it.
  popup.TryGetParam(T::ParamKey, data);
  return data;
}

// The tier's bounce-back rate from the client data's benefit table; 0 when it grants none.
rt::Decimal TierRate(Shared::VIP_TIER tier) {
  Corvel::VIP::BenefitValue value;
  const auto benefits = Data::Manager_Client_Info::Instance().Info_User_Vip().FindBenefit(tier);
  if (!Corvel::VIP::Extension::GetBenefitValue(
          benefits, Corvel::VIP::VIPBenefitType::VIPBounceBackRate, value))
    return {};
  // The benefit value can hold one of several types; anything other than a decimal counts as a
  // rate of 0.
  const rt::Decimal* rate = std::get_if<rt::Decimal>(&value);
  return rate ? *rate : rt::Decimal();
}

}  // namespace bounce_back_popups

std::string BounceBackRemainTimeText() {
  // Counts down to midnight by Manager_Time and takes nothing from the pot, so the popups showing
  // it agree with one another.
  return Util::Extension::GetEventRemainTimeText(App::Manager_Time::Instance().GetMidnightRemain(),
                                                 "", "lobby_banner_timer_days_text",
                                                 "lobby_banner_timer_day_text");
}

namespace bounce_back_popups {
// The rate in percent without the decimal's trailing zeros: 0.1 gives "10", 0.125 "12.5".
std::string BounceBackPercent(const rt::Decimal& rate) {
  // At most two decimals survive: 0.12346 becomes 12.346 and is shown as "12.35".
  return rt::Format("{0:0.##}", rate * rt::Decimal(100));
}
}  // namespace bounce_back_popups

// A zero rate, which is also what TierRate returns for a tier without the benefit, is shown as a
// dash; 0.1 gives "10%".
std::string BounceBackRateText(const rt::Decimal& rate) {
  if (rate == rt::Decimal()) return "-";
  return bounce_back_popups::BounceBackPercent(rate) + "%";
}

// --- the information popup ---

void Info_UI_Vip_Cash_Bounce_Back::Init() {
  using namespace bounce_back_popups;
  // The name goes through two steps: the tier is turned into a rank type, and that into the key of
  // the localized text. The row's Tier must already be set.
  const std::string name = FoundationPorts::GetString(
      Corvel::VIP::VIPSetting::RankNameKey(Corvel::VIP::Extension::ToVIPRankType(Tier)));
  for (const auto& text : TierTexts) Write(text, name);
  const std::string rate = BounceBackRateText(TierRate(Tier));
  for (const auto& text : ValueTexts) Write(text, rate);
}

void Info_UI_Vip_Cash_Bounce_Back::RemapReferences(const eng::ObjectRemap& remap) {
  // Iterated by reference, so the handles stored in the lists are changed and not copies of them.
  for (auto& text : TierTexts) remap.Remap(text);
  for (auto& text : ValueTexts) remap.Remap(text);
  remap.Remap(Selected);
}

// Returns before the popup exists: the request runs on as a forgotten task, and the caller learns
// nothing of its outcome.
void Popup_UI_Vip_Cash_Bounce_Back_Info::Open() {
  eng::task::Forget(OpenAsync());
}

eng::task::Task<void> Popup_UI_Vip_Cash_Bounce_Back_Info::OpenAsync() {
  using namespace bounce_back_popups;
  // Lives in the coroutine's frame, so it is held across the server call and released on every way
  // out, the early return included.
  UIKit::Block_Indicator blocker("OpenAsync");
  auto response = co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()
                      ->CashBounceBackNextPotInfo();
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  OpenWith<Popup_UI_Vip_Cash_Bounce_Back_Info>(&App::UIVip::UIVIPCashBounceBackInfoPopup,
                                               OpenData{response});
  // This is the rate dot, separate from the one the lobby button clears. It is reached only after
  // a successful answer, so a failed request leaves the dot set.
  if (RedDot::Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType::VIP_CASH_BOUNCE_BACK_RATE)) {
    RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::VIP_CASH_BOUNCE_BACK_RATE);
  }
}

void Popup_UI_Vip_Cash_Bounce_Back_Info::OnEnter() {
  using namespace bounce_back_popups;
  UICorvelPopup::OnEnter();
  _data = Read(*this);
  const Shared::VIP_TIER tier = Data::Manager_Client_Info::Instance().Info_User_Vip().Tier;
  // The popup initializes its rows itself, so their texts are ready as it opens. Selected is
  // switched on every row, on or off; a player whose tier has no row sees none marked.
  for (Info_UI_Vip_Cash_Bounce_Back* row :
       GetSceneObject()->GetComponentsInChildren<Info_UI_Vip_Cash_Bounce_Back>(false)) {
    row->Init();
    if (row->Selected) row->Selected->SetActive(row->Tier == tier);
  }
  if (_data.BouncebackInfo) Write(AccumCash, CashText(_data.BouncebackInfo->potValue));
  // The label is tested here, although Write does so too, to spare the rate lookup and formatting.
  // The percentage is passed without a sign, and a zero rate reads "0" here, not the dash used in
  // the rows.
  if (InfoText) {
    Write(InfoText, FoundationPorts::GetStringFormat("VIP_Bounceback_Popup_Info_Text_02",
                                                     BounceBackPercent(TierRate(tier))));
  }
  // Written once on entering so that the text is right before the first update.
  UpdateRemainTime();
}

void Popup_UI_Vip_Cash_Bounce_Back_Info::OnUpdate(float deltaTime) {
  UICorvelPopup::OnUpdate(deltaTime);
  UpdateRemainTime();
}

void Popup_UI_Vip_Cash_Bounce_Back_Info::UpdateRemainTime() {
  bounce_back_popups::Write(TimeRemain, BounceBackRemainTimeText());
}

void Popup_UI_Vip_Cash_Bounce_Back_Info::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class remaps its own references first; the lines below cover just the handles this
  // popup adds.
  Cloneable::RemapReferences(remap);
  remap.Remap(AccumCash);
  remap.Remap(TimeRemain);
  remap.Remap(InfoText);
}

// --- the free pot ---

Popup_UI_Vip_Cash_Bounce_Back_Provision* Popup_UI_Vip_Cash_Bounce_Back_Provision::Open(PotRef pot) {
  // Returns null when the popup cannot be opened (see OpenWith), so the result must be tested
  // before use.
  return bounce_back_popups::OpenWith<Popup_UI_Vip_Cash_Bounce_Back_Provision>(
      &App::UIVip::UIVIPCashBounceBackProvisionPopup, OpenData{std::move(pot)});
}

void Popup_UI_Vip_Cash_Bounce_Back_Provision::OnEnter() {
  using namespace bounce_back_popups;
  UICorvelPopup::OnEnter();
  _data = Read(*this);
  if (_data.BouncebackInfo) Write(Pot, CashText(_data.BouncebackInfo->potValue));
  Write(RemainTimeText, BounceBackRemainTimeText());
}

void Popup_UI_Vip_Cash_Bounce_Back_Provision::OnUpdate(float deltaTime) {
  UICorvelPopup::OnUpdate(deltaTime);
  bounce_back_popups::Write(RemainTimeText, BounceBackRemainTimeText());
}

void Popup_UI_Vip_Cash_Bounce_Back_Provision::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Pot);
  remap.Remap(RemainTimeText);
}

// --- the deposit offer ---

Popup_UI_Vip_Cash_Bounce_Back_Offer* Popup_UI_Vip_Cash_Bounce_Back_Offer::Open(PotRef pot) {
  return bounce_back_popups::OpenWith<Popup_UI_Vip_Cash_Bounce_Back_Offer>(
      &App::UIVip::UIVIPCashBounceBackOfferPopup, OpenData{std::move(pot)});
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::OnEnter() {
  using namespace bounce_back_popups;
  UICorvelPopupT::OnEnter();
  _data = Read(*this);
  const PotRef& pot = _data.BouncebackInfo;
  // Without a pot the amounts stay as the layout has them, and both OnClickPayment and the texts
  // below depend on it.
  if (!pot) return;
  Write(CurrenctPot, CashText(pot->potValue));
  // The claim text shows the same potValue as the current pot: claiming from the offer is for the
  // amount without a deposit.
  Write(Claim, FoundationPorts::GetStringFormat("VIP_Bounceback_RewardPopup_Button",
                                                CashText(pot->potValue)));
  // The deposit terms come from the product attached to the pot. Without one, the maximum, ratio
  // and deposit texts are left alone, and OnClickPayment does nothing.
  if (const auto& product = pot->potProduct) {
    Write(MaxPot, CashText(product->CashBounceBackDepositValue()));
    Write(BonusRatio, rt::Format(RatioLocalKey, product->cash_bounce_back_multiply));
    Write(Deposit, CashText(product->deposit));
  }
  Write(RemainTime, BounceBackRemainTimeText());
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::OnUpdate(float deltaTime) {
  UICorvelPopupT::OnUpdate(deltaTime);
  bounce_back_popups::Write(RemainTime, BounceBackRemainTimeText());
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::OnClickPayment() {
  const PotRef& pot = _data.BouncebackInfo;
  if (!pot || !pot->potProduct) return;
  // The payment's answer arrives later, when the offer may already be gone, so the callback holds
  // a handle and drops the answer in that case.
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Offer> self(this);
  Outgame::Process_Outgame::Instance().OpenSpecialProductPaymentPopup(
      pot->potProduct, 0, true, [self](rt::Ref<Shared::Reward_Product> response) {
        if (self) self->OnComplete(response);
      });
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::OnComplete(
    const rt::Ref<Shared::Reward_Product>& response) {
  // Paying off and closing on anything else would end the event without a claim and lose
  // the pot: a failed or cancelled deposit keeps the offer open.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) return;
  // True means the deposit was paid. The result is set before Remove so that it is in place when
  // the popup closes.
  SetResult(true);
  Remove();
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::OnClickClaim() {
  // False means the pot is taken without a deposit. It does not mean the player backed out, so a
  // caller must not treat it as a cancel.
  SetResult(false);
  Remove();
}

void Popup_UI_Vip_Cash_Bounce_Back_Offer::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(CurrenctPot);
  remap.Remap(MaxPot);
  remap.Remap(BonusRatio);
  remap.Remap(RemainTime);
  remap.Remap(Deposit);
  remap.Remap(Claim);
}

// --- the claim check ---

Popup_UI_Vip_Cash_Bounce_Back_Check* Popup_UI_Vip_Cash_Bounce_Back_Check::Open(PotRef pot) {
  return bounce_back_popups::OpenWith<Popup_UI_Vip_Cash_Bounce_Back_Check>(
      &App::UIVip::UIVIPCashBounceBackCheckPopup, OpenData{std::move(pot)});
}

void Popup_UI_Vip_Cash_Bounce_Back_Check::OnEnter() {
  using namespace bounce_back_popups;
  UICorvelPopupT::OnEnter();
  _data = Read(*this);
  // The description quotes the multiplier the player would give up, so it needs the product as
  // well as the pot; without either the text is left unchanged.
  if (_data.BouncebackInfo && _data.BouncebackInfo->potProduct) {
    Write(Info, FoundationPorts::GetStringFormat(
                    "VIP_Bounceback_ClaimPopup_Desc_01",
                    _data.BouncebackInfo->potProduct->cash_bounce_back_multiply));
  }
}

void Popup_UI_Vip_Cash_Bounce_Back_Check::OnClickClaim() {
  // The meaning is the reverse of the offer's: here true confirms the claim, while in the offer
  // claiming sets false.
  SetResult(true);
  Remove();
}

void Popup_UI_Vip_Cash_Bounce_Back_Check::OnClickGoBack() {
  // False sends the player back without claiming. Reopening the offer is not done here; it is up
  // to the code that reads the result.
  SetResult(false);
  Remove();
}

void Popup_UI_Vip_Cash_Bounce_Back_Check::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Info);
}

}  // namespace Corvel::UI::VIP
