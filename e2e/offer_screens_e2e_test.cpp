// The offer popups and the seasonal quest page in the running client, opened where a player
// meets them: the special offer and the pick-one bundle the lobby's entry opens as reserved
// offers, the piggy bank and the sequential bundle from their banners in the shop tab's offer
// strip, and the seasonal season from its category in the quest list. Each run checks what the
// screen shows (its text picture) and what its purchase or claim sends to the stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace offer_screens_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Tail;
using e2e::WindowSection;

class OfferScreensE2eTest : public e2e::ClientRunTest {
 protected:
  // The window's section of the picture printed after the tap.
  static std::string AfterTap(const ClientRun& run, const std::string& tap,
                              const std::string& window) {
    return WindowSection(PictureAfter(run.log, "after tap " + tap), window);
  }
  static void ExpectInOrder(const std::string& section, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
      const std::size_t found = section.find(text, at);
      EXPECT_NE(found, std::string::npos) << text << " (in this order)\n" << section;
      if (found != std::string::npos) at = found + text.size();
    }
  }
};

// Offer 71 opens at the lobby's entry: its three prizes in order, each after the first with its
// plus sign, the 20 % its bonus adds, the purchases left, the price on the buy button and the
// time left. The buy button prepares the purchase, the saved card pays it, and the popup closes
// with the offer's cash and gems in the top bar.
TEST_F(OfferScreensE2eTest, TheSpecialOfferOpensAtEntryAndItsBuyButtonPaysItWithTheSavedCard) {
  StartStandin({"--scenario", "special-offer"});
  const ClientRun run =
      RunClient({"--show", "--tap", "Button_Offer_Buy", "--tap", "Button_Binding_Deposit"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string offer =
      AfterTap(run, "Button_Offer_Buy", "UI_Special_Product_Popup_Offer(Clone)");
  ExpectInOrder(offer, {"\"20%\"", "\"Cash\"", "\"$10\"", "\"+\"", "\"Bonus Cash\"", "\"$2\"",
                        "\"+\"", "\"Gems\"", "\"50\"", "\"2/3 left\"", "[Button_Offer_Buy]",
                        "\"1 day left\"", "[Button_Offer_Close]"});
  ExpectNoRawKeys(offer);
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Purchase"), (std::vector<std::string>{"\"71\""}));
  const std::vector<std::string> purchases = ArgsOf("/ICashService/CardPurchase");
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_NE(purchases[0].find(", 71, 0, false]"), std::string::npos)
      << "offer 71, no bundle: " << purchases[0];
  EXPECT_LT(IndexOf("/ICashService/CardPurchase"),
            LastIndexOf("/IShopService/GetSpecialProductList"))
      << "the offers are read again after the purchase";
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "UI_Special_Product_Popup_Offer(Clone)"), "");
  EXPECT_NE(LineOf(end, "[Button_Gem] \"300\""), "");
  EXPECT_NE(LineOf(end, "[Button_Cash] \"$22\""), "");
}

// The pick-one bundle 81 opens at the lobby's entry with its two choices: the free 30 gems and
// the $5 with 100 gems. Taking the free one claims it with the bundle's id and closes the popup.
TEST_F(OfferScreensE2eTest, ThePickOneBundleShowsItsChoicesAndItsFreeChoiceIsClaimedWithTheBundle) {
  StartStandin({"--scenario", "bundle-offer"});
  const ClientRun run = RunClient({"--show", "--tap", "Pickone_0/Button_Offer_Buy"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string shown = WindowSection(Picture(run.log, "after tap Pickone_0/Button_Offer_Buy"),
                                          "UI_Special_Product_Popup_Pickone(Clone)");
  ExpectInOrder(shown, {"\"Gems\"", "\"30\"", "[Pickone_0/Button_Offer_Buy] \"Free\"", "\"Cash\"",
                        "\"$5\"", "\"+\"", "\"Gems\"", "\"100\"", "[Pickone_1/Button_Offer_Buy]",
                        "\"1 day left\"", "[Button_Offer_Close]"});
  ExpectNoRawKeys(shown);
  const std::vector<std::string> claims = ArgsOf("/ICashService/CardPurchase");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_NE(claims[0].find(", 82, 81, false]"), std::string::npos)
      << "choice 82 of bundle 81: " << claims[0];
  EXPECT_FALSE(Received("/ICashService/Ready_Purchase")) << "a free choice is claimed at once";
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "UI_Special_Product_Popup_Pickone(Clone)"), "");
  EXPECT_NE(LineOf(end, "[Button_Gem] \"280\""), "");
}

// The piggy bank's banner in the shop tab's offer strip opens its popup: full (5.00 of 5.00),
// free to break. Breaking it claims the bank, plays the crack, closes the popup and pays the
// saved bonus cash.
TEST_F(OfferScreensE2eTest, ThePiggyBanksBannerOpensTheFullBankAndBreakingItClaimsIt) {
  StartStandin({"--scenario", "piggy-bank"});
  const ClientRun run = RunClient({"--show", "--tap", "Btn_Shop", "--tap",
                                   "Button_Event_Banner_Open", "--tap", "Button_Rakeback_Buy"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string bank =
      AfterTap(run, "Button_Event_Banner_Open", "UI_Special_Product_Popup_PiggyBank(Clone)");
  ExpectInOrder(bank, {"\"10% rakeback\"", "\"Full!\"", "\"Up to $5\"", "[Button_Rakeback_Buy]",
                       "\"Claim\"", "[Button_Rakeback_Info]", "[Button_Rakeback_Close]"});
  ExpectNoRawKeys(bank);
  // Its time left shows from the frame after it opens, while the claim travels.
  const std::string breaking =
      AfterTap(run, "Button_Rakeback_Buy", "UI_Special_Product_Popup_PiggyBank(Clone)");
  EXPECT_NE(breaking.find("\"1 day left\""), std::string::npos) << breaking;
  const std::vector<std::string> claims = ArgsOf("/ICashService/CardPurchase");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_NE(claims[0].find(", 91, 0, false]"), std::string::npos) << "bank 91: " << claims[0];
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "UI_Special_Product_Popup_PiggyBank(Clone)"), "");
  EXPECT_NE(LineOf(end, "[Button_Cash] \"$17\""), "");
}

// The sequential bundle 101 opens at the lobby's entry as a reserved offer; closed there, its
// banner in the shop tab's offer strip opens it again on its three steps: the first bought, the
// second to buy ($5 with $1 of bonus cash, its 20 % sale badge, and 100 gems), the third locked.
// Buying the second prepares it and pays it with the saved card together with the bundle's id;
// the popup stays open, flies the step's cash and gems into the top bar and, with the offers read
// again, moves the purchase on to the third step.
TEST_F(OfferScreensE2eTest, TheSequentialBundlesBannerOpensItsStepsAndItsCurrentStepIsBought) {
  StartStandin({"--scenario", "sequential-offer"});
  const std::string popupName = "UI_Special_Product_Popup_Sequential(Clone)";
  const ClientRun run =
      RunClient({"--show", "--tap", "Button_Offer_Close", "--tap", "Btn_Shop", "--tap",
                 "Button_Event_Banner_Open", "--tap", "Sequential_1/Button_Offer_Buy", "--tap",
                 "Button_Binding_Deposit"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(WindowSection(PictureAfter(run.log, "after tap Button_Offer_Close"), popupName), "")
      << "the entry's popup closed";
  const std::string steps = AfterTap(run, "Button_Event_Banner_Open", popupName);
  ExpectInOrder(
      steps, {"\"$2\"", "\"20\"", "[Sequential_0/Button_Offer_Buy off]", "\"$5\"", "\"Bonus Cash\"",
              "\"$1\"", "\"Gems\"", "\"100\"", "[Sequential_1/Button_Offer_Buy] \"Buy\"", "\"20%\"",
              "\"$10\"", "\"300\"", "[Sequential_2/Button_Offer_Buy off]", "\"1 day left\"",
              "[Button_Offer_Close]"});
  ExpectNoRawKeys(steps);
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Purchase"), (std::vector<std::string>{"\"103\""}));
  const std::vector<std::string> purchases = ArgsOf("/ICashService/CardPurchase");
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_NE(purchases[0].find(", 103, 101, false]"), std::string::npos)
      << "step 103 of bundle 101: " << purchases[0];
  EXPECT_LT(IndexOf("/ICashService/CardPurchase"),
            LastIndexOf("/IShopService/GetSpecialProductList"))
      << "the offers are read again after the purchase";
  int flown = 0;
  for (const std::string& line : e2e::Lines(run.log)) {
    if (line == "[Effect_UI_Currency(Clone)] OnOpen") ++flown;
  }
  EXPECT_GE(flown, 1) << "the step's rewards fly in";
  // Still open: the second step bought, without its badge, and the third to buy now.
  const std::string end = WindowSection(PictureAfter(run.log, "end of run"), popupName);
  ExpectInOrder(end, {"[Sequential_0/Button_Offer_Buy off]", "[Sequential_1/Button_Offer_Buy off]",
                      "[Sequential_2/Button_Offer_Buy] \"Buy\"", "[Button_Offer_Close]"});
  EXPECT_EQ(end.find("\"20%\""), std::string::npos) << end;
  const std::string top = PictureAfter(run.log, "end of run");
  EXPECT_NE(top.find("[Button_Gem] \"350\""), std::string::npos) << top;
  EXPECT_NE(top.find("[Button_Cash] \"$17\""), std::string::npos) << top;
}

// The quest list's seasonal category shows season 21: its point track (150 of 300, steps at 100,
// 200 and 300), its open first chapter with the ready goal first and its second chapter locked
// until tomorrow. Collecting the ready goal claims it, and the track hands out the 200-point
// step's 20 gems.
TEST_F(OfferScreensE2eTest, TheSeasonalCategoryShowsItsTrackAndChaptersAndAClaimAdvancesTheTrack) {
  StartStandin({"--scenario", "seasonal-quest"});
  const std::string tab = "Button_UI_Quest_Category_Tab_Seasonal_21";
  const ClientRun run = RunClient({"--show", "--tap", "Btn_Quest", "--tap", tab, "--tap",
                                   "Renewal_UI_Quest_Sub_Component_PLAY/Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string page = PictureAfter(run.log, "after tap " + tab);
  // The steps' points under their rewards (the start marker's 0, then 10, 20 and 30 gems), the
  // points collected, then the chapters.
  ExpectInOrder(
      page, {"\"0\"", "\"10\"", "\"100\"", "\"20\"", "\"200\"", "\"30\"", "\"300\"", "\"150/300\"",
             "\"Chapter 1\"", "\"3/3\"", "[Renewal_UI_Quest_Sub_Component_PLAY/Collect]", "\"1/5\"",
             "\"Chapter 2\"", "\"Unlocks in 23H "});
  ExpectNoRawKeys(page);
  EXPECT_EQ(ArgsOf("/ILobbyService/Complete_Lobby_Seasonal"),
            (std::vector<std::string>{"[21, 1]"}));
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_NE(end.find("\"210/300\""), std::string::npos) << end;
  EXPECT_NE(end.find("[Button_Gem] \"270\""), std::string::npos) << end;
}

}  // namespace offer_screens_e2e_test
