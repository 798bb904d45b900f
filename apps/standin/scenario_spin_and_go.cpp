// A spin-and-go league's game: the league list's lobby with the gem spin-and-go league (6), whose
// match the server answers with its prize spin already decided: the winner's 30 gems and five
// prize components, the one picked (idx 3) worth 50 gems more. Room "S6" is played against
// "Rival" as the league game's room is.
#include <cstdint>
#include <string>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_spin_and_go {

namespace Sh = Corvel::Shared;

Sh::Component_Spin_And_Go_Roulette Prize(int32_t idx, int32_t gems, const char* probability) {
  Sh::Component_Spin_And_Go_Roulette component;
  component.idx = idx;
  component.reward = rt::New<Sh::ItemTypeValue>(
      ScenarioReward(Sh::REWARD_TYPE::GEM, std::to_string(gems).c_str()));
  component.probability = probability;
  return component;
}

rt::Ref<Sh::Result_Spin_And_Go> SpinResult() {
  auto result = rt::New<Sh::Result_Spin_And_Go>();
  result->winnerReward = rt::New<Sh::ItemTypeValue>(ScenarioReward(Sh::REWARD_TYPE::GEM, "30"));
  result->components = rt::NList<Sh::Component_Spin_And_Go_Roulette>{
      Prize(1, 10, "0.5"), Prize(2, 20, "0.25"), Prize(3, 50, "0.15"), Prize(4, 100, "0.08"),
      Prize(5, 1000, "0.02")};
  result->pickIdx = 3;
  return result;
}

// Each answer of the method, changed by the edit.
template <class Record, class Edit>
void Change(AnswerSequences& sequences, const char* method, const Edit& edit) {
  for (std::vector<uint8_t>& bytes : sequences[method]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    edit(record);
    bytes = RecordBytes(record);
  }
}

}  // namespace scenario_spin_and_go

void SpinAndGoGame(AnswerSequences& sequences) {
  namespace detail = scenario_spin_and_go;
  namespace Sh = Corvel::Shared;
  LeaguePopups(sequences);
  detail::Change<Sh::MatchInfo>(sequences, "/ILobbyService/Match", [](Sh::MatchInfo& match) {
    match.leagueId = 6;
    match.roomId = rt::NStr("S6");
    match.spinAndGoResult = detail::SpinResult();
  });
  detail::Change<Sh::GameStart>(sequences, "/ILobbyService/GameStart", [](Sh::GameStart& start) {
    start.leagueId = 6;
    start.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::SPIN_N_GO);
    start.roomId = rt::NStr("S6");
  });
}

}  // namespace standin
