// The room leaderboard as the player sees it: the ranked rows (ties, unranked players last,
// the own entry first among its rank, placeholders for open seats, paused players), the
// layout by room status, the room id, the winner effect and sound, the own-row banner, the
// pull-down reload against a loopback game server, and the back key under the touch blocker.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "account/profile/icon_ui_achievement.h"
#include "account/profile/ui_emoji.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_event_data.h"
#include "lobby/manager_lobby_event.h"
#include "outgame/replay_popups.h"
#include "services/plugins_provider.h"
#include "tournaments/leaderboard/tests/leaderboard_fixture.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace leaderboard_popup_test {

using namespace leaderboard_fixture;

class LeaderboardPopupTest : public LeaderboardTest {
 protected:
  // The ticks after the press let the popup go away before a loop opens the next one, so look-ups
  // by type do not find the old one.
  void Close(Popup_UI_Leaderboard* popup) {
    popup->OnClickClose();
    driver_.Tick(3);
  }
  // Pulls the list down past its refresh point and lets go.
  static void Pull(Popup_UI_Leaderboard* popup) {
    Controller_UI_Leaderboard_Infinity_Scroll_View* list =
        popup->LeaderboardScrollViewController.Get();
    eng::PointerEventData data;
    data.position = {540, 1200};
    list->OnBeginDrag(data);
    // The content is moved by hand between the start of the drag and the drag event, so that the
    // event already finds the list 40 past its refresh point. The release then starts the reload;
    // without the drag event in between, the list would have no chance to notice the pull.
    list->ScrollView()->ContentsRectTransform()->SetAnchoredPosition(
        {0, list->GetRefreshStopPos().y - 40.0f});
    data.position = {540, 900};
    list->OnDrag(data);
    list->OnEndDrag(data);
  }
};

TEST_F(LeaderboardPopupTest, RepeatedScoresTieTheirRankExceptInAFreeRollLeague) {
  for (S::LEAGUE_CATEGORY category : {S::LEAGUE_CATEGORY::BASIC, S::LEAGUE_CATEGORY::FREE_ROLL}) {
    SCOPED_TRACE(static_cast<int>(category));
    // The league is registered again before each opening, since its category is what decides
    // whether repeated scores tie. The rooms of both passes are the same.
    League(category);
    Popup_UI_Leaderboard* popup = Open(Room(
        S::GameRoomStatus::CLOSE, {Result("a", 1, 100), Result("b", 1, 100), Result("c", 3, 90)}));
    ASSERT_NE(popup, nullptr);
    const auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 3u);
    const bool tied = category != S::LEAGUE_CATEGORY::FREE_ROLL;
    EXPECT_EQ(cells[0]->IsTie, tied);
    EXPECT_EQ(cells[1]->IsTie, tied);
    EXPECT_FALSE(cells[2]->IsTie) << "rank 3 repeats no score";
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, UnrankedPlayersSortLastAndTheOwnEntryLeadsItsRank) {
  // The entries come in mixed up on purpose. Rank 0 means unranked and would lead a plain numeric
  // sort, yet z has to end last. The own entry follows a in the input with the same rank and
  // score, so its place before a cannot come from the input order.
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE,
                {Result("z", 0, 0), Result("a", 2, 50), Result(kMe, 2, 50), Result("b", 1, 80)}));
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> order;
  for (const auto& cell : Cells(popup)) order.push_back(cell->accountUlid.Value());
  EXPECT_EQ(order, (std::vector<std::string>{"b", kMe, "a", "z"}));
  EXPECT_TRUE(Cells(popup)[1]->IsMe);
}

// The shipped rows of a finished room read each player's name and score, with the own row
// highlighted and a pressable replay button.
TEST_F(LeaderboardPopupTest, TheShippedRowsShowEachPlayersNameAndScore) {
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100), Result("b", 2, 90)}));
  ASSERT_NE(popup, nullptr);
  driver_.Tick(3);
  std::vector<std::string> shown;
  std::vector<eng::Component*> rows;
  // Held in a std::function because the walk calls itself for the children; the lambda refers to
  // the variable by reference, so it may run only while that variable lives. A fatal assertion
  // inside leaves just the current call, and the walk goes on with the siblings.
  std::function<void(eng::SceneObject*)> collect = [&](eng::SceneObject* object) {
    // A row counts when it is visible in the hierarchy and holds a result; rows that are inactive
    // or not filled would add texts no player sees.
    if (auto* row = object->GetComponent<Corvel::UI::Results::Component_UI_Leaderboard_Ranking>();
        row && object->ActiveInHierarchy() && row->ResultInfo()) {
      ASSERT_NE(row->NameText.Get(), nullptr);
      ASSERT_NE(row->ScoreText.Get(), nullptr);
      EXPECT_TRUE(row->NameText->GetSceneObject()->ActiveInHierarchy());
      EXPECT_TRUE(row->ScoreText->GetSceneObject()->ActiveInHierarchy());
      shown.push_back(row->NameText->Text() + " " + row->ScoreText->Text());
    }
    for (eng::SceneObject* child : object->Children()) collect(child);
  };
  collect(popup->GetSceneObject());
  // The walk follows the object tree, whose order need not be the ranking, so the texts are sorted
  // before they are compared.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"player a 100", "player b 90"}));
  Close(popup);
}

TEST_F(LeaderboardPopupTest, OpenSeatsOfAnUnfinishedRoomShowPlaceholders) {
  struct Case {
    S::GameRoomStatus status;
    std::size_t placeholders;
    S::PlayerStatus shown;
  };
  for (const Case& c :
       {Case{S::GameRoomStatus::PENDING, 3, S::PlayerStatus::SEARCHING_FOR_OPPONENT},
        Case{S::GameRoomStatus::INVALID_GAME, 3, S::PlayerStatus::FAILED_TO_FIND},
        Case{S::GameRoomStatus::CLOSE, 0, S::PlayerStatus::NONE}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    auto room = Room(c.status, {Result("a", 1, 100), Result("b", 2, 90)});
    // Five seats and two results leave three open seats. A pending or invalid room fills them with
    // placeholders, giving 5 cells, while a closed room keeps its 2.
    room->roomCapacity = 5;
    Popup_UI_Leaderboard* popup = Open(room);
    ASSERT_NE(popup, nullptr);
    const auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 2u + c.placeholders);
    EXPECT_EQ(cells[0]->accountUlid.Value(), "a");
    // Placeholders start at index 2, behind the real rows. Their rank is -1, which keeps them
    // apart from a real player without a rank, who has 0.
    for (std::size_t i = 2; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->rank, -1);
      EXPECT_EQ(cells[i]->PlayerStatus, c.shown);
      EXPECT_FALSE(cells[i]->IsMe);
    }
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, APlayerStillPlayingPastThePauseTimeReadsPaused) {
  struct Case {
    const char* constant;
    S::PlayerStatus shown;
  };
  // The table gets this shared entry once, and the loop changes its value through the same
  // pointer. That way each opening reads a new pause time under one key, which contains the game
  // code.
  auto constant = std::make_shared<Corvel::Data::Data_Constant>();
  constant->Key =
      "Outgame_Leaderboard_" + Corvel::Util::FoundationPorts::GameCode() + "_Player_Pause_Time";
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(constant);
  // The player entered 600 s ago. A pause time of 0 switches the check off, 1 has long passed, 600
  // is just reached and already counts, and 601 is not reached yet.
  for (const Case& c :
       {Case{"0", S::PlayerStatus::NOW_PLAYING}, Case{"1", S::PlayerStatus::PAUSED},
        Case{"600", S::PlayerStatus::PAUSED}, Case{"601", S::PlayerStatus::NOW_PLAYING}}) {
    SCOPED_TRACE(c.constant);
    constant->Value = rt::NStr(std::string(c.constant));
    S::Result_Game_Room playing = Result("a", 0, 0);
    playing.playerStatus = S::PlayerStatus::NOW_PLAYING;
    // The server clock runs with the frames: 600 s before its time now.
    playing.entered_at =
        Game::Manager_Time::Instance().GetCurrentTime() - rt::TimeSpan::FromSeconds(600);
    Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::PENDING, {playing}));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Cells(popup).size(), 1u);
    // Two fields differ only in their first letter: PlayerStatus is what the row shows and may
    // turn to PAUSED, while playerStatus stays as the server sent it.
    EXPECT_EQ(Cells(popup)[0]->PlayerStatus, c.shown);
    EXPECT_EQ(Cells(popup)[0]->playerStatus, S::PlayerStatus::NOW_PLAYING)
        << "the server's state is kept";
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, TheRoomStatusSetsTitleOkButtonAndInvalidNote) {
  struct Case {
    S::GameRoomStatus status;
    const char* title;
    const char* ok;
    const char* sound;
    bool invalidNote;
  };
  // Collecting is the one case with the positive button sound. A refund has its own button text
  // but keeps the negative sound, and both FAILED_TO_FIND and REFUND carry the invalid title and
  // note.
  const Case cases[] = {
      {S::GameRoomStatus::CLOSE, "leaderboard_popup_title", "leaderboard_popup_close_button",
       "UI_BUTTON_NEGATIVE", false},
      {S::GameRoomStatus::COLLECT, "leaderboard_popup_title", "leaderboard_popup_collect_button",
       "UI_BUTTON_POSITIVE", false},
      {S::GameRoomStatus::PENDING, "leaderboard_info_popup_pending_title",
       "leaderboard_popup_close_button", "UI_BUTTON_NEGATIVE", false},
      {S::GameRoomStatus::FAILED_TO_FIND, "results_banner_invalid_text",
       "leaderboard_popup_close_button", "UI_BUTTON_NEGATIVE", true},
      {S::GameRoomStatus::REFUND, "results_banner_invalid_text", "results_banner_invalid_button",
       "UI_BUTTON_NEGATIVE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.ok);
    Popup_UI_Leaderboard* popup = Open(Room(c.status, {Result("a", 1, 100)}));
    ASSERT_NE(popup, nullptr);
    // Localised texts show their key here, so comparing with the key proves which text was chosen.
    // The room id below reads as its key followed by the filled value.
    EXPECT_EQ(popup->TitleText->Text(), c.title);
    EXPECT_EQ(popup->OkButtonText->Text(), c.ok);
    EXPECT_EQ(popup->OkButtonPlayer_Sound->SoundCode, c.sound);
    EXPECT_EQ(Active(popup->InvalidGameBottomDesc), c.invalidNote);
    EXPECT_EQ(popup->RoomIdText->Text(), "leaderboard_popup_roomid room-1");
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, TheOwnRankAgainstTheRewardRankPicksSoundAndWinnerEffect) {
  struct Case {
    S::GameRoomStatus status;
    int32_t lastRewardRank;
    int32_t rank;
    const char* sound;
    bool effect;
  };
  // A last reward rank of 0 falls back to 3: rank 3 wins and rank 4 loses. Set to 4, it lets rank
  // 4 win. The status can overrule the rank: a refunded room sounds lost even at rank 1, and a
  // pending one sounds like waiting without the effect, whereas NONE has the same sound with the
  // effect.
  const Case cases[] = {
      {S::GameRoomStatus::COLLECT, 0, 3, "S_LEADERBOARD_WIN", true},
      {S::GameRoomStatus::COLLECT, 0, 4, "S_LEADERBOARD_LOSE", false},
      {S::GameRoomStatus::CLOSE, 4, 4, "S_LEADERBOARD_WIN", true},
      {S::GameRoomStatus::NONE, 0, 1, "S_LEADERBOARD_WAITING", true},
      {S::GameRoomStatus::PENDING, 0, 1, "S_LEADERBOARD_WAITING", false},
      {S::GameRoomStatus::REFUND, 0, 1, "S_LEADERBOARD_LOSE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sound) + " rank " + std::to_string(c.rank));
    auto room = Room(c.status, {Result(kMe, c.rank, 100)});
    room->lastRewardRank = c.lastRewardRank;
    // Play counts add up over the whole test and some sounds return in later cases, so the check
    // is one more than before instead of a fixed number.
    const int before = Plays(c.sound);
    Popup_UI_Leaderboard* popup = Open(room);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Plays(c.sound), before + 1);
    EXPECT_EQ(Active(popup->RewardFxRoot), c.effect);
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, TheOwnRowIsPinnedUnderTheListFromRankFiveWhileItLiesBelowTheView) {
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100), Result(kMe, 4, 10)}));
  // From rank 5 on the banner has its row even while it is hidden, so this holds in the cases that
  // expect it not to show.
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MyRankingBanner->BannerRow(), nullptr) << "rank 4 has no banner";
  EXPECT_FALSE(Active(popup->MyRankingBanner));
  Close(popup);

  struct Case {
    int32_t ownRank;
    float scrolledTo;
    bool shown;
  };
  // 20 rows of 100 in a view of 800: row 20 is never drawn at the top; row 5 is visible there
  // and above the view at the bottom.
  for (const Case& c : {Case{20, 0, true}, Case{5, 0, false}, Case{5, 1200, false}}) {
    SCOPED_TRACE(std::to_string(c.ownRank) + " at " + std::to_string(c.scrolledTo));
    std::vector<S::Result_Game_Room> results;
    // The own entry takes the place of the player at its rank, so the list keeps 20 rows with
    // ranks 1 to 20 and falling scores.
    for (int32_t rank = 1; rank <= 20; ++rank)
      results.push_back(
          Result(rank == c.ownRank ? kMe : "p" + std::to_string(rank), rank, 1000 - rank));
    popup = Open(Room(S::GameRoomStatus::CLOSE, results));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->MyRankingBanner->BannerRow(), nullptr);
    auto* view = popup->LeaderboardScrollViewController->ScrollView();
    // The furthest scroll is 20 * 100 - 800 = 1200, where the view covers 1200 to 2000. Row 5 lies
    // at 400 to 500, thus above it, and the banner stays hidden, as it serves a row below the view
    // and not one above.
    if (c.scrolledTo > 0) {
      view->ContentsRectTransform()->SetAnchoredPosition({0, c.scrolledTo});
      // The change event is raised by hand after the position was set, so that its listeners look
      // at the new position before the tick.
      view->Scroll()->OnValueChanged().Invoke({0, 0});
      driver_.Tick();
    }
    EXPECT_EQ(Active(popup->MyRankingBanner), c.shown);
    // The banner takes 120 from the view's height: 800 - 120 = 680. When it is hidden the list has
    // its full height again.
    EXPECT_FLOAT_EQ(view->ScrollRectTransform()->Size().y, c.shown ? 680.0f : 800.0f)
        << "the list is shortened by the banner while it shows";
    Close(popup);
  }
}

TEST_F(LeaderboardPopupTest, APullReloadsPageOneAfterHalfASecondAndASameSoundIsNotReplayed) {
  // The own rank 4 lies outside the default reward ranks, so opening plays the losing sound once.
  auto room = Room(S::GameRoomStatus::CLOSE, {Result(kMe, 4, 100), Result("a", 1, 200)});
  Popup_UI_Leaderboard* popup = Open(room);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(Plays("S_LEADERBOARD_LOSE"), 1);
  // The new room adds b but leaves the own rank at 4. The sound chosen after the reload is thus
  // the same one, which is what makes the replay check meaningful.
  auto reloaded = Room(S::GameRoomStatus::CLOSE,
                       {Result(kMe, 4, 100), Result("a", 1, 200), Result("b", 2, 150)});
  Answer("ILobbyService/Detail_Game_Room_Result", *reloaded);
  Pull(popup);
  // A tick is a tenth of a second, so three ticks reach 0.3 s, still inside the wait of 0.5 s.
  driver_.Tick(3);
  EXPECT_TRUE(Requests("ILobbyService/Detail_Game_Room_Result").empty())
      << "the reload waits half a second";
  // The third cell can come only from the server's answer, so waiting for it covers the delay, the
  // request and the refill.
  ASSERT_TRUE(TickUntil([&] { return Cells(popup).size() == 3u; }));
  const auto requests = Requests("ILobbyService/Detail_Game_Room_Result");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("room-1"), std::string::npos) << requests[0];
  EXPECT_NE(requests[0].find(",1]"), std::string::npos) << "page 1: " << requests[0];
  EXPECT_FALSE(popup->LeaderboardScrollViewController->IsRefreshing());
  EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), 1) << "the same sound is not played again";
  // Sorted by rank the rows are a, b and the own entry, so the new player stands in the middle and
  // not at the end where the answer had it.
  EXPECT_EQ(Cells(popup)[1]->accountUlid.Value(), "b");
}

TEST_F(LeaderboardPopupTest, TheBackKeyWaitsForTheOpeningStepsAndForTheCloseMark) {
  // The popup is added and initialised directly, with no tick in between, to catch it while its
  // opening steps still hold the touch blocker.
  auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>("g-lb", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  popup->Init(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100)}), false, nullptr, nullptr, true,
              false);
  ASSERT_TRUE(popup->IsActivateDisabler_Touch());
  // The key reports true although the popup stays open: the press is taken and has no effect.
  EXPECT_TRUE(popup->OnBackButton());
  driver_.Tick(3);
  ASSERT_NE(Shown(), nullptr) << "the back key does nothing while the touch blocker holds";
  EXPECT_FALSE(popup->IsActivateDisabler_Touch());
  // The same key closes the popup once the blocker is gone, so the earlier press was held back by
  // the blocker alone.
  popup->OnBackButton();
  driver_.Tick(3);
  EXPECT_EQ(Shown(), nullptr);

  // The same room, now opened with its close mark hidden. The back key follows the mark: where the
  // player cannot close by button, the key does not close either.
  Popup_UI_Leaderboard* hidden =
      Open(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100)}), false, {}, true);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(Active(hidden->CloseWindowButton));
  hidden->OnBackButton();
  driver_.Tick(3);
  EXPECT_NE(Shown(), nullptr) << "without its close mark the popup stays";
}

TEST_F(LeaderboardPopupTest, APopupDestroyedInsideItsCallbacksStopsQuietly) {
  struct Case {
    const char* name;
    // 0: gone while its replay is asked for, which then fails; 1: destroyed during the reload's
    // wait; 2: in the reload's answer; 3: inside the replay's completion, behind the refusal's box
    int step;
  };
  for (const Case& c : {Case{"replay", 0}, Case{"reload wait", 1}, Case{"reload answer", 2},
                        Case{"replay refusal", 3}}) {
    SCOPED_TRACE(c.name);
    Popup_UI_Leaderboard* popup = Open(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100)}));
    ASSERT_NE(popup, nullptr);
    // The raw pointer dangles once the object is destroyed; this handle turns false instead, so it
    // can be tested at the end and inside the reload's step.
    eng::ObjPtr<Popup_UI_Leaderboard> handle(popup);
    // Earlier passes leave their requests on record, and the checks below expect exactly one or
    // none.
    ClearRequests();
    if (c.step == 0) {
      // The replay data is refused: its box, then the failure callback of the popup, gone by then.
      S::Data_Game_Replay refused;
      refused.errorCode = S::ErrorCode::INVALID_PARAM;
      Answer("ILobbyService/GetReplayData", refused);
      popup->OnClickShowReplay("rp-1", "a", 100);
      Corvel::UI::Popup::Popup_UI_Common_Replay* question = nullptr;
      // The click does not ask the server yet; it opens a question popup first. That one is a
      // separate popup, so it can still be confirmed after the leaderboard is destroyed.
      ASSERT_TRUE(TickUntil([&] {
        question = UIManager::Instance()->GetUIBase<Corvel::UI::Popup::Popup_UI_Common_Replay>(
            eUILayer::BASE);
        return question != nullptr;
      }));
      eng::DestroyImmediate(popup->GetSceneObject());
      // Emptied before the confirmation, so that a box found later must be the one of this
      // refusal.
      boxes_.clear();
      question->OnClickReplay();
      // The refusal's box (answered by the ticks) comes before the failure callback.
      ASSERT_TRUE(TickUntil(
          [&] { return !Requests("ILobbyService/GetReplayData").empty() && !boxes_.empty(); }));
      EXPECT_EQ(Requests("ILobbyService/GetReplayData").size(), 1u);
    } else if (c.step == 3) {
      // The replay data is refused: the completion that took the answer in shows its box, and
      // the popup goes while the box is up, before the completion's failure callback.
      S::Data_Game_Replay refused;
      refused.errorCode = S::ErrorCode::INVALID_PARAM;
      Answer("ILobbyService/GetReplayData", refused);
      popup->OnClickShowReplay("rp-1", "a", 100);
      Corvel::UI::Popup::Popup_UI_Common_Replay* question = nullptr;
      ASSERT_TRUE(TickUntil([&] {
        question = UIManager::Instance()->GetUIBase<Corvel::UI::Popup::Popup_UI_Common_Replay>(
            eUILayer::BASE);
        return question != nullptr;
      }));
      question->OnClickReplay();
      // Looks at the boxes open at this moment, not at a record of past ones, because this case
      // needs the box itself to press it.
      const auto refusalBox = [] {
        const auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
        return boxes.empty() ? nullptr : boxes.front();
      };
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      // The loop stops at the first frame that finds the box open, so the box is still unanswered
      // when the popup is destroyed. The limit runs on the real clock and each round sleeps 1 ms,
      // since the answer comes from a real loopback server and not from the frame clock.
      while (!refusalBox() && std::chrono::steady_clock::now() < give_up) {
        driver_.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      const auto box = refusalBox();
      ASSERT_NE(box, nullptr) << "the refusal shows its box";
      // The popup must still live here, otherwise the case would repeat the first one, where it is
      // gone before the request.
      ASSERT_TRUE(handle);
      eng::DestroyImmediate(popup->GetSceneObject());
      // Pressing OK lets the interrupted completion go on to its failure callback, now with the
      // popup gone.
      box->PressOk();
      EXPECT_EQ(Requests("ILobbyService/GetReplayData").size(), 1u);
    } else {
      Answer("ILobbyService/Detail_Game_Room_Result",
             *Room(S::GameRoomStatus::CLOSE, {Result("b", 1, 1)}));
      // The step passed in runs during the reload's wait. It tests the handle first and destroys
      // the popup from inside the popup's own reload, so what follows the wait must notice that
      // its owner is gone. The other case passes an empty step.
      popup->Refresh(c.step == 1
                         ? Popup_UI_Leaderboard::StartStep([handle]() -> eng::task::Task<void> {
                             if (handle) eng::DestroyImmediate(handle->GetSceneObject());
                             co_return;
                           })
                         : Popup_UI_Leaderboard::StartStep());
      if (c.step == 2) {
        // Waits until the server has the request on record, so the popup goes after asking and not
        // before.
        ASSERT_TRUE(
            TickUntil([&] { return !Requests("ILobbyService/Detail_Game_Room_Result").empty(); }));
        eng::DestroyImmediate(popup->GetSceneObject());
      }
    }
    // Ten ticks are one second, twice the reload's wait. A request that was wrongly still planned
    // would have been sent by now.
    driver_.Tick(10);
    EXPECT_FALSE(handle);
    if (c.step == 1) {
      EXPECT_TRUE(Requests("ILobbyService/Detail_Game_Room_Result").empty())
          << "nothing asked once gone";
    }
  }
}

// A winner's special ceremony on the shipped popup: its text under the message with the
// achievement badge; an emoji ceremony shows the emoji instead.
TEST_F(LeaderboardPopupTest, TheWinnersSpecialCeremonyShowsItsTextAndBadgeOrItsEmoji) {
  using Corvel::Data::eCeremonyType;
  // This table belongs to a shared instance, so it is cleared before each case and once more after
  // the loop; otherwise the entry would stay for whatever reads the table next.
  auto& ceremonies = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  for (eCeremonyType type : {eCeremonyType::Special, eCeremonyType::Emoji}) {
    SCOPED_TRACE(static_cast<int>(type));
    ceremonies.Clear();
    auto entry = std::make_shared<Corvel::Data::Data_Ceremony>();
    // Both passes use the same index and text key. Just the type differs, so any change in what is
    // shown comes from the type.
    entry->Index = 10500002;
    entry->Type = type;
    entry->LocalizeKey = "ceremony_10500002";
    ceremonies.AddData(entry);
    S::Result_Game_Room winner = Result("a", 1, 100);
    // The winner's record points at the table entry by its index; that link makes the popup choose
    // this ceremony.
    winner.ceremoneySpecial = entry->Index;
    Popup_UI_Leaderboard* popup =
        Open(Room(S::GameRoomStatus::CLOSE, {winner, Result(kMe, 2, 50)}));
    ASSERT_NE(popup, nullptr);
    auto* message = popup->_ceremonyMessage.Get();
    ASSERT_TRUE(message->GetSceneObject()->ActiveSelf());
    const bool special = type == eCeremonyType::Special;
    ASSERT_NE(message->_ceremonySpecialText, nullptr);
    ASSERT_NE(message->_achievement, nullptr);
    ASSERT_NE(message->_emoji, nullptr);
    // The text and the badge go together, and the emoji is their exact opposite, so the two looks
    // never show at once.
    EXPECT_EQ(Active(message->_ceremonySpecialText), special);
    EXPECT_EQ(Active(message->_achievement), special);
    EXPECT_EQ(Active(message->_emoji), !special);
    if (special) {
      EXPECT_EQ(message->_ceremonySpecialText->Text(),
                Corvel::Util::FoundationPorts::GetString("ceremony_10500002"));
    }
    Close(popup);
  }
  ceremonies.Clear();
}

}  // namespace leaderboard_popup_test

namespace leaderboard_popup_test {

TEST_F(LeaderboardPopupTest, TheWinnersCeremonyShowsThenFadesAfterItsDelayOrAtOnceOnADrag) {
  for (bool drag : {false, true}) {
    SCOPED_TRACE(drag ? "drag" : "delay");
    // Captures from before the opening, because the ceremony's line is logged while the popup
    // opens. Each pass has a capture of its own, so the first pass cannot satisfy the second.
    eng::LogCapture logs;
    Popup_UI_Leaderboard* popup =
        Open(Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100), Result(kMe, 2, 50)}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[Popup_UI_Leaderboard] ceremony message on"));
    auto* message = popup->_ceremonyMessage.Get();
    ASSERT_TRUE(message->GetSceneObject()->ActiveSelf());
    ASSERT_NE(popup->CeremonyAnim.Get(), nullptr) << "the shipped popup's ceremony animator";
    EXPECT_EQ(popup->CeremonyAnim->GetCurrentAnimatorStateInfo(0).name,
              LeaderboardTemplates::CeremonyOpenAnimKey)
        << "the ceremony plays its opening";
    EXPECT_FLOAT_EQ(message->Alpha(), 1.0f);
    // Holds the winner's entry itself, so its ceremony mark can be read before and after the fade
    // from the same object.
    const auto winner = Cells(popup)[0];
    if (drag) {
      eng::PointerEventData data;
      data.position = {540, 900};
      popup->LeaderboardScrollViewController->OnBeginDrag(data);
      // The fade lasts 1 s and a tick is 0.1 s: after 5 ticks it is under way, and after 13 ticks,
      // or 1.3 s, it is over. The delay of 3 s is skipped by the drag.
      driver_.Tick(5);
      EXPECT_LT(message->Alpha(), 1.0f) << "a drag fades it at once";
      driver_.Tick(8);
    } else {
      driver_.Tick(27);  // 2.7 s of the 3 s delay
      EXPECT_FLOAT_EQ(message->Alpha(), 1.0f);
      // The mark is still off while the message stands; it is set by the time the fade is over,
      // which the check after both branches reads.
      EXPECT_FALSE(winner->IsCeremony);
      // 35 ticks make 3.5 s, half a second into the fade, so the alpha has begun to fall. The next
      // 8 ticks reach 4.3 s, past the end at 4 s.
      driver_.Tick(8);
      EXPECT_LT(message->Alpha(), 1.0f);
      driver_.Tick(8);  // past the 1 s fade
    }
    EXPECT_FLOAT_EQ(message->Alpha(), 0.0f);
    EXPECT_TRUE(winner->IsCeremony) << "shown once, never again";
    Close(popup);
  }
}

}  // namespace leaderboard_popup_test

namespace leaderboard_popup_test {

TEST_F(LeaderboardPopupTest, TheTutorialsMadeUpRoomShowsItsResultsAndReportsTheSecondTutorialGame) {
  Corvel::Plugins::PluginsProvider::Instance();
  auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>("g-lb", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // Starts before the tutorial set-up, which is followed by the report of the second tutorial
  // game.
  eng::LogCapture logs;
  // The tutorial hands over a status and bare results instead of a room record, and the rows must
  // fill from these alone.
  popup->InitTutorial(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 300), Result("bot", 2, 100)});
  driver_.Tick(3);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "AddEvent:second_tutorialgame_leaderboard"));
  ASSERT_EQ(Cells(popup).size(), 2u);
  EXPECT_FALSE(Active(popup->CloseWindowButton)) << "the tutorial's leaderboard has no close mark";
  EXPECT_EQ(popup->GetTitleTrophyVisibleMinRank(), 3);
  EXPECT_FALSE(Cells(popup)[0]->IsTie);
}

// A multi-round event whose league-play round counts league 7.
void EventForLeagueSeven(int32_t roundCurrent = 1, bool received = false) {
  // The two records form one event: the master has index 5, and its round names it through
  // masterEvent. The round's goal value is the league id as text, "7", which ties the event to
  // that league. The times reach one day to each side of the fixed clock, so the event is running.
  S::Mission_Event master;
  master.eventIndex = 5;
  master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
  master.eventStartTime = kNowUtc.AddDays(-1);
  master.eventEndTime = kNowUtc.AddDays(1);
  master.multiRoundCurrent = roundCurrent;
  master.multiRoundMax = 3;
  master.isReceived = received;
  master.currentValue = 4;
  master.targetValue = 10;
  master.resourceName = rt::NStr(std::string("Candy"));
  S::Mission_Event round;
  round.eventIndex = 51;
  round.masterEvent = 5;
  round.eventType = S::EVENT_GOAL_TYPE::LEAGUEPLAY;
  round.goalValue = rt::NStr(std::string("7"));
  round.eventEndTime = kNowUtc.AddDays(1);
  S::ItemTypeValue points;
  points.type = S::REWARD_TYPE::EVENTPOINT;
  points.value = rt::Decimal(3);
  round.rewards = std::vector<S::ItemTypeValue>{points};
  // Cleared first, so a second call with another round or the received flag replaces the earlier
  // missions instead of standing beside them.
  const auto& missions =
      Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  missions->Clear();
  const rt::NList<S::Mission_Event> list(std::vector<S::Mission_Event>{master, round});
  missions->Apply(&list);
  // Comes after the missions are applied, because the league look-up is built from them; in the
  // other order it would still reflect the earlier state.
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshEventLeagueInfo(false);
}

// The league of a running multi-round event shows the event's gauge under its root, made for
// the leaderboard and refreshed from the lobby's last value, and once more after the event
// points were collected on opening; another league shows no gauge, and a collected grand
// prize hides it on the next reload.
TEST_F(LeaderboardPopupTest, AnEventLeagueShowsTheEventGaugeRefreshedAfterItsPointsAreCollected) {
  // The port and the gauge's call log are shared beyond this test. The port is set before the
  // opening that needs it and taken away at the end, and the log is emptied so that the exact list
  // below holds.
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(std::make_shared<GaugePort>());
  RecordingGauge::Calls().clear();
  EventForLeagueSeven();
  League(S::LEAGUE_CATEGORY::BASIC, 7);
  Popup_UI_Leaderboard* popup =
      Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 100), Result("b", 2, 90)}));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsEventLeague());
  EXPECT_EQ(popup->MasterEventIndex(), 5);
  EXPECT_TRUE(popup->EventGaugeRoot->ActiveSelf());
  ASSERT_NE(popup->EventGauge(), nullptr);
  EXPECT_EQ(popup->EventGauge()->GetSceneObject()->Parent(), popup->EventGaugeRoot.Get());
  // The second refresh belongs to the opening steps, so the log is complete only when the touch
  // blocker is released.
  driver_.TickUntilWithin([&] { return !popup->IsActivateDisabler_Touch(); });
  // A refresh is written as the event's index and the last value it starts from: event 5 from the
  // port's 4 points.
  const std::vector<std::string> expected{"init 1", "refresh 5 from 4", "refresh 5 from 4"};
  EXPECT_EQ(RecordingGauge::Calls(), expected)
      << "made for the leaderboard, refreshed again after the points";

  // The grand prize collected: the reload hides the gauge.
  EventForLeagueSeven(3, true);
  // Remembered before the reload, to show that the gauge is the same object afterwards and was
  // hidden, not built anew.
  eng::SceneObject* gauge = popup->EventGauge()->GetSceneObject();
  // The open popup is filled a second time, as a reload does. Round 3 of 3 with the prize received
  // means there is nothing left to gain, so the root is switched off.
  popup->Init(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 100)}), false, nullptr, nullptr, false,
              false);
  EXPECT_FALSE(popup->EventGaugeRoot->ActiveSelf());
  EXPECT_EQ(popup->EventGauge()->GetSceneObject(), gauge) << "the same event keeps its gauge";
  Close(popup);

  // A league outside the event.
  League(S::LEAGUE_CATEGORY::BASIC, 8);
  popup = Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 100)}, 8));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsEventLeague());
  EXPECT_FALSE(popup->EventGaugeRoot->ActiveSelf());
  Close(popup);
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(nullptr);
}

// The popup destroyed by its gauge's refresh after the points step: the opening steps stop,
// no ceremony follows and the touch blocker goes.
TEST_F(LeaderboardPopupTest, APopupDestroyedByItsGaugeAfterThePointsStepEndsItsOpeningQuietly) {
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(std::make_shared<GaugePort>());
  RecordingGauge::Calls().clear();
  EventForLeagueSeven();
  League(S::LEAGUE_CATEGORY::BASIC, 7);
  eng::LogCapture logs;
  // The hook runs inside the gauge's refresh, when that call is already in the log. The first
  // refresh finds 2 entries (init, refresh) and does nothing; the second finds 3 and destroys the
  // popup from within its own opening.
  RecordingGauge::OnRefresh() = [] {
    // The second refresh is the one after the points step.
    auto* shown = UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
    if (RecordingGauge::Calls().size() == 3 && shown)
      eng::DestroyImmediate(shown->GetSceneObject());
  };
  // The returned pointer is left unused, since the popup may already be destroyed when the call
  // comes back.
  Open(Room(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 100), Result("b", 2, 90)}));
  driver_.Tick(5);
  // The hook is static and would act on later tests' gauges, so it is removed before the checks.
  RecordingGauge::OnRefresh() = nullptr;
  // Three calls and no more: nothing refreshed the gauge after the popup was gone.
  EXPECT_EQ(RecordingGauge::Calls().size(), 3u);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Info, "ceremony message on"));
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown()) << "the touch blocker is gone";
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(nullptr);
}

// Filled from the game's end answer, the popup flies in each pair of mine and pickaxes with
// both numbers set, in order, before the winner's ceremony; the same room filled from a
// plain record collects none.
TEST_F(LeaderboardPopupTest, TheGameEndsPickaxesFlyInBeforeTheCeremony) {
  // The client must know mines 3 and 4, which the answer's valid pairs name.
  for (int32_t index : {3, 4}) {
    S::Info_Cash_Mine mine;
    mine.mineIdx = index;
    mine.myPickax = 5;
    mine.maxMiningGauge = 100;
    Corvel::Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
  }
  const auto room = Room(S::GameRoomStatus::CLOSE, {Result("a", 1, 100), Result(kMe, 2, 50)});
  auto end = std::make_shared<S::GameEnd>();
  // Assigns just the base part of the answer from the room, so both records describe the same room
  // and differ in the gains set next.
  static_cast<S::Detail_Game_Room_Result&>(*end) = *room;
  // Of the four pairs, (3, 2) and (4, 1) count. (4, 0) has no pickaxes and (0, 5) has no mine, so
  // both are passed over and two fly-ins remain.
  end->mineGainPickax = rt::NList<std::tuple<int32_t, int32_t>>{std::tuple{3, 2}, std::tuple{4, 0},
                                                                std::tuple{0, 5}, std::tuple{4, 1}};
  // The answer is noted before the popup opens with that same record; this is what tells a game's
  // end from a plain room.
  Popup_UI_Leaderboard::NoteGameEnd(end);
  // With no window to fly in, an attempt leaves this log line, so counting the line counts the
  // fly-ins.
  const char* kFlyIn =
      "[Collect_UI_Currency] the collect popup cannot be opened";  // no fly-in window here
  // Reduces a log to the two kinds of lines that matter, in the order they were written, so one
  // comparison checks both number and order.
  auto lines = [&](const eng::LogCapture& logs) {
    std::vector<std::string> seen;
    for (const auto& entry : logs.Entries()) {
      if (entry.message.find(kFlyIn) != std::string::npos) seen.push_back("pickaxes");
      if (entry.message.find("ceremony message on") != std::string::npos)
        seen.push_back("ceremony");
    }
    return seen;
  };
  {
    // The block ends this capture before the next begins, so the lines of the two openings stay
    // apart.
    eng::LogCapture logs;
    Popup_UI_Leaderboard* popup = Open(end);
    ASSERT_NE(popup, nullptr);
    driver_.TickUntilWithin([&] { return !popup->IsActivateDisabler_Touch(); });
    EXPECT_EQ(lines(logs), (std::vector<std::string>{"pickaxes", "pickaxes", "ceremony"}));
    Close(popup);
  }
  eng::LogCapture logs;
  // The same room again, this time without the game's end record: the gains noted earlier must not
  // be collected a second time.
  Popup_UI_Leaderboard* popup = Open(room);
  ASSERT_NE(popup, nullptr);
  driver_.TickUntilWithin([&] { return !popup->IsActivateDisabler_Touch(); });
  EXPECT_EQ(lines(logs), (std::vector<std::string>{"ceremony"}))
      << "a plain record gained no pickaxes";
  Close(popup);
}

}  // namespace leaderboard_popup_test
