// The dice app manager's slots in the app as the game scene composes it: every slot holds the
// manager the app steps and saves, the rating and update-app prompts show their boxes on the
// dice screens, the idle cross-promotion's data and the prompts' come back after a restart, and
// a launch link signed with the shipped restore salts restores the level, the plus-game count
// and the league tier while a link with a wrong hash changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/runtime/json.h"
#include "engine/text/label.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/provider_zvm_standard_app_rater_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/app/settings_roll_mere_restore_links.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/tests/label_texts.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "testing/file_contents.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace composed_app_managers_test {

using Rollmere::Manager_Roll_Mere_App;
using Rollmere::Managers_Roll_Mere_App;
using Rollmere::World_Roll_Mere_Match;
using Slot = Rollmere::Slot_Roll_Mere_App;

std::string Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

using dice_label_texts::Holds;
using dice_label_texts::TextsUnder;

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

// A salt of the shipped restore-link settings.
std::string ShippedSalt(std::string_view field) {
  const std::string text =
      testing_support::ReadFileText(Rollmere::Settings_Roll_Mere_Restore_Links::SettingsFile(
          eng::Application::streamingAssetsPath()));
  const std::optional<rt::Json> json = rt::Json::TryParse(text);
  const rt::Json* value = json ? json->Find(field) : nullptr;
  const std::string* salt = value != nullptr ? value->TryGetString() : nullptr;
  return salt != nullptr ? *salt : std::string();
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

// The composed app holds the background music over the shipped catalogue: the app's first
// update sets up the first song, the booster popup's play and pause reach the manager, and the
// songs go on from the provider's pools.
TEST_F(ComposedAppManagersTest, TheMusicPlaysTheShippedCatalogueAndPausesOnRequest) {
  Start();
  using KVX::Audio::KVXMusicManager;
  KVXMusicManager* music = KVXMusicManager::instance().Get();
  ASSERT_NE(music, nullptr) << "the composed app makes the music manager";
  EXPECT_EQ(Managers_Roll_Mere_App::installed().Updatable(Slot::Music),
            static_cast<KVX::KVXIUpdatable*>(music));
  ASSERT_NE(music->musicProvider, nullptr);
  ASSERT_NE(music->currentSong(), nullptr) << "the first update took the first song";
  EXPECT_EQ(music->currentSong()->Name().rfind("Audio/Dice/Music/", 0), 0u)
      << music->currentSong()->Name();
  EXPECT_EQ(music->currentState(), KVXMusicManager::MusicState::Stopped);
  music->PlayMusic(true, false);
  ASSERT_TRUE(frames->TickUntil(
      [music] { return music->currentState() == KVXMusicManager::MusicState::Playing; }));
  EXPECT_TRUE(music->isPlaying());
  music->PauseMusic(true);
  ASSERT_TRUE(frames->TickUntil(
      [music] { return music->currentState() == KVXMusicManager::MusicState::Paused; }));
  EXPECT_FALSE(music->isPlaying());
}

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
  // The dice app's input and notification managers, the framework's vibration and screen
  // managers.
  ASSERT_NE(Rollmere::Manager_Roll_Mere_Input::gameInstance(), nullptr);
  EXPECT_EQ(Rollmere::Manager_Roll_Mere_Input::gameInstance(), services.input.Get());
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
    const auto texts = TextsUnder(box->GetSceneObject());
    EXPECT_TRUE(Holds(texts, Loc("ZVM_RATE_PROMPT_TITLE")));
    EXPECT_TRUE(Holds(texts, Loc("ZVM_LATER")));
    EXPECT_TRUE(Holds(texts, Loc("ZVM_RATE_PROMPT_YES_BUTTON")));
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
  const auto texts = TextsUnder(box->GetSceneObject());
  EXPECT_TRUE(Holds(texts, Loc("ZVM_UPDATE_APP_PROMPT_TITLE")));
  EXPECT_TRUE(Holds(texts, Loc("ZVM_UPDATE_APP_PROMPT_NO_BUTTON")));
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

// The link the app is launched with, signed with the shipped salts, restores the level, the
// plus-game count and the league tier; the same link with wrong hashes changes nothing.
TEST_F(ComposedAppManagersTest, ALaunchLinkSignedWithTheShippedSaltsRestoresAndAWrongHashDoesNot) {
  using Links = Rollmere::Settings_Roll_Mere_Restore_Links;
  const std::string progressionSalt = ShippedSalt(Links::PROGRESSION_SALT_FIELD);
  const std::string statisticsSalt = ShippedSalt(Links::STATISTICS_SALT_FIELD);
  const std::string leaguesSalt = ShippedSalt(Links::LEAGUES_SALT_FIELD);
  ASSERT_EQ(progressionSalt.size(), 16u);
  ASSERT_EQ(statisticsSalt.size(), 11u);
  ASSERT_EQ(leaguesSalt.size(), 14u);
  const auto link = [](const std::string& progressionHash, const std::string& statisticsHash,
                       const std::string& leaguesHash) {
    return "rollmere://launch?prgrst=7&prgrsth=" + progressionHash +
           "&sert=5&serth=" + statisticsHash + "&lrst=1&lrsth=" + leaguesHash;
  };
  struct Case {
    const char* name;
    std::string link;
    bool restores;
  };
  const std::string wrong(32, '0');
  for (const Case& c : {Case{"wrong hashes", link(wrong, wrong, wrong), false},
                        Case{"hashes of another salt",
                             link(KVX::KVXUtil::CalcMD5("7" + leaguesSalt),
                                  KVX::KVXUtil::CalcMD5("5" + leaguesSalt),
                                  KVX::KVXUtil::CalcMD5("1" + progressionSalt)),
                             false},
                        Case{"signed with the shipped salts",
                             link(KVX::KVXUtil::CalcMD5("7" + progressionSalt),
                                  KVX::KVXUtil::CalcMD5("5" + statisticsSalt),
                                  KVX::KVXUtil::CalcMD5("1" + leaguesSalt)),
                             true}}) {
    SCOPED_TRACE(c.name);
    Start(c.link);
    EXPECT_EQ(world->progression->playerLevel, c.restores ? 7u : 1u);
    EXPECT_EQ(Rollmere::Statistics_Roll_Mere::instance().numPlusGamesCompleted, c.restores ? 5 : 0);
    EXPECT_EQ(world->leagues->humanPlayerCurrentLeagueTier, c.restores ? 1 : 0);
    Stop();
    eng::Application::SetAbsoluteURL(std::string());
    Restart();
  }
}

// Each salt of the settings is set only when it is well formed; a missing file sets none, and
// a salt left unset is no salt (every link of its feature a mismatch).
TEST(RestoreLinkSettingsTest, EachWellFormedSaltIsSetAndAMissingOrMalformedOneIsNot) {
  using Links = Rollmere::Settings_Roll_Mere_Restore_Links;
  const testing_support::TempDataFolder folder;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    bool statistics, progression, leagues;
  };
  for (const Case& c : {
           Case{"all three",
                R"({"statisticsRestoreMd5Salt":"0123456789a",)"
                R"("progressionRestoreMd5Salt":"0123456789abcdef",)"
                R"("leaguesRestoreMd5Salt":"0123456789abcd"})",
                true, true, true},
           Case{"upper case and too long",
                R"({"statisticsRestoreMd5Salt":"0123456789A",)"
                R"("progressionRestoreMd5Salt":"0123456789abcdef",)"
                R"("leaguesRestoreMd5Salt":"0123456789abcde"})",
                false, true, false},
           Case{"not json", "statisticsRestoreMd5Salt=0123456789a", false, false, false},
           Case{"no file", nullptr, false, false, false},
       }) {
    SCOPED_TRACE(c.name);
    const std::string file = (folder.Path() / c.name).string();
    if (c.text != nullptr) std::ofstream(file) << c.text;
    Rollmere::Statistics_Roll_Mere::SetRestoreMd5Salt(std::string("ffffffffff0"));
    eng::LogCapture log;
    EXPECT_EQ(Links::Apply(file), int32_t{c.statistics} + c.progression + c.leagues);
    EXPECT_EQ(Rollmere::Statistics_Roll_Mere::restoreMd5Salt().has_value(), c.statistics);
    EXPECT_EQ(ZVM::Progression::Manager_ZVM_Progression::restoreMd5Salt().has_value(),
              c.progression);
    EXPECT_EQ(ZVM::Leagues::Manager_ZVM_Leagues::restoreMd5Salt().has_value(), c.leagues);
    for (const eng::LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.message.find("0123456789"), std::string::npos) << "no salt in the log";
  }
  Rollmere::Statistics_Roll_Mere::SetRestoreMd5Salt(std::nullopt);
  ZVM::Progression::Manager_ZVM_Progression::SetRestoreMd5Salt(std::nullopt);
  ZVM::Leagues::Manager_ZVM_Leagues::SetRestoreMd5Salt(std::nullopt);
}

}  // namespace composed_app_managers_test
