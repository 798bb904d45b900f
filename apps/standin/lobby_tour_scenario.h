// The lobby-tour scenario: a player with a funded wallet walking through the lobby's tabs, whose
// shop lists three deposit products (one marked most popular) and prepares a purchase for a
// player without a saved card, and whose quest list holds a daily quest with one goal ready to
// claim.
#pragma once

#include "apps/standin/standin_answers.h"
#include "net/protocol/cash_records.h"

namespace standin {

// The scenario's answers laid over the defaults in sequences.
AnswerSequences LobbyTourAnswers(AnswerSequences sequences);

// The tour's $10 product paid: the deposit and its 50 gems, the wallet at $22 and 300 gems.
Corvel::Shared::Reward_Product LobbyTourPaidPurchase();

}  // namespace standin
