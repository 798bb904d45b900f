// The prizes ranking leaderboard against a loopback game server: the tour's ranking is asked
// for with the tour id, the answer's rows and reward table fill the popup (the player's own
// entry found by its account), and a refused ranking shows the error box and leaves the
// popup as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info_user_account.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "lobby/manager_corvel_tour.h"
#include "net/protocol/tour_records.h"
#include "tournaments/results/popup_ui_prizes_ranking_leaderboard.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace prizes_ranking_server_test {

namespace S = Corvel::Shared;
using Corvel::Lobby::CorvelTourState;
using Corvel::UI::Popup::Popup_UI_Prizes_Ranking_Leaderboard;
using Corvel::UI::Results::Component_UI_Prizes_Ranking_Rank;

// Also the whole request body the server is expected to receive, as "44".
constexpr int32_t kTour = 44;
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// Makes one row of the server's answer. The ulid decides whose row it is, since the own entry is
// matched by account and not by name or rank.
S::tb_corvel_tour Entry(const char* ulid, int32_t rank, int points) {
  S::tb_corvel_tour entry;
  entry.account_ulid = ulid;
  entry.nickname = std::string("player-") + ulid;
  entry.rank = rank;
  entry.zq_point = rt::Decimal(points);
  return entry;
}

class PrizesRankingServerTest : public popup_server_fixture::PopupServerTest {
 protected:
  // The profile sits in a singleton that outlives the test, so it is cleared here before the base
  // class takes the rest down.
  void TearDown() override {
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
    popup_server_fixture::PopupServerTest::TearDown();
  }
  // Sets up what the popup reads before it can open: the ports, the clock, the two templates, the
  // player's account and profile, and the tour itself. Each test then only has to set the server's
  // answer and call Open().
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // The server's time is given as UTC and as local time, 20:00 against 13:00, seven hours apart.
    // The tour's start and end below are counted from the same instant.
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    // A cut-down popup with the roots, labels and list that the tests touch. The list sits on the
    // same object as its scroll view, as the controller is added beside it.
    Template("g-lb-server", "UI_Event_PrizesRanking_LB_PopUp", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UI_Event_PrizesRanking_LB_PopUp");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Leaderboard>();
      auto label = [root](const char* name) {
        return eng::ObjPtr<eng::Label>(
            eng::SceneObject::Create(name, root)->AddComponent<eng::Label>());
      };
      popup->ProgressingRoot = eng::SceneObject::Create("Progressing", root);
      popup->ResultRoot = eng::SceneObject::Create("Result", root);
      popup->RankText = label("Rank");
      popup->RewardText = label("Reward");
      popup->ClaimButtonText = label("Claim");
      eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
      scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
      scroll->AddComponent<eng::ScrollView>();
      auto* view = scroll->AddComponent<InfinityScrollView>();
      view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
      view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>("Assets/UI/ServerRankCell.prefab",
                                                               "ServerRankCell")};
      popup->ScrollViewController = scroll->AddComponent<
          Corvel::UI::Results::Controller_UI_Prizes_Ranking_Infinity_Scroll_View>();
      return root;
    });
    // The cell carries the row component with none of its texts or icons set. These tests read the
    // list's data and not the drawn rows.
    eng::TemplateRegistry::Register("ServerRankCell", [] {
      eng::SceneObject* cell = eng::SceneObject::Create("ServerRankCell");
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
      cell->AddComponent<Component_UI_Prizes_Ranking_Rank>();
      return cell;
    });
    Start();
    Connect();
    // Account and profile carry the same ulid, "01ME", which is also the one the tests give to the
    // player's row in the answer.
    auto account = std::make_shared<Corvel::Data::Info_User_Account>();
    account->accountUlid = "01ME";
    Corvel::Data::Manager_Client_Info::Instance().SetInfo_User_Account(account);
    // The ranking marks the player's row by the profile's account.
    auto profile = rt::New<S::Profile_User>();
    profile->accountUlid = "01ME";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
    S::dashboard_corvel_tour tour;
    tour.corvel_tour_id = kTour;
    tour.type = S::ENTRY_FEE_TYPE::CASH;
    // The tour ran for 47 hours and ended an hour ago, and own rank 2 lies within the last
    // rewarded rank 3. That is what makes the popup report ExistsReward.
    tour.start_datetime = kNowUtc - rt::TimeSpan::FromHours(48);
    tour.end_datetime = kNowUtc - rt::TimeSpan::FromHours(1);
    tour.rank = 2;
    tour.last_reward_rank = 3;
    tour.zq_point = rt::Decimal(50);
    Corvel::Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Apply(tour);
  }
  // Opens the popup through the UI manager with the tour id under "EventIndex". The popup sends
  // its request on opening, so a test sets the answer first.
  static Popup_UI_Prizes_Ranking_Leaderboard* Open() {
    UIParams params;
    params.Set("EventIndex", kTour);
    return UIManager::Instance()->Add<Popup_UI_Prizes_Ranking_Leaderboard>("g-lb-server",
                                                                           eUILayer::BASE, &params);
  }
};

TEST_F(PrizesRankingServerTest, TheServersRankingFillsTheListAndThePlayersPrize) {
  S::Detail_Corvel_Tour detail;
  detail.detailList = rt::NList<S::tb_corvel_tour>::Empty();
  detail.detailList.Add(Entry("01OTHER", 1, 90));
  detail.detailList.Add(Entry("01ME", 2, 50));
  S::ItemTypeValue cash;
  cash.type = S::REWARD_TYPE::REAL_CASH;
  cash.value = rt::Decimal(5);
  auto list = rt::NList<S::ItemTypeValue>::Empty();
  list.Add(cash);
  // The dictionary is optional and empty at first; emplace gives it a value before the arrow below
  // reaches into it.
  detail.rewardDictionary.emplace();
  // Only rank 2, the player's own, has a prize in the table, so the reward text can come from no
  // other rank.
  detail.rewardDictionary->Add(2, list);
  Answer("ILobbyService/Detail_Corvel_Tour", detail);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The answer travels over the loopback connection, so the test ticks until both rows have
  // arrived rather than for a fixed number of frames.
  ASSERT_TRUE(TickUntil([&] { return popup->ScrollViewController->DataList().size() == 2u; }));
  EXPECT_EQ(popup->State(), CorvelTourState::ExistsReward);
  // Exactly one request, with the tour id as its body: opening the popup must not ask twice.
  EXPECT_EQ(Requests("ILobbyService/Detail_Corvel_Tour"), std::vector<std::string>{"44"});
  EXPECT_EQ(popup->RankText->Text(), "#2");
  // The text is only required to differ from the "-" placeholder; how 5 real cash is written is
  // left open.
  EXPECT_NE(popup->RewardText->Text(), "-");
  EXPECT_EQ(popup->ClaimButtonText->Text(), "<prizes_ranking_result_popup_button>");
  // The rows keep the server's order, so the player's entry with ulid "01ME" is second.
  EXPECT_TRUE(popup->ScrollViewController->DataList()[1]->IsMe) << "the player's own entry";
  EXPECT_FALSE(popup->ScrollViewController->DataList()[0]->IsMe);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PrizesRankingServerTest, ARefusedRankingShowsTheErrorBoxAndLeavesThePopup) {
  S::Detail_Corvel_Tour refused;
  // The answer carries an error code and neither rows nor rewards.
  refused.errorCode = S::ErrorCode::NOT_FOUND_ROOM;
  Answer("ILobbyService/Detail_Corvel_Tour", refused);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  // A marker put in before the answer is handled: had the refusal still filled the popup, the rank
  // text would have been overwritten.
  popup->RankText->SetText("before");
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  // A few more ticks after the box appears give a late update the chance to show itself before the
  // popup is checked.
  driver_.Tick(3);
  EXPECT_EQ(popup->RankText->Text(), "before");
  EXPECT_TRUE(popup->ScrollViewController->DataList().empty());
}

// Runs a pull-to-refresh by hand against a server that answers the first request and refuses the
// second. The refusal has to clear both the list's refreshing state and the popup's pending flag,
// or the list would stay held and later pulls be blocked.
TEST_F(PrizesRankingServerTest, APullDownRefusedByTheServerLetsTheListGo) {
  S::Detail_Corvel_Tour detail;
  detail.detailList = rt::NList<S::tb_corvel_tour>::Empty();
  detail.detailList.Add(Entry("01ME", 2, 50));
  S::ItemTypeValue gems;
  gems.type = S::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(30);
  auto prize = rt::NList<S::ItemTypeValue>::Empty();
  prize.Add(gems);
  detail.rewardDictionary.emplace();
  detail.rewardDictionary->Add(2, prize);
  Answer("ILobbyService/Detail_Corvel_Tour", detail);
  // Fixes the time each tick advances, so the list's movement does not depend on how fast the test
  // runs.
  driver_.SetStep(0.1);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(TickUntil([&] { return popup->ScrollViewController->DataList().size() == 1u; }));
  S::Detail_Corvel_Tour refused;
  refused.errorCode = S::ErrorCode::NOT_FOUND_ROOM;
  // Replaced only after the first answer has filled the list, so this refusal meets the pull's
  // request and not the opening one.
  Answer("ILobbyService/Detail_Corvel_Tour", refused);
  auto* list = popup->ScrollViewController.Get();
  eng::PointerEventData data;
  data.position = {540, 960};
  list->OnBeginDrag(data);
  // The content is placed by hand 40 units beyond the stop position, so the release counts as a
  // refresh. The pointer events around it supply the begin, move and end the list waits for, with
  // the pointer moving from 960 down to 660.
  list->GetContentsRectTransform()->SetAnchoredPosition({0, list->GetRefreshStopPos().y - 40.0f});
  data.position = {540, 660};
  list->OnDrag(data);
  list->OnEndDrag(data);
  // Checked before any tick: the release itself starts the refresh, and without it the final check
  // would prove nothing.
  ASSERT_TRUE(list->IsRefreshing());
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  driver_.Tick(2);
  // One request from opening and one from the pull.
  EXPECT_EQ(Requests("ILobbyService/Detail_Corvel_Tour").size(), 2u);
  EXPECT_FALSE(list->IsRefreshing()) << "the list is let go without an answer to show";
  EXPECT_FALSE(popup->IsRequestRefresh()) << "another pull may go out";
}

}  // namespace prizes_ranking_server_test
