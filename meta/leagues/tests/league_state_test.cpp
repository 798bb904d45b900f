// The league's state across application runs (saved into the real save file and loaded into a
// fresh manager, repaired when it does not fit), the bots' daily progress across a change of
// day, promotion, dynamic difficulty, restore links, the league's sounds and a UI or sound
// call-out that destroys the manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/tests/participant_names.h"

namespace {

using ZVM::Leagues::Configuration_ZVM_Leagues;
using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Definition_ZVM_Leagues_Participant;
using ZVM::Leagues::LeaguesAudioType;
using ZVM::Leagues::Manager_ZVM_Leagues;

// The application through which the tests reach the save file. After its own data it hands the
// same writer or reader to the save and load callbacks, which a test swaps to save a manager,
// write raw keys or look at what was stored. An empty callback is skipped.
class App final : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Leagues"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    KVXAppManager::SaveMyData(writer);
    if (save) save(writer);
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    KVXAppManager::LoadMyData(reader);
    if (load) load(reader);
  }
  std::function<void(KVX::KVXIStorageWriter*)> save;
  std::function<void(KVX::KVXIStorageReader*)> load;
};

// The answers a game gives the manager, with the two switches as plain fields that a test can flip
// while the manager runs. The name Kim is what the human's record carries after a load.
class Leagues final : public Manager_ZVM_Leagues {
 public:
  bool IsDynamicDifficultyEnabled() override { return dynamicDifficulty; }
  bool IsLeaguesAvailable() override { return available; }
  std::string GetUsersCurrentName() override { return "Kim"; }
  bool dynamicDifficulty = false;
  bool available = true;
};

// The screens the manager asks for, in order; any of them may destroy the manager.
class UI final : public ZVM::Leagues::Manager_ZVM_Leagues_UI {
 public:
  void Initialize() override { Called("initialize"); }
  void RefreshHubUI(bool scroll, bool animate) override {
    Called(std::string("refresh hub") + (scroll ? " scrolling" : "") +
           (animate ? " animating" : ""));
  }
  void UpdateLeaguesAvatarUINickname(const std::string& name) override {
    Called("nickname " + name);
  }
  void ShowLeaguesInfoPopup() override { Called("info popup"); }
  void ShowPromotionPopup() override { Called("promotion popup"); }
  void ShowHubForEndOfGame() override { Called("end-of-game hub"); }

  // Records the call first and then destroys the victim, so the call is still listed afterwards.
  // The UI object survives this because the test also holds it in ui_; the manager's uiManager is
  // not its only owner.
  void Called(const std::string& what) {
    calls.push_back(what);
    if (what == destroyOn) eng::DestroyImmediate(victim);
  }
  std::vector<std::string> calls;
  std::string destroyOn;
  eng::ObjPtr<Leagues> victim;
};

// An audio manager whose switch is asked on every sound; it may destroy the league manager.
class Audio final : public KVX::Audio::KVXAudioManager {
 public:
  bool isAudioEnabled() const override {
    if (victim) eng::DestroyImmediate(victim);
    return true;
  }
  eng::ObjPtr<Leagues> victim;
};

std::shared_ptr<KVX::Audio::KVXAudioHook> Hook(const std::string& name) {
  return std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, 1000, 1, 1000), false);
}

constexpr const char* kNumberKeys[] = {"ZVM_NUMBER_STRING_ZERO", "ZVM_NUMBER_STRING_ONE",
                                       "ZVM_NUMBER_STRING_TWO",  "ZVM_NUMBER_STRING_THREE",
                                       "ZVM_NUMBER_STRING_FOUR", "ZVM_NUMBER_STRING_FIVE"};

// Four tiers (thresholds 100, 250, 500, 1000; the last is the top tier of 20), titled "Zero" to
// "Three", a pool of 40 bots (ids 100 to 139) and two special bots of tier 2.
std::shared_ptr<Configuration_ZVM_Leagues> FourTiers() {
  auto config = std::make_shared<Configuration_ZVM_Leagues>();
  config->pointsForGamePlacement = {30, -20};
  const int32_t thresholds[] = {100, 250, 500, 1000};
  for (int32_t i = 0; i < 4; ++i) {
    ZVM::Leagues::Definition_ZVM_Leagues_Tier tier;
    tier._pointsToCompleteTier = thresholds[i];
    tier.tierTitle =
        KVX::Localization::LocString(KVX::Localization::LocKeyFromName(kNumberKeys[i]));
    tier._botDailyProgressionGamesModifier = 1.0f;
    tier._botDailyProgressionGamesMax = 10;
    config->tierDefinitions.push_back(tier);
  }
  for (int32_t id = 100; id < 140; ++id) {
    config->participantDefinitions.push_back(std::make_shared<Definition_ZVM_Leagues_Participant>(
        leagues_test_support::ParticipantName(id), id, "a" + std::to_string(id)));
  }
  // These ids lie outside the pool's 100 to 139, so the tests can tell a special bot by an id of
  // 900 or more.
  for (int32_t id : {900, 901}) {
    config->tierDefinitions[2].specialBotDefinitions.push_back(
        std::make_shared<Definition_ZVM_Leagues_Participant>(
            leagues_test_support::ParticipantName(id), id, "gem"));
  }
  return config;
}

struct Score final : ZVM::Leagues::ZVMILeaguesPlayer {
  Score(int32_t v, bool human) : value(v), human(human) {}
  int32_t GetTotalScore() const override { return value; }
  bool IsHumanPlayer() const override { return human; }
  int32_t value;
  bool human;
};

// Runs a manager against a real save and load cycle. Save writes the current manager through app_,
// Start builds a new one and loads it, and Restart does both in turn. config_ and
// dynamicDifficulty_ belong to the fixture and are handed to each new manager, so changes to them
// survive a restart, while fields set directly on leagues_ last only if the manager stores them.
class LeagueStateTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    // The clock is pinned before Start, because loading compares the current day with the last day
    // of bot progress.
    rt::DateTime::SetFixedNow(
        rt::DateTime(2026, 3, 4, 12, 0, 0, rt::DateTimeKind::Utc));  // a Wednesday
    auto* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app_ = root->AddComponent<App>();
    Start();
  }
  // A new manager, as at an application start, loaded from the save file.
  void Start() {
    leagues_ = eng::SceneObject::Create("Leagues")->AddComponent<Leagues>();
    // The configuration has to be in place before LoadApplicationState, since loading looks up the
    // stored tier and bot ids in it.
    leagues_->leaguesConfiguration = config_;
    leagues_->dynamicDifficulty = dynamicDifficulty_;
    ui_ = std::make_shared<UI>();
    leagues_->uiManager = ui_;
    // The callback captures the fixture, so it loads into whichever manager leagues_ points to at
    // that time. Setting it on each start also brings the normal load back after a test has
    // swapped it.
    app_->load = [this](KVX::KVXIStorageReader* reader) { leagues_->LoadMyData(reader); };
    app_->LoadApplicationState();
  }
  void Save() {
    app_->save = [this](KVX::KVXIStorageWriter* writer) { leagues_->SaveMyData(writer); };
    app_->SaveApplicationState(true, true, true);
  }
  // Pointers and references into the old manager or its tier are stale after this, so whatever a
  // test compares across the restart has to be copied out first.
  void Restart() {
    Save();
    eng::DestroyImmediate(leagues_);
    Start();
  }
  // Writes keys into the save file as a stored league would hold them.
  void Store(std::function<void(KVX::KVXIStorageWriter*)> write) {
    // The manager goes first and the save callback is replaced, so the file receives the keys from
    // write and not the league of the running manager. Start then loads them like any stored
    // league.
    eng::DestroyImmediate(leagues_);
    app_->save = std::move(write);
    app_->SaveApplicationState(true, true, true);
    Start();
  }
  std::vector<int32_t> TierIds() const {
    std::vector<int32_t> ids;
    for (const auto& p : leagues_->sortedParticipantsInTier) ids.push_back(p.uniqueId);
    return ids;
  }
  std::vector<int32_t> ActiveIds() const {
    std::vector<int32_t> ids;
    for (const auto& p : leagues_->activeLeaguesPlayers) ids.push_back(p.uniqueId);
    return ids;
  }
  int32_t BotPointsTotal() const {
    int32_t total = 0;
    for (const auto& p : leagues_->sortedParticipantsInTier)
      total += p.isHumanPlayer ? 0 : p.currentPoints;
    return total;
  }
  // Removes the bots without ranking the tier again or touching activeLeaguesPlayers, which may
  // still name a bot that is gone. Tests that play on from here fill the tier and choose new
  // players first.
  void KeepOnlyHuman() {
    auto& tier = leagues_->sortedParticipantsInTier;
    tier.erase(
        std::remove_if(tier.begin(), tier.end(), [](const auto& p) { return !p.isHumanPlayer; }),
        tier.end());
  }
  // Ranks the tier at once, so a rank can be read right afterwards. Raising the points this way
  // also raises humanPlayerHighestRatingEarned.
  void SetHumanPoints(int32_t points) {
    leagues_->humanPlayerParticipantData()->SetPoints(points);
    leagues_->UpdateRanking();
  }
  // The order matters: the result is paid to the current activeLeaguesPlayers, and
  // OnLeaguesGameCompleted then chooses the players of the next game. The win or loss is reported
  // last and feeds the dynamic difficulty.
  void PlayAGame(int32_t human, int32_t opponent) {
    Score a(human, true), b(opponent, false);
    leagues_->UpdateLeaguesPointsForGameResult({&a, &b});
    leagues_->OnLeaguesGameCompleted();
    human > opponent ? leagues_->OnLeaguesGameWon() : leagues_->OnLeaguesGameLost();
  }

  std::shared_ptr<Configuration_ZVM_Leagues> config_ = FourTiers();
  bool dynamicDifficulty_ = false;
  App* app_ = nullptr;
  Leagues* leagues_ = nullptr;
  std::shared_ptr<UI> ui_;
};

// Loading without a stored league has to build one: ten participants, the human on 0 points and a
// first opponent already chosen. Bots that are also on 0 are left out of the rank check, which
// covers only those with points.
TEST_F(LeagueStateTest, AFreshProfileStartsAFullLowestTierWithTheHumanBelowEveryBotWithPoints) {
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 0);
  ASSERT_EQ(leagues_->sortedParticipantsInTier.size(), 10u);
  const Data_ZVM_Leagues_Participant* human = leagues_->humanPlayerParticipantData();
  ASSERT_NE(human, nullptr);
  EXPECT_EQ(human->currentPoints, 0);
  EXPECT_EQ(human->uniqueId, 1);
  for (const auto& p : leagues_->sortedParticipantsInTier) {
    if (!p.isHumanPlayer && p.currentPoints > 0) {
      EXPECT_LT(p.currentRankInTier, human->currentRankInTier);
    }
    EXPECT_GE(p.currentPoints, 0);
    EXPECT_LT(p.currentPoints, 100) << "bots start inside the tier's range";
  }
  ASSERT_EQ(leagues_->activeLeaguesPlayers.size(), 2u);
  EXPECT_TRUE(leagues_->activeLeaguesPlayers[0].isHumanPlayer);
  EXPECT_FALSE(leagues_->activeLeaguesPlayers[1].isHumanPlayer);
  EXPECT_TRUE(leagues_->autoShowLeaguesInfoPopup);
}

TEST_F(LeagueStateTest, TheLeagueComesBackFromTheSaveFileIntoAFreshManager) {
  // 30 for the win and then -20 for the loss leave the human on 10, with a highest rating of 30
  // and two games counted.
  PlayAGame(200, 100);
  PlayAGame(50, 100);
  leagues_->autoShowLeaguesInfoPopup = false;
  // Assigned after the games, which could have added promoted bots of their own. Positions 30, 31
  // and 35 of the pool are ids 130, 131 and 135.
  leagues_->botsSeenByPlayer = {config_->participantDefinitions[30],
                                config_->participantDefinitions[31]};
  leagues_->botsPromotedSeenByPlayer = {config_->participantDefinitions[35]};
  const std::vector<int32_t> tier = TierIds();
  const std::vector<int32_t> active = ActiveIds();
  std::map<int32_t, int32_t> points;
  for (const auto& p : leagues_->sortedParticipantsInTier) points[p.uniqueId] = p.currentPoints;
  const rt::DateTime daily = leagues_->lastDailyBotProgressDateTime;

  Restart();
  EXPECT_EQ(TierIds(), tier);
  EXPECT_EQ(ActiveIds(), active);
  for (const auto& p : leagues_->sortedParticipantsInTier) {
    EXPECT_EQ(p.currentPoints, points[p.uniqueId]) << p.uniqueId;
    EXPECT_EQ(p.previousPoints, p.currentPoints) << "loading starts from the current points";
    // A bot's name is its definition's key in the current language.
    EXPECT_EQ(p.name, p.isHumanPlayer ? "Kim"
                                      : KVX::Localization::LocStringExtentions::Get(
                                            leagues_test_support::ParticipantName(p.uniqueId)));
  }
  EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), 10);
  EXPECT_EQ(leagues_->humanPlayerHighestRatingEarned, 30);
  EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 2);
  EXPECT_EQ(leagues_->lastDailyBotProgressDateTime, daily);
  EXPECT_FALSE(leagues_->autoShowLeaguesInfoPopup);
  ASSERT_EQ(leagues_->botsSeenByPlayer.size(), 2u);
  EXPECT_EQ(leagues_->botsSeenByPlayer[1]->uniqueId, 131);
  ASSERT_EQ(leagues_->botsPromotedSeenByPlayer.size(), 1u);
  EXPECT_EQ(leagues_->botsPromotedSeenByPlayer[0]->uniqueId, 135);
}

TEST_F(LeagueStateTest, DynamicDifficultyCountsAreStoredOnlyWhenTheGameEnablesIt) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    // Both switches are needed: the manager's field covers the games played now, and the fixture's
    // value goes to the manager that Restart creates. Two losses in a row are enough to activate
    // the adjustment.
    dynamicDifficulty_ = enabled;
    leagues_->dynamicDifficulty = enabled;
    leagues_->dynamicDifficultyController = {};
    PlayAGame(0, 10);
    PlayAGame(0, 10);
    EXPECT_EQ(leagues_->dynamicDifficultyController.isDynamicDifficultyActive, enabled);
    Restart();
    EXPECT_EQ(leagues_->dynamicDifficultyController.isDynamicDifficultyActive, enabled);
    EXPECT_EQ(leagues_->dynamicDifficultyController.consecutiveLosses, enabled ? 2 : 0);
    bool stored = false;
    // A callback that only looks for the key. It takes the place of the normal load, so this pass
    // changes no league data, and the normal one is put back afterwards.
    app_->load = [&](KVX::KVXIStorageReader* reader) {
      stored = reader->HasKey("DynamicDifficultyConsecutiveLosses");
    };
    app_->LoadApplicationState();
    EXPECT_EQ(stored, enabled);
    app_->load = [this](KVX::KVXIStorageReader* reader) { leagues_->LoadMyData(reader); };
  }
}

// Each stored league breaks one rule of a playable one: ten participants, exactly one human, known
// bots and valid next players. Whatever is broken, loading has to end with all of these true, in
// the stored tier 1, and with the human's points kept if a human was stored.
TEST_F(LeagueStateTest, StoredLeaguesThatDoNotFitAreRepaired) {
  struct Case {
    const char* name;
    std::function<void(KVX::KVXIStorageWriter*)> write;
    const char* message;
    int32_t humanPoints;
  };
  // The slot number is joined directly to the field name, so slot 0 gives
  // CurrentTierParticipantData_0ParticipantID. Bots stored on 150 points lie inside tier 1's range
  // of 100 to 250, so none of them is due for promotion.
  auto participant = [](KVX::KVXIStorageWriter* w, int32_t slot, int32_t id, bool human,
                        int32_t points) {
    const std::string prefix = "CurrentTierParticipantData_" + std::to_string(slot);
    w->SetInt(prefix + "ParticipantID", id);
    w->SetBool(prefix + "IsHumanPlayer", human);
    w->SetInt(prefix + "CurrentPoints", points);
  };
  // Of two stored humans the first one's 130 points count and not the second one's 120. With no
  // human stored, the new one gets 100, which is where tier 1 starts.
  const Case cases[] = {
      {"nine participants",
       [&](KVX::KVXIStorageWriter* w) {
         w->SetInt("CurrentTierIndex", 1);
         participant(w, 0, 1, true, 120);
         for (int32_t i = 1; i < 9; ++i) participant(w, i, 100 + i, false, 150);
         w->SetInt("CurrentLeaguesGamePlayerIDs_0", 1);
         w->SetInt("CurrentLeaguesGamePlayerIDs_1", 103);
       },
       "Leagues data was unplayable. Generating new participants for tier and next game.", 120},
      {"two humans",
       [&](KVX::KVXIStorageWriter* w) {
         w->SetInt("CurrentTierIndex", 1);
         participant(w, 0, 1, true, 130);
         participant(w, 1, 1, true, 120);
         for (int32_t i = 2; i < 10; ++i) participant(w, i, 100 + i, false, 150);
       },
       "Leagues data was unplayable. Generating new participants for tier and next game.", 130},
      {"no human",
       [&](KVX::KVXIStorageWriter* w) {
         w->SetInt("CurrentTierIndex", 1);
         for (int32_t i = 0; i < 10; ++i) participant(w, i, 100 + i, false, 150);
       },
       "Leagues data was unplayable. Generating new human player.", 100},
      {"an unknown bot",
       [&](KVX::KVXIStorageWriter* w) {
         w->SetInt("CurrentTierIndex", 1);
         participant(w, 0, 1, true, 120);
         // 777 is in neither the pool nor a tier's special bots, so its slot cannot be resolved
         // and the place has to go to another bot.
         for (int32_t i = 1; i < 10; ++i) participant(w, i, i == 4 ? 777 : 100 + i, false, 150);
       },
       "Participant was unusable. Unable to add to sorted participants in tier.", 120},
      {"an invalid next-game player",
       [&](KVX::KVXIStorageWriter* w) {
         w->SetInt("CurrentTierIndex", 1);
         participant(w, 0, 1, true, 120);
         for (int32_t i = 1; i < 10; ++i) participant(w, i, 100 + i, false, 150);
         w->SetInt("CurrentLeaguesGamePlayerIDs_0", -1);
       },
       "Loaded Active Player was invalid (-1)", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    Store(c.write);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 1);
    ASSERT_EQ(leagues_->sortedParticipantsInTier.size(), 10u);
    ASSERT_NE(leagues_->humanPlayerParticipantData(), nullptr);
    EXPECT_EQ(std::count_if(leagues_->sortedParticipantsInTier.begin(),
                            leagues_->sortedParticipantsInTier.end(),
                            [](const auto& p) { return p.isHumanPlayer; }),
              1);
    EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), c.humanPoints);
    std::vector<int32_t> ids = TierIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "no participant twice";
    ASSERT_EQ(leagues_->activeLeaguesPlayers.size(), 2u);
    EXPECT_TRUE(leagues_->activeLeaguesPlayers[0].isHumanPlayer);
    EXPECT_FALSE(leagues_->activeLeaguesPlayers[1].isHumanPlayer);
  }
}

// The four tiers have indexes 0 to 3, so 7 loads as 3 and -2 as 0. From tier 0 the stored 5000
// points then pass 100, 250 and 500 in one call and reach tier 3. From tier 3 there is nowhere to
// climb, although 5000 is also above its 1000.
TEST_F(LeagueStateTest, AStoredTierTheConfigurationDoesNotHoldLoadsAsTheNearestTier) {
  struct Case {
    int32_t stored, loaded;
  };
  for (const Case& c : {Case{7, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.stored);
    eng::LogCapture log;
    Store([&](KVX::KVXIStorageWriter* w) {
      w->SetInt("CurrentTierIndex", c.stored);
      w->SetInt("CurrentTierParticipantData_0ParticipantID", 1);
      w->SetBool("CurrentTierParticipantData_0IsHumanPlayer", true);
      w->SetInt("CurrentTierParticipantData_0CurrentPoints", 5000);
    });
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Leagues data was unplayable. Stored tier"));
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, c.loaded);
    EXPECT_EQ(leagues_->sortedParticipantsInTier.size(), c.loaded == 3 ? 20u : 10u);
    // Past the last tier the human would qualify for ever; in the top tier it never does.
    leagues_->UpdateLeaguesPromotionParticipantLogic();
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 3);
  }
}

// The simulated count is the games played times the whole part of the modifier, at least 1 and at
// most the tier's maximum: 3 games at 2.0 give 6, while 8 games at 2.0 stop at a maximum of 3. In
// the top tier the human's rank decides as well: in 4th place nothing is simulated, in 3rd all 4
// games are.
TEST_F(LeagueStateTest, BotsProgressOnceADayForTheGamesPlayedSinceTheLastDay) {
  // Placement points 10 and 0: each simulated game adds 10 points to the bots' total.
  struct Case {
    float modifier;
    int32_t max;
    int32_t gamesPlayed;
    int32_t tier;
    int32_t humanRank;  // in the top tier
    int32_t simulated;
  };
  const Case cases[] = {
      // The modifier counts whole games: 0.5 counts as 0 (then at least 1), 1.5 as 1.
      {0.5f, 3, 8, 0, 0, 1},  {0.5f, 3, 1, 0, 0, 1},  {2.0f, 3, 8, 0, 0, 3},
      {1.5f, 10, 2, 1, 0, 2}, {2.0f, 10, 3, 1, 0, 6}, {1.0f, 10, 4, 3, 4, 0},
      {1.0f, 10, 4, 3, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.modifier << " x " << c.gamesPlayed << " tier " << c.tier);
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 4, 12, 0, 0, rt::DateTimeKind::Utc));
    config_->pointsForGamePlacement = {10, 0};
    for (auto& tier : config_->tierDefinitions) {
      tier._botDailyProgressionGamesModifier = c.modifier;
      tier._botDailyProgressionGamesMax = c.max;
      // A bot that left at a threshold would take its points along and its replacement would bring
      // others, which would blur the total. The end of the loop divides the thresholds back,
      // exactly, because they are whole multiples of 100 here.
      tier._pointsToCompleteTier *= 100;  // no bot reaches a threshold
    }
    leagues_->humanPlayerCurrentLeagueTier = c.tier;
    KeepOnlyHuman();
    leagues_->AddBotsToLeaguesParticipantsUntilFull();
    if (c.tier == 3) {
      // On 0 points the human drops below the 19 bots, so they hold ranks 1 to 19 without a gap.
      // Giving those ranked before humanRank 500 points and the rest 0 then puts a human on 100
      // exactly at humanRank: for 4, three bots are ahead.
      SetHumanPoints(0);
      for (auto& p : leagues_->sortedParticipantsInTier) {
        if (!p.isHumanPlayer) p.SetPoints(p.currentRankInTier < c.humanRank ? 500 : 0);
      }
      SetHumanPoints(100);
      leagues_->UpdateRanking();
      ASSERT_EQ(leagues_->humanPlayerParticipantData()->currentRankInTier, c.humanRank);
    }
    leagues_->SetActivePlayers(leagues_->GetNewActiveLeaguesPlayers());
    // Clearing the time lets the first completed game set it to the pinned day, which then counts
    // as the day the games were played.
    leagues_->lastDailyBotProgressDateTime = rt::DateTime();
    for (int32_t i = 0; i < c.gamesPlayed; ++i) leagues_->OnLeaguesGameCompleted();
    const int32_t before = BotPointsTotal();
    Restart();
    EXPECT_EQ(BotPointsTotal(), before) << "nothing on the day the games were played";
    EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, c.gamesPlayed);

    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 5, 9, 0, 0, rt::DateTimeKind::Utc));
    Restart();
    EXPECT_EQ(BotPointsTotal(), before + 10 * c.simulated);
    // The count goes back to 0 on a new day even when the human's rank let nothing be simulated.
    EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 0);
    EXPECT_EQ(leagues_->lastDailyBotProgressDateTime, rt::DateTime::Now().Date());
    Restart();
    EXPECT_EQ(BotPointsTotal(), before + 10 * c.simulated) << "once a day";
    for (auto& tier : config_->tierDefinitions) tier._pointsToCompleteTier /= 100;
  }
}

TEST_F(LeagueStateTest, TheNextGamesBotsAreNeverSimulated) {
  config_->pointsForGamePlacement = {10, 0};
  config_->tierDefinitions[0]._botDailyProgressionGamesMax = 10;
  for (int32_t i = 0; i < 10; ++i) leagues_->OnLeaguesGameCompleted();
  // Ten games at a modifier of 1 give ten simulated games, so there are many chances to draw this
  // bot if it were not left out. It is copied, because Restart destroys the manager that holds it.
  const Data_ZVM_Leagues_Participant opponent = leagues_->activeLeaguesPlayers[1];
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 6, 9, 0, 0, rt::DateTimeKind::Utc));
  Restart();
  for (const auto& p : leagues_->sortedParticipantsInTier) {
    if (p.uniqueId == opponent.uniqueId) {
      EXPECT_EQ(p.currentPoints, opponent.currentPoints);
    }
  }
}

// A threshold is reached at exactly its value, so 100 leaves tier 0 and 99 does not. Promotion
// repeats while the points suffice: 260 passes 100 and 250 and stops below 500, in tier 2. The
// popup is asked for even when no tier was gained, so checking whether a promotion is due is up to
// the caller.
TEST_F(LeagueStateTest, PromotionClimbsEveryReachedThresholdAndLosingNeverDescends) {
  struct Case {
    int32_t fromTier, points, expectedTier;
  };
  // Thresholds 100, 250, 500; tier 3 is the top.
  const Case cases[] = {{0, 99, 0},  {0, 100, 1},  {0, 260, 2},
                        {1, 499, 2}, {0, 5000, 3}, {3, 5000, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fromTier << " with " << c.points);
    leagues_->humanPlayerCurrentLeagueTier = c.fromTier;
    SetHumanPoints(c.points);
    ui_->calls.clear();
    leagues_->UpdateLeaguesPromotionDataAndDisplayPopup();
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, c.expectedTier);
    EXPECT_EQ(leagues_->sortedParticipantsInTier.size(), c.expectedTier == 3 ? 20u : 10u);
    EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), c.points) << "the human keeps its points";
    EXPECT_EQ(ui_->calls.back(), "promotion popup");
    EXPECT_EQ(ui_->calls.size() == 2 && ui_->calls[0] == "refresh hub", c.expectedTier == 3);
  }
  EXPECT_NE(leagues_->scheduledWeeklyGrandMasterBotReplacementDateTime, rt::DateTime());
  // Losing every game in the top tier and below: points stop at 0, the tier stays.
  for (int32_t tier : {3, 1}) {
    // 10 - 20 is held at 0 from the first loss on. In tier 1 that is far below the 100 points
    // where the tier starts, and the tier is still kept.
    leagues_->humanPlayerCurrentLeagueTier = tier;
    SetHumanPoints(10);
    for (int32_t i = 0; i < 3; ++i) PlayAGame(0, 50);
    EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), 0);
    leagues_->CheckForMissedPromotionFlow();
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, tier);
  }
}

// The human, one bot promoted with it and two special bots leave six of tier 2's ten places. With
// enough unseen bots these go to three earlier promoted and three unseen ones; with none, all five
// earlier promoted bots and one seen bot fill them. In the last case all the bots available with
// the human make only 1 + 1 + 2 + 1 + 2 = 7.
TEST_F(LeagueStateTest, ANewTierHoldsThePromotingBotsThenPromotedUnseenSeenAndSpecialBots) {
  struct Case {
    const char* name;
    int32_t promotingWithPlayer, promotedAhead, seen;
    int32_t poolSize;  // unseen bots in the pool
    int32_t expectPromoted, expectUnseen, expectSeen;
  };
  // Into tier 2 (10 places, two special bots).
  const Case cases[] = {
      {"plenty of unseen bots", 1, 5, 0, 20, 3, 3, 0},
      {"no unseen bots", 1, 5, 4, 0, 5, 0, 1},
      {"too few bots for the tier", 0, 1, 1, 2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // resize fills what an earlier case cut off with null pointers, so a case must not need more
    // of the pool than the one before it. The three cases use 26, 10 and 4 entries, in that order.
    config_->participantDefinitions.resize(40);
    leagues_->humanPlayerCurrentLeagueTier = 1;
    KeepOnlyHuman();
    leagues_->humanPlayerParticipantData()->SetPoints(260);
    leagues_->botsSeenByPlayer.clear();
    leagues_->botsPromotedSeenByPlayer.clear();
    std::size_t next = 0;
    // Hands out each pool definition once per case, so the promoting, promoted and seen groups
    // never share a bot. What remains up to the next resize is the unseen group.
    auto take = [&] { return config_->participantDefinitions[next++]; };
    for (int32_t i = 0; i < c.promotingWithPlayer; ++i) {
      Data_ZVM_Leagues_Participant bot(take());
      // The human's 260 and these bots' 255 are both past tier 1's 250, so they go up together.
      // 255 is also the mark by which the count below recognises these bots.
      bot.SetPoints(255);
      leagues_->sortedParticipantsInTier.push_back(bot);
    }
    for (int32_t i = 0; i < c.promotedAhead; ++i)
      leagues_->botsPromotedSeenByPlayer.push_back(take());
    for (int32_t i = 0; i < c.seen; ++i) leagues_->botsSeenByPlayer.push_back(take());
    config_->participantDefinitions.resize(next + static_cast<std::size_t>(c.poolSize));
    const auto promoted = leagues_->botsPromotedSeenByPlayer;
    const auto seen = leagues_->botsSeenByPlayer;
    leagues_->UpdateRanking();
    eng::LogCapture log;
    leagues_->UpdateLeaguesPromotionParticipantLogic();
    ASSERT_EQ(leagues_->humanPlayerCurrentLeagueTier, 2);
    int32_t fromPromoted = 0, fromSeen = 0, unseen = 0, special = 0, promoting = 0;
    for (const auto& p : leagues_->sortedParticipantsInTier) {
      if (p.isHumanPlayer) continue;
      if (p.uniqueId >= 900)
        ++special;
      else if (std::find(promoted.begin(), promoted.end(), p.participantDefinition) !=
               promoted.end())
        ++fromPromoted;
      else if (std::find(seen.begin(), seen.end(), p.participantDefinition) != seen.end())
        ++fromSeen;
      else if (p.currentPoints == 255)
        ++promoting;
      else
        ++unseen;
    }
    EXPECT_EQ(promoting, c.promotingWithPlayer);
    EXPECT_EQ(fromPromoted, c.expectPromoted);
    EXPECT_EQ(unseen, c.expectUnseen);
    EXPECT_EQ(fromSeen, c.expectSeen);
    EXPECT_EQ(special, 2);
    const auto size = static_cast<std::size_t>(1 + c.promotingWithPlayer + c.expectPromoted +
                                               c.expectUnseen + c.expectSeen + 2);
    EXPECT_EQ(leagues_->sortedParticipantsInTier.size(), size) << "a short tier stays short";
    for (const auto& p : leagues_->sortedParticipantsInTier) {
      if (p.isHumanPlayer || p.currentPoints == 255) continue;
      EXPECT_GE(p.currentPoints, 0);
      EXPECT_LT(p.currentPoints, 500) << "inside the new tier's range";
    }
    ASSERT_EQ(leagues_->activeLeaguesPlayers.size(), 2u);
    EXPECT_TRUE(leagues_->activeLeaguesPlayers[0].isHumanPlayer);
  }
}

TEST_F(LeagueStateTest, GamesOnlyEverFeedTheTierTheyArePlayedInAtItsTopAndBottomPlaces) {
  // Top and bottom of a tier: the winner of a tie is the human; a bot at the threshold leaves.
  struct Case {
    int32_t humanScore, botScore, humanPointsAfter;
  };
  for (const Case& c : {Case{100, 100, 30}, Case{99, 100, 0}, Case{101, 100, 30}}) {
    SetHumanPoints(0);
    Score human(c.humanScore, true), bot(c.botScore, false);
    leagues_->UpdateLeaguesPointsForGameResult({&human, &bot});
    EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), c.humanPointsAfter) << c.humanScore;
  }
  SetHumanPoints(50);
  // The id is read before the game, since completing it chooses new players. The human loses 20 of
  // its 50 points and stays in tier 0; only the bot leaves.
  const int32_t opponent = leagues_->activeLeaguesPlayers[1].uniqueId;
  for (auto& p : leagues_->sortedParticipantsInTier) {
    if (p.uniqueId == opponent) p.SetPoints(80);
  }
  PlayAGame(0, 200);  // the opponent reaches 110, above the threshold of 100
  for (const auto& p : leagues_->sortedParticipantsInTier) EXPECT_NE(p.uniqueId, opponent);
  EXPECT_EQ(leagues_->sortedParticipantsInTier.size(), 10u);
  ASSERT_FALSE(leagues_->botsPromotedSeenByPlayer.empty());
  EXPECT_EQ(leagues_->botsPromotedSeenByPlayer.back()->uniqueId, opponent);
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 0);
}

TEST_F(LeagueStateTest, DynamicDifficultyLowersTheTierGroupTheGamesArePlayedAt) {
  leagues_->dynamicDifficulty = true;
  // Groups: A (tiers 0-2), B (3-5), C (6), D (7-9).
  config_->tierDefinitions.resize(10);
  const char* groups[] = {"A", "A", "A", "B", "B", "B", "C", "D", "D", "D"};
  for (std::size_t i = 0; i < 10; ++i) config_->tierDefinitions[i].gemTier = groups[i];
  EXPECT_EQ(config_->GetGemTierStartingIndexes(), (std::vector<int32_t>{0, 3, 6, 7}));

  struct Step {
    bool won;
    int32_t groupAdjustment;
  };
  // Two losses in a row switch the adjustment on at one group down, and the next loss adds one
  // more. Each win takes a step back, from -2 to -1 to 0. The single loss after that leaves it at
  // 0, because the count towards activation has started over.
  const Step steps[] = {{false, 0}, {false, -1}, {false, -2}, {true, -1}, {true, 0}, {false, 0}};
  for (const Step& s : steps) {
    s.won ? leagues_->OnLeaguesGameWon() : leagues_->OnLeaguesGameLost();
    EXPECT_EQ(leagues_->dynamicDifficultyController.GetGroupAdjustment(), s.groupAdjustment);
  }

  struct Case {
    int32_t tier, lossesAfterActivation, playedAt;
  };
  const Case cases[] = {
      {4, 0, 1},  // B's second tier to A's second
      {5, 1, 2},  // two groups down from B: A, its third tier
      {6, 0, 5},  // C has one tier, B three: B's highest
      {7, 0, 6},  // D's first to the one tier of C
      {8, 3, 1},  // more groups down than exist: group 0
      {1, 0, 1},  // in the lowest group nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tier " << c.tier);
    leagues_->humanPlayerCurrentLeagueTier = c.tier;
    auto& controller = leagues_->dynamicDifficultyController;
    // The reset clears what the steps or the previous case left behind. Two losses then give -1
    // and each additional one another -1: tier 8 ends at -4, counted from D, the fourth of four
    // groups, so the group is held at A.
    controller = {};
    controller.OnLeaguesGameLost();
    controller.OnLeaguesGameLost();
    for (int32_t i = 0; i < c.lossesAfterActivation; ++i) controller.OnLeaguesGameLost();
    EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), c.playedAt);
    EXPECT_EQ(leagues_->GetCurrentLeagueTier(true),
              &config_->tierDefinitions[static_cast<std::size_t>(c.playedAt)]);
    EXPECT_EQ(leagues_->GetCurrentLeagueTierId(false), c.tier)
        << "the league's own rules keep the real tier";
    leagues_->dynamicDifficulty = false;
    EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), c.tier)
        << "a game without dynamic difficulty";
    leagues_->dynamicDifficulty = true;
  }
  ZVM::Leagues::Controller_ZVM_Leagues_Dynamic_Difficulty active;
  active.isDynamicDifficultyActive = true;
  EXPECT_EQ(active.GetTierAdjustment(0, Configuration_ZVM_Leagues()), 0) << "no tiers";
}

// A rating takes the name of the tier whose range it lies in: 499 is past 250 but short of 500, so
// it belongs to tier 2. Past the last threshold the top tier's name stays.
TEST_F(LeagueStateTest, TierNamesProgressAndTheHighestEarnedTier) {
  struct Case {
    int32_t highest;
    const char* name;
  };
  for (const Case& c : {Case{0, "Zero"}, Case{99, "Zero"}, Case{100, "One"}, Case{499, "Two"},
                        Case{500, "Three"}, Case{99999, "Three"}}) {
    leagues_->humanPlayerHighestRatingEarned = c.highest;
    EXPECT_EQ(leagues_->GetPlayerHighestEarnedTierName(), c.name) << c.highest;
  }
  leagues_->ResetPlayersHighestEarnedRating();
  leagues_->humanPlayerCurrentLeagueTier = 2;
  EXPECT_EQ(leagues_->GetCurrentLeagueTierName(false), "Two");
  EXPECT_EQ(leagues_->GetPreviousPointsToCompleteTier(), 250);
  EXPECT_EQ(leagues_->GetRequiredProgressForNextTier(), 500);
  SetHumanPoints(750);
  // The share is the points over the tier's whole threshold and not over its span from 250 to 500:
  // 250 / 500 is 0.5, and 750 / 500 is held at 1. A threshold of 0 gives 0 instead of a division
  // by zero.
  EXPECT_FLOAT_EQ(leagues_->GetPercentageProgressForNextTier(), 1.0f);
  SetHumanPoints(250);
  EXPECT_FLOAT_EQ(leagues_->GetPercentageProgressForNextTier(), 0.5f);
  config_->tierDefinitions[2]._pointsToCompleteTier = 0;
  EXPECT_FLOAT_EQ(leagues_->GetPercentageProgressForNextTier(), 0.0f);
  EXPECT_EQ(leagues_->humanPlayerHighestRatingEarned, 750)
      << "setting the human's points raises the highest";

  eng::LogCapture log;
  // An index without a tier is answered with the last tier's 1000 and an error in the log.
  EXPECT_EQ(leagues_->GetPointsRequiredToReachTier(9), 1000);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Requesting a tier that does not exist: 9."));
  config_->tierDefinitions.clear();
  EXPECT_EQ(leagues_->GetPlayerHighestEarnedTierName(), "");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unable to find tier name for this rating!"));
}

TEST_F(LeagueStateTest, TheNextOpponentIsRankedNearTheHumanBelowTierFourAndAnyoneAbove) {
  // The shuffles are seeded from the clock: let about two minutes pass between choices.
  auto ticks = std::make_shared<int64_t>(rt::DateTime::UtcNow().Ticks());
  // Each read moves the clock on by 1237940039 ticks of 100 nanoseconds, about 124 seconds. The
  // counter sits behind a shared pointer so that copies of the callback advance the same one.
  rt::DateTime::SetClock([ticks] { return *ticks += 1237940039; });
  // Six tiers make tier 5 the top one, so tiers 2 to 4 each have ten places. With four, tier 3
  // would hold 20 and the expected ranks would not fit.
  config_->tierDefinitions.resize(6);
  struct Case {
    int32_t tier;
    std::vector<int32_t> allowedRanks;
  };
  // The human ranked 6th: not the two places right above it.
  const Case cases[] = {
      {2, {1, 2, 3, 7, 8, 9, 10}}, {3, {1, 2, 3, 7, 8, 9, 10}}, {4, {1, 2, 3, 4, 5, 7, 8, 9, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    leagues_->humanPlayerCurrentLeagueTier = c.tier;
    KeepOnlyHuman();
    leagues_->AddBotsToLeaguesParticipantsUntilFull();
    int32_t points = 1000;
    for (auto& p : leagues_->sortedParticipantsInTier) {
      if (!p.isHumanPlayer) p.SetPoints(points -= 10);
    }
    SetHumanPoints(945);  // between the 5th and the 6th bot
    ASSERT_EQ(leagues_->humanPlayerParticipantData()->currentRankInTier, 6);
    std::vector<int32_t> seenRanks;
    // The ranks are compared as a whole set, so a missing one fails just like a forbidden one. Two
    // hundred draws over at most nine allowed ranks make it very unlikely that one does not turn
    // up.
    for (int32_t draw = 0; draw < 200; ++draw) {
      const auto players = leagues_->GetNewActiveLeaguesPlayers();
      ASSERT_EQ(players.size(), 2u);
      seenRanks.push_back(players[1].currentRankInTier);
    }
    std::sort(seenRanks.begin(), seenRanks.end());
    seenRanks.erase(std::unique(seenRanks.begin(), seenRanks.end()), seenRanks.end());
    EXPECT_EQ(seenRanks, c.allowedRanks);
  }
}

// The name is held twice, in the tier's record and in the copy in activeLeaguesPlayers. Both have
// to change, or the next game would still carry the old name.
TEST_F(LeagueStateTest, TheHumansNameIsSetWhereverItsRecordIsHeld) {
  leagues_->SetHumanPlayerName("Robin");
  EXPECT_EQ(leagues_->humanPlayerParticipantData()->name, "Robin");
  EXPECT_EQ(leagues_->activeLeaguesPlayers[0].name, "Robin");
  leagues_->uiManager->UpdateLeaguesAvatarUINickname("Robin");
  EXPECT_EQ(ui_->calls.back(), "nickname Robin");
}

TEST_F(LeagueStateTest, TheTopTiersLastBotIsExchangedOnTheScheduledSunday) {
  // Scheduling: the coming Sunday, a week ahead on a Sunday.
  struct Case {
    int day;  // of March 2026; the 1st is a Sunday
    int scheduledDay;
  };
  for (const Case& c : {Case{1, 8}, Case{4, 8}, Case{7, 8}}) {
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, c.day, 10, 0, 0, rt::DateTimeKind::Utc));
    leagues_->scheduledWeeklyGrandMasterBotReplacementDateTime = rt::DateTime();
    leagues_->ScheduleWeeklyGrandMasterBotReplacement();
    EXPECT_EQ(leagues_->scheduledWeeklyGrandMasterBotReplacementDateTime.Day(), c.scheduledDay)
        << c.day;
  }
  leagues_->humanPlayerCurrentLeagueTier = 3;
  KeepOnlyHuman();
  // 900 points keep the human off the last place, which a bot has to hold for the exchange. The
  // last case above left the clock on Saturday the 7th and the schedule on the 8th.
  SetHumanPoints(900);
  leagues_->AddBotsToLeaguesParticipantsUntilFull();
  leagues_->SetActivePlayers(leagues_->GetNewActiveLeaguesPlayers());
  const Data_ZVM_Leagues_Participant last = leagues_->sortedParticipantsInTier.back();
  ASSERT_FALSE(last.isHumanPlayer);
  leagues_->CheckForWeeklyGrandMasterTierBotReplacement();
  EXPECT_EQ(leagues_->sortedParticipantsInTier.back().uniqueId, last.uniqueId)
      << "before the Sunday";
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 8, 10, 0, 0, rt::DateTimeKind::Utc));
  // The clock has reached the scheduled 8th, so the last bot goes into botsSeenByPlayer, another
  // takes its place, and the next exchange is set for a week later, the 15th.
  leagues_->CheckForWeeklyGrandMasterTierBotReplacement();
  const Data_ZVM_Leagues_Participant& replaced = leagues_->sortedParticipantsInTier.back();
  EXPECT_NE(replaced.uniqueId, last.uniqueId);
  EXPECT_EQ(replaced.currentPoints, last.currentPoints) << "points and ranks stay";
  ASSERT_FALSE(leagues_->botsSeenByPlayer.empty());
  EXPECT_EQ(leagues_->botsSeenByPlayer.front()->uniqueId, last.uniqueId);
  EXPECT_EQ(leagues_->scheduledWeeklyGrandMasterBotReplacementDateTime.Day(), 15);
}

// ---- Restore links ----

class LeagueRestoreTest : public LeagueStateTest {
 protected:
  static std::string Link(const std::string& tier, const std::string& hash) {
    return "rollmere://open?lrst=" + tier + "&lrsth=" + hash;
  }
  static std::string Hash(const std::string& tier) { return KVX::KVXUtil::CalcMD5(tier + kSalt); }
  static constexpr const char* kSalt = "0a1b2c3d4e5f67";
};

TEST_F(LeagueRestoreTest, ALinkWithTheRightCheckLiftsThePlayerOnceAndOnlyUpwards) {
  Manager_ZVM_Leagues::SetRestoreMd5Salt(kSalt);
  leagues_->DoFirstUpdate();
  ASSERT_TRUE(leagues_->hasBeenInitialized);
  leagues_->humanPlayerCurrentLeagueTier = 1;
  SetHumanPoints(120);
  struct Case {
    const char* name;
    std::string url;
    int32_t tierAfter;
    const char* message;  // nullptr: nothing logged
  };
  // The cases share one manager, and the one that succeeds comes last, since it changes the tier
  // the others start from. The tiers 4, -1 and "two" carry their matching check, so they get past
  // the comparison and are stopped by the index validation. Links to the current or a lower tier
  // are ignored without a message.
  const Case cases[] = {
      {"a wrong check", Link("2", Hash("3")), 1,
       "Leagues restore hash code does not match. Leagues restore tier = 2, restore hash = "},
      {"no check", "rollmere://open?lrst=2", 1, nullptr},
      {"an empty check", Link("2", ""), 1, nullptr},
      {"no tier", "rollmere://open?lrsth=" + Hash(""), 1, nullptr},
      {"a tier past the last", Link("4", Hash("4")), 1,
       "Skipping Leagues Restore: Tier restore index invalid. Restore tier = 4."},
      {"a negative tier", Link("-1", Hash("-1")), 1,
       "Skipping Leagues Restore: Tier restore index invalid. Restore tier = -1."},
      {"not a number", Link("two", Hash("two")), 1,
       "Skipping Leagues Restore: Tier restore index invalid. Restore tier = two."},
      {"the current tier", Link("1", Hash("1")), 1, nullptr},
      {"a lower tier", Link("0", Hash("0")), 1, nullptr},
      {"the right check", Link("2", Hash("2")), 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int32_t> tierBefore = TierIds();
    eng::LogCapture log;
    leagues_->AttemptRestoreFromUrl(c.url);
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, c.tierAfter);
    if (c.tierAfter == 1) {
      EXPECT_EQ(TierIds(), tierBefore) << "the tier is left as it was";
      EXPECT_TRUE(leagues_->ShouldShowAdForDeal());
    }
    if (c.message != nullptr) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
    } else {
      EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Leagues")) << "nothing logged";
    }
  }
  EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), 250) << "where tier 2 starts";
  EXPECT_EQ(leagues_->sortedParticipantsInTier.size(), 10u);
  EXPECT_FALSE(leagues_->autoShowLeaguesInfoPopup);
  // After a restore the first call answers false and the next one true again, so asking uses the
  // answer up and the two lines cannot be swapped.
  EXPECT_FALSE(leagues_->ShouldShowAdForDeal());
  EXPECT_TRUE(leagues_->ShouldShowAdForDeal());
  for (const auto& p : leagues_->sortedParticipantsInTier) EXPECT_FALSE(p.isPromoting);
  Restart();
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 2) << "and it is saved";

  leagues_->humanPlayerCurrentLeagueTier = 3;
  // Restart built a manager that has not had its first update, and until then a link is only kept
  // waiting.
  leagues_->DoFirstUpdate();
  eng::LogCapture log;
  leagues_->AttemptRestoreFromUrl(Link("2", Hash("2")));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Skipping Leagues Restore: user is already at the max league tier."));
}

TEST_F(LeagueRestoreTest, WithoutASaltEveryLinkIsAMismatch) {
  leagues_->DoFirstUpdate();
  // One check is made with a salt this test never sets, the other is the plain MD5 of the tier.
  // Neither may pass, so without a salt no restore takes place.
  for (const std::string& salted : {Hash("2"), KVX::KVXUtil::CalcMD5("2")}) {
    eng::LogCapture log;
    leagues_->AttemptRestoreFromUrl(Link("2", salted));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Leagues restore hash code does not match."));
    EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 0);
  }
}

// The link is kept through an update that comes while the league is unavailable, and
// hasBeenInitialized stays false. The next update initializes the UI first and then carries the
// link out. Setting the tier back to 1 and updating again shows that the link was dropped after
// use, since a kept one would lift the player to tier 2 again.
TEST_F(LeagueRestoreTest, ALinkBeforeTheFirstUpdateWaitsForItAndNeverRunsWhileTheLeagueIsOff) {
  Manager_ZVM_Leagues::SetRestoreMd5Salt(kSalt);
  leagues_->AttemptRestoreFromUrl(Link("2", Hash("2")));
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 0);
  leagues_->available = false;
  leagues_->DoFirstUpdate();
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 0);
  EXPECT_FALSE(leagues_->hasBeenInitialized);
  leagues_->available = true;
  leagues_->DoFirstUpdate();
  EXPECT_EQ(ui_->calls.front(), "initialize");
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 2);
  EXPECT_TRUE(leagues_->hasBeenInitialized);
  leagues_->humanPlayerCurrentLeagueTier = 1;
  leagues_->DoFirstUpdate();
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 1) << "carried out once";
}

// ---- Sounds and call-outs that destroy the manager ----

class LeagueCallOutTest : public LeagueStateTest {
 protected:
  void SetUp() override {
    LeagueStateTest::SetUp();
    audio_ = eng::SceneObject::Create("Audio")->AddComponent<Audio>();
    hooks_ = std::make_shared<ZVM::Leagues::Hooks_ZVM_Leagues_Audio>();
    hooks_->nextButtonPressed = Hook("next");
    hooks_->newTierPopupSound = Hook("tier");
    hooks_->gainPointsSounds = {Hook("gain0"), Hook("gain1"), Hook("gain2")};
    leagues_->leaguesAudioHooks = hooks_;
  }
  // Lists the names of the sounds requested since the last call and then stops them, so the next
  // check starts from silence. Both lists are read because a request may still be waiting in
  // requestsToAdd when the test asks.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const auto* list : {&audio_->activeRequests(), &audio_->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) played.push_back(request->requestedHook->clip()->Name());
      }
    }
    audio_->StopAllAudio(false);
    return played;
  }

  Audio* audio_ = nullptr;
  std::shared_ptr<ZVM::Leagues::Hooks_ZVM_Leagues_Audio> hooks_;
};

TEST_F(LeagueCallOutTest, SoundsPlayTheirHookOrTheListEntryAndLogWhatIsMissing) {
  struct Case {
    LeaguesAudioType type;
    int32_t index;  // -2: a single sound
    bool repeatLast;
    std::vector<std::string> played;
    const char* message;
  };
  // A list type asked for as a single sound, or a single type asked for as a list, counts as
  // undefined. Within a list of three, index 7 plays the last entry only with repeatLast, while a
  // negative index or an empty list plays nothing even with it.
  const Case cases[] = {
      {LeaguesAudioType::NextButtonPressed, -2, false, {"next"}, nullptr},
      {LeaguesAudioType::GainPointsSounds, -2, false, {}, "Leagues | Audio hook undefined."},
      {LeaguesAudioType::HubWindowAppear, -2, false, {}, "Leagues | Audio hook undefined."},
      {LeaguesAudioType::GainPointsSounds, 1, false, {"gain1"}, nullptr},
      {LeaguesAudioType::GainPointsSounds, 7, true, {"gain2"}, nullptr},
      {LeaguesAudioType::GainPointsSounds, 7, false, {}, nullptr},
      {LeaguesAudioType::GainPointsSounds, -1, true, {}, nullptr},
      {LeaguesAudioType::LosePointsSounds, 0, true, {}, nullptr},
      {LeaguesAudioType::NextButtonPressed, 0, true, {}, "Leagues | Audio hook array undefined."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << c.index);
    eng::LogCapture log;
    c.index == -2 ? leagues_->PlayAudio(c.type)
                  : leagues_->PlayAudioIndex(c.type, c.index, c.repeatLast);
    EXPECT_EQ(Played(), c.played);
    if (c.message != nullptr) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
    }
  }
  leagues_->leaguesAudioHooks.reset();
  eng::LogCapture log;
  leagues_->PlayAudio(LeaguesAudioType::NextButtonPressed);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Leagues | Audio hooks are not defined."));
  EXPECT_TRUE(Played().empty());
}

TEST_F(LeagueCallOutTest, TheEndOfGameHubAndThePromotionPopupComeWithTheirSounds) {
  leagues_->OnEndGameFlowFinishedForLeaguesDeal();
  EXPECT_EQ(ui_->calls.back(), "end-of-game hub");
  EXPECT_EQ(Played(), (std::vector<std::string>{"next"}));
  // 120 points are past tier 0's 100, so the check finds a promotion that has not been carried
  // out. Played() stopped the earlier sound, so only the popup's is listed next.
  SetHumanPoints(120);
  leagues_->CheckForMissedPromotionFlow();
  EXPECT_EQ(ui_->calls.back(), "promotion popup");
  EXPECT_EQ(Played(), (std::vector<std::string>{"tier"}));
  leagues_->ShowLeaguesInfoPopupIfNeeded();
  EXPECT_EQ(ui_->calls.back(), "info popup");
  leagues_->OnLeaguesInfoPopupShown();
  ui_->calls.clear();
  leagues_->ShowLeaguesInfoPopupIfNeeded();
  EXPECT_TRUE(ui_->calls.empty());
}

// A call to the UI or for a sound may return into a manager that no longer exists, so the calling
// method must not touch its members after that. Each case destroys the manager from within one
// such call; those without a UI call do it through isAudioEnabled.
TEST_F(LeagueCallOutTest, ACallOutMayDestroyTheManager) {
  struct Case {
    const char* name;
    const char* destroyOn;  // a UI call; nullptr: the audio manager destroys it
    std::function<void(Leagues&)> act;
  };
  const Case cases[] = {
      {"initializing the UI", "initialize", [](Leagues& l) { l.DoFirstUpdate(); }},
      {"the promotion popup", "promotion popup",
       [](Leagues& l) {
         l.humanPlayerParticipantData()->SetPoints(120);
         l.UpdateLeaguesPromotionDataAndDisplayPopup();
       }},
      {"the hub refresh on reaching the top tier", "refresh hub",
       [](Leagues& l) {
         l.humanPlayerParticipantData()->SetPoints(5000);
         l.UpdateLeaguesPromotionDataAndDisplayPopup();
       }},
      {"a restore reaching the top tier", "refresh hub",
       [](Leagues& l) {
         // The first update has to come first, as a link before it would only wait. Going from
         // tier 0 straight to 3 reaches the top tier, which brings the hub refresh.
         l.DoFirstUpdate();
         l.AttemptRestoreFromUrl("x://?lrst=3&lrsth=" +
                                 KVX::KVXUtil::CalcMD5("3" + std::string("0a1b2c3d4e5f67")));
       }},
      {"the end-of-game hub", "end-of-game hub",
       [](Leagues& l) { l.OnEndGameFlowFinishedForLeaguesDeal(); }},
      {"the info popup", "info popup", [](Leagues& l) { l.ShowLeaguesInfoPopupIfNeeded(); }},
      {"the end-of-game sound", nullptr,
       [](Leagues& l) { l.OnEndGameFlowFinishedForLeaguesDeal(); }},
      {"the promotion sound", nullptr,
       [](Leagues& l) {
         l.humanPlayerParticipantData()->SetPoints(120);
         l.UpdateLeaguesPromotionDataAndDisplayPopup();
       }},
      {"a list sound", nullptr,
       [](Leagues& l) { l.PlayAudioIndex(LeaguesAudioType::GainPointsSounds, 9, true); }},
  };
  Manager_ZVM_Leagues::SetRestoreMd5Salt(std::string("0a1b2c3d4e5f67"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start replaces ui_ as well as the manager and brings no audio hooks, so the hooks, the
    // victim and the trigger are set again in each round.
    if (!leagues_) Start();
    leagues_->leaguesAudioHooks = hooks_;
    // leagues_ is a plain pointer and cannot show that its object is gone. The ObjPtr tests false
    // after the destruction, and leagues_ is nulled at the end of the round so that the next one
    // starts a new manager.
    const eng::ObjPtr<Leagues> alive(leagues_);
    ui_->victim = alive;
    ui_->destroyOn = c.destroyOn != nullptr ? c.destroyOn : "";
    audio_->victim = c.destroyOn == nullptr ? alive : eng::ObjPtr<Leagues>();
    c.act(*leagues_);
    EXPECT_FALSE(alive) << "the call-out destroyed the manager";
    audio_->victim = {};
    ui_->calls.clear();
    Played();
    leagues_ = nullptr;
  }
}

}  // namespace
