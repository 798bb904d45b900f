// The dice app's customer-service metadata read from a running match, the badge, and the dice
// conversion-value milestones.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/app/kvx_app_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "games/dice/app/analytics_roll_mere_conversion_value.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/manager_roll_mere_customer_service.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace {

using Rollmere::Manager_Roll_Mere_Customer_Service;
using Rollmere::Settings_Roll_Mere_User;

// Each test runs on top of a live match from the base fixture, whose driver, leagues, ui and
// frames it changes directly. The results are then read back through the service, so a test sees
// what the support side would see.
class DiceCustomerServiceTest : public match_test_support::MatchRun {
 protected:
  // The base set-up goes first, so the match already stands when the service component is added.
  void SetUp() override {
    MatchRun::SetUp();
    service =
        eng::SceneObject::Create("Support")->AddComponent<Manager_Roll_Mere_Customer_Service>();
  }
  // The pairs the dice app adds, as the support service reads them now, in their order: they
  // follow the framework's device and app pairs, from "Sounds Enabled" on.
  std::vector<std::pair<std::string, std::string>> Read() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    // This flag latches: once "Sounds Enabled" has been met it stays true, so that pair and all
    // later ones are kept whatever their keys. If the key never appears, the result is empty.
    bool dice = false;
    for (const auto& pair : service->metaData()) {
      dice = dice || pair->Key() == "Sounds Enabled";
      if (dice) pairs.emplace_back(pair->Key(), pair->Value());
    }
    return pairs;
  }
  // Every call reads all the pairs again, so two calls around a change can give different answers.
  // The first matching key wins, and an absent key yields "<missing>", which shows up as a plain
  // mismatch in the failing expectation.
  std::string Value(const std::string& key) const {
    for (const auto& [k, v] : Read())
      if (k == key) return v;
    return "<missing>";
  }

  eng::ObjPtr<Manager_Roll_Mere_Customer_Service> service;
};

TEST_F(DiceCustomerServiceTest, SeventeenPairsReadTheSettingsAndTheMatchAsTheyAreNow) {
  ASSERT_EQ(Manager_Roll_Mere_Customer_Service::gameInstance(), service.Get());
  auto& settings = Settings_Roll_Mere_User::instance();
  // The switches get mixed values, so a pair wired to the wrong setting tends to show: score
  // preview is off while its Plus variant is on.
  settings.areSoundsEnabled = true;
  settings.screenOrientationLock = Rollmere::ScreenOrientationLock::Landscape;
  settings.areAutoHintsEnabled = false;
  settings.isScorePreviewEnabled = false;
  settings.isScorePreviewPlusEnabled = true;
  settings.isVibrationEnabled = true;
  settings.handednessPreference = Rollmere::KVXHandedness::Left;
  // The avatar the player chose, as the avatar manager of the running app holds it.
  auto* avatars =
      eng::SceneObject::Create("Avatars")->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  // The id is close to the signed 32-bit maximum of 2147483647 and has to come out with all its
  // digits.
  avatars->SetUsersCurrAvatarId(2000000001);
  KVX::KVXAppManager::SetENV(KVX::KVXEnvType::Stage);
  KVX::KVXAppManager::SetDEBUG(false);
  // Every tier titled with a key the shipped English table holds.
  for (auto& tier : leagues->leaguesConfiguration->tierDefinitions)
    tier.tierTitle = KVX::Localization::LocString(KVX::Localization::LocKeyFromName("KVX_JANUARY"));
  // With one title shared by all tiers, the expected text holds whichever tier the player is in.
  // Only the tier id and the points are taken from leagues.
  const std::string tierTitle = "January";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Sounds Enabled", "Yes"},
      {"Screen Orientation", "Landscape"},
      {"Current Game Type", "Standard"},  // the game state exists before any deal
      {"Auto Hints Enabled", "No"},
      {"Are You Sure? Enabled", "Yes"},
      {"Show Score Preview", "No"},
      {"Show Score Preview Plus", "Yes"},
      {"Vibration", "Yes"},
      {"Left Handed", "Yes"},
      {"Game Is In Progress", "No"},
      {"Last Game Score Info", "None"},
      {"Avatar ID", "2000000001"},
      {"Leagues Tier", std::to_string(leagues->GetCurrentLeagueTierId(true)) + " - " + tierTitle},
      {"Leagues Points", std::to_string(leagues->GetPlayerCurrentPoints())},
      {"Games Played", "0"},
      {"Progression Level", "0"},
      {"Environment", "Stage"},
  };
  // The comparison covers order, count and text together, so adding, renaming or moving a dice
  // pair means editing the list above.
  EXPECT_EQ(Read(), expected);
  // The framework's device pairs come first, registered as the manager was created.
  ASSERT_FALSE(service->metaData().empty());
  EXPECT_EQ(service->metaData().front()->Key(), "Device Orientation");
  // 24 framework pairs plus the 17 dice pairs make 41. Read() skips the first group, so this is
  // the check that notices a change in its size.
  EXPECT_EQ(service->metaData().size(), 24u + expected.size());

  // Values are read afresh: a change shows at the next read, without re-registering.
  settings.handednessPreference = Rollmere::KVXHandedness::Right;
  settings.screenOrientationLock = Rollmere::ScreenOrientationLock::Auto;
  driver->SetNeverShowWarningPopup();
  driver->activeGameState()->SetGameType(Rollmere::GameType::Plus);
  EXPECT_EQ(Value("Left Handed"), "No");
  EXPECT_EQ(Value("Screen Orientation"), "Auto");
  EXPECT_EQ(Value("Are You Sure? Enabled"), "No");
  EXPECT_EQ(Value("Current Game Type"), "Plus");
  // Updating again must not append a second set. Read() keeps everything after the first "Sounds
  // Enabled", so a repeated set at the end would give 34 here.
  service->UpdateMetadata();
  EXPECT_EQ(Read().size(), 17u);
}

TEST_F(DiceCustomerServiceTest, EnvironmentNamesTheBuild) {
  struct Case {
    KVX::KVXEnvType env;
    bool debug;
    const char* text;
  };
  // The text is the environment's name, followed by " Debug" only when the flag is set. Prod is
  // tried both ways, so the suffix is shown to depend on the flag and not on the environment.
  for (const Case& c : std::vector<Case>{{KVX::KVXEnvType::Prod, true, "Prod Debug"},
                                         {KVX::KVXEnvType::Prod, false, "Prod"},
                                         {KVX::KVXEnvType::Local, true, "Local Debug"},
                                         {KVX::KVXEnvType::Dev, false, "Dev"}}) {
    KVX::KVXAppManager::SetENV(c.env);
    KVX::KVXAppManager::SetDEBUG(c.debug);
    EXPECT_EQ(Value("Environment"), c.text);
  }
}

TEST_F(DiceCustomerServiceTest, WithoutADriverTheMatchValuesFallBack) {
  // The driver goes before the first read, so these values cannot come from the match. The game
  // type becomes "None", unlike the "Standard" that a driver reports before any deal, while the
  // warning still counts as enabled.
  eng::DestroyImmediate(driver);
  EXPECT_EQ(Value("Current Game Type"), "None");
  EXPECT_EQ(Value("Game Is In Progress"), "No");
  EXPECT_EQ(Value("Are You Sure? Enabled"), "Yes");
  EXPECT_EQ(Value("Avatar ID"), "0");
}

TEST_F(DiceCustomerServiceTest, BadgeFollowsTheServicesResponseCount) {
  // The counts alternate so that each step has to flip the badge: 2 shows it, 0 hides it, 1 shows
  // it again, and -1 hides it just as zero does.
  for (auto [count, shown] :
       std::vector<std::pair<int32_t, bool>>{{2, true}, {0, false}, {1, true}, {-1, false}}) {
    service->DidReceiveInAppNotificationCount(count);
    EXPECT_EQ(ui->customerServiceBadgeShown, shown) << count;
  }
}

TEST_F(DiceCustomerServiceTest, SessionEndAsksForTheUnreadCountAgain) {
  service->DoFirstUpdate();
  service->helpshiftSessionBegan();
  // The callback holds this vector by reference, so it has to outlive every call the service might
  // still make, including those during the destruction and the frame below.
  std::vector<int32_t> heard;
  service->GetUnreadMessagesCount([&](int32_t count) { heard.push_back(count); });
  service->HelpshiftSessionEndedCB();
  service->HelpshiftSessionEndedCB();  // the end listener was one-shot
  // Checked after both session ends, a single 0 means the callback ran once in all. A second run
  // would leave {0, 0}.
  EXPECT_EQ(heard, std::vector<int32_t>{0});
  // Destroying the manager in the middle of a session leaves its end listener harmless.
  service->helpshiftSessionBegan();
  auto* object = service->GetSceneObject();
  eng::DestroyImmediate(object);
  // One frame runs after the destruction, so work still pending from the open session would get
  // its chance to run before the instance is checked.
  frames->Tick(1);
  EXPECT_FALSE(Manager_Roll_Mere_Customer_Service::gameInstance());
}

TEST(DiceConversionValueTest, DiceMilestonesJoinTheBaseSets) {
  Rollmere::Analytics_Roll_Mere_Conversion_Value table;
  using T = ZVM::Shell::ZVMEvent_ConversionType;
  struct Case {
    T type;
    std::vector<int32_t> values;
  };
  std::vector<int32_t> impressions;
  // The set is dense from 1 to 20 and then sparse up to 88, 32 values in all. The order matters,
  // because the lists are compared element by element.
  for (int32_t v = 1; v <= 20; ++v) impressions.push_back(v);
  for (int32_t v : {22, 30, 36, 40, 44, 47, 49, 51, 63, 73, 82, 88}) impressions.push_back(v);
  std::vector<int32_t> tiers;
  for (int32_t v = 1; v <= 19; ++v) tiers.push_back(v);
  const std::vector<Case> cases = {
      {T::InterstitialImpression, impressions},
      // The two impression events share one set.
      {T::PaidInterstitialAndRVImpression, impressions},
      {T::LevelUp, {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 35, 50, 75, 100}},
      {T::LeaguesTierReached, tiers},
      {T::GamesWon, {9, 13, 16, 18, 25, 30, 41, 74}},
      {T::Sessions, {9, 12, 16, 17, 24, 25, 38, 62}},
      {T::BonusCompleted, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    // The trace adds the event's number to a failure, which would otherwise not tell which case of
    // the loop broke.
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(table.GetEvent(c.type)->values->items(), c.values);
  }
  // A value gives a name only if it is in that event's set: 88 and 100 are the last entries of
  // theirs, while level 1 lies below the first level milestone, 2, and gives no name.
  EXPECT_EQ(table.LogEvent(T::PaidInterstitialAndRVImpression, 88), "paid_imp_88");
  EXPECT_EQ(table.LogEvent(T::LevelUp, 1), std::nullopt);
  EXPECT_EQ(table.LogEvent(T::LevelUp, 100), "Level_100");
}

}  // namespace
