// The cashback payout popups opened through the window stack over the client's offer records:
// the choice popup's amounts, bonus rate and round schedule (rows past the rounds hidden), the
// round popup's row states and indicator, the tooltip, and each payout closing its popup and
// then putting its draw request at the front of the event queue; without a record nothing is
// queued; a popup destroyed from inside its own removal is left alone.
#include "cash/events/cashback_payout_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "cash/events/cash_event_templates.h"
#include "cash/tests/cash_list_templates.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace cashback_payout_popups_test {

using namespace Corvel::Cash;
namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;

// "<key> {0} {1}": a text shows its arguments (a plain key leaves the empty places out).
struct Texts final : Corvel::Util::ILocalizedStrings {
  // Two places are needed because some texts take an amount and a day. Where a text gets one
  // argument, the space before {1} stays, which explains the trailing blanks in the expected
  // strings.
  std::string GetString(std::string_view key) override {
    return "<" + std::string(key) + "> {0} {1}";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class CashbackPayoutPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-choose", "Popup_UI_Cash_Back_Choose_Bonus",
             &Corvel::Cash::Templates::CashbackChoose);
    Template("g-reconfirm", "Popup_UI_Cash_Back_Reconfirm",
             &Corvel::Cash::Templates::CashbackReconfirm);
    Template("g-ready", "Popup_UI_Cash_Back_Bonus_Ready",
             &Corvel::Cash::Templates::CashbackBonusReady);
    Template("g-tooltip", "TooltipPopup", cash_list_templates::BuildTooltip);
    // These settings map each popup's name to a template key registered above, such as "g-choose".
    // The two spellings must agree, since Open is given only an offer id.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Cashback": {"Popup_UI_Cash_Back_Choose_Bonus": "g-choose", "Popup_UI_Cash_Back_Reconfirm": "g-reconfirm",
            "Popup_UI_Cash_Back_Bonus_Ready": "g-ready"}})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    driver_.SetStep(0.1);
    // A fatal assertion leaves only SetUp itself, skipping the queue set-up below; GoogleTest then
    // does not run the test body.
    ASSERT_NE(UIManager::Instance(), nullptr);
    Events().Init();
    // Other() puts its event in through RaiseEvent, so raising is enabled before a test body runs.
    Events().SetCanRaiseEvent(true);
  }
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  // An offer paying 10 at once or 12 in rounds of days 0, 7, 14, at bonus rate 7.5.
  static void Offer(int32_t id, int32_t next) {
    // The three rounds add up to the installment total, 3 + 4 + 5 = 12. The rate is set
    // independently: 12 against 10 would be 20%, so a popup showing 7.5% must have taken it from
    // the record.
    auto offer = rt::New<S::Payback_User>();
    offer->paybackId = id;
    offer->mileage = rt::Decimal(10);
    offer->installmentBonusMileage = rt::Decimal(12);
    offer->installmentBonusRate = rt::Decimal::Parse("7.5");
    offer->installmentInfo =
        rt::NList<std::tuple<int32_t, rt::Decimal>>(std::vector<std::tuple<int32_t, rt::Decimal>>{
            {0, rt::Decimal(3)}, {7, rt::Decimal(4)}, {14, rt::Decimal(5)}});
    // The round now due, counted from 1: with 2 the round of day 7 is due. The tests of the choice
    // popup pass 0, as no round is under way yet.
    offer->nextInstallmentCount = next;
    // The record goes into the client's shared container. The popups receive just its id and look
    // the rest up there, so an offer must be applied before its popup is opened.
    Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(offer);
  }
  // The draw requests stored, front first, as "id:installments"; other events as "other".
  static std::vector<std::string> Queue() {
    // Reads the stored events without taking them out, so a test may call it several times. The
    // cast gives null for an event of another type, which is then listed as "other".
    std::vector<std::string> stored;
    for (const auto& event : Events().Stored()) {
      auto draw = std::dynamic_pointer_cast<Ev::Draw_Personal_Cash_Back>(event);
      stored.push_back(draw ? std::to_string(draw->PayBackId) + ":" +
                                  (draw->ReceiveInstallments ? "rounds" : "now")
                            : "other");
    }
    return stored;
  }
  // Puts an unrelated event into the queue first. A draw listed ahead of it proves insertion at
  // the front, which a queue holding the draw alone could not show.
  static void Other() { Events().RaiseEvent(std::make_shared<Ev::Complete_Lobby_Multi_Event>()); }
  template <class T>
  static T* Shown() {
    // Searches the BASE layer only and gives null when no such popup is there. The tooltip lives
    // on the SYSTEM layer and is looked up separately.
    return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
  }
  static std::string Str(const eng::ObjPtr<eng::Label>& label) { return label->Text(); }
};

TEST_F(CashbackPayoutPopupsTest,
       TheChoiceShowsBothPayoutsTheRateAndTheRoundsWithTheFinalLabelOnTheLast) {
  Offer(5, 0);
  auto* popup = Popup_UI_Cash_Back_Choose_Bonus::Open(5);
  driver_.Tick();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Str(popup->MileageText), "$10");
  EXPECT_EQ(Str(popup->BonusMileageText), "$12");
  EXPECT_EQ(Str(popup->BonusRateText), "7.5%");
  const auto& rows = popup->InstallmentInfoList;
  // "1st" fills the first place and the second stays empty, so the blank between them remains at
  // the end.
  EXPECT_EQ(Str(rows[0].RoundText),
            "<personal_Cashback_choose_bonus_installments_info_round> 1st ");
  // Day 0 takes the "today" text with the amount alone. The later rows take the "etc" text with
  // amount and day, giving "$4 7" for day 7 and "$5 14" for day 14.
  EXPECT_EQ(Str(rows[0].BonusText), "<personal_Cashback_choose_bonus_installments_info_today> $3 ");
  EXPECT_EQ(Str(rows[1].BonusText), "<personal_Cashback_choose_bonus_installments_info_etc> $4 7");
  EXPECT_EQ(Str(rows[2].BonusText), "<personal_Cashback_choose_bonus_installments_info_etc> $5 14");
  EXPECT_EQ(Str(rows[2].RoundText)
                .rfind("<personal_Cashback_choose_bonus_installments_info_final_round>", 0),
            0u);
  EXPECT_TRUE(rows[2].Root->ActiveSelf());
  // The popup has more row objects than this offer has rounds. The fourth has nothing to show and
  // must be switched off, or its template text would stay visible.
  EXPECT_FALSE(rows[3].Root->ActiveSelf());
  popup->OnClickInstallmentsInfo();
  driver_.Tick();
  auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  ASSERT_NE(tip, nullptr);
  // The tooltip's arguments are the bonus rate and the number of rounds, 7.5 and 3.
  EXPECT_EQ(tip->Desc->Text(), "<personal_Cashback_choose_bonus_installments_info_tooltip> 7.5 3");
  // The tooltip is a separate window on another layer, yet removing the popup must take it down
  // too. The second of ticks lets the removal finish before the lookup.
  popup->Remove();
  driver_.TickFor(1.0);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM),
            nullptr);
}

TEST_F(CashbackPayoutPopupsTest, InstallmentsCloseTheChoiceThenQueueTheirDrawAtTheFront) {
  Offer(5, 0);
  // Queued before the popup opens, so that the draw has something to overtake.
  Other();
  auto* popup = Popup_UI_Cash_Back_Choose_Bonus::Open(5);
  driver_.Tick();
  popup->OnClickCollectInstallments();
  driver_.TickFor(1.0);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Choose_Bonus>(), nullptr);
  // The draw was raised last but stands first, and its flag asks for the rounds rather than the
  // payout at once.
  EXPECT_EQ(Queue(), (std::vector<std::string>{"5:rounds", "other"}));
}

TEST_F(CashbackPayoutPopupsTest, ImmediatePayoutAsksFirstThenQueuesItsDrawAndClosesTheChoice) {
  Offer(5, 0);
  auto* choice = Popup_UI_Cash_Back_Choose_Bonus::Open(5);
  driver_.Tick();
  // This first tap only opens the confirmation. The queue is checked as still empty below, because
  // the draw may be queued only after the second popup's own button is pressed.
  choice->OnClickCollectImmediately();
  driver_.Tick();
  auto* confirm = Shown<Popup_UI_Cash_Back_Reconfirm>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(Str(confirm->MileageText), "$10");
  EXPECT_EQ(Str(confirm->BonusMileageText), "$12");
  EXPECT_TRUE(Queue().empty());
  confirm->OnClickCollectImmediately();
  // Two popups close one after the other here, so more time is allowed than in the tests that
  // close one.
  driver_.TickFor(1.5);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"5:now"}));
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Reconfirm>(), nullptr);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Choose_Bonus>(), nullptr);
}

TEST_F(CashbackPayoutPopupsTest, TheRoundPopupShowsReceivedCurrentAndDaysLeftAndCollectsTheRound) {
  Offer(8, 2);
  Other();
  auto* popup = Popup_UI_Cash_Back_Bonus_Ready::Open(8);
  driver_.Tick();
  ASSERT_NE(popup, nullptr);
  // The amount shown is that of the due round alone: round 2 pays 4, not the total of 12.
  EXPECT_EQ(Str(popup->MileageText), "$4");
  std::vector<bool> indicators;
  for (const auto& count : popup->InstallmentsCounts) indicators.push_back(count->ActiveSelf());
  // Round 2 of 3 lights index 1 and no other; earlier rounds do not stay lit.
  EXPECT_EQ(indicators, (std::vector<bool>{false, true, false}));
  // The shown group of each row and its amount text.
  std::vector<std::string> shown;
  for (const auto& row : popup->BonusReadyTextList) {
    if (!row.Root->ActiveSelf()) {
      shown.push_back("hidden");
      continue;
    }
    std::string texts;
    // A row holds several groups, of which the one for its state should be active. Joining the
    // texts of all active groups makes a second group left on by mistake appear as an extra "...;"
    // in the result.
    for (const auto& group : row.BonusReadyTextList)
      if (group.Root->ActiveSelf()) texts += group.BonusText->Text() + ";";
    shown.push_back(texts);
  }
  // The received row shows its bare amount, the current one the "today" text, and the last one the
  // days still to wait, 14 - 7 = 7. The fourth row has no round and is hidden.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "$3;", "<personal_Cashback_choose_bonus_installments_info_today> $4 ;",
                       "<personal_Cashback_choose_bonus_installments_info_etc> $5 7;", "hidden"}));
  popup->OnClickCollect();
  driver_.TickFor(1.0);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"8:rounds", "other"}));
}

// Both popups' installment tooltip lies over the screen's input catcher, made transparent (no dim
// over the popup), so that a tap beside it closes it rather than reaching the popup's buttons.
TEST_F(CashbackPayoutPopupsTest, TheInstallmentTooltipLiesOverTheTransparentInputCatcher) {
  for (const bool choice : {true, false}) {
    SCOPED_TRACE(choice ? "choice popup" : "round popup");
    // The same id is applied again on the second pass, now with round 2 due, so each popup finds
    // the record in the state it is meant for.
    Offer(8, choice ? 0 : 2);
    // The two popups have different types; the base pointer lets both passes share the checks and
    // the removal below.
    UIBase* popup = nullptr;
    if (choice) {
      auto* open = Popup_UI_Cash_Back_Choose_Bonus::Open(8);
      driver_.Tick();
      ASSERT_NE(open, nullptr);
      open->OnClickInstallmentsInfo();
      popup = open;
    } else {
      auto* open = Popup_UI_Cash_Back_Bonus_Ready::Open(8);
      driver_.Tick();
      ASSERT_NE(open, nullptr);
      open->OnClickInstallmentsInfo();
      popup = open;
    }
    driver_.Tick();
    auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
    ASSERT_NE(tip, nullptr);
    eng::SceneObject* catcher = UIManager::Instance()->InputBg()->GetSceneObject();
    EXPECT_TRUE(catcher->ActiveInHierarchy());
    // The catcher is moved under the tooltip as its first child. Earlier siblings are drawn first
    // and later ones lie on top, so the bubble stays above the catcher while the catcher covers
    // the popup.
    EXPECT_EQ(catcher->Parent(), tip->GetSceneObject()) << "under the tooltip";
    EXPECT_EQ(catcher->SiblingIndex(), 0) << "behind its bubble";
    EXPECT_EQ(UIManager::Instance()->InputBg()->GetImage()->GetColor().a, 0.0f) << "transparent";
    // Clears the popup and its tooltip before the next pass; otherwise the lookup on the SYSTEM
    // layer could find the tooltip of the first one.
    popup->Remove();
    driver_.TickFor(1.0);
  }
}

TEST_F(CashbackPayoutPopupsTest, AtTheLastRoundTheLastIndicatorShowsWhateverTheirNumber) {
  Offer(8, 3);
  auto* popup = Popup_UI_Cash_Back_Bonus_Ready::Open(8);
  driver_.Tick();
  std::vector<bool> indicators;
  for (const auto& count : popup->InstallmentsCounts) indicators.push_back(count->ActiveSelf());
  EXPECT_EQ(indicators, (std::vector<bool>{false, false, true}));
  // Round 3 is the due one, so its own amount of 5 is shown.
  EXPECT_EQ(Str(popup->MileageText), "$5");
}

TEST_F(CashbackPayoutPopupsTest, WithoutARecordTheButtonsOnlyCloseAndNothingIsQueued) {
  // No offer with id 99 is applied, yet the popup still opens and its buttons must cope with the
  // lookup finding nothing.
  auto* choice = Popup_UI_Cash_Back_Choose_Bonus::Open(99);
  driver_.Tick();
  choice->OnClickCollectImmediately();
  driver_.Tick();
  // Without a record there is nothing to confirm, so the immediate button opens no confirmation.
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Reconfirm>(), nullptr);
  // The choice is used again after the first button, so this pointer must still be valid here:
  // only ticks too few to finish a removal have passed.
  choice->OnClickCollectInstallments();
  auto* ready = Popup_UI_Cash_Back_Bonus_Ready::Open(99);
  driver_.Tick();
  ready->OnClickCollect();
  driver_.TickFor(1.5);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Choose_Bonus>(), nullptr);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Bonus_Ready>(), nullptr);
  EXPECT_TRUE(Queue().empty());
}

// The confirmation's action may destroy the choice (or the confirmation) outright.
enum class Gone { TheChoice, TheConfirmation };

// Runs the same test once for each popup that can vanish while the confirmation's click is still
// being handled.
class CashbackConfirmDestroyedInsideTest : public CashbackPayoutPopupsTest,
                                           public ::testing::WithParamInterface<Gone> {};

TEST_P(CashbackConfirmDestroyedInsideTest, AnActionThatDestroysAPopupStillLeavesOneDrawQueued) {
  Offer(5, 0);
  // Declared before the action, which captures it by reference. It is still null while Open runs
  // and is set when Open returns, hence the null check inside the action.
  Popup_UI_Cash_Back_Reconfirm* confirm = nullptr;
  auto* choice = Popup_UI_Cash_Back_Choose_Bonus::Open(5);
  driver_.Tick();
  // This handle tests false once its object is destroyed, which a raw pointer cannot tell, so the
  // action never destroys the choice twice.
  const eng::ObjPtr<Popup_UI_Cash_Back_Choose_Bonus> choiceAlive(choice);
  // The action captures locals by reference. That holds because it runs from the click and the
  // ticks below, while this test's frame still exists.
  confirm = Popup_UI_Cash_Back_Reconfirm::Open(5, [&] {
    if (GetParam() == Gone::TheChoice && choiceAlive)
      eng::DestroyImmediate(choiceAlive->GetSceneObject());
    if (GetParam() == Gone::TheConfirmation && confirm)
      eng::DestroyImmediate(confirm->GetSceneObject());
  });
  driver_.Tick();
  // The action runs within this call or the ticks after it and destroys a popup on the spot. Code
  // that continues afterwards may not touch that popup's members, yet the draw must still be
  // queued exactly once.
  confirm->OnClickCollectImmediately();
  driver_.TickFor(1.5);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"5:now"}));
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Reconfirm>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Owners, CashbackConfirmDestroyedInsideTest,
                         ::testing::Values(Gone::TheChoice, Gone::TheConfirmation),
                         [](const ::testing::TestParamInfo<Gone>& info) {
                           // GoogleTest puts this text into the test's name, so it must be unique
                           // for each value and hold only letters, digits or underscores.
                           return std::string(info.param == Gone::TheChoice ? "TheChoice"
                                                                            : "TheConfirmation");
                         });

}  // namespace cashback_payout_popups_test
