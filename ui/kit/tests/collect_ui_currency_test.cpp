// The currency collect popup: what counters see and in which order, the request queue and
// forced requests, temporary counters, missing counters and templates, the background, touch
// blocks, a failing request, the advertisement flag, and owners destroyed from inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tasks/forget.h"
#include "net/protocol/event_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace collect_ui_currency_test {

using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Collect_UI_Currency;
using Corvel::UIKit::CurrencyEffectType;
using Corvel::UIKit::CurrencyInfo;
using Corvel::UIKit::RewardData;
using currency_collect_fixture::LoggingTarget;

// Requests enter through the static Add and AddForce, the driver advances frames, and the returned
// tasks tell when a request has ended. Counters made with Counter write what they are told into
// the shared journal under their own name, so most tests compare journal lines with task states.
// The popup is looked up anew through OpenPopup because it opens and closes with the requests.
// Counters have to be registered before the Add that needs them, as a first request starts inside
// that call.
class CollectUICurrencyTest : public currency_collect_fixture::CurrencyCollectTest {
 protected:
  void SetUp() override {
    CurrencyCollectTest::SetUp();
    Start();
  }
  // The amount added and the total after it are given, and the counter's start follows as result
  // minus add: 10 and 50 start at 40. The type picks the counter, so a game experience change can
  // keep the default GEM reward.
  static CurrencyInfo Change(CurrencyEffectType type, int add, int result,
                             REWARD_TYPE reward = REWARD_TYPE::GEM) {
    return CurrencyInfo::Create(type, add, result, {}, reward);
  }
};

// Both counters of the kind follow the running values, but the finish goes to one of them. Seven
// lines are expected from that one: the start, three shares, the push at the window's exit, the
// finish and the result. The other has the same without the finish, so six.
TEST_F(CollectUICurrencyTest,
       TheCountersSeeTheStartTheRunningValuesTheResultAndTheirFinishInOrder) {
  LoggingTarget* gem = Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Gem, "other");  // newest: the copies fly to it
  gem->finishFrames = 2;
  eng::task::Task<void> done = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 10, 50));
  ASSERT_NE(OpenPopup(), nullptr);
  driver_.TickFor(4.0);
  ASSERT_TRUE(done.IsCompleted());
  // 10 over 3 copies: shares of 10/3, the last snapped onto the result.
  const std::vector<std::string> expected = {"gem set 40",
                                             "update 43.333333333333333333333333333",
                                             "update 46.666666666666666666666666666",
                                             "update 50",
                                             "update 50",
                                             "finish",
                                             "result 50"};
  // Splitting the journal by counter keeps the check independent of how the lines of the two
  // counters interleave.
  std::vector<std::string> gemLines = LinesOf("gem ");
  std::vector<std::string> otherLines = LinesOf("other ");
  // Fatal on purpose: the indexed reads below need all seven lines to exist.
  ASSERT_EQ(otherLines.size(), 7u);
  EXPECT_EQ(otherLines[0], "other set 40");
  EXPECT_EQ(otherLines[3], "other update 50") << "the third share ends exactly on the result";
  EXPECT_EQ(otherLines[4], "other update 50") << "the window's exit pushes the result";
  EXPECT_EQ(otherLines[5], "other finish") << "only the counter collected into finishes";
  EXPECT_EQ(otherLines[6], "other result 50");
  EXPECT_EQ(gemLines,
            (std::vector<std::string>{"gem set 40", "gem update 43.333333333333333333333333333",
                                      "gem update 46.666666666666666666666666666", "gem update 50",
                                      "gem update 50", "gem result 50"}));
  (void)expected;
  // The popup closes after the task has completed, not in the same step, so it gets two more
  // frames.
  driver_.Tick(2);
  EXPECT_EQ(OpenPopup(), nullptr) << "closed when no request is left";
}

// An ITEM reward yields no currency change and the other sources are null, so nothing is left to
// collect. Both entry points must hand back a task that is already completed, as no frame is
// ticked here.
TEST_F(CollectUICurrencyTest, AnEmptyRewardCompletesWithoutOpeningThePopup) {
  RewardData empty(rt::NList<Corvel::Shared::ItemTypeValue>({{REWARD_TYPE::ITEM, 5}}), nullptr,
                   nullptr, nullptr);
  EXPECT_TRUE(Collect_UI_Currency::Add(empty).IsCompleted());
  EXPECT_TRUE(Collect_UI_Currency::AddForce(empty).IsCompleted());
  EXPECT_EQ(OpenPopup(), nullptr);
}

// The start values tell the requests apart: gem begins at 5 - 1 = 4 and cash at 9 - 2 = 7. Seeing
// "cash set 7" while the first task is still open would mean the two overlap.
TEST_F(CollectUICurrencyTest, TwoAddsRunInTurnAndThePopupClosesOnce) {
  Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Cash, "cash");
  eng::task::Task<void> first = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 1, 5));
  eng::task::Task<void> second =
      Collect_UI_Currency::Add(Change(CurrencyEffectType::Cash, 2, 9, REWARD_TYPE::CASH));
  EXPECT_TRUE(journal_.Has("gem set 4")) << "the first starts inside its Add";
  EXPECT_FALSE(journal_.Has("cash set 7"));
  // Counts changes from open to closed. A popup that shut between the two requests and opened
  // again would give 2.
  int closed = 0;
  bool wasOpen = true;
  bool cashBeforeGemEnded = false;
  // The frame limit ends the loop if the second request hangs, and the completion checks below
  // then report it.
  for (int frame = 0; frame < 400 && !second.IsCompleted(); ++frame) {
    driver_.Tick();
    if (!first.IsCompleted() && journal_.Has("cash set 7")) cashBeforeGemEnded = true;
    bool open = OpenPopup() != nullptr;
    if (wasOpen && !open) ++closed;
    wasOpen = open;
  }
  driver_.Tick(2);
  // The loop stops once the second task completes, which can be before the popup closes, so that
  // last change is counted here.
  if (wasOpen && OpenPopup() == nullptr) ++closed;
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(cashBeforeGemEnded);
  EXPECT_EQ(closed, 1);
}

// AddForce has two paths. With no popup open it behaves like Add and opens one; with a popup open
// it starts at once, without waiting for the running request. Different kinds are used so that the
// two do not compete for one counter.
TEST_F(CollectUICurrencyTest, AForcedRequestQueuesWhenClosedAndRunsBesideTheQueueWhenOpen) {
  LoggingTarget* gem = Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Cash, "cash");
  gem->finishFrames = 120;  // the queued collect holds on for two seconds
  eng::task::Task<void> queued =
      Collect_UI_Currency::AddForce(Change(CurrencyEffectType::Gem, 1, 5));
  Corvel::UIKit::Collect_UI_Currency* popup = OpenPopup();
  ASSERT_NE(popup, nullptr) << "closed: the forced request opened the popup like Add";
  driver_.TickFor(0.5);
  eng::task::Task<void> forced =
      Collect_UI_Currency::AddForce(Change(CurrencyEffectType::Cash, 2, 9, REWARD_TYPE::CASH));
  EXPECT_TRUE(journal_.Has("cash set 7")) << "started at once";
  // Three seconds have now passed since the first request. The forced one is through, while the
  // gem counter's long finish, which begins after its copies have landed, still holds the queued
  // one.
  driver_.TickFor(2.5);
  EXPECT_TRUE(forced.IsCompleted());
  EXPECT_FALSE(queued.IsCompleted());
  // The end of the forced request must not close the popup under the queued one.
  EXPECT_NE(OpenPopup(), nullptr);
  driver_.TickFor(2.0);
  EXPECT_TRUE(queued.IsCompleted());
  driver_.Tick(2);
  EXPECT_EQ(OpenPopup(), nullptr);
}

// This kind goes straight to the counters' finish, with no fly window. The callback writes into
// the same journal as the counter, which makes their order comparable.
TEST_F(CollectUICurrencyTest, GameExperienceFliesNothingRunsTheFinishesThenTheCallback) {
  Counter(CurrencyEffectType::GameExp, "game");
  bool called = false;
  CurrencyInfo info = Change(CurrencyEffectType::GameExp, 30, 130);
  info.CompleteCallback = [&] {
    called = true;
    journal_.Add("callback");
  };
  eng::task::Task<void> done = Collect_UI_Currency::Add(info);
  bool windowSeen = false;
  for (int i = 0; i < 60 && !done.IsCompleted(); ++i) {
    // Sampled before the tick, so a window opened inside Add itself would be noticed as well.
    windowSeen = windowSeen || FlyingWindow() != nullptr;
    driver_.Tick();
  }
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(windowSeen);
  EXPECT_TRUE(called);
  EXPECT_LT(journal_.IndexOf("game finish"), journal_.IndexOf("callback"));
}

// The registered counter is not on screen, so the popup supplies a temporary one to fly to. It is
// moved under the active root for the collect, then hidden and moved back under the inactive root.
// The second round starts from that parked state, which is what allows the reuse.
TEST_F(CollectUICurrencyTest, AnOffScreenKindsTemporaryCounterSlidesInAndIsReused) {
  Counter(CurrencyEffectType::Ticket, "offscreen", false);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    eng::task::Task<void> done =
        Collect_UI_Currency::Add(Change(CurrencyEffectType::Ticket, 2, 6, REWARD_TYPE::TICKET));
    Corvel::UIKit::Collect_UI_Currency* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Corvel::UIKit::Target_UI_Currency_Temporary* temporary =
        popup->TemporaryTarget(CurrencyEffectType::Ticket);
    ASSERT_NE(temporary, nullptr);
    EXPECT_TRUE(temporary->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(temporary->GetSceneObject()->GetTransform()->Parent(),
              popup->ActiveTransformRoot.Get());
    driver_.TickFor(4.0);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_TRUE(journal_.Has("temp result 6"));
    EXPECT_FALSE(temporary->GetSceneObject()->ActiveSelf()) << "hidden again";
    EXPECT_EQ(temporary->GetSceneObject()->GetTransform()->Parent(),
              popup->TempTargetInactiveRoot());
    EXPECT_TRUE(journal_.Has("offscreen set 4")) << "every counter of the kind hears the start";
  }
  // The count covers both rounds, so building a new temporary counter for the second would give 2.
  EXPECT_EQ(temporaryBuilt_, 1) << "the second collect reuses it";
}

// A request is not over when its callback has run: the predicate must also turn true. Until then
// the task stays open and the queue behind it does not move.
TEST_F(CollectUICurrencyTest, APredicateHoldsItsRequestAndEveryOneBehindIt) {
  Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Cash, "cash");
  // Negative means the callback has not run yet, which keeps the predicate false until then.
  double release = -1;
  CurrencyInfo held = Change(CurrencyEffectType::Gem, 1, 5);
  // The release time is set from inside the callback, so the two seconds count from that moment,
  // however long the flight took.
  held.CompleteCallback = [&] { release = eng::Time::TimeSinceStart() + 2.0; };
  held.CompletePredicate = [&] { return release >= 0 && eng::Time::TimeSinceStart() >= release; };
  eng::task::Task<void> first = Collect_UI_Currency::Add(held);
  eng::task::Task<void> second =
      Collect_UI_Currency::Add(Change(CurrencyEffectType::Cash, 1, 3, REWARD_TYPE::CASH));
  driver_.TickUntil([&] { return release >= 0; });
  // 1.9 seconds is just short of the release and the further 0.2 goes past it, so the pair
  // brackets the two-second mark. The cash request then starts at 3 - 1 = 2.
  driver_.TickFor(1.9);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(journal_.Has("cash set 2")) << "the next request waits";
  driver_.TickFor(0.2);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(journal_.Has("cash set 2"));
  driver_.TickFor(4.0);
  EXPECT_TRUE(second.IsCompleted());
}

// With nothing to fly to, the request ends within three frames instead of waiting. The off-screen
// counter still has to end at 25, not at its start of 20, so the player's total is right even
// though no effect was shown.
TEST_F(CollectUICurrencyTest, NoCounterAndNoTemporaryCounterJumpToTheResult) {
  LoggingTarget* exp = Counter(CurrencyEffectType::Exp, "exp", false);
  eng::LogCapture log;
  bool called = false;
  CurrencyInfo info = Change(CurrencyEffectType::Exp, 5, 25, REWARD_TYPE::EXP);
  info.CompleteCallback = [&] { called = true; };
  eng::task::Task<void> done = Collect_UI_Currency::Add(info);
  driver_.Tick(3);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(exp->Value(), rt::Decimal(25));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[Collect_UI_Currency] Not Found temporary target. (Exp)"));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[UICollectCurrency] Cannot find currency target : Exp"));
  EXPECT_FALSE(called) << "the callback is skipped";
}

// The queued collect holds the gem counter from its Add on. A forced collect of the same kind must
// not share it: it logs the missing target and completes within two frames, without waiting for
// the holder.
TEST_F(CollectUICurrencyTest, ACounterHeldByAQueuedCollectIsRefusedToAForcedOne) {
  LoggingTarget* gem = Counter(CurrencyEffectType::Gem, "gem");
  gem->finishFrames = 30;
  eng::task::Task<void> queued = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 1, 5));
  // Capturing begins after the queued Add, so the error found below belongs to the forced request.
  eng::LogCapture log;
  eng::task::Task<void> forced =
      Collect_UI_Currency::AddForce(Change(CurrencyEffectType::Gem, 2, 7));
  driver_.Tick(2);
  EXPECT_TRUE(forced.IsCompleted());
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[UICollectCurrency] Cannot find currency target : Gem"));
  driver_.TickFor(4.0);
  EXPECT_TRUE(queued.IsCompleted());
  // Either the popup is already closed, or it is still open with no effect entry left behind by
  // the refused request.
  EXPECT_TRUE(OpenPopup() == nullptr || OpenPopup()->EffectInfos().empty());
}

TEST_F(CollectUICurrencyTest, AnEmptyTemplateIsLoggedAndTheCollectStillFinishes) {
  Counter(CurrencyEffectType::EventPoint, "event");
  eng::LogCapture log;
  CurrencyInfo info = Change(CurrencyEffectType::Cash, 3, 8, REWARD_TYPE::CASH);
  // Changing the type after Create keeps the cash amounts, start 8 - 3 = 5 and result 8, while the
  // counter and the template setting are looked up for Exp.
  info.Type = CurrencyEffectType::Exp;  // Exp's setting has no template
  Counter(CurrencyEffectType::Exp, "exp");
  eng::task::Task<void> done = Collect_UI_Currency::Add(info);
  driver_.Tick(5);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[Collect_UI_Currency] prefabGuid is empty : Exp"));
  EXPECT_EQ(LinesOf("exp "), (std::vector<std::string>{"exp set 5", "exp finish", "exp result 8"}))
      << "no running values, but the finish and the result";
}

// The background can be attached once a popup exists, so the first request serves to open it and
// its own colour is not checked. The transparent request and the ordinary one wait behind it,
// which shows the colour being cleared and then restored.
TEST_F(CollectUICurrencyTest, TheBackgroundIsClearForATransparentChangeElseTheDefaultColour) {
  Counter(CurrencyEffectType::Gem, "gem");
  eng::task::Task<void> first = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 1, 2));
  Corvel::UIKit::Collect_UI_Currency* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  auto* bg = popup->GetSceneObject()->AddComponent<eng::Image>();
  popup->_bg = bg;
  // The four components differ, so matching alpha and blue point to this colour and not to a plain
  // default.
  popup->DefaultBgColor = eng::Color(0.2f, 0.3f, 0.4f, 0.6f);
  CurrencyInfo clear = Change(CurrencyEffectType::Gem, 1, 3);
  clear.Transparent = true;
  eng::task::Task<void> second = Collect_UI_Currency::Add(clear);
  eng::task::Task<void> third = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 1, 4));
  driver_.TickUntil([&] { return first.IsCompleted(); });
  // The next request sets its colour when it starts, which can be a frame after the previous task
  // completes.
  driver_.Tick();
  EXPECT_FLOAT_EQ(bg->GetColor().a, 0.0f) << "the transparent change";
  driver_.TickUntil([&] { return second.IsCompleted(); });
  driver_.Tick();
  EXPECT_FLOAT_EQ(bg->GetColor().a, 0.6f);
  EXPECT_FLOAT_EQ(bg->GetColor().b, 0.4f);
  // Lets the third request run out before the fixture is torn down.
  driver_.TickFor(4.0);
}

// The block has to be up as soon as Add returns, with no frame in between in which a touch could
// get through, and it has to be gone once the reward is done.
TEST_F(CollectUICurrencyTest, ARewardBlocksTouchesCleanlyWhileItRuns) {
  Counter(CurrencyEffectType::Gem, "gem");
  // Capturing starts before Add because the block is taken, and its name logged, inside that call.
  eng::LogCapture log;
  RewardData reward(rt::NList<Corvel::Shared::ItemTypeValue>({{REWARD_TYPE::GEM, 3}}), nullptr,
                    nullptr, nullptr);
  eng::task::Task<void> done = Collect_UI_Currency::Add(reward);
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown());
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::Look().IsClean);
  bool named = false;
  for (const eng::LogEntry& entry : log.Entries())
    named = named || entry.message.find("CollectTask") != std::string::npos;
  EXPECT_TRUE(named) << "the block is named after the body";
  driver_.TickFor(4.0);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

// The callback throws in the middle of the request. The exception must end up in the log, not in
// the task, and must not skip the clean-up: the counter goes back to its parent and the second
// request can use it again.
TEST_F(CollectUICurrencyTest, AFailingRequestIsContainedAndTheQueueGoesOn) {
  LoggingTarget* gem = Counter(CurrencyEffectType::Gem, "gem");
  // Noted before the collect, which moves the counter to another parent while it holds it.
  eng::Transform* home = gem->GetSceneObject()->GetTransform()->Parent();
  eng::LogCapture log;
  CurrencyInfo failing = Change(CurrencyEffectType::Gem, 1, 5);
  failing.CompleteCallback = [] { throw std::runtime_error("the callback broke"); };
  eng::task::Task<void> first = Collect_UI_Currency::Add(failing);
  eng::task::Task<void> second = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 2, 7));
  driver_.TickFor(8.0);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.IsCompletedSuccessfully())
      << "the data is applied: the request completes normally";
  EXPECT_TRUE(second.IsCompleted()) << "the queue went on";
  EXPECT_TRUE(journal_.Has("gem result 7"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the callback broke"));
  EXPECT_EQ(gem->GetSceneObject()->GetTransform()->Parent(), home) << "the held counter is back";
  driver_.Tick(2);
  EXPECT_EQ(OpenPopup(), nullptr);
}

// A fly window whose entry fails (here an advertisement multiple of 0 makes its amount
// division throw) does not hold its collect: the failure is logged, the counter still
// reaches the result, and the next change flies in turn.
TEST_F(CollectUICurrencyTest, AFlyWindowWhoseEntryFailsLetsItsCollectGoOn) {
  Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Cash, "cash");
  // Both values are static and the first request starts inside its Add, so they have to be set
  // before it.
  Corvel::UIKit::Effect_UI_Currency::AdsReward = true;
  Corvel::UIKit::Effect_UI_Currency::AdsRewardMultiple = rt::Decimal(0);
  eng::LogCapture log;
  eng::task::Task<void> first = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 1, 5));
  eng::task::Task<void> second =
      Collect_UI_Currency::Add(Change(CurrencyEffectType::Cash, 2, 9, REWARD_TYPE::CASH));
  driver_.TickFor(8.0);
  EXPECT_TRUE(first.IsCompleted()) << "the failed window does not hold the collect";
  EXPECT_TRUE(second.IsCompleted()) << "the next change went on";
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[Effect_UI_Currency] the fly effect could not start"));
  // The result arrives although no copy landed, so the final value does not depend on the flight.
  EXPECT_TRUE(journal_.Has("gem result 5"));
  EXPECT_TRUE(journal_.Has("cash result 9"));
  driver_.Tick(2);
  EXPECT_EQ(OpenPopup(), nullptr);
}

// A fly window would use up the flag, but game experience opens none. If the flag outlived that
// collect, the gem collect after it would wait for an advertisement animation that does not come.
TEST_F(CollectUICurrencyTest, AnAdvertisementFlagLeftByACollectWithoutAFlyWindowIsCleared) {
  Counter(CurrencyEffectType::GameExp, "game");
  Counter(CurrencyEffectType::Gem, "gem");
  Corvel::UIKit::Effect_UI_Currency::AdsReward = true;  // meant for a collect that flies nothing
  eng::task::Task<void> first =
      Collect_UI_Currency::Add(Change(CurrencyEffectType::GameExp, 5, 10));
  // The second request is added after the first has ended, so the flag must be gone by the end of
  // that collect.
  driver_.TickUntil([&] { return first.IsCompleted(); });
  eng::task::Task<void> second = Collect_UI_Currency::Add(Change(CurrencyEffectType::Gem, 10, 20));
  driver_.TickFor(4.0);
  EXPECT_TRUE(second.IsCompleted()) << "not held by an advertisement animation";
  EXPECT_TRUE(journal_.Has("gem result 20"));
  // Running values come from landing copies, so this line shows that the second collect really
  // flew and did not jump to its result.
  EXPECT_TRUE(journal_.Has("gem update 20"));
}

// Listeners and callbacks may destroy the object whose code is calling them. The request must then
// stop without faulting and leave the static entry points able to serve the next request.
TEST_F(CollectUICurrencyTest, OwnersDestroyedFromInsideTheirCallsEndTheRequestsQuietly) {
  struct Case {
    const char* name;
    int what;  // 0: the counter's listener destroys the counter, 1: the callback destroys the popup
  };
  for (const Case& c :
       {Case{"the counter goes while copies land", 0}, Case{"the popup goes in the callback", 1}}) {
    SCOPED_TRACE(c.name);
    LoggingTarget* gem = Counter(CurrencyEffectType::Gem, "gem");
    eng::SceneObject* counterObject = gem->GetSceneObject();
    CurrencyInfo info = Change(CurrencyEffectType::Gem, 3, 9);
    if (c.what == 0) {
      gem->OnUpdateValueEvent().AddListener([counterObject](rt::Decimal value) {
        // The change starts at 9 - 3 = 6, so the start value passes and the first landed share,
        // being above 6, destroys the counter while later copies are still due.
        if (value > rt::Decimal(6)) eng::Destroy(counterObject);
      });
    } else {
      info.CompleteCallback = [] {
        // Looked up when the callback runs, and destroyed immediately, so the popup is gone before
        // the callback returns to it.
        if (auto* popup = UIManager::Instance()->GetUIBase<Collect_UI_Currency>(eUILayer::BASE)) {
          eng::DestroyImmediate(popup->GetSceneObject());
        }
      };
    }
    eng::task::Task<void> done = Collect_UI_Currency::Add(info);
    driver_.TickFor(5.0);
    // Rules out a fault and nothing else: a request cut short may end as cancelled or as
    // completed.
    EXPECT_NE(done.Status(), eng::task::TaskStatus::Faulted);
    // No cash counter is registered in this test, so this request takes the short path for a
    // missing target, and one second is enough.
    eng::task::Task<void> after =
        Collect_UI_Currency::Add(Change(CurrencyEffectType::Cash, 1, 1, REWARD_TYPE::CASH));
    driver_.TickFor(1.0);
    EXPECT_TRUE(after.IsCompleted()) << "a later collect still runs";
  }
}

// The lobby as the collect sees it: its last missions and the event's fly template.
class ShownLobby final : public Corvel::UIKit::ILobbyEventCurrency {
 public:
  std::string GetCurrencyEffectGuid(const std::string&) override { return guid; }
  std::string GetLobbyEventGaugeGuid(const std::string&) override { return ""; }
  std::shared_ptr<const Corvel::Shared::Mission_Event> GetLastMission_EventInfo(int32_t) override {
    return last;
  }
  int32_t GetLastMission_EventValue(const Corvel::Shared::Mission_Event&) override { return 0; }
  // Null until a test fills it, and returned whatever event index is asked for.
  std::shared_ptr<Corvel::Shared::Mission_Event> last;
  std::string guid = "g-fly";  // "" for a theme that ships no fly template
};

// The lobby's last mission and the new one both stand at 30, so there is no new progress. In turn,
// the change is dropped and its task still completes; side by side, it is shown regardless.
TEST_F(CollectUICurrencyTest, AnEventChangeWithoutNewProgressIsSkippedInTurnButShownSideBySide) {
  auto lobby = std::make_shared<ShownLobby>();
  // The port is static, so it is set back to null at the end, or later tests would still see this
  // lobby.
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(lobby);
  auto mission = rt::New<Corvel::Shared::Mission_Event>();
  mission->eventIndex = 21;
  mission->resourceName = "winter";
  mission->multiRoundMax = 2;
  mission->currentValue = 30;
  mission->prevValue = 10;
  Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
      *mission);
  lobby->last =
      std::make_shared<Corvel::Shared::Mission_Event>(*mission);  // the lobby showed it all
  Counter(CurrencyEffectType::EventPoint, "event");
  for (bool sequential : {true, false}) {
    SCOPED_TRACE(sequential ? "in turn" : "side by side");
    // Without this, a line from the previous pass could answer for the current one.
    journal_.lines.clear();
    // 20 added with a result of 30 gives a start of 10, in line with the mission's prevValue.
    RewardData reward(CurrencyInfo::Create(mission, 20, 30), nullptr, nullptr, nullptr);
    reward.IsSequential = sequential;
    eng::task::Task<void> done = Collect_UI_Currency::Add(reward);
    driver_.TickFor(4.0);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(journal_.Has("event result 30"), !sequential);
  }
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(nullptr);
}

// The start point is a world position, and the copies must begin there. The position is read
// before a frame is ticked, as the copy moves away from its start once time runs.
TEST_F(CollectUICurrencyTest, ARewardGivenAWorldPointFliesFromThere) {
  Counter(CurrencyEffectType::Gem, "gem");
  RewardData reward(rt::NList<Corvel::Shared::ItemTypeValue>({{REWARD_TYPE::GEM, 2}}), nullptr,
                    nullptr, nullptr);
  reward.StartPoint = eng::Vector3(120, 340, 0);
  eng::task::Task<void> done = Collect_UI_Currency::Add(reward);
  Corvel::UIKit::Effect_UI_Currency* window = FlyingWindow();
  // The window must exist as soon as Add returns, and its effect is dereferenced on the next line,
  // so a missing one ends the test here.
  ASSERT_NE(window, nullptr);
  eng::Vector3 from = window->_effect->GetSceneObject()->GetTransform()->Position();
  EXPECT_NEAR(from.x, 120.0f, 1e-3f);
  EXPECT_NEAR(from.y, 340.0f, 1e-3f);
  driver_.TickFor(4.0);
  EXPECT_TRUE(done.IsCompleted());
}

// An event whose theme ships no fly template of its own: its points fly the event points'
// template of the settings, up to the new progress, and nothing is logged as missing.
TEST_F(CollectUICurrencyTest, AnEventWhoseThemeShipsNoTemplateFliesTheEventPointsTemplate) {
  auto lobby = std::make_shared<ShownLobby>();
  // Has to be empty before Add, as the template is chosen when the request starts.
  lobby->guid = "";
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(lobby);
  auto mission = rt::New<Corvel::Shared::Mission_Event>();
  mission->eventIndex = 22;
  mission->resourceName = "autumn";
  mission->multiRoundMax = 2;
  mission->currentValue = 30;
  mission->prevValue = 10;
  Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
      *mission);
  // The lobby showed the mission before its new progress.
  lobby->last = std::make_shared<Corvel::Shared::Mission_Event>(*mission);
  // The lobby holds its own copy, so lowering it to 10 leaves the mission at 30. That gap of 20 is
  // the new progress; with equal values a change collected in turn would be skipped and no window
  // would fly.
  lobby->last->currentValue = 10;
  lobby->last->prevValue = 0;
  Counter(CurrencyEffectType::EventPoint, "event");
  eng::LogCapture log;
  eng::task::Task<void> done = Collect_UI_Currency::Add(
      RewardData(CurrencyInfo::Create(mission, 20, 30), nullptr, nullptr, nullptr));
  EXPECT_NE(FlyingWindow(), nullptr) << "the event points' window flies";
  driver_.TickFor(4.0);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_TRUE(journal_.Has("event result 30"));
  // Not a single error of any kind is allowed, so falling back to the settings' template must not
  // be reported as a missing one.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(nullptr);
}

}  // namespace collect_ui_currency_test
