// The results list: its sections and row order, the pull-down reload and the pull-up paging
// with their positions and delays, the tap guard after a drag, the refresh haptic, the ad
// refund, the tab release, and lists destroyed while their answers are on the way or from
// inside the completions that take them in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appcore/services/manager_haptic.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/info/container_game_room_result_info.h"
#include "data/tables/haptic_ports.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/screen.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/resolution_manager.h"
#include "lobby/lobby_menus.h"
#include "netclient/wrapper/network_ports.h"
#include "tournaments/leaderboard/tournament_flow_port_fill.h"
#include "tournaments/results/list_ui_tournaments_result.h"
#include "tournaments/results/results_list_templates.h"
#include "tournaments/results/tests/results_fixture.h"
#include "ui/kit/manager_ui_popup.h"

namespace results_list_test {

namespace S = Corvel::Shared;
using Corvel::Outgame::Process_Outgame;
using Corvel::UI::Results::Component_UI_Tournaments_Result;
using Corvel::UI::Results::Controller_UI_Results_Infinity_Scroll_View;
using Corvel::UI::Results::List_UI_Tournaments_Result;
using Corvel::UI::Results::Title_UI_Tournaments_Result;
using results_fixture::HeldAnswer;

// Stands in for the haptic table. It notes which keys are asked for and answers that there is no
// row, so a test can check that a haptic was requested, and how often, without needing any haptic
// data.
struct RecordingHaptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// The sizes come from the same templates that build the cells, so the expected positions below
// follow a change of the templates instead of repeating their numbers.
constexpr float kViewHeight = Corvel::UI::Results::Templates::ViewHeight;
constexpr float kRowHeight = Corvel::UI::Results::Templates::RowHeight;
constexpr float kTitleHeight = Corvel::UI::Results::Templates::TitleHeight;
constexpr float kIndicatorHeight = Corvel::UI::Results::Templates::IndicatorHeight;

// Each test follows the same path: put rooms into the client data with ApplyLobby, build a list
// over them with MakeList, act on it through Drag, a button or a tab call, advance frames with the
// driver, then read the cells or the calls sent. Time moves just when the driver ticks, so the
// delays are exact to one step.
class ResultsListTest : public results_fixture::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    Start();
    // One tick is a tenth of a second from here on, so Tick(5) is half a second and Tick(10) a
    // full one. The delay checks in this class are counted in these steps and shift if the step
    // changes.
    driver_.SetStep(0.1);
    Corvel::UI::Results::Templates::RegisterResultsListCells();
    // A fresh recorder for each test, installed before a list exists, so the keys a test reads
    // come from its own drags. The haptic manager is a shared instance, so its support flag and
    // its on state are set here rather than taken over from an earlier test.
    haptics_ = std::make_shared<RecordingHaptics>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Supported = true;
    Game::Manager_Haptic::Instance().SetOn();
  }

  // Builds a list under a new canvas and gives it one frame to fill its cells. The rooms and user
  // infos it should show have to be in place before the call. canvas_ is overwritten each time and
  // names the newest canvas alone, so a test that makes several lists must destroy the earlier one
  // or keep its own pointer to it.
  List_UI_Tournaments_Result* MakeList() {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::LayoutRect>();
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* root = Corvel::UI::Results::Templates::ResultsList();
    root->SetParent(canvas, false);
    auto* list = root->GetComponent<List_UI_Tournaments_Result>();
    list->Init(nullptr);
    canvas_ = canvas;
    driver_.Tick();
    return list;
  }
  static InfinityScrollView* View(List_UI_Tournaments_Result* list) {
    return list->ResultsScroll->ScrollView();
  }
  // Per cell: "current"/"completed" for a title, else the room id.
  static std::vector<std::string> Cells(List_UI_Tournaments_Result* list) {
    std::vector<std::string> cells;
    for (const auto& cell : View(list)->CellArray()) {
      // A cell's first data item tells its kind: a bool marks a title, with true for the completed
      // section, and a room result marks a row. A cell without data, or with another kind of item,
      // adds nothing to the result.
      if (cell.datas.empty()) continue;
      if (const bool* complete = cell.datas[0].TryGet<bool>()) {
        cells.push_back(*complete ? "completed" : "current");
      } else if (auto room = cell.datas[0].TryGetShared<S::Info_Game_Room_Result>()) {
        cells.push_back(room->room_id.Value());
      }
    }
    return cells;
  }
  // Moves the content directly, without the scroll view's own drag handling, so a test can put it
  // at an exact distance from a request point. A larger y shows content further down; a negative y
  // pulls the content below the top edge.
  static void ScrollContentTo(List_UI_Tournaments_Result* list, float y) {
    View(list)->ContentsRectTransform()->SetAnchoredPosition({0, y});
  }
  // A drag from the screen's middle, by dy screen pixels (negative: the finger moves down),
  // leaving the content at contentY.
  static void Drag(List_UI_Tournaments_Result* list, float dy, float contentY) {
    Controller_UI_Results_Infinity_Scroll_View* controller = list->ResultsScroll.Get();
    eng::PointerEventData data;
    data.position = {540, 960};
    // The content is moved between the begin and the drag events, so that OnDrag already finds it
    // at contentY. With dy = -300 the finger goes from 960 to 660.
    controller->OnBeginDrag(data);
    ScrollContentTo(list, contentY);
    data.position = {540, 960 + dy};
    controller->OnDrag(data);
    // The second OnDrag at the same place is deliberate: whatever passing a request point sets off
    // must happen once per drag, not once per event. The pull-down test relies on this when it
    // expects a single haptic key.
    controller->OnDrag(data);
    controller->OnEndDrag(data);
  }
  // The calls of a flow the game server received: both pages of the list ask for the results,
  // a prize is collected, an entry fee refunded (by an advert or not).
  int Count(const std::string& flow) const {
    std::size_t count = 0;
    // Reload and next page are the same server call, so both names give the same total. A test
    // tells them apart by when the count moves, or by comparing it with a count taken earlier.
    if (flow == "GetList_Game_Room_Result_Info" || flow == "AppendList_Game_Room_Result_Info") {
      count = Received("Result_Game_Room");
    } else if (flow == "Reward_Collect") {
      count = Received("Collect_V2");
    } else if (flow == "GetRefund") {
      // Both refund calls are added up, so a count of 1 means exactly one refund went out, by
      // whichever way. A test that cares which one also looks at the script's calls.
      count = Received("RefundByAd") + script_->CallsOf("Refund").size();
    } else if (flow == "GetPreCollectAllReward") {
      count = Received("PreCollectAll");
    } else {
      // A misspelt flow name fails the test here. Otherwise its count of 0 would satisfy a check
      // that nothing was sent.
      ADD_FAILURE() << "no call known for " << flow;
    }
    return static_cast<int>(count);
  }
  // Gives rooms with distinct ids, so Completed(3) is done0, done1 and done2. Their status places
  // them in the completed section, which makes the content one title plus count rows high.
  static std::vector<S::Info_Game_Room_Result> Completed(int count) {
    std::vector<S::Info_Game_Room_Result> rooms;
    for (int i = 0; i < count; ++i) {
      rooms.push_back(Room(("done" + std::to_string(i)).c_str(), S::GameRoomStatus::NONE));
    }
    return rooms;
  }

  eng::SceneObject* canvas_ = nullptr;
  std::shared_ptr<RecordingHaptics> haptics_;
};

TEST_F(ResultsListTest, SectionsShowOnlyWhenTheyHoldRooms) {
  struct Case {
    const char* name;
    std::vector<S::Info_Game_Room_Result> rooms;
    std::vector<std::string> cells;
  };
  // COLLECT and REFUND belong to the current section, CLOSE and INVALID_GAME to the completed one.
  // The last case passes the completed room first and still expects the current section on top, so
  // the order comes from the list and not from the input.
  const std::vector<Case> cases = {
      {"no rooms", {}, {}},
      {"only completed", {Room("a", S::GameRoomStatus::CLOSE, 2)}, {"completed", "a"}},
      {"only current", {Room("b", S::GameRoomStatus::COLLECT)}, {"current", "b"}},
      {"both",
       {Room("a", S::GameRoomStatus::INVALID_GAME), Room("b", S::GameRoomStatus::REFUND)},
       {"current", "b", "completed", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyLobby(c.rooms);
    List_UI_Tournaments_Result* list = MakeList();
    EXPECT_EQ(Cells(list), c.cells);
    // The list goes before the next case changes the rooms; otherwise it would still be there,
    // following the change, beside the new one.
    eng::DestroyImmediate(canvas_);
  }
}

TEST_F(ResultsListTest, TitlesAndTheCurrentSectionsOrder) {
  S::Info_Game_Room_Result pendingSecond = Room("pending2", S::GameRoomStatus::PENDING, 2);
  S::Info_Game_Room_Result pendingUnranked = Room("pending0", S::GameRoomStatus::PENDING, 0);
  S::Info_Game_Room_Result pendingFirst = Room("pending1", S::GameRoomStatus::PENDING, 1);
  S::Info_Game_Room_Result refundOld = Room("refundOld", S::GameRoomStatus::REFUND);
  // The older refund has to come before the newer one, although it is passed after it. refundNew
  // keeps the time the fixture gives it.
  refundOld.ended_at = results_fixture::kNowUtc - rt::TimeSpan::FromHours(5);
  S::Info_Game_Room_Result refundNew = Room("refundNew", S::GameRoomStatus::REFUND);
  S::Info_Game_Room_Result collect = Room("collect", S::GameRoomStatus::COLLECT);
  // A closed room normally sits in the completed section. With an ad refund on offer it moves up
  // to the current one, after the plain refunds and before the pending rooms.
  S::Info_Game_Room_Result adRefund = Room("adRefund", S::GameRoomStatus::CLOSE, 3);
  auto refund = rt::New<S::AdRefundInfo>();
  refund->refundMax = 2;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Set(refund);
  // The input is shuffled on purpose. Expected are the collectable room, the refunds from old to
  // new, the ad refund, and then the pending rooms by rank 1, 2 and last 0, because a rank of 0
  // means unranked and must not sort ahead of first place.
  ApplyLobby(
      {pendingSecond, refundNew, pendingUnranked, adRefund, refundOld, pendingFirst, collect},
      true);
  List_UI_Tournaments_Result* list = MakeList();
  EXPECT_EQ(Cells(list),
            (std::vector<std::string>{"current", "collect", "refundOld", "refundNew", "adRefund",
                                      "pending1", "pending2", "pending0"}));
  auto* title = View(list)->GetComponentInChildren<Title_UI_Tournaments_Result>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->TitleText->Text(), "results_main_current_title");
}

TEST_F(ResultsListTest, ACashBannedUserSeesNoCashRooms) {
  S::Info_Game_Room_Result cash = Room("cash", S::GameRoomStatus::CLOSE);
  // A bonus cash fee of 1 is enough to make this a cash room. The gem room is the control: it
  // shows that the block takes out single rows and not the whole section.
  cash.entry_fee_bonus_cash = rt::Decimal(1);
  ApplyLobby({cash, Room("gem", S::GameRoomStatus::CLOSE)});
  auto block = rt::New<S::BlockInfo>();
  block->blockType = 3;
  // The block is set after the rooms are applied but before the list is built, so the rooms are
  // still in the client data and the filtering happens as the list gathers its rows.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  List_UI_Tournaments_Result* list = MakeList();
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "gem"}));
}

TEST_F(ResultsListTest, PagingPositionsFollowTheContent) {
  ApplyLobby(Completed(12));
  List_UI_Tournaments_Result* list = MakeList();
  const float content = View(list)->ContentsRectTransform()->Size().y;
  EXPECT_FLOAT_EQ(content, kTitleHeight + 12 * kRowHeight);
  // At y = content - view the last row rests on the bottom edge. The request point lies 10 units
  // past that, and the stop leaves space below the last row for the indicator and a tenth of its
  // height more. The refresh stop mirrors this at the top, with the content pushed down by one
  // indicator.
  EXPECT_FLOAT_EQ(list->ResultsScroll->GetAppendStopPos().y,
                  content + 1.1f * kIndicatorHeight - kViewHeight);
  EXPECT_FLOAT_EQ(list->ResultsScroll->GetAppendRequestPos().y, content + 10.0f - kViewHeight);
  EXPECT_FLOAT_EQ(list->ResultsScroll->GetRefreshStopPos().y, -kIndicatorHeight);
}

TEST_F(ResultsListTest, APullUpWithLessThanAPageSendsNothing) {
  ApplyLobby(Completed(12));  // the page size is 200 until the server says otherwise
  List_UI_Tournaments_Result* list = MakeList();
  // Five units beyond the request point, so the position alone would ask for a page. What holds
  // the request back is the page size: 12 rooms are fewer than 200, so the first page was already
  // the last one.
  const float pastEnd = list->ResultsScroll->GetAppendRequestPos().y + 5.0f;
  Drag(list, 200, pastEnd);
  // A full second. The append test below sees its request after 0.7 s, so one wrongly started here
  // would have shown up by now.
  driver_.Tick(10);
  EXPECT_EQ(Count("AppendList_Game_Room_Result_Info"), 0);
  EXPECT_FALSE(list->ResultsScroll->IsAppending());
  EXPECT_TRUE(list->IsScrolling()) << "the release only starts the tap guard's delay";
}

TEST_F(ResultsListTest, APullDownReloadsHalfASecondAfterTheReleaseHoldingTheContent) {
  ApplyLobby(Completed(3));
  List_UI_Tournaments_Result* list = MakeList();
  const float stop = list->ResultsScroll->GetRefreshStopPos().y;
  // The answer is held back so that the refreshing state can be looked at between request and
  // reply. It has to be set up before the drag; an answer given at once could end the refresh
  // before the checks run.
  auto gate = std::make_shared<HeldAnswer>();
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  page->maxCount = 200;
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>(Completed(3));
  AnswerHeld("ILobbyService/Result_Game_Room", *page, gate);
  // The content is let go 40 units beyond the refresh stop. The later position check expects it at
  // the stop itself, which shows that it is brought back there and kept there while the indicator
  // is up.
  Drag(list, -300, stop - 40.0f);
  EXPECT_EQ(haptics_->keys, std::vector<std::string>{"Refreshing_Common"}) << "once per drag";
  EXPECT_TRUE(list->ResultsScroll->IsRefreshing());
  EXPECT_FALSE(list->IsScrolling()) << "taps are accepted again at once";
  // 0.4 s after the release nothing may have been sent yet. The two further ticks make it 0.6 s,
  // so the half second lies between the two checks with a step to spare on either side.
  driver_.Tick(4);
  EXPECT_EQ(Count("GetList_Game_Room_Result_Info"), 0);
  EXPECT_FLOAT_EQ(View(list)->ContentsRectTransform()->AnchoredPosition().y, stop);
  driver_.Tick(2);
  EXPECT_EQ(Count("GetList_Game_Room_Result_Info"), 1);
  EXPECT_TRUE(list->ResultsScroll->IsRefreshing()) << "until the answer comes";
  gate->Release();
  EXPECT_TRUE(Until([&] { return !list->ResultsScroll->IsRefreshing(); }))
      << "the rebuild releases the indicator";
}

TEST_F(ResultsListTest, AFailedAppendStopsPagingUntilARebuild) {
  // A first page as long as the server's pages.
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  // With 12 rooms and a page size of 12 the first page is full, so there may be more and a pull-up
  // is allowed. The test before last has the same 12 rooms against a size of 200 and sends
  // nothing.
  lobby->roomResults->maxCount = 12;
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  for (const auto& room : Completed(12)) lobby->roomResults->gameRoomResultInfoList.Add(room);
  Corvel::Data::Manager_Client_Info::Instance().Apply(lobby, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  List_UI_Tournaments_Result* list = MakeList();
  // No further page: the server says so (no box for it).
  script_->Code<S::List_Game_Room_Result_Info>("ILobbyService/Result_Game_Room",
                                               S::ErrorCode::NOT_FOUND_ROOM);
  const float pastEnd = list->ResultsScroll->GetAppendRequestPos().y + 5.0f;
  // The append shows as running right after the release, while its request follows after a wait;
  // 0.7 s is enough for it to go out. The answer then takes some frames more, hence the Until
  // before CanAppend is read.
  Drag(list, 200, pastEnd);
  EXPECT_TRUE(list->ResultsScroll->IsAppending());
  driver_.Tick(7);
  EXPECT_EQ(Count("AppendList_Game_Room_Result_Info"), 1);
  EXPECT_TRUE(Until([&] { return !list->ResultsScroll->IsAppending(); }));
  EXPECT_FALSE(list->ResultsScroll->CanAppend());
  // The same drag that sent a request a moment ago. The count staying at 1 shows that the failed
  // answer, and not the position, now blocks paging.
  Drag(list, 200, pastEnd);
  driver_.Tick(7);
  EXPECT_EQ(Count("AppendList_Game_Room_Result_Info"), 1) << "paging stopped";
  // A rebuild allows paging again. The request point is read anew afterwards because it depends on
  // the content's height. The total of 2 at the end also shows that the rebuild sent no results
  // call of its own, since that would be counted too.
  list->SetResultListUI(true);
  EXPECT_TRUE(list->ResultsScroll->CanAppend());
  Drag(list, 200, list->ResultsScroll->GetAppendRequestPos().y + 5.0f);
  driver_.Tick(7);
  EXPECT_EQ(Count("AppendList_Game_Room_Result_Info"), 2);
  EXPECT_TRUE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty())
      << "the end of the list is no error";
}

TEST_F(ResultsListTest, TapsWithinTheDelayAfterADragAreIgnored) {
  ApplyLobby({Room("c", S::GameRoomStatus::COLLECT)});
  List_UI_Tournaments_Result* list = MakeList();
  // The content stays at 0, so neither a refresh nor an append starts and the drag does nothing
  // but arm the tap guard. This differs from a pull-down that refreshes, after which taps are
  // accepted at once.
  Drag(list, 50, 0.0f);  // neither point passed
  auto* row = View(list)->GetComponentInChildren<Component_UI_Tournaments_Result>();
  ASSERT_NE(row, nullptr);
  driver_.Tick(5);  // 0.5 s
  row->Reward_CollectButton->Press();
  driver_.Tick();
  EXPECT_EQ(Count("Reward_Collect"), 0);
  // 5 + 1 + 7 ticks make 1.3 s since the release, beyond the guard's one second. The first press
  // must have been dropped and not queued, or the count below would be 2.
  driver_.Tick(7);  // past the second
  // Taken before the second press, so that the check sees the one reload the collect causes and
  // does not depend on how many calls came before.
  const int reloads = Count("GetList_Game_Room_Result_Info");
  row->Reward_CollectButton->Press();
  driver_.Tick();
  EXPECT_EQ(Count("Reward_Collect"), 1);
  EXPECT_TRUE(Until([&] { return Count("GetList_Game_Room_Result_Info") == reloads + 1; }))
      << "the collect's completion reloads the list";
}

TEST_F(ResultsListTest, TheAdRefundWatchesAdvertThirteenFirst) {
  auto refund = rt::New<S::AdRefundInfo>();
  // The ad refund info has to be there before the list is built, since it decides whether the
  // closed room is offered as an ad refund at all.
  refund->refundMax = 2;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Set(refund);
  ApplyLobby({Room("closed", S::GameRoomStatus::CLOSE, 3)}, true);
  List_UI_Tournaments_Result* list = MakeList();
  auto* row = View(list)->GetComponentInChildren<Component_UI_Tournaments_Result>();
  ASSERT_NE(row, nullptr);
  // The next advert is scripted to end with its reward. The refund may go out just in that case,
  // and it has to name the room the button belongs to; the expected argument is the room id as a
  // quoted string.
  ads_->rewardedResults = {true};
  row->AdRefundButton->Press();
  driver_.Tick();
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{13});
  EXPECT_EQ(Count("GetRefund"), 1);
  EXPECT_EQ(script_->CallsOf("RefundByAd"), std::vector<std::string>{"\"closed\""});

  // The second press gets an advert without a reward. The count is a running total, so staying at
  // 1 means that this press added nothing.
  ads_->rewardedResults = {false};
  // The waiting popup has no window here: it fails at once.
  row->AdRefundButton->Press();
  driver_.Tick();
  EXPECT_EQ(Count("GetRefund"), 1) << "no refund without the advert";
}

TEST_F(ResultsListTest, AfterTheReleaseAChangeNoLongerRebuildsByItselfUntilTheTabIsBack) {
  ApplyLobby({Room("a", S::GameRoomStatus::CLOSE)});
  List_UI_Tournaments_Result* list = MakeList();
  // While the tab is shown, a change of the rooms is enough: the next frame rebuilds the list,
  // with no call by the test.
  ApplyLobby({Room("a", S::GameRoomStatus::CLOSE), Room("b", S::GameRoomStatus::CLOSE)});
  driver_.Tick();
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "a", "b"}));
  list->OnReleased();
  // The client data now holds c, but the released list must keep its old cells. Two ticks give it
  // the frames in which a shown list would have rebuilt.
  ApplyLobby({Room("c", S::GameRoomStatus::CLOSE)});
  driver_.Tick(2);
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "a", "b"}));
  list->OnSelected();
  driver_.Tick(2);
  // The new cells come with the server's answer and not with the selection itself, so the test
  // waits for them instead of counting frames.
  EXPECT_TRUE(Until([&] {
    return Cells(list) == std::vector<std::string>{"completed", "c"};
  })) << "the selection reloads from the server";
  // Selected again, the list follows the rooms again.
  ApplyLobby({Room("c", S::GameRoomStatus::CLOSE), Room("d", S::GameRoomStatus::CLOSE)});
  driver_.Tick(2);
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "c", "d"}));
  // Released again, a change waits for the next selection, which reloads it; from then on the
  // list follows the rooms once more: one change, one rebuild.
  list->OnReleased();
  ApplyLobby({Room("e", S::GameRoomStatus::CLOSE)});
  driver_.Tick(2);
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "c", "d"}));
  // This time OnSelecting comes before OnSelected, unlike the first return to the tab, where
  // OnSelected was called alone. Both ways have to reload the list and make it follow the rooms
  // again.
  list->OnSelecting();
  list->OnSelected();
  EXPECT_TRUE(Until([&] { return Cells(list) == std::vector<std::string>{"completed", "e"}; }));
  ApplyLobby({Room("e", S::GameRoomStatus::CLOSE), Room("f", S::GameRoomStatus::CLOSE)});
  driver_.Tick(2);
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"completed", "e", "f"}));
}

TEST_F(ResultsListTest, ListsDestroyedWhileTheirAnswersAreOnTheWayStopQuietly) {
  // Each case names a step that puts one server call on its way. The loop then destroys the list
  // between that call and its answer, so whatever continues after the answer finds its list gone.
  struct Case {
    const char* name;
    const char* method;  // the call whose answer arrives after the list has gone
    std::function<void(ResultsListTest&, List_UI_Tournaments_Result*)> start;
    std::vector<uint8_t> answer;
  };
  using testing_support::RpcScript;
  const std::vector<Case> cases = {
      {"reload answer", "Result_Game_Room",
       [](ResultsListTest&, List_UI_Tournaments_Result* list) { list->OnSelected(); },
       RpcScript::Bytes(S::List_Game_Room_Result_Info{})},
      {"collect answer", "Collect_V2",
       [](ResultsListTest&, List_UI_Tournaments_Result* list) {
         View(list)
             ->GetComponentInChildren<Component_UI_Tournaments_Result>()
             ->Reward_CollectButton->Press();
       },
       RpcScript::Bytes(S::Collect{})},
      {"pull-down wait", "PreCollectAll",
       [](ResultsListTest&, List_UI_Tournaments_Result* list) {
         Drag(list, -300, list->ResultsScroll->GetRefreshStopPos().y - 40.0f);
       },
       RpcScript::Bytes(S::Collect{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyLobby({Room("c", S::GameRoomStatus::COLLECT)});
    List_UI_Tournaments_Result* list = MakeList();
    // A checked pointer that reads as empty once the canvas is destroyed. The raw canvas_ would
    // still hold the old address and could not tell the test anything.
    eng::ObjPtr<eng::SceneObject> canvas(canvas_);
    auto hold = std::make_shared<HeldAnswer>();
    // Set up after MakeList, so the calls made while the list is built get their usual answers and
    // the hold applies to the call the case starts.
    HoldBytes(std::string("ILobbyService/") + c.method, c.answer, hold);
    // Building the list may already have made the same call, so the wait looks for one more than
    // before and not for the first one.
    const std::size_t before = script_->CallsOf(c.method).size();
    c.start(*this, list);
    ASSERT_TRUE(Until([&] { return script_->CallsOf(c.method).size() > before; }));
    if (canvas) eng::DestroyImmediate(canvas.Get());
    hold->Release();
    ASSERT_TRUE(Delivered()) << "the held answer reaches the client";
    // A second of frames after the answer, in which a continuation or delay still tied to the
    // destroyed list would run.
    driver_.Tick(10);
    EXPECT_FALSE(canvas);
    // Puts an immediate answer back, so the next case's list is not left waiting on this case's
    // hold.
    script_->AnswerBytes(std::string("ILobbyService/") + c.method, c.answer);
  }
}

// The results as the container announces them: each announcement runs the hook.
struct ResultsAnnounced final
    : Corvel::Data::IObserverGeneric<rt::Ref<S::List_Game_Room_Result_Info>> {
  std::function<void()> hook;
  void OnChanged(const rt::Ref<S::List_Game_Room_Result_Info>&) override {
    if (hook) hook();
  }
};

// The fixture's client data, told of every answer the wrapper takes in: the hook runs first,
// before the flow that asked sees the answer.
struct AnswerTaken final : Corvel::Client::Network::IClientDataPort {
  std::shared_ptr<Corvel::Client::Network::IClientDataPort> inner;
  std::function<void()> hook;
  std::string GetSessionKey() override { return inner->GetSessionKey(); }
  void Reset() override { inner->Reset(); }
  S::GameType GetGameType() override { return inner->GetGameType(); }
  std::string GetDeviceId() override { return inner->GetDeviceId(); }
  void ApplyAlarms(const std::vector<S::Alarm_Ingame>& alarms) override {
    // The hook is taken out before it runs, so it fires for one answer, and another answer taken
    // in while it runs cannot start it again. The remaining methods just pass their call on, so
    // the client data behaves as it does without this wrapper.
    if (hook) std::exchange(hook, nullptr)();
    inner->ApplyAlarms(alarms);
  }
  void ApplyRedDots(const std::vector<S::RedDotInfo>& redDots) override {
    inner->ApplyRedDots(redDots);
  }
  void ApplyResetTime(int32_t seconds) override { inner->ApplyResetTime(seconds); }
  void ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>& values) override {
    inner->ApplyServerSetting(values);
  }
};

// The list goes while the client takes in the server's answer: the reload's and the collect's
// completions announce the results they applied, and the observer told after the list's own
// destroys it before the completion calls back; the collect-all question, after a pull-down or
// a rebuild, loses its list as the wrapper takes in its answer, before the question's await
// returns.
TEST_F(ResultsListTest, ListsDestroyedFromInsideTheirCompletionsStopQuietly) {
  // The two places where a list can be destroyed from inside an answer: while the applied results
  // are announced to their observers, and while the network wrapper takes the answer in, which is
  // earlier than the waiting flow sees it.
  enum class Seam { ResultsAnnounced, AnswerTaken };
  struct Case {
    const char* name;
    const char* method;  // the call whose answer destroys the list
    Seam seam;
    std::function<void(ResultsListTest&, List_UI_Tournaments_Result*)> start;
  };
  const std::vector<Case> cases = {
      {"reload answer", "Result_Game_Room", Seam::ResultsAnnounced,
       [](ResultsListTest&, List_UI_Tournaments_Result* list) { list->OnSelected(); }},
      {"collect answer", "Collect_V2", Seam::ResultsAnnounced,
       [](ResultsListTest&, List_UI_Tournaments_Result* list) {
         View(list)
             ->GetComponentInChildren<Component_UI_Tournaments_Result>()
             ->Reward_CollectButton->Press();
       }},
      {"pull-down wait", "PreCollectAll", Seam::AnswerTaken,
       [](ResultsListTest&, List_UI_Tournaments_Result* list) {
         Drag(list, -300, list->ResultsScroll->GetRefreshStopPos().y - 40.0f);
       }},
      // The rooms change while the list is shown: its next frame rebuilds it and asks again.
      {"rebuild's collect-all question", "PreCollectAll", Seam::AnswerTaken,
       [](ResultsListTest&, List_UI_Tournaments_Result*) {
         ApplyLobby({Room("d", S::GameRoomStatus::COLLECT)});
       }},
  };
  // One wrapper around the fixture's client data serves all cases. Without a hook it only
  // forwards, so it can stay installed while the lists are being set up.
  auto answers = std::make_shared<AnswerTaken>();
  answers->inner = data_;
  Corvel::Client::Network::NetworkPorts::SetClientData(answers);
  const auto& results =
      Corvel::Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  ASSERT_NE(results, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyLobby({Room("c", S::GameRoomStatus::COLLECT)});
    List_UI_Tournaments_Result* list = MakeList();
    eng::ObjPtr<eng::SceneObject> canvas(canvas_);
    const std::string method = std::string("ILobbyService/") + c.method;
    // The held bytes have to be of the type the call returns: a results list for the reload, a
    // collect result for both the collect and the collect-all question.
    const std::vector<uint8_t> answer =
        c.method == std::string("Result_Game_Room")
            ? testing_support::RpcScript::Bytes(S::List_Game_Room_Result_Info{})
            : testing_support::RpcScript::Bytes(S::Collect{});
    // The set-up's own calls are in first; this one is held until it is, so that the hook
    // meets this call's answer and no earlier one.
    const std::size_t before = Received(c.method);
    auto hold = std::make_shared<HeldAnswer>();
    HoldBytes(method, answer, hold);
    c.start(*this, list);
    ASSERT_TRUE(Until([&] { return script_->CallsOf(c.method).size() > before; }));
    ASSERT_TRUE(canvas);
    bool destroyedInside = false;
    // The canvas is held by value through a checked pointer, so a second run finds it gone and
    // returns. destroyedInside is held by reference and lives for one pass of the loop, which is
    // why the hooks are taken away before the pass ends.
    std::function<void()> destroy = [&destroyedInside, canvas] {
      if (!canvas) return;
      destroyedInside = true;
      eng::DestroyImmediate(canvas.Get());
    };
    auto announced = std::make_shared<ResultsAnnounced>();
    if (c.seam == Seam::ResultsAnnounced) {
      announced->hook = destroy;
      // Added once the list exists, so the list's own observer comes first and has already reacted
      // when this one destroys it.
      results->AddObserver(announced);
    } else {
      answers->hook = destroy;
    }
    hold->Release();
    // Without this wait the case could pass with the list never destroyed at the intended moment.
    // The flag is set just in the hook, so it proves the destruction happened inside the answer's
    // handling.
    EXPECT_TRUE(Until([&] { return destroyedInside; }))
        << "the answer's arrival destroyed the list";
    driver_.Tick(10);
    EXPECT_FALSE(canvas);
    // Both seams are cleared whichever one the case used. A hook left behind would refer to this
    // pass's flag and could destroy nothing useful in the next case.
    results->RemoveObserver(announced);
    answers->hook = nullptr;
    script_->AnswerBytes(method, answer);
  }
}

// A row that grows with its content: its template says kRowHeight, its layout a taller row.
constexpr float kGrownRowHeight = 130.0f;

TEST_F(ResultsListTest, RowsTakeTheirLaidOutSizeAndEachSectionsLastRowTheTemplatesOwn) {
  // Replaces the row template registered in SetUp, so it has to come before MakeList. The cell's
  // own rect says kRowHeight, while the fitter takes the preferred height of the body, 130, once
  // the layout has run; the two heights thus show which one the list used.
  eng::TemplateRegistry::Register("ResultRow", [] {
    eng::SceneObject* cell = eng::SceneObject::Create("ResultRow");
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, kRowHeight});
    cell->AddComponent<eng::VerticalLayoutGroup>();
    cell->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
        eng::ContentSizeFitter::FitMode::PreferredSize);
    eng::SceneObject* body = eng::SceneObject::Create("Body", cell);
    body->AddComponent<eng::LayoutRect>();
    body->AddComponent<eng::LayoutElement>()->SetPreferredHeight(kGrownRowHeight);
    auto* row = cell->AddComponent<Component_UI_Tournaments_Result>();
    row->Reward_CollectButton =
        eng::SceneObject::Create("Collect", cell)->AddComponent<eng::Button>();
    row->AdRefundButton = eng::SceneObject::Create("AdRefund", cell)->AddComponent<eng::Button>();
    return cell;
  });
  // Sections of three and two rows, so the last-row rule is seen in each. c1, c2 and d1 get the
  // laid-out 130, while c3 and d2, the last of their sections, keep the template's height.
  ApplyLobby({Room("c1", S::GameRoomStatus::COLLECT), Room("c2", S::GameRoomStatus::COLLECT),
              Room("c3", S::GameRoomStatus::COLLECT), Room("d1", S::GameRoomStatus::CLOSE, 2),
              Room("d2", S::GameRoomStatus::CLOSE, 2)});
  List_UI_Tournaments_Result* list = MakeList();
  ASSERT_EQ(Cells(list),
            (std::vector<std::string>{"current", "c1", "c2", "c3", "completed", "d1", "d2"}));
  std::vector<float> heights;
  for (const auto& cell : View(list)->CellArray()) heights.push_back(cell.rect.height);
  EXPECT_EQ(heights, (std::vector<float>{kTitleHeight, kGrownRowHeight, kGrownRowHeight, kRowHeight,
                                         kTitleHeight, kGrownRowHeight, kRowHeight}));
}

TEST_F(ResultsListTest, AScreenSizeChangeLaysTheIndicatorsOutAgainWhileTheListIsEnabled) {
  namespace R = RenderManager::Runtime::Render::Common;
  R::ResolutionManager::InitializeOnLoad();
  driver_.Tick();
  List_UI_Tournaments_Result* list = MakeList();
  Controller_UI_Results_Infinity_Scroll_View* controller = list->ResultsScroll.Get();
  eng::LayoutRect* scroll = View(list)->ScrollRectTransform();
  // Changes the list's width first and the screen size after it, then runs one frame for the
  // change to be noticed. Each call uses another screen height, because the same size again would
  // be no change.
  auto resize = [&](float width, int32_t screenHeight) {
    scroll->SetSizeDelta({width, kViewHeight});
    eng::Screen::SetSize(1080, screenHeight);
    driver_.Tick();
  };
  resize(600, 2000);
  EXPECT_EQ(controller->_refreshIndicator->Size().x, 600.0f);
  EXPECT_EQ(controller->_appendIndicator->Size().x, 600.0f);
  EXPECT_FALSE(controller->_appendIndicator->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(View(list)->ContentsRectTransform()->AnchoredPosition().x,
            controller->GetRefreshStopPos().x);

  scroll->GetSceneObject()->SetActive(false);  // a disabled list no longer follows the screen
  resize(700, 2100);
  // The scroll area is already 700 wide, so an indicator still at 600 shows that the disabled list
  // did not react. After it is enabled, the next change brings the indicator to 800.
  EXPECT_EQ(controller->_refreshIndicator->Size().x, 600.0f);
  scroll->GetSceneObject()->SetActive(true);
  resize(800, 2200);
  EXPECT_EQ(controller->_refreshIndicator->Size().x, 800.0f);

  // A list destroyed by an earlier listener of the same change is passed over.
  auto victim = std::make_shared<eng::ObjPtr<eng::SceneObject>>();
  R::ResolutionManager::ScreenSizeChangedCallback() += [victim] {
    if (*victim) eng::DestroyImmediate(victim->Get());
  };
  ASSERT_NE(MakeList(), nullptr);  // subscribes after the destroying listener
  *victim = eng::ObjPtr<eng::SceneObject>(canvas_);
  resize(500, 2300);
  EXPECT_FALSE(victim->IsAlive());
  // The first list still follows the same change, so destroying one listener in the middle of the
  // round does not cut off the others.
  EXPECT_EQ(controller->_refreshIndicator->Size().x, 500.0f);
  // The screen size is shared by all tests. This puts back 1080 by 1920, whose middle is the point
  // where Drag starts.
  eng::Screen::SetSize(1080, 1920);
}

TEST_F(ResultsListTest, TheListHandsSidewaysDragsToTheLobbysPageScroll) {
  List_UI_Tournaments_Result* list = MakeList();
  eng::SceneObject* scroll = View(list)->GetSceneObject();
  ASSERT_NE(list->ScManager, nullptr) << "the shipped list carries it";
  EXPECT_EQ(list->ScManager->GetSceneObject(), scroll) << "beside the list's own scroll area";
  auto* pages = eng::SceneObject::Create("Pages", canvas_)->AddComponent<eng::ScrollView>();
  // MakeList passes no page scroll, so Init is called again with one, and the list has to hand it
  // on to the component beside its scroll area.
  list->Init(pages);
  EXPECT_EQ(list->ScManager->ParentScrollRect(), pages);
}

}  // namespace results_list_test

namespace results_list_test {

// The lobby around the results list: its tab container with the results tab holding the list,
// and the bottom menu.
class RefreshResultsTabTest : public results_fixture::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    Template("g-tabs", "Container_UI_Lobby_Tab", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Tabs");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Lobby::Container_UI_Lobby_Tab>();
      // Lobby looks the pages up by these names, so they have to match its Find calls.
      for (const char* name : {"Shop", "Result"})
        eng::SceneObject::Create(name, root)->AddComponent<eng::LayoutRect>();
      return root;
    });
    Template("g-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    Start();
    Corvel::UI::Results::Templates::RegisterResultsListCells();
    // The out-game flow reaches the list as the client fills its port.
    Corvel::UI::Popup::InstallTournamentFlowPort();
  }
  // The lobby with the bottom menu on the tab, the results tab selected in the container.
  void Lobby(Corvel::Lobby::eLobbyTabType barTab) {
    using Corvel::Lobby::eLobbyTabType;
    auto* tabs = UIManager::Instance()->Add<Corvel::Lobby::Container_UI_Lobby_Tab>("g-tabs");
    ASSERT_NE(tabs, nullptr);
    eng::SceneObject* root = tabs->GetSceneObject();
    eng::SceneObject* results = root->Find("Result");
    Corvel::UI::Results::Templates::ResultsList()->SetParent(results, false);
    tabs->InitTabs({eLobbyTabType::Shop, eLobbyTabType::Result}, 0);
    tabs->SetTabPage(eLobbyTabType::Shop,
                     root->Find("Shop")->AddComponent<Corvel::Lobby::Base_UI_Lobby_Tab>());
    tabs->SetTabPage(eLobbyTabType::Result,
                     results->AddComponent<Corvel::Lobby::Base_UI_Lobby_Tab>());
    // The container is on the results tab in every lobby case; what varies is the tab chosen in
    // the bottom menu. The case with the menu on Shop expects no reload, so it is the menu's tab
    // that decides and not the container's.
    tabs->ShowTab(eLobbyTabType::Result);
    results->GetComponentInChildren<List_UI_Tournaments_Result>(true)->Init(nullptr);
    auto* bar = UIManager::Instance()->Add<Corvel::Lobby::Bottom_Common_Menu>("g-bar");
    ASSERT_NE(bar, nullptr);
    bar->SelectTab(barTab);
    driver_.Tick(2);
  }
};

TEST_F(RefreshResultsTabTest, OnlyTheShownResultsTabReloadsItsListFromTheServer) {
  using Corvel::Lobby::eLobbyTabType;
  struct Case {
    const char* name;
    bool lobby;
    eLobbyTabType shown;
    std::size_t reloads;
  };
  // Without a lobby the shown tab has no effect, since Lobby is not called. That case checks that
  // a refresh with no list on screen sends nothing.
  const Case cases[] = {
      {"NoLobby", false, eLobbyTabType::Result, 0},
      {"AnotherTabShown", true, eLobbyTabType::Shop, 0},
      {"TheResultsTabShown", true, eLobbyTabType::Result, 1},
  };
  ApplyLobby({Room("a", S::GameRoomStatus::CLOSE)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the lobby of the case before, so that its list cannot answer the refresh of this
    // one.
    UIManager::Instance()->Clear(true);
    driver_.Tick(2);
    if (c.lobby) Lobby(c.shown);
    // Opening the lobby may load the results by itself. Clearing the calls here leaves just those
    // that the refresh causes.
    script_->ClearCalls();
    Process_Outgame::RefreshTournamentResultList();
    if (c.reloads > 0) {
      // Waits until the expected call is out; the check after it then asks for the exact number,
      // so a second reload would fail as well. The cases that expect 0 have nothing to wait for.
      EXPECT_TRUE(Until([&] { return script_->CallsOf("Result_Game_Room").size() >= c.reloads; }));
    }
    EXPECT_EQ(Received("Result_Game_Room"), c.reloads);
  }
}

}  // namespace results_list_test
