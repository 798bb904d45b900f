// The tour manager's ranking of a tour: the entries of the last detail answer (the player's
// own marked) and the reward table by rank, and the tour state derived from the tour record
// and the server time. The detail answer is stored by the flow that fetched it; a later
// answer without rewards keeps the reward table in hand.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/singleton.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/tour_records.h"

namespace Corvel::Data {
class Info_Corvel_Tour;
}

namespace Corvel::Lobby {

struct Info_Corvel_Tour_Rank : Shared::tb_corvel_tour {
  bool IsMe = false;
  Shared::ENTRY_FEE_TYPE EntryFeeType = Shared::ENTRY_FEE_TYPE::NONE;
};

enum class CorvelTourState : int32_t {
  None = 0,
  NotParticipate = 1,
  Progressing = 2,
  NotExistsReward = 3,
  ExistsReward = 4
};

class Manager_Corvel_Tour : public ::Util::Runtime::Singleton<Manager_Corvel_Tour> {
 public:
  using RewardTable = std::map<int32_t, std::vector<Shared::ItemTypeValue>>;

  void SetRankInfos(std::vector<std::shared_ptr<Info_Corvel_Tour_Rank>> rankInfos) {
    rankInfos_ = std::move(rankInfos);
  }
  const std::vector<std::shared_ptr<Info_Corvel_Tour_Rank>>& rankInfos() const {
    return rankInfos_;
  }
  void SetRewardTable(std::optional<RewardTable> table) { rewardTable_ = std::move(table); }

  // The rank's reward list; none without a reward table or an entry for the rank.
  const std::vector<Shared::ItemTypeValue>* GetRewardInfo(int32_t rank) const;
  static CorvelTourState GetCorvelTourState(const Data::Info_Corvel_Tour* tour);
  // ExistsReward when the tour exists, the rank is above 0 and the reward table has the rank.
  CorvelTourState GetRewardState(const Data::Info_Corvel_Tour* tour, int32_t rank) const;

  // A detail answer: its ranking rows (the signed-in player's marked, each with the fee type)
  // and its reward table, which replaces the one in hand only when it has an entry.
  void SetDetailinfos(const Shared::Detail_Corvel_Tour& detailInfo,
                      Shared::ENTRY_FEE_TYPE entryFeeType);
  void SetRankInfos(const std::vector<Shared::tb_corvel_tour>& rows,
                    Shared::ENTRY_FEE_TYPE entryFeeType);
  void SetRewardInfos(
      const std::optional<rt::Dictionary<int32_t, rt::NList<Shared::ItemTypeValue>>>&
          rewardDictionary);
  // The tour of that id as the client data holds it (no tour: None).
  static CorvelTourState GetCorvelTourState(int32_t tourId);
  CorvelTourState GetRewardState(int32_t tourId, int32_t rank) const;
  void Clear();
  // A sample tour reward for the debug options: cash 10, 1 to 99 gems, cash 10, cash 10.
  static Shared::Reward_Corvel_Tour GetTestRewardInfo();

 private:
  friend class ::Util::Runtime::Singleton<Manager_Corvel_Tour>;
  Manager_Corvel_Tour() = default;

  std::vector<std::shared_ptr<Info_Corvel_Tour_Rank>> rankInfos_;
  std::optional<RewardTable> rewardTable_;
};

}  // namespace Corvel::Lobby
