// The league game scenario of the five-dice game (its own game type after the three the server's
// records carry).
#include "apps/standin/scenarios.h"

namespace standin {

void DiceLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 4);
}

}  // namespace standin
