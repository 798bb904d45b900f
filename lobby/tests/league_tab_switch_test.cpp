// The league tab's gem and cash switch: its look per league type and the touch block of a
// switch tap, also in the mission tutorial.
#include <gtest/gtest.h>

#include <string>

#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "lobby/league_ui_lobby_tab.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace league_tab_switch_test {

namespace L = Corvel::Lobby;
using Corvel::Data::LeagueType;
using Corvel::UIKit::Manager_Indicator;

class LeagueTabSwitchTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Start();
    eng::SceneObject* root = eng::SceneObject::Create("League_UI_Lobby_Tab");
    tab_ = root->AddComponent<L::League_UI_Lobby_Tab>();
    tab_->GemButtonRoot = eng::SceneObject::Create("GemButtonRoot", root);
    tab_->CashButtonRoot = eng::SceneObject::Create("CashButtonRoot", root);
    tab_->GemButtonRoot->SetActive(false);
  }

  void MissionTutorial() {
    sound_limits::SetConstant("TutorialIndex_Mission", 3);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Set(
        Corvel::Shared::TutorialStep::T2_END);
  }

  L::League_UI_Lobby_Tab* tab_ = nullptr;
};

TEST_F(LeagueTabSwitchTest, TheSwitchShowsItsTypeAndEndsTheTapsTouchBlock) {
  tab_->Disabler_Add_Touch();
  ASSERT_TRUE(Manager_Indicator::IsShown());
  tab_->SetButtons(LeagueType::Gem);
  EXPECT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_FALSE(tab_->CashButtonRoot->ActiveSelf());
  EXPECT_FALSE(Manager_Indicator::IsShown());
  tab_->SetButtons(LeagueType::Cash);
  EXPECT_FALSE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_TRUE(tab_->CashButtonRoot->ActiveSelf());
}

// In the mission tutorial the switch keeps its look, and the tap's block ends with the refresh
// instead of lasting its full expiry.
TEST_F(LeagueTabSwitchTest, InTheMissionTutorialTheSwitchKeepsItsLookButTheBlockEnds) {
  MissionTutorial();
  tab_->Disabler_Add_Touch();
  ASSERT_TRUE(Manager_Indicator::IsShown());
  tab_->SetButtons(LeagueType::Gem);
  EXPECT_FALSE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_TRUE(tab_->CashButtonRoot->ActiveSelf());
  EXPECT_FALSE(Manager_Indicator::IsShown());
  EXPECT_FALSE(tab_->HasTouchBlock());
}

TEST_F(LeagueTabSwitchTest, ADestroyedTabTakesItsBlockAlong) {
  tab_->Disabler_Add_Touch();
  ASSERT_TRUE(Manager_Indicator::IsShown());
  eng::DestroyImmediate(tab_->GetSceneObject());
  EXPECT_FALSE(Manager_Indicator::IsShown());
}

}  // namespace league_tab_switch_test
