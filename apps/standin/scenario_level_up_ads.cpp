// The advert level-up road: the level-up road's Rozed league game played by a level 2 player,
// whose end takes it to level 3, where the level-up popup offers the doubled claim after an
// advert (50 gems and 0.50 cash, doubled to 100 gems and 1.00 cash); behind it the shop's free
// gift (100 gems) is takeable at once, a collect that runs after the doubled one.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_level_up_ads {

namespace Sh = Corvel::Shared;

constexpr int32_t kDoubledGems = 100;
constexpr int32_t kGiftGems = 100;

rt::Ref<Sh::InfoLevel> Level(int32_t level, int32_t curExp, int32_t maxExp) {
  auto record = rt::New<Sh::InfoLevel>();
  record->level = level;
  record->curExp = curExp;
  record->maxExp = maxExp;
  return record;
}

template <class T>
T Read(AnswerSequences& sequences, const std::string& method) {
  return eng::MessagePackSerializer::Deserialize<T>(sequences[method].front());
}

}  // namespace scenario_level_up_ads

AnswerSequences LevelUpAdsScenario(AnswerSequences defaults) {
  using namespace scenario_level_up_ads;
  AnswerSequences sequences = DailyRewardScenario(LevelUpScenario(std::move(defaults)));
  auto wallet = Read<Sh::MyWallet>(sequences, "/ILobbyService/GetMyWallet");
  wallet.level = 2;
  wallet.curExp = 100;
  wallet.maxExp = 150;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  auto end = Read<Sh::GameEnd>(sequences, "/ILobbyService/GameEnd");
  end.changedLevel = Level(2, 160, 150);
  sequences["/ILobbyService/GameEnd"] = {RecordBytes(end)};

  auto check = Read<Sh::Reward_Level_Up>(sequences, "/ILobbyService/CheckReward_Level_Up");
  check.changedLevel = Level(3, 10, 200);
  sequences["/ILobbyService/CheckReward_Level_Up"] = {RecordBytes(check)};

  // The claim after the advert: the level's rewards doubled.
  Sh::Reward_Level_Up claimed;
  claimed.rewards = rt::NList<Sh::ItemTypeValue>{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(kDoubledGems), kDoubledGems),
      Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal::Parse("1.00"))};
  claimed.changedLevel = Level(3, 10, 200);
  claimed.changedCurrency = rt::New<Sh::Currency_Info>();
  claimed.changedCurrency->gem = wallet.gem + kDoubledGems;
  claimed.changedCurrency->cash = wallet.realCash + rt::Decimal::Parse("1.00");
  claimed.changedCurrency->cash_real = claimed.changedCurrency->cash;
  sequences["/ILobbyService/GetReward_Level_Up_V3"] = {RecordBytes(claimed)};

  // The free gift lands on top of the doubled claim.
  auto gift = Read<Sh::Reward_Daily>(sequences, "/ILobbyService/GetReward_Daily");
  gift.changedCurrency->gem = wallet.gem + kDoubledGems + kGiftGems;
  gift.changedCurrency->cash = claimed.changedCurrency->cash;
  gift.changedCurrency->cash_real = claimed.changedCurrency->cash;
  sequences["/ILobbyService/GetReward_Daily"] = {RecordBytes(gift)};
  return sequences;
}

}  // namespace standin
