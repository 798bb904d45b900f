// The dice app manager's slots in the app as the game scene composes it: every slot holds the
// manager the app steps and saves, the rating and update-app prompts show their boxes on the
// dice screens, and the idle cross-promotion's data and the prompts' come back after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/provider_zvm_standard_app_rater_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "testing/frame_driver.h"

namespace composed_app_managers_test {

using Rollmere::Manager_Roll_Mere_App;
using Rollmere::Managers_Roll_Mere_App;
using Rollmere::World_Roll_Mere_Match;
using Slot = Rollmere::Slot_Roll_Mere_App;

std::string Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// The texts of the labels under the object.
std::vector<std::string> LabelTexts(eng::SceneObject* object) {
  std::vector<std::string> texts;
  for (eng::Label* label : object->GetComponentsInChildren<eng::Label>()) {
    if (!label->Text().empty()) texts.push_back(label->Text());
  }
  return texts;
}

bool HasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

ZVM::Shell::Controller_ZVM_Message_Box* TopBox() {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  return ui != nullptr
             ? dynamic_cast<ZVM::Shell::Controller_ZVM_Message_Box*>(ui->GetTopDisplayedView())
             : nullptr;
}

// Presses the box's first button as a player's tap does.
bool PressButton1(ZVM::Shell::Controller_ZVM_Message_Box* box) {
  auto* shown = box->currentlyDisplayedElement();
  if (shown == nullptr || !shown->button1) return false;
  shown->button1->Press();
  return true;
}

class ComposedAppManagersTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    frames = std::make_unique<testing_support::FrameDriver>(0.05);
  }
  void TearDown() override { Stop(); }
  // The app's first frames, with the link the platform launched it with (none: no link).
  void Start(const std::string& launchLink = std::string()) {
    eng::Application::SetAbsoluteURL(launchLink);
    World_Roll_Mere_Match::Options options;
    options.composeApp = true;
    world = std::make_unique<World_Roll_Mere_Match>(World_Roll_Mere_Match::Build(options));
    ASSERT_TRUE(frames->TickUntil([this] {
      return world->diceApp && world->diceApp->FirstUpdatePerformed() &&
             Manager_Roll_Mere_App::gameInstance() == world->diceApp.Get();
    }));
    frames->Tick(World_Roll_Mere_Match::FirstFrames);
  }
  void Stop() {
    if (!world) return;
    world->Drop();
    world.reset();
    frames->Tick(1);
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  }
  // The box on top once it is displayed and the screen has settled, or null.
  ZVM::Shell::Controller_ZVM_Message_Box* WaitForBox() {
    frames->TickUntilSteady([] {
      KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
      return TopBox() != nullptr && ui != nullptr && !ui->IsViewAnimating();
    });
    return TopBox();
  }

  std::unique_ptr<testing_support::FrameDriver> frames;
  std::unique_ptr<World_Roll_Mere_Match> world;
};

// Every slot holds the manager the composition made, the prompts exist over the standard
// rating prompt and the shell's update prompt, and the managers had their first updates.
TEST_F(ComposedAppManagersTest, EverySlotOfTheAppManagerHoldsTheComposedManager) {
  Start();
  const Managers_Roll_Mere_App& managers = Managers_Roll_Mere_App::installed();
  std::vector<int32_t> empty;
  for (int32_t slot = 0; slot < Rollmere::SLOT_ROLL_MERE_APP_COUNT; ++slot) {
    if (managers.Updatable(static_cast<Slot>(slot)) == nullptr &&
        managers.Saveable(static_cast<Slot>(slot)) == nullptr) {
      empty.push_back(slot);
    }
  }
  EXPECT_EQ(empty, std::vector<int32_t>{}) << "slots that reach no manager";

  const Rollmere::Services_Roll_Mere_App& services = world->services;
  EXPECT_EQ(managers.Saveable(Slot::Notification),
            static_cast<KVX::KVXISaveable*>(services.notification.Get()));
  EXPECT_EQ(managers.Saveable(Slot::Thread),
            static_cast<KVX::KVXISaveable*>(services.thread.Get()));
  EXPECT_EQ(managers.Saveable(Slot::UserDataRights),
            static_cast<KVX::KVXISaveable*>(services.userDataRights.Get()));
  EXPECT_EQ(managers.Saveable(Slot::CrossPromo),
            static_cast<KVX::KVXISaveable*>(services.crossPromo.Get()));
  for (const void* made : {static_cast<const void*>(services.notification.Get()),
                           static_cast<const void*>(services.thread.Get()),
                           static_cast<const void*>(services.userDataRights.Get()),
                           static_cast<const void*>(services.crossPromo.Get())}) {
    EXPECT_NE(made, nullptr);
  }
  // The dice app's notification manager, the framework's vibration and screen managers.
  EXPECT_NE(dynamic_cast<Rollmere::Manager_Roll_Mere_Notification*>(
                KVX::KVXNotificationManager::instance().Get()),
            nullptr);
  KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get();
  ASSERT_EQ(vibration, services.vibration.Get());
  ASSERT_TRUE(vibration->getVibrationEnabled) << "the first update gave it the profile";
  Rollmere::Settings_Roll_Mere_User::instance().isVibrationEnabled = false;
  EXPECT_FALSE(vibration->getVibrationEnabled());
  Rollmere::Settings_Roll_Mere_User::instance().isVibrationEnabled = true;
  EXPECT_TRUE(vibration->getVibrationEnabled());
  KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
  ASSERT_EQ(screen, services.screen.Get());
  EXPECT_EQ(screen->lastScreenWidth, eng::Screen::width()) << "the framework's chain steps it";
  EXPECT_EQ(screen->lastScreenHeight, eng::Screen::height());

  Manager_Roll_Mere_App* app = world->diceApp.Get();
  ASSERT_NE(app->appRater(), nullptr);
  EXPECT_NE(
      dynamic_cast<ZVM::UI::Provider_ZVM_Standard_App_Rater_UI*>(app->appRater()->uiProvider.get()),
      nullptr);
  EXPECT_NE(dynamic_cast<Rollmere::Prompt_Roll_Mere_Update_App*>(app->updateAppPrompt()), nullptr);
  // Present and idle: no configuration, no burst.
  ASSERT_TRUE(managers.crossPromo);
  Rollmere::Port_Roll_Mere_Cross_Promo* burst = managers.crossPromo();
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->cpxBurstConfigured());
  EXPECT_FALSE(services.crossPromo->loadedConfigData.has_value());
}

// The rater, once due, shows the standard rating box on the dice screens and hears its answer;
// the update prompt shows its box and counts a "no".
TEST_F(ComposedAppManagersTest, TheRatingAndUpdatePromptsShowTheirBoxes) {
  Start();
  Manager_Roll_Mere_App* app = world->diceApp.Get();
  KVX::KVXAppRater* rater = app->appRater();
  ASSERT_NE(rater, nullptr);
  EXPECT_FALSE(app->AttemptToShowAppRater()) << "day 0 of the cycle is no prompt day";
  rater->Reset(KVX::KVXDateTime::Now().AddDays(-3));
  ASSERT_TRUE(app->AttemptToShowAppRater());
  {
    ZVM::Shell::Controller_ZVM_Message_Box* box = WaitForBox();
    ASSERT_NE(box, nullptr) << "the rating box is on screen";
    const auto texts = LabelTexts(box->GetSceneObject());
    EXPECT_TRUE(HasText(texts, Loc("ZVM_RATE_PROMPT_TITLE")));
    EXPECT_TRUE(HasText(texts, Loc("ZVM_LATER")));
    EXPECT_TRUE(HasText(texts, Loc("ZVM_RATE_PROMPT_YES_BUTTON")));
    EXPECT_EQ(rater->numPromptsShown, 1);
    ASSERT_TRUE(PressButton1(box)) << "later";
    ASSERT_TRUE(frames->TickUntil([] { return TopBox() == nullptr; }));
    EXPECT_FALSE(rater->rated);
    EXPECT_FALSE(app->AttemptToShowAppRater()) << "the day's prompt is served";
  }

  auto* update = dynamic_cast<Rollmere::Prompt_Roll_Mere_Update_App*>(app->updateAppPrompt());
  ASSERT_NE(update, nullptr);
  update->prompt.Show();
  ZVM::Shell::Controller_ZVM_Message_Box* box = WaitForBox();
  ASSERT_NE(box, nullptr) << "the update box is on screen";
  const auto texts = LabelTexts(box->GetSceneObject());
  EXPECT_TRUE(HasText(texts, Loc("ZVM_UPDATE_APP_PROMPT_TITLE")));
  EXPECT_TRUE(HasText(texts, Loc("ZVM_UPDATE_APP_PROMPT_NO_BUTTON")));
  ASSERT_TRUE(PressButton1(box)) << "no";
  ASSERT_TRUE(frames->TickUntil([] { return TopBox() == nullptr; }));
  EXPECT_EQ(update->prompt.timesPrompted, 1);
}

// The rater's cycle, the update prompt's count and the idle cross-promotion's data are saved
// with the app's and read back at the next start.
TEST_F(ComposedAppManagersTest, ThePromptsAndTheCrossPromotionSurviveARestart) {
  Start();
  Manager_Roll_Mere_App* app = world->diceApp.Get();
  app->appRater()->numPromptsShown = 2;
  auto* update = dynamic_cast<Rollmere::Prompt_Roll_Mere_Update_App*>(app->updateAppPrompt());
  ASSERT_NE(update, nullptr);
  update->prompt.timesPrompted = 2;
  world->services.crossPromo->lastUsedTrayBadgeId = "badge-7";
  world->services.crossPromo->seenGetXOrdered = {"burst-1", "burst-2"};
  Stop();
  Restart();

  Start();
  app = world->diceApp.Get();
  EXPECT_EQ(app->appRater()->numPromptsShown, 2);
  update = dynamic_cast<Rollmere::Prompt_Roll_Mere_Update_App*>(app->updateAppPrompt());
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->prompt.timesPrompted, 2);
  EXPECT_EQ(world->services.crossPromo->lastUsedTrayBadgeId, "badge-7");
  EXPECT_EQ(world->services.crossPromo->seenGetXOrdered,
            (std::vector<std::string>{"burst-1", "burst-2"}));
}

}  // namespace composed_app_managers_test
