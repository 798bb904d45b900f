// "cash-missions": the cash-out road's member (25.00 withdrawable, the withdrawal wizard's
// calls), whose quest list holds a daily quest of one game to play. A cash-out at the 5.00
// level starts that level's cash missions on the device, none of them done; the quest tab then
// offers them behind its withdrawal-task tab beside the daily quest.
#include "apps/standin/standin_scenarios.h"

#include <string>

#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"

namespace standin {

namespace scenario_cash_missions {

namespace Sh = Corvel::Shared;

// One game to play for 20 gems, none played yet.
Sh::Mission_Quest DailyQuest() {
  Sh::QuestSubs goal;
  goal.questIndex = 9;
  goal.subIndex = 1;
  goal.goalType = Sh::QUEST_GOAL_TYPE::PLAY;
  goal.goalValue = rt::NStr(std::string(""));
  goal.currentValue = 0;
  goal.targetValue = 1;
  goal.subRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(20))};
  Sh::Mission_Quest quest;
  quest.questIndex = 9;
  quest.order = 1;
  quest.questType = Sh::QUEST_TYPE::DAILY;
  quest.unlockLevel = 1;
  quest.currentValue = 0;
  quest.targetValue = 1;
  quest.questRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(30))};
  quest.lstSubs = rt::NList<Sh::QuestSubs>{goal};
  quest.initTime = rt::DateTime::UtcNow().AddDays(1);
  return quest;
}

}  // namespace scenario_cash_missions

AnswerSequences CashMissionsScenario(AnswerSequences sequences) {
  namespace Sh = Corvel::Shared;
  sequences = CashOutScenario(std::move(sequences));
  Sh::LobbyQuest list;
  list.listMission_Quest = rt::NList<Sh::Mission_Quest>{scenario_cash_missions::DailyQuest()};
  sequences["/ILobbyService/GetLobbyQuest"] = {RecordBytes(list)};
  return sequences;
}

}  // namespace standin
