/*
 * Turns client data into what a lobby banner displays, with a group of null-tolerant helpers
 * shared by all the bodies. An Init runs the base Init, looks up its record, switches roots and
 * texts, and normally ends by rebuilding the layout. Personal cashback and rakeback load their
 * record before the base Init, the other kinds after it. Taps follow the base path except in two
 * kinds: cash mine adds a click log, and personal cashback may open a popup itself instead of
 * passing the tap on. RemapReferences passes on the template parts a body declares and drops its
 * cached record or attached extra, so Init has to run again before the body relies on them.
 */
#include "lobby/desc_ui_lobby_event_banners.h"

#include <algorithm>
#include <utility>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_personal_cashback.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/extension_format.h"
#include "lobby/lobby_event_popup_ports.h"
#include "net/protocol/shop_products.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::UI {

namespace desc_banners_detail {

// The containers reached through this may be null while their data is absent, so callers test a
// container before they ask it for a record.
Data::Manager_Client_Info& Client() {
  return Data::Manager_Client_Info::Instance();
}

// An empty reference is ignored, which lets Init address parts that a given template does not
// have.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool visible) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(visible);
}

// Shows the chosen member of a radio group and hides the others.
void Radio(std::initializer_list<const eng::ObjPtr<eng::SceneObject>*> group,
           const eng::ObjPtr<eng::SceneObject>& shown) {
  // The chosen member usually belongs to the group too, so hiding has to come first; in the
  // reverse order the loop would hide it again.
  for (const auto* member : group) Show(*member, false);
  Show(shown, true);
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* l = label.Get()) l->SetText(text);
}

const Manager_Localize& Localize() {
  return Manager_Localize::Instance();
}

std::string Cash(const rt::Decimal& value) {
  return Util::Extension::ToCashText(value, true);
}

// Folds three cases into one null result: no banner record, no mission container, or no mission
// for that index. Callers need a single check.
std::shared_ptr<Data::Info_Lobby_Event_Mission> Mission(
    const Desc_UI_Lobby_Event_Banner::InfoRef& info) {
  const auto& missions = Client().Container_Lobby_Event_Mission_Info();
  return info && missions ? missions->GetData(info->Index()) : nullptr;
}

// With a null or empty reward list the view keeps its previous amount. IsNull is tested before
// empty, and both before the first element is taken.
void ShowFirstReward(const eng::ObjPtr<UIKit::Amount_UI_Currency>& amount,
                     const rt::NList<Shared::ItemTypeValue>& rewards) {
  if (UIKit::Amount_UI_Currency* view = amount.Get(); view && !rewards.IsNull() && !rewards.empty())
    view->Set(&rewards[0]);
}

// A missing record prints as "ID : 0", so a zero on screen can mean that there was no record.
std::string DebugId(const Desc_UI_Lobby_Event_Banner::InfoRef& info) {
  return "ID : " + std::to_string(info ? info->Index() : 0);
}

// The bundle's first purchasable product, or none.
std::shared_ptr<Data::Info_Special_Product> FirstPurchasable(
    const Data::Info_Special_Bundle_Offer& bundle) {
  const auto& products = Client().Container_Special_Bundle_Product_Info();
  if (!products || bundle.bundleElement.IsNull()) return nullptr;
  for (const auto& element : bundle.bundleElement) {
    // The bundle's own element order decides. The search ends at the first purchasable element,
    // and the result is whatever the container returns for that id; later elements are not tried.
    if (element.sequential_status == Shared::PURCHASE_STATUS::PURCHASABLE)
      return products->GetData(element.product_id);
  }
  return nullptr;
}

// The rate depends on both the product id and the deposit amount. It must be strictly above zero,
// so a zero rate counts as no cashback.
bool HasCashback(const Shared::dashboard_product& product) {
  const auto& cashbacks = Client().Container_Personal_Cashback_Info();
  return cashbacks &&
         cashbacks->GetCashbackRate(product.product_id, product.deposit) > rt::Decimal();
}

// Keeps the template's horizontal position and replaces just the vertical one.
void MoveButtonY(const eng::ObjPtr<eng::LayoutRect>& button, float y) {
  if (eng::LayoutRect* rect = button.Get())
    rect->SetAnchoredPosition(eng::Vector2(rect->AnchoredPosition().x, y));
}

// Detaches the extra from the button before destroying it, so it is no longer a child when the
// callers rebuild the layout. Clearing the reference makes the next Init with cashback attach a
// new extra.
void DropExtra(eng::ObjPtr<Info_UI_Deposit_Button_Extra>& extra) {
  if (Info_UI_Deposit_Button_Extra* e = extra.Get()) {
    e->GetSceneObject()->SetParent(nullptr, false);
    eng::Destroy(e->GetSceneObject());
  }
  extra = nullptr;
}

// The straight line used while no curve has been set: a ratio of 0.4 puts the gauge at 0.4.
float (*g_defaultCurve)(float) = [](float ratio) { return ratio; };
// One curve serves all rakeback banners. As a function-local static it is built on first use, so
// it can be set during start-up without depending on initialization order between source files.
std::function<float(float)>& ProgressCurve() {
  static std::function<float(float)> curve;
  return curve;
}

}  // namespace desc_banners_detail

namespace D = desc_banners_detail;

// --- cash mine ---

void Desc_UI_Lobby_Cash_Mine_Event_Banner::Init(IListener* listener,
                                                BannerParentType bannerParentType,
                                                const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto& mines = D::Client().Container_Cash_Mine_Info();
  // Kept in a member because the tap handlers need the mine later for their log.
  _cashMineEventInfo = mines ? mines->GetData(bannerInfo->Index()) : nullptr;
  if (_cashMineEventInfo) {
    const auto& pool = _cashMineEventInfo->totalRewards;
    // Points into the pool of the record held by _cashMineEventInfo, so it stays valid for the
    // call below; an empty pool gives null.
    const Shared::ItemTypeValue* prize = pool.empty() ? nullptr : &*pool.begin();
    Outgame::LobbyEvent::LobbyEventPopupPorts::SetCashMineGaugeValues(
        {ProgressGaugeSlider.Get(), ProgressGaugeText.Get(), ProgressGaugePrize.Get()},
        _cashMineEventInfo->currentMiningGauge, _cashMineEventInfo->maxMiningGauge, prize);
    // One pickaxe is enough for the available root; zero shows the unavailable one.
    D::Radio({&AvailableMineRoot, &UnAvailableMineRoot},
             _cashMineEventInfo->myPickax > 0 ? AvailableMineRoot : UnAvailableMineRoot);
  }
  UpdateUILayout();
}

void Desc_UI_Lobby_Cash_Mine_Event_Banner::SetDebugInfo(const InfoRef& bannerInfo) {
  D::SetText(DebugIdText, D::DebugId(bannerInfo));
}

// Static, and handed the mine as an argument, so it can run after the tap has destroyed the body.
// Without a mine nothing is logged.
void Desc_UI_Lobby_Cash_Mine_Event_Banner::SendClickLog(
    const std::shared_ptr<Data::Info_Cash_Mine_Event>& mine) {
  if (!mine) return;
  auto* log = Client::Network::Wrapper_Web_Request::Instance();
  if (!log) return;
  // With 0 pickaxes the log carries just "normal"; with 4 it carries "mining" and "4".
  if (mine->myPickax < 1) {
    log->RequestEventLog("cashmine_banner_click", rt::NStr("normal"));
  } else {
    log->RequestEventLog("cashmine_banner_click", rt::NStr("mining"),
                         rt::NStr(std::to_string(mine->myPickax)));
  }
}

// The tap may tear the banner down: what the log needs is taken first, and nothing of the body is
// touched after the tap went on.
void Desc_UI_Lobby_Cash_Mine_Event_Banner::OnClickImage() {
  // A copy of the shared pointer keeps the record alive even if the body and its member are gone
  // after the base call.
  const auto mine = _cashMineEventInfo;
  const bool inListPopup = _bannerParentType == BannerParentType::ListPopup;
  Desc_UI_Lobby_Event_Banner::OnClickImage();
  if (inListPopup) SendClickLog(mine);
}

void Desc_UI_Lobby_Cash_Mine_Event_Banner::OnClickButton() {
  // Copied before the base call for the same reason as in OnClickImage. A button tap is logged
  // wherever the banner sits, so the parent type is not consulted.
  const auto mine = _cashMineEventInfo;
  Desc_UI_Lobby_Event_Banner::OnClickButton();
  SendClickLog(mine);
}

void Desc_UI_Lobby_Cash_Mine_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressGaugeText);
  remap.Remap(ProgressGaugePrize);
  remap.Remap(AvailableMineRoot);
  remap.Remap(UnAvailableMineRoot);
  remap.Remap(DebugIdText);
  // Leaves the body without a mine until the next Init; a tap before then is passed on but not
  // logged.
  _cashMineEventInfo.reset();
}

// --- level-up mission ---

void Desc_UI_Lobby_Level_Up_Event_Banner::Init(IListener* listener,
                                               BannerParentType bannerParentType,
                                               const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto mission = D::Mission(bannerInfo);
  if (!mission) return;
  // A mission without sub-events is drawn from its own goal and rewards; otherwise one of its
  // sub-events takes its place below.
  std::shared_ptr<Data::Info_Lobby_Event_Mission> shown = mission;
  // The container needs no null check here, because D::Mission could not have returned a record
  // without it.
  const auto subEvents =
      D::Client().Container_Lobby_Event_Mission_Info()->GetSubEventList(mission->eventIndex);
  if (subEvents && !subEvents->empty()) {
    // currentValue serves as a zero-based index into the sub-events. With 3 of them, 1 picks the
    // second, while 3 or a negative value has no entry, so the text and the reward are hidden.
    if (mission->currentValue < 0 ||
        mission->currentValue >= static_cast<int32_t>(subEvents->size())) {
      if (DescText) DescText->GetSceneObject()->SetActive(false);
      if (RewardAmount) RewardAmount->GetSceneObject()->SetActive(false);
      UpdateUILayout();
      return;
    }
    shown = (*subEvents)[static_cast<std::size_t>(mission->currentValue)];
    if (!shown) return;
    // Undoes the hiding above, since an earlier Init of the same body may have run when no
    // sub-event was left.
    if (DescText) DescText->GetSceneObject()->SetActive(true);
    if (RewardAmount) RewardAmount->GetSceneObject()->SetActive(true);
  }
  D::SetText(DescText, D::Localize().GetStringFormat("mission_levelup_banner_desc",
                                                     shown->goalValue.Value()));
  D::ShowFirstReward(RewardAmount, shown->rewards);
  UpdateUILayout();
}

void Desc_UI_Lobby_Level_Up_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(DescText);
  remap.Remap(RewardAmount);
}

// --- personal cashback ---

int32_t Desc_UI_Lobby_Personal_Cashback_Banner::Step() const {
  // Without a record the step is 0, which falls into the default branch of both switches: the
  // before-purchase look, and a tap that goes nowhere. A non-zero step therefore proves that the
  // record exists.
  return _userCashbackInfo ? _userCashbackInfo->paybackStep : 0;
}

// Wider than the test in OpenRewardPopup: it also holds when the choice may merely be requested.
bool Desc_UI_Lobby_Personal_Cashback_Banner::CanChooseBonus() const {
  return Data::Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(
             _userCashbackInfo) ||
         Data::Container_Personal_Cashback_Info::CanRequestChooseBonusBack_Personal_Cash(
             _userCashbackInfo);
}

bool Desc_UI_Lobby_Personal_Cashback_Banner::CanReceive() const {
  return Data::Container_Personal_Cashback_Info::CanReceiveBack_Personal_Cash(_userCashbackInfo);
}

bool Desc_UI_Lobby_Personal_Cashback_Banner::CanShowBannerButton(
    BannerParentType bannerParentType) const {
  if (bannerParentType != BannerParentType::Container) return false;
  // Steps 1 and 2 show the button unconditionally. At other steps, such as 3, it appears only
  // while a bonus can be received or chosen.
  const int32_t step = Step();
  return step == 1 || step == 2 || CanReceive() || CanChooseBonus();
}

void Desc_UI_Lobby_Personal_Cashback_Banner::Init(IListener* listener,
                                                  BannerParentType bannerParentType,
                                                  const InfoRef& bannerInfo) {
  // Loaded ahead of the base Init so that CanShowBannerButton already sees the current record if
  // it is asked during that call. A missing banner record clears the member, and the body is then
  // drawn as step 0.
  const auto& cashbacks = D::Client().Container_Personal_Cashback_Info();
  _userCashbackInfo = bannerInfo && cashbacks ? cashbacks->GetData(bannerInfo->Index()) : nullptr;
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  using Group = std::initializer_list<const eng::ObjPtr<eng::SceneObject>*>;
  // These lists refer to arrays that live as long as the named locals, so they may be used
  // throughout this method but must not be stored beyond it.
  const Group mileageGroup = {&CurrentMileageZero, &CurrentMileageRoot, &InstallmentsRoot};
  const Group purchaseGroup = {&BeforePurchase, &AfterPurchase};
  switch (Step()) {
    case 2:
      D::Radio(mileageGroup, CurrentMileageRoot);
      D::Radio(purchaseGroup, AfterPurchase);
      D::SetText(CurrentMileageText, D::Cash(_userCashbackInfo->mileage));
      break;
    case 3: {
      D::Radio(mileageGroup, InstallmentsRoot);
      D::Radio(purchaseGroup, AfterPurchase);
      const int32_t next = _userCashbackInfo->nextInstallmentCount;
      const int32_t total = _userCashbackInfo->installmentInfo.IsNull()
                                ? 0
                                : _userCashbackInfo->installmentInfo.Count();
      // The count is clamped for display and lookup, while the test for the last installment uses
      // the raw value. With 4 installments, next 0 is shown as the first, next 2 as the second,
      // and next 4 takes the final wording.
      const int32_t shown = std::max(next, 1);
      const std::string which = next == total
                                    ? D::Localize().GetString("personal_Cashback_banner_desc_final")
                                    : Util::Extension::GetOrdinalNumberString(shown) + ".";
      D::SetText(InstallmentsDescText, D::Localize().GetStringFormat(
                                           "personal_Cashback_banner_desc_installments", which));
      D::SetText(InstallmentsMileageText,
                 D::Cash(std::get<1>(_userCashbackInfo->GetInstallmentInfo(shown))));
      break;
    }
    // Covers step 1 as well as a missing record: zero mileage and the before-purchase root.
    default:
      D::Radio(mileageGroup, CurrentMileageZero);
      D::Radio(purchaseGroup, BeforePurchase);
      break;
  }
  UpdateUILayoutAsync();
}

// Works out the button's visibility again from the cached record, whatever state is passed in. The
// record is not fetched here, so a replaced one takes effect at the next Init.
void Desc_UI_Lobby_Personal_Cashback_Banner::RefreshDesc(EventBannerState eventBannerState) {
  (void)eventBannerState;
  if (eng::Button* button = BannerButton.Get())
    button->GetSceneObject()->SetActive(CanShowBannerButton(_bannerParentType));
}

void Desc_UI_Lobby_Personal_Cashback_Banner::SetDebugInfo(const InfoRef& bannerInfo) {
  D::SetText(DebugText, D::DebugId(bannerInfo));
}

void Desc_UI_Lobby_Personal_Cashback_Banner::OpenRewardPopup() const {
  if (!_userCashbackInfo) return;
  const int32_t id = _userCashbackInfo->paybackId;
  // Choosing comes first when both are possible. The popup's first argument tells the two apart:
  // true for choosing the bonus, false for receiving it.
  if (Data::Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(_userCashbackInfo)) {
    Outgame::LobbyEvent::LobbyEventPopupPorts::OpenCashbackPopup(true, id);
  } else if (CanReceive()) {
    Outgame::LobbyEvent::LobbyEventPopupPorts::OpenCashbackPopup(false, id);
  }
}

bool Desc_UI_Lobby_Personal_Cashback_Banner::OpenStepPopup(bool opensHere) const {
  switch (Step()) {
    case 3:
      if (!opensHere) return false;
      // The tap counts as handled even if nothing is due and no popup opens, so it does not reach
      // the banner.
      OpenRewardPopup();
      return true;
    case 2:
      // When the choice is not open yet, the tap goes on to the banner. The record can be
      // dereferenced below because step 2 implies that it exists.
      if (!opensHere || !CanChooseBonus()) return false;
      Outgame::LobbyEvent::LobbyEventPopupPorts::OpenCashbackPopup(true,
                                                                   _userCashbackInfo->paybackId);
      return true;
    case 1:
      return false;
    // Swallows the tap for any other step, including 0 for a missing record, and does so
    // regardless of opensHere.
    default:
      return true;
  }
}

void Desc_UI_Lobby_Personal_Cashback_Banner::OnClickButton() {
  if (!OpenStepPopup(true)) Desc_UI_Lobby_Event_Banner::OnClickButton();
}

void Desc_UI_Lobby_Personal_Cashback_Banner::OnClickImage() {
  // In the strip, a picture tap at steps 1 to 3 goes on to the banner; in the list popup, step 3
  // and an open choice at step 2 are handled here.
  if (!OpenStepPopup(_bannerParentType == BannerParentType::ListPopup))
    Desc_UI_Lobby_Event_Banner::OnClickImage();
}

void Desc_UI_Lobby_Personal_Cashback_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(CurrentMileageZero);
  remap.Remap(CurrentMileageRoot);
  remap.Remap(CurrentMileageText);
  remap.Remap(InstallmentsRoot);
  remap.Remap(BeforePurchase);
  remap.Remap(AfterPurchase);
  remap.Remap(InstallmentsDescText);
  remap.Remap(InstallmentsMileageText);
  remap.Remap(DebugText);
  _userCashbackInfo.reset();
}

// --- prize ranking (tour) ---

void Desc_UI_Lobby_Prizes_Ranking_Event_Banner::Init(IListener* listener,
                                                     BannerParentType bannerParentType,
                                                     const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto& tours = D::Client().Container_Corvel_Tour_Info();
  const auto tour = tours ? tours->GetData(bannerInfo->Index()) : nullptr;
  if (!tour) return;
  // One flag drives each gem and cash pair in opposite directions, so exactly one side of a pair
  // is shown.
  const bool gem = tour->type == Shared::ENTRY_FEE_TYPE::GEM;
  D::Show(GemTitle, gem);
  D::Show(GemBg, gem);
  D::Show(CashTitle, !gem);
  D::Show(CashBg, !gem);
  // Ranks start at 1, so 0 or less means the player has no place in the tour. The score, currency
  // icon and rank text are then left alone.
  const bool participates = tour->rank >= 1;
  D::Show(ParticipateRoot, participates);
  D::Show(NotParticipateRoot, !participates);
  if (!participates) return;
  // Gem scores are rounded to whole numbers, while cash scores keep their fraction, so 12.5 in
  // cash stays "12.5".
  D::SetText(ScoreText,
             gem ? rt::Decimal::Round(tour->zq_point).ToString() : tour->zq_point.ToString());
  D::Show(GemIcon, gem);
  D::Show(CashIcon, !gem);
  D::SetText(RankText, std::to_string(tour->rank));
  UpdateUILayout();
}

void Desc_UI_Lobby_Prizes_Ranking_Event_Banner::SetDebugInfo(const InfoRef& bannerInfo) {
  D::SetText(DebugTourIdText, D::DebugId(bannerInfo));
}

void Desc_UI_Lobby_Prizes_Ranking_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(CashTitle);
  remap.Remap(GemTitle);
  remap.Remap(CashBg);
  remap.Remap(GemBg);
  remap.Remap(DebugTourIdText);
  remap.Remap(ParticipateRoot);
  remap.Remap(GemIcon);
  remap.Remap(CashIcon);
  remap.Remap(ScoreText);
  remap.Remap(RankText);
  remap.Remap(NotParticipateRoot);
}

// --- rakeback ---

void Desc_UI_Lobby_Rakeback_Banner::SetProgressCurve(std::function<float(float)> curve) {
  // Replaces the curve for all rakeback banners; gauges already drawn keep their value until their
  // next Init. Passing an empty function brings back the straight line.
  D::ProgressCurve() = std::move(curve);
}

float Desc_UI_Lobby_Rakeback_Banner::Ratio(const rt::Decimal& current, const rt::Decimal& maximum) {
  const float max = rt::Decimal::ToSingle(maximum);
  // Tested before the division, so a zero maximum never becomes a divisor. The result is not
  // capped: 30 of 40 gives 0.75, and 150 of 100 gives 1.5.
  if (max <= 0.0f) return 1.0f;
  return rt::Decimal::ToSingle(current) / max;
}

std::string Desc_UI_Lobby_Rakeback_Banner::GetButtonLocalKey(const InfoRef& bannerInfo) const {
  (void)bannerInfo;
  return "offer_rakeback_text_05";
}

void Desc_UI_Lobby_Rakeback_Banner::Init(IListener* listener, BannerParentType bannerParentType,
                                         const InfoRef& bannerInfo) {
  const auto& rakeback = D::Client().Info_User_Rakeback();
  // Taken from the user's data rather than by the banner's index, and set before the base Init so
  // that the base call runs with the current record in place.
  _info = rakeback ? rakeback->GetValue() : nullptr;
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo || !_info) return;
  // Both references point into the record that _info keeps alive, so _info must not be replaced
  // while they are in use.
  const rt::Decimal& current = _info->accum_cur;
  const rt::Decimal& maximum = _info->accum_max;
  const float ratio = Ratio(current, maximum);
  // The text compares the exact decimals, whereas the pig and the hammer below go by the float
  // ratio.
  D::SetText(ProgressText, current >= maximum
                               ? D::Localize().GetString("offer_rakeback_progressive_03")
                               : D::Localize().GetStringFormat("offer_rakeback_progressive_01",
                                                               D::Cash(current)));
  D::SetText(MaxAccumDescText,
             D::Localize().GetStringFormat("offer_rakeback_progressive_02", D::Cash(maximum)));
  if (eng::Slider* gauge = ProgressGauge.Get()) {
    const auto& curve = D::ProgressCurve();
    // The curve bends the gauge alone; the pig and hammer thresholds use the plain ratio, so a new
    // curve does not move them.
    gauge->SetValue(curve ? curve(ratio) : D::g_defaultCurve(ratio));
  }
  // Out of a maximum of 100, 79 still shows the empty pig, 80 to 99 the half one, and 100 or more
  // the full one.
  D::Radio({&PigEmptyRoot, &PigHalfRoot, &PigFullRoot}, ratio < 0.8f    ? PigEmptyRoot
                                                        : ratio >= 1.0f ? PigFullRoot
                                                                        : PigHalfRoot);
  D::SetText(DepositDescText, _info->is_free == 1
                                  ? D::Localize().GetString("offer_rakeback_text_06")
                                  : D::Localize().GetStringFormat("offer_rakeback_button_01",
                                                                  D::Cash(_info->deposit)));
  // Uses the same threshold as the full pig, so the two appear together.
  D::Show(HammerRoot, ratio >= 1.0f);
  UpdateUILayout();
}

void Desc_UI_Lobby_Rakeback_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(ProgressGauge);
  remap.Remap(ProgressText);
  remap.Remap(PigEmptyRoot);
  remap.Remap(PigHalfRoot);
  remap.Remap(PigFullRoot);
  remap.Remap(DepositDescText);
  remap.Remap(MaxAccumDescText);
  remap.Remap(HammerRoot);
  _info.reset();
}

// --- multi-round (repeat) mission ---

void Desc_UI_Lobby_Repeat_Event_Banner::Init(IListener* listener, BannerParentType bannerParentType,
                                             const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto mission = D::Mission(bannerInfo);
  if (!mission) return;
  const int32_t total = mission->multiRoundMax;
  // multiRoundCurrent is the round being played, counted from 1, so one less is finished: round 3
  // of 5 reads as 2 of 5. The clamp keeps a value of 0 from giving -1. A collected grand prize
  // counts as all rounds done.
  const int32_t done =
      mission->IsGrandPrizeCollected() ? total : std::max(mission->multiRoundCurrent - 1, 0);
  D::SetText(DescText,
             D::Localize().GetStringFormat("mission_repeat_popup_collected_01", done, total));
  D::ShowFirstReward(GrandPrizeAmount, mission->rewards);
  UpdateUILayout();
}

void Desc_UI_Lobby_Repeat_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(DescText);
  remap.Remap(GrandPrizeAmount);
}

// --- special products ---

rt::Decimal GetProductSaleValue(const Data::Info_Special_Product& product) {
  // The deposit test also guards the division. A deposit of 20 with a bonus of 5 gives 25, and a
  // cashback rate of 2.5 on top makes 27 after rounding down.
  const rt::Decimal bonusShare = product.deposit > rt::Decimal()
                                     ? product.bonus_cash / product.deposit * rt::Decimal(100)
                                     : rt::Decimal();
  const auto& cashbacks = D::Client().Container_Personal_Cashback_Info();
  const rt::Decimal rate =
      cashbacks ? cashbacks->GetCashbackRate(product.product_id, product.deposit) : rt::Decimal();
  // Rounds the sum down rather than its parts: 12.5 plus 2.5 gives 15, where flooring each first
  // would give 14.
  return rt::Decimal::Floor(bonusShare + rate);
}

std::shared_ptr<Data::Info_Special_Product> Desc_UI_Lobby_Special_Product_Banner::GetProduct(
    const InfoRef& bannerInfo) {
  if (!bannerInfo) return nullptr;
  if (bannerInfo->EventBannerType() != Data::LobbyEventBannerType::BundleOffer) {
    // The banner record may itself be the product, in which case it is used directly; otherwise
    // the index is looked up among the special products.
    if (auto product = std::dynamic_pointer_cast<Data::Info_Special_Product>(bannerInfo))
      return product;
    const auto& products = D::Client().Container_Special_Product_Info();
    return products ? products->GetData(bannerInfo->Index()) : nullptr;
  }
  // For a bundle banner the index names the bundle, so the product has to be found through the
  // bundle's elements.
  const auto& bundles = D::Client().Container_Special_Bundle_Offer_Info();
  const auto bundle = bundles ? bundles->GetData(bannerInfo->Index()) : nullptr;
  return bundle ? D::FirstPurchasable(*bundle) : nullptr;
}

rt::Decimal Desc_UI_Lobby_Special_Product_Banner::GetSaleValue(const InfoRef& bannerInfo) {
  if (!bannerInfo) return rt::Decimal();
  switch (bannerInfo->EventBannerType()) {
    case Data::LobbyEventBannerType::SpecialProduct: {
      const auto product = GetProduct(bannerInfo);
      return product ? GetProductSaleValue(*product) : rt::Decimal();
    }
    case Data::LobbyEventBannerType::BundleOffer: {
      const auto& bundles = D::Client().Container_Special_Bundle_Offer_Info();
      const auto& products = D::Client().Container_Special_Bundle_Product_Info();
      const auto bundle = bundles ? bundles->GetData(bannerInfo->Index()) : nullptr;
      // Starts at zero, which is also the answer when the bundle or its products are missing.
      rt::Decimal best;
      if (!bundle || !products || bundle->bundleElement.IsNull()) return best;
      for (const auto& element : bundle->bundleElement) {
        const auto product = products->GetData(element.product_id);
        // Free products and unknown ids are passed over, but purchase status is not considered, so
        // the best value may come from an element other than the one GetProduct returns. Values of
        // 10 and 27 give 27.
        if (!product || product->IsFree()) continue;
        best = rt::Decimal::Max(best, GetProductSaleValue(*product));
      }
      return best;
    }
    // Other banner types have no sale value, and the zero makes Init hide the tag.
    default:
      return rt::Decimal();
  }
}

std::string Desc_UI_Lobby_Special_Product_Banner::GetButtonLocalKey(
    const InfoRef& bannerInfo) const {
  if (!bannerInfo) return std::string();
  if (bannerInfo->EventBannerType() != Data::LobbyEventBannerType::BundleOffer)
    return "shop_item_deposit_text";
  // A bundle's caption depends on its first purchasable product; with none left the key is empty.
  // Other banner types get the deposit caption without a product lookup.
  const auto product = GetProduct(bannerInfo);
  if (!product) return std::string();
  return product->IsFree() ? "offer_global_free_product" : "shop_item_deposit_text";
}

void Desc_UI_Lobby_Special_Product_Banner::Init(IListener* listener,
                                                BannerParentType bannerParentType,
                                                const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto product = GetProduct(bannerInfo);
  if (product && Prize) Prize->SetPrizeInfo(*product);
  if (SaleTagRoot) {
    SaleTagRoot->SetActive(ShowSaleTag);
    if (ShowSaleTag) {
      const rt::Decimal sale = GetSaleValue(bannerInfo);
      // A value of zero or less hides the tag again, so "0%" is not shown even when ShowSaleTag is
      // set.
      if (sale <= rt::Decimal()) {
        SaleTagRoot->SetActive(false);
      } else {
        D::SetText(SaleValueText, sale.ToString() + "%");
      }
    }
  }
  if (product && D::HasCashback(*product)) {
    // Init can run repeatedly on one body, so the extra is attached once and refreshed afterwards;
    // attaching each time would pile up copies on the button.
    if (!_depositExtraInfo) {
      if (BannerButtonRect) {
        if (auto* extra = Info_UI_Deposit_Button_Extra::AttachDepositButtonExtraInfo(
                BannerButtonRect->GetSceneObject())) {
          _depositExtraInfo = extra;
          extra->Init(BannerButtonRect.Get(), *product,
                      Info_UI_Deposit_Button_Extra::ParentType::SpecialProductBanner, false);
        }
      }
    } else {
      _depositExtraInfo->RefreshProduct(*product);
    }
    // Makes room for the extra: with the default values the button's y goes from 77 to 107.
    D::MoveButtonY(BannerButtonRect, EnableCashbackButtonPosY);
  } else if (_depositExtraInfo) {
    D::DropExtra(_depositExtraInfo);
    D::MoveButtonY(BannerButtonRect, BaseButtonPosY);
  }
  UpdateUILayout();
}

void Desc_UI_Lobby_Special_Product_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  remap.Remap(SaleTagRoot);
  remap.Remap(SaleValueText);
  remap.Remap(Prize);
  remap.Remap(BannerButtonRect);
  // Forgotten rather than remapped, so the next Init with cashback attaches an extra of its own
  // instead of refreshing the old one.
  _depositExtraInfo = nullptr;
}

void Desc_UI_Lobby_Special_Pickone_Product_Banner::Init(IListener* listener,
                                                        BannerParentType bannerParentType,
                                                        const InfoRef& bannerInfo) {
  Desc_UI_Lobby_Event_Banner::Init(listener, bannerParentType, bannerInfo);
  if (!bannerInfo) return;
  const auto& bundles = D::Client().Container_Special_Bundle_Offer_Info();
  const auto& products = D::Client().Container_Special_Bundle_Product_Info();
  const auto bundle = bundles ? bundles->GetData(bannerInfo->Index()) : nullptr;
  // Without a bundle or its products the choices are left as they are, and just the layout is
  // rebuilt.
  if (!bundle || !products || bundle->bundleElement.IsNull() || bundle->bundleElement.empty()) {
    UpdateUILayout();
    return;
  }
  for (std::size_t i = 0; i < bundle->bundleElement.size(); ++i) {
    const auto product = products->GetData(bundle->bundleElement[i].product_id);
    // Choices and template slots are matched by position. With 3 elements and 2 slots the third is
    // skipped, and an element without a product leaves its slot unchanged rather than shifting the
    // later ones.
    if (!product || i >= PrizeList.size()) continue;
    Product_UI_Banner_Desc_Pickone& entry = PrizeList[i];
    if (entry.Prize) entry.Prize->SetPrizeInfo(*product);
    // The tag follows ShowSaleTag alone here, so a value of zero is written as "0%".
    D::Show(entry.SaleTagRoot, ShowSaleTag);
    if (ShowSaleTag)
      D::SetText(entry.SaleValueText, GetProductSaleValue(*product).ToString() + "%");
  }
  // The first purchasable choice decides whether the cashback extra appears, though the extra
  // itself is given the whole bundle.
  const auto first = D::FirstPurchasable(*bundle);
  if (first && D::HasCashback(*first)) {
    if (!_depositExtraInfo) {
      if (BannerButtonRect) {
        if (auto* extra = Info_UI_Deposit_Button_Extra::AttachDepositButtonExtraInfo(
                BannerButtonRect->GetSceneObject())) {
          _depositExtraInfo = extra;
          extra->Init(BannerButtonRect.Get(),
                      static_cast<const Shared::dashboard_product_bundle&>(*bundle),
                      Info_UI_Deposit_Button_Extra::ParentType::SpecialProductBanner, false);
        }
      }
    } else {
      _depositExtraInfo->RefreshBundleProduct(*bundle);
    }
    D::MoveButtonY(BannerButtonRect, EnableCashbackButtonPosY);
  } else if (_depositExtraInfo) {
    // Reached when cashback has ended or no choice can be bought any more, after an earlier Init
    // had attached the extra.
    D::DropExtra(_depositExtraInfo);
    D::MoveButtonY(BannerButtonRect, BaseButtonPosY);
  }
  UpdateUILayout();
}

void Desc_UI_Lobby_Special_Pickone_Product_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  Desc_UI_Lobby_Event_Banner::RemapReferences(remap);
  // The references sit inside the vector's entries, so each entry's parts have to be remapped one
  // by one; a reference added to the entry struct needs its line here too.
  for (auto& entry : PrizeList) {
    remap.Remap(entry.SaleTagRoot);
    remap.Remap(entry.SaleValueText);
    remap.Remap(entry.Prize);
  }
  remap.Remap(BannerButtonRect);
  _depositExtraInfo = nullptr;
}

}  // namespace Corvel::UI
