// The league game of the Rozed game. The room's start answer carries the random values the
// game's draws take, as a game server deals them, so every run of the scenario calls the same
// balls onto the same card.
#include <cstdint>
#include <random>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"

namespace standin {

void RozedLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 1);
  auto& starts = sequences["/ILobbyService/GameStart"];
  if (starts.empty()) return;
  auto start = eng::MessagePackSerializer::Deserialize<Corvel::Shared::GameStart>(starts.front());
  // The standard engine's output is fixed by the standard for a given seed.
  std::mt19937 engine(42u);
  std::vector<int32_t> values(1000);
  for (int32_t& value : values) value = static_cast<int32_t>(engine() % 2147483647u);
  auto option = rt::New<Corvel::Shared::GameOption>();
  option->gameValues = rt::NList<int32_t>(values);
  start.gameOption = option;
  starts.front() = RecordBytes(start);
}

}  // namespace standin
