// The lobby-tour scenario: a player with a funded wallet walking through the lobby's tabs, whose
// shop lists three deposit products (one marked most popular) and prepares a purchase for a
// player without a saved card, and whose quest list holds a daily quest with one goal ready to
// claim.
#pragma once

#include "apps/standin/standin_answers.h"

namespace standin {

// The scenario's answers laid over the defaults in sequences.
AnswerSequences LobbyTourAnswers(AnswerSequences sequences);

}  // namespace standin
