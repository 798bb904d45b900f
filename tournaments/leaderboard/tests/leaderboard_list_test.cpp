// The leaderboard's list against a loopback game server: a full page lets the next page be
// appended at the list's end, a short one ends paging, a page that did not arrive is asked for
// again at the next move of the list, and the refresh-ready haptic plays once per drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer_event_data.h"
#include "tournaments/leaderboard/tests/leaderboard_fixture.h"

namespace leaderboard_list_test {

using namespace leaderboard_fixture;

// The loopback server's answers, failures and recorded requests are all looked up by this call
// name.
constexpr const char* kDetail = "ILobbyService/Detail_Game_Room_Result";

class LeaderboardListTest : public LeaderboardTest {
 protected:
  // Ranks rise and scores fall together, so no two rows tie and the sorted order equals the
  // building order. Page("b", 10, 9, 9) gives b0 to b8 at ranks 10 to 18 with scores 990 down to
  // 982.
  static rt::Ref<S::Detail_Game_Room_Result> Page(const std::string& prefix, int32_t firstRank,
                                                  int count, int32_t pagingRows) {
    std::vector<S::Result_Game_Room> results;
    for (int i = 0; i < count; ++i)
      results.push_back(Result(prefix + std::to_string(i), firstRank + i, 1000 - firstRank - i));
    auto page = Room(S::GameRoomStatus::CLOSE, results);
    page->pagingRows = pagingRows;
    return page;
  }
  static int Count(const std::vector<std::string>& keys, const std::string& key) {
    int count = 0;
    for (const auto& each : keys) count += each == key;
    return count;
  }
  // Compares the tail of the body with the page number, comma and bracket included, so page 12 is
  // not taken for page 2. The length check keeps the unsigned subtraction from wrapping on a short
  // body, for page numbers of one or two digits.
  static bool AsksForPage(const std::string& body, int page) {
    return body.size() > 3 && body.substr(body.size() - std::to_string(page).size() - 2) ==
                                  "," + std::to_string(page) + "]";
  }
};

TEST_F(LeaderboardListTest, AFullPageAllowsTheNextAppendAndAShortOneEndsPaging) {
  Popup_UI_Leaderboard* popup = Open(Page("a", 1, 9, 9));
  ASSERT_NE(popup, nullptr);
  Controller_UI_Leaderboard_Infinity_Scroll_View* list =
      popup->LeaderboardScrollViewController.Get();
  auto* content = list->GetContentsRectTransform();
  // The append point is the offset at which the content's lower edge meets the view's lower edge.
  EXPECT_FLOAT_EQ(list->GetAppendRequestPos().y,
                  content->Size().y - list->GetScrollRectTransform()->Size().y);
  driver_.Tick(10);
  EXPECT_TRUE(Requests(kDetail).empty()) << "the list's end is not in sight yet";

  // The answer has to be in place before the content moves, because reaching the append point is
  // what sends the request.
  Answer(kDetail, *Page("b", 10, 9, 9));
  content->SetAnchoredPosition(list->GetAppendRequestPos());
  ASSERT_TRUE(TickUntil([&] { return Cells(popup).size() == 18u && !list->IsAppending(); }));
  EXPECT_TRUE(list->CanAppend()) << "a page of exactly the paging rows";
  // The content has grown by nine rows, so the append point must have moved down with it; a stale
  // one would ask for page 3 too early.
  EXPECT_FLOAT_EQ(list->GetAppendRequestPos().y,
                  content->Size().y - list->GetScrollRectTransform()->Size().y);

  Answer(kDetail, *Page("c", 19, 2, 9));
  content->SetAnchoredPosition(list->GetAppendRequestPos());
  ASSERT_TRUE(TickUntil([&] { return Cells(popup).size() == 20u && !list->IsAppending(); }));
  EXPECT_FALSE(list->CanAppend()) << "a shorter page is the last";
  // Standing at the end again for 20 frames must send nothing, which the count of two requests
  // below proves.
  content->SetAnchoredPosition(list->GetAppendRequestPos());
  driver_.Tick(20);
  const auto requests = Requests(kDetail);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(AsksForPage(requests[0], 2)) << requests[0];
  EXPECT_TRUE(AsksForPage(requests[1], 3)) << requests[1];
  EXPECT_EQ(Cells(popup).back()->accountUlid.Value(), "c1");
}

TEST_F(LeaderboardListTest, APageThatDidNotArriveIsAskedForAgainAtTheNextMove) {
  // Set before opening: three rows of three count as a full page and leave the list's end in
  // sight, so the append starts without a scroll.
  Fail(kDetail, 14);
  Popup_UI_Leaderboard* popup = Open(Page("a", 1, 3, 3));
  ASSERT_NE(popup, nullptr);
  Controller_UI_Leaderboard_Infinity_Scroll_View* list =
      popup->LeaderboardScrollViewController.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kDetail).empty() && !list->IsAppending(); }, 30.0));
  // The number of attempts is not fixed here; later checks compare against this count.
  const std::size_t asked = Requests(kDetail).size();
  driver_.Tick(20);
  EXPECT_EQ(Requests(kDetail).size(), asked) << "no request loop while the list stands still";
  EXPECT_EQ(Cells(popup).size(), 3u);

  Answer(kDetail, *Page("b", 4, 1, 3));
  eng::PointerEventData data;
  data.position = {540, 900};
  // A drag that begins and ends on the same spot is enough of a move to make the list try again.
  list->OnBeginDrag(data);
  list->OnEndDrag(data);
  ASSERT_TRUE(TickUntil([&] { return Cells(popup).size() == 4u && !list->IsAppending(); }));
  const auto requests = Requests(kDetail);
  ASSERT_GT(requests.size(), asked);
  EXPECT_TRUE(AsksForPage(requests.back(), 2))
      << "the page that failed, not the one after: " << requests.back();
}

TEST_F(LeaderboardListTest, TheRefreshReadyHapticPlaysOncePerDrag) {
  Popup_UI_Leaderboard* popup = Open(Page("a", 1, 2, 0));
  ASSERT_NE(popup, nullptr);
  Controller_UI_Leaderboard_Infinity_Scroll_View* list =
      popup->LeaderboardScrollViewController.Get();
  auto* content = list->GetContentsRectTransform();
  for (int drag = 1; drag <= 2; ++drag) {
    SCOPED_TRACE(drag);
    eng::PointerEventData data;
    data.position = {540, 1200};
    list->OnBeginDrag(data);
    // The content is placed 20 past the refresh point and stays there while the pointer goes back
    // and forth, so four drag events in the ready zone must add one haptic. The running total
    // equals the drag's number, which also shows that a new drag may play it again.
    content->SetAnchoredPosition({0, list->GetRefreshStopPos().y - 20.0f});
    for (float y : {1000.0f, 1100.0f, 900.0f, 800.0f}) {
      data.position = {540, y};
      list->OnDrag(data);
    }
    EXPECT_EQ(Count(haptics_->keys, "Refreshing_Common"), drag);
    // Put back before the release, since letting go past the refresh point would start a reload.
    content->SetAnchoredPosition({0, 0});
    list->OnEndDrag(data);
    driver_.Tick();
  }
  EXPECT_FALSE(list->IsRefreshing()) << "let go above the refresh point";
}

}  // namespace leaderboard_list_test
