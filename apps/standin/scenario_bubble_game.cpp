// The league game scenarios of the bubble shooter.
#include "apps/standin/scenarios.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/date_time.h"
#include "net/protocol/game_room_records.h"

namespace standin {

void BubbleLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 3);
}

void BubbleLeagueGameTimeUp(AnswerSequences& sequences) {
  // Comes before the loop, which only rewrites GameStart answers already in the map and does
  // nothing if there are none.
  LeagueGame(sequences, 3);
  namespace Sh = Corvel::Shared;
  for (auto& bytes : sequences["/ILobbyService/GameStart"]) {
    auto start = eng::MessagePackSerializer::Deserialize<Sh::GameStart>(bytes);
    // The minute runs from when this scenario is built, not when the answer is served: served 20
    // seconds later, it leaves 40.
    start.expireDate = rt::DateTime::UtcNow().AddSeconds(60);
    bytes = eng::MessagePackSerializer::Serialize(start);
  }
}

}  // namespace standin
