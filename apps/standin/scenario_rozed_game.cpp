// The league game scenario of the Rozed game.
#include "apps/standin/scenarios.h"

namespace standin {

void RozedLeagueGame(AnswerSequences& sequences) { LeagueGame(sequences, 1); }

}  // namespace standin
