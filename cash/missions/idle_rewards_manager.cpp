/*
 * Turns gathered seconds into a cash amount and pays it out after a rewarded ad. The seconds and
 * the moment they were last brought up to date sit in one shared object: a panel's routine adds
 * frame time, while loading, catching up and resuming add elapsed clock time. Amounts are
 * recomputed from the seconds by RewardFor, so the seconds are the value to keep right. From the
 * press until IdleClaimScope ends the claim, the claiming panel's frames and the catch-up add
 * nothing. CatchUpShared and SaveShared have no effect until the state is loaded.
 */
#include "cash/missions/idle_rewards_manager.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "appcore/services/manager_time.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "foundation/core/expansion.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/reward_data.h"

namespace Corvel {

namespace idle_rewards_detail {
void SetFlag(const std::shared_ptr<bool>& flag) {
  *flag = true;
}

// The gathered time decides the amount claimed: it is kept in the protected store, where
// deleting or editing an entry of the plain settings cannot grant a second reward.
std::string FloatText(float value) {
  // to_chars ignores the locale and writes the shortest text that reads back as the same float,
  // which fits easily in 32 characters.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::string Read(const char* key) {
  // A store that throws is logged and read as empty text, which ReadFloat turns into 0 and
  // LoadShared into the current time.
  try {
    return eng::ProtectedStore::Shared().GetString(key);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return {};
  }
}

float ReadFloat(const char* key) {
  const std::string text = Read(key);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12.5" gives 12.5, while "12.5x" and empty text give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// An older build kept the state in the plain settings: it moves to the protected store once
// (a value there already wins) and the plain entries go from the disk at once.
void MovePlainState() {
  try {
    eng::StoredSettings& plain = eng::StoredSettings::Shared();
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    bool moved = false;
    for (const char* key : {IdleRewardsManager::TIME_KEY, IdleRewardsManager::AMOUNT_KEY}) {
      if (!plain.HasKey(key)) continue;
      // The copy is written before the plain entry is deleted, so if the write throws, that entry
      // is still there for the next start.
      if (!store.HasKey(key)) store.SetString(key, FloatText(plain.GetFloat(key, 0.0f)));
      plain.DeleteKey(key);
      moved = true;
    }
    if (plain.HasKey(IdleRewardsManager::LAST_UPDATE_KEY)) {
      if (!store.HasKey(IdleRewardsManager::LAST_UPDATE_KEY)) {
        store.SetString(IdleRewardsManager::LAST_UPDATE_KEY,
                        plain.GetString(IdleRewardsManager::LAST_UPDATE_KEY));
      }
      plain.DeleteKey(IdleRewardsManager::LAST_UPDATE_KEY);
      moved = true;
    }
    // One save covers all the deletions, and it is skipped when there was nothing to move.
    if (moved) plain.Save();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}
}  // namespace idle_rewards_detail

using idle_rewards_detail::SetFlag;

// Ends the claim however the claim routine leaves (a failure included), so the button works
// again; a panel gone meanwhile is not touched.
struct IdleClaimScope {
  explicit IdleClaimScope(eng::ObjPtr<IdleRewardsManager> panel) : panel(std::move(panel)) {}
  // A copy would end the same claim twice, and the second call could take away the count of
  // another panel's claim.
  IdleClaimScope(const IdleClaimScope&) = delete;
  IdleClaimScope& operator=(const IdleClaimScope&) = delete;
  ~IdleClaimScope() {
    // Released even when the panel is gone: a count left above zero would keep CatchUpShared from
    // adding time.
    IdleRewardsManager::Instance().EndClaim();
    if (panel) panel->EndClaim();
  }
  eng::ObjPtr<IdleRewardsManager> panel;
};

IdleRewardsShared& IdleRewardsManager::Instance() {
  static IdleRewardsShared shared;
  // Registered once, on the first call. The reset puts a fresh, unloaded state in place, so the
  // next LoadShared reads the store again.
  static const bool registered = rt::StaticReset::Register([] { shared = IdleRewardsShared{}; });
  (void)registered;
  return shared;
}

// Counts whole steps of 43.2 seconds, built as the exact decimal 432 with one decimal place, and
// pays 0.01 for each. 100 seconds are 2.31 steps, floored to 2, which gives 0.02; 21600 seconds
// are 500 steps, the full 5.00.
rt::Decimal IdleRewardsManager::RewardFor(float seconds) {
  if (seconds >= MAX_REWARD_TIME) return rt::Decimal(5);
  if (seconds <= 0) return rt::Decimal::Zero;
  // The stored time is a float; it becomes a decimal once, here.
  const rt::Decimal steps =
      rt::Decimal::Floor(rt::Decimal(seconds) / rt::Decimal(432, 0, 0, false, 1));
  return rt::Decimal::Min(steps * rt::Decimal(1, 0, 0, false, 2), rt::Decimal(5));
}

bool IdleRewardsManager::HasShowRedPoint() {
  return Instance().CurrentTimeAccumulated() >= MAX_REWARD_TIME;
}

void IdleRewardsManager::LoadShared() {
  IdleRewardsShared& shared = Instance();
  if (shared.IsLoaded()) {
    CatchUpShared();
    return;
  }
  idle_rewards_detail::MovePlainState();
  // The amount in the store is not read back; it follows from the seconds.
  shared.SetCurrentTimeAccumulated(idle_rewards_detail::ReadFloat(TIME_KEY));
  const std::string last = idle_rewards_detail::Read(LAST_UPDATE_KEY);
  rt::DateTime read;
  // Setting the time also marks the state as loaded, so it has to come before CatchUpShared, which
  // returns at once otherwise. With a missing or unreadable time the current one is used, and no
  // time away is added.
  shared.SetLastUpdateTime(!last.empty() && DX::Expansion::TryParseUtcTime(last, read) ? read
                                                                                       : Now());
  CatchUpShared();
}

void IdleRewardsManager::CatchUpShared() {
  IdleRewardsShared& shared = Instance();
  if (!shared.IsLoaded() || shared.IsClaiming()) return;
  const rt::DateTime now = Now();
  const double elapsed = (now - shared.LastUpdateTime()).TotalSeconds();
  // A clock set back gives a negative span: nothing is added or taken away, and counting goes on
  // from the new time. With 21000 seconds gathered and 3600 elapsed, the sum of 24600 is cut to
  // 21600.
  if (elapsed > 0) {
    shared.SetCurrentTimeAccumulated(static_cast<float>(
        std::min<double>(shared.CurrentTimeAccumulated() + elapsed, MAX_REWARD_TIME)));
  }
  shared.SetLastUpdateTime(now);
}

void IdleRewardsManager::SaveShared() {
  // Without this check, a save before loading would overwrite the stored time with the initial
  // zero.
  if (!Instance().IsLoaded()) return;
  CatchUpShared();
  try {
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    const float seconds = Instance().CurrentTimeAccumulated();
    store.SetString(TIME_KEY, idle_rewards_detail::FloatText(seconds));
    store.SetString(AMOUNT_KEY, idle_rewards_detail::FloatText(
                                    static_cast<float>(rt::Decimal::ToDouble(RewardFor(seconds)))));
    // Written in the round-trip format, which LoadShared parses at the next start.
    store.SetString(LAST_UPDATE_KEY, Instance().LastUpdateTime().ToString("o"));
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

rt::DateTime IdleRewardsManager::Now() {
  return ::Game::Manager_Time::Instance().GetCurrentTime();
}

// Converts the current amount, not the 5.00 ceiling. This is for display; Claim sends the
// unconverted amount.
rt::Decimal IdleRewardsManager::RewardMax() const {
  return Corvel::Util::FoundationPorts::ExchangeRateConversion(currentRewardAmount);
}

void IdleRewardsManager::ShowAmount() {
  if (eng::Label* label = rewardMaxText.Get()) {
    label->SetText(Corvel::Util::FoundationPorts::MonetarySymbol() + RewardMax().ToString());
  }
}

void IdleRewardsManager::Start() {
  // The shared state is loaded as the client starts (a panel made before that loads it), the
  // time away since its last save included: the amount follows it.
  LoadShared();
  RewardDisplay();
  AwayTime();
  // The routine gets a handle and not a bare pointer, because the panel can go away between two
  // frames; Accumulate checks it after each wait.
  eng::ObjPtr<IdleRewardsManager> self(this);
  accumulation = eng::task::StartRoutine(this, [self] { return Accumulate(self); });
  if (eng::Label* label = TimerText.Get()) {
    label->SetText(Corvel::Util::Extension::GetTextTime(Instance().CurrentTimeAccumulated()));
  }
}

// Adds the time since the last update to the panel's view, chiefly on resume, where Save has noted
// the moment of the pause. During a claim nothing is added, yet the update time still moves on, so
// the length of the ad is not credited afterwards.
void IdleRewardsManager::AwayTime() {
  const rt::DateTime now = Now();
  const double elapsed = (now - Instance().LastUpdateTime()).TotalSeconds();
  if (elapsed > 0 && !isWatchingAd) {
    const double total =
        std::min<double>(Instance().CurrentTimeAccumulated() + elapsed, MAX_REWARD_TIME);
    Instance().SetCurrentTimeAccumulated(static_cast<float>(total));
    currentRewardAmount = RewardFor(Instance().CurrentTimeAccumulated());
    RewardDisplay();
  }
  ShowAmount();
  Instance().SetLastUpdateTime(now);
}

void IdleRewardsManager::RewardDisplay() {
  if (eng::SceneObject* mark = RedPoint.Get()) mark->SetActive(HasShowRedPoint());
  currentRewardAmount = RewardFor(Instance().CurrentTimeAccumulated());
  // Runs each frame, but the label is rewritten only when the amount changes. The last shown
  // amount starts at minus one, so the first call writes the label even for a reward of zero.
  if (currentRewardAmount != currentRewardAmountElectric) {
    currentRewardAmountElectric = currentRewardAmount;
    ShowAmount();
  }
}

eng::task::Task<void> IdleRewardsManager::Accumulate(eng::ObjPtr<IdleRewardsManager> self) {
  while (self) {
    co_await eng::task::NextFrame();
    if (!self) co_return;
    IdleRewardsShared& shared = Instance();
    // The frames count the time here: the shared state's catch-up adds only what follows.
    shared.SetLastUpdateTime(Now());
    // The last frame's step can carry the time slightly past the limit, for example to 21600.01;
    // from then on the frames are skipped here until a claim sets it back to zero. RewardFor still
    // gives 5.00 for such a value.
    if (self->isWatchingAd || shared.CurrentTimeAccumulated() > MAX_REWARD_TIME) continue;
    if (shared.CurrentTimeAccumulated() >= MAX_REWARD_TIME) {
      shared.SetCurrentTimeAccumulated(MAX_REWARD_TIME);
    } else {
      shared.SetCurrentTimeAccumulated(shared.CurrentTimeAccumulated() + eng::Time::DeltaTime());
    }
    if (eng::Label* label = self->TimerText.Get()) {
      // The timer disappears once the reward is full and returns when a claim has reset the time.
      label->GetSceneObject()->SetActive(shared.CurrentTimeAccumulated() < MAX_REWARD_TIME);
      label->SetText(Corvel::Util::Extension::GetTextTime(shared.CurrentTimeAccumulated()));
    }
    self->RewardDisplay();
  }
}

void IdleRewardsManager::Save() {
  try {
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    store.SetString(TIME_KEY, idle_rewards_detail::FloatText(Instance().CurrentTimeAccumulated()));
    store.SetString(AMOUNT_KEY, idle_rewards_detail::FloatText(static_cast<float>(
                                    rt::Decimal::ToDouble(currentRewardAmount))));
    const rt::DateTime now = Now();
    store.SetString(LAST_UPDATE_KEY, now.ToString("o"));
    // AwayTime measures from this moment on resume, so the time before the pause, already counted
    // by the frames, is not added again.
    Instance().SetLastUpdateTime(now);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

void IdleRewardsManager::OnDisable() {
  Save();
}

void IdleRewardsManager::OnApplicationPause(bool paused) {
  if (paused) {
    Save();
  } else {
    AwayTime();
  }
}

void IdleRewardsManager::OnApplicationQuit() {
  Save();
}

void IdleRewardsManager::OnClickedTips() {
  if (eng::SceneObject* panel = TipsPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}

void IdleRewardsManager::OnClickedWatchAdIdleReward() {
  // With the testers' switch on, the press only writes the debug value to the label: no ad, no
  // claim and no change to the gathered time.
  if (Instance().IsDebugAddValue()) {
    if (eng::Label* label = rewardMaxText.Get()) {
      label->SetText(Corvel::Util::FoundationPorts::MonetarySymbol() +
                     rt::Decimal(Instance().DebugValue()).ToString());
    }
    return;
  }
  // Ignores further presses while a claim runs; the flag is cleared through EndClaim when
  // IdleClaimScope is destroyed.
  if (isWatchingAd) return;
  isWatchingAd = true;
  // Raises the shared count before the claim starts; the scope object at the top of Claim lowers
  // it again.
  Instance().BeginClaim();
  eng::task::Forget(Claim(eng::ObjPtr<IdleRewardsManager>(this)));
}

void IdleRewardsManager::Reset() {
  Instance().SetCurrentTimeAccumulated(0);
  currentRewardAmount = rt::Decimal::Zero;
  rewards.clear();
}

eng::task::Task<void> IdleRewardsManager::Claim(eng::ObjPtr<IdleRewardsManager> self) {
  // Lives as long as the routine, so each early return below also ends the claim. The panel may
  // vanish during a wait, which is why self is checked again before it is used.
  const IdleClaimScope scope(self);
  bool watched = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      static_cast<Plugins::RewardedPlacement>(kAdPlacement));
  if (!self) co_return;
  if (!watched) {
    // The flag is shared with the popup's callback, so it stays alive even if the callback
    // outlives this routine. The popup is a second chance after an ad that was not watched; its
    // success counts like a watched ad.
    auto waited = std::make_shared<bool>(false);
    std::function<void()> onSuccess = std::bind(SetFlag, waited);
    co_await Outgame::Process_Outgame::Instance().ShowWaitingAdPopup(kAdPlacement, onSuccess, {});
    if (!self) co_return;
    watched = *waited;
  }
  if (!watched) {
    eng::Log::Error("[挂机奖励] 播放广告失败");
    co_return;
  }
  // The amount claimed follows the gathered time, which stood still during the ad.
  const rt::Decimal amount = RewardFor(Instance().CurrentTimeAccumulated());
  self->rewards.emplace_back(Shared::REWARD_TYPE::CASH, amount);
  // Below 43.2 seconds the amount is zero: nothing is sent to the server, and control goes
  // straight to the reset.
  if (amount > rt::Decimal::Zero) {
    const Shared::ILobbyService::Rewards sent(self->rewards);
    rt::Ref<Shared::Res_Claim_Gift_Reward> response =
        co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->ClaimCustomGiftRewardV2(
            sent);
    if (!self) co_return;
    if (!response || !response->IsSuccess()) {
      // The server did not confirm the claim: the gathered time stays for the next try.
      self->rewards.clear();
      co_return;
    }
    Data::Manager_Client_Info::Instance().Apply(response);
    // The credited time is gone whatever happens to the panel: no later panel claims it again.
    Instance().SetCurrentTimeAccumulated(0);
    // Shown now, one reward after another, with the changes the answer carries; the claim ends
    // once the player has seen it.
    co_await UIKit::OutgameFlowPort::Reward_Collect(
        UIKit::RewardData::Create(response->rewards, response->changedCurrency,
                                  response->changedLevel, response->changedItem));
    // Comes before the check of self, so the mission advances even when the panel closed while the
    // reward was being shown.
    Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::ClaimTheIdleReward, 1,
                                                       false);
    if (!self) co_return;
  }
  // Clears the panel's amount and reward list as well; RewardDisplay then brings the label and the
  // full mark in line with the emptied time.
  self->Reset();
  self->RewardDisplay();
}

void IdleRewardsManager::EndClaim() {
  isWatchingAd = false;
}

// Passes the panel's scene links through the remap, so that they can be pointed at the matching
// objects. A further link field needs its own line here.
void IdleRewardsManager::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(TimerText);
  remap.Remap(rewardMaxText);
  remap.Remap(RedPoint);
  remap.Remap(TipsPanel);
}

}  // namespace Corvel
