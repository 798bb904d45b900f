// The cash mine's leaderboard through the window stack against a loopback game server: tie
// marks, the own-rank banner from rank 5, hidden score and prize areas, the layouts and buttons
// per state, one request at a time (a pull while one is out sends none), a refused request that
// releases the refreshing state so the next pull asks again, the state watch after the end time
// asking once per state, the collect request on the back key and close only while a share is
// unreceived, and the popup destroyed while its request is out or from inside its haptic cue.
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "cash/tests/event_log_server.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/tables/haptic_ports.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "foundation/util/foundation_ports.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/cash_mine_leaderboard_templates.h"
#include "tournaments/leaderboard/leaderboard_templates.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace cash_mine_leaderboard_test {

using Corvel::Cash::Component_UI_Cash_Mine_Rank;
using Corvel::Cash::Controller_UI_Cash_Mine_Infinity_Scroll_View;
using Corvel::Cash::Popup_UI_Cash_Mine_Leaderboard;
using State = Popup_UI_Cash_Mine_Leaderboard::CashMineState;
namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;

// Route of the board request. AnswerBoard and Requests use it bare, while HoldBoard adds a leading
// slash for its own handler and then records under this bare name, so held requests are counted
// together with the others.
constexpr const char* kBoard = "ILobbyService/CashMineGetLeaderBoard";
// Account id that the signed-in port reports. A member built with this id is the player's own row,
// the one expected to answer IsMe() with true.
constexpr const char* kMe = "01ME";
// Fixed moment the clock is set to in SetUp. Mine() ends 30 minutes after it, so moving the clock
// one hour on is enough to pass the end.
const rt::DateTime kNow{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// "<key> {0} {1}": a text shows its arguments.
struct Texts final : Corvel::Util::ILocalizedStrings {
  // Returns a pattern with two slots whatever the key, so an expected text shows both the key and
  // the arguments passed. A slot without an argument comes out empty, which is why some expected
  // texts end in a space, as in "<leaderboard_popup_roomid> 7 ".
  std::string GetString(std::string_view key) override {
    return "<" + std::string(key) + "> {0} {1}";
  }
  // The culture is pinned so that grouped numbers such as "1,500 3,000" read the same on every
  // machine.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

struct Account final : Corvel::Util::ISignedInAccount {
  std::string AccountUlid() override { return kMe; }
};

// Every haptic key asked for; a hook may run inside.
struct Haptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::function<void()> hook;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    // The key is stored before the hook runs, so a cue still counts when the hook destroys the
    // popup that asked for it.
    keys.emplace_back(key);
    if (hook) hook();
    // No row is handed back: the tests look at which cues were asked for, not at what a cue would
    // play.
    return std::nullopt;
  }
};

// The pieces of a leaderboard-like popup: children of 200 by 80 at their parent's centre.
eng::SceneObject* Node(eng::SceneObject* parent, const char* name) {
  return eng::UiBuilder::Node(parent, name, {0, 0}, {200, 80});
}
template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  return eng::UiBuilder::Child<T>(parent, name, {0, 0}, {200, 80});
}

// A row with its parts wired by hand. RankingText is not among them, so a test that reads the
// printed rank has to run on the shipped row instead.
eng::SceneObject* BuildRow(const char* name) {
  eng::SceneObject* cell = eng::SceneObject::Create(name);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
  auto* row = cell->AddComponent<Component_UI_Cash_Mine_Rank>();
  row->TieRoot = Node(cell, "Tie");
  row->RankingPrizeRibbon = Node(cell, "Ribbon");
  row->PrizeRoot = Node(cell, "Prize");
  row->PlayerBgFxRoot = Node(cell, "MeFx");
  row->NameText = Child<eng::Label>(cell, "Name");
  row->ScoreRoot = Node(cell, "ScoreRoot");
  // The label hangs under ScoreRoot, as the contribution and dividend labels hang under PrizeRoot,
  // so switching a root off hides its texts with it and the tests need to look at the root alone.
  row->ScoreText = Child<eng::Label>(row->ScoreRoot.Get(), "Score");
  row->ContributionText = Child<eng::Label>(row->PrizeRoot.Get(), "Contribution");
  row->DividendedRewardText = Child<eng::Label>(row->PrizeRoot.Get(), "Dividend");
  return cell;
}

// Builds the popup with the references its layouts and buttons need. Every layout root and button
// is created here in one go; which of them ends up active is left to the popup, and that is what
// the tests read.
eng::SceneObject* BuildPopup() {
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Mine_Leaderboard");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
  auto* p = root->AddComponent<Popup_UI_Cash_Mine_Leaderboard>();
  p->ProgressingRoot = Node(root, "Progressing");
  p->ResultRoot = Node(root, "Result");
  p->ExistsRewardRoot = Node(root, "Exists");
  p->NotExistsRewardRoot = Node(root, "NotExists");
  p->ProgressGauge.ProgressText = Child<eng::Label>(root, "Progress");
  p->MiningPointText = Child<eng::Label>(root, "Points");
  p->ResultPrizePoolText = Child<eng::Label>(root, "Pool");
  p->MyContributionRateText = Child<eng::Label>(root, "Rate");
  p->EventIdText = Child<eng::Label>(root, "EventId");
  p->Reward_CollectButton = Child<eng::Button>(root, "Collect");
  p->MiningButton = Node(root, "Mining");
  p->CloseButton = Node(root, "Close");
  // The scroll view, the recycling list and the cash mine controller share this one object; the
  // popup reaches the rows through the controller.
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // The template's name has to match the one SetUp registers in the TemplateRegistry, since the
  // list builds its rows from that registration.
  view->m_Prefabs = {
      std::make_shared<eng::ObjectTemplate>("Assets/UI/CashMineRankRow.prefab", "CashMineRankRow")};
  auto* list = scroll->AddComponent<Controller_UI_Cash_Mine_Infinity_Scroll_View>();
  list->_refreshIndicator = Child<eng::LayoutRect>(root, "RefreshIndicator");
  list->_refreshIndicator->SetSizeDelta({400, 60});
  p->ScrollViewController = list;
  eng::SceneObject* bannerObject = Node(root, "MyRankingBanner");
  auto* banner = bannerObject->AddComponent<Corvel::UI::Popup::Banner_UI_Leaderboard_My_Ranking>();
  banner->RankingBannerRoot = Child<eng::LayoutRect>(bannerObject, "BannerRoot");
  // Key of the banner's own row template. SetUp registers "g-board-row" in both modes, and a
  // change here has to be made there too.
  banner->LeaderRankingComponentPrefab = "g-board-row";
  p->MyRankingBanner = banner;
  return root;
}

// Builds one entry of the server's answer. The contribution is 12.5 for every member, so rows
// differ by id, rank, score and dividend only.
S::Member_Cash_Mine Member(const std::string& ulid, int32_t rank, int32_t score,
                           double dividend = 0) {
  S::Member_Cash_Mine member;
  member.userProfile = rt::New<S::Profile_User>();
  member.userProfile->accountUlid = rt::NStr(ulid);
  member.userProfile->nickname = rt::NStr("nick " + ulid);
  member.rank = rank;
  member.score = score;
  member.contributionPercentage = rt::Decimal(12.5);
  member.dividendRewards = rt::NList<S::ItemTypeValue>::Empty();
  // With a dividend of 0 the reward list stays empty rather than holding a zero amount; the rows
  // test relies on this to see the prize area hidden.
  if (dividend > 0)
    member.dividendRewards.Add(S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(dividend)));
  return member;
}

class CashMineLeaderboardTest : public popup_server_fixture::PopupServerTest {
 protected:
  // Whether the board is the one the client ships.
  bool shipped = false;
  // Reads the shipped flag while registering the templates, so a derived fixture has to set it
  // before calling this.
  void SetUp() override {
    PopupServerTest::SetUp();
    eng::TemplateRegistry::Register("CashMineRankRow", [] { return BuildRow("CashMineRankRow"); });
    if (shipped) {
      // The board and its rows as the client ships them.
      Corvel::Cash::Templates::RegisterRankRow();
      Template("g-board-row", "CashMineBannerRow", &Corvel::Cash::Templates::RankRow);
      // The shipped board is given the key of its banner row as an argument, the same key
      // BuildPopup writes into the banner by hand.
      Template("g-board", "Popup_UI_Cash_Mine_Leaderboard",
               [] { return Corvel::Cash::Templates::Leaderboard("g-board-row"); });
    } else {
      Template("g-board-row", "CashMineBannerRow", [] { return BuildRow("CashMineBannerRow"); });
      Template("g-board", "Popup_UI_Cash_Mine_Leaderboard", [] { return BuildPopup(); });
    }
    Template("g-mine", "Popup_UI_Cash_Mine_Event", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Mine_Event");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Cash::Popup_UI_Cash_Mine_Event>();
      return root;
    });
    // Points the two popup names at the template keys registered above, so opening either popup
    // builds the template chosen for this run.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_cashMine": {"Popup_UI_Cash_Mine_Leaderboard": "g-board", "Popup_UI_Cash_Mine_Event": "g-mine"}})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    // The same moment is given twice, once in UTC and once seven hours behind, 20:00 and 13:00. A
    // test that moves the clock has to move both by the same amount, as 21:00 and 14:00 do later.
    Game::Manager_Time::Instance().SetTimeStamp(kNow, rt::DateTime(2026, 3, 10, 13, 0, 0));
    Game::Manager_Haptic::Instance().Enabled = true;
    haptics_ = std::make_shared<Haptics>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    for (const char* sound : {"S_LEADERBOARD_CASHMINE_WIN", "S_LEADERBOARD_CASHMINE_LOSE",
                              "S_LEADERBOARD_CASHMINE_WAITING"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(sound);
    // Each tick advances the time by 0.05 s, so TickFor(1.0) runs about 20 frames and TickFor(0.5)
    // about 10.
    driver_.SetStep(0.05);
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test goes on
    // to use a missing window stack.
    ASSERT_NE(UIManager::Instance(), nullptr);
    Events().Init();
    Events().SetCanRaiseEvent(true);
    Connect();
  }
  // The haptic table, the account port and the event queue are reached through static access and
  // outlast the fixture object, so what this test put there is taken out before the next one runs.
  void TearDown() override {
    Game::HapticPorts::SetHapticDataTable(nullptr);
    Corvel::Util::FoundationPorts::SetSignedInAccount(nullptr);
    Events().CancelAll();
  }
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }

  // The mine as the client holds it: group 12, three pickaxes, a pool of $100, ending in 30 min.
  static S::Info_Cash_Mine Mine(bool complete = false, double share = 0, bool received = false) {
    S::Info_Cash_Mine mine;
    // The index and the group travel together: the board request carries them as "[7,12]" and a
    // collect request is listed as "7 12".
    mine.mineIdx = 7;
    mine.groupId = 12;
    // A count above zero is what lets the running layout offer the mining button, and the same 3
    // turns up in the reports.
    mine.myPickax = 3;
    // 1500 of 3000 makes the gauge read "50%" and gives the points text its two arguments, 1,500
    // and 3,000.
    mine.currentMiningGauge = 1500;
    mine.maxMiningGauge = 3000;
    mine.eventEndDate = kNow + rt::TimeSpan::FromMinutes(30);
    mine.totalRewards = rt::NList<S::ItemTypeValue>::Empty();
    mine.myRewards = rt::NList<S::ItemTypeValue>::Empty();
    mine.totalRewards.Add(S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(100)));
    mine.isComplete = complete;
    // A share of 0 adds no reward at all, so Mine(true) is a finished mine with an empty reward
    // list, not one with a reward of zero.
    if (share > 0) mine.myRewards.Add(S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(share)));
    mine.myContributionPercentage = rt::Decimal(25);
    mine.isReceived = received;
    return mine;
  }
  // Puts the mine into the client's own container, apart from the server's answer. It has to come
  // before the popup opens: without a held mine the popup sends no request.
  static void Hold(const S::Info_Cash_Mine& mine) {
    Corvel::Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
  }
  // Sets the answer for the requests that follow and may be called again to replace it. With a
  // refusal code the mine and members are still sent, so a test can check that the popup leaves
  // such content unused.
  void AnswerBoard(const S::Info_Cash_Mine& mine, std::vector<S::Member_Cash_Mine> members,
                   S::ErrorCode code = S::ErrorCode::SUCCESS) {
    S::Members_Cash_Mine answer;
    answer.errorCode = code;
    answer.infoMine = rt::New<S::Info_Cash_Mine>(mine);
    answer.members = rt::NList<S::Member_Cash_Mine>::Empty();
    for (const auto& member : members) answer.members.Add(member);
    Answer(kBoard, answer);
  }
  // An answer the server holds back until the test opens it: the request stays out for as long
  // as the test needs, whatever the machine's load.
  struct HeldAnswer {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void Open() {
      {
        // The flag changes under the mutex the waiter checks it with, so a waiter about to sleep
        // cannot miss the change.
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
      }
      // Notifying after the lock is released lets the woken thread take the mutex at once.
      opened.notify_all();
    }
    // Bounded, so that a test that stops early does not leave the server's thread waiting.
    void Wait() {
      std::unique_lock<std::mutex> lock(mutex);
      // The predicate covers an Open() that came before the wait, which then returns immediately,
      // and wake-ups that were not caused by Open(). When the time runs out the answer is sent
      // anyway.
      opened.wait_for(lock, std::chrono::seconds(30), [this] { return open; });
    }
  };
  // Like AnswerBoard, but each reply waits for Open(). The handler and the caller share ownership
  // of the HeldAnswer, so it stays alive for a server thread still waiting after the test has
  // dropped its own pointer.
  std::shared_ptr<HeldAnswer> HoldBoard(const S::Info_Cash_Mine& mine,
                                        std::vector<S::Member_Cash_Mine> members) {
    S::Members_Cash_Mine answer;
    answer.infoMine = rt::New<S::Info_Cash_Mine>(mine);
    answer.members = rt::NList<S::Member_Cash_Mine>::Empty();
    for (const auto& member : members) answer.members.Add(member);
    auto held = std::make_shared<HeldAnswer>();
    server_.Handle(std::string("/") + kBoard,
                   [this, held, body = eng::MessagePackSerializer::Serialize(answer)](
                       const testing_support::RpcRequest& request) {
                     // Recorded before the wait, so the test can see that the request has arrived
                     // while its answer is still held. In the reverse order the count would stay
                     // at 0 until Open().
                     Record(kBoard, request);
                     held->Wait();
                     return testing_support::RpcReply{0, "", body};
                   });
    return held;
  }
  Popup_UI_Cash_Mine_Leaderboard* OpenBoard() {
    auto* popup = Popup_UI_Cash_Mine_Leaderboard::Open(7);
    driver_.Tick();
    return popup;
  }
  // The popup's request answered and its list filled (or released).
  bool Answered(Popup_UI_Cash_Mine_Leaderboard* popup, std::size_t requests) {
    // Both conditions are needed. The server counts a request before the popup has handled its
    // answer, and the refreshing flag is also false when nothing has been asked. The count must
    // match exactly, so a surplus request fails the wait too.
    return TickUntil(
        [&] { return Requests(kBoard).size() == requests && !popup->IsRequestingRefresh(); });
  }
  // Collects the row components of the cells the list currently draws, in the order DrawObject()
  // gives them, skipping empty cells and cells without a cash mine row.
  static std::vector<Component_UI_Cash_Mine_Rank*> Rows(Popup_UI_Cash_Mine_Leaderboard* popup) {
    std::vector<Component_UI_Cash_Mine_Rank*> rows;
    for (const auto& [index, cell] : popup->ScrollViewController->ScrollView()->DrawObject()) {
      if (auto* row = cell ? cell->GetSceneObject()->GetComponent<Component_UI_Cash_Mine_Rank>()
                           : nullptr) {
        rows.push_back(row);
      }
    }
    return rows;
  }
  // Plays one full pull gesture by calling the drag handlers directly: begin, a drag with the
  // content past its stop, then the release.
  static void Pull(Popup_UI_Cash_Mine_Leaderboard* popup) {
    // The list may be destroyed by its callbacks: each step checks it is still there.
    const eng::ObjPtr<Controller_UI_Cash_Mine_Infinity_Scroll_View> list =
        popup->ScrollViewController;
    eng::PointerEventData data;
    data.position = {540, 1200};
    list->OnBeginDrag(data);
    if (!list) return;
    // The content is placed by hand 40 units beyond the stop position, so OnDrag finds the list
    // pulled far enough without depending on how pointer movement turns into scrolling.
    list->ScrollView()->ContentsRectTransform()->SetAnchoredPosition(
        {0, list->GetStopPos().y - 40.0f});
    data.position = {540, 900};
    list->OnDrag(data);
    if (!list) return;
    list->OnEndDrag(data);
  }
  // Counts the play requests for one sound over the whole log. Earlier openings are included, so a
  // test interested in one step compares with the count taken before it.
  static int Heard(const std::string& code) {
    int heard = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      heard += request == "play " + code;
    return heard;
  }
  // Lists the collect requests still stored in the event queue as "mine group" and passes over
  // other kinds of event. Entries stay until cancelled, so a loop has to empty the queue between
  // its cases.
  static std::vector<std::string> Collects() {
    std::vector<std::string> stored;
    for (const auto& event : Events().Stored()) {
      if (auto collect = std::dynamic_pointer_cast<Ev::Collect_Request_Cash_Mine>(event)) {
        stored.push_back(std::to_string(collect->MineIndex) + " " +
                         std::to_string(collect->GroupId));
      }
    }
    return stored;
  }
  static Popup_UI_Cash_Mine_Leaderboard* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Cash_Mine_Leaderboard>(eUILayer::BASE);
  }

  // The reports the log server received, in any order (they travel one a frame), then the
  // reports stopped.
  void ExpectReports(event_log_server::EventLogServer& logs, std::vector<std::string> expected) {
    // Waits for at least the expected number, then ticks 0.3 s longer, so that a report too many
    // arrives in time to make the comparison fail.
    EXPECT_TRUE(TickUntil([&] { return logs.Events().size() >= expected.size(); }));
    driver_.TickFor(0.3);
    std::vector<std::string> events = logs.Events();
    // Both lists are sorted because arrival order is not fixed; duplicates still count, since
    // whole lists are compared.
    std::sort(events.begin(), events.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(events, expected);
    logs.Stop();
    driver_.Tick(2);
  }

  std::shared_ptr<Haptics> haptics_;
};

TEST_F(CashMineLeaderboardTest, EqualScoresTieTheirRankAndTheBannerPinsTheRowFromRankFive) {
  // 4 and 5 sit on either side of the limit from which the banner shows the player's own row.
  for (int32_t myRank : {4, 5}) {
    SCOPED_TRACE(myRank);
    // Clears the log of the previous pass, so that Answered(popup, 1) means this pass's opening
    // request.
    ClearRequests();
    Hold(Mine());
    // The ranks are 1, 1, 3, 0 and the player's own. Only 1 occurs twice, so the tie list is {1}
    // and the first two rows carry the mark. The fourth member has neither rank nor score, and the
    // first alone has a dividend.
    AnswerBoard(Mine(), {Member("01A", 1, 50, 30), Member("01B", 1, 50), Member("01C", 3, 40),
                         Member("01D", 0, 0), Member(kMe, myRank, 10)});
    Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Answered(popup, 1));
    EXPECT_EQ(Requests(kBoard)[0], "[7,12]");
    EXPECT_EQ(popup->TieRankList(), (std::vector<int32_t>{1}));
    const std::vector<Component_UI_Cash_Mine_Rank*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 5u);
    std::vector<bool> ties, scores, prizes, ribbons, me;
    for (auto* row : rows) {
      ties.push_back(row->TieRoot->ActiveSelf());
      scores.push_back(row->ScoreRoot->ActiveSelf());
      prizes.push_back(row->PrizeRoot->ActiveSelf());
      ribbons.push_back(row->RankingPrizeRibbon->ActiveSelf());
      me.push_back(row->IsMe());
    }
    EXPECT_EQ(ties, (std::vector<bool>{true, true, false, false, false}));
    // The fourth row, with rank 0 and score 0, is the one that hides its score area.
    EXPECT_EQ(scores, (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(prizes, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(ribbons, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(me, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(rows[0]->NameText->Text(), "nick 01A");
    EXPECT_EQ(rows[0]->ScoreText->Text(), "50");
    EXPECT_EQ(rows[0]->ContributionText->Text(), "12.5%");
    EXPECT_EQ(rows[0]->DividendedRewardText->Text(),
              "<event_cashmine_leaderboard_dividend_list> $30 ");
    auto* banner = popup->MyRankingBanner.Get();
    if (myRank >= 5) {
      ASSERT_NE(banner->BannerRow(), nullptr);
      EXPECT_TRUE(banner->BannerRow()->IsMe());
    } else {
      EXPECT_EQ(banner->BannerRow(), nullptr);
    }
    // A running mine: the gauge with the mining button for a player holding pickaxes.
    EXPECT_TRUE(popup->ProgressingRoot->ActiveSelf());
    EXPECT_FALSE(popup->ResultRoot->ActiveSelf());
    EXPECT_EQ(popup->ProgressGauge.ProgressText->Text(), "50%");
    EXPECT_EQ(popup->MiningPointText->Text(), "<event_cashmine_main_mining> 1,500 3,000");
    EXPECT_EQ(popup->EventIdText->Text(), "<leaderboard_popup_roomid> 7 ");
    EXPECT_TRUE(popup->MiningButton->ActiveSelf());
    EXPECT_FALSE(popup->CloseButton->ActiveSelf());
    EXPECT_FALSE(popup->Reward_CollectButton->GetSceneObject()->ActiveSelf());
    popup->Remove();
    driver_.TickFor(0.5);
  }
  // The sound log runs across both passes, and each opening of a running mine adds one waiting
  // cue, which makes 2.
  EXPECT_EQ(Heard("S_LEADERBOARD_CASHMINE_WAITING"), 2);
}

class ShippedCashMineLeaderboardTest : public CashMineLeaderboardTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which picks the templates by this flag.
    shipped = true;
    CashMineLeaderboardTest::SetUp();
  }
};

TEST_F(ShippedCashMineLeaderboardTest, TheShippedBoardPinsThePlayersOwnRowFromRankFive) {
  // Rank 9 belongs to the fifth of five members, so the banner has to print the rank the server
  // sent and not the row's place in the list.
  for (int32_t myRank : {4, 5, 9}) {
    SCOPED_TRACE(myRank);
    ClearRequests();
    Hold(Mine());
    AnswerBoard(Mine(), {Member("01A", 1, 50, 30), Member("01B", 2, 40), Member("01C", 3, 30),
                         Member("01D", 4, 20), Member(kMe, myRank, 10)});
    Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Answered(popup, 1));
    auto* banner = popup->MyRankingBanner.Get();
    ASSERT_NE(banner, nullptr) << "the shipped board pins no own row";
    if (myRank >= 5) {
      auto* row = dynamic_cast<Component_UI_Cash_Mine_Rank*>(banner->BannerRow());
      ASSERT_NE(row, nullptr);
      EXPECT_TRUE(row->IsMe());
      EXPECT_EQ(row->NameText->Text(), "nick " + std::string(kMe));
      EXPECT_EQ(row->RankingText->Text(), std::to_string(myRank));
    } else {
      EXPECT_EQ(banner->BannerRow(), nullptr);
    }
    popup->Remove();
    driver_.TickFor(0.5);
  }
}

TEST_F(CashMineLeaderboardTest,
       APullWhileTheRequestIsOutSendsNoneAndARefusalLetsTheNextPullAskAgain) {
  Hold(Mine());
  const std::shared_ptr<HeldAnswer> opening = HoldBoard(Mine(), {Member(kMe, 1, 10)});
  Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
  ASSERT_NE(popup, nullptr);
  // The opening request has reached the server, which holds its answer: the pull comes while
  // it is out.
  const bool reached = TickUntil([&] { return Requests(kBoard).size() == 1; });
  // Opened before the assertion can leave the test, so that the server thread is not kept waiting
  // for its full time limit.
  if (!reached) opening->Open();
  ASSERT_TRUE(reached);
  // The opening request is still held at this point, so this pull has to be dropped: the count
  // stays at 1 after the answer and through another second of ticks.
  Pull(popup);
  opening->Open();
  ASSERT_TRUE(Answered(popup, 1));
  driver_.TickFor(1.0);
  EXPECT_EQ(Requests(kBoard).size(), 1u);
  EXPECT_EQ(Rows(popup).size(), 1u);

  // Replaces the held handler with a refusal and an empty member list. If the popup applied that
  // answer, the one row already shown would disappear.
  AnswerBoard(Mine(), {}, S::ErrorCode::NOT_FOUND_ROOM);
  Pull(popup);
  // Each pull past the top gives the ready cue, the first one too.
  EXPECT_EQ(haptics_->keys, (std::vector<std::string>{"Refreshing_Common", "Refreshing_Common"}));
  ASSERT_TRUE(popup->ScrollViewController->IsRefreshing());
  ASSERT_TRUE(Answered(popup, 2));
  EXPECT_EQ(boxes_.size(), 1u) << "the refusal's box";
  EXPECT_FALSE(popup->ScrollViewController->IsRefreshing());
  EXPECT_EQ(Rows(popup).size(), 1u) << "the list stays as it was";

  AnswerBoard(Mine(), {Member("01A", 1, 20), Member(kMe, 2, 10)});
  // Shows that the refusal released the refreshing state: this pull sends the third request and
  // its two members replace the single row.
  Pull(popup);
  ASSERT_TRUE(Answered(popup, 3));
  EXPECT_EQ(Rows(popup).size(), 2u);
}

TEST_F(CashMineLeaderboardTest,
       AMineEndingWhileOpenAsksOnceAndShowsTheResultAndALastingRefusalIsNotRepeated) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    ClearRequests();
    // The first pass leaves the clock an hour ahead, past the mine's end, so it is set back before
    // the mine is opened again.
    Game::Manager_Time::Instance().SetTimeStamp(kNow, rt::DateTime(2026, 3, 10, 13, 0, 0));
    Hold(Mine());
    AnswerBoard(Mine(), {Member(kMe, 1, 10)});
    Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
    ASSERT_TRUE(Answered(popup, 1));
    // Taken before the mine ends, because the sound log also holds cues from earlier steps.
    const int won = Heard("S_LEADERBOARD_CASHMINE_WIN");
    // Prepared before the clock moves, since the popup asks by itself once the end time has passed
    // and has to meet the finished mine, or the refusal, on that request.
    AnswerBoard(Mine(true, 25), {Member(kMe, 1, 10, 25)},
                refused ? S::ErrorCode::NOT_FOUND_ROOM : S::ErrorCode::SUCCESS);
    // The end time passes.
    Game::Manager_Time::Instance().SetTimeStamp(kNow + rt::TimeSpan::FromHours(1),
                                                rt::DateTime(2026, 3, 10, 14, 0, 0));
    ASSERT_TRUE(TickUntil([&] { return Requests(kBoard).size() == 2; }));
    ASSERT_TRUE(Answered(popup, 2));
    driver_.TickFor(1.0);
    EXPECT_EQ(Requests(kBoard).size(), 2u) << "one request per state seen";
    if (refused) {
      // The refused answer carried a finished mine, yet the popup stays in its running layout even
      // though the end time has passed.
      EXPECT_EQ(popup->State(), State::Progressing);
      EXPECT_TRUE(popup->ProgressingRoot->ActiveSelf());
    } else {
      EXPECT_EQ(popup->State(), State::ExistsReward);
      EXPECT_TRUE(popup->ResultRoot->ActiveSelf());
      EXPECT_TRUE(popup->ExistsRewardRoot->ActiveSelf());
      EXPECT_FALSE(popup->NotExistsRewardRoot->ActiveSelf());
      EXPECT_EQ(popup->ResultPrizePoolText->Text(), "$100");
      EXPECT_EQ(popup->MyContributionRateText->Text(), "25%");
      EXPECT_TRUE(popup->Reward_CollectButton->GetSceneObject()->ActiveSelf());
      EXPECT_FALSE(popup->MiningButton->ActiveSelf());
      EXPECT_FALSE(popup->CloseButton->ActiveSelf());
      EXPECT_EQ(Heard("S_LEADERBOARD_CASHMINE_WIN"), won + 1);
    }
    popup->Remove();
    driver_.TickFor(0.5);
  }
}

TEST_F(CashMineLeaderboardTest, TheBackKeyAndCloseRaiseTheCollectOnlyWhileAShareIsUnreceived) {
  struct Case {
    const char* name;
    S::Info_Cash_Mine mine;
    bool backKey;
    std::vector<std::string> collects;
  };
  // What decides is whether the mine is complete and not yet received, not the size of the share:
  // a finished mine with no share still raises "7 12" on the back key, while a received or a
  // running one raises nothing.
  const std::vector<Case> cases = {
      {"share, back key", Mine(true, 25), true, {"7 12"}},
      {"share, collect", Mine(true, 25), false, {"7 12"}},
      {"received, back key", Mine(true, 25, true), true, {}},
      {"no share", Mine(true), true, {"7 12"}},
      {"running", Mine(), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.mine);
    AnswerBoard(c.mine, {Member(kMe, 1, 10)});
    Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TickUntil([&] { return !popup->IsRequestingRefresh(); }));
    if (c.backKey) {
      popup->OnBackButton();
    } else if (popup->State() == State::NotExistsReward) {
      popup->OnClickClose();
    } else {
      popup->OnClickCollect();
    }
    driver_.TickFor(0.5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Collects(), c.collects);
    // Empties the queue, so that Collects() in the next case lists only what that case raised.
    Events().CancelAll();
  }
}

TEST_F(CashMineLeaderboardTest, WithoutTheMineNothingIsAskedAndTheButtonsOnlyClose) {
  // An answer is ready although Hold() is not called here, so an empty request log shows that the
  // popup did not ask.
  AnswerBoard(Mine(), {Member(kMe, 1, 10)});
  Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
  ASSERT_NE(popup, nullptr);
  Pull(popup);
  driver_.TickFor(1.0);
  popup->OnClickClose();
  driver_.TickFor(0.5);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(Requests(kBoard).empty());
  EXPECT_TRUE(Collects().empty());
}

TEST_F(CashMineLeaderboardTest,
       APopupDestroyedWhileItsRequestIsOutOrInsideItsHapticCueIsLeftAlone) {
  Hold(Mine());
  AnswerBoard(Mine(), {Member(kMe, 1, 10)});
  Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
  ASSERT_NE(popup, nullptr);
  // Only one tick after opening, so the request outlives its popup. It still reaches the server,
  // and the ticks that follow let its answer come back with no popup to receive it.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil([&] { return Requests(kBoard).size() == 1; }));
  driver_.TickFor(0.5);

  popup = OpenBoard();
  ASSERT_TRUE(Answered(popup, 2));
  // Runs while the popup is asking for its haptic cue, in the middle of the pull, and destroys the
  // popup there. The handlers still on the stack then have to stop without touching it.
  haptics_->hook = [&] {
    if (auto* shown = Shown()) eng::DestroyImmediate(shown->GetSceneObject());
  };
  Pull(popup);
  driver_.TickFor(1.0);
  EXPECT_EQ(Shown(), nullptr);
  // The two requests are the two openings; the interrupted pull adds none.
  EXPECT_EQ(Requests(kBoard).size(), 2u);
}

TEST_F(CashMineLeaderboardTest, OpeningReportsTheLayoutItShowsWithThePickaxesAndTheShare) {
  event_log_server::EventLogServer logs;
  logs.Start();
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended);
    const S::Info_Cash_Mine mine = ended ? Mine(true, 25) : Mine();
    Hold(mine);
    AnswerBoard(mine, {Member(kMe, 1, 10)});
    Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TickUntil([&] { return !popup->IsRequestingRefresh(); }));
    // The help button reports the pickaxes held in both layouts, so the same click line is
    // expected twice.
    popup->OpenInfoPopup();
    popup->Remove();
    driver_.TickFor(0.5);
  }
  // Each showing reports its layout, and its help button; the running mine's with the pickaxes
  // held, the ended one's with the share and the contribution.
  ExpectReports(logs, {"cashmine_leaderboard_open mining 3", "cashmine_leaderboard_click help 3",
                       "cashmine_result_open 25 25", "cashmine_leaderboard_click help 3"});
}

TEST_F(CashMineLeaderboardTest, TheMiningButtonOpensTheEventPopupWhoseMiningIsQueuedAndReported) {
  event_log_server::EventLogServer logs;
  logs.Start();
  Hold(Mine());
  AnswerBoard(Mine(), {Member(kMe, 1, 10)});
  Popup_UI_Cash_Mine_Leaderboard* popup = OpenBoard();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(TickUntil([&] { return !popup->IsRequestingRefresh(); }));
  // Closes the board and opens the event popup for the same mine, which is why MineIndex is
  // compared with the 7 the board was opened with.
  popup->OnClickMining();
  driver_.TickFor(0.5);
  EXPECT_EQ(Shown(), nullptr);
  auto* mine =
      UIManager::Instance()->GetUIBase<Corvel::Cash::Popup_UI_Cash_Mine_Event>(eUILayer::BASE);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->MineIndex, 7);
  // On the event popup this handler starts the mining: it leaves a mining request in the event
  // queue and adds the last of the four reports.
  mine->OnClickCollect();
  driver_.TickFor(0.5);
  bool queued = false;
  for (const auto& event : Events().Stored())
    queued |= std::dynamic_pointer_cast<Ev::Mining_Request_Cash_Mine>(event) != nullptr;
  EXPECT_TRUE(queued);
  ExpectReports(logs, {"cashmine_leaderboard_open mining 3", "cashmine_leaderboard_click mining 3",
                       "cashmine_main_open 3 null", "cashmine_main_mining mining 3"});
}

}  // namespace cash_mine_leaderboard_test
