// The continue object opens the shell's continue-game popup, whose panel resumes the game and
// closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "foundation/util/foundation_ports.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "games/session/common/object_continue_game.h"
#include "meta/shell/popups/controller_ui_continue_game_popup.h"
#include "meta/shell/popups/popup_continue_game.h"

namespace continue_shell_popup_test {

// Records just the two answers the panel can give, so the final comparison proves one resume and
// no timeout without being disturbed by saves or focus calls.
struct PausedGame final : Corvel::Game::IContinueGame {
  void SaveGame() override {}
  void Pause() override {}
  void Resume() override { calls.push_back("resume"); }
  void TimeOut() override { calls.push_back("timeout"); }
  void Focus() override {}
  void OnHasFocus(bool) override {}
  std::vector<std::string> calls;
};

// Time stands still at 12:00:00, five minutes before the expiry used below, so the panel cannot
// time out during the test.
struct ServerClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

TEST(ShellContinuePopupTest, TheContinueObjectOpensTheShellPopupOnceAndItsPanelResumesAndCloses) {
  view_test::Scene scene;
  // The clock is installed before the popup opens, because the remaining time is measured against
  // it.
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClock>());
  auto* object =
      eng::SceneObject::Create("Continue")->AddComponent<Corvel::Game::Object_Continue_Game>();
  auto game = std::make_shared<PausedGame>();
  object->Attach(game);
  const rt::DateTime expiry = rt::DateTime(2026, 12, 31, 12, 5, 0);
  object->ShowShellContinuePopup(expiry);
  Corvel::Game::Popup_Continue_Game* panel = object->shellPausePopup();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsOpen());
  // The panel sits below the shell popup in the scene tree, so the popup is found by searching
  // upwards from the panel.
  auto* popup =
      panel->GetSceneObject()->GetComponentInParent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->panel(), panel) << "the shell popup holds the platform panel";
  EXPECT_TRUE(scene.ui->IsViewDisplayed(popup));
  object->ShowShellContinuePopup(expiry);
  EXPECT_EQ(object->shellPausePopup(), panel) << "one at a time";
  // Taken while the popup is still alive: this handle turns false once its object is destroyed,
  // whereas the raw popup pointer could not be asked afterwards.
  const eng::ObjPtr<eng::SceneObject> shown(popup->GetSceneObject());
  panel->OnClickResume();
  // Closing gets two frames to take effect before the handle is read.
  scene.driver.Tick(2);
  EXPECT_EQ(game->calls, (std::vector<std::string>{"resume"}));
  EXPECT_FALSE(shown) << "either answer closes it";
}

}  // namespace continue_shell_popup_test
