// The lobby's side of the currency effects: the event gauge's one-second fill, and the port
// answering the missions the lobby showed last.
#include "lobby/lobby_currency_effects.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "lobby/manager_lobby_event.h"
#include "testing/frame_driver.h"

namespace lobby_currency_effects_test {

using Corvel::Outgame::LobbyEvent::Gauge_UI_Lobby_Event;

TEST(LobbyCurrencyEffectsTest, TheGaugeCallsBackOneSecondAfterAFillAndAtOnceWithoutAMission) {
  testing_support::FrameDriver driver(0.05);
  auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<Gauge_UI_Lobby_Event>();
  bool done = false;
  gauge->IncreaseEventPoint(30, [&] { done = true; });
  EXPECT_TRUE(done) << "no mission: at once";

  Corvel::Shared::Mission_Event mission;
  mission.eventIndex = 3;
  gauge->Refresh(mission, 10);
  EXPECT_EQ(gauge->ShownPoint(), 10);
  done = false;
  gauge->IncreaseEventPoint(30, [&] { done = true; });
  driver.TickFor(0.9);
  EXPECT_FALSE(done);
  driver.TickFor(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(gauge->ShownPoint(), 30);

  // The gauge destroyed while it fills: the completion does not run.
  done = false;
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
  Corvel::Outgame::LobbyEvent::LobbyEventCurrencyPort port;
  auto last = port.GetLastMission_EventInfo(8);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->currentValue, 25);
  EXPECT_EQ(port.GetLastMission_EventInfo(9), nullptr);
  EXPECT_EQ(port.GetCurrencyEffectGuid("winter"), "") << "no resources loader: no key";
}

}  // namespace lobby_currency_effects_test
