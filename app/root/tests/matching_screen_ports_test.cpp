// The matching screen's countdown ring as the start-up fills its port: the game screens' ring
// turns from each count on; a ring of another class stays still. The screen as the client
// registers it turns its ring's hand with the fill.
#include "app/root/matching_screen_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/widgets/game_widgets.h"
#include "lobby/matching_windows.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace matching_screen_ports_test {

namespace L = Corvel::Lobby;

// A ring that is not the game screens' widget.
class OtherRing : public eng::Cloneable<OtherRing, eng::Behaviour> {};

class MatchingScreenPortTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    for (const bool gameRing : {true, false}) {
      Template(
          gameRing ? "g-matching" : "g-matching-other",
          gameRing ? "Matching_UI_Common" : "Matching_UI_Other", [gameRing] {
            eng::SceneObject* root = eng::SceneObject::Create("Matching_UI_Common");
            root->AddComponent<eng::LayoutRect>();
            auto* screen = root->AddComponent<L::Matching_UI_Common>();
            screen->Timer = eng::SceneObject::Create("Timer", root)->AddComponent<eng::Label>();
            screen->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
            screen->Player = eng::SceneObject::Create("Player", root)->AddComponent<eng::Label>();
            screen->Mine = eng::SceneObject::Create("Mine", root);
            eng::SceneObject* ring = eng::SceneObject::Create("Ring", root);
            ring->AddComponent<eng::Image>();
            if (gameRing) {
              auto* timer = ring->AddComponent<Corvel::App::Timer_Matching_UI_Common>();
              timer->ProgressBar = ring->GetComponent<eng::Image>();
              screen->FxTimer = timer;
            } else {
              screen->FxTimer = ring->AddComponent<OtherRing>();
            }
            eng::SceneObject* slots = eng::SceneObject::Create("Slots2", root);
            eng::SceneObject::Create("Slot0", slots);
            screen->TargetTranforms.push_back({2, slots});
            return root;
          });
    }
    Template("g-matching-shipped", "Matching_UI_Shipped", &Corvel::App::ShippedMatchingScreen);
    Start();
    Corvel::App::RegisterMatchingScreenPort();
  }
  void TearDown() override {
    L::Matching_UI_Common::SetFxTimerStarter(nullptr);
    WindowStackTest::TearDown();
  }

  L::Matching_UI_Common* Open(const char* guid) {
    auto data = std::make_shared<L::Matching_UI_Common::EnterData>();
    data->Curr = 1;
    data->Max = 2;
    return UIManager::Instance()->AddWithParam<L::Matching_UI_Common>(
        guid, [data](UIParams& params) { params.Set("EnterData", data); }, eUILayer::SYSTEM);
  }
  static float Fill(L::Matching_UI_Common* screen) {
    return screen->FxTimer->GetSceneObject()->GetComponent<eng::Image>()->FillAmount();
  }
};

// The game screens' ring turns over the second after each count; one of another class is left
// still.
TEST_F(MatchingScreenPortTest, TheGameScreensRingTurnsAfterEachCountAndAnotherRingStaysStill) {
  for (const bool gameRing : {true, false}) {
    SCOPED_TRACE(gameRing ? "the game screens' ring" : "another ring");
    L::Matching_UI_Common* screen = Open(gameRing ? "g-matching" : "g-matching-other");
    ASSERT_NE(screen, nullptr);
    const float before = Fill(screen);
    driver_.SetStep(0.05);
    screen->StartLoading();
    driver_.TickFor(0.9);
    EXPECT_EQ(Fill(screen), before) << "still before the first count";
    driver_.TickFor(0.62);  // 1.52 s: half a turn since "3"
    EXPECT_EQ(screen->Timer->Text(), "3");
    if (!gameRing) {
      EXPECT_EQ(Fill(screen), before);
      continue;
    }
    EXPECT_GT(Fill(screen), 0.3f);
    EXPECT_LT(Fill(screen), 0.8f);
    driver_.TickFor(0.6);  // 2.12 s: a new turn since "2"
    EXPECT_EQ(screen->Timer->Text(), "2");
    EXPECT_LT(Fill(screen), 0.3f);
    UIManager::Instance()->Remove(screen, true);
  }
}

// The shipped ring's hand goes once round with each count, from 0 to -359 degrees, with the
// fill.
TEST_F(MatchingScreenPortTest, TheShippedRingsHandTurnsWithTheFill) {
  L::Matching_UI_Common* screen = Open("g-matching-shipped");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->FxTimer.Get(), nullptr);
  eng::SceneObject* hand = screen->FxTimer->GetSceneObject()->FindChild("Hand");
  ASSERT_NE(hand, nullptr) << "the ring has no hand";
  driver_.SetStep(0.05);
  screen->StartLoading();
  driver_.TickFor(1.52);  // half a turn since "3"
  EXPECT_EQ(screen->Timer->Text(), "3");
  const float fill = Fill(screen);
  EXPECT_GT(fill, 0.3f);
  EXPECT_LT(fill, 0.8f);
  float angle = hand->GetTransform()->LocalEulerAngles().z;
  if (angle > 0) angle -= 360.0f;  // the same turn, however it reads back
  EXPECT_NEAR(angle, -359.0f * fill, 2.0f);
  UIManager::Instance()->Remove(screen, true);
}

}  // namespace matching_screen_ports_test
