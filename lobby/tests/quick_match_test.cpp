// Quick matching in the lobby against a loopback game server: when the offer is asked for,
// the rooms tried one by one through the quick-start event, the closing box when every room
// fails, a quick start that never answers, and the panel destroyed from inside its flow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "events/queue/event_base.h"
#include "foundation/util/foundation_ports.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "lobby/quick_match.h"
#include "net/protocol/lobby_records.h"
#include "testing/frame_driver.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace quick_match_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace Ev = Corvel::Outgame::Event;
using Param = Ev::Game_Quick_Start::CallbackParam;
using R = Ev::Game_Quick_Start::HandleResult;

// Offer spells the same call name out again when it sets the answer, so both strings have to
// change together; otherwise Asked counts one call while another is being answered.
const char* const kAsk = "ILobbyService/GetQuickResultCashLeague";

// Server time stands still at one UTC instant, and the PST getter returns that same instant. The
// waits in these tests run on frame time, so a frozen server clock does not hold them up.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

// Plays the quick-start handler: records each start and answers it from the script (no
// answer at all once the script has run out, when `silent`).
class FakeQuickStart final : public Ev::Base_Handler<Ev::Game_Quick_Start> {
 public:
  // One entry per start, the room id and the ads id it carried, such as "b ads 9".
  std::vector<std::string> starts;
  // Answers by position: the nth start since `starts` was last cleared takes the nth entry.
  // Clearing `starts` therefore also rewinds the script.
  std::vector<Param> script;
  bool silent = false;
  // Runs once the start is recorded but before its callback, which lets a test change the world
  // while the panel is still waiting for the answer.
  std::function<void()> beforeAnswer;

 protected:
  void Handle(const std::shared_ptr<Ev::Game_Quick_Start>& target) override {
    starts.push_back(target->RoomId + " ads " + std::to_string(target->PreShownAdsId));
    if (beforeAnswer) beforeAnswer();
    // The start was pushed just above, so the first one has index 0. With a script of one entry, a
    // second start has index 1 and falls to the default failure below.
    const std::size_t index = starts.size() - 1;
    // `silent` only withholds answers past the end of the script; a scripted entry is still
    // delivered.
    if (!silent || index < script.size()) {
      const Param answer = index < script.size() ? script[index] : Param{R::ReqGameStartFailed, S::ErrorCode::SUCCESS, 0};
      if (target->CompleteCallback) target->CompleteCallback(answer);
    }
    // The event is completed even when no answer was given, so in the silent case the only thing
    // missing is the callback the panel waits for.
    SetComplete(target);
  }
};

class QuickMatchTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    // A cut-down panel with just the parts these tests read: the card and its time and room type
    // labels.
    Template("g-match", "League_UI_LobbyMatch", [] {
      eng::SceneObject* root = eng::SceneObject::Create("League_UI_LobbyMatch");
      root->AddComponent<eng::LayoutRect>();
      auto* panel = root->AddComponent<L::League_UI_LobbyMatch>();
      eng::SceneObject* card = eng::SceneObject::Create("LeagueGo", root);
      panel->Root = card->AddComponent<eng::LayoutRect>();
      panel->Card = card->AddComponent<L::LeagueGo>();
      eng::SceneObject* time = eng::SceneObject::Create("TimeText", card);
      panel->Card->TimeText = time->AddComponent<eng::Label>();
      panel->Card->RoomType = eng::SceneObject::Create("RoomType", card)->AddComponent<eng::Label>();
      // Shown at y 0 and hidden at y -400, each slide taking 0.5 s. The slide test's positions and
      // tick lengths are worked out from these numbers.
      panel->In = {{0, 0}, 0.5f, {}};
      panel->Out = {{0, -400}, 0.5f, {}};
      return root;
    });
    Start();
    Connect();
    handler_ = std::make_shared<FakeQuickStart>();
    auto* events = Ev::Manager_Event::Instance();
    events->SetCanRaiseEvent(true);
    // The test keeps its own pointer to the registered handler, so it can script answers and read
    // the starts while the event manager uses the same object.
    events->RegisterEventHandler(Ev::Game_Quick_Start::kClassName, handler_);
    events->StartHandleEvent();
  }
  void TearDown() override {
    // The panels go first, while the event manager they raise quick starts through still exists.
    // Its object follows, and the base fixture comes down last.
    UIManager::Instance()->Clear(true);
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
    PopupServerTest::TearDown();
  }

  // Sets what the server replies to the quick-result request. One call serves repeated requests,
  // so a test that expects several offers sets it once. `toast` is the number of seconds the offer
  // stays up.
  void Offer(std::vector<std::string> rooms, int toast = 10) {
    auto answer = std::make_shared<S::League_Res_Quick_Result>();
    auto league = std::make_shared<S::League_Quick_Result>();
    league->Id = 7;
    league->Category = S::LEAGUE_CATEGORY::FRIENDS;
    league->QuickResultToastTime = toast;
    std::vector<rt::NStr> ids(rooms.begin(), rooms.end());
    league->RoomIds = rt::NList<rt::NStr>(ids);
    answer->League_Quick_Result = league;
    Answer("ILobbyService/GetQuickResultCashLeague", *answer);
  }

  // `panel_` is a plain pointer and dangles once the manager clears or removes the panel. Call
  // Open again, or null it, before CardShows or any other use.
  L::League_UI_LobbyMatch* Open() {
    panel_ = UIManager::Instance()->Add<L::League_UI_LobbyMatch>("g-match");
    return panel_;
  }
  // The card counts as showing while it holds a league, wherever the slide has brought it. A null
  // panel reads as not showing, which lets this be polled after the panel is destroyed.
  bool CardShows() const { return panel_ && panel_->Card && panel_->Card->League != nullptr; }
  // Counts since the last ClearRequests, not since the panel opened.
  std::size_t Asked() { return Requests(kAsk).size(); }

  std::shared_ptr<FakeQuickStart> handler_;
  L::League_UI_LobbyMatch* panel_ = nullptr;
};

TEST_F(QuickMatchTest, WithoutServerSettingsTheFirstOfferIsAskedAboutFifteenSecondsAfterTheLeagueTabShows) {
  Offer({"a"});
  ASSERT_NE(Open(), nullptr);
  const double start = eng::Time::TimeSinceStart();
  driver_.TickFor(14.8);
  // Real time, not frame time: a request sent too early gets a chance to reach the loopback
  // server, so the zero below means that none was sent and not that one was still on its way.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Asked(), 0u);
  ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }));
  const double waited = eng::Time::TimeSinceStart() - start;
  // The lower bound catches an early request. The upper one leaves 0.8 s for the frames and the
  // loopback trip after the 15 s mark.
  EXPECT_GE(waited, 15.0);
  EXPECT_LT(waited, 15.8);
  EXPECT_EQ(Requests(kAsk).front(), "true");
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  // The countdown starts from the toast time, which is Offer's default of 10.
  EXPECT_EQ(panel_->Card->TimeText->Text(), "10");
  EXPECT_EQ(panel_->Card->RoomType->Text(), "@lobby_league_group_friends") << "the offered league's group";
}

TEST_F(QuickMatchTest, PlayTriesTheOfferedRoomsInTurnUntilOneTakesThePlayer) {
  struct Case {
    const char* name;
    std::vector<Param> answers;
    std::vector<std::string> starts;
    bool failBox;
  };
  // In the third case the first failure carries ads id 9, so room b is started with 9. The
  // spin-and-go failure carries 5, yet room c is started with 0. In the last case a currency
  // failure ends the attempt at room a: b and c are not tried and no box opens.
  const Case cases[] = {
      {"two rooms gone, the third takes",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0}, {R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0},
        {R::Success, S::ErrorCode::SUCCESS, 0}},
       {"a ads 0", "b ads 0", "c ads 0"},
       false},
      {"every room gone",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0}, {R::ReqGameStartFailed, S::ErrorCode::ALREADY_IN_THIS_ROOM, 0},
        {R::ReqGameStartFailed, S::ErrorCode::FAILED_TO_ENTER_ROOM_ROLLBACK, 0}},
       {"a ads 0", "b ads 0", "c ads 0"},
       true},
      {"the ads id goes on, a spin-and-go failure clears it",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 9}, {R::ReqSpinAndGoFailed, S::ErrorCode::SUCCESS, 5},
        {R::Success, S::ErrorCode::SUCCESS, 0}},
       {"a ads 0", "b ads 9", "c ads 0"},
       false},
      {"another failure goes back to waiting",
       {{R::CheckCurrencyFailed, S::ErrorCode::SUCCESS, 0}},
       {"a ads 0"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the panel, the recorded requests, the boxes and the starts
    // of the previous case have to go before the next one opens its panel.
    UIManager::Instance()->Clear(true);
    ClearRequests();
    boxes_.clear();
    handler_->starts.clear();
    handler_->script = c.answers;
    Offer({"a", "b", "c"});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
    panel_->Card->OnClicked_EnterGame();
    driver_.TickFor(1.0);
    // The result is left unchecked because both outcomes are legal here. An expected box gets up
    // to 5 s to appear, an unwanted one 0.3 s to show itself, and the expectations below decide.
    TickUntil([&] { return !boxes_.empty(); }, c.failBox ? 5.0 : 0.3);
    EXPECT_EQ(handler_->starts, c.starts);
    EXPECT_EQ(!boxes_.empty(), c.failBox);
    if (c.failBox) {
      EXPECT_EQ(boxes_.front(), "<lobby_league_MatchingGuide_Fail>");
    }
    // Holds for all four endings: a successful start takes the card down just as the failures do.
    EXPECT_FALSE(CardShows());
  }
}

TEST_F(QuickMatchTest, AQuickStartThatNeverAnswersGoesBackToWaitingAndAsksAgain) {
  // The script is empty in this test, so even the first start goes unanswered.
  handler_->silent = true;
  Offer({"a"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  panel_->Card->OnClicked_EnterGame();
  driver_.TickFor(0.5);
  ASSERT_EQ(handler_->starts, (std::vector<std::string>{"a ads 0"}));
  // Drops the request that brought the first offer, so that only a new one can satisfy the final
  // check.
  ClearRequests();
  // Longer than the 15 s the panel waits without server settings. The new request may still come a
  // little later, since the flow first has to give up on the silent start.
  driver_.TickFor(16.0);
  EXPECT_TRUE(TickUntil([&] { return Asked() > 0; }, 3.0));
}

TEST_F(QuickMatchTest, ThePanelDestroyedFromInsideItsFlowStopsIt) {
  enum class When { WhileAsking, InsideTheQuickStart, InsideTheFailBox };
  for (When when : {When::WhileAsking, When::InsideTheQuickStart, When::InsideTheFailBox}) {
    SCOPED_TRACE(static_cast<int>(when));
    UIManager::Instance()->Clear(true);
    ClearRequests();
    boxes_.clear();
    handler_->starts.clear();
    // The only offered room is gone, so pressing play leads straight to the closing box, which the
    // last of the three moments needs.
    handler_->script = {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0}};
    handler_->beforeAnswer = nullptr;
    Offer({"a"});
    ASSERT_NE(Open(), nullptr);
    // Turns false when the panel is destroyed, unlike the raw `panel_`, which could not tell.
    eng::ObjPtr<L::League_UI_LobbyMatch> alive(panel_);
    // Looks the panel up through the manager instead of trusting `panel_`, so a call with no panel
    // left does nothing. Nulling `panel_` keeps CardShows from reading a destroyed object.
    auto destroy = [this] {
      if (auto* panel = UIManager::Instance()->GetUIBase<L::League_UI_LobbyMatch>(eUILayer::BASE)) {
        UIManager::Instance()->Remove(panel, true);
      }
      panel_ = nullptr;
    };
    if (when == When::WhileAsking) {
      // 15.2 s passes the 15 s wait before the first request. The panel is then destroyed as soon
      // as the server has recorded that request.
      driver_.TickFor(15.2);
      ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }));
      destroy();
    } else {
      ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
      // The panel goes after the start is recorded and before the failure is delivered, so the
      // callback arrives for a flow whose panel no longer exists.
      if (when == When::InsideTheQuickStart) handler_->beforeAnswer = destroy;
      panel_->Card->OnClicked_EnterGame();
      driver_.TickFor(0.5);
      if (when == When::InsideTheFailBox) {
        // The box is fetched before the panel goes and its OK pressed afterwards, so the box's
        // closing is what reaches the stopped flow.
        auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
        ASSERT_FALSE(boxes.empty());
        destroy();
        boxes.front()->PressOk();
      }
    }
    // Gives anything left of the flow frames in which to run against the destroyed panel; a flow
    // that had not stopped would show itself here.
    driver_.TickFor(2.0);
    EXPECT_FALSE(alive);
    handler_->beforeAnswer = nullptr;
  }
}

}  // namespace quick_match_test

namespace quick_match_test {

// The first wait and the period are in seconds; `afk` is how many offers may be ignored before the
// asking stops. The values sit in a singleton that outlives the test, so a caller sets them back
// to null at its end.
void ServerSettings(int firstSec, int periodSec, int afk) {
  auto values = std::make_shared<S::Values_Server_Setting>();
  values->QuickResultRequestSec = firstSec;
  values->QuickResultRequestPeriodSec = periodSec;
  values->QuickResultToastAFK = afk;
  Corvel::Data::Manager_Client_Info::Instance().Info_Server_Setting().Set(values);
}

TEST_F(QuickMatchTest, IgnoredOffersStopTheAskingUntilATouch) {
  struct Case {
    const char* name;
    int limit;
    std::size_t askedBeforeTouch;
    std::size_t askedAfterTouch;
  };
  // With a limit of 2, two requests go out and the touch allows a third. With a limit of 0 there
  // is no request even after the touch, so a touch does not lift that limit.
  const Case cases[] = {{"two ignored offers", 2, 2, 3}, {"a limit of 0 never asks", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIManager::Instance()->Clear(true);
    ClearRequests();
    ServerSettings(1, 1, c.limit);
    Offer({"a"}, 1);
    ASSERT_NE(Open(), nullptr);
    // One round of wait, slide-in, offer and slide-out takes about 1 + 0.5 + 1 + 0.5 = 3 s, which
    // puts requests near 1 s, 4 s and 7 s. Eight seconds would thus show a third request if the
    // limit did not hold.
    for (int i = 0; i < 8; ++i) {
      driver_.TickFor(1.0);
      // The condition is never met, so this runs its full 0.05 and gives the loopback exchange
      // time between the one-second steps.
      TickUntil([&] { return false; }, 0.05);
    }
    EXPECT_EQ(Asked(), c.askedBeforeTouch);
    // Press and release each get a frame of their own, so both phases can be seen by code that
    // polls input once per frame.
    eng::Input::InjectTouch(0, eng::TouchPhase::Began, {10, 10});
    driver_.Tick();
    eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {10, 10});
    driver_.Tick();
    driver_.TickFor(1.6);
    // Waits up to 5 s when another request is due; otherwise 0.3 s is enough to catch one that
    // should not come.
    TickUntil([&] { return Asked() > c.askedBeforeTouch; }, c.askedAfterTouch > c.askedBeforeTouch ? 5.0 : 0.3);
    EXPECT_EQ(Asked(), c.askedAfterTouch);
  }
  // Back to no settings, the state in which the 15 s default tested above applies.
  Corvel::Data::Manager_Client_Info::Instance().Info_Server_Setting().Set(nullptr);
}

TEST_F(QuickMatchTest, SelectingTheLeagueTabDuringAnOfferCountsNoIgnoredOfferAndKeepsTheCardsPlay) {
  struct Case {
    const char* name;
    bool selectTab;
    std::size_t asked;
  };
  // The limit is 1. Left to run out, the first offer uses it up and the count stays at 1. With the
  // tab selected during the offer, that offer is not counted, so a second request follows; its
  // offer is ignored and the asking stops at 2.
  const Case cases[] = {{"offer left to run out", false, 1}, {"league tab selected meanwhile", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIManager::Instance()->Clear(true);
    ClearRequests();
    handler_->starts.clear();
    handler_->script = {{R::Success, S::ErrorCode::SUCCESS, 0}};
    ServerSettings(1, 1, 1);
    Offer({"a"}, 2);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
    if (c.selectTab) {
      panel_->OnTabChanged(L::eLobbyTabType::League);
      driver_.TickFor(0.5);
      // Selecting the tab must not take the running offer off the screen.
      EXPECT_TRUE(CardShows());
    }
    for (int i = 0; i < 6; ++i) {
      driver_.TickFor(1.0);
      TickUntil([&] { return false; }, 0.05);
    }
    EXPECT_EQ(Asked(), c.asked);
  }
  // The card still plays after the tab was selected under it.
  UIManager::Instance()->Clear(true);
  // The last offer set in the loop and the scripted success still stand; clearing the starts
  // rewinds the script to that success. The limit of 5 keeps ignored offers from ending the asking
  // here.
  handler_->starts.clear();
  ServerSettings(1, 1, 5);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  panel_->OnTabChanged(L::eLobbyTabType::League);
  driver_.TickFor(0.5);
  panel_->Card->OnClicked_EnterGame();
  driver_.TickFor(0.5);
  EXPECT_EQ(handler_->starts, (std::vector<std::string>{"a ads 0"}));
  Corvel::Data::Manager_Client_Info::Instance().Info_Server_Setting().Set(nullptr);
}

}  // namespace quick_match_test

namespace quick_match_test {

// The card's panel slides in over its In time when an offer comes and out over its Out time once
// the offer's time has run out; a close during the slide-in puts it out at once.
TEST_F(QuickMatchTest, TheOfferSlidesInAndOutOverItsTimes) {
  Offer({"a"}, 2);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  const auto y = [&] { return panel_->Root->AnchoredPosition().y; };
  // 0.2 s into a 0.5 s slide, so the panel has to be strictly between its two ends.
  driver_.TickFor(0.2);
  EXPECT_GT(y(), -400.0f);
  EXPECT_LT(y(), 0.0f);
  driver_.TickFor(0.4);
  EXPECT_FLOAT_EQ(y(), 0.0f);
  // 0.5 s in and 2 s of offer, then the slide-out.
  driver_.TickFor(1.6);
  // About 0.2 + 0.4 + 1.6 = 2.2 s since the card showed, still short of the 2.5 s at which the
  // slide-out starts.
  EXPECT_FLOAT_EQ(y(), 0.0f);
  // Stops at the first frame that has moved, which is why the next line can still find the panel
  // short of -400.
  ASSERT_TRUE(TickUntil([&] { return y() < 0.0f; }, 3.0));
  EXPECT_GT(y(), -400.0f);
  driver_.TickFor(0.6);
  EXPECT_FLOAT_EQ(y(), -400.0f);

  // Closed while sliding in: out at once, and it stays out.
  panel_->Open(nullptr, nullptr, nullptr);
  driver_.TickFor(0.2);
  ASSERT_GT(y(), -400.0f);
  panel_->Close();
  EXPECT_FLOAT_EQ(y(), -400.0f);
  // Longer than either slide, so a slide-in that had survived the close would have moved the panel
  // by now.
  driver_.TickFor(0.6);
  EXPECT_FLOAT_EQ(y(), -400.0f);
}

}  // namespace quick_match_test

namespace quick_match_test {

// The offered card's icon: the cash sprite for a cash prize (a spin-and-go league's up-to
// reward standing for its prize), the gem sprite for any other, real cash included.
TEST(QuickMatchCardTest, TheCardsIconIsCashOnlyForACashPrize) {
  testing_support::FrameDriver frames;
  eng::SceneObject* object = eng::SceneObject::Create("LeagueGo");
  auto* card = object->AddComponent<L::LeagueGo>();
  card->PrizeIcon = eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>();
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  card->PrizeIconCash = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  // A second sprite on the same texture: the icon check compares sprite objects, so the two only
  // need to be distinct.
  card->PrizeIconGem = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    S::REWARD_TYPE pool;
    S::REWARD_TYPE upTo;
    bool cash;
  };
  // In each row the pool and the up-to reward would give opposite icons, so reading the wrong one
  // of the two flips the result.
  const Case cases[] = {
      {"cash pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::CASH, S::REWARD_TYPE::GEM, true},
      {"real cash pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::REAL_CASH, S::REWARD_TYPE::CASH, false},
      {"gem pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH, false},
      {"spin-and-go up to cash", S::LEAGUE_CATEGORY::SPIN_N_GO, S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = rt::New<S::League>();
    record->Id = 4;
    record->Category = c.category;
    // Basic leagues get an up-to reward as well, which shows that it is the category, not the
    // presence of the reward, that makes it count.
    record->Info_Spin_And_Go = rt::New<S::Info_Spin_And_Go>();
    record->Info_Spin_And_Go->upToReward = rt::New<S::ItemTypeValue>(c.upTo, rt::Decimal(10));
    auto info = Corvel::Data::LeagueInfo::Create(record, rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc));
    // Set after Create, so the pool under test is this one whatever Create worked out from the
    // record.
    info->PrizePool = S::ItemTypeValue(c.pool, rt::Decimal(5));
    card->OnOpen(std::make_shared<S::League_Quick_Result>(), info, nullptr, 10.0f, 0.5f);
    EXPECT_EQ(card->PrizeIcon->GetSprite(), c.cash ? card->PrizeIconCash : card->PrizeIconGem);
  }
  eng::DestroyImmediate(object);
}

}  // namespace quick_match_test
