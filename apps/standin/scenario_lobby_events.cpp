// The lobby events' roads, each over the defaults with the lobby's events replaced by its own:
// - prizes-ranking: a gem prize ranking that ended an hour ago, the player at rank 3 of the
//   prizes up to rank 10; its ranking of five players (the player with 420 points, 500 gems for
//   rank 3), and its prize's claim paying the 500 gems into the wallet.
// - prizes-ranking-no-prize: the same ranking ended with the player at rank 12, past its prizes
//   (up to rank 3), among twelve players; its close reports the end to the server.
// - prizes-ranking-running: the same gem prize ranking still running (three days left), the
//   player at rank 3 with 420 points, and its ranking of five players.
// - level-up-event: a level-up event of three steps (levels 1, 5 and 10 for 50, 200 and 500
//   gems) whose first step the level-1 player has reached, its claim paying the 50 gems.
// - repeat-event: a repeat event at round 2 of 3 with the round's goal met (5 of 5 games) for
//   30 gems, 100 gems for all three rounds, three missions counting towards it, and the round
//   prize's collect paying the 30 gems.
// - multi-event: the golden-key multi-event at round 2 of 3 with the round's goal met (6 of 6
//   points) for 40 gems; its collect pays them and moves the event to round 3. The same event
//   of another theme for multi-event-<theme> (cashout-elevator, cashout-festival, fireworks,
//   mysterious-flower, shiny-pearl, goldmine-rush, kingdom-quest, magic-house, divedada-cashout,
//   welcome-cashout).
#include <string>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tour_records.h"

namespace standin {

namespace scenario_lobby_events {

namespace Sh = Corvel::Shared;

constexpr int64_t kGems = 250;
constexpr int32_t kTourId = 12;
constexpr int32_t kOwnRank = 3;
constexpr int32_t kRankPrizeGems = 500;

// The lobby's answers as the defaults give them, their events replaced by the given ones.
template <class Lobby>
std::vector<uint8_t> WithEvents(const std::vector<uint8_t>& bytes,
                                const rt::Ref<Sh::LobbyEvent>& events) {
  Lobby lobby = eng::MessagePackSerializer::Deserialize<Lobby>(bytes);
  lobby.lobbyEvent = events;
  if constexpr (requires { lobby.userInfo; }) {
    // The signed-in player, whose row of a ranking is the player's own.
    if (!lobby.userInfo) {
      lobby.userInfo = rt::New<Sh::UserInfo>();
      lobby.userInfo->accountUlid = rt::NStr("A");
      lobby.userInfo->nickname = rt::NStr("Player");
      lobby.userInfo->level = 1;
    }
  }
  return RecordBytes(lobby);
}

void ReplaceLobbyEvents(AnswerSequences& sequences, const rt::Ref<Sh::LobbyEvent>& events) {
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter"])
    lobby = WithEvents<Sh::LobbyInfo>(lobby, events);
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter_Lite"])
    lobby = WithEvents<Sh::Lite_Lobby_Info>(lobby, events);
}

void Wallet(AnswerSequences& sequences) {
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = kGems;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
}

rt::NList<Sh::ItemTypeValue> Gems(int32_t gems) {
  return rt::NList<Sh::ItemTypeValue>{
      ScenarioReward(Sh::REWARD_TYPE::GEM, std::to_string(gems).c_str())};
}

// Gems paid into the wallet of kGems.
rt::Ref<Sh::Currency_Info> GemsPaid(int32_t gems) {
  auto currency = rt::New<Sh::Currency_Info>();
  currency->prev_gem = kGems;
  currency->gem = kGems + gems;
  currency->prev_cash = currency->cash = currency->cash_real = rt::Decimal::Parse("0.00");
  return currency;
}

Sh::dashboard_corvel_tour EndedGemTour(int32_t rank = kOwnRank, int32_t lastRewardRank = 10) {
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::dashboard_corvel_tour tour;
  tour.corvel_tour_id = kTourId;
  tour.start_datetime = now.AddDays(-7);
  tour.end_datetime = now.AddHours(-1);
  tour.zq_point = rt::Decimal(420);
  tour.rank = rank;
  tour.last_reward_rank = lastRewardRank;
  tour.type = Sh::ENTRY_FEE_TYPE::GEM;
  tour.display_order = 1;
  return tour;
}

Sh::tb_corvel_tour RankRow(int32_t rank, const char* account, const char* nickname,
                           int32_t points) {
  Sh::tb_corvel_tour row;
  row.account_ulid = rt::NStr(account);
  row.nickname = rt::NStr(nickname);
  row.rank = rank;
  row.zq_point = rt::Decimal(points);
  return row;
}

Sh::Mission_Event Event(int32_t index, Sh::EVENT_GOAL_TYPE type, int32_t master, int32_t current,
                        int32_t target) {
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::Mission_Event event;
  event.eventIndex = index;
  event.order = index;
  event.eventType = type;
  event.masterEvent = master;
  event.currentValue = current;
  event.targetValue = target;
  event.eventStartTime = now.AddDays(-1);
  event.eventEndTime = now.AddDays(2).AddHours(1);
  event.goalValue = rt::NStr(std::string(""));
  event.rewards = rt::NList<Sh::ItemTypeValue>::Empty();
  event.multiRoundRewards = rt::NList<Sh::ItemTypeValue>::Empty();
  event.multiRoundRewardsTotal = rt::NList<Sh::Reward_Multi_Event_Round_Goal>::Empty();
  return event;
}

// The lobby holding the events, and the collect of one of them answering its gems paid.
void MissionEvents(AnswerSequences& sequences, rt::NList<Sh::Mission_Event> list, int32_t paid,
                   int32_t collected) {
  Wallet(sequences);
  auto events = rt::New<Sh::LobbyEvent>();
  events->eventList = list;
  events->corvelTourList = rt::NList<Sh::dashboard_corvel_tour>::Empty();
  ReplaceLobbyEvents(sequences, events);
  Sh::Complete_Lobby_Event claim;
  claim.event_idx = collected;
  claim.rewards = Gems(paid);
  claim.changedCurrency = GemsPaid(paid);
  claim.changedMission = rt::NList<Sh::Mission_Event>::Empty();
  sequences["/ILobbyService/Complete_Lobby_Event_V2"] = {RecordBytes(claim)};
}

Sh::Reward_Multi_Event_Round_Goal RoundGoal(int32_t round, int32_t goal, int32_t gems) {
  Sh::Reward_Multi_Event_Round_Goal roundGoal;
  roundGoal.round = round;
  roundGoal.goalCount = goal;
  roundGoal.rewards = Gems(gems);
  return roundGoal;
}

// The multi-event of the theme at a round with its progress: rounds of 3, 6 and 10 points for
// 20, 40 and 100 gems.
Sh::Mission_Event MultiEvent(const std::string& theme, int32_t round, int32_t current) {
  constexpr int32_t goals[] = {3, 6, 10};
  constexpr int32_t gems[] = {20, 40, 100};
  Sh::Mission_Event master =
      Event(51, Sh::EVENT_GOAL_TYPE::MULTI_EVENT, 0, current, goals[round - 1]);
  master.resourceName = rt::NStr(theme);
  master.multiRoundCurrent = round;
  master.multiRoundMax = 3;
  master.multiRoundRewards = Gems(gems[round - 1]);
  master.multiRoundRewardsTotal = rt::NList<Sh::Reward_Multi_Event_Round_Goal>{
      RoundGoal(1, goals[0], gems[0]), RoundGoal(2, goals[1], gems[1]),
      RoundGoal(3, goals[2], gems[2])};
  return master;
}

}  // namespace scenario_lobby_events

AnswerSequences PrizesRankingScenario(AnswerSequences sequences) {
  using namespace scenario_lobby_events;
  Wallet(sequences);
  auto events = rt::New<Sh::LobbyEvent>();
  events->eventList = rt::NList<Sh::Mission_Event>::Empty();
  events->corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{EndedGemTour()};
  ReplaceLobbyEvents(sequences, events);
  Sh::Info_Corvel_Tour tours;
  tours.corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{EndedGemTour()};
  sequences["/ILobbyService/Info_Corvel_Tour"] = {RecordBytes(tours)};

  Sh::Detail_Corvel_Tour ranking;
  ranking.detailList =
      rt::NList<Sh::tb_corvel_tour>{RankRow(1, "K", "Kestrel", 910), RankRow(2, "W", "Wren", 640),
                                    RankRow(kOwnRank, "A", "Player", 420),
                                    RankRow(4, "F", "Finch", 300), RankRow(5, "L", "Lark", 120)};
  ranking.rewardDictionary.emplace();
  ranking.rewardDictionary->Add(1, Gems(2000));
  ranking.rewardDictionary->Add(2, Gems(1000));
  ranking.rewardDictionary->Add(kOwnRank, Gems(kRankPrizeGems));
  sequences["/ILobbyService/Detail_Corvel_Tour"] = {RecordBytes(ranking)};

  Sh::Reward_Corvel_Tour claim;
  claim.rewards = Gems(kRankPrizeGems);
  claim.changedCurrency = GemsPaid(kRankPrizeGems);
  sequences["/ILobbyService/CorvelTourGetReward"] = {RecordBytes(claim)};
  return sequences;
}

AnswerSequences PrizesRankingRunningScenario(AnswerSequences sequences) {
  using namespace scenario_lobby_events;
  sequences = PrizesRankingScenario(std::move(sequences));
  Sh::dashboard_corvel_tour running = EndedGemTour();
  running.end_datetime = rt::DateTime::UtcNow().AddDays(3).AddHours(1);
  auto events = rt::New<Sh::LobbyEvent>();
  events->eventList = rt::NList<Sh::Mission_Event>::Empty();
  events->corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{running};
  ReplaceLobbyEvents(sequences, events);
  Sh::Info_Corvel_Tour tours;
  tours.corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{running};
  sequences["/ILobbyService/Info_Corvel_Tour"] = {RecordBytes(tours)};
  return sequences;
}

AnswerSequences PrizesRankingNoPrizeScenario(AnswerSequences sequences) {
  using namespace scenario_lobby_events;
  constexpr int32_t kRank = 12;
  Wallet(sequences);
  auto events = rt::New<Sh::LobbyEvent>();
  events->eventList = rt::NList<Sh::Mission_Event>::Empty();
  events->corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{EndedGemTour(kRank, 3)};
  ReplaceLobbyEvents(sequences, events);
  Sh::Info_Corvel_Tour tours;
  tours.corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{EndedGemTour(kRank, 3)};
  sequences["/ILobbyService/Info_Corvel_Tour"] = {RecordBytes(tours)};

  const char* names[] = {"Kestrel", "Wren",  "Finch", "Lark",   "Robin", "Swift",
                         "Heron",   "Egret", "Crane", "Plover", "Tern"};
  Sh::Detail_Corvel_Tour ranking;
  ranking.detailList = rt::NList<Sh::tb_corvel_tour>::Empty();
  for (int32_t rank = 1; rank < kRank; ++rank) {
    const std::string account = "P" + std::to_string(rank);
    ranking.detailList.Add(RankRow(rank, account.c_str(), names[rank - 1], 1000 - 50 * rank));
  }
  ranking.detailList.Add(RankRow(kRank, "A", "Player", 420));
  ranking.rewardDictionary.emplace();
  ranking.rewardDictionary->Add(1, Gems(2000));
  ranking.rewardDictionary->Add(2, Gems(1000));
  ranking.rewardDictionary->Add(3, Gems(kRankPrizeGems));
  sequences["/ILobbyService/Detail_Corvel_Tour"] = {RecordBytes(ranking)};
  // The end of the ranking reported: nothing to pay.
  Sh::Reward_Corvel_Tour claim;
  claim.rewards = rt::NList<Sh::ItemTypeValue>::Empty();
  sequences["/ILobbyService/CorvelTourGetReward"] = {RecordBytes(claim)};
  return sequences;
}

AnswerSequences LevelUpEventScenario(AnswerSequences sequences) {
  using namespace scenario_lobby_events;
  constexpr int32_t kMaster = 31;
  Sh::Mission_Event master = Event(kMaster, Sh::EVENT_GOAL_TYPE::LEVELBLAST, 0, 0, 3);
  master.resourceName = rt::NStr(std::string("LevelUp"));
  rt::NList<Sh::Mission_Event> list{master};
  const int32_t levels[] = {1, 5, 10};
  const int32_t gems[] = {50, 200, 500};
  for (int32_t i = 0; i < 3; ++i) {
    Sh::Mission_Event step =
        Event(kMaster + 1 + i, Sh::EVENT_GOAL_TYPE::LEVELBLAST, kMaster, 1, levels[i]);
    step.goalValue = rt::NStr(std::to_string(levels[i]));
    step.rewards = Gems(gems[i]);
    step.resourceName = rt::NStr(std::string("LevelUp"));
    list.Add(step);
  }
  MissionEvents(sequences, list, gems[0], kMaster);
  return sequences;
}

AnswerSequences RepeatEventScenario(AnswerSequences sequences) {
  using namespace scenario_lobby_events;
  constexpr int32_t kMaster = 41;
  Sh::Mission_Event master = Event(kMaster, Sh::EVENT_GOAL_TYPE::PLAY, 0, 5, 5);
  master.resourceName = rt::NStr(std::string("Repeat"));
  master.multiRoundCurrent = 2;
  master.multiRoundMax = 3;
  master.multiRoundRewards = Gems(30);
  master.rewards = Gems(100);
  rt::NList<Sh::Mission_Event> list{master};
  Sh::Mission_Event play = Event(kMaster + 1, Sh::EVENT_GOAL_TYPE::PLAY, kMaster, 0, 1);
  play.rewards = Gems(1);
  Sh::Mission_Event gemPlay = Event(kMaster + 2, Sh::EVENT_GOAL_TYPE::GEMPLAY, kMaster, 0, 3);
  gemPlay.rewards = Gems(2);
  Sh::Mission_Event score = Event(kMaster + 3, Sh::EVENT_GOAL_TYPE::SCORE, kMaster, 0, 2);
  score.goalValue = rt::NStr(std::string("5000"));
  score.rewards = Gems(3);
  for (Sh::Mission_Event* mission : {&play, &gemPlay, &score}) {
    mission->resourceName = rt::NStr(std::string("Repeat"));
    list.Add(*mission);
  }
  MissionEvents(sequences, list, 30, kMaster);
  return sequences;
}

AnswerSequences MultiEventScenario(AnswerSequences sequences, const std::string& theme) {
  using namespace scenario_lobby_events;
  // A game played counts a point.
  Sh::Mission_Event points = Event(52, Sh::EVENT_GOAL_TYPE::PLAY, 51, 6, 6);
  points.resourceName = rt::NStr(theme);
  points.multiRoundCurrent = 2;
  MissionEvents(sequences, rt::NList<Sh::Mission_Event>{MultiEvent(theme, 2, 6), points}, 40, 51);
  // The collect moves the event on to round 3.
  std::vector<uint8_t>& answer = sequences["/ILobbyService/Complete_Lobby_Event_V2"].front();
  auto claim = eng::MessagePackSerializer::Deserialize<Sh::Complete_Lobby_Event>(answer);
  claim.changedMission = rt::NList<Sh::Mission_Event>{MultiEvent(theme, 3, 0)};
  answer = RecordBytes(claim);
  return sequences;
}

}  // namespace standin
