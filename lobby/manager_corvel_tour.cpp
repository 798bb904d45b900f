/*
 * Splits a tour's detail answer into ranking entries and a reward table by rank, and works out a
 * tour's state from its record and the current time. SetDetailinfos feeds both halves, which treat
 * an empty answer differently: the ranking is emptied, the reward table stays. The reward lookups
 * read that table, while the tour state does not depend on it. The overloads that take an id fetch
 * the record from the client data and pass it to the pointer overloads.
 */
#include "lobby/manager_corvel_tour.h"

#include "appcore/services/manager_time.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/lobby_event_banner.h"
#include "engine/core/random.h"

namespace Corvel::Lobby {

// The pointer leads into the stored table, so it holds only until the table is replaced or
// cleared; use it at once rather than keep it.
const std::vector<Shared::ItemTypeValue>* Manager_Corvel_Tour::GetRewardInfo(int32_t rank) const {
  if (!rewardTable_) return nullptr;
  auto it = rewardTable_->find(rank);
  return it == rewardTable_->end() ? nullptr : &it->second;
}

CorvelTourState Manager_Corvel_Tour::GetCorvelTourState(const Data::Info_Corvel_Tour* tour) {
  if (!tour) return CorvelTourState::None;
  const rt::DateTime now = ::Game::Manager_Time::Instance().GetCurrentTime();
  // A tour starting this second has not started yet; one ending this second still runs.
  if (!(tour->start_datetime < now)) return CorvelTourState::None;
  const bool ended = tour->end_datetime < now;
  // With last_reward_rank 10, rank 5 gives Progressing until the end has passed and ExistsReward
  // after it, rank 11 ends as NotExistsReward, and rank 0 gives NotParticipate and then None.
  if (tour->rank < 1) return ended ? CorvelTourState::None : CorvelTourState::NotParticipate;
  if (!ended) return CorvelTourState::Progressing;
  return tour->rank <= tour->last_reward_rank ? CorvelTourState::ExistsReward
                                              : CorvelTourState::NotExistsReward;
}

CorvelTourState Manager_Corvel_Tour::GetRewardState(const Data::Info_Corvel_Tour* tour,
                                                    int32_t rank) const {
  // The tour only has to exist: the table carries no tour id, so the answer is about the table in
  // hand, whichever tour is passed.
  return tour && rank > 0 && GetRewardInfo(rank) ? CorvelTourState::ExistsReward
                                                 : CorvelTourState::NotExistsReward;
}

void Manager_Corvel_Tour::SetDetailinfos(const Shared::Detail_Corvel_Tour& detailInfo,
                                         Shared::ENTRY_FEE_TYPE entryFeeType) {
  std::vector<Shared::tb_corvel_tour> rows;
  for (const Shared::tb_corvel_tour& row : detailInfo.detailList) rows.push_back(row);
  SetRankInfos(rows, entryFeeType);
  SetRewardInfos(detailInfo.rewardDictionary);
}

void Manager_Corvel_Tour::SetRankInfos(const std::vector<Shared::tb_corvel_tour>& rows,
                                       Shared::ENTRY_FEE_TYPE entryFeeType) {
  // Cleared before the empty check, so an answer without rows leaves no entries of the previous
  // one.
  rankInfos_.clear();
  if (rows.empty()) return;
  const auto& profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  const std::string me = profile ? std::string(profile->accountUlid) : std::string();
  for (const Shared::tb_corvel_tour& row : rows) {
    auto rank = std::make_shared<Info_Corvel_Tour_Rank>();
    // Assigning through the base copies the record's fields and leaves IsMe and EntryFeeType to be
    // set below.
    static_cast<Shared::tb_corvel_tour&>(*rank) = row;
    // No signed-in profile marks nobody, also a row without an account.
    rank->IsMe = !me.empty() && std::string(row.account_ulid) == me;
    rank->EntryFeeType = entryFeeType;
    rankInfos_.push_back(std::move(rank));
  }
}

void Manager_Corvel_Tour::SetRewardInfos(
    const std::optional<rt::Dictionary<int32_t, rt::NList<Shared::ItemTypeValue>>>&
        rewardDictionary) {
  if (!rewardDictionary || rewardDictionary->Count() == 0) return;
  // Built apart and moved in whole, so answers do not mix: after a table for ranks 1 to 3, an
  // answer with only rank 1 leaves just rank 1.
  RewardTable table;
  for (const auto& [rank, rewards] : *rewardDictionary) {
    std::vector<Shared::ItemTypeValue> list;
    for (const Shared::ItemTypeValue& reward : rewards) list.push_back(reward);
    table[rank] = std::move(list);
  }
  rewardTable_ = std::move(table);
}

namespace manager_corvel_tour {

std::shared_ptr<Data::Info_Corvel_Tour> FindTour(int32_t tourId) {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  return tours ? tours->GetData(tourId) : nullptr;
}

}  // namespace manager_corvel_tour

CorvelTourState Manager_Corvel_Tour::GetCorvelTourState(int32_t tourId) {
  const auto tour = manager_corvel_tour::FindTour(tourId);
  return GetCorvelTourState(tour.get());
}

CorvelTourState Manager_Corvel_Tour::GetRewardState(int32_t tourId, int32_t rank) const {
  const auto tour = manager_corvel_tour::FindTour(tourId);
  return GetRewardState(tour.get(), rank);
}

void Manager_Corvel_Tour::Clear() {
  rankInfos_.clear();
  rewardTable_.reset();
}

Shared::Reward_Corvel_Tour Manager_Corvel_Tour::GetTestRewardInfo() {
  const auto reward = [](Shared::REWARD_TYPE type, int32_t value) {
    Shared::ItemTypeValue item;
    item.type = type;
    item.value = rt::Decimal(value);
    return item;
  };
  std::vector<Shared::ItemTypeValue> rewards = {
      reward(Shared::REWARD_TYPE::CASH, 10),
      reward(Shared::REWARD_TYPE::GEM, eng::Random::Range(1, 100)),
      reward(Shared::REWARD_TYPE::CASH, 10), reward(Shared::REWARD_TYPE::CASH, 10)};
  Shared::Reward_Corvel_Tour test;
  test.rewards = rt::NList<Shared::ItemTypeValue>(rewards);
  return test;
}

}  // namespace Corvel::Lobby
