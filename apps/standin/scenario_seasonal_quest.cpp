// "seasonal-quest": the quest list's seasonal category beside nothing else: season 21 (art "1")
// with its point track of 100 (received), 200 and 300 points at 150 collected, its first
// chapter open since yesterday with a game played three times of three (60 points, ready to
// claim) and a win of five to go, and its second chapter opening tomorrow. Claiming the played
// goal earns its 60 points: the season stands at 210, the 200-point step handed out (20 gems).
#include "apps/standin/standin_scenarios.h"

#include <string>

#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"

namespace standin {

namespace scenario_seasonal_quest {

namespace Sh = Corvel::Shared;

constexpr int32_t kSeason = 21;

Sh::Rewards_Quest_Seasonal Step(int32_t points, int32_t gems, bool received) {
  Sh::Rewards_Quest_Seasonal step;
  step.collectPoint = points;
  step.isReceived = received;
  step.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(gems))};
  return step;
}

Sh::Subs_Quest_Season Goal(int32_t sub, int32_t chapter, Sh::QUEST_GOAL_TYPE type, int32_t current,
                           int32_t target, int32_t points, bool closed) {
  Sh::Subs_Quest_Season goal;
  goal.questIndex = kSeason;
  goal.subIndex = sub;
  goal.chapter = chapter;
  goal.goalType = type;
  goal.goalValue = rt::NStr(std::string(""));
  goal.currentValue = current;
  goal.targetValue = target;
  goal.reward_point = points;
  goal.isClosed = closed;
  return goal;
}

Sh::Seasonal_Quest Season(bool claimed, const rt::DateTime& now) {
  Sh::Seasonal_Quest season;
  season.questIndex = kSeason;
  season.title = rt::NStr(std::string("spring"));
  season.order = 1;
  season.currentCollectPoint = claimed ? 210 : 150;
  season.maxCollrectPoint = 300;
  season.lstRewards = rt::NList<Sh::Rewards_Quest_Seasonal>{
      Step(100, 10, true), Step(200, 20, claimed), Step(300, 30, false)};
  Sh::Chapter_Quest_Season first;
  first.chapter = 1;
  first.chapterStart = now.AddDays(-1);
  first.chapterEnd = now.AddDays(6);
  Sh::Chapter_Quest_Season second;
  second.chapter = 2;
  second.chapterStart = now.AddDays(1);
  second.chapterEnd = now.AddDays(6);
  season.chapterTime = rt::NList<Sh::Chapter_Quest_Season>{first, second};
  season.lstSubs =
      rt::NList<Sh::Subs_Quest_Season>{Goal(1, 1, Sh::QUEST_GOAL_TYPE::PLAY, 3, 3, 60, claimed),
                                       Goal(2, 1, Sh::QUEST_GOAL_TYPE::WIN, 1, 5, 80, false),
                                       Goal(3, 2, Sh::QUEST_GOAL_TYPE::PLAY, 0, 10, 100, false)};
  season.questEndTime = now.AddDays(6);
  season.resourceName = rt::NStr(std::string("1"));
  return season;
}

}  // namespace scenario_seasonal_quest

void SeasonalQuest(AnswerSequences& sequences) {
  using namespace scenario_seasonal_quest;
  const rt::DateTime now = rt::DateTime::UtcNow();
  // A player of level 1, for whom the quest list is open.
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 250;
  wallet.realCash = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
  Sh::LobbyQuest list;
  list.listSeasonal_Quest = rt::NList<Sh::Seasonal_Quest>{Season(false, now)};
  Sh::LobbyQuest claimedList;
  claimedList.listSeasonal_Quest = rt::NList<Sh::Seasonal_Quest>{Season(true, now)};
  // Asked at lobby entry and again when the Quest tab is picked; after the claim the season
  // stands where the claim left it.
  sequences["/ILobbyService/GetLobbyQuest"] = {RecordBytes(list), RecordBytes(list),
                                               RecordBytes(claimedList)};
  Sh::Complete_Lobby_Seasonal claim;
  claim.questIdx = kSeason;
  claim.subIdx = 1;
  claim.collectPoint = 60;
  claim.seasonalList = rt::NList<Sh::Seasonal_Quest>{Season(true, now)};
  sequences["/ILobbyService/Complete_Lobby_Seasonal"] = {RecordBytes(claim)};
}

}  // namespace standin
