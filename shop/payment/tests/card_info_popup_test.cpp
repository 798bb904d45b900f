// The card entry popup: brand recognition, the Luhn and expiry tests, the colours and focus
// moves while typing, the tests on Deposit in their order, the deposit sent once with what the
// player typed, and the deposit answer's rules (success, 252, 250, a lost answer, a lost start
// record) with no card data in any log line or file, and the fields emptied on exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "shop/payment/tests/deposit_popup_fixture.h"

namespace card_info_popup_test {

using namespace deposit_popup_fixture;
using Card = Popup_UI_Shop_Card_Info;
using Brand = S::CREDITCARD_TYPE;

// The colour a field takes for input that can no longer become valid. The typing test compares
// fields with this or with the colour they had before anything was typed.
const eng::Color kRed(1, 0, 0, 1);

// Four digits of the current month and year, and of the month before.
std::string ExpiryOf(int month, int year) {
  // Both halves are padded to two digits, so the text is four characters long for any month from 1
  // to 12: month 3 of 2027 gives 0327, and month 11 of 2005 gives 1105.
  std::string text = (month < 10 ? "0" : "") + std::to_string(month);
  const int yy = year % 100;
  return text + (yy < 10 ? "0" : "") + std::to_string(yy);
}

// The table walks the edges of each prefix range, since the brand is asked for again while the
// number is still being typed. A prefix that could still become a brand counts as Unknown until
// enough digits are there: 6011 is Unknown, 60110 is Discover. With 60117 and 60118 the sixth
// digit decides, so 601173 and 601185 fall just outside while 601174 and 601186 fall inside.
TEST(CardInfoRulesTest, TheBrandComesFromTheLeadingDigits) {
  struct Case {
    const char* number;
    Brand brand;
  };
  const std::vector<Case> cases = {
      {"", Brand::Unknown},           {"4", Brand::Visa},
      {"4-111", Brand::Visa},         {"3", Brand::Unknown},
      {"34", Brand::AmericanExpress}, {"37", Brand::AmericanExpress},
      {"35", Brand::Unknown},         {"51", Brand::MasterCard},
      {"55", Brand::MasterCard},      {"50", Brand::Unknown},
      {"56", Brand::Unknown},         {"65", Brand::Discover},
      {"64", Brand::Unknown},         {"644", Brand::Discover},
      {"649", Brand::Discover},       {"643", Brand::Unknown},
      {"6011", Brand::Unknown},       {"60110", Brand::Discover},
      {"60112", Brand::Discover},     {"60114", Brand::Discover},
      {"60111", Brand::Unknown},      {"601174", Brand::Discover},
      {"601179", Brand::Discover},    {"601186", Brand::Discover},
      {"601199", Brand::Discover},    {"601173", Brand::Unknown},
      {"601185", Brand::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Card::GetCardType(c.number), c.brand) << c.number;
  }
  EXPECT_STREQ(Card::CardIconName(Brand::AmericanExpress), "American_Common_Card_Icon");
  EXPECT_STREQ(Card::CardIconName(Brand::Discover), "Discover_Common_Card_Icon");
  EXPECT_STREQ(Card::CardIconName(Brand::MasterCard), "Mastercard_Common_Card_Icon");
  // Unknown shares Visa's icon name, so the name alone does not tell whether an icon is shown. The
  // typing test covers that part: 3 hides the icon, an empty number shows Visa's.
  EXPECT_STREQ(Card::CardIconName(Brand::Unknown), "Visa_Common_Card_Icon");
}

// Traced for 4111111111111111: every second digit from the right is doubled, which gives 8 + 7 * 2
// = 22, and the other eight ones make 30, a multiple of ten. A last digit of 2 makes 31 and fails.
// A lone 0 passes with the sum 0, but no digits at all must fail, so emptiness needs a rule of its
// own.
TEST(CardInfoRulesTest, LuhnIgnoresSeparatorsAndTheCodeLengthFollowsTheBrand) {
  struct Case {
    const char* number;
    bool valid;
  };
  const std::vector<Case> cases = {{"4111111111111111", true},
                                   {"4111-1111-1111-1111", true},
                                   {"4111 1111 1111 1111", true},
                                   {"378282246310005", true},
                                   {"4111111111111112", false},
                                   {"4111-1111-1111-1112", false},
                                   {"", false},
                                   {"0", true}};
  for (const Case& c : cases) {
    // The validators take what GetNumbers returns, not the raw text. That step is what makes the
    // dashes and spaces in the table harmless.
    EXPECT_EQ(Card::IsCardNumberValidate(Card::GetNumbers(c.number)), c.valid) << c.number;
  }
  EXPECT_TRUE(Card::IsCVVValidate(Brand::AmericanExpress, Card::GetNumbers("1234")));
  EXPECT_FALSE(Card::IsCVVValidate(Brand::AmericanExpress, Card::GetNumbers("123")));
  EXPECT_TRUE(Card::IsCVVValidate(Brand::Visa, Card::GetNumbers("123")));
  EXPECT_FALSE(Card::IsCVVValidate(Brand::Visa, Card::GetNumbers("1234")));
}

// The year weighs before the month: 0128 passes in March 2027 though January is below March, and
// 1226 fails though December is above it. Months 00 and 13 fail whatever the year, and 0300 is
// read as March 2000, long past.
TEST(CardInfoRulesTest, TheExpiryPassesFromTheCurrentMonthOnAndReadsTwoDigitYearsFrom2000) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Today: March 2027.
  const std::vector<Case> cases = {{"0327", true},  {"0427", true},  {"0227", false},
                                   {"1226", false}, {"0128", true},  {"1327", false},
                                   {"0027", false}, {"0300", false}, {"03/27", true},
                                   {"032", false},  {"03277", false}};
  for (const Case& c : cases) {
    // Today's year and month are handed in, so the table gives the same results whatever the clock
    // says. The 4 is the number of digits the text must have.
    EXPECT_EQ(Card::IsExpDateValidate(Card::GetNumbers(c.text), 4, 2027, 3), c.valid) << c.text;
  }
  EXPECT_FALSE(Card::IsExpDateValidate(Card::GetNumbers("0327"), 5, 2027, 3))
      << "the field's limit decides the length";
}

class CardInfoPopupTest : public DepositPopupTest {
 protected:
  // Read even after the popup has closed: the tests ask it for IsOpened and for the emptied
  // fields, so closing must not destroy the object at once.
  Card* card_ = nullptr;
  // Opens the payment popup with the card entry on top, the state a player is in when entering a
  // card. A failed ASSERT in here ends this helper but not the test that called it.
  void OpenOverPayment() {
    // Counted first because a test may call this several times. The wait below needs one record
    // more than there were, not just any record.
    const size_t before = Logs().size();
    payment_ = OpenPayment(Offer(42), 3);
    // The payment popup's opening record reaches the server first, so the card's own records
    // are the only ones after a clear.
    ASSERT_TRUE(RunUntil([&] { return Logs().size() > before; }));
    payment_->SetListner(tab_);
    card_ = OpenCard();
    ASSERT_NE(card_, nullptr);
  }
  // The number goes in first because its brand sets how many digits the code field takes, four for
  // Amex and three otherwise. The code comes last, when that limit is settled.
  void Fill(const std::string& number, const std::string& expiry, const std::string& cvv) {
    Type(card_->_CardNumber, number);
    Type(card_->_ExpDate, expiry);
    Type(card_->_CVV, cvv);
  }
  // The current month is the earliest expiry that still passes, so cards typed with it stay valid
  // whenever the tests run.
  std::string ThisMonth() const {
    const rt::DateTime today = rt::DateTime::Now();
    return ExpiryOf(today.Month(), today.Year());
  }
  Popup_UI_Shop_Payment* payment_ = nullptr;
};

TEST_F(CardInfoPopupTest, TypingShowsTheBrandColoursImpossibleFieldsAndMovesTheFocus) {
  OpenOverPayment();
  // Taken before any typing, since a field that stops being impossible must return to exactly this
  // colour.
  const eng::Color original = card_->_CardNumber.color();
  eng::Image* icon = card_->_CardCompany.Get();
  EXPECT_EQ(card_->_CVV.characterLimit(), 3);
  Type(card_->_CardNumber, "3");
  EXPECT_FALSE(icon->GetSceneObject()->ActiveSelf()) << "an unknown brand shows no icon";
  Type(card_->_CardNumber, "34");
  EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(icons_->asked.back(), "American_Common_Card_Icon");
  // The limit follows the brand in both directions: it rises to 4 for Amex and must fall back to 3
  // when the number changes to 5, or a later card would be asked for too long a code.
  EXPECT_EQ(card_->_CVV.characterLimit(), 4);
  Type(card_->_CardNumber, "5");
  EXPECT_EQ(card_->_CVV.characterLimit(), 3);
  card_->_CardNumber.SetText("");
  EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf()) << "an empty number shows the Visa icon";
  EXPECT_EQ(icons_->asked.back(), "Visa_Common_Card_Icon");
  struct NumberCase {
    const char* typed;
    bool red;
    bool expiryFocused;
  };
  // An Amex number is complete at 15 digits. With 14 nothing is judged yet. Ending in 6 the Luhn
  // sum is 61, so the field turns red and the focus stays. Ending in 5 the sum is 60, so the
  // colour returns and the focus moves to the expiry.
  const std::vector<NumberCase> numbers = {{"37828224631000", false, false},
                                           {"378282246310006", true, false},
                                           {"378282246310005", false, true}};
  for (const NumberCase& c : numbers) {
    SCOPED_TRACE(c.typed);
    // Takes away any focus left from the case before, so a focused expiry field can come only from
    // the number typed next.
    Field(card_->_ExpDate)->Deactivate();
    Type(card_->_CardNumber, c.typed);
    EXPECT_EQ(card_->_CardNumber.color(), c.red ? kRed : original);
    EXPECT_EQ(Field(card_->_ExpDate)->isFocused(), c.expiryFocused);
  }
  EXPECT_TRUE(Field(card_->_ExpDate)->IsKeyboardRequested()) << "the focus move opens the keyboard";
  const eng::Color expiryOriginal = card_->_ExpDate.color();
  struct ExpiryCase {
    std::string typed;
    bool red;
  };
  // A lone 1 may still become 10, 11 or 12 and keeps its colour, while 13 is no month and turns
  // red. The complete but past 0120 is not coloured either; its refusal comes from the Deposit
  // button.
  const std::vector<ExpiryCase> expiries = {
      {"1", false}, {"13", true}, {"12", false}, {"122", true}, {"0120", false}};
  for (const ExpiryCase& c : expiries) {
    SCOPED_TRACE(c.typed);
    Type(card_->_ExpDate, c.typed);
    EXPECT_EQ(card_->_ExpDate.color(), c.red ? kRed : expiryOriginal);
  }
  EXPECT_FALSE(Field(card_->_CVV)->isFocused()) << "a past month moves nothing";
  Type(card_->_ExpDate, ThisMonth());
  EXPECT_TRUE(Field(card_->_CVV)->isFocused());
  // The last number typed above was the valid Amex one, so the code field takes four digits here.
  // With a Visa number left in place the limit would be 3 and this step would test something else.
  Type(card_->_CVV, "1234");
  EXPECT_FALSE(Field(card_->_CVV)->isFocused()) << "the Amex code's fourth digit ends editing";
  EXPECT_FALSE(Field(card_->_CVV)->IsKeyboardRequested());
}

// What the popup shows of a typed card: the number by its last four digits in groups of four,
// the security code starred, nowhere either whole; the expiry as typed.
TEST_F(CardInfoPopupTest, TheScreenShowsTheNumberByItsLastFourDigitsAndTheCodeStarred) {
  OpenOverPayment();
  struct Case {
    const char* number;
    const char* shown;
  };
  // Digits are starred first and grouped from the left afterwards, so the visible four need not
  // form one group: 15 digits split into 4, 4, 4 and 3, which shows 0005 as 0 and 005. Four digits
  // or fewer have nothing to star.
  const std::vector<Case> cases = {{"4111111111111111", "**** **** **** 1111"},
                                   {"378282246310005", "**** **** ***0 005"},
                                   {"41111", "*111 1"},
                                   {"4111", "4111"},
                                   {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Type(card_->_CardNumber, c.number);
    // Two places are compared: the text the field computes and the label that draws it. Either
    // could be right while the other still carries the typed number.
    EXPECT_EQ(card_->_CardNumber.processedText(), c.shown);
    EXPECT_EQ(Field(card_->_CardNumber)->TextComponent()->Text(), c.shown);
  }
  // The code 987 shares no digits with the number, so finding it in the picture can't be a chance
  // match inside the card number.
  Fill("4111111111111111", ThisMonth(), "987");
  EXPECT_EQ(card_->_CVV.processedText(), "***");
  EXPECT_EQ(card_->_CardNumber.text(), "4111111111111111") << "the field keeps what was typed";
  // Searches the popup's whole tree instead of the fields alone, so a card number copied into some
  // other label would be found too. The two checks for expected text show that the picture does
  // hold the fields.
  const std::string picture = eng::UiPicture::Of(*card_->GetSceneObject());
  EXPECT_EQ(picture.find("4111111111111111"), std::string::npos) << picture;
  EXPECT_EQ(picture.find("987"), std::string::npos) << picture;
  EXPECT_NE(picture.find("\"**** **** **** 1111\""), std::string::npos) << picture;
  EXPECT_NE(picture.find("\"" + ThisMonth() + "\""), std::string::npos) << picture;
}

// The shipped popup's close control closes it and leaves the payment methods below; the back
// key keeps it open.
TEST_F(CardInfoPopupTest, TheCloseControlClosesTheCardEntryAndTheBackKeyDoesNot) {
  OpenOverPayment();
  card_->OnBackButton();
  // Gives a wrongly started close time to take effect before IsOpened is read.
  Settle(3);
  EXPECT_TRUE(card_->IsOpened()) << "the back key only plays its sound";
  eng::SceneObject* close = card_->GetSceneObject()->FindChild("Button_Close");
  ASSERT_NE(close, nullptr);
  // Pressed through the button itself, so the test also covers the wiring between the shipped
  // control and the popup.
  close->GetComponent<eng::Button>()->Press();
  Settle(3);
  EXPECT_FALSE(card_->IsOpened());
  EXPECT_TRUE(payment_->IsOpened());
}

TEST_F(CardInfoPopupTest, DepositTestsTheFieldsInOrderShowingOnlyTheFirstFailure) {
  OpenOverPayment();
  Settle(3);
  struct Case {
    const char* name;
    std::string number, expiry, cvv;
    const char* message;
  };
  // The order is number, expiry, code. The first case breaks both number and code and must show
  // the number's message alone. In the others everything before the tested field is valid, and 123
  // as a code fails for Amex though it would pass for Visa.
  const std::vector<Case> cases = {
      {"bad number and code", "4111111111111112", ThisMonth(), "12",
       "<error_popup_cardnumber_text>"},
      {"past month", "4111111111111111", "0120", "123", "<error_popup_expdate_text>"},
      {"Amex with three digits", "378282246310005", ThisMonth(), "123", "<error_popup_cvv_text>"},
      {"Visa with two digits", "4111111111111111", ThisMonth(), "12", "<error_popup_cvv_text>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists start empty in each case, since the wait below expects exactly one record and the
    // checks expect a single message.
    boxes_.clear();
    script_->ClearCalls();
    Fill(c.number, c.expiry, c.cvv);
    card_->OnClickDeposit();
    // The box and the record arrive independently, so both are awaited before either is compared.
    ASSERT_TRUE(RunUntil([&] { return !boxes_.empty() && Logs().size() == 1; }));
    Settle(3);
    EXPECT_EQ(BoxMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Logs(), std::vector<std::string>{"\"\",42,1,1,0,\"\""})
        << "the click is written before the tests";
    EXPECT_TRUE(card_->IsOpened());
    EXPECT_EQ(card_->_CardNumber.text(), c.number) << "the fields are kept";
  }
  EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
}

TEST_F(CardInfoPopupTest, TheDepositAnswerDecidesWhatIsAppliedShownClosedAndCalledBack) {
  struct Case {
    const char* name;
    // When set, the server gives no answer and the code below is not used. The lost case therefore
    // carries SUCCESS without being one.
    bool lost;
    S::ErrorCode code;
    bool paymentOpen;
    const char* box;
    const char* end;  // the PURCHASE_END record, "" for none
  };
  // The end record carries K1, the key that the server's answer to a log record hands out in
  // SetUp, while the click and start records are written with an empty key. Among the refusals the
  // frozen card alone keeps the payment popup open.
  const std::vector<Case> cases = {
      {"success", false, S::ErrorCode::SUCCESS, false, "", "\"K1\",42,5,1,0,\"\""},
      {"frozen card", false, S::ErrorCode::NOT_FOUND_BRAINTREE_BADREQUEST, true,
       "<error_popup_frozencard_text>", "\"K1\",42,5,1,2,\"NOT_FOUND_BRAINTREE_BADREQUEST\""},
      {"unknown product", false, S::ErrorCode::NOT_FOUND_PRODUCT_ID, false,
       "<NOT_FOUND_PRODUCT_ID>", "\"K1\",42,5,1,2,\"NOT_FOUND_PRODUCT_ID\""},
      {"limit reached", false, S::ErrorCode::EXCEEDED_PURCHASE_LIMIT, false,
       "<EXCEEDED_PURCHASE_LIMIT>", "\"K1\",42,5,1,2,\"EXCEEDED_PURCHASE_LIMIT\""},
      {"lost answer", true, S::ErrorCode::SUCCESS, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A success leaves 130 gems and a queued effect behind. Without this reset the next case would
    // start from those and its checks on balances and queue would fail.
    SetCurrency(100, rt::Decimal(5), 0);
    Ev::Manager_Event::Instance()->CancelAll();
    answers_.clear();
    boxes_.clear();
    tab_->refreshes = 0;
    if (c.lost) {
      script_->None(kCard);
    } else {
      script_->Answer(kCard, Bought(c.code));
    }
    OpenOverPayment();
    Settle(3);
    // Drops the calls made by the opening, so that the click's record is the first in the list and
    // the start record the second.
    script_->ClearCalls();
    // The sound requests pile up over the cases, so the check further down compares with this
    // count instead of with zero.
    const int plays = Plays("S_BONUSHIT");
    eng::LogCapture log;
    if (eng::Toggle* save = card_->_SaveCard.Get()) save->SetIsOn(false);
    Fill("4111111111111111", ThisMonth(), "987");
    card_->OnClickDeposit();
    card_->OnClickDeposit();  // a second tap while the deposit is out sends nothing more
    const bool success = c.code == S::ErrorCode::SUCCESS && !c.lost;
    // The offers are read again after a success and after two of the refusals, as those mean the
    // shown offers are out of date. The shop tab's own refresh is stricter and follows a success
    // alone.
    const bool refreshed = success || c.code == S::ErrorCode::NOT_FOUND_PRODUCT_ID ||
                           c.code == S::ErrorCode::EXCEEDED_PURCHASE_LIMIT;
    ASSERT_TRUE(RunUntil([&] { return !card_->IsOpened(); }));
    // An answered deposit ends with its callback, and a refresh with the offers' re-read reaching
    // the server; the checks below tell what was missing if it never comes.
    RunUntil([&] {
      return c.lost || (!answers_.empty() &&
                        (!refreshed || !script_->CallsOf("GetSpecialProductList").empty()));
    });
    Settle(success ? 40 : 10);
    const std::vector<std::string> deposits = script_->CallsOf("CardPurchase");
    ASSERT_EQ(deposits.size(), 1u) << "a deposit is sent once, a lost one never again";
    EXPECT_EQ(deposits[0],
              "1,\"4111111111111111\",\"" + ThisMonth() + "\",\"987\",\"\",42,3,false");
    EXPECT_EQ(IsOpen<Popup_UI_Shop_Payment>(), c.paymentOpen);
    EXPECT_EQ(BoxMessages(), std::string(c.box).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.box});
    const std::vector<std::string> logs = Logs();
    // Must stop the test when records are missing, because the two lines below index the list
    // directly.
    ASSERT_GE(logs.size(), 2u);
    EXPECT_EQ(logs[0], "\"\",42,1,1,0,\"\"");
    EXPECT_EQ(logs[1], "\"\",42,4,1,0,\"\"");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), std::string(c.end)),
              std::string(c.end).empty() ? 0 : 1);
    EXPECT_EQ(Gems(), success ? 130 : 100) << "a refused or lost deposit leaves the balances";
    EXPECT_EQ(!script_->CallsOf("GetSpecialProductList").empty(), refreshed && !c.lost)
        << "the offers re-read";
    EXPECT_EQ(Plays("S_BONUSHIT") - plays, success ? 1 : 0);
    EXPECT_EQ(LogHolds(log, "af_purchase"), success);
    if (success) {
      // The revenue is the deposit of the fresh shop list's product.
      EXPECT_TRUE(LogHolds(log, "\"af_revenue\":10")) << "revenue from the shop list";
      EXPECT_TRUE(LogHolds(log, "\"af_currency\":\"USD\""));
      EXPECT_TRUE(LogHolds(log, "\"af_content_id\":42"));
      EXPECT_TRUE(LogHolds(log, "\"af_order_id\":\"\""));
      EXPECT_EQ(Queued(), std::vector<std::string>{"Reward_Collect"});
      EXPECT_EQ(tab_->refreshes, 1);
    } else {
      EXPECT_TRUE(Queued().empty());
      EXPECT_EQ(tab_->refreshes, 0);
    }
    // Comparing the whole list also catches a callback that ran twice. A lost answer must not call
    // back at all.
    EXPECT_EQ(answers_, c.lost ? std::vector<int>{} : std::vector<int>{static_cast<int>(c.code)});
    // Shows that the capture really receives the purchase's log lines; without it, the absence of
    // card data below would prove little. The code is searched with its quotes, as a bare 987
    // could turn up inside some other number.
    EXPECT_TRUE(LogHolds(log, "#Purchase: 42"));
    EXPECT_FALSE(LogHolds(log, "4111111111111111"));
    EXPECT_FALSE(LogHolds(log, "\"987\""));
    EXPECT_FALSE(AnyFileHolds("4111111111111111"));
    EXPECT_EQ(card_->_CardNumber.text(), "") << "the typed card goes with the popup";
    EXPECT_EQ(card_->_CVV.text(), "");
    // The frozen and lost cases leave this popup open. It has to go before the next round, or the
    // next check for an open payment popup could find the old one.
    if (auto* payment = Open<Popup_UI_Shop_Payment>(); payment && payment->IsOpened())
      payment->Remove();
    Settle(3);
  }
}

TEST_F(CardInfoPopupTest, TheCodeHelpHidesAfterThreeSecondsOrAtAClickOnThePopup) {
  OpenOverPayment();
  Settle(2);  // real time under way: 0 stands for "not timed"
  Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  eng::SceneObject* help = card_->_CVVHelp.Get();
  ASSERT_FALSE(help->ActiveSelf());
  card_->OnClickCVVHelp();
  EXPECT_TRUE(help->ActiveSelf());
  // 2.8 s stays below the 3 s limit, and the 0.4 s that follow bring it to 3.2 s, just past it.
  driver_.TickFor(2.8);
  EXPECT_TRUE(help->ActiveSelf());
  driver_.TickFor(0.4);
  EXPECT_FALSE(help->ActiveSelf()) << "gone 3 s after it was shown";
  card_->OnClickCVVHelp();
  card_->OnClickCVVHelp();
  EXPECT_FALSE(help->ActiveSelf()) << "the help button hides it again";
  card_->OnClickCVVHelp();
  // Counted after the help button's clicks, so any sound they make is not taken for the sound of
  // the click on the popup.
  const int negatives = Plays("UI_BUTTON_NEGATIVE");
  eng::PointerEventData click;
  card_->OnPointerClick(click);
  EXPECT_FALSE(help->ActiveSelf());
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE") - negatives, 1);
  card_->OnPointerClick(click);
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE") - negatives, 1)
      << "a click with the help hidden does nothing";
}

TEST_F(CardInfoPopupTest, ALostStartRecordStopsTheDepositBeforeItIsSent) {
  OpenOverPayment();
  Settle(3);
  // Set after the opening, so the answers go missing from the click on Deposit onwards. The popup
  // must then close without sending the card and without calling back.
  script_->None(kLog);
  Fill("4111111111111111", ThisMonth(), "987");
  card_->OnClickDeposit();
  ASSERT_TRUE(RunUntil([&] { return !card_->IsOpened(); }));
  Settle(5);
  EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
  EXPECT_TRUE(answers_.empty());
}

// The answer's handling calls out to code that may destroy the popup or the tab while it is still
// running. Each case destroys one of them inside such a call, and the handler must finish without
// touching it again.
TEST_F(CardInfoPopupTest, APopupOrTabDestroyedInsideTheAnswersCallOutsIsLeftAlone) {
  struct Case {
    const char* name;
    bool inCallback;
  };
  for (const Case c : {Case{"the popup from its completion", true},
                       Case{"the shop tab from its refresh", false}}) {
    SCOPED_TRACE(c.name);
    // The case that destroys the tab sets the pointer to null at its end, so a case placed after
    // it would get a new tab here.
    if (!tab_) tab_ = eng::SceneObject::Create("ShopTab")->AddComponent<RecordingShopTab>();
    tab_->destroyOnRefresh = !c.inCallback;
    // Declared before the popup is opened because the callback captures it by reference. It gets
    // its value once Open has returned, well before the answer runs the callback, and it can tell
    // afterwards whether the object still exists.
    eng::ObjPtr<eng::SceneObject> cardObject;
    // Opened directly instead of through OpenCard, which passes its own callback and the collect
    // flag set. Here the callback does the destroying and the flag is false.
    auto* card = Popup_UI_Shop_Card_Info::Open(
        42, 0, false,
        [&](rt::Ref<S::Reward_Product> answer) {
          answers_.push_back(answer ? static_cast<int>(answer->errorCode) : -1);
          if (c.inCallback) eng::DestroyImmediate(cardObject.Get());
        },
        tab_);
    ASSERT_NE(card, nullptr);
    cardObject = card->GetSceneObject();
    Type(card->_CardNumber, "4111111111111111");
    Type(card->_ExpDate, ThisMonth());
    Type(card->_CVV, "987");
    answers_.clear();
    card->OnClickDeposit();
    ASSERT_TRUE(RunUntil([&] { return !answers_.empty(); }));
    Settle(5);
    EXPECT_EQ(answers_, std::vector<int>{0});
    EXPECT_TRUE(Queued().empty()) << "without the collect flag no collect effect is queued";
    EXPECT_EQ(cardObject.IsAlive(), !c.inCallback);
    // The object is gone by now; a kept pointer would dangle into the next use of tab_.
    if (!c.inCallback) tab_ = nullptr;
  }
}

}  // namespace card_info_popup_test
