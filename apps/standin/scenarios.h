// The stand-in's named scenarios, each in a file of its own, listed in ScenarioAnswers.
#pragma once

#include <cstdint>

#include "apps/standin/standin_answers.h"
#include "net/protocol/shared_values.h"

namespace standin {

// A reward of the type worth the value, its amount the value's whole part, as the server words
// the prizes and fees it answers.
inline Corvel::Shared::ItemTypeValue ScenarioReward(Corvel::Shared::REWARD_TYPE type,
                                                    const char* value) {
  Corvel::Shared::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal::Parse(value);
  reward.amount = static_cast<int32_t>(rt::Decimal::ToInt64(rt::Decimal::Truncate(reward.value)));
  return reward;
}

// A league game of the game type played from the lobby, layered over the defaults: a funded
// wallet (1,010 gems, 5.50 cash), free league 2 and versus league 3 of that game, mission
// event 11, room "R7" matched against "Rival", a game end won with the win notice, and the
// next lobby listing the room with the player first.
void LeagueGame(AnswerSequences& sequences, int32_t gameType);

// "league-game": the Rozed league game, its room dealt from fixed random values.
void RozedLeagueGame(AnswerSequences& sequences);
// "league-game-level-5": the same game played by a player at level 5, whose paid entry the
// lobby plays its interstitial advertisement before (a player of level 3 or less sees none).
void RozedLeagueGameLevelFive(AnswerSequences& sequences);
// "league-game-short": the same game for a player holding 0.50 cash, short of the versus
// league's entry fee of 1.00.
void RozedLeagueGameShortOfCash(AnswerSequences& sequences);
// "league-game-short-gems": the same game for a player holding 20 gems, whose gem lobby lists a
// versus league for 50 gems and one for 20.
void RozedLeagueGameShortOfGems(AnswerSequences& sequences);
// "league-game-prize": the same game won, its end answering room R7's prize waiting for the
// collect (1.80 cash) that the leaderboard opened by the game's end offers.
void RozedLeagueGamePrize(AnswerSequences& sequences);
// "solitaire-game": the Solitaire league game.
void SolitaireLeagueGame(AnswerSequences& sequences);
// "bubble-game": the bubble shooter's league game.
void BubbleLeagueGame(AnswerSequences& sequences);
// "bubble-game-timeup": the same game in a room that closes a minute after the stand-in starts,
// so that a game left paused behind its continue popup runs out of time.
void BubbleLeagueGameTimeUp(AnswerSequences& sequences);
// "dice-game": the five-dice game's league game.
void DiceLeagueGame(AnswerSequences& sequences);
// "league-tutorial": the Solitaire league game's lobby with a tutorial league, for an account
// whose first tutorial game is behind it.
void LeagueTutorial(AnswerSequences& sequences);
// "rozed-league-tutorial": the same over the Rozed league game, whose tutorial league's game
// (room T9) starts and ends.
void RozedLeagueTutorial(AnswerSequences& sequences);
// "league-popups": the Rozed league game's lobby with a gem spin-and-go league besides its free
// roll and versus league.
void LeaguePopups(AnswerSequences& sequences);
// "spin-and-go": the same lobby, whose spin-and-go league's match comes with its prize spin
// decided (the winner's 30 gems, the picked prize of 50 gems among five), played in room S6.
void SpinAndGoGame(AnswerSequences& sequences);
// "friend-rooms": the Rozed league game's lobby with a friends league alone in its gem lobby,
// the player's invitation code, and the friends rooms made and joined.
void FriendRooms(AnswerSequences& sequences);
// "practice-league": the same with a practice league alone in the gem lobby.
void PracticeLeague(AnswerSequences& sequences);
// "broadcast": the default lobby whose notice answer carries a first winner's broadcast
// (Kestrel won $5.00) the league tab's ticker rolls.
void BroadcastTicker(AnswerSequences& sequences);
// "winners-tip": the Rozed league game lost after two other losses since an old win, and the
// winners' tip the server answers.
void WinnersTip(AnswerSequences& sequences);
// "catalogue-unchanged": the first start gets the item catalogue (version 7); every later one
// is told it is version 9 without a list.
void CatalogueUnchanged(AnswerSequences& sequences);
// "special-offer", "bundle-offer", "piggy-bank": a lobby whose events carry one offer alone (a
// special product, a pick-one bundle, the rakeback piggy bank) and its purchase or claim.
void SpecialOffer(AnswerSequences& sequences);
void BundleOffer(AnswerSequences& sequences);
void PiggyBank(AnswerSequences& sequences);
// "league-game-short-offer": "league-game-short" with the special offer of "special-offer" in
// the lobby's events.
void ShortOfCashWithAnOffer(AnswerSequences& sequences);
// "sequential-offer": a lobby whose events carry a sequential bundle of three steps alone, the
// second to buy, and its purchase with the saved card.
void SequentialOffer(AnswerSequences& sequences);
// "seasonal-quest": the quest list's seasonal category, its point track and chapters, and a
// claim of its ready goal.
void SeasonalQuest(AnswerSequences& sequences);

}  // namespace standin
