/*
 * Runs the reward and advert steps as coroutines that suspend while a popup, an advert or the
 * event queue is busy. Popups, owners and games are held through object pointers that are tested
 * again after a wait, since they may be destroyed meanwhile. OpenRewardClaim's result, even an
 * empty one, can go straight into AwaitRewardClaim.
 */
#include "games/minigames/minigame_rewards.h"

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/ui_mini_game.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"

namespace Corvel::MiniGame {

namespace {

using Claim = UI::Popup::AdvertisingRewardCollection;

// The predicate also turns true when the popup is destroyed or closed without a choice, so a wait
// on it cannot hang.
std::function<bool()> ChoiceMade(eng::ObjPtr<Claim> popup) {
  return [popup] { return !popup || popup->Selected || !popup->IsOpened(); };
}

}  // namespace

eng::ObjPtr<Claim> OpenRewardClaim(const std::string& popupGuid,
                                   const UI::Popup::AdvertisingRewardCollectionParam& param) {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (ui == nullptr) return {};
  return eng::ObjPtr<Claim>(ui->AddWithParam<Claim>(
      popupGuid, [param](UIParams& params) { params.Set(Claim::ParamReward, param); },
      eUILayer::BASE));
}

eng::task::Task<std::vector<Shared::ItemTypeValue>> AwaitRewardClaim(
    eng::ObjPtr<Claim> claim, rt::Ref<Shared::Currency_Info> changedCurrency,
    UI::Popup::AdvertisingRewardCollectionParam param) {
  std::vector<Shared::ItemTypeValue> rewards = param.rewards;
  if (!claim) co_return rewards;
  co_await eng::task::WaitUntil(ChoiceMade(claim));
  co_await eng::task::DelayMs(1);
  // The popup may have gone during either wait; the plain rewards copied at the start are the
  // answer then.
  if (!claim) co_return rewards;
  rewards = claim->FinalReward(changedCurrency, param.rewards, param.adsExtraRewards);
  // A popup that has already closed is not removed again; otherwise the task ends only after its
  // closing has been awaited.
  if (claim->IsOpened()) {
    claim->Remove();
    co_await claim->Await();
  }
  co_return rewards;
}

eng::task::Task<bool> WatchRewardedAdvert(Plugins::RewardedPlacement placement,
                                          eng::ObjPtr<eng::Object> owner) {
  bool watched =
      co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(placement);
  if (watched || !owner) co_return watched&& owner;
  // Both callbacks write to a local of this coroutine, so they may run only while it is suspended
  // below. If neither runs, the result stays false.
  std::function<void()> onSuccess = [&watched] { watched = true; };
  std::function<void()> onFailed = [&watched] { watched = false; };
  co_await Outgame::Process_Outgame::Instance().ShowWaitingAdPopup(static_cast<int32_t>(placement),
                                                                   onSuccess, onFailed);
  co_return watched&& owner;
}

eng::task::Task<bool> WatchGameAdvert(Plugins::RewardedPlacement placement,
                                      eng::ObjPtr<UIMiniGame> game) {
  if (!game) co_return false;
  game->SetWatchingAd(true);
  const bool watched =
      co_await WatchRewardedAdvert(placement, eng::ObjPtr<eng::Object>(game.Get()));
  if (!game) co_return false;
  // Cleared before the result is looked at, so a failed advert also ends the watching state.
  game->SetWatchingAd(false);
  if (!watched) DebugLog::LogError("播放广告失败");
  co_return watched;
}

eng::task::Task<void> CollectionPlayed(std::function<void()> onPlayed) {
  // Without a queue onPlayed is dropped, not called, although the returned task is complete.
  if (!Outgame::Event::Manager_Event::IsValidInstance()) return eng::task::CompletedTask();
  auto mark = std::make_shared<Outgame::Event::Callback_Event>();
  mark->Callback = std::move(onPlayed);
  return Outgame::Event::Manager_Event::Instance()->RaiseEventWithAwaiter(std::move(mark));
}

}  // namespace Corvel::MiniGame
