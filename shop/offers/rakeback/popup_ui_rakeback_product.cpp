/*
 * Drives the rakeback offer from the stored record to the broken bank, and pages its guide. Init
 * keeps the record and derives the rest from it: a curve-shaped ratio picks the piggy and fills
 * the gauge, while the raw amounts decide the button. A click passes the condition check and the
 * payment popup before OnComplete starts OnPurchase, which raises _onAnimation and lets OnCrack
 * launch four independent coroutines. That flag and the _crack number are what the coroutines test
 * after each wait, so the flag must be up before OnCrack runs. The guide receives the saving rate
 * as a popup parameter and keeps its own page index.
 */
#include "shop/offers/rakeback/popup_ui_rakeback_product.h"

#include <utility>

#include "appcore/services/manager_haptic.h"
#include "cash/missions/small_components.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/items/client_condition.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::UI::Popup {

namespace popup_ui_rakeback_product {

using Shared::REWARD_TYPE;
using Util::FoundationPorts;

// Every wait of the offer: the seconds as whole milliseconds, truncated.
eng::task::Task<void> Wait(float seconds) {
  return eng::task::DelayMs(static_cast<int32_t>(seconds * 1000.0f));
}

// An unset reference is skipped here and in Write, so a template may leave out optional objects
// without a check at each call.
void Show(const eng::ObjPtr<eng::Transform>& transform, bool show) {
  if (transform) transform->GetSceneObject()->SetActive(show);
}

void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string CashText(const rt::Decimal& value) {
  return Util::Extension::ToText_Currency(value, REWARD_TYPE::CASH, true, false);
}

}  // namespace popup_ui_rakeback_product

void Popup_UI_Rakeback_Product::Init(int32_t eventIndex) {
  using namespace popup_ui_rakeback_product;
  (void)eventIndex;
  const auto& holder = Data::Manager_Client_Info::Instance().Info_User_Rakeback();
  rt::Ref<Shared::rakeback_product> rakeback = holder ? holder->GetValue() : nullptr;
  if (!rakeback) {
    // Closes before any field is touched, so a popup without a record never reaches the layout
    // steps, which all read it.
    Remove();
    return;
  }
  // Lowered so that a popup laid out again accepts clicks; buying and closing are both refused
  // while it is up.
  _onAnimation = false;
  // Stored before InitStateTransfom, which hands this record on to the new piggy.
  _rakebackInfo = std::move(rakeback);
  const Shared::rakeback_product& record = *_rakebackInfo;
  // This ratio has been through the settings' curve and serves the picture and the gauge only.
  // SetGagueText and IsBreakable compare the raw amounts, so changing the curve never changes when
  // the bank can be broken.
  const float ratio = GetRatio(record);
  InitStateTransfom(GetState(ratio));
  if (Gauge) Gauge->SetFillAmount(ratio);
  SetGagueText(record);
  SetEndTime(record.event_end_time);
  SetBuyButtonStatus(record);
  SetBuyButtonText(record);
  SetTermsLink(record.terms_text.Value(), record.terms_url.Value());
}

float Popup_UI_Rakeback_Product::GetRatio(const Shared::rakeback_product& rakeback) {
  // A cap of 0 would make the division below meaningless, so it counts as no progress. Otherwise
  // 40 saved of 50 gives a share of 0.8, and 60 of 50 gives 1.2: the share is not clamped before
  // the curve, and without settings it is returned as it is.
  if (rakeback.accum_max == rt::Decimal()) return 0.0f;
  const float share =
      rt::Decimal::ToSingle(rakeback.accum_cur) / rt::Decimal::ToSingle(rakeback.accum_max);
  const auto settings = Settings_Rakeback::Instance();
  return settings ? settings->EvaluateProgress(share) : share;
}

// Tested from the top down, with each bound belonging to the higher state: 1.0 is Full, 0.8 is
// Half and 0.79 is still Empty.
Popup_UI_Rakeback_Product::State Popup_UI_Rakeback_Product::GetState(float ratio) {
  if (ratio >= 1.0f) return State::Full;
  if (ratio >= 0.8f) return State::Half;
  return State::Empty;
}

bool Popup_UI_Rakeback_Product::IsBreakable(const Shared::rakeback_product& rakeback) {
  // At least the cap, not only exactly it: a saving that passed its cap is complete too.
  return rakeback.accum_max > rt::Decimal() && rakeback.accum_cur >= rakeback.accum_max;
}

// The first entry for the state wins if several share it. An empty result makes InitStateTransfom
// show no piggy at all.
std::string Popup_UI_Rakeback_Product::GetPigPrefab(State state) const {
  for (const Trasnform_State& entry : Trasnform_States) {
    if (entry.State == state) return entry.Prefab;
  }
  return {};
}

void Popup_UI_Rakeback_Product::InitStateTransfom(State state) {
  using namespace popup_ui_rakeback_product;
  // The opposite of what ShowTrack does during a crack, so the layout starts from the unbroken
  // look.
  for (const auto& transform : ActiveOnCrack) Show(transform, false);
  for (const auto& transform : DeactiveOnCrack) Show(transform, true);
  for (const Trasnform_State& entry : Trasnform_States) {
    // Each entry writes its own decos, so an object listed under two states ends up as the later
    // entry leaves it. Keep a deco under one state.
    for (const auto& deco : entry.Decos) Show(deco, entry.State == state);
  }
  // The old piggy goes first and the handle is cleared, so the early returns below leave Piggy()
  // null instead of showing two banks or a stale one.
  if (UIPiggy* old = _uiPiggy.Get()) Util::Extension::DettachAndDestory(old->GetSceneObject());
  _uiPiggy.Reset();
  const std::string prefab = GetPigPrefab(state);
  if (prefab.empty() || !PigRoot || !ResourcesLoader::IsValidInstance()) return;
  UIPiggy* piggy = ResourcesLoader::Instance()->Instantiate<UIPiggy>(prefab, PigRoot.Get());
  if (!piggy) return;
  _uiPiggy = piggy;
  // The piggy gets a bare pointer; the popup's _rakebackInfo is the reference that holds the
  // record.
  piggy->Init(_rakebackInfo.get());
}

UIPiggy* Popup_UI_Rakeback_Product::Piggy() const {
  return _uiPiggy.Get();
}

void Popup_UI_Rakeback_Product::SetGagueText(const Shared::rakeback_product& rakeback) {
  using namespace popup_ui_rakeback_product;
  // Once the cap is reached the text is a fixed one without an amount; below it the saved cash is
  // filled in. The cap itself is written in either case.
  Write(PercentText, rakeback.accum_cur >= rakeback.accum_max
                         ? FoundationPorts::GetString("offer_rakeback_progressive_03")
                         : FoundationPorts::GetStringFormat("offer_rakeback_progressive_01",
                                                            CashText(rakeback.accum_cur)));
  Write(BonusCashValueText, FoundationPorts::GetStringFormat("offer_rakeback_progressive_02",
                                                             CashText(rakeback.accum_max)));
}

void Popup_UI_Rakeback_Product::SetBuyButtonStatus(const Shared::rakeback_product& rakeback) {
  using namespace popup_ui_rakeback_product;
  const bool breakable = IsBreakable(rakeback);
  if (BuyButton) BuyButton->SetInteractable(breakable);
  Show(ButtonActive, breakable);
  Show(ButtonDisable, !breakable);
  // The listener is attached only for a breakable bank. It captures a handle, not this, so a click
  // arriving after the popup is gone does nothing.
  if (breakable && BuyButton) {
    const eng::ObjPtr<Popup_UI_Rakeback_Product> self(this);
    Util::Extension::SetOnClickListener(BuyButton.Get(), [self] {
      if (self) self->OnClickBuy();
    });
  }
}

// Only the first condition reaches the button text, whereas OnClickBuy hands the whole string to
// the checker.
std::string Popup_UI_Rakeback_Product::GetConditionString(const std::string& completeCondition) {
  const auto conditions =
      Client::Condition::Checker_Client_Condition::ConditionParser(completeCondition);
  return conditions.empty() ? std::string() : conditions.front().value.Value();
}

// One of four text keys is chosen, by free or paid and by with or without a condition. The
// argument order differs: the free texts get the condition's value first, the paid ones get the
// deposit first and the value second. Texts for these keys must follow that order.
void Popup_UI_Rakeback_Product::SetBuyButtonText(const Shared::rakeback_product& rakeback) {
  using namespace popup_ui_rakeback_product;
  const std::string& condition = rakeback.completeCondition.Value();
  const bool hasCondition = !condition.empty();
  Show(VipGrade, hasCondition);
  const std::string value = GetConditionString(condition);
  std::string text;
  if (rakeback.is_free == 1) {
    text = FoundationPorts::GetStringFormat(
        hasCondition ? BuyButtonLocalizeKeyFreeAtBronze : BuyButtonLocalizeKeyFree, value);
  } else {
    text = FoundationPorts::GetStringFormat(
        hasCondition ? BuyButtonLocalizeKeyAtBronze : BuyButtonLocalizeKey,
        Util::Extension::ToCashText(rakeback.deposit, true), value);
  }
  // Both labels get the same text, so it reads alike whichever of ButtonActive and ButtonDisable
  // is shown.
  Write(BuyButtonText, text);
  Write(InActiveBuyButtonText, text);
}

void Popup_UI_Rakeback_Product::OnClickBuy() {
  if (!_rakebackInfo || _onAnimation) return;
  std::string failed;
  // Checked before payment opens, so a player below the rank gets the message box and never sees
  // the payment popup.
  if (!Client::Condition::Checker_Client_Condition::Instance().CheckConsitions(
          _rakebackInfo->completeCondition.Value(), failed)) {
    eng::task::Forget(VisitVipLoungeMessagePopup(std::move(failed)));
    return;
  }
  const eng::ObjPtr<Popup_UI_Rakeback_Product> self(this);
  Outgame::Process_Outgame::Instance().OpenSpecialProductPaymentPopup(
      _rakebackInfo, 0, false, [self](rt::Ref<Shared::Reward_Product> response) {
        // The payment can outlive this popup, so the handle is tested before the answer is passed
        // on.
        if (self) self->OnComplete(response);
      });
}

// Static, and given its text by value: the coroutine's frame owns the string while the box is
// open, and the offer popup may close meanwhile.
eng::task::Task<void> Popup_UI_Rakeback_Product::VisitVipLoungeMessagePopup(std::string failedKey) {
  using namespace popup_ui_rakeback_product;
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (!box) co_return;
  box->SetTitleLocalizeKey("offer_rakeback_rank_popup_title");
  box->SetMessage(FoundationPorts::GetStringFormat("offer_rakeback_rank_popup_text", failedKey));
  box->SetOkButtonLocalizeKey("offer_rakeback_rank_popup_button");
  const UIKit::eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
  if (answer != UIKit::eBox_UI_Message2_Result::Ok) co_return;
  auto& info = Data::Manager_Client_Info::Instance();
  // Tested after the answer, so the lounge's state at that moment counts, not the one when the box
  // opened.
  if (!info.Info_User_Vip().CanUseVipLounge() || info.IsDashBoardLock("VIP_LOUNGE")) co_return;
  eng::task::Forget(Outgame::Process_Outgame::Instance().OpenVIP({}, {}));
}

void Popup_UI_Rakeback_Product::OnComplete(const rt::Ref<Shared::Reward_Product>& response) {
  // A null answer, an error code or a crack already running returns before anything is changed, so
  // the button stays usable after a failed payment.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS || _onAnimation) return;
  if (BuyButton) BuyButton->SetInteractable(false);
  PurchasedProduct = _rakebackInfo;
  eng::task::Forget(OnPurchase(eng::ObjPtr<Popup_UI_Rakeback_Product>(this), response));
}

eng::task::Task<void> Popup_UI_Rakeback_Product::OnPurchase(
    eng::ObjPtr<Popup_UI_Rakeback_Product> self, rt::Ref<Shared::Reward_Product> response) {
  using namespace popup_ui_rakeback_product;
  if (!self) co_return;
  // Raised before the wait is queued and before OnCrack: with the flag down, IsFinished would be
  // true at once and each track would end at its first check.
  self->_onAnimation = true;
  // The rewards are collected once the crack is over (or the popup is gone), in turn with the
  // queue's other work.
  auto wait = std::make_shared<Outgame::Event::Event_Wait_Until>();
  // A destroyed popup also counts as finished, so the queued collection does not hang on it. The
  // callback holds the response itself and needs nothing from the popup.
  wait->IsFinished = [self] { return !self || !self->_onAnimation; };
  wait->FinishedCallback = [response] {
    Outgame::Process_Outgame::ReserveCollectCurrencyProcess(
        response->rewards.Items(), response->changedCurrency, response->changedLevel,
        response->changeItem, {});
  };
  if (Outgame::Event::Manager_Event::IsValidInstance())
    Outgame::Event::Manager_Event::Instance()->RaiseEventFirst(wait);
  UIKit::Manager_Sound::Instance().PlaySound(self->CrackSoundCode, 1.0f);
  if (UIPiggy* piggy = self->_uiPiggy.Get()) piggy->Play(self->CrackAnimationKey);
  self->OnCrack();
  // This delay bounds the whole crack. With the default of 1.0, a shake due after 1.2 seconds is
  // never played, because the flag is down or the popup gone by then.
  co_await Wait(self->CrackAnimationDelay);
  if (!self) co_return;
  // Removal is requested before the flag falls, so the rewards are not released while the popup is
  // still waiting to close.
  self->Remove();
  self->_onAnimation = false;
}

// Takes a new number, which makes tracks of an earlier crack stop at their next check, and starts
// the tracks side by side; none waits for another.
void Popup_UI_Rakeback_Product::OnCrack() {
  const eng::ObjPtr<Popup_UI_Rakeback_Product> self(this);
  const uint64_t crack = ++_crack;
  eng::task::Forget(ShowTrack(self, crack, true));
  eng::task::Forget(ShowTrack(self, crack, false));
  eng::task::Forget(ShakeTrack(self, crack));
  eng::task::Forget(HapticTrack(self, crack));
}

eng::task::Task<void> Popup_UI_Rakeback_Product::ShowTrack(
    eng::ObjPtr<Popup_UI_Rakeback_Product> self, uint64_t crack, bool show) {
  using namespace popup_ui_rakeback_product;
  co_await Wait(show ? self->OnCrackActiveDelay : self->OnCrackDeactiveDelay);
  // The popup may have closed or begun another crack during the wait, so this check must follow
  // each wait before the popup is used.
  if (!self || !self->IsCracking(crack)) co_return;
  for (const auto& transform : show ? self->ActiveOnCrack : self->DeactiveOnCrack)
    Show(transform, show);
}

eng::task::Task<void> Popup_UI_Rakeback_Product::ShakeTrack(
    eng::ObjPtr<Popup_UI_Rakeback_Product> self, uint64_t crack) {
  using namespace popup_ui_rakeback_product;
  const auto settings = Settings_Rakeback::Instance();
  if (!settings) co_return;
  // A copy, because the loop is suspended between entries and must not depend on the settings' own
  // list staying unchanged.
  const std::vector<Info_Rakebac_Shake> shakes = settings->RakebackShakeInfos;
  for (const Info_Rakebac_Shake& shake : shakes) {
    // Delays add up, each counting from the previous entry: 0.2 and 0.3 start shakes at 0.2 and
    // 0.5 seconds. A shake's duration is not waited for, so the next may start while one still
    // runs.
    co_await Wait(shake.Delay);
    if (!self || !self->IsCracking(crack)) co_return;
    self->Shake(shake.Duration, shake.Strength);
  }
}

eng::task::Task<void> Popup_UI_Rakeback_Product::HapticTrack(
    eng::ObjPtr<Popup_UI_Rakeback_Product> self, uint64_t crack) {
  using namespace popup_ui_rakeback_product;
  const auto settings = Settings_Rakeback::Instance();
  if (!settings) co_return;
  const std::vector<Info_Rakebac_Haptic> haptics = settings->RakebaclHapticInfos;
  for (const Info_Rakebac_Haptic& haptic : haptics) {
    // Counted from the previous entry, as in ShakeTrack.
    co_await Wait(haptic.Delay);
    if (!self || !self->IsCracking(crack)) co_return;
    ::Game::Manager_Haptic::Instance().PlayHapticData(haptic.Key);
  }
}

void Popup_UI_Rakeback_Product::Shake(float duration, float strength) {
  for (const auto& target : ShakeTargets) {
    eng::LayoutRect* rect = target.Get();
    if (!rect) continue;
    const eng::ObjPtr<eng::LayoutRect> handle(rect);
    auto tween = eng::UiTweens::ShakeAnchorPos(rect, duration, strength, 10, 90.0f, true);
    // The target is put at a default Vector2, not at a remembered position, so only objects that
    // rest there belong in ShakeTargets. StopShakes relies on the same rule.
    tween->OnComplete([handle] {
      if (handle) handle->SetAnchoredPosition(eng::Vector2());
    });
  }
}

void Popup_UI_Rakeback_Product::StopShakes() {
  for (const auto& target : ShakeTargets) {
    eng::LayoutRect* rect = target.Get();
    if (!rect || !eng::TweenManager::IsTweening(rect)) continue;
    // A killed shake may leave the target off its place, so the position is set here instead of
    // being left to the completion callback.
    eng::TweenManager::Kill(rect);
    rect->SetAnchoredPosition(eng::Vector2());
  }
}

void Popup_UI_Rakeback_Product::OnClickClose() {
  // Closing is refused during a crack; OnPurchase removes the popup itself when the delay is over.
  if (_onAnimation) return;
  Remove();
}

void Popup_UI_Rakeback_Product::OnExit() {
  // A new crack number ends the running tracks at their next step.
  ++_crack;
  // Shakes already started are tweens that never look at the crack number, so they have to be
  // stopped separately.
  StopShakes();
  Popup_UI_Base_Event::OnExit();
}

void Popup_UI_Rakeback_Product::OpenInfoPopup() {
  if (!_rakebackInfo || !UIManager::IsValidInstance()) return;
  // Copied out, so the parameter callback needs neither the popup nor its record.
  const rt::Decimal ratio = _rakebackInfo->accum_percentage;
  UIManager::Instance()->AddWithParam<Popup_UI_Rakeback_Guide>(
      GuidePopup,
      [ratio](UIParams& params) {
        params.Set(Popup_UI_Rakeback_Guide::PARAM_RATIO, rt::Box(ratio));
      },
      eUILayer::BASE);
}

// Every object reference of the class is passed on here, including those inside lists and state
// entries. A newly added reference field needs its own line, or a clone keeps the unmapped one.
void Popup_UI_Rakeback_Product::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(BuyButton);
  remap.Remap(BuyButtonText);
  remap.Remap(InActiveBuyButtonText);
  remap.Remap(VipGrade);
  for (auto& state : Trasnform_States) {
    for (auto& deco : state.Decos) remap.Remap(deco);
  }
  remap.Remap(PigRoot);
  remap.Remap(Gauge);
  remap.Remap(PercentText);
  remap.Remap(BonusCashValueText);
  remap.Remap(ButtonDisable);
  remap.Remap(ButtonActive);
  for (auto& transform : ActiveOnCrack) remap.Remap(transform);
  for (auto& transform : DeactiveOnCrack) remap.Remap(transform);
  for (auto& rect : ShakeTargets) remap.Remap(rect);
  remap.Remap(_uiPiggy);
}

// --- the guide ---

void Popup_UI_Rakeback_Guide::OnEnter() {
  UICorvelPopup::OnEnter();
  // Cleared first, so opening without the parameter shows a rate of 0 and not the one from an
  // earlier opening. SetPage comes last because it writes this value into the texts.
  _accumRatio = rt::Decimal();
  TryGetParam(PARAM_RATIO, _accumRatio);
  SetPage(0);
}

// More than a lookup: it also makes the resulting page the current one. With three pages, 3 and -1
// both select page 0. The pointer leads into Pages and holds only while that list is unchanged.
const Popup_UI_Rakeback_Guide::PageInfo* Popup_UI_Rakeback_Guide::GetInfo(int32_t index) {
  if (Pages.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int32_t>(Pages.size())) index = 0;
  _pageIndex = index;
  return &Pages[static_cast<std::size_t>(index)];
}

void Popup_UI_Rakeback_Guide::SetPage(int32_t index) {
  using namespace popup_ui_rakeback_product;
  const PageInfo* page = GetInfo(index);
  // Without pages the labels, arrows and animation stay as they are.
  if (!page) return;
  if (Left) Left->SetActive(page->CanPrev);
  if (Right) Right->SetActive(page->CanNext);
  Write(Desc1, FoundationPorts::GetStringFormat(page->LocalKey1, _accumRatio));
  Write(Desc2, FoundationPorts::GetStringFormat(page->LocalKey2, _accumRatio));
  // The number shown is the page's own PageNum, not its index, so the page data must be numbered
  // to match its order, for example 2 for the second of three, shown as "2/3".
  Write(PageText, rt::Format("{0}/{1}", page->PageNum, static_cast<int32_t>(Pages.size())));
  if (!page->AnimName.empty()) {
    if (eng::Animator* animator = WindowAnimator()) animator->Play(page->AnimName, -1, 0.0f);
  }
}

void Popup_UI_Rakeback_Guide::OnClickButton() {
  // Wrapping is left to GetInfo: from index 2 of three pages, 3 is out of range and becomes 0.
  SetPage(_pageIndex + 1);
}

bool Popup_UI_Rakeback_Guide::OnBackButton() {
  Remove();
  return UICorvelPopup::OnBackButton();
}

void Popup_UI_Rakeback_Guide::RemapReferences(const eng::ObjectRemap& remap) {
  // Pages is not visited because its entries hold only texts, numbers and flags.
  Cloneable::RemapReferences(remap);
  remap.Remap(Left);
  remap.Remap(Right);
  remap.Remap(Desc1);
  remap.Remap(Desc2);
  remap.Remap(PageText);
}

}  // namespace Corvel::UI::Popup
