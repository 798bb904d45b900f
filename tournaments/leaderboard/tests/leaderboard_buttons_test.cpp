// The room leaderboard's bottom buttons as the player sees them and what their presses do:
// collect and OK by level and status, the advert refund with its count, play again by league
// kind, the spin-and-go countdown and advert, the collect advert gate with the collect count and
// the win missions, one collect per press while the advert shows, the pending tooltip and the
// room id copied to the clipboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "tournaments/leaderboard/tests/leaderboard_fixture.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace leaderboard_buttons_test {

using namespace leaderboard_fixture;
namespace Ev = Corvel::Outgame::Event;

class LeaderboardButtonsTest : public LeaderboardTest {
 protected:
  static void SetAdRefunds(int32_t used, int32_t max) {
    // A new object is set as a whole, so nothing from an earlier case remains in the refund
    // counts.
    auto refund = rt::New<S::AdRefundInfo>();
    refund->refundCount = used;
    refund->refundMax = max;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Set(refund);
  }
  // Closes through the popup's own close handler and ticks three frames, so that one case's popup
  // is gone before the next case opens another.
  void Close(Popup_UI_Leaderboard* popup) {
    popup->OnClickClose();
    driver_.Tick(3);
  }
  // Invokes the click listeners directly instead of sending a pointer event, so whether a button
  // is shown or interactable has to be checked separately.
  static void Press(const eng::ObjPtr<eng::Button>& button) { button->OnClick().Invoke(); }
};

TEST_F(LeaderboardButtonsTest, CollectAndOkFollowTheLevelAndTheStatusWithoutPlayAgain) {
  struct Case {
    int32_t level;
    S::GameRoomStatus status;
    bool ok;
    bool collect;
  };
  // With a closed room, level 1 gets collect and level 10 gets OK, so the level decides there.
  // With a room to collect, level 10 gets collect as well, so that status outweighs the level.
  for (const Case& c : {Case{1, S::GameRoomStatus::CLOSE, false, true},
                        Case{10, S::GameRoomStatus::CLOSE, true, false},
                        Case{10, S::GameRoomStatus::COLLECT, false, true}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(static_cast<int>(c.status)));
    SetLevel(c.level);
    League(S::LEAGUE_CATEGORY::BASIC);
    Popup_UI_Leaderboard* popup = Open(Room(c.status, {Result(kMe, 2, 10)}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Active(popup->OkButton), c.ok);
    EXPECT_EQ(Active(popup->CollectButton), c.collect);
    EXPECT_FALSE(Active(popup->PlayAgainButton));
    EXPECT_FALSE(Active(popup->CloseButton));
    Close(popup);
  }
}

TEST_F(LeaderboardButtonsTest, PlayAgainIsOfferedAfterAGameExceptInFriendAndTimeGuaranteedLeagues) {
  struct Case {
    S::LEAGUE_CATEGORY category;
    bool gameEnd;
    bool playAgain;
  };
  // The second case differs from the first only in the game-end flag, which shows that a basic
  // league opened without a finished game offers no play again. The other two keep the flag set,
  // so their category alone withholds it.
  for (const Case& c :
       {Case{S::LEAGUE_CATEGORY::BASIC, true, true}, Case{S::LEAGUE_CATEGORY::BASIC, false, false},
        Case{S::LEAGUE_CATEGORY::FRIENDS, true, false},
        Case{S::LEAGUE_CATEGORY::TIME_GUARANTEED, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.category));
    League(c.category);
    Popup_UI_Leaderboard* popup =
        Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}), c.gameEnd);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Active(popup->PlayAgainButton), c.playAgain);
    EXPECT_EQ(popup->CanPlayAgain(), c.playAgain);
    EXPECT_FALSE(Active(popup->PlayAgainPendingButton));
    Close(popup);
  }
}

TEST_F(LeaderboardButtonsTest, AClosedRoomOffersTheAdvertRefundWhileRefundsAreLeft) {
  ApplyLobby(true);
  League(S::LEAGUE_CATEGORY::BASIC);
  // 2 of 3 used leaves one refund and the text "(2 / 3)", which counts the used ones; 3 of 3
  // leaves none. The close button stands in when no refund is offered.
  for (int32_t used : {2, 3}) {
    SCOPED_TRACE(used);
    SetAdRefunds(used, 3);
    Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}), true);
    ASSERT_NE(popup, nullptr);
    const bool offered = used == 2;
    EXPECT_EQ(Active(popup->RefundButton), offered);
    for (const auto& mark : popup->RefundAdsObjs) EXPECT_EQ(Active(mark), offered);
    if (offered) {
      EXPECT_EQ(popup->AdRefundCountText->Text(), "(2 / 3)");
    }
    EXPECT_EQ(Active(popup->CloseButton), !offered);
    Close(popup);
  }
}

TEST_F(LeaderboardButtonsTest,
       TheSpinAndGoCountdownRunsOneSecondPastTheNextOpeningThenReevaluates) {
  constexpr int32_t kSpinGo = Corvel::Data::Info_User_Local::RozedLeagueSpinGoTwoDollars;
  League(S::LEAGUE_CATEGORY::SPIN_N_GO, kSpinGo);
  // Each spin-and-go league keeps its own battle count, advert count and opening time, and these
  // are the keys of the league opened here. With two adverts already watched, no further advert is
  // offered and the plain countdown shows.
  Keys().SetLeagueSpinGoBattleCountID1001016(1);
  Keys().SetLeagueSpinGoWatchAdCountID1001016(2);
  Keys().SetLeagueSpinGoNextOpenTimeID1001016(Game::Manager_Time::Instance().GetCurrentTime() +
                                              rt::TimeSpan::FromSeconds(30));
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}, kSpinGo), true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->SpinGoBtn));
  EXPECT_TRUE(Active(popup->CashTimer)) << "two adverts watched: the plain countdown";
  EXPECT_FALSE(Active(popup->SpinGoWatchAd));
  EXPECT_TRUE(popup->CashTimer->IsRunning());
  // 300 ticks of 0.1 s bring the clock to the opening time itself. The countdown runs one second
  // longer, to 31 s, so the button must still be there.
  driver_.Tick(300);  // 30 s
  EXPECT_TRUE(Active(popup->SpinGoBtn)) << "still counting at 30 s";
  driver_.Tick(15);  // 31.5 s
  EXPECT_FALSE(Active(popup->SpinGoBtn)) << "re-evaluated once the countdown ended";
  EXPECT_TRUE(Active(popup->PlayAgainButton));
}

TEST_F(LeaderboardButtonsTest, TheSpinAndGoAdvertOpensTheLeagueAgainAtOnce) {
  constexpr int32_t kSpinGo = Corvel::Data::Info_User_Local::RozedLeagueSpinGoFiveDollars;
  League(S::LEAGUE_CATEGORY::SPIN_N_GO, kSpinGo);
  Keys().SetLeagueSpinGoBattleCountID1001017(1);
  // No advert watched yet, so the advert button is offered instead of the plain countdown that the
  // two watched adverts gave.
  Keys().SetLeagueSpinGoWatchAdCountID1001017(0);
  // Ten minutes ahead, far beyond the few ticks run here, so play again can only come back through
  // the advert and not because the time ran out.
  Keys().SetLeagueSpinGoNextOpenTimeID1001017(Game::Manager_Time::Instance().GetCurrentTime() +
                                              rt::TimeSpan::FromMinutes(10));
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}, kSpinGo), true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->SpinGoWatchAd));
  EXPECT_TRUE(popup->SpinGoCashButton->Interactable());
  ads_->rewardedResults = {true};
  Press(popup->SpinGoCashButton);
  driver_.Tick(3);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{15});
  // The watched advert adds one to its count, sets the battles back to 0 and clears the opening
  // time to the minimum date, which together open the league at once.
  EXPECT_EQ(Keys().LeagueSpinGoWatchAdCountID1001017(), 1);
  EXPECT_EQ(Keys().LeagueSpinGoBattleCountID1001017(), 0);
  EXPECT_EQ(Keys().LeagueSpinGoNextOpenTimeID1001017(), rt::DateTime::MinValue());
  EXPECT_EQ(Keys().LeagueSpinGoWatchAdCountID1001016(), 0) << "the other league's set stays";
  EXPECT_FALSE(Active(popup->SpinGoBtn));
  EXPECT_TRUE(Active(popup->PlayAgainButton));
}

// A free-roll league's play again, by its entry fee: the free, gem or cash button alone, with its
// caption while plays are left, and once they are used up its countdown to the settlement in the
// caption's place, the button closed until then.
TEST_F(LeaderboardButtonsTest, AFreeRollLeaguesPlayAgainShowsItsCaptionOrItsCountdownByItsFee) {
  struct Case {
    const char* name;
    int32_t gemFee;
    int32_t cashFee;
    int32_t playsLeft;
    int kind;  // 0 free, 1 gem, 2 cash
  };
  for (const Case& c : {Case{"free", 0, 0, 1, 0}, Case{"gem", 10, 0, 2, 1},
                        Case{"cash", 0, 2, 1, 2}, Case{"gem used up", 10, 0, 0, 1}}) {
    SCOPED_TRACE(c.name);
    // The returned league is edited before the popup opens, because the buttons are chosen from
    // its fees and remaining plays.
    auto league = League(S::LEAGUE_CATEGORY::FREE_ROLL);
    league->Value()->EntryFeeGem = c.gemFee;
    league->Value()->EntryFeeCash = rt::Decimal(c.cashFee);
    league->Value()->Info_Free_Roll = rt::New<S::Info_Free_Roll>();
    league->Value()->Info_Free_Roll->enablePlayCount = c.playsLeft;
    // Placed 60 s ahead so that the used-up case has time left to count down while it is examined.
    league->Value()->Info_Free_Roll->settlementDateTime =
        Game::Manager_Time::Instance().GetCurrentTime() + rt::TimeSpan::FromSeconds(60);
    Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}), true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->FreeRollButtonRoot));
    // This array and the two after it share one order, free, gem, cash, which is also the
    // numbering of Case::kind; changing one means changing all of them.
    const eng::ObjPtr<eng::Button> buttons[] = {popup->FreeRollFreeButton, popup->FreeRollGemButton,
                                                popup->FreeRollCashButton};
    const eng::ObjPtr<eng::Label> texts[] = {
        popup->FreeRollFreePlayText, popup->FreeRollGemPlayText, popup->FreeRollCashPlayText};
    const eng::ObjPtr<Component_Corvel_Timer> timers[] = {
        popup->FreeRollFreeTimer, popup->FreeRollGemTimer, popup->FreeRollCashTimer};
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(kind);
      ASSERT_NE(buttons[kind], nullptr);
      EXPECT_EQ(Active(buttons[kind]), kind == c.kind);
    }
    const bool usedUp = c.playsLeft < 1;
    ASSERT_NE(texts[c.kind], nullptr);
    ASSERT_NE(timers[c.kind], nullptr);
    EXPECT_EQ(buttons[c.kind]->Interactable(), !usedUp);
    EXPECT_EQ(Active(texts[c.kind]), !usedUp);
    // The caption keeps its text even when it is hidden behind the countdown, so this holds in the
    // used-up case too.
    EXPECT_EQ(texts[c.kind]->Text(), "Play again");
    EXPECT_EQ(Active(timers[c.kind]), usedUp);
    EXPECT_EQ(timers[c.kind]->IsRunning(), usedUp);
    if (usedUp) {
      ASSERT_NE(timers[c.kind]->_RemainTime, nullptr);
      EXPECT_FALSE(timers[c.kind]->_RemainTime->Text().empty()) << "the countdown reads its time";
    }
    Close(popup);
  }
}

// The collect count is the flow's to raise once the server granted the collect
// (leaderboard_collect_flow_test.cpp): the button's press alone leaves it.
TEST_F(LeaderboardButtonsTest, ACollectPastFourNeedsTheCollectAdvertThenCallsBack) {
  ApplyLobby(false);
  League(S::LEAGUE_CATEGORY::BASIC);
  // Five is the first count past four, where collecting starts to need an advert.
  Keys().SetLeagueCollectCount(5);
  int collects = 0;
  Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::COLLECT, {Result(kMe, 1, 10)}), false,
                                     [&](Corvel::UIKit::UICorvelPopup*) { ++collects; });
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->AdIcon));
  // Answers the one advert request as watched; the callback then has to run exactly once.
  ads_->rewardedResults = {true};
  Press(popup->CollectButton);
  driver_.Tick(3);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{12});
  EXPECT_EQ(collects, 1);
  EXPECT_EQ(Keys().LeagueCollectCount(), 5) << "nothing granted yet";
}

TEST_F(LeaderboardButtonsTest,
       PressesWhileTheCollectAdvertShowsCollectOnceAndAnUnwatchedAdvertFreesTheButton) {
  ApplyLobby(false);
  League(S::LEAGUE_CATEGORY::BASIC);
  Keys().SetLeagueCollectCount(5);
  int collects = 0;
  Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::COLLECT, {Result(kMe, 1, 10)}), false,
                                     [&](Corvel::UIKit::UICorvelPopup*) { ++collects; });
  ASSERT_NE(popup, nullptr);
  // The advert is kept unanswered, so the presses that follow fall while it is still showing.
  ads_->holdRequests = true;
  Press(popup->CollectButton);
  driver_.Tick(2);
  Press(popup->CollectButton);
  // OK is pressed as well because it must not become a second way to collect while the advert for
  // the first press is out.
  Press(popup->OkButton);
  driver_.Tick(2);
  while (ads_->Release(true)) driver_.Tick();
  driver_.Tick(3);
  EXPECT_EQ(collects, 1) << "one claim for one advert";
  // The later presses asked for no advert of their own, so only one was there to release.
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);

  ads_->holdRequests = false;
  // The next advert counts as not watched: the press must leave the collect count at 1 and still
  // free the button for another try.
  ads_->rewardedResults = {false};
  // The waiting-advert popup has no window here: it fails at once.
  eng::LogCapture logs;
  Press(popup->CollectButton);
  driver_.Tick(3);
  EXPECT_EQ(collects, 1);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  ads_->rewardedResults = {true};
  Press(popup->CollectButton);
  driver_.Tick(3);
  EXPECT_EQ(collects, 2) << "the popup stays usable after an advert not watched";
}

TEST_F(LeaderboardButtonsTest, PlayAgainClosesAndQueuesTheLeaguesEntryAtTheFront) {
  League(S::LEAGUE_CATEGORY::BASIC);
  auto* events = Ev::Manager_Event::Instance();
  events->SetCanRaiseEvent(true);
  // Handling is stopped while raising stays allowed, so events remain in the queue where their
  // order can be read.
  events->StopHandleEvent();
  // One event is queued beforehand; without it, the front and the back of the queue would be the
  // same place.
  events->RaiseEvent(std::make_shared<Ev::Event_Auto_Rate_Us>());
  Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}), true);
  ASSERT_NE(popup, nullptr);
  Press(popup->PlayAgainButton);
  // The popup closes over several frames before it queues the entry, so the test ticks until both
  // events are stored, at most 100 times.
  ASSERT_TRUE(driver_.TickUntil([&] { return events->Stored().size() == 2u; }, 100));
  EXPECT_EQ(Shown(), nullptr);
  auto enter = std::dynamic_pointer_cast<Ev::Event_Enter_Game>(events->Stored().front());
  ASSERT_NE(enter, nullptr) << "at the front of the queue";
  EXPECT_EQ(enter->LeagueId, 7);
  EXPECT_TRUE(enter->IsRaisedbyPlayAgain);
  EXPECT_EQ(enter->Entry, Ev::Event_Enter_Game::EntryPoint::PlayAgain);
  events->CancelAll();
}

TEST_F(LeaderboardButtonsTest, TheTutorialLeaguesCollectIsLoggedAsAGuideStep) {
  ApplyLobby(false);
  League(S::LEAGUE_CATEGORY::BASIC);
  auto room = Room(S::GameRoomStatus::COLLECT, {Result(kMe, 1, 10)});
  // The room alone is given the tutorial category while the league stays BASIC, so the guide step
  // has to follow from the room.
  room->category = static_cast<int32_t>(S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  Popup_UI_Leaderboard* popup = Open(room, false, [](Corvel::UIKit::UICorvelPopup*) {});
  ASSERT_NE(popup, nullptr);
  // Capturing starts after the popup is open, so the lines found come from the press and not from
  // the opening.
  eng::LogCapture logs;
  Press(popup->CollectButton);
  driver_.Tick(2);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "complete_guide"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "claim_voziz_reward"));
}

TEST_F(LeaderboardButtonsTest,
       ThePendingMarkShowsTheLimitTooltipAndCopyPutsTheRoomIdOnTheClipboard) {
  auto league = League(S::LEAGUE_CATEGORY::BASIC);
  // A league closed to entry puts the pending mark in the place of play again, and the limit set
  // next becomes the tooltip's argument.
  league->Value()->IsAvailableEntry = false;
  league->Value()->LimitPendingRoomCount = 3;
  Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 2, 10)}), true);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Active(popup->PlayAgainPendingButton));
  EXPECT_FALSE(Active(popup->PlayAgainButton));
  Press(popup->PlayAgainPendingButton);
  driver_.Tick();
  ASSERT_TRUE(popup->PendingToolTip);
  EXPECT_EQ(popup->PendingToolTip->Desc->Text(), "lobby_league_banner_limit_play_button_tooltip 3");

  // Known content goes in first, so a copy that did nothing would leave "kept" and fail.
  eng::Clipboard::SetText("kept");
  popup->OnClickCopyRoomId();
  EXPECT_EQ(eng::Clipboard::Text(), "room-1");
}

TEST_F(LeaderboardButtonsTest, APopupDestroyedInsideItsCollectOrRefundStopsQuietly) {
  ApplyLobby(true);
  League(S::LEAGUE_CATEGORY::BASIC);
  SetAdRefunds(0, 3);
  struct Case {
    const char* name;
    S::GameRoomStatus status;
    bool destroyWhileAdvertShows;
  };
  // Two cases destroy the popup from inside its own callback, the other two while an advert is
  // showing. Both ways are tried on a collect and on a refund.
  for (const Case& c : {Case{"collect callback", S::GameRoomStatus::COLLECT, false},
                        Case{"collect advert", S::GameRoomStatus::COLLECT, true},
                        Case{"refund callback", S::GameRoomStatus::REFUND, false},
                        Case{"advert refund", S::GameRoomStatus::CLOSE, true}}) {
    SCOPED_TRACE(c.name);
    // 5 sends the collect through the advert and 0 lets it go straight to the callback, so the
    // count selects which path the case takes.
    Keys().SetLeagueCollectCount(c.destroyWhileAdvertShows ? 5 : 0);
    // Reads as empty once the popup is destroyed, so it can be checked after that, when the raw
    // pointer must no longer be used.
    eng::ObjPtr<Popup_UI_Leaderboard> handle;
    int calls = 0;
    Popup_UI_Leaderboard* popup =
        Open(Room(c.status, {Result(kMe, 1, 10)}), true, [&](Corvel::UIKit::UICorvelPopup* p) {
          ++calls;
          eng::DestroyImmediate(p->GetSceneObject());
        });
    ASSERT_NE(popup, nullptr);
    handle = popup;
    ads_->holdRequests = c.destroyWhileAdvertShows;
    if (c.status == S::GameRoomStatus::CLOSE) {
      Press(popup->RefundButton);
    } else {
      // Presses whichever of the two buttons this status shows, so the collect and the refund
      // cases can share one path.
      Press(popup->CollectButton.Get()->GetSceneObject()->ActiveSelf() ? popup->CollectButton
                                                                       : popup->RefundButton);
    }
    driver_.Tick(2);
    if (c.destroyWhileAdvertShows) {
      ASSERT_TRUE(handle);
      // Destroyed first and released afterwards, so the advert's result arrives when there is no
      // popup left to act on it.
      eng::DestroyImmediate(handle->GetSceneObject());
      ads_->holdRequests = false;
      ads_->Release(true);
    }
    driver_.Tick(3);
    EXPECT_FALSE(handle);
    // The callback cases get their single call, the one that destroys the popup. The advert cases
    // get none, although the advert was reported as watched.
    EXPECT_EQ(calls, c.destroyWhileAdvertShows ? 0 : 1);
  }
}

}  // namespace leaderboard_buttons_test
