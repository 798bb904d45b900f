// Quick matching in the lobby against a loopback game server: when the offer is asked for,
// the rooms tried one by one through the quick-start event, the closing box when every room
// fails, a quick start that never answers, and the panel destroyed from inside its flow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/client_ports.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_templates.h"
#include "lobby/quick_match.h"
#include "net/protocol/lobby_records.h"
#include "testing/frame_driver.h"
#include "tournaments/leagues/banners/league_banner_controllers.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace quick_match_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace Ev = Corvel::Outgame::Event;
using Param = Ev::Game_Quick_Start::CallbackParam;
using R = Ev::Game_Quick_Start::HandleResult;

// Requests() is queried with this name and Offer() registers its answer under the same string, so
// the two must stay identical or the tests would count one call and answer another.
const char* const kAsk = "ILobbyService/GetQuickResultCashLeague";

// The server time stands still, and the PST reading is the same instant as the UTC one. The waits
// in these tests are therefore driven by ticking frames and measured with engine time, not by this
// clock.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

// Where the player is: allowed, refused, or not known (the caller's default stands).
struct Allowance final : Corvel::Data::ILocationAllowance {
  // Empty stands for an unknown location: value_or then hands back the caller's own allowUnknown,
  // so a test can see which default the lobby passes.
  std::optional<bool> allowed;
  bool CanUseLocationCheckContentsUI(Corvel::Data::AllowLocationContentsType,
                                     bool allowUnknown) override {
    return allowed.value_or(allowUnknown);
  }
};

// Plays the quick-start handler: records each start and answers it from the script (no
// answer at all once the script has run out, when `silent`).
class FakeQuickStart final : public Ev::Base_Handler<Ev::Game_Quick_Start> {
 public:
  // One entry per start, written as room, " ads " and the ads id, for example "b ads 9". Its
  // length also picks the next script answer, so clearing it rewinds the script to the first
  // entry.
  std::vector<std::string> starts;
  std::vector<Param> script;
  bool silent = false;
  // Runs after the start is recorded and before it is answered, which lets a test destroy the
  // panel while its quick start is still pending.
  std::function<void()> beforeAnswer;

 protected:
  void Handle(const std::shared_ptr<Ev::Game_Quick_Start>& target) override {
    starts.push_back(target->RoomId + " ads " + std::to_string(target->PreShownAdsId));
    if (beforeAnswer) beforeAnswer();
    // The start was pushed above, so the first start reads script[0] and the third reads
    // script[2]. A hook in beforeAnswer must leave starts filled, because the subtraction relies
    // on at least one entry.
    const std::size_t index = starts.size() - 1;
    if (!silent || index < script.size()) {
      // Past the end of the script a handler that is not silent reports a failed game start with
      // error code SUCCESS and ads id 0.
      const Param answer = index < script.size()
                               ? script[index]
                               : Param{R::ReqGameStartFailed, S::ErrorCode::SUCCESS, 0};
      if (target->CompleteCallback) target->CompleteCallback(answer);
    }
    // The event is completed even when no answer was given, so a silent start withholds only the
    // callback and does not leave the event itself unfinished.
    SetComplete(target);
  }
};

// A test prepares the server's reply with Offer, creates the panel with Open, then ticks the
// driver so that the panel asks, shows its card and reacts to Play. Results are read back from the
// requests the server received, the starts kept by the handler and the boxes the base fixture
// collects.
class QuickMatchTest : public popup_server_fixture::PopupServerTest {
 public:
  // The clock, template, card controllers, currency and location ports are in place before Start
  // and Connect run. The location object is shared with the port, so a test can change its answer
  // later without registering it again.
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Template("g-match", L::Templates::MatchPanelName, &L::Templates::MatchPanel);
    Corvel::UI::LeagueList::RegisterLeagueBannerControllers();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    allowance_->allowed = true;
    Corvel::Data::ClientPorts::SetLocationAllowance(allowance_);
    Start();
    Connect();
    handler_ = std::make_shared<FakeQuickStart>();
    auto* events = Ev::Manager_Event::Instance();
    events->SetCanRaiseEvent(true);
    events->RegisterEventHandler(Ev::Game_Quick_Start::kClassName, handler_);
    events->StartHandleEvent();
  }
  void TearDown() override {
    // Panels go first, while the event manager they raise quick starts through still exists; its
    // scene object is destroyed only after that.
    UIManager::Instance()->Clear(true);
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
    PopupServerTest::TearDown();
  }

  void Offer(std::vector<std::string> rooms, int toast = 10) {
    // The reply describes league 7, BASIC with 2 seats, entry fee 3. Two seats place it in the
    // versus group, which the card's room type text depends on. The reply stays registered, so one
    // call serves repeated asks.
    auto answer = std::make_shared<S::League_Res_Quick_Result>();
    auto league = std::make_shared<S::League_Quick_Result>();
    league->Id = 7;
    league->Category = S::LEAGUE_CATEGORY::BASIC;
    league->Capacity = 2;
    league->EntryFeeCash = rt::Decimal(3);
    league->IsAvailableEntry = true;
    league->QuickResultToastTime = toast;
    std::vector<rt::NStr> ids(rooms.begin(), rooms.end());
    league->RoomIds = rt::NList<rt::NStr>(ids);
    answer->League_Quick_Result = league;
    Answer("ILobbyService/GetQuickResultCashLeague", *answer);
  }

  // The panel belongs to the UI manager and panel_ is only a plain pointer to it. After a Clear or
  // Remove it must be reset or replaced by another Open before CardShows, Part or Play is used.
  L::League_UI_LobbyMatch* Open() {
    panel_ = UIManager::Instance()->Add<L::League_UI_LobbyMatch>("g-match");
    return panel_;
  }
  // Tells whether the card holds a league, not where the panel is: right after an offer arrives
  // this is already true while the panel is still sliding in.
  bool CardShows() const { return panel_ && panel_->Card && panel_->Card->League != nullptr; }
  // A part of the offer card, by name, anywhere below it.
  eng::SceneObject* Part(const std::string& name) const {
    // Walks the tree with an explicit stack, starting at the card's own object. Inactive objects
    // are visited too, so finding a part does not mean it is visible. With duplicate names the
    // first one popped wins, and later children are popped before earlier ones.
    std::vector<eng::SceneObject*> open{panel_->Card->GetSceneObject()};
    while (!open.empty()) {
      eng::SceneObject* object = open.back();
      open.pop_back();
      if (object->Name() == name) return object;
      for (eng::SceneObject* child : object->Children()) open.push_back(child);
    }
    return nullptr;
  }
  // False means either that the part does not exist or that it or a parent is inactive; tests that
  // need to tell these apart look the part up with Part.
  bool Shown(const std::string& name) const {
    eng::SceneObject* part = Part(name);
    return part && part->ActiveInHierarchy();
  }
  // The card's play button, as its play button controller shows it for a cash league.
  void Play() {
    // A failed ASSERT here returns from Play only, and the calling test carries on to its own
    // checks.
    eng::SceneObject* button = Part("CashButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveInHierarchy());
    button->GetComponent<eng::Button>()->Press();
  }
  // Counts the asks since the last ClearRequests, so tests clear the list when they care only
  // about later ones.
  std::size_t Asked() { return Requests(kAsk).size(); }

  std::shared_ptr<FakeQuickStart> handler_;
  std::shared_ptr<Allowance> allowance_ = std::make_shared<Allowance>();
  L::League_UI_LobbyMatch* panel_ = nullptr;
};

TEST_F(QuickMatchTest, TheOfferIncludesCashSpinAndGoOnlyWhereTheLocationIsKnownToAllowIt) {
  const struct {
    std::optional<bool> allowed;
    // The unknown location expects "false" although the fake refuses nothing: it echoes the
    // caller's default, so the lobby has to pass false for unknown.
    const char* asked;
  } cases[] = {{true, "true"}, {false, "false"}, {std::nullopt, "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    allowance_->allowed = c.allowed;
    Offer({"a"});
    ASSERT_NE(Open(), nullptr);
    // The limit of 30 seconds leaves ample room for the fifteen-second wait before the first ask.
    ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }, 30.0));
    EXPECT_EQ(Requests(kAsk).back(), c.asked);
    UIManager::Instance()->Clear(true);
    panel_ = nullptr;
    ClearRequests();
  }
}

TEST_F(QuickMatchTest,
       WithoutServerSettingsTheFirstOfferIsAskedAboutFifteenSecondsAfterTheLeagueTabShows) {
  Offer({"a"});
  ASSERT_NE(Open(), nullptr);
  const double start = eng::Time::TimeSinceStart();
  // Stops 0.2 seconds short of the expected wait. Arrived then makes sure nothing is still on its
  // way to the server, so a count of zero really means that no ask was sent.
  driver_.TickFor(14.8);
  ASSERT_TRUE(Arrived()) << "whatever the client sent has reached the server";
  EXPECT_EQ(Asked(), 0u);
  ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }));
  const double waited = eng::Time::TimeSinceStart() - start;
  EXPECT_GE(waited, 15.0);
  // The 0.8 seconds above the expected wait allow for frame steps and for the request's trip to
  // the server.
  EXPECT_LT(waited, 15.8);
  EXPECT_EQ(Requests(kAsk).front(), "true");
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  EXPECT_EQ(panel_->Card->TimeText->Text(), "10");
  EXPECT_EQ(panel_->Card->RoomType->Text(), "@lobby_league_group_versus")
      << "the offered league's group";
}

TEST_F(QuickMatchTest, PlayTriesTheOfferedRoomsInTurnUntilOneTakesThePlayer) {
  struct Case {
    // The answers are consumed in order, one per start. In the third case the first failure
    // carries ads id 9, so room b starts with "ads 9"; the spin-and-go failure then carries 5, yet
    // room c starts with 0. In the last case the currency failure ends the attempt with b and c
    // untried and no box shown.
    const char* name;
    std::vector<Param> answers;
    std::vector<std::string> starts;
    bool failBox;
  };
  const Case cases[] = {
      {"two rooms gone, the third takes",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0},
        {R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0},
        {R::Success, S::ErrorCode::SUCCESS, 0}},
       {"a ads 0", "b ads 0", "c ads 0"},
       false},
      {"every room gone",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0},
        {R::ReqGameStartFailed, S::ErrorCode::ALREADY_IN_THIS_ROOM, 0},
        {R::ReqGameStartFailed, S::ErrorCode::FAILED_TO_ENTER_ROOM_ROLLBACK, 0}},
       {"a ads 0", "b ads 0", "c ads 0"},
       true},
      {"the ads id goes on, a spin-and-go failure clears it",
       {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 9},
        {R::ReqSpinAndGoFailed, S::ErrorCode::SUCCESS, 5},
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
    // Each case gets a new panel, and clearing starts makes the script begin again at its first
    // answer.
    UIManager::Instance()->Clear(true);
    ClearRequests();
    boxes_.clear();
    handler_->starts.clear();
    handler_->script = c.answers;
    Offer({"a", "b", "c"});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
    Play();
    driver_.TickFor(1.0);
    // A box that is expected gets up to 5 seconds to appear. When none is expected, 0.3 seconds
    // more are enough to catch a stray one without slowing the test.
    TickUntil([&] { return !boxes_.empty(); }, c.failBox ? 5.0 : 0.3);
    EXPECT_EQ(handler_->starts, c.starts);
    EXPECT_EQ(!boxes_.empty(), c.failBox);
    if (c.failBox) {
      EXPECT_EQ(boxes_.front(), "<lobby_league_MatchingGuide_Fail>");
    }
    EXPECT_FALSE(CardShows());
  }
}

TEST_F(QuickMatchTest, AQuickStartThatNeverAnswersGoesBackToWaitingAndAsksAgain) {
  // With the script empty and silent set, the start is recorded but its callback is never called,
  // so only the panel's own waiting can bring it back.
  handler_->silent = true;
  Offer({"a"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  Play();
  driver_.TickFor(0.5);
  ASSERT_EQ(handler_->starts, (std::vector<std::string>{"a ads 0"}));
  // Drops the ask that produced the first offer, so that any request counted below was sent after
  // the unanswered start.
  ClearRequests();
  driver_.TickFor(16.0);
  EXPECT_TRUE(TickUntil([&] { return Asked() > 0; }));
}

TEST_F(QuickMatchTest, ThePanelDestroyedFromInsideItsFlowStopsIt) {
  enum class When { WhileAsking, InsideTheQuickStart, InsideTheFailBox };
  for (When when : {When::WhileAsking, When::InsideTheQuickStart, When::InsideTheFailBox}) {
    SCOPED_TRACE(static_cast<int>(when));
    UIManager::Instance()->Clear(true);
    ClearRequests();
    boxes_.clear();
    handler_->starts.clear();
    // The only offered room is gone, so the attempt runs out of rooms and brings up the fail box
    // that the last of the three moments needs.
    handler_->script = {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0}};
    handler_->beforeAnswer = nullptr;
    Offer({"a"});
    ASSERT_NE(Open(), nullptr);
    // A tracking pointer, which turns false once the panel is destroyed; panel_ cannot show this.
    eng::ObjPtr<L::League_UI_LobbyMatch> alive(panel_);
    auto destroy = [this] {
      // The panel is looked up instead of taken from panel_, so calling this when no panel is left
      // does nothing.
      if (auto* panel = UIManager::Instance()->GetUIBase<L::League_UI_LobbyMatch>(eUILayer::BASE)) {
        UIManager::Instance()->Remove(panel, true);
      }
      panel_ = nullptr;
    };
    if (when == When::WhileAsking) {
      // Passes the fifteen-second wait and then holds until the server has seen the request. The
      // panel is destroyed before another frame is ticked.
      driver_.TickFor(15.2);
      ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }));
      destroy();
    } else {
      ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
      if (when == When::InsideTheQuickStart) handler_->beforeAnswer = destroy;
      Play();
      driver_.TickFor(0.5);
      if (when == When::InsideTheFailBox) {
        // The open boxes are copied before the panel goes, so OK can still be pressed afterwards
        // and the box's reply arrives with no panel to receive it.
        auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
        ASSERT_FALSE(boxes.empty());
        destroy();
        boxes.front()->PressOk();
      }
    }
    // Further frames give any leftover step of the flow a chance to run against the destroyed
    // panel.
    driver_.TickFor(2.0);
    EXPECT_FALSE(alive);
    // The hook captures the fixture and would otherwise destroy the panel again on a later start.
    handler_->beforeAnswer = nullptr;
  }
}

}  // namespace quick_match_test

namespace quick_match_test {

// The settings sit in an instance shared by the tests, so a test that sets them puts null back at
// its end. The tests that count on fifteen-second waits need them to be absent.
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
  // With a limit of 2, two offers run out untouched and the asking stops; the touch then brings a
  // third ask. With 0 nothing is asked before the touch or after it.
  const Case cases[] = {{"two ignored offers", 2, 2, 3}, {"a limit of 0 never asks", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIManager::Instance()->Clear(true);
    ClearRequests();
    ServerSettings(1, 1, c.limit);
    Offer({"a"}, 1);
    ASSERT_NE(Open(), nullptr);
    // A round takes about 3 seconds: 1 of waiting, 0.5 sliding in, 1 of offer and 0.5 sliding out.
    // Asks would fall near seconds 1, 4 and 7, so eight seconds would reveal a third one if the
    // limit did not hold.
    for (int i = 0; i < 8; ++i) {
      driver_.TickFor(1.0);
      ASSERT_TRUE(Arrived()) << "what the second sent reached the server";
    }
    EXPECT_EQ(Asked(), c.askedBeforeTouch);
    // The touch begins and ends in separate frames, so that each phase is present for a tick of
    // its own.
    eng::Input::InjectTouch(0, eng::TouchPhase::Began, {10, 10});
    driver_.Tick();
    eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {10, 10});
    driver_.Tick();
    driver_.TickFor(1.6);
    // The ask the touch brings may take a loaded machine a while to reach the server.
    TickUntil([&] { return Asked() > c.askedBeforeTouch; },
              c.askedAfterTouch > c.askedBeforeTouch ? 20.0 : 0.3);
    EXPECT_EQ(Asked(), c.askedAfterTouch);
  }
  Corvel::Data::Manager_Client_Info::Instance().Info_Server_Setting().Set(nullptr);
}

TEST_F(QuickMatchTest, SelectingTheLeagueTabDuringAnOfferCountsNoIgnoredOfferAndKeepsTheCardsPlay) {
  struct Case {
    const char* name;
    bool selectTab;
    std::size_t asked;
  };
  // The limit is one ignored offer. Left alone, the first offer uses it up and one ask remains the
  // total; with the tab selected meanwhile that offer is not counted, so a second ask follows.
  const Case cases[] = {{"offer left to run out", false, 1},
                        {"league tab selected meanwhile", true, 2}};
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
      EXPECT_TRUE(CardShows());
    }
    for (int i = 0; i < 6; ++i) {
      driver_.TickFor(1.0);
      ASSERT_TRUE(Arrived()) << "what the second sent reached the server";
    }
    EXPECT_EQ(Asked(), c.asked);
  }
  // The card still plays after the tab was selected under it.
  UIManager::Instance()->Clear(true);
  // Rewinds the script to its Success answer. The reply from the earlier Offer still stands, and a
  // limit of 5 keeps the ignored-offer rule out of the way.
  handler_->starts.clear();
  ServerSettings(1, 1, 5);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  panel_->OnTabChanged(L::eLobbyTabType::League);
  driver_.TickFor(0.5);
  Play();
  driver_.TickFor(0.5);
  // The start shows that selecting the tab left the card connected to the flow that tries its
  // rooms.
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
  // The panel rests at y -400 when hidden and at 0 when shown. After 0.2 of the 0.5 seconds it
  // must lie strictly between the two, and by 0.6 it has settled at 0.
  driver_.TickFor(0.2);
  EXPECT_GT(y(), -400.0f);
  EXPECT_LT(y(), 0.0f);
  driver_.TickFor(0.4);
  EXPECT_FLOAT_EQ(y(), 0.0f);
  // 0.5 s in and 2 s of offer, then the slide-out.
  driver_.TickFor(1.6);
  EXPECT_FLOAT_EQ(y(), 0.0f);
  ASSERT_TRUE(TickUntil([&] { return y() < 0.0f; }));
  EXPECT_GT(y(), -400.0f);
  driver_.TickFor(0.6);
  EXPECT_FLOAT_EQ(y(), -400.0f);

  // Closed while sliding in: out at once, and it stays out.
  panel_->Open(nullptr, nullptr, nullptr);
  // Opening with neither league, info nor listener is enough to set the slide going, and 0.2
  // seconds leave it halfway.
  driver_.TickFor(0.2);
  ASSERT_GT(y(), -400.0f);
  panel_->Close();
  EXPECT_FLOAT_EQ(y(), -400.0f);
  // Longer than a whole slide, so a slide-in that survived the close would have moved the panel
  // away from -400 by now.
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
  // Two sprites cut from one texture are still distinct objects, which is what the comparison
  // below tells apart.
  card->PrizeIconCash = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  card->PrizeIconGem = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    S::REWARD_TYPE pool;
    S::REWARD_TYPE upTo;
    bool cash;
  };
  // The up-to reward is set for every case and would give the opposite icon wherever it should be
  // ignored. A gem pool with an up-to of CASH must stay gem, while the spin-and-go league with the
  // same pair must show cash.
  const Case cases[] = {
      {"cash pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::CASH, S::REWARD_TYPE::GEM, true},
      {"real cash pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::REAL_CASH, S::REWARD_TYPE::CASH,
       false},
      {"gem pool", S::LEAGUE_CATEGORY::BASIC, S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH, false},
      {"spin-and-go up to cash", S::LEAGUE_CATEGORY::SPIN_N_GO, S::REWARD_TYPE::GEM,
       S::REWARD_TYPE::CASH, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = rt::New<S::League>();
    record->Id = 4;
    record->Category = c.category;
    record->Info_Spin_And_Go = rt::New<S::Info_Spin_And_Go>();
    record->Info_Spin_And_Go->upToReward = rt::New<S::ItemTypeValue>(c.upTo, rt::Decimal(10));
    auto info = Corvel::Data::LeagueInfo::Create(
        record, rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc));
    // Replaces the pool after the info is created, so the case's prize type decides and not
    // whatever creation derived from the record.
    info->PrizePool = S::ItemTypeValue(c.pool, rt::Decimal(5));
    card->OnOpen(std::make_shared<S::League_Quick_Result>(), info, nullptr, 10.0f, 0.5f);
    EXPECT_EQ(card->PrizeIcon->GetSprite(), c.cash ? card->PrizeIconCash : card->PrizeIconGem);
  }
  eng::DestroyImmediate(object);
}

}  // namespace quick_match_test

namespace quick_match_test {

// The offer card draws the league through the league card's controllers: the cash background,
// the entry fee, the cash play button; its play button tries the offered rooms and its close
// button puts the offer away and goes back to waiting.
TEST_F(QuickMatchTest, TheCardShowsTheOfferThroughTheLeagueCardsControllersAndTheirButtonsAct) {
  Offer({"a", "b"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  EXPECT_TRUE(Shown("Background_Cash"));
  EXPECT_FALSE(Shown("Background_Gem"));
  EXPECT_TRUE(Shown("CashButtonRoot"));
  EXPECT_FALSE(Shown("GemButtonRoot"));
  EXPECT_TRUE(Shown("EntryFeeRoot"));
  eng::SceneObject* fee = Part("EntryFeeText");
  ASSERT_NE(fee, nullptr);
  // Looks only for the digit of the fee 3, leaving the currency's formatting free to change.
  EXPECT_NE(fee->GetComponent<eng::Label>()->Text().find('3'), std::string::npos)
      << fee->GetComponent<eng::Label>()->Text();
  EXPECT_FALSE(Shown("Lock")) << "the quick-match card has no lock";
  ASSERT_NE(panel_->Card->Info(), nullptr);
  EXPECT_EQ(panel_->Card->Info()->Id(), 7);
  // The countdown starts once the card has slid in: the time left rounded up, the gauge its share.
  EXPECT_EQ(panel_->Card->TimeText->Text(), "10");
  EXPECT_FLOAT_EQ(panel_->Card->GaugeTimeLeft->Value(), 1.0f);
  // Of these 2.8 seconds 0.5 go to the slide-in, so about 2.3 of the 10 have been counted. That
  // leaves 7.7, which rounds up to "8" and fills 0.77 of the gauge; the tolerance of 0.02 equals
  // 0.2 seconds.
  driver_.TickFor(2.8);
  EXPECT_EQ(panel_->Card->TimeText->Text(), "8");
  EXPECT_NEAR(panel_->Card->GaugeTimeLeft->Value(), 0.77f, 0.02f);

  // Close: the offer goes, the panel slides out and, after the periodic wait, asks again.
  const std::size_t asked = Asked();
  panel_->Card->CloseButton->Press();
  EXPECT_FALSE(CardShows());
  // No frame has been ticked since the press, so the close itself has to put the panel at its
  // hidden position.
  EXPECT_FLOAT_EQ(panel_->Root->AnchoredPosition().y, -400.0f);
  EXPECT_TRUE(handler_->starts.empty());
  driver_.TickFor(15.4);
  EXPECT_TRUE(TickUntil([&] { return Asked() > asked; }));

  // Play: the rooms in turn through the quick start.
  ASSERT_TRUE(TickUntil([&] { return CardShows(); }));
  // No start has been made in this test yet, so the script can still be set here: room a gets the
  // failure and room b the success.
  handler_->script = {{R::ReqGameStartFailed, S::ErrorCode::NOT_FOUND_ROOM, 0},
                      {R::Success, S::ErrorCode::SUCCESS, 0}};
  Play();
  driver_.TickFor(1.0);
  EXPECT_EQ(handler_->starts, (std::vector<std::string>{"a ads 0", "b ads 0"}));
  EXPECT_FALSE(CardShows());
}

// A listener of the card that destroys the card or its whole panel from inside what the card's
// play and close buttons tell it: nothing of either is touched afterwards.
class Doomed final : public L::LeagueGo::IListener {
 public:
  // Each hook runs after the call has been noted in heard, so the record is complete even when the
  // hook destroys the caller.
  std::function<void()> onEnter, onCancel;
  std::vector<std::string> heard;
  void OnEnter(L::LeagueGo*) override {
    heard.push_back("enter");
    if (onEnter) onEnter();
  }
  void OnCancel() override {
    heard.push_back("cancel");
    if (onCancel) onCancel();
  }
};

TEST_F(QuickMatchTest, ACardDestroyedInsideItsControllersCallbacksStopsThere) {
  enum class Destroy { Card, Panel };
  struct Case {
    const char* name;
    bool play;
    Destroy what;
  };
  const Case cases[] = {{"the play button ends the card", true, Destroy::Card},
                        {"the play button ends the panel", true, Destroy::Panel},
                        {"the close button ends the card", false, Destroy::Card},
                        {"the close button ends the panel", false, Destroy::Panel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIManager::Instance()->Clear(true);
    handler_->starts.clear();
    ASSERT_NE(Open(), nullptr);
    eng::ObjPtr<L::LeagueGo> card(panel_->Card.Get());
    // Watches the object that is to be destroyed, the card's own or the whole panel's. The card is
    // tracked separately because it has to be gone in both cases.
    eng::ObjPtr<eng::SceneObject> doomed(c.what == Destroy::Card ? card->GetSceneObject()
                                                                 : panel_->GetSceneObject());
    auto league = std::make_shared<S::League_Quick_Result>();
    league->Id = 7;
    league->EntryFeeCash = rt::Decimal(3);
    league->IsAvailableEntry = true;
    league->QuickResultToastTime = 5;
    league->RoomIds = rt::NList<rt::NStr>(std::vector<rt::NStr>{rt::NStr(std::string("a"))});
    // The info is built from the local league, so the card can open without a server reply. The
    // panel's own first ask is fifteen seconds away and does not interfere.
    auto info = L::Matching_Show::GetLeagueInfo(league);
    auto listener = std::make_shared<Doomed>();
    L::League_UI_LobbyMatch* panel = panel_;
    auto destroy = [doomed, panel, what = c.what] {
      if (what == Destroy::Panel) {
        UIManager::Instance()->Remove(panel, true);
      } else if (eng::SceneObject* live = doomed.Get()) {
        // Destruction is immediate, so the card is already gone when the callback returns into the
        // code that handled the button press.
        eng::DestroyImmediate(live);
      }
    };
    (c.play ? listener->onEnter : listener->onCancel) = destroy;
    panel_->Open(league, info, listener);
    // Waits out the 0.5 second slide-in before a button is pressed.
    driver_.TickFor(0.6);
    if (c.play) {
      Play();
    } else {
      card->CloseButton->Press();
    }
    driver_.TickFor(1.0);
    EXPECT_FALSE(doomed.IsAlive());
    EXPECT_FALSE(card.IsAlive());
    // Exactly one entry: the button reports once, and nothing further is heard after the
    // destruction.
    EXPECT_EQ(listener->heard, std::vector<std::string>{c.play ? "enter" : "cancel"});
    EXPECT_TRUE(handler_->starts.empty()) << "the listener alone decides what a play does";
    panel_ = nullptr;
  }
}

}  // namespace quick_match_test

namespace quick_match_test {

// An offer the card cannot draw (here: no currency service for its entry fee) is dropped: no
// card shows, and the machine goes on waiting and asks again after the periodic wait.
TEST_F(QuickMatchTest, AnOfferTheCardCannotDrawIsDroppedAndTheNextIsAskedFor) {
  // Takes away the service SetUp installed; the next test's SetUp puts one back.
  Corvel::Util::FoundationPorts::SetCurrencyExchange(nullptr);
  Offer({"a"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return Asked() > 0; }, 20.0));
  driver_.TickFor(1.0);
  EXPECT_FALSE(CardShows());
  EXPECT_FLOAT_EQ(panel_->Root->AnchoredPosition().y, -400.0f);
  // The dropped offer must not stay behind as the client's current quick-match league.
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_Quick_Matching_League()->Get(),
            nullptr);
  driver_.TickFor(15.4);
  // The requests are not cleared in this test, so more than one means a second ask after the
  // dropped offer.
  EXPECT_TRUE(TickUntil([&] { return Asked() > 1; }));
}

}  // namespace quick_match_test
