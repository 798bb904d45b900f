// The league game scenario of the bubble shooter.
#include "apps/standin/scenarios.h"

namespace standin {

void BubbleLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 3);
}

}  // namespace standin
