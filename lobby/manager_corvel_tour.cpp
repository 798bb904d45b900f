#include "lobby/manager_corvel_tour.h"

#include "app/services/manager_time.h"
#include "data/info/lobby_event_banner.h"

namespace Corvel::Lobby {

const std::vector<Shared::ItemTypeValue>* Manager_Corvel_Tour::GetRewardInfo(int32_t rank) const {
  if (!rewardTable_) return nullptr;
  auto it = rewardTable_->find(rank);
  return it == rewardTable_->end() ? nullptr : &it->second;
}

CorvelTourState Manager_Corvel_Tour::GetCorvelTourState(const Data::Info_Corvel_Tour* tour) {
  if (!tour) return CorvelTourState::None;
  const rt::DateTime now = ::Game::Manager_Time::Instance().GetCurrentTime();
  if (now < tour->start_datetime) return CorvelTourState::None;
  const bool running = now < tour->end_datetime;
  if (tour->rank < 1) return running ? CorvelTourState::NotParticipate : CorvelTourState::None;
  if (running) return CorvelTourState::Progressing;
  return tour->rank <= tour->last_reward_rank ? CorvelTourState::ExistsReward : CorvelTourState::NotExistsReward;
}

CorvelTourState Manager_Corvel_Tour::GetRewardState(const Data::Info_Corvel_Tour* tour, int32_t rank) const {
  return tour && rank > 0 && GetRewardInfo(rank) ? CorvelTourState::ExistsReward : CorvelTourState::NotExistsReward;
}

}  // namespace Corvel::Lobby
