// The league game scenario of Solitaire.
#include "apps/standin/scenarios.h"

namespace standin {

void SolitaireLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 2);
}

}  // namespace standin
