/*
 * Runs the popup that shows won rewards and lets the player take them plainly or enlarged after an
 * advert. OnEnter loads and merges the parameters, works out the enlarged amounts and picks the
 * buttons for the game type. The click handlers start coroutines that end by setting adsType and
 * Selected, the two fields that hold the choice; FinalReward then reads adsType, so it belongs
 * after the choice. The popup can be reused, so each coroutine compares the entry number it began
 * with against _entry after waiting and drops out when they differ.
 */
#include "shop/ads/advertising_reward_collection.h"

#include <memory>
#include <utility>

#include "appcore/services/common_utils.h"
#include "data/info/helper_league_info.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/image.h"
#include "foundation/util/extension_checks.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/minigame_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_advertisement.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/settings_currency_amount.h"

namespace Corvel::UI::Popup {

namespace advertising_reward_collection {

using Items = std::vector<Shared::ItemTypeValue>;

// A null result from the merge becomes an empty list, so callers can loop over it without a check.
Items Merge(const Items& items) {
  const rt::NList<Shared::ItemTypeValue> merged =
      Utils::CommonUtils::RewardMerge(rt::NList<Shared::ItemTypeValue>(items));
  return merged.IsNull() ? Items() : merged.Items();
}

// A reference that is not set is skipped, so a layout may leave out optional parts.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

template <class C>
void Show(const eng::ObjPtr<C>& component, bool show) {
  if (component && component->GetSceneObject()) component->GetSceneObject()->SetActive(show);
}

// Returns null past the end of the list as well as for an unset slot, because a layout may have
// fewer slots than there are rewards.
template <class T>
T* At(const std::vector<eng::ObjPtr<T>>& list, std::size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

Shared::ILobbyService::Rewards Listed(const Items& items) {
  return Shared::ILobbyService::Rewards(items);
}

}  // namespace advertising_reward_collection

namespace arc = advertising_reward_collection;

void AdvertisingRewardCollection::OnEnter() {
  // Makes coroutines from an earlier showing stale before any state is reset.
  ++_entry;
  Selected = false;
  adsType = AdsType::Normal;
  UIKit::UICorvelPopup::OnEnter();
  // Cleared first so that a missing parameter gives defaults and not the previous showing's
  // rewards.
  paramData = AdvertisingRewardCollectionParam();
  TryGetParam(ParamReward, paramData);
  // The order matters: GetDoubleReward reads both paramData and rewardDatas.
  rewardDatas = arc::Merge(paramData.rewards);
  DoubleRewards = GetDoubleReward();
  currentType = paramData.miniGameType;
  const bool announced = !paramData.adsExtraRewards.empty();
  arc::Show(AttendanceClaim, false);
  // With a multiple of 2 and no extra rewards the "double" text shows; with 2 and extras only the
  // extras block does. A multiple of 3 shows the other text, with or without extras.
  arc::Show(doubleMultipleText, paramData.multiple == rt::Decimal(2) && !announced);
  arc::Show(otherMultipleText, paramData.multiple != rt::Decimal(2));
  arc::Show(adsExtraRewardObj, announced);
  arc::Show(moreButton, false);
  arc::Show(normalButton, false);
  arc::Show(leagueBaseButton, false);
  arc::Show(attendanceButton, false);
  arc::Show(NormalClaimedX1, true);
  arc::Show(NormalClaimedText, false);
  // Attendance without an advert offers its own single button and starts no delayed one.
  // Attendance with an advert goes on to the common case at the end.
  if (currentType == MiniGameType::Attendance && !paramData.hasAds) {
    arc::Show(attendanceButton, true);
    SetReward();
    return;
  }
  // A league with rewarded views left gets the advert button at once and the normal one later;
  // with none left, only the base button shows.
  if (currentType == MiniGameType::League) {
    const bool hasViews = Data::Helper_League_Info::HasRewardedAdsCount(paramData.leagueId);
    arc::Show(moreButton, hasViews);
    arc::Show(leagueBaseButton, !hasViews);
    SetBtnShow(hasViews);
    SetReward();
    return;
  }
  arc::Show(moreButton, true);
  SetBtnShow(true);
  arc::Show(NormalClaimedX1, currentType == MiniGameType::Attendance);
  arc::Show(NormalClaimedText, currentType != MiniGameType::Attendance);
  SetReward();
}

// Announced extras are joined to the rewards and merged, and the multiple is not applied. Without
// extras each merged reward is multiplied, so 10 with a multiple of 3 becomes 30, and the order of
// rewardDatas is kept so that equal indexes match.
std::vector<Shared::ItemTypeValue> AdvertisingRewardCollection::GetDoubleReward() const {
  if (!paramData.adsExtraRewards.empty()) {
    arc::Items all = paramData.rewards;
    all.insert(all.end(), paramData.adsExtraRewards.begin(), paramData.adsExtraRewards.end());
    return arc::Merge(all);
  }
  arc::Items doubled;
  doubled.reserve(rewardDatas.size());
  for (const Shared::ItemTypeValue& reward : rewardDatas) {
    Shared::ItemTypeValue entry = reward;
    entry.value = reward.value * paramData.multiple;
    doubled.push_back(entry);
  }
  return doubled;
}

// False does not hide the button; it only leaves it hidden, as OnEnter has set it.
void AdvertisingRewardCollection::SetBtnShow(bool show) {
  if (!show) return;
  // The entry number is passed by value, so the delayed part still knows which showing started it.
  eng::task::Forget(ShowNormalButtonLater(eng::ObjPtr<AdvertisingRewardCollection>(this), _entry));
}

eng::task::Task<void> AdvertisingRewardCollection::ShowNormalButtonLater(
    eng::ObjPtr<AdvertisingRewardCollection> self, uint64_t entry) {
  co_await eng::task::Delay(kNormalButtonDelaySeconds, eng::task::DelayType::DeltaTime);
  // A later showing of a reused popup sets its own buttons.
  if (!self || self->_entry != entry || !self->IsOpened()) co_return;
  arc::Show(self->normalButton, true);
}

// Hides each slot before filling, because a reused popup may have shown more rewards last time.
// The lists run in parallel by index: two rewards in a three-slot layout show slots 0 and 1, leave
// 2 hidden and turn on both add texts.
void AdvertisingRewardCollection::SetReward() {
  for (const eng::ObjPtr<eng::SceneObject>& block : rewardGameObjs) arc::Show(block, false);
  for (std::size_t i = 0; i < normalNumButtonTexts.size(); ++i) {
    if (i < rewardGameObjs.size()) arc::Show(rewardGameObjs[i], false);
    arc::Show(normalNumButtonTexts[i], false);
    if (i < doubleNumButtonTexts.size()) arc::Show(doubleNumButtonTexts[i], false);
  }
  arc::Show(addText, rewardDatas.size() > 1);
  arc::Show(addText_2, rewardDatas.size() > 1);
  for (std::size_t i = 0; i < rewardDatas.size(); ++i) {
    if (UIKit::Amount_UI_Currency* amount = arc::At(normalNumText, i)) amount->Set(&rewardDatas[i]);
    if (UIKit::Amount_UI_Currency* amount = arc::At(normalNumButtonTexts, i)) {
      amount->Set(&rewardDatas[i]);
      arc::Show(normalNumButtonTexts[i], true);
    }
    if (UIKit::Amount_UI_Currency* amount = arc::At(doubleNumButtonTexts, i)) {
      if (i < DoubleRewards.size()) amount->Set(&DoubleRewards[i]);
      arc::Show(doubleNumButtonTexts[i], true);
    }
    if (i < rewardGameObjs.size()) arc::Show(rewardGameObjs[i], true);
  }
  arc::Show(adsExtraRewardObj, !paramData.adsExtraRewards.empty());
  SetCurrencyImage();
}

void AdvertisingRewardCollection::SetCurrencyImage() {
  const auto settings = UIKit::CurrencyAmountSettings::Get();
  for (std::size_t i = 0; i < rewardDatas.size(); ++i) {
    eng::Image* icon = arc::At(rewardIcons, i);
    if (!icon) continue;
    // Without settings or a matching sprite the pointer is null and the icon is hidden, so no
    // stale picture remains.
    std::shared_ptr<eng::Sprite> sprite =
        settings ? settings->GetSprite(Key, rewardDatas[i].type) : nullptr;
    // Has to be read before the move on the next line empties the pointer.
    const bool found = sprite != nullptr;
    if (found) icon->SetSprite(std::move(sprite));
    arc::Show(rewardIcons[i], found);
  }
}

Plugins::RewardedAdPlacement AdvertisingRewardCollection::GetPlacement() const {
  using P = Plugins::RewardedAdPlacement;
  switch (currentType) {
    case MiniGameType::Undersea:
      return P::minigame_bumbleBee;
    case MiniGameType::Turntable:
      return P::minigame_gacha;
    case MiniGameType::FlipCard:
      return P::minigame_luckcard;
    case MiniGameType::CutFruit:
      return P::minigame_fruitslice;
    case MiniGameType::Attendance:
      return P::Attendance;
    // League has no placement of its own and ends up here.
    default:
      return P::etc;
  }
}

void AdvertisingRewardCollection::NormalOnClickClaim() {
  eng::task::Forget(NormalClaim(eng::ObjPtr<AdvertisingRewardCollection>(this)));
}

eng::task::Task<void> AdvertisingRewardCollection::NormalClaim(
    eng::ObjPtr<AdvertisingRewardCollection> self) {
  // Remembered before the first wait, since _entry may have moved on by the time the advert ends.
  const uint64_t entry = self->_entry;
  // An interstitial is shown only when a minigame id is set; with id 0 the claim is recorded
  // without waiting for an advert.
  if (self->paramData.MINIGAME_ID != 0) {
    co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
        Plugins::InterstitialAdPlacement::mini_game);
    if (!self || self->_entry != entry) co_return;
  }
  self->adsType = AdsType::Normal;
  self->Selected = true;
}

void AdvertisingRewardCollection::DoubleOnClickClaim() {
  eng::task::Forget(DoubleClaim(eng::ObjPtr<AdvertisingRewardCollection>(this)));
}

// Records the enlarged choice and also passes the factor to the currency effect through static
// members, which do not belong to this popup instance.
void AdvertisingRewardCollection::ChooseMultiple(const rt::Decimal& factor) {
  Selected = true;
  adsType = AdsType::Multiple;
  UIKit::Effect_UI_Currency::AdsReward = true;
  UIKit::Effect_UI_Currency::AdsRewardMultiple = factor;
}

eng::task::Task<void> AdvertisingRewardCollection::DoubleClaim(
    eng::ObjPtr<AdvertisingRewardCollection> self) {
  const uint64_t entry = self->_entry;
  // The video, else the waiting popup of the same placement; a video not watched leaves the
  // choice open (the flow has logged it).
  const bool watched = co_await UIKit::OutgameFlowPort::ShowRewardedAdOrWaitingPopup(
      static_cast<int32_t>(self->GetPlacement()));
  if (!self || self->_entry != entry || !watched) co_return;
  // The four minigames must have the server grant the extra before the enlarged choice is
  // recorded. Attendance and League record it right after the video, and other types leave the
  // choice open.
  switch (self->currentType) {
    case MiniGameType::Undersea:
    case MiniGameType::Turntable:
    case MiniGameType::FlipCard:
    case MiniGameType::CutFruit: {
      const MiniGameType type = self->currentType;
      const bool granted = co_await RequestAdsReward(self->paramData, self->rewardDatas);
      if (!self || self->_entry != entry) co_return;
      if (!granted) {
        // A lost or refused extra is a normal claim; the wrapper has told the player.
        self->adsType = AdsType::Normal;
        self->Selected = true;
        DebugLog::LogError(type == MiniGameType::Undersea   ? "[大黄蜂广告奖励] 领取失败"
                           : type == MiniGameType::CutFruit ? "[切水果广告奖励] 领取失败"
                                                            : "[转盘或翻牌广告奖励] 领取失败");
        co_return;
      }
      // Undersea uses the multiple it was given; the others derive theirs from the amounts, as
      // their extras need not be a fixed multiple.
      self->ChooseMultiple(type == MiniGameType::Undersea ? self->paramData.multiple
                                                          : self->GetAdsExtraRewardMultiple());
      co_return;
    }
    case MiniGameType::Attendance:
    case MiniGameType::League:
      self->ChooseMultiple(self->paramData.multiple);
      co_return;
    default:
      co_return;
  }
}

// Takes its arguments by value, so the request keeps its own copies while waiting even if the
// popup is destroyed or reused. False covers a missing wrapper, an unsuccessful answer and a type
// without such a request; DoubleClaim turns it into a normal claim.
eng::task::Task<bool> AdvertisingRewardCollection::RequestAdsReward(
    AdvertisingRewardCollectionParam param, std::vector<Shared::ItemTypeValue> normal) {
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::IsValidInstance()
                      ? Client::Network::Wrapper_Magic_Onion_Service::Instance()
                      : nullptr;
  if (!wrapper) co_return false;
  const auto id = static_cast<Shared::MINIGAME_ID>(param.MINIGAME_ID);
  switch (param.miniGameType) {
    case MiniGameType::Undersea: {
      auto bee = rt::New<Shared::Component_Bumble_Bee>();
      bee->componentType = Shared::BUMBLEBEE_COMPONENT_TYPE::BEE;
      std::vector<Shared::ItemTypeValue> first;
      // Only the first merged reward is sent, with its plain, unmultiplied value. No rewards means
      // an empty list.
      if (!normal.empty()) {
        Shared::ItemTypeValue entry;
        entry.type = normal.front().type;
        entry.value = normal.front().value;
        first.push_back(entry);
      }
      bee->rewards = arc::Listed(first);
      // This request names a fixed minigame id and does not use the one from the parameters,
      // unlike the two below.
      const auto answer =
          co_await wrapper->MinigameGetBumbleBeeAdsReward(Shared::MINIGAME_ID::BUMBLEBEE_7_19, bee);
      co_return Util::Extension::IsSuccess(answer.get());
    }
    case MiniGameType::Turntable:
    case MiniGameType::FlipCard: {
      const auto answer =
          co_await wrapper->MinigameGachaAdsReward(id, arc::Listed(param.adsExtraRewards));
      co_return Util::Extension::IsSuccess(answer.get());
    }
    case MiniGameType::CutFruit: {
      const auto answer = co_await wrapper->MinigameGetFruitSliceAdsReward(
          id, param.playerTicketNumber, arc::Listed(param.adsExtraRewards));
      co_return Util::Extension::IsSuccess(answer.get());
    }
    default:
      co_return false;
  }
}

// The first type found in both lists decides the factor: 100 normal and 250 enlarged give 2.5. A
// normal amount of 0 would mean dividing by zero, so it yields 2, as does having no type in
// common.
rt::Decimal AdvertisingRewardCollection::GetAdsExtraRewardMultiple() const {
  for (const Shared::ItemTypeValue& doubled : DoubleRewards) {
    for (const Shared::ItemTypeValue& normal : rewardDatas) {
      if (normal.type != doubled.type) continue;
      if (normal.value == rt::Decimal(0)) return rt::Decimal(2);
      return doubled.value / normal.value;
    }
  }
  return rt::Decimal(2);
}

// The first choice stands and later calls do nothing. Asking for the enlarged reward without an
// advert on offer is recorded as a normal claim.
void AdvertisingRewardCollection::Claim(bool doubled) {
  if (Selected) return;
  adsType = doubled && paramData.hasAds ? AdsType::Multiple : AdsType::Normal;
  Selected = true;
}

// Returns the merged list to present and, for an enlarged choice, also adds the extras to the
// given currency. The normal rewards are never added to the currency here. Each call adds the
// extras again, so it should run once per claim. A null currency still yields the list.
std::vector<Shared::ItemTypeValue> AdvertisingRewardCollection::FinalReward(
    const rt::Ref<Shared::Currency_Info>& currency,
    const std::vector<Shared::ItemTypeValue>& normalRewards,
    const std::vector<Shared::ItemTypeValue>& adsExtraRewards) const {
  arc::Items all = normalRewards;
  if (adsType == AdsType::Multiple) {
    all.insert(all.end(), adsExtraRewards.begin(), adsExtraRewards.end());
    for (const Shared::ItemTypeValue& extra : adsExtraRewards) {
      switch (extra.type) {
        case Shared::REWARD_TYPE::GEM:
          // Gems are whole numbers, so the fraction is cut off: 2.7 adds 2. Tickets are treated
          // the same way, while both cash kinds keep the fraction.
          if (currency) currency->gem += rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value));
          break;
        case Shared::REWARD_TYPE::CASH:
          if (currency) currency->cash = currency->cash + extra.value;
          break;
        case Shared::REWARD_TYPE::REAL_CASH:
          if (currency) currency->cash_real = currency->cash_real + extra.value;
          break;
        case Shared::REWARD_TYPE::TICKET:
          if (currency)
            currency->ticket +=
                static_cast<int32_t>(rt::Decimal::ToInt64(rt::Decimal::Truncate(extra.value)));
          break;
        default:
          // An unknown type changes no balance but has already been put into the list above.
          DebugLog::LogError(rt::Format("[AdvertisingRewardCollection] UnSportted Reward Type: {0}",
                                        rt::ToString(extra.type)));
          break;
      }
    }
  }
  return arc::Merge(all);
}

// Redirects the references to scene objects through the given mapping, the base class's first. A
// newly added reference field must be listed here too, or it keeps pointing at its old target.
void AdvertisingRewardCollection::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  for (auto& item : rewardGameObjs) remap.Remap(item);
  for (auto& item : rewardIcons) remap.Remap(item);
  for (auto& item : normalNumText) remap.Remap(item);
  for (auto& item : normalNumButtonTexts) remap.Remap(item);
  for (auto& item : doubleNumButtonTexts) remap.Remap(item);
  // The braced list of pointers works only because these fields share one type; a field of another
  // type needs its own call.
  for (auto* item : {&addText, &addText_2, &moreButton, &normalButton, &leagueBaseButton,
                     &attendanceButton, &AttendanceClaim, &doubleMultipleText, &otherMultipleText,
                     &adsExtraRewardObj, &NormalClaimedX1, &NormalClaimedText}) {
    remap.Remap(*item);
  }
}

}  // namespace Corvel::UI::Popup
