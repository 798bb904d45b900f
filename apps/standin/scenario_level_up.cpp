// The level-up road: the Rozed league game played by a level 1 player 50 experience short of
// level 2 (of 100), whose end grants 60 experience, so the lobby's experience collect fills the
// bar and asks for the level's rewards (50 gems and 0.50 cash, 1.00 cash more for a watched
// advert), which the claim collects as level 2 (10 of 150).
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_level_up {

namespace Sh = Corvel::Shared;

rt::Ref<Sh::InfoLevel> Level(int32_t level, int32_t curExp, int32_t maxExp) {
  auto record = rt::New<Sh::InfoLevel>();
  record->level = level;
  record->curExp = curExp;
  record->maxExp = maxExp;
  return record;
}

rt::NList<Sh::ItemTypeValue> LevelRewards() {
  return rt::NList<Sh::ItemTypeValue>{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50), 50),
      Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal::Parse("0.50"))};
}

}  // namespace scenario_level_up

AnswerSequences LevelUpScenario(AnswerSequences sequences) {
  using namespace scenario_level_up;
  RozedLeagueGame(sequences);
  auto wallet = eng::MessagePackSerializer::Deserialize<Sh::MyWallet>(
      sequences["/ILobbyService/GetMyWallet"].front());
  wallet.level = 1;
  wallet.curExp = 50;
  wallet.maxExp = 100;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  auto end = eng::MessagePackSerializer::Deserialize<Sh::GameEnd>(
      sequences["/ILobbyService/GameEnd"].front());
  end.getExp = 60;
  end.changedLevel = Level(1, 110, 100);
  sequences["/ILobbyService/GameEnd"] = {RecordBytes(end)};

  Sh::Reward_Level_Up check;
  check.rewards = LevelRewards();
  check.changedLevel = Level(2, 10, 150);
  check.adsExtraRewards = rt::NList<Sh::ItemTypeValue>{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal::Parse("1.00"))};
  sequences["/ILobbyService/CheckReward_Level_Up"] = {RecordBytes(check)};

  Sh::Reward_Level_Up claimed;
  claimed.rewards = LevelRewards();
  claimed.changedLevel = Level(2, 10, 150);
  claimed.changedCurrency = rt::New<Sh::Currency_Info>();
  claimed.changedCurrency->gem = wallet.gem + 50;
  claimed.changedCurrency->cash = wallet.realCash + rt::Decimal::Parse("0.50");
  claimed.changedCurrency->cash_real = claimed.changedCurrency->cash;
  sequences["/ILobbyService/GetReward_Level_Up_V3"] = {RecordBytes(claimed)};
  return sequences;
}

}  // namespace standin
