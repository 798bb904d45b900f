// The results list against a loopback game server: the pull-down reload asks the server for
// the first page and rebuilds the rows from its answer, the pull-up asks for the page after
// the held page's cursor and appends it, and a refused page stops paging; a row's leaderboard
// button asks for its room's leaderboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "tournaments/results/component_ui_tournaments_result.h"
#include "tournaments/results/list_ui_tournaments_result.h"
#include "tournaments/results/results_list_templates.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace results_list_server_test {

namespace S = Corvel::Shared;
using Corvel::UI::Results::Controller_UI_Results_Infinity_Scroll_View;
using Corvel::UI::Results::List_UI_Tournaments_Result;

// The fixed present for these tests; the rooms' end times and the pages' cursor times are computed
// back from it.
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// A room with no special status that ended at 18:00 UTC; only the id differs between rooms, so the
// tests tell rows apart by id alone.
S::Info_Game_Room_Result Room(const std::string& id) {
  S::Info_Game_Room_Result room;
  room.room_id = id;
  room.gameRoomStatus = S::GameRoomStatus::NONE;
  room.rank = 2;
  room.league_id = 7;
  room.category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
  room.ended_at = kNowUtc - rt::TimeSpan::FromHours(2);
  return room;
}

// Builds a page whose ids are the prefix plus an index, so "new" with 2 gives new0 and new1; a
// count of 0 gives an empty list. The finTimeType also serves as the number of hours back for
// finTime: 3 gives 17:00 UTC. Distinct values therefore let a test see which page a request's
// cursor came from.
rt::Ref<S::List_Game_Room_Result_Info> Page(const std::string& prefix, int count,
                                            int32_t finTimeType) {
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  page->maxCount = 200;
  page->finTimeType = finTimeType;
  page->finTime = kNowUtc - rt::TimeSpan::FromHours(finTimeType);
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  for (int i = 0; i < count; ++i)
    page->gameRoomResultInfoList.Add(Room(prefix + std::to_string(i)));
  return page;
}

class ResultsListServerTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    // Registered before a test calls MakeList, whose list builds its rows from cell templates.
    Corvel::UI::Results::Templates::RegisterResultsListCells();
    Start();
    Connect();
    driver_.SetStep(0.1);
  }

  // Puts the page into the client's data only. No server answer is scripted here, so a test
  // chooses separately what a reload or an append will receive.
  static void ApplyLobby(const rt::Ref<S::List_Game_Room_Result_Info>& page) {
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
    lobby->roomResults = page;
    Corvel::Data::Manager_Client_Info::Instance().Apply(lobby, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  }

  // Builds the list under a canvas, initialises it and runs one frame. Call ApplyLobby first: the
  // tests expect the held rooms to be in the list as soon as this returns.
  List_UI_Tournaments_Result* MakeList() {
    // The collect-all button's label asks what collecting every room would give.
    Answer("ILobbyService/PreCollectAll", S::Collect{});
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::LayoutRect>();
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* root = Corvel::UI::Results::Templates::ResultsList();
    root->SetParent(canvas, false);
    auto* list = root->GetComponent<List_UI_Tournaments_Result>();
    list->Init(nullptr);
    driver_.Tick();
    return list;
  }
  // Reads the ids from the scroll view's cell data and not from row objects, so all 200 rooms of a
  // long list can be counted. Cells without data, or whose first item isn't a room, are skipped;
  // the order of the cells is kept.
  static std::vector<std::string> RoomIds(List_UI_Tournaments_Result* list) {
    std::vector<std::string> ids;
    for (const auto& cell : list->ResultsScroll->ScrollView()->CellArray()) {
      if (cell.datas.empty()) continue;
      if (auto room = cell.datas[0].TryGetShared<S::Info_Game_Room_Result>())
        ids.push_back(room->room_id.Value());
    }
    return ids;
  }
  // Plays a whole drag in one call, with no frame in between. The pointer starts at y 960, so a dy
  // of -300 ends at 660 (pull-down) and 300 ends at 1260 (pull-up). The content is placed by hand
  // after the drag begins, so the controller finds it at contentY when it handles the move and the
  // release.
  static void Drag(List_UI_Tournaments_Result* list, float dy, float contentY) {
    Controller_UI_Results_Infinity_Scroll_View* controller = list->ResultsScroll.Get();
    eng::PointerEventData data;
    data.position = {540, 960};
    controller->OnBeginDrag(data);
    list->ResultsScroll->ScrollView()->ContentsRectTransform()->SetAnchoredPosition({0, contentY});
    data.position = {540, 960 + dy};
    controller->OnDrag(data);
    controller->OnEndDrag(data);
  }
};

TEST_F(ResultsListServerTest, APullDownRebuildsTheRowsFromTheServersFirstPage) {
  ApplyLobby(Page("old", 3, 1));
  List_UI_Tournaments_Result* list = MakeList();
  ASSERT_EQ(RoomIds(list).size(), 3u);
  // Scripted with ids unlike the held ones, so the wait below can only succeed once the rows come
  // from this answer and the old three are gone.
  Answer("ILobbyService/Result_Game_Room", *Page("new", 2, 1));
  // The content sits 40 units below the refresh stop position, beyond the point the pull has to
  // reach.
  Drag(list, -300, list->ResultsScroll->GetRefreshStopPos().y - 40.0f);
  ASSERT_TRUE(TickUntil([&] { return RoomIds(list) == std::vector<std::string>{"new0", "new1"}; }));
  const auto requests = Requests("ILobbyService/Result_Game_Room");
  ASSERT_EQ(requests.size(), 1u);
  // rfind with position 0 tests for a prefix. The request starts with 0 although the held page's
  // finTimeType is 1, so a reload starts afresh and ignores the held cursor.
  EXPECT_EQ(requests[0].rfind("[0,", 0), 0u) << "the first page: " << requests[0];
  EXPECT_FALSE(list->ResultsScroll->IsRefreshing());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ResultsListServerTest, APullUpAppendsThePageAfterTheHeldCursorAndARefusalStopsPaging) {
  // A full page, 200 rooms against a maxCount of 200, with cursor type 3; the answer scripted
  // below carries type 4.
  ApplyLobby(Page("a", 200, 3));
  List_UI_Tournaments_Result* list = MakeList();
  ASSERT_EQ(RoomIds(list).size(), 200u);
  Answer("ILobbyService/Result_Game_Room", *Page("b", 2, 4));
  Drag(list, 300, list->ResultsScroll->GetAppendRequestPos().y + 5.0f);
  // Waits for the append to finish as well as for the 202 rows, because the CanAppend check and
  // the second drag need the first append to be over.
  ASSERT_TRUE(TickUntil(
      [&] { return RoomIds(list).size() == 202u && !list->ResultsScroll->IsAppending(); }));
  EXPECT_EQ(RoomIds(list).back(), "b1");
  auto requests = Requests("ILobbyService/Result_Game_Room");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind("[3,", 0), 0u) << "the held page's cursor: " << requests[0];
  EXPECT_TRUE(list->ResultsScroll->CanAppend());

  // The refused page carries type 5, different from both earlier pages, so the second request's 4
  // can only have come from the appended page.
  auto refused = Page("c", 0, 5);
  refused->errorCode = S::ErrorCode::NOT_FOUND_ROOM;
  Answer("ILobbyService/Result_Game_Room", *refused);
  Drag(list, 300, list->ResultsScroll->GetAppendRequestPos().y + 5.0f);
  // A refused page adds no rows, so the row count can't show that it has arrived. The request
  // count proves the second call went out, and IsAppending turning false shows that its answer was
  // handled.
  ASSERT_TRUE(TickUntil([&] {
    return Requests("ILobbyService/Result_Game_Room").size() == 2u &&
           !list->ResultsScroll->IsAppending();
  }));
  requests = Requests("ILobbyService/Result_Game_Room");
  EXPECT_EQ(requests[1].rfind("[4,", 0), 0u) << "the appended page's cursor: " << requests[1];
  EXPECT_FALSE(list->ResultsScroll->CanAppend()) << "no more pages are asked for";
  EXPECT_TRUE(boxes_.empty()) << "an empty page shows no error";
  EXPECT_EQ(RoomIds(list).size(), 202u);
}

// The leaderboard button of a row built from the list's own row template asks the server for
// that room's leaderboard (its first page); a refusal shows its box.
TEST_F(ResultsListServerTest, ARowsLeaderboardButtonAsksForItsRoomsLeaderboard) {
  ApplyLobby(Page("room", 1, 1));
  List_UI_Tournaments_Result* list = MakeList();
  ASSERT_EQ(RoomIds(list), std::vector<std::string>{"room0"});
  // These are the row components in the scene, unlike RoomIds, which reads the scroll view's data;
  // the button can only be pressed on a real row.
  const auto rows =
      list->GetSceneObject()
          ->GetComponentsInChildren<Corvel::UI::Results::Component_UI_Tournaments_Result>();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0]->OpenLeaderboardButton);
  S::Detail_Game_Room_Result refused;
  refused.errorCode = S::ErrorCode::NOT_FOUND_ROOM;
  // The refusal is scripted before the press, so the box that appears is the sign that the whole
  // round trip is done.
  Answer("ILobbyService/Detail_Game_Room_Result", refused);
  rows[0]->OpenLeaderboardButton->Press();
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  const auto requests = Requests("ILobbyService/Detail_Game_Room_Result");
  ASSERT_EQ(requests.size(), 1u);
  // The quotes are part of the search, so a longer id such as room01 would not match.
  EXPECT_NE(requests[0].find("\"room0\""), std::string::npos) << requests[0];
  // The refusal's own text, not only its number.
  EXPECT_EQ(boxes_, std::vector<std::string>{"<NOT_FOUND_ROOM>"});
}

}  // namespace results_list_server_test
