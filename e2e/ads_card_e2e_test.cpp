// The shop's rewarded advert and its card deposits, in the running client against the stand-in's
// shop scenario, as a player reaches them by taps: the advert bonus that waits for its advert
// (or fails without one), the card entry that refuses a mistyped number, and the deposit with a
// new card followed by the saved card's. The verdicts are the calls the stand-in received and the
// text pictures the client showed; no card number or security code is ever printed whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/secret_scan.h"

namespace ads_card_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowTree;

// A number the card's check refuses (its last digit is off by one), and two it takes.
constexpr const char* kMistypedCard = "4111111111111112";
constexpr const char* kCard = "4111111111111111";
constexpr const char* kOtherCard = "5555555555554444";
constexpr const char* kExpiry = "1230";
constexpr const char* kSecurityCode = "737";

class AdsCardE2eTest : public e2e::ClientRunTest {
 protected:
  // The roads run on 2 January 2027 (the evening of the server's day), whatever day it is.
  AdsCardE2eTest() { clock_ = "2027-01-02T20:00:00Z"; }

  ClientRun Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    if (std::find(extra.begin(), extra.end(), "--until-window") == extra.end())
      extra.push_back("--settle");
    return RunClient(extra, "");
  }
  // The shop's $10 product paid by a card typed in the card entry.
  static std::vector<std::string> CardDeposit(const std::string& number,
                                              const std::string& expiry = kExpiry,
                                              const std::string& code = kSecurityCode) {
    std::vector<std::string> steps{
        "--tap", "Btn_Shop",     "--tap", "Product_UI_Shop_102/Button_Deposit",
        "--tap", "Toggle_Terms", "--tap", "Button_Card"};
    const std::vector<std::string> card = TypedCard(number, expiry, code);
    steps.insert(steps.end(), card.begin(), card.end());
    return steps;
  }
  // The card typed in the open card entry, and its Deposit.
  static std::vector<std::string> TypedCard(const std::string& number,
                                            const std::string& expiry = kExpiry,
                                            const std::string& code = kSecurityCode) {
    return {"--type", "Input_Card_Number=" + number, "--type", "Input_Card_Expiry=" + expiry,
            "--type", "Input_Card_Cvv=" + code,      "--tap",  "Button_Card_Deposit"};
  }

  static bool Shows(const std::vector<std::string>& lines, const std::string& text) {
    return Joined(lines).find(text) != std::string::npos;
  }
  // Neither the client's log nor the stand-in's holds the card's number or its security code,
  // and no file of the client's data folder holds the number; nor do the client's log and data
  // folder hold the number, the expiry or the code in any form (e2e::ExpectNoSecrets).
  void ExpectNoCardIn(const std::string& clientLog, const std::string& number,
                      const std::string& expiry = kExpiry,
                      const std::string& code = kSecurityCode) const {
    e2e::ExpectNoSecrets(
        clientLog, Data(),
        {{"the card number", number}, {"the card's expiry", expiry}, {"the security code", code}});
    const std::string standin = e2e::ReadText(StandinLog());
    for (const std::string* log : {&clientLog, &standin}) {
      EXPECT_EQ(log->find(number), std::string::npos) << "the card number was printed";
      EXPECT_EQ(log->find(std::string("\"") + kSecurityCode + "\""), std::string::npos)
          << "the security code was printed";
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(e2e::ReadText(entry.path()).find(number), std::string::npos)
          << "the card number was stored in " << entry.path();
    }
  }
};

// The shop's advert bonus offers its 20 gems; a tap opens the waiting advert, which counts down
// while the advert loads (nothing to close meanwhile). The advert, filled a few seconds later, is
// watched to its reward: the waiting advert closes by itself, the reward's claim reaches the
// server once and the top bar shows its gems.
TEST_F(AdsCardE2eTest, TheAdvertBonusWaitsForItsAdvertThenTheClaimPaysItsGems) {
  StartStandin({"--scenario", "shop"});
  // The screen counts as settled only once it has stood (but for its digits) longer than the
  // waiting advert's countdown: the advert lands within it.
  const ClientRun run = Walk({"--rewarded-ads", "6", "--settle-seconds", "12", "--tap", "Btn_Shop",
                              "--tap", "Button_Shop_Bonus_Ad"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The bonus row as its button was tapped, under the waiting advert it opened.
  const auto tapped = Picture(run.log, "after tap Button_Shop_Bonus_Ad");
  EXPECT_TRUE(Shows(tapped, "[Button_Shop_Bonus_Ad] \"Watch an ad\" \"20\"")) << Joined(tapped);
  const auto waiting = WindowTree(tapped, "Popup_UI_Waiting_Advertisement");
  ASSERT_FALSE(waiting.empty()) << Tail(run.log);
  EXPECT_TRUE(Shows(waiting, "\"Loading video\"")) << Joined(waiting);
  EXPECT_TRUE(Shows(waiting, "\"10\"")) << "the countdown starts at 10\n" << Joined(waiting);
  EXPECT_TRUE(Shows(waiting, "\"Loading the ad...\"")) << Joined(waiting);
  EXPECT_FALSE(Shows(waiting, "[Button_Close]")) << "nothing to close while it loads";
  ExpectNoRawKeys(waiting);

  EXPECT_EQ(CallsOf("/ILobbyService/GetReward_Ad_View"), 1);
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Waiting_Advertisement").empty()) << Joined(end);
  EXPECT_TRUE(Shows(end, "[Button_Gem] \"270\"")) << "250 gems and the advert's 20\n"
                                                  << Joined(end);
  ExpectNoRawKeys(end);
}

// Without an advert to show, the waiting advert counts its ten seconds down, then tells that the
// advert could not be played and offers its close button; nothing is claimed. Closed, it leaves
// the bonus to be tried again.
TEST_F(AdsCardE2eTest, AnAdvertThatNeverLoadsEndsInTheFailureTextAndClaimsNothing) {
  StartStandin({"--scenario", "shop"});
  const ClientRun failed =
      Walk({"--tap", "Btn_Shop", "--tap", "Button_Shop_Bonus_Ad", "--until-window",
            "Popup_UI_Waiting_Advertisement(Clone)/PlayImage"});
  ASSERT_EQ(failed.code, 0) << Tail(failed.log);
  const auto waiting = WindowTree(EndPicture(failed.log), "Popup_UI_Waiting_Advertisement");
  ASSERT_FALSE(waiting.empty()) << Tail(failed.log);
  EXPECT_TRUE(Shows(waiting, "\"The ad could not be played. Please try again later.\""))
      << Joined(waiting);
  EXPECT_TRUE(Shows(waiting, "[Button_Close]")) << Joined(waiting);
  EXPECT_FALSE(Shows(waiting, "\"Loading the ad...\"")) << Joined(waiting);
  ExpectNoRawKeys(waiting);
  EXPECT_EQ(CallsOf("/ILobbyService/GetReward_Ad_View"), 0);

  const ClientRun closed =
      Walk({"--tap", "Btn_Shop", "--tap", "Button_Shop_Bonus_Ad", "--tap", "Button_Close", "--tap",
            "Button_Shop_Bonus_Ad", "--until-window", "Popup_UI_Waiting_Advertisement(Clone)"});
  ASSERT_EQ(closed.code, 0) << Tail(closed.log);
  EXPECT_TRUE(
      WindowTree(Picture(closed.log, "after tap Button_Close"), "Popup_UI_Waiting_Advertisement")
          .empty())
      << "the close button closes it";
  EXPECT_FALSE(WindowTree(EndPicture(closed.log), "Popup_UI_Waiting_Advertisement").empty())
      << "the bonus can be tried again";
  EXPECT_EQ(CallsOf("/ILobbyService/GetReward_Ad_View"), 0);
}

// The card entry, reached from the shop's product through the payment methods, shows the number
// only by its last four digits and the security code starred; a mistyped number is refused on
// Deposit by its box, after the tap is recorded, and nothing is sent to be paid.
TEST_F(AdsCardE2eTest, AMistypedCardNumberIsRefusedByItsBoxAndNothingIsPaid) {
  StartStandin({"--scenario", "shop"});
  const ClientRun run = Walk(CardDeposit(kMistypedCard));
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const auto methods =
      WindowTree(Picture(run.log, "after tap Toggle_Terms"), "Popup_UI_Shop_Payment");
  EXPECT_TRUE(Shows(methods, "[Button_Card] \"Credit or debit card\"")) << Joined(methods);
  EXPECT_TRUE(Shows(methods, "\"New balance\"")) << Joined(methods);
  EXPECT_TRUE(Shows(methods, "\"$22\"")) << Joined(methods);
  ExpectNoRawKeys(methods);

  const auto end = EndPicture(run.log);
  const auto box = WindowTree(end, "Box_UI_MessageOk2");
  ASSERT_FALSE(box.empty()) << Joined(end);
  EXPECT_TRUE(Shows(box, "\"Please check the card number.\"")) << Joined(box);
  ExpectNoRawKeys(box);
  const auto card = WindowTree(end, "Popup_UI_Shop_Card_Info");
  ASSERT_FALSE(card.empty()) << "the card entry stays open\n" << Joined(end);
  EXPECT_TRUE(Shows(card, "[Input_Card_Number] \"**** **** **** 1112\"")) << Joined(card);
  EXPECT_TRUE(Shows(card, "[Input_Card_Cvv] \"***\"")) << Joined(card);
  ExpectNoRawKeys(card);

  EXPECT_EQ(CallsOf("/ICashService/CardPurchase"), 0);
  // The deposit's tap is recorded (PURCHASE_CLICK of a card) before the number is checked.
  const auto records = ArgsOf("/ICashService/Purchase_WriteLog");
  EXPECT_NE(std::find(records.begin(), records.end(), R"(["", 102, 1, 1, 0, ""])"), records.end())
      << Joined(records);
  ExpectNoCardIn(run.log, kMistypedCard);
}

// A card the entry's checks refuse for its expiry or its security code, and one the server refuses
// as frozen (252): each shows its box in plain English. The checks send nothing to be paid and
// leave the card entry open under the box; the server's refusal, once its box is answered, closes
// the card entry and leaves the payment methods open. The top bar's cash stays as it was.
TEST_F(AdsCardE2eTest, ACardRefusedByItsChecksOrByTheServerShowsItsBoxAndPaysNothing) {
  struct Case {
    const char* name;
    const char* expiry;
    const char* code;
    const char* status;  // the stand-in's refusal of the deposit, "" for none
    const char* text;
    int deposits;
  };
  const Case cases[] = {
      {"an expired card", "0125", kSecurityCode, "", "Please check the expiry date.", 0},
      {"a short security code", kExpiry, "73", "", "Please check the security code (CVV).", 0},
      {"a frozen card", kExpiry, kSecurityCode,
       "/ICashService/CardPurchase=NOT_FOUND_BRAINTREE_BADREQUEST",
       "This card cannot be used. Please use another card.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool refusedByServer = c.deposits > 0;
    std::vector<std::string> standin{"--scenario", "shop"};
    if (refusedByServer) standin.insert(standin.end(), {"--status", c.status});
    StartStandin(standin);
    std::vector<std::string> steps = CardDeposit(kCard, c.expiry, c.code);
    if (refusedByServer) steps.insert(steps.begin(), {"--answer", "error_popup_title=ok"});
    const ClientRun run = Walk(steps);
    standin_.reset();
    ASSERT_EQ(run.code, 0) << Tail(run.log);
    EXPECT_NE(run.log.find("client: box \"error_popup_title\": " + std::string(c.text) + "\n"),
              std::string::npos)
        << Tail(run.log);
    const auto end = EndPicture(run.log);
    const auto box = WindowTree(end, "Box_UI_MessageOk2");
    if (refusedByServer) {
      EXPECT_TRUE(box.empty()) << "answered\n" << Joined(end);
    } else {
      EXPECT_TRUE(Shows(box, "\"" + std::string(c.text) + "\"")) << Joined(end);
    }
    ExpectNoRawKeys(end);
    EXPECT_EQ(CallsOf("/ICashService/CardPurchase"), c.deposits);
    EXPECT_EQ(WindowTree(end, "Popup_UI_Shop_Card_Info").empty(), refusedByServer) << Joined(end);
    EXPECT_FALSE(WindowTree(end, "Popup_UI_Shop_Payment").empty()) << Joined(end);
    EXPECT_TRUE(Shows(end, "[Button_Cash] \"$12\"")) << Joined(end);
    ExpectNoCardIn(run.log, kCard, c.expiry, c.code);
  }
}

// A new card pays the $10 product and is kept: the deposit sends the typed card (shown in the
// stand-in's log only by its last four digits), the top bar shows the paid cash and gems, and the
// next deposit opens the saved card's popup, showing the card masked with the deposit and the
// balance after it; its Deposit pays with the saved card's token and no card number.
TEST_F(AdsCardE2eTest, ANewCardPaysAndIsKeptThenTheSavedCardPaysTheNextDeposit) {
  StartStandin({"--scenario", "shop"});
  std::vector<std::string> steps = CardDeposit(kCard);
  steps.insert(steps.end(),
               {"--tap", "Product_UI_Shop_102/Button_Deposit", "--tap", "Button_Binding_Deposit"});
  const ClientRun run = Walk(steps);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The saved card's popup as its Deposit was tapped.
  const auto saved =
      WindowTree(Picture(run.log, "after tap Button_Binding_Deposit"), "Popup_UI_Shop_Binding");
  ASSERT_FALSE(saved.empty()) << Tail(run.log);
  for (const char* text : {"\"Deposit with your saved card\"", "\"**** 1111\"", "\"$10\"",
                           "\"New balance\"", "\"$32\"", "[Button_Binding_Deposit] \"Deposit\"",
                           "[Button_Binding_Modify] \"Use another card\""}) {
    EXPECT_TRUE(Shows(saved, text)) << text << "\n" << Joined(saved);
  }
  ExpectNoRawKeys(saved);

  EXPECT_EQ(ArgsOf("/ICashService/CardPurchase"),
            (std::vector<std::string>{
                "[1, <card number ending 1111, 16 digits>, <expiry hidden, 4 characters>, "
                "<security code hidden, 3 digits>, \"\", 102, 0, true]",
                "[2, \"\", \"\", \"\", <token hidden, 17 characters>, 102, 0, false]"}));
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Shop_Binding").empty()) << Joined(end);
  EXPECT_TRUE(Shows(end, "[Button_Cash] \"$32\"")) << Joined(end);
  EXPECT_TRUE(Shows(end, "[Button_Gem] \"350\"")) << Joined(end);
  ExpectNoRawKeys(end);
  ExpectNoCardIn(run.log, kCard);
}

// The saved card's popup offers another card: the card entry opens over it with empty fields, and
// a new card typed there closes the saved card's popup and pays with the typed card.
TEST_F(AdsCardE2eTest, TheSavedCardsOtherCardOpensTheCardEntryWhichPaysWithTheNewCard) {
  StartStandin({"--scenario", "shop"});
  std::vector<std::string> steps = CardDeposit(kCard);
  steps.insert(steps.end(),
               {"--tap", "Product_UI_Shop_102/Button_Deposit", "--tap", "Button_Binding_Modify"});
  const std::vector<std::string> other = TypedCard(kOtherCard);
  steps.insert(steps.end(), other.begin(), other.end());
  const ClientRun run = Walk(steps);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const auto opened = Picture(run.log, "after tap Button_Binding_Modify");
  const auto entry = WindowTree(opened, "Popup_UI_Shop_Card_Info");
  ASSERT_FALSE(entry.empty()) << Joined(opened);
  EXPECT_TRUE(Shows(entry, "[Input_Card_Number]\n")) << "an empty number\n" << Joined(entry);
  EXPECT_FALSE(WindowTree(opened, "Popup_UI_Shop_Binding").empty()) << "the saved card stays below";
  ExpectNoRawKeys(entry);

  const auto deposits = ArgsOf("/ICashService/CardPurchase");
  ASSERT_EQ(deposits.size(), 2u);
  EXPECT_EQ(deposits[1],
            "[1, <card number ending 4444, 16 digits>, <expiry hidden, 4 characters>, "
            "<security code hidden, 3 digits>, \"\", 102, 0, true]");
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Shop_Binding").empty()) << Joined(end);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Shop_Card_Info").empty()) << Joined(end);
  EXPECT_TRUE(Shows(end, "[Button_Cash] \"$32\"")) << Joined(end);
  ExpectNoRawKeys(end);
  ExpectNoCardIn(run.log, kOtherCard);
}

}  // namespace ads_card_e2e_test
