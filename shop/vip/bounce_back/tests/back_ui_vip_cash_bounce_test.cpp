// The lobby's VIP cash bounce-back button and the information popup over the loopback game
// server: when the button shows and hides, the owed collect animations and the red dot, the
// refresh on a day change (the pot only while the bounce-back applies to the rank), the rate
// texts, and the information popup with the pot gathered so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/event_lobby_time.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_templates.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "shop/vip/bounce_back/back_ui_vip_cash_bounce.h"
#include "shop/vip/bounce_back/bounce_back_templates.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace back_ui_vip_cash_bounce_test {

namespace S = Corvel::Shared;
namespace VIP = Corvel::UI::VIP;
using Corvel::Data::Manager_Client_Info;

// The fixture for tests that need the lobby's popups: it installs the templates, texts and clock
// they use. Status and RedDot write straight into the client data, while StatusAnswer and Reply
// only stage what the server will say, so a test chooses between a state that is already there and
// one that must first travel through a request.
class BounceBackButtonTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    // The texts come from the test's localisation table.
    Corvel::App::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    // The two times are eight hours apart, as UTC and Pacific standard time are in December. Read
    // that way it is 02:00 Pacific, 22 hours before the next midnight, so the remaining time is
    // under one day and takes the hh:mm:ss form.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                       rt::DateTime(2026, 12, 31, 2, 0, 0));
    // Has the three labels and two rank rows only. The rows are created Bronze first, then Gold,
    // and the rates test expects them back in that order, so a new rank here also changes that
    // test's expected list.
    Template("g-info", "Popup_UI_Vip_Cash_Bounce_Back_Info", [] {
      eng::SceneObject* root = Stretched("Popup_UI_Vip_Cash_Bounce_Back_Info");
      auto* popup = root->AddComponent<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>();
      popup->AccumCash = eng::SceneObject::Create("AccumCash", root)->AddComponent<eng::Label>();
      popup->TimeRemain = eng::SceneObject::Create("TimeRemain", root)->AddComponent<eng::Label>();
      popup->InfoText = eng::SceneObject::Create("InfoText", root)->AddComponent<eng::Label>();
      for (auto tier : {S::VIP_TIER::BRONZE, S::VIP_TIER::GOLD}) {
        eng::SceneObject* rowObject = eng::SceneObject::Create("Row", root);
        auto* row = rowObject->AddComponent<VIP::Info_UI_Vip_Cash_Bounce_Back>();
        row->Tier = tier;
        row->TierTexts.emplace_back(
            eng::SceneObject::Create("Tier", rowObject)->AddComponent<eng::Label>());
        row->ValueTexts.emplace_back(
            eng::SceneObject::Create("Value", rowObject)->AddComponent<eng::Label>());
        row->Selected = eng::SceneObject::Create("Selected", rowObject);
      }
      return root;
    });
    // Gives the League tab test a bar to add, so that it can move between the Shop and League
    // tabs.
    Template("g-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = Stretched("Bottom_Common_Menu");
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    // A bare popup with no content of its own; a test adds it to the base layer just to have some
    // popup open.
    Template("g-blocking", "Blocking", [] {
      eng::SceneObject* root = Stretched("Blocking");
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    // The path must name the same key as the information popup's template above ("g-info"), since
    // opening the popup goes through this setting.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_VIP": {"UIVIPCashBounceBackInfoPopup": "g-info"}})");
    tables_->texts["vip_rank_bronze"] = "Bronze";
    tables_->texts["vip_rank_gold"] = "Gold";
    // The percent sign belongs to the format, so the popup has to fill in a bare number: a rate of
    // 0.1 puts "10" in the placeholder and reads "Your rate: 10%".
    tables_->texts["VIP_Bounceback_Popup_Info_Text_02"] = "Your rate: {0}%";
    Ready();
    UIManager::Instance();
  }

  // Puts the status into the client data without a request, so the counts that Calls returns stay
  // as they were.
  static void Status(bool active, bool forTier, int32_t remainSec) {
    auto status = rt::New<S::Info_Res_Vip_Cash_Bounce_Back>();
    status->isActive = active;
    status->isAvailableVipTier = forTier;
    status->remainSec = remainSec;
    Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back().Apply(status);
  }
  // Changes nothing by itself: the values reach the client data only when something asks the
  // server for the status.
  void StatusAnswer(bool active, bool forTier, int32_t remainSec) {
    S::Info_Res_Vip_Cash_Bounce_Back answer;
    answer.isActive = active;
    answer.isAvailableVipTier = forTier;
    answer.remainSec = remainSec;
    Reply("ILobbyService/GetCashBounceBackInfo", answer);
  }
  // A button on its own object, the shown part under it, its animator recording its states.
  VIP::Back_UI_Vip_Cash_Bounce* Button() {
    eng::SceneObject* object = eng::SceneObject::Create("Back_UI_Vip_Cash_Bounce");
    auto* button = object->AddComponent<VIP::Back_UI_Vip_Cash_Bounce>();
    // Root and SeasonalDecoRoot are the two parts the tests read to see whether the button is
    // shown. ClickButton is not set here, so the tests that tap use the button built by
    // AddBounceBackButton instead.
    button->Root = eng::SceneObject::Create("Root", object);
    button->SeasonalDecoRoot = eng::SceneObject::Create("Deco", object);
    eng::Animator* animator = nullptr;
    // Each call points recorder_ at the newest button's recorder, so it no longer tells anything
    // about a button made earlier.
    recorder_ = popup_stack_fixture::RecordedAnimator(
        object, {VIP::Back_UI_Vip_Cash_Bounce::CollectState}, &animator);
    button->Animator = animator;
    return button;
  }
  // The button reacts inside Apply: tests read the dot and the owed count right after this call,
  // with no tick between.
  static void RedDot(int32_t count) {
    S::RedDotInfo dot;
    dot.reddotType = S::RedDotType::VIP_CASH_BOUNCE_BACK;
    dot.reddot = count;
    Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(
        std::vector<S::RedDotInfo>{dot});
  }
  // Counts every request received for the method so far, not those since the last look. A test
  // that repeats a step must compare with an earlier count or expect the running total.
  std::size_t Calls(const std::string& method) const {
    return Received("ILobbyService/" + method).size();
  }
  // For conditions that depend on an answer from the loopback server. It returns as soon as the
  // condition holds, and false if the time runs out first.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }

  // Null until Button() is called. The League tab test builds its button from the template, so it
  // counts the collect sounds instead of the recorded states.
  popup_stack_fixture::StateRecorder* recorder_ = nullptr;
};

TEST_F(BounceBackButtonTest,
       TheButtonShowsWhileTheBounceBackRunsForTheRankAndHidesOnceItsPeriodIsOver) {
  struct Case {
    const char* name;
    bool active, forTier;
    int32_t remainSec;
    bool shown;
  };
  // Beside the running case, each case turns off just one of the two flags, so a failing trace
  // name tells which flag was ignored.
  const Case cases[] = {
      {"Running", true, true, 3600, true},
      {"NotForTheRank", true, false, 3600, false},
      {"Inactive", false, true, 3600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status(c.active, c.forTier, c.remainSec);
    auto* button = Button();
    driver_.Tick(1);
    EXPECT_EQ(button->IsActive(), c.shown);
    EXPECT_EQ(button->Root->ActiveSelf(), c.shown);
    // The seasonal decoration is the reverse of the button: it shows exactly when the button's
    // root does not.
    EXPECT_EQ(button->SeasonalDecoRoot->ActiveSelf(), !c.shown);
    // Removed at once, so that the next case's status meets only that case's button.
    eng::DestroyImmediate(button->GetSceneObject());
  }
  // A period of 0 seconds is over at once: hidden at the next interval step at the latest.
  Status(true, true, 0);
  // Both flags are true here as in the running case, so nothing but the ended period can hide this
  // button.
  auto* button = Button();
  ASSERT_TRUE(Until([&] { return !button->Root->ActiveSelf(); }));
}

TEST_F(BounceBackButtonTest,
       RedDotsOwedWhileAPopupIsOpenPlayOneAnimationOnceItClosesAndEachDotIsCleared) {
  // Must exist before any animation plays, since the collect sounds are counted from the captured
  // log.
  eng::LogCapture log;
  Status(true, true, 3600);
  auto* button = Button();
  driver_.Tick(1);
  auto* blocking =
      UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-blocking", eUILayer::BASE);
  ASSERT_NE(blocking, nullptr);
  RedDot(1);
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Red_Dot_Info()->GetRedDot(
                S::RedDotType::VIP_CASH_BOUNCE_BACK),
            0)
      << "the button clears the dot it takes";
  // The same count of 1 arrives again, and it still adds a second owed animation because the first
  // dot has been cleared.
  RedDot(1);
  EXPECT_EQ(button->OwedAnimations(), 2u);
  driver_.Tick(30);
  EXPECT_TRUE(recorder_->played.empty()) << "not while a popup is open";
  blocking->Remove();
  ASSERT_TRUE(driver_.TickUntil([&] { return !recorder_->played.empty(); }, 40));
  // The wait above ends at the first animation; these further ticks give a wrong second one time
  // to show up in the record.
  driver_.Tick(20);
  EXPECT_EQ(recorder_->played,
            std::vector<std::string>{VIP::Back_UI_Vip_Cash_Bounce::CollectState});
  const auto asked = SoundsAsked(log);
  EXPECT_EQ(std::count(asked.begin(), asked.end(),
                       std::string(VIP::Back_UI_Vip_Cash_Bounce::CollectSound)),
            1);
  EXPECT_EQ(button->OwedAnimations(), 0u);
  // Each dot's clearing travels to the server: judged once both have arrived.
  EXPECT_TRUE(Until([&] { return Received("ILobbyService/ClearReddot").size() >= 2u; }))
      << Received("ILobbyService/ClearReddot").size() << " clearings received";
}

TEST_F(BounceBackButtonTest,
       TheLeagueTabsButtonShowsWithTheBounceBackAndPlaysOwedCollectsOnlyWhileTheLeagueTabIsShown) {
  eng::LogCapture log;
  namespace L = Corvel::Lobby;
  Status(true, true, 3600);
  // The League tab's page as the client ships it, the bounce-back button on it.
  eng::SceneObject* page = L::Templates::LeagueTab("g-category", "g-card");
  // Uses the shipped template rather than Button(), so ClickButton and the animator are set as the
  // template sets them.
  Corvel::UI::VIP::Templates::AddBounceBackButton(page);
  auto* button = page->GetComponentInChildren<VIP::Back_UI_Vip_Cash_Bounce>(true);
  ASSERT_NE(button, nullptr);
  auto* bar = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bar", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  // Moves away from the League tab first, so that the dots below arrive while the button's page is
  // not the one shown.
  L::Bottom_Common_Menu::MoveTo(L::eLobbyTabType::Shop);
  ASSERT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), L::eLobbyTabType::Shop);
  driver_.Tick(1);
  EXPECT_TRUE(button->Root->ActiveSelf()) << "shown while the bounce-back runs for the rank";
  // Counts how often the collect sound has been asked for since the capture began, which stands
  // for the number of animations started.
  const auto collects = [&] {
    const auto asked = SoundsAsked(log);
    return std::count(asked.begin(), asked.end(),
                      std::string(VIP::Back_UI_Vip_Cash_Bounce::CollectSound));
  };
  RedDot(1);
  RedDot(1);
  EXPECT_EQ(button->OwedAnimations(), 2u);
  driver_.Tick(60);
  EXPECT_EQ(collects(), 0) << "not on the Shop tab";
  L::Bottom_Common_Menu::MoveTo(L::eLobbyTabType::League);
  ASSERT_TRUE(driver_.TickUntil([&] { return collects() > 0; }, 60));
  // Two collects are owed, so a second play would have these ticks to begin before the count is
  // checked.
  driver_.Tick(30);
  EXPECT_EQ(collects(), 1) << "the owed collects play once";
  EXPECT_TRUE(button->Animator->GetCurrentAnimatorStateInfo(0).IsName(
      VIP::Back_UI_Vip_Cash_Bounce::CollectState));
  EXPECT_EQ(button->OwedAnimations(), 0u);

  // A tap opens the information popup from the next pot's answer.
  S::Info_Res_Vip_Cash_Bounce_Back_Next_Pot next;
  next.potValue = rt::Decimal(3);
  Reply("ILobbyService/CashBounceBackNextPotInfo", next);
  button->ClickButton->OnClick().Invoke();
  ASSERT_TRUE(Until([] {
    return UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(
               eUILayer::BASE) != nullptr;
  }));
  EXPECT_EQ(Calls("CashBounceBackNextPotInfo"), 1u);
  // Takes the information popup away before the next step, which looks at the button alone.
  UIManager::Instance()->Remove(
      UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(eUILayer::BASE),
      true);

  // The period over, the button goes at the next interval.
  Status(true, true, 0);
  ASSERT_TRUE(driver_.TickUntil([&] { return !button->Root->ActiveSelf(); }, 60));
  EXPECT_FALSE(button->IsActive());
  eng::Destroy(page);
}

TEST_F(BounceBackButtonTest, AButtonDestroyedByAnEarlierListenerOfItsTapAsksForNothing) {
  Status(true, true, 3600);
  eng::SceneObject* page = eng::SceneObject::Create("Page");
  eng::SceneObject* object = Corvel::UI::VIP::Templates::AddBounceBackButton(page);
  auto* button = object->GetComponent<VIP::Back_UI_Vip_Cash_Bounce>();
  // Fetched before the tap, because the object it belongs to is destroyed while this very event is
  // being invoked.
  eng::Button* tap = button->ClickButton.Get();
  // Listeners run in the order added: this one goes before the button's own (added at start).
  tap->OnClick().AddListener([object] { eng::DestroyImmediate(object); });
  // This tick runs the button's start, which adds its own listener. It has to come after the
  // listener above is added, or the order under test would be reversed.
  driver_.Tick(1);
  // A handle that turns false once the button is destroyed, so it can be checked after the tap,
  // when the raw pointer may no longer be used.
  eng::ObjPtr<VIP::Back_UI_Vip_Cash_Bounce> held(button);
  tap->OnClick().Invoke();
  EXPECT_FALSE(held);
  driver_.Tick(10);
  EXPECT_EQ(Calls("CashBounceBackNextPotInfo"), 0u);
  eng::Destroy(page);
}

TEST_F(BounceBackButtonTest, ARedDotWhileTheButtonIsHiddenIsClearedAndOwesNothing) {
  Status(false, true, 3600);
  auto* button = Button();
  driver_.Tick(1);
  // The status is inactive, so the button is hidden. The dot must still be cleared here and on the
  // server, but must not leave an animation that would play when the button shows again later.
  RedDot(1);
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Red_Dot_Info()->GetRedDot(
                S::RedDotType::VIP_CASH_BOUNCE_BACK),
            0);
  EXPECT_EQ(button->OwedAnimations(), 0u);
  ASSERT_TRUE(Until([&] { return !Received("ILobbyService/ClearReddot").empty(); }));
}

TEST_F(BounceBackButtonTest, ADayChangeRefreshesTheStatusAndOnlyForTheRankFetchesAndOffersThePot) {
  struct Case {
    const char* name;
    bool forTier;
    bool potFetched;
  };
  // The order matters: the pot requests are counted in total, so the case that expects 0 has to
  // run before the one that expects 1. It also leaves the button hidden, so the second case shows
  // that a hidden button still refreshes and comes back.
  const Case cases[] = {{"OutsideTheRank", false, false}, {"ForTheRank", true, true}};
  S::Info_Res_Vip_Cash_Bounce_Back_Pot pot;
  pot.potClaimType = S::CASH_BOUNCE_BACK_CLAIM_TYPE::FREE;
  pot.potDate = rt::NStr("2026-12-30");
  pot.potValue = rt::Decimal(4);
  // The pot's answer is ready in both cases, so when no request arrives it is because the client
  // did not ask, not because there was nothing to get.
  Reply("ILobbyService/CashBounceBackPotInfo", pot);
  Status(true, true, 3600);
  auto* button = Button();
  driver_.Tick(3);  // the day watcher has started
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusAnswer(true, c.forTier, 7200);
    // Taken before the day change, so the wait below sees a new request even though the earlier
    // case has already made one.
    const std::size_t statusBefore = Calls("GetCashBounceBackInfo");
    auto* days = Corvel::App::Event_Lobby_Time::Instance();
    // Moves the remembered day back by one instead of moving the clock on; Check then finds that
    // the day differs and announces the change.
    days->SetLastTimePstDay(days->LastTimePstDay().AddDays(-1));
    days->Check();
    ASSERT_TRUE(Until([&] { return Calls("GetCashBounceBackInfo") > statusBefore; }));
    // The status answer and, for the rank, the pot come back over the loopback server in real
    // time: a loaded machine may need more than a few frames for them.
    const auto& pot = Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back_Pot();
    // The result is not asserted, because the separate expectations below tell which of the three
    // parts did not arrive.
    Until([&] {
      return button->IsActive() == c.forTier &&
             Calls("CashBounceBackPotInfo") == (c.potFetched ? 1u : 0u) &&
             pot.IsReservedEvent == c.potFetched;
    });
    // Further ticks after everything has arrived, so that a second pot request would be counted as
    // well.
    driver_.Tick(20);
    EXPECT_EQ(button->IsActive(), c.forTier);
    EXPECT_EQ(Calls("CashBounceBackPotInfo"), c.potFetched ? 1u : 0u);
    const auto& held = Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back_Pot();
    EXPECT_EQ(held.Get() != nullptr, c.potFetched);
    EXPECT_EQ(held.IsReservedEvent, c.potFetched) << "the pot's offer is queued once";
  }
}

TEST_F(BounceBackButtonTest,
       AButtonDestroyedWhileItsRefreshIsOutLeavesTheStatusAppliedAndNothingElse) {
  Status(true, true, 3600);
  auto* button = Button();
  driver_.Tick(1);
  S::Info_Res_Vip_Cash_Bounce_Back answer;
  answer.isActive = true;
  answer.isAvailableVipTier = false;
  answer.remainSec = 50;
  // Answers with 50 seconds where the button started from 3600, so the value shows that this
  // answer was applied. Handle takes the path with a leading slash, unlike Reply.
  rpc_.Handle(
      "/ILobbyService/GetCashBounceBackInfo",
      [body = eng::MessagePackSerializer::Serialize(answer)](const testing_support::RpcRequest&) {
        return testing_support::RpcReply{0, "", body, 200};
      });
  button->InfoUpdateAsync();
  // One tick between starting the refresh and destroying the button, so that the button goes while
  // its refresh is still under way.
  driver_.Tick(1);
  eng::DestroyImmediate(button->GetSceneObject());
  // Watches the client data, since the button that asked is already gone.
  ASSERT_TRUE(Until([] {
    const auto& status = Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back().Get();
    return status && status->remainSec == 50;
  }));
  EXPECT_EQ(Calls("CashBounceBackPotInfo"), 0u);
}

TEST(BounceBackRateTextTest, ARateShowsInPercentWithUpToTwoDecimalsAndZeroAsADash) {
  struct Case {
    const char* rate;
    const char* text;
  };
  // The rates are parsed from text to keep them exact. 0.12345 is 12.345 percent, halfway between
  // 12.34 and 12.35, and must go up; rounding halves to the even digit would give 12.34.
  const Case cases[] = {
      {"0", "-"}, {"0.1", "10%"}, {"0.015", "1.5%"}, {"0.12345", "12.35%"}, {"1", "100%"}};
  for (const Case& c : cases)
    EXPECT_EQ(VIP::BounceBackRateText(rt::Decimal::Parse(c.rate)), c.text) << c.rate;
}

TEST_F(BounceBackButtonTest,
       TheInformationPopupShowsTheNextPotTheRatesAndThePlayersRankAndClearsTheRateDot) {
  auto vip = rt::New<S::VipInfo>();
  vip->VipTier = S::VIP_TIER::GOLD;
  // The benefits are optional and start out empty, so they must be created before the two Set
  // calls below reach into them.
  vip->dicBenefits.emplace();
  auto bronze = rt::New<S::Benefits_Vip>();
  bronze->vipBounceBackRate = rt::Decimal::Parse("0.015");
  auto gold = rt::New<S::Benefits_Vip>();
  gold->vipBounceBackRate = rt::Decimal::Parse("0.1");
  vip->dicBenefits->Set(S::VIP_TIER::BRONZE, bronze);
  vip->dicBenefits->Set(S::VIP_TIER::GOLD, gold);
  Manager_Client_Info::Instance().Apply(vip);
  S::RedDotInfo rate;
  // A different dot type from the one the lobby button takes: this one is cleared by opening the
  // popup, not by the button.
  rate.reddotType = S::RedDotType::VIP_CASH_BOUNCE_BACK_RATE;
  rate.reddot = 1;
  Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(std::vector<S::RedDotInfo>{rate});
  S::Info_Res_Vip_Cash_Bounce_Back_Next_Pot next;
  next.potValue = rt::Decimal::Parse("12.5");
  Reply("ILobbyService/CashBounceBackNextPotInfo", next);
  VIP::Popup_UI_Vip_Cash_Bounce_Back_Info::Open();
  ASSERT_TRUE(Until([] {
    return UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(
               eUILayer::BASE) != nullptr;
  }));
  auto* popup =
      UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(eUILayer::BASE);
  EXPECT_EQ(popup->AccumCash->Text(), "$12.50");
  EXPECT_EQ(popup->InfoText->Text(), "Your rate: 10%");
  // Checked only for being filled, as the exact text depends on the running clock.
  EXPECT_FALSE(popup->TimeRemain->Text().empty());
  std::vector<std::string> rows;
  for (auto* row :
       popup->GetSceneObject()->GetComponentsInChildren<VIP::Info_UI_Vip_Cash_Bounce_Back>()) {
    // Joins a row into one string, with " *" when its selection mark is on. The player's rank is
    // Gold, so only that row may carry the mark.
    rows.push_back(row->TierTexts[0]->Text() + " " + row->ValueTexts[0]->Text() +
                   (row->Selected->ActiveSelf() ? " *" : ""));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"Bronze 1.5%", "Gold 10% *"}));
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Red_Dot_Info()->GetRedDot(
                S::RedDotType::VIP_CASH_BOUNCE_BACK_RATE),
            0);
}

TEST_F(BounceBackButtonTest,
       TheInformationPopupStatesThePlayersRateAsAPercentWithoutTrailingZeros) {
  struct Case {
    const char* rate;
    const char* text;
  };
  // "0.10" must read the same as "0.1", with no zeros left over from how the rate was written. A
  // rate of 0 reads "0%" here, while the rank rows write it as "-".
  const Case cases[] = {{"0.1", "Your rate: 10%"},    {"0.125", "Your rate: 12.5%"},
                        {"0.015", "Your rate: 1.5%"}, {"0.10", "Your rate: 10%"},
                        {"0", "Your rate: 0%"},       {"0.12345", "Your rate: 12.35%"}};
  S::Info_Res_Vip_Cash_Bounce_Back_Next_Pot next;
  next.potValue = rt::Decimal(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    auto vip = rt::New<S::VipInfo>();
    vip->VipTier = S::VIP_TIER::GOLD;
    vip->dicBenefits.emplace();
    auto gold = rt::New<S::Benefits_Vip>();
    gold->vipBounceBackRate = rt::Decimal::Parse(c.rate);
    vip->dicBenefits->Set(S::VIP_TIER::GOLD, gold);
    // Replaces the whole VIP record, so the rate of the case before cannot remain.
    Manager_Client_Info::Instance().Apply(vip);
    Reply("ILobbyService/CashBounceBackNextPotInfo", next);
    VIP::Popup_UI_Vip_Cash_Bounce_Back_Info::Open();
    ASSERT_TRUE(Until([] {
      return UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(
                 eUILayer::BASE) != nullptr;
    }));
    auto* popup =
        UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(eUILayer::BASE);
    EXPECT_EQ(popup->InfoText->Text(), c.text);
    UIManager::Instance()->Remove(popup, true);
    // Waits until the popup is really gone. Otherwise the next case's wait could be met at once by
    // the old popup, and its old text would be compared.
    ASSERT_TRUE(Until([] {
      return UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(
                 eUILayer::BASE) == nullptr;
    }));
  }
}

TEST_F(BounceBackButtonTest, ARefusedNextPotOpensNoInformationPopup) {
  S::Info_Res_Vip_Cash_Bounce_Back_Next_Pot next;
  // The answer does arrive, but carries an error code, so the refusal is the server's and not a
  // lost connection.
  next.errorCode = S::ErrorCode::INVALID_PARAM;
  Reply("ILobbyService/CashBounceBackNextPotInfo", next);
  VIP::Popup_UI_Vip_Cash_Bounce_Back_Info::Open();
  ASSERT_TRUE(Until([&] { return Calls("CashBounceBackNextPotInfo") == 1; }));
  // The wait above ends when the request reaches the server; these ticks let the answer come back,
  // so a popup opened by mistake would be found.
  driver_.Tick(10);
  EXPECT_EQ(
      UIManager::Instance()->GetUIBase<VIP::Popup_UI_Vip_Cash_Bounce_Back_Info>(eUILayer::BASE),
      nullptr);
}

}  // namespace back_ui_vip_cash_bounce_test
