// The daily reward road: the Rozed league game's lobby (1,010 gems) whose shop offers its free
// gift at once; taking it answers 100 gems (1,110 in all) and the next gift four hours on.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_daily_reward {

namespace Sh = Corvel::Shared;

constexpr int32_t kGiftGems = 100;
constexpr int32_t kNextGiftSeconds = 4 * 3600;

}  // namespace scenario_daily_reward

AnswerSequences DailyRewardScenario(AnswerSequences sequences) {
  using namespace scenario_daily_reward;
  RozedLeagueGame(sequences);
  const auto wallet = eng::MessagePackSerializer::Deserialize<Sh::MyWallet>(
      sequences["/ILobbyService/GetMyWallet"].front());
  const rt::NList<Sh::ItemTypeValue> gift{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(kGiftGems), kGiftGems)};
  // The lobby's gift is takeable now (no time left).
  for (std::vector<uint8_t>& bytes : sequences["/ILobbyService/LobbyEnter"]) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(bytes);
    lobby.dailyReward = gift;
    lobby.dailyRewardRemainSec = 0;
    bytes = RecordBytes(lobby);
  }

  Sh::Reward_Daily taken;
  taken.rewards = gift;
  taken.dailyRewardRemainSec = kNextGiftSeconds;
  taken.changedCurrency = rt::New<Sh::Currency_Info>();
  taken.changedCurrency->gem = wallet.gem + kGiftGems;
  taken.changedCurrency->cash = wallet.realCash;
  taken.changedCurrency->cash_real = wallet.realCash;
  sequences["/ILobbyService/GetReward_Daily"] = {RecordBytes(taken)};
  return sequences;
}

}  // namespace standin
