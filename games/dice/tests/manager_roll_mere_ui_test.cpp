#include "games/dice/screens/manager_roll_mere_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace {

TEST(ManagerRollMereUITest, SetActiveShowsAndHidesTheGameUIRoot) {
  testing_support::FrameDriver driver;
  eng::SceneObject* canvas = eng::SceneObject::Create("GameCanvas");
  auto* root = canvas->AddComponent<eng::LayoutRect>();
  auto* ui = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
  ui->uiRootRect = root;
  std::vector<std::string> calls;
  ui->SetRecorder([&calls](const std::string& line) { calls.push_back(line); });
  ui->SetActive(false);
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_TRUE(ui->GetSceneObject()->ActiveInHierarchy());  // the manager itself keeps running
  ui->SetActive(true);
  EXPECT_TRUE(canvas->ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"SetActive(false)", "SetActive(true)"}));
  // Without a root there is nothing to show; the request is still noted.
  ui->uiRootRect = nullptr;
  ui->SetActive(false);
  EXPECT_EQ(calls.back(), "SetActive(false)");
}

}  // namespace
