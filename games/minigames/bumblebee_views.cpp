/*
 * Drives what the board's cells and the popups display, keeping most state in scene objects that
 * are switched on and off. A cell has to go through Init before its pointer events reach a
 * listener; after that SetReward decides covered or revealed, and Update runs the ripple that
 * OnTouch starts. The bee popup reads its play result from a parameter on entry, then either claim
 * path runs as a coroutine and leaves its outcome in Selected and adsType. Coroutines hold the
 * popup through an ObjPtr and test it again after each wait, since it can be gone by then. The
 * guide is a page counter that picks an animator state and the buttons to match.
 */
#include "games/minigames/bumblebee_views.h"

#include <functional>
#include <utility>

#include "appcore/services/common_utils.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/extension_checks.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/minigame_rewards.h"
#include "games/minigames/minigame_settings.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/windows/indicator_dot.h"

namespace Corvel::MiniGame {

namespace {

// An unset or dead reference is skipped, so a template may leave out optional parts.
void ShowView(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

// "$5" or "$0.5" for cash, "300" for gems and the rest: no trailing zeros.
std::string PrizeText(const rt::Ref<Shared::ItemTypeValue>& prize) {
  if (!prize) return std::string();
  const bool cash =
      prize->type == Shared::REWARD_TYPE::CASH || prize->type == Shared::REWARD_TYPE::REAL_CASH;
  std::string amount = prize->value.ToString();
  // Zeros are stripped only after a decimal point, so "300" keeps its own. "0.50" becomes "0.5";
  // "5.00" is cut to "5." and then loses the point as well.
  if (amount.find('.') != std::string::npos) {
    amount.erase(amount.find_last_not_of('0') + 1);
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
  }
  return (cash ? "$" : "") + amount;
}

}  // namespace

// --- Cell_Bumblebee ---

void Cell_Bumblebee::Init(IListener* listener, eng::Object* listenerOwner,
                          const Shared::Component_Bumble_Bee* component, InitData data) {
  _listener = listener;
  _listenerOwner = listenerOwner;
  _data = data;
  if (Wavy_Image* wavy = BgFullWavy.Get()) wavy->GetSceneObject()->SetActive(false);
  SetReward(component);
}

// BgFull and RewardRoot are switched as opposites, so exactly one of the two faces shows. The
// currency gets a zero amount here: the component's type picks what is displayed, and its rewards
// are not read.
void Cell_Bumblebee::SetReward(const Shared::Component_Bumble_Bee* component) {
  if (!component) {
    ShowView(BgFull, true);
    ShowView(RewardRoot, false);
    return;
  }
  ShowView(BgFull, false);
  ShowView(RewardRoot, true);
  const bool bee = component->componentType == Shared::BUMBLEBEE_COMPONENT_TYPE::BEE;
  ShowView(Bee, bee);
  if (UIKit::Amount_UI_Currency* currency = Currency.Get()) {
    currency->GetSceneObject()->SetActive(!bee);
    if (component->componentType == Shared::BUMBLEBEE_COMPONENT_TYPE::GEM) {
      currency->Set(Shared::REWARD_TYPE::GEM, rt::Decimal(0));
    } else if (component->componentType == Shared::BUMBLEBEE_COMPONENT_TYPE::CASH) {
      currency->Set(Shared::REWARD_TYPE::CASH, rt::Decimal(0));
    }
  }
}

// RewardRoot's own active flag is the record of being revealed; no separate field exists. Toggling
// that object elsewhere would therefore change how touches, ripples and the selection effect treat
// the cell. Without a RewardRoot the cell counts as covered.
bool Cell_Bumblebee::IsRewared() const {
  const eng::SceneObject* root = RewardRoot.Get();
  return root && root->ActiveSelf();
}

void Cell_Bumblebee::OnTouch(bool active, float touchedSpeed) {
  // A release does not stop the ripple: it plays to its end in Update. A new touch restarts it
  // from the current time.
  if (!active) return;
  if (Wavy_Image* wavy = BgFullWavy.Get()) wavy->GetSceneObject()->SetActive(true);
  _TouhedSpeed = touchedSpeed;
  _TouchedTime = eng::Time::TimeSinceStart();
  if (_TouchedTime == 0) _TouchedTime = 1e-9;  // 0 means no ripple
}

void Cell_Bumblebee::Update() {
  Wavy_Image* wavy = BgFullWavy.Get();
  // Revealing a cell in mid-ripple hides the wave on the next update, whatever time it had left.
  if (IsRewared()) {
    if (wavy) wavy->GetSceneObject()->SetActive(false);
    return;
  }
  if (_TouchedTime == 0) return;
  Setting_Bumblebee::Register();
  const auto settings = Setting_Bumblebee::Instance();
  // Default settings stand in while no settings instance is available.
  const Setting_Bumblebee fallback;
  const Setting_Bumblebee& s = settings ? *settings : fallback;
  const double now = eng::Time::TimeSinceStart();
  // A zero or negative length would break the division below, so one second is used instead.
  const float length = s.TouchedWavyLen > 0 ? s.TouchedWavyLen : 1.0f;
  const double started = _TouchedTime;
  if (now - started > length) {
    if (wavy) wavy->GetSceneObject()->SetActive(false);
    _TouchedTime = 0;
  }
  // Progress through the ripple, from 0 at the touch to 1 at its end: with a length of 0.5, 0.1
  // seconds after the touch gives 0.2. Both curves are sampled at this value.
  const float t = static_cast<float>((now - started) / length);
  if (!wavy) return;
  wavy->waveSpeed = _TouhedSpeed * s.TouchedSpeedCurve.Evaluate(t);
  wavy->color.a = s.TouchedFade.Evaluate(t);
  wavy->waveStrength = s.TouchedStrength;
}

template <class F>
void Cell_Bumblebee::Tell(F&& call) {
  // The listener is a raw pointer, so its owner's liveness is what keeps a cell from calling into
  // a destroyed board.
  if (_listener && _listenerOwner.IsAlive()) call(*_listener);
}

void Cell_Bumblebee::OnPointerEnter(eng::PointerEventData&) {
  Tell([this](IListener& l) { l.OnPointerEnter(this); });
}
void Cell_Bumblebee::OnPointerExit(eng::PointerEventData&) {
  Tell([this](IListener& l) { l.OnPointerExit(this); });
}
void Cell_Bumblebee::OnPointerDown(eng::PointerEventData&) {
  Tell([this](IListener& l) { l.OnPointerDown(this); });
}
void Cell_Bumblebee::OnPointerUp(eng::PointerEventData&) {
  Tell([this](IListener& l) { l.OnPointerUp(this); });
}

void Cell_Bumblebee::RemapReferences(const eng::ObjectRemap& remap) {
  // Only the template's references are remapped. The listener and its owner come from Init.
  remap.Remap(BgFullWavy);
  remap.Remap(BgFull);
  remap.Remap(RewardRoot);
  remap.Remap(Currency);
  remap.Remap(Bee);
}

// --- CellFx ---

void CellFx::OnSelectFx(Cell_Bumblebee* cell, bool active, bool isTicketLack) {
  // An active cell gets one of two looks: Disable with Tips when tickets are short or the cell is
  // already revealed, otherwise Select. Inactive turns both off, and Fx is cleared in every case
  // so an earlier burst does not linger.
  const bool revealed = cell && cell->IsRewared();
  const bool disable = active && (isTicketLack || revealed);
  ShowView(Disable, disable);
  ShowView(Select, active && !isTicketLack && !revealed);
  ShowView(Fx, false);
  ShowView(Tips, disable);
}

void CellFx::OnSelectedFx(Cell_Bumblebee*) {
  ShowView(Disable, false);
  ShowView(Select, false);
  ShowView(Tips, false);
  ShowView(Fx, true);
}

void CellFx::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Disable);
  remap.Remap(Select);
  remap.Remap(Fx);
  remap.Remap(Tips);
}

// --- Bee_UI_Bumblebee ---

void Bee_UI_Bumblebee::OnEnter() {
  // Taken before the base call, which may end with this popup destroyed; the fields are touched
  // only if it survived.
  eng::ObjPtr<Bee_UI_Bumblebee> self(this);
  UICorvelPopup::OnEnter();
  if (!self) return;
  // The same popup object can be entered again, so the previous claim's outcome is cleared first.
  _claiming = false;
  Selected = false;
  adsType = AdsType::Normal;
  data = GetParam<rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>>(ParamReward);
  reward = nullptr;
  DoubleReward = nullptr;
  rt::NList<Shared::ItemTypeValue> merged;
  if (data && data->bumbleBeeComponent) {
    const auto& rewards = data->bumbleBeeComponent->rewards;
    // The plain prize is the first reward alone. The multiplied one is the first entry left after
    // merging all the rewards with the advert extras, so further entries are not displayed. Either
    // stays null when its list is empty, and its text is then blank.
    if (!rewards.IsNull() && rewards.size() > 0)
      reward = rt::New<Shared::ItemTypeValue>(rewards[0]);
    std::vector<Shared::ItemTypeValue> all;
    if (!rewards.IsNull()) all.insert(all.end(), rewards.begin(), rewards.end());
    if (!data->adsExtraRewards.IsNull())
      all.insert(all.end(), data->adsExtraRewards.begin(), data->adsExtraRewards.end());
    merged = Utils::CommonUtils::RewardMerge(rt::NList<Shared::ItemTypeValue>(all));
  }
  if (!merged.IsNull() && merged.size() > 0)
    DoubleReward = rt::New<Shared::ItemTypeValue>(merged[0]);
  if (UIKit::Amount_UI_Currency* amount = Amount_UI_Currency.Get())
    amount->Set(reward ? reward.get() : nullptr);
  rewardDoubleNum.SetText(PrizeText(DoubleReward));
  rewardNum.SetText(PrizeText(reward));
  // Only the plain claim is held back; SetBtnShow brings it in after 1.5 seconds.
  ShowView(BtnNormal, false);
  eng::task::Forget(SetBtnShow(self, EntryCount()));
}

eng::task::Task<void> Bee_UI_Bumblebee::SetBtnShow(eng::ObjPtr<Bee_UI_Bumblebee> self,
                                                   uint64_t entry) {
  co_await eng::task::Delay(1.5);
  // The entry count ties this wait to one opening. If the popup is closed and reopened within the
  // delay, the old wait finds another count and leaves the new opening's button alone.
  if (!self || self->EntryCount() != entry || !self->IsOpened()) co_return;
  ShowView(self->BtnNormal, true);
}

void Bee_UI_Bumblebee::Normal() {
  // Both claim buttons share this guard, so one claim at a time can run and none starts after a
  // prize is taken.
  if (_claiming || Selected) return;
  eng::task::Forget(NormalAsync(eng::ObjPtr<Bee_UI_Bumblebee>(this)));
}

eng::task::Task<void> Bee_UI_Bumblebee::NormalAsync(eng::ObjPtr<Bee_UI_Bumblebee> self) {
  self->_claiming = true;
  co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
      static_cast<int32_t>(Plugins::InterstitialAdPlacement::mini_game));
  if (!self) co_return;
  self->_claiming = false;
  self->adsType = AdsType::Normal;
  self->Selected = true;
}

void Bee_UI_Bumblebee::WatchAds() {
  if (_claiming || Selected) return;
  eng::task::Forget(BumbleBeeAdsReward(eng::ObjPtr<Bee_UI_Bumblebee>(this)));
}

eng::task::Task<void> Bee_UI_Bumblebee::BumbleBeeAdsReward(eng::ObjPtr<Bee_UI_Bumblebee> self) {
  self->_claiming = true;
  constexpr auto placement = Plugins::RewardedPlacement::minigame_bumbleBee;
  const bool watched =
      co_await WatchRewardedAdvert(placement, eng::ObjPtr<eng::Object>(self.Get()));
  if (!self) co_return;
  if (!watched) {
    // Clearing the flag with Selected still false lets the player try again or take the plain
    // prize.
    self->_claiming = false;
    DebugLog::LogError("[大黄蜂广告奖励] 播放广告失败");
    co_return;
  }
  auto bee = rt::New<Shared::Component_Bumble_Bee>();
  bee->componentType = Shared::BUMBLEBEE_COMPONENT_TYPE::BEE;
  // The request carries just the advert extras; the base prize is not part of it.
  if (self->data) bee->rewards = self->data->adsExtraRewards;
  rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> response;
  if (auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance()) {
    response =
        co_await wrapper->MinigameGetBumbleBeeAdsReward(Shared::MINIGAME_ID::BUMBLEBEE_7_19, bee);
  }
  if (!self) co_return;
  self->_claiming = false;
  if (!Util::Extension::IsSuccess(response)) {
    DebugLog::LogError("[大黄蜂广告奖励] 领取失败");
    co_return;
  }
  // Reached only once the grant has succeeded, so Multiple is never reported for a failed claim.
  self->Selected = true;
  self->adsType = AdsType::Multiple;
}

void Bee_UI_Bumblebee::SetAdsReward() {
  DebugLog::Log(rt::Format("广告前数值+>reardValue:{0}", reward ? reward->value : rt::Decimal()));
  DebugLog::Log(
      rt::Format("广告后数值+>reardValue:{0}", DoubleReward ? DoubleReward->value : rt::Decimal()));
  if (UIKit::Amount_UI_Currency* amount = Amount_UI_Currency.Get())
    amount->Set(reward ? reward.get() : nullptr);
}

void Bee_UI_Bumblebee::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  rewardDoubleNum.Remap(remap);
  rewardNum.Remap(remap);
  remap.Remap(BtnAdsDouble);
  remap.Remap(BtnNormal);
  remap.Remap(Amount_UI_Currency);
}

// --- Guide_UI_Bumblebee ---

void Guide_UI_Bumblebee::OnEnter() {
  eng::ObjPtr<Guide_UI_Bumblebee> self(this);
  UICorvelPopup::OnEnter();
  if (!self) return;
  Seq = 1;
  PlayPage(Length > 0 ? Seq % Length : Seq);
  UpdateButton();
  if (::Indicator_Dot* dots = Indicator.Get()) {
    dots->Init(Length);
    dots->Select(Seq - 1);
  }
}

bool Guide_UI_Bumblebee::OnBackButton() {
  eng::ObjPtr<Guide_UI_Bumblebee> self(this);
  Remove();
  // Remove may destroy the popup, so the base handler runs only if it is still there.
  if (!self) return false;
  return UICorvelPopup::OnBackButton();
}

void Guide_UI_Bumblebee::OnClickPrev() {
  if (Seq <= 1) return;
  --Seq;
  PlayPage(Seq);
  UpdateButton();
}

void Guide_UI_Bumblebee::OnClickNext() {
  // Pages do not wrap: Next stops at Length, as Prev stops at 1.
  if (Seq >= Length) return;
  ++Seq;
  PlayPage(Seq);
  UpdateButton();
}

void Guide_UI_Bumblebee::UpdateButton() {
  // Seq counts from 1, the dots from 0.
  if (::Indicator_Dot* dots = Indicator.Get()) dots->Select(Seq - 1);
  // The remainder is 0 on the final page. With Length 4, page 1 gives 1 and hides Prev, pages 2
  // and 3 show Prev and Next, and page 4 gives 0, which swaps Next for Last.
  const int32_t m = Length > 0 ? Seq % Length : Seq;
  ShowView(Prev, m != 1);
  ShowView(Next, m != 0);
  ShowView(Last, m == 0);
}

void Guide_UI_Bumblebee::PlayPage(int32_t page) {
  // The state name is recorded even when there is no animator to play it. With the default format,
  // page 2 gives "UI_Mission_Bumblebee_Howtoplay_2".
  _played = rt::Format(AnimNameFormat, page);
  if (eng::Animator* animator = GuideAnimator.Get()) animator->Play(_played, 0, 0.0f);
}

void Guide_UI_Bumblebee::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(GuideAnimator);
  remap.Remap(Indicator);
  remap.Remap(Prev);
  remap.Remap(Next);
  remap.Remap(Last);
}

}  // namespace Corvel::MiniGame
