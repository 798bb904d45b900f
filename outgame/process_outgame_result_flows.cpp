#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "lobby/manager_corvel_tour.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace result_flows {
std::string Quote(const std::string& text) { return "\"" + text + "\""; }
std::string Flag(bool value) { return value ? "true" : "false"; }
}  // namespace result_flows

eng::task::Task<void> Process_Outgame::Reward_Collect(std::string roomId, bool checkLocation,
                                                      Shared::TUTORIAL_TYPE tutorialType,
                                                      std::function<void(bool)> onCollectComplete, bool reserveCollect,
                                                      bool watchedAds, int32_t leagueId) {
  const bool done = co_await RunFlow(
      _flows, "Reward_Collect",
      result_flows::Quote(roomId) + ", " + result_flows::Flag(checkLocation) + ", " +
          std::to_string(static_cast<int32_t>(tutorialType)) + ", " + result_flows::Flag(reserveCollect) + ", " +
          result_flows::Flag(watchedAds) + ", " + std::to_string(leagueId));
  if (onCollectComplete) onCollectComplete(done);
}

eng::task::Task<void> Process_Outgame::GetRefund(std::string roomId, bool checkLocation,
                                                 std::function<void(bool)> onCollectComplete, bool reserveCollect,
                                                 bool adRefund) {
  const bool done = co_await RunFlow(_flows, "GetRefund",
                                     result_flows::Quote(roomId) + ", " + result_flows::Flag(checkLocation) + ", " +
                                         result_flows::Flag(reserveCollect) + ", " + result_flows::Flag(adRefund));
  if (onCollectComplete) onCollectComplete(done);
}

eng::task::Task<Process_Outgame::PreCollectAllState> Process_Outgame::GetPreCollectAllReward() {
  const bool cash = co_await RunFlow(_flows, "GetPreCollectAllReward", "");
  co_return cash ? PreCollectAllState::ContainCashReward : PreCollectAllState::EmptyReward;
}

eng::task::Task<void> Process_Outgame::CollectAllReward(bool checkLocation, std::function<void(bool)> onComplete) {
  const bool done = co_await RunFlow(_flows, "CollectAllReward", result_flows::Flag(checkLocation));
  if (onComplete) onComplete(done);
}

eng::task::Task<void> Process_Outgame::OpenInvitePopup() { co_await RunFlow(_flows, "OpenInvitePopup", ""); }

eng::task::Task<bool> Process_Outgame::ShowRewardedAdOrWaitingPopup(int32_t placement) {
  const bool watched =
      co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(static_cast<Plugins::RewardedPlacement>(placement));
  if (watched) co_return true;
  auto result = std::make_shared<bool>(false);
  std::function<void()> onSuccess = [result] { *result = true; };
  std::function<void()> onFailed = [result] { *result = false; };
  co_await Instance().ShowWaitingAdPopup(placement, std::move(onSuccess), std::move(onFailed));
  if (!*result) eng::Log::Error("播放广告失败");
  co_return *result;
}

}  // namespace Corvel::Outgame

namespace Corvel::Outgame {

Shared::REWARD_TYPE Process_Outgame::GetRewardItemType(Shared::REWARD_TYPE type) {
  switch (type) {
    case Shared::REWARD_TYPE::CASH:
    case Shared::REWARD_TYPE::REAL_CASH:
      return Shared::REWARD_TYPE::REAL_CASH;
    case Shared::REWARD_TYPE::EVENTPOINT:
    case Shared::REWARD_TYPE::EVENTPOINT_CASH:
    case Shared::REWARD_TYPE::EVENTPOINT_GEM:
      return Shared::REWARD_TYPE::EVENTPOINT;
    default:
      return type;
  }
}

std::optional<std::vector<Shared::ItemTypeValue>> Process_Outgame::GetRewardSum(
    const std::vector<Shared::ItemTypeValue>& rewards) {
  if (rewards.empty()) return std::nullopt;
  std::vector<Shared::ItemTypeValue> sums;
  for (const Shared::ItemTypeValue& reward : rewards) {
    const Shared::REWARD_TYPE group = GetRewardItemType(reward.type);
    auto it = std::find_if(sums.begin(), sums.end(), [group](const Shared::ItemTypeValue& sum) { return sum.type == group; });
    if (it == sums.end()) {
      Shared::ItemTypeValue sum;
      sum.type = group;
      sums.push_back(sum);
      it = sums.end() - 1;
    }
    it->value = it->value + reward.value;
    it->amount += reward.amount;
  }
  return sums;
}

}  // namespace Corvel::Outgame


namespace Corvel::Outgame {

eng::task::Task<void> Process_Outgame::GetDetail_Corvel_Tour(int32_t tourId, Shared::ENTRY_FEE_TYPE type,
                                                             std::function<void(TourRanking)> onComplete) {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  if (Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid()) {
    auto response = co_await Wrapper::Instance()->GetDetail_Corvel_Tour(tourId);
    if (!response) {
      if (onComplete) onComplete(nullptr);
      co_return;
    }
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode);
      co_return;
    }
    const std::string me = Data::ClientInfoSignedInAccount().AccountUlid();
    std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>> entries;
    for (const Shared::tb_corvel_tour& record : response->detailList) {
      auto entry = std::make_shared<Lobby::Info_Corvel_Tour_Rank>();
      static_cast<Shared::tb_corvel_tour&>(*entry) = record;
      entry->IsMe = !me.empty() && record.account_ulid.Value() == me;
      entry->EntryFeeType = type;
      entries.push_back(std::move(entry));
    }
    Lobby::Manager_Corvel_Tour& tours = Lobby::Manager_Corvel_Tour::Instance();
    tours.SetRankInfos(entries);
    std::optional<Lobby::Manager_Corvel_Tour::RewardTable> table;
    if (response->rewardDictionary) {
      table.emplace();
      for (const auto& [rank, rewards] : *response->rewardDictionary) {
        (*table)[rank] = std::vector<Shared::ItemTypeValue>(rewards.begin(), rewards.end());
      }
    }
    tours.SetRewardTable(std::move(table));
    if (onComplete) {
      onComplete(std::make_shared<const std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>>>(std::move(entries)));
    }
    co_return;
  }
  const bool fetched = co_await RunFlow(_flows, "GetDetail_Corvel_Tour",
                                        std::to_string(tourId) + ", " + std::to_string(static_cast<int32_t>(type)));
  if (!onComplete) co_return;
  if (!fetched) {
    onComplete(nullptr);
    co_return;
  }
  onComplete(std::make_shared<const std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>>>(
      Lobby::Manager_Corvel_Tour::Instance().rankInfos()));
}

eng::task::Task<void> Process_Outgame::GetInfo_Corvel_Tour(std::function<void()> onComplete) {
  co_await RunFlow(_flows, "GetInfo_Corvel_Tour", "");
  if (onComplete) onComplete();
}

eng::task::Task<void> Process_Outgame::OnReward_Collect_Corvel_Tour(eng::ObjPtr<UIKit::UICorvelPopup> popup,
                                                                    int32_t completeEventIndex) {
  if (completeEventIndex != 0) co_await RunFlow(_flows, "OnReward_Collect_Corvel_Tour", std::to_string(completeEventIndex));
  if (popup) popup->Remove();
}

}  // namespace Corvel::Outgame
