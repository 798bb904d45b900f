// The named scenarios of the stand-in beyond the league game, each in a file of its own: it
// takes the default answers and lays the answers of the road it serves over them.
//
//   account    a guest who signs up with an e-mail login (any code verifies), signs in again and
//              edits the profile (nickname, avatar, decoration)
//   phone-sign-in  a member whose phone login the device last used: the welcome-back offers it,
//              any code texted to the number signs in
//   guest-on-device  a device the server knows no account of, whose guest registration (under
//              the proposed nickname "Guest1234") it refuses: the device already holds a guest
//   welcome-back-guest  a device whose welcome-back answer says it holds a guest account besides
//              the one member account linked to it: the client opens the sign-in
//   cash-out   a wallet of 25.00 withdrawable cash with its history, the withdrawal wizard's
//              calls up to a processed request, the cash missions and the cash mine
//   cash-out-processing  the cash-out member with withdrawal 9001 still being processed, which
//              the amount step offers to cancel; the cancel gives its 20.00 back
//   cash-missions  the cash-out member with a daily quest listed, whose cash-out at a level
//              starts that level's cash missions behind the quest tab's withdrawal-task tab
//   vip        a gold VIP with the lounge's records, a gem-to-cash exchange at 10 % off and
//              the bounce-back
//   vip-unlock  a player the lounge is locked for, whose first prize collected from a room's
//              leaderboard (room R9's 200 gems, on the results tab) unlocks the Bronze rank
//   vip-keep   the gold VIP warned that the rank is at risk, with each rank's monthly deposit
//   minigames  tickets and components of the four mini-games and their prize calls
//   compensation  a guest with one operator payment pending, the lobby's compensation prize
//   league-popups  the Rozed league game's lobby with a gem spin-and-go league added
//   spin-and-go  the same lobby, the spin-and-go league's match answered with its prize spin
//              (30 gems to the winner, the picked prize of 50 gems), its game in room S6
//   friend-rooms  the Rozed league game's lobby with a friends league alone in its gem lobby,
//              the player's invitation code, a friends room made (F7) and one joined (F9)
//   practice-league  the same with a practice league alone in the gem lobby, its game P8
//   winners-tip  the league game lost (R7) after two losses since an old win, and Kestrel's
//              winners' tip
//   cashback   a personal cashback ready to be paid now or in installments (and a running one)
//   cashback-offer  a running personal cashback offer
//   cashback-installments  a personal cashback ready to be paid, whose installments pay their
//              first round at once
//   cashback-round  a personal cashback paid in installments whose second round has come due
//   ceremony   a guest with a saved ceremony pair and some ceremonies owned, for the ceremony
//              editor
//   shop       three deposit products, rewarded-advert views of 20 gems, a card deposit that
//              keeps the card, and the saved card's deposit after it
//   shop-rank-up  the same shop for a Bronze VIP whose card deposit takes the rank to Silver
//   event-roulette  a wallet of 300 gems and the lobby's gem-to-cash roulette event, whose bronze
//              spin pays 1.00 cash
//   dice-tutorial  a new account sent into the five-dice game's tutorial match first, the dice
//              league game behind it
//   solitaire-tutorial  a new account sent into Solitaire's tutorial game first, the Solitaire
//              league game behind it
//   rozed-tutorial  a new account sent into Rozed's tutorial game first, the Rozed league game
//              behind it
//   rozed-league-tutorial  the Rozed league game's lobby with its tutorial league (9), for an
//              account whose first tutorial game is behind it, and that league's game (room T9)
//   level-up   the Rozed league game won by a player its end takes to level 2, with the level's
//              rewards and their claim
//   level-up-ads  the level-up road from level 2 to 3, whose popup offers the claim doubled by an
//              advert, and the shop's free gift after it
//   web-pay    the lobby tour for a web-payment build: the deposit prepares purchase 4242
//   cash-mine-banner  the Rozed league game's cash lobby with a running cash mine, whose banner
//              shows the mine's gauge and prize
//   daily-reward  the Rozed league game's lobby whose shop offers its free gift (100 gems) now
//   side-menu  the account road's guest in a lobby offering the rating, an invitation code and
//              the fan pages' links
//   promo-code  the side menu's guest redeeming promotion codes: "WELCOME500" grants 500 gems,
//              "THANKS10" was used already, any other code does not exist
//   terms      a fresh device's guest who meets newer terms of use and privacy policy
//   prizes-ranking  a gem prize ranking ended with the player at rank 3 of its prizes, its
//              ranking and the claim of its 500 gems
//   prizes-ranking-no-prize  the same ranking ended with the player at rank 12, past its prizes
//   prizes-ranking-running  the same gem prize ranking still running, the player at rank 3
//   level-up-event  a level-up event of three steps whose first the player has reached, and its
//              claim
//   repeat-event  a repeat event at round 2 of 3 with the round's goal met, its missions and
//              the round prize's collect
//   multi-event  the golden-key multi-event at round 2 of 3 with the round's goal met, and its
//              collect moving it to round 3; multi-event-<theme> the same of another theme
//              (multi-event-fireworks, multi-event-magic-house...)
//
// A refusal is scripted with server_standin's --status /Service/Method=ERROR_NAME (an error
// code of the response record, for instance NOT_ENOUGH_REAL_CASH) or =N (a gRPC status).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/standin/standin_answers.h"
#include "engine/net/message_pack_serializer.h"

namespace standin {

template <class T>
std::vector<uint8_t> RecordBytes(const T& record) {
  return eng::MessagePackSerializer::Serialize(record);
}

AnswerSequences AccountScenario(AnswerSequences defaults);
AnswerSequences PhoneSignInScenario(AnswerSequences defaults);
AnswerSequences GuestOnDeviceScenario(AnswerSequences defaults);
AnswerSequences WelcomeBackGuestScenario(AnswerSequences defaults);
AnswerSequences CashOutScenario(AnswerSequences defaults);
AnswerSequences CashOutProcessingScenario(AnswerSequences defaults);
AnswerSequences CashMissionsScenario(AnswerSequences defaults);
AnswerSequences VipScenario(AnswerSequences defaults);
AnswerSequences VipUnlockScenario(AnswerSequences defaults);
AnswerSequences VipKeepScenario(AnswerSequences defaults);
AnswerSequences MiniGamesScenario(AnswerSequences defaults);
AnswerSequences CompensationScenario(AnswerSequences defaults);
AnswerSequences CashbackScenario(AnswerSequences defaults);
AnswerSequences CashbackOfferScenario(AnswerSequences defaults);
AnswerSequences CashbackInstallmentsScenario(AnswerSequences defaults);
AnswerSequences CashbackRoundScenario(AnswerSequences defaults);
AnswerSequences CeremonyScenario(AnswerSequences defaults);
AnswerSequences ShopScenario(AnswerSequences defaults);
AnswerSequences ShopRankUpScenario(AnswerSequences defaults);
AnswerSequences EventRouletteScenario(AnswerSequences defaults);
AnswerSequences EventRouletteVipUnlockScenario(AnswerSequences defaults);
AnswerSequences DiceTutorialScenario(AnswerSequences defaults);
AnswerSequences SolitaireTutorialScenario(AnswerSequences defaults);
AnswerSequences RozedTutorialScenario(AnswerSequences defaults);
AnswerSequences LevelUpScenario(AnswerSequences defaults);
AnswerSequences DailyRewardScenario(AnswerSequences defaults);
AnswerSequences SideMenuScenario(AnswerSequences defaults);
AnswerSequences TermsScenario(AnswerSequences defaults);
AnswerSequences VerifyEmailScenario(AnswerSequences defaults);
AnswerSequences PrizesRankingScenario(AnswerSequences defaults);
AnswerSequences PrizesRankingNoPrizeScenario(AnswerSequences defaults);
AnswerSequences PrizesRankingRunningScenario(AnswerSequences defaults);
AnswerSequences LevelUpEventScenario(AnswerSequences defaults);
AnswerSequences RepeatEventScenario(AnswerSequences defaults);
// The multi-event of the theme's resource name ("GoldenKey", "Fireworks"...).
AnswerSequences MultiEventScenario(AnswerSequences defaults, const std::string& theme);
AnswerSequences LevelUpAdsScenario(AnswerSequences defaults);
void CashMineBanner(AnswerSequences& sequences);
AnswerSequences WebPayScenario(AnswerSequences defaults);
void PromoCode(AnswerSequences& sequences);

}  // namespace standin
