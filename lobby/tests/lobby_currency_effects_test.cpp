// The lobby's side of the currency effects: the event gauge's one-second fill, and the port
// answering the missions the lobby showed last.
#include "lobby/lobby_currency_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "lobby/manager_lobby_event.h"
#include "testing/frame_driver.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace lobby_currency_effects_test {

using Corvel::Outgame::LobbyEvent::Gauge_UI_Lobby_Event;

// Drives an event gauge frame by frame and checks what it shows and whom it calls back, then asks
// the currency port for a remembered mission. A frame driver supplies the time, so the fills do
// not depend on the speed of the machine. The usual path is to build the gauge, hand it a mission
// with Refresh, start a fill with IncreaseEventPoint, tick, and compare the shown point, the bar
// and the completion. The order matters: a fill asked for before Refresh has no mission to run
// against. Later tests reach the cases where a completion or a listener starts another fill or
// destroys the gauge.
TEST(LobbyCurrencyEffectsTest, TheGaugeCallsBackOneSecondAfterAFillAndAtOnceWithoutAMission) {
  testing_support::FrameDriver driver(0.05);
  auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<Gauge_UI_Lobby_Event>();
  bool done = false;
  // Nothing was given to Refresh yet, so the completion has to run inside this call, before any
  // frame ticks. A caller waiting on it would otherwise wait for a fill that does not exist.
  gauge->IncreaseEventPoint(30, [&] { done = true; });
  EXPECT_TRUE(done) << "no mission: at once";

  Corvel::Shared::Mission_Event mission;
  mission.eventIndex = 3;
  mission.targetValue = 100;
  // This gauge has no glow, bar or text assigned, so the refresh and the fill below also cover a
  // gauge without its parts.
  gauge->Refresh(mission, 10);
  EXPECT_EQ(gauge->ShownPoint(), 10);
  done = false;
  gauge->IncreaseEventPoint(30, [&] { done = true; });
  // The two ticks bracket the second: 0.9 in all is still short of it, 0.9 + 0.2 = 1.1 is past it.
  // The margins keep the test independent of the exact frame on which the fill ends.
  driver.TickFor(0.9);
  EXPECT_FALSE(done);
  driver.TickFor(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(gauge->ShownPoint(), 30);

  // The gauge destroyed while it fills: the completion does not run.
  done = false;
  // The flag was reset first because the earlier fill left it true. The 1.2 seconds ticked
  // afterwards exceed the whole fill, so a completion still pending would have shown itself.
  gauge->IncreaseEventPoint(40, [&] { done = true; });
  eng::DestroyImmediate(gauge->GetSceneObject());
  driver.TickFor(1.2);
  EXPECT_FALSE(done);
}

TEST(LobbyCurrencyEffectsTest, ThePortAnswersTheMissionsTheLobbyShowedLast) {
  testing_support::FrameDriver driver;
  Corvel::Shared::Mission_Event shown;
  shown.eventIndex = 8;
  shown.currentValue = 25;
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().SetLastMission_EventInfo(&shown);
  // The port is given nothing: it finds the mission through the manager's shared instance, by
  // event index. Index 8 was stored, so 9 answers null, and callers must check for that.
  Corvel::Outgame::LobbyEvent::LobbyEventCurrencyPort port;
  auto last = port.GetLastMission_EventInfo(8);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->currentValue, 25);
  EXPECT_EQ(port.GetLastMission_EventInfo(9), nullptr);
  EXPECT_EQ(port.GetCurrencyEffectGuid("winter"), "") << "no resources loader: no key";
}

}  // namespace lobby_currency_effects_test

namespace lobby_currency_effects_test {

using Corvel::Outgame::LobbyEvent::Gauge_UI_Lobby_Event;

class GaugeTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The time stamp has to be set before a test body runs, because Mission() reckons its end time
  // from Manager_Time. The second argument is the same instant eight hours back, 12:00 against
  // 20:00.
  void SetUp() override {
    WindowStackTest::SetUp();
    Start();
    // The server time at a fixed instant, moving with the driver's fake real-time clock: an
    // event's end comes by the frames the test runs, never by the machine's speed.
    const rt::DateTime now(2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc);
    ::Game::Manager_Time::Instance().SetTimeStamp(now, now.AddHours(-8));
  }
};

// Records what the gauge asks of its listener, and can run a hook in the middle of a refresh call
// to test what the gauge does when it comes back.
struct GaugeListener final : Gauge_UI_Lobby_Event::IListener {
  std::vector<bool> refreshes;
  int clicks = 0;
  // Empty unless a test sets it, hence the check before the call: calling an empty std::function
  // throws.
  std::function<void()> inside;
  void OnClickOpenEventPopup(const Corvel::Shared::Mission_Event&) override { ++clicks; }
  void OnRefresh(bool useCachedInfo) override {
    // Recorded before the hook runs, so the call is counted even when the hook destroys the gauge.
    refreshes.push_back(useCachedInfo);
    if (inside) inside();
  }
};

// A gauge as its template holds it: glow, bar and progress text.
Gauge_UI_Lobby_Event* MakeGauge() {
  // The parts are wired by hand and hold no mission yet, so Init and Refresh must follow before
  // the gauge shows anything. The caller destroys the gauge's scene object itself.
  eng::SceneObject* root = eng::SceneObject::Create("Gauge");
  auto* gauge = root->AddComponent<Gauge_UI_Lobby_Event>();
  gauge->GaugeFx = eng::SceneObject::Create("GaugeFx", root);
  gauge->GaugeSlider = eng::SceneObject::Create("Slider", root)->AddComponent<eng::Slider>();
  gauge->ProgressText = eng::SceneObject::Create("Progress", root)->AddComponent<eng::Label>();
  return gauge;
}

// The end is relative to the server time at the moment of the call. The default hour outlasts the
// frames ticked here, 0.2 ends during a test, and a negative value gives an event that is already
// over.
Corvel::Shared::Mission_Event Mission(int32_t target, double endInSeconds = 3600) {
  Corvel::Shared::Mission_Event mission;
  mission.eventIndex = 5;
  mission.targetValue = target;
  mission.eventEndTime = ::Game::Manager_Time::Instance().GetCurrentTime().AddSeconds(endInSeconds);
  return mission;
}

TEST_F(GaugeTest, TheGaugeShowsThePointsUpToItsTargetAndAZeroTargetAsReached) {
  auto* gauge = MakeGauge();
  gauge->Init(nullptr, Corvel::UIKit::EventGaugeParentType::LobbyTab);
  // 12 points against a target of 10 are cut to 10, so the bar stands at 10 / 10 = 1 and the glow
  // is on.
  gauge->Refresh(Mission(10), 12);
  EXPECT_EQ(gauge->ShownPoint(), 10);
  const std::string full = gauge->ProgressText->Text();
  // Only the text's key is looked for, so the check does not depend on the wording or on the
  // numbers beside it.
  EXPECT_NE(full.find("mission_repeat_progress_text"), std::string::npos) << full;
  EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 1.0f);
  EXPECT_TRUE(gauge->GaugeFx->ActiveSelf());
  // The same gauge goes back to 0 of 10: a refresh must also switch the glow off and empty the
  // bar, not just raise them.
  gauge->Refresh(Mission(10), 0);
  EXPECT_FALSE(gauge->GaugeFx->ActiveSelf());
  EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 0.0f);
  // A target of 0: reached, never 0 / 0.
  gauge->Refresh(Mission(0), 0);
  EXPECT_FALSE(std::isnan(gauge->GaugeSlider->Value()));
  EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 1.0f);
  // The ratio is asked for directly as well, since 0 of 0 must give 1 there and not only on the
  // bar.
  EXPECT_FLOAT_EQ(gauge->GetEventPointRatio(0), 1.0f);
  eng::DestroyImmediate(gauge->GetSceneObject());
}

TEST_F(GaugeTest, AFillRunsTheTextAndTheBarOverASecondUpwardsOrDownwards) {
  auto* gauge = MakeGauge();
  gauge->Init(nullptr, Corvel::UIKit::EventGaugeParentType::LobbyTab);
  gauge->Refresh(Mission(10), 2);
  int done = 0;
  gauge->IncreaseEventPoint(8, [&] { ++done; });
  driver_.TickFor(0.5);
  // Strict bounds on both sides prove that the value is moving, without tying the test to a
  // particular curve. The bar's bounds are the same points over the target: 2 / 10 and 8 / 10.
  EXPECT_GT(gauge->ShownPoint(), 2);
  EXPECT_LT(gauge->ShownPoint(), 8);
  EXPECT_GT(gauge->GaugeSlider->Value(), 0.2f);
  EXPECT_LT(gauge->GaugeSlider->Value(), 0.8f);
  EXPECT_EQ(done, 0);
  driver_.TickFor(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(gauge->ShownPoint(), 8);
  EXPECT_NEAR(gauge->GaugeSlider->Value(), 0.8f, 1e-4);
  // The target point lies below the shown one, so the same fill has to run down, from 8 to 3, and
  // still call back once at its end.
  gauge->IncreaseEventPoint(3, [&] { ++done; });
  driver_.TickFor(0.5);
  EXPECT_LT(gauge->ShownPoint(), 8);
  EXPECT_GT(gauge->ShownPoint(), 3);
  driver_.TickFor(0.6);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(gauge->ShownPoint(), 3);
  EXPECT_NEAR(gauge->GaugeSlider->Value(), 0.3f, 1e-4);
  eng::DestroyImmediate(gauge->GetSceneObject());
}

// A second gain while the first still fills: the first is finished (its caller, waiting, goes on)
// and the second runs from the value the first reached, not from where it was cut.
TEST_F(GaugeTest, ASecondFillFinishesTheFirstAndRunsOnFromItsEnd) {
  auto* gauge = MakeGauge();
  gauge->Init(nullptr, Corvel::UIKit::EventGaugeParentType::LobbyTab);
  gauge->Refresh(Mission(100), 0);
  std::vector<std::string> done;
  gauge->IncreaseEventPoint(40, [&] { done.push_back("first"); });
  driver_.TickFor(0.5);
  // The case only means something while the first fill is still short of 40, so the test stops
  // here otherwise.
  ASSERT_LT(gauge->ShownPoint(), 40);
  // This call finishes the first fill before it returns: the shown point jumps to 40, the bar to
  // 40 / 100 = 0.4, and the first completion runs. No frame ticks between the call and the checks.
  gauge->IncreaseEventPoint(60, [&] { done.push_back("second"); });
  EXPECT_EQ(done, std::vector<std::string>{"first"}) << "the first caller is answered at once";
  EXPECT_EQ(gauge->ShownPoint(), 40) << "the second fill starts from the first one's end";
  EXPECT_NEAR(gauge->GaugeSlider->Value(), 0.4f, 1e-4);
  driver_.TickFor(0.5);
  EXPECT_GT(gauge->ShownPoint(), 40);
  EXPECT_LT(gauge->ShownPoint(), 60);
  // 0.5 + 0.6 = 1.1 seconds counted from the second call, which therefore gets a full second of
  // its own.
  driver_.TickFor(0.6);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(gauge->ShownPoint(), 60);

  // The first caller's completion starting a fill of its own, or destroying the gauge.
  gauge->IncreaseEventPoint(70,
                            [&] { gauge->IncreaseEventPoint(75, [&] { done.push_back("c"); }); });
  // Finishing the fill to 70 runs its completion, which starts one to 75. That one is finished as
  // well, pushing "c", before the fill to 80 begins, so no caller is left unanswered.
  gauge->IncreaseEventPoint(80, [&] { done.push_back("d"); });
  EXPECT_EQ(done.back(), "c") << "the fill started from a completion is finished too";
  driver_.TickFor(1.2);
  EXPECT_EQ(done.back(), "d");
  EXPECT_EQ(gauge->ShownPoint(), 80);
  // Becomes false once the gauge is destroyed. The raw pointer must not be used after that, which
  // is why the checks below go through this one and why there is no clean-up at the end.
  eng::ObjPtr<Gauge_UI_Lobby_Event> watched(gauge);
  gauge->IncreaseEventPoint(90, [&] { eng::DestroyImmediate(gauge->GetSceneObject()); });
  // Finishing the fill to 90 destroys the gauge inside this very call. The call has to notice on
  // return and stop, so the fill to 95 neither starts nor answers.
  gauge->IncreaseEventPoint(95, [&] { done.push_back("never"); });
  EXPECT_FALSE(watched);
  driver_.TickFor(1.2);
  EXPECT_EQ(done.back(), "d");
}

TEST_F(GaugeTest, AnEndedEventAsksItsListenerOnceForAServerRefresh) {
  GaugeListener listener;
  auto* gauge = MakeGauge();
  gauge->Init(&listener, Corvel::UIKit::EventGaugeParentType::LobbyTab);
  gauge->Refresh(Mission(10, 0.2), 1);
  // Long enough for a check, but no frame has ticked, so the server time still lies before the end
  // 0.2 seconds ahead.
  gauge->OnUpdate(0.6f);
  EXPECT_TRUE(listener.refreshes.empty());
  driver_.TickFor(0.4);
  // The event is over by now, yet only about 0.2 seconds have gathered since the last check. The
  // next 0.4 take the sum past half a second and the check is made.
  gauge->OnUpdate(0.2f);
  EXPECT_TRUE(listener.refreshes.empty()) << "checked every half second only";
  gauge->OnUpdate(0.4f);
  // The single false means that the refresh is asked for without the cached info.
  EXPECT_EQ(listener.refreshes, std::vector<bool>{false});
  gauge->OnUpdate(0.6f);
  gauge->OnUpdate(0.6f);
  EXPECT_EQ(listener.refreshes.size(), 1u);
  gauge->OnClick();
  EXPECT_EQ(listener.clicks, 1);
  eng::DestroyImmediate(gauge->GetSceneObject());
}

// The gauge destroyed from inside its listener or its fill's completion: nothing runs on it after.
TEST_F(GaugeTest, AGaugeDestroyedFromInsideItsCallsStopsThere) {
  for (const char* where : {"expiry", "completion"}) {
    SCOPED_TRACE(where);
    GaugeListener listener;
    auto* gauge = MakeGauge();
    // Taken before anything can destroy the gauge, as it is the only handle left to ask
    // afterwards.
    eng::ObjPtr<Gauge_UI_Lobby_Event> watched(gauge);
    gauge->Init(&listener, Corvel::UIKit::EventGaugeParentType::LobbyTab);
    const auto destroy = [&] { eng::DestroyImmediate(gauge->GetSceneObject()); };
    if (std::string(where) == "expiry") {
      // The event ended a second ago, so the first check after half a second calls the listener,
      // whose hook destroys the gauge in the middle of OnUpdate.
      gauge->Refresh(Mission(10, -1), 1);
      listener.inside = destroy;
      gauge->OnUpdate(0.6f);
    } else {
      gauge->Refresh(Mission(10), 1);
      gauge->IncreaseEventPoint(9, destroy);
      driver_.TickFor(1.2);
    }
    EXPECT_FALSE(watched);
    // A few more frames after the destruction, so that anything still scheduled for the gauge
    // would run within the test.
    driver_.TickFor(0.3);
  }
}

}  // namespace lobby_currency_effects_test
