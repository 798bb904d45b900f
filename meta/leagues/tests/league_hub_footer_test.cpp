// The hub's footer (play resumes or deals), the tier header and the tier badge, on a real
// league manager with the shipped translation tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"

namespace league_hub_footer_test {

using KVX::Localization::LocKeyFromName;
using KVX::Localization::LocString;
using ZVM::Leagues::Badge_ZVM_Leagues;
using ZVM::Leagues::Configuration_ZVM_Leagues;
using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Manager_ZVM_Leagues;
using ZVM::Leagues::View_ZVM_Leagues_Hub_Next_Game;

// The update and storage overrides do nothing, so the tier data a test sets by hand changes only
// through the calls under test. Resume, deal and cash refresh are recorded in call order instead
// of reaching the real game.
class FooterLeagues final : public Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
  // This one answer picks the branch play takes: true leads to ResumeGame, false to
  // DealNextLeaguesGame followed by the cash refresh.
  bool IsLeaguesGameActive() override { return gameActive; }
  void ResumeGame() override {
    calls.push_back("resume");
    // The entry goes in before the hook runs, because the hook may copy `calls` and then destroy
    // this manager. The test for an empty hook matters too: calling an empty std::function throws.
    if (onStart) onStart();
  }
  void DealNextLeaguesGame() override {
    calls.push_back("deal");
    if (onStart) onStart();
  }
  void RefreshCashBubble() override { calls.push_back("cash"); }

  bool gameActive = false;
  std::vector<std::string> calls;
  std::function<void()> onStart;
};

// Looks a key up in the same tables the views use, so an expected text follows the shipped wording
// instead of repeating it.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(LocKeyFromName(key));
}

class LeagueHubFooterTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    Build();
  }

  // A league manager with four tiers and a footer with its status and play button.
  void Build() {
    leagues = eng::SceneObject::Create("Leagues")->AddComponent<FooterLeagues>();
    auto configuration = std::make_shared<Configuration_ZVM_Leagues>();
    // Each role borrows a different key, which is how a test tells ready, resume and waiting
    // apart; the key's own name says nothing about the role.
    configuration->nextGameReadyStatusText = LocString(LocKeyFromName("ZVM_PLAY_NOW"));
    configuration->nextGameResumeStatusText = LocString(LocKeyFromName("ZVM_NUMBER_STRING_TWO"));
    configuration->nextGameWaitingStatusText = LocString(LocKeyFromName("ZVM_NO_THANKS"));
    configuration->nextGameResumeButtonText = LocString(LocKeyFromName("ZVM_NUMBER_STRING_ONE"));
    configuration->hubNextTierRequiredPointsText = LocString(LocKeyFromName("ZVM_TOP_NUM"));
    configuration->hubNextTierFinalTierText = LocString(LocKeyFromName("ZVM_MORE_GAMES"));
    const char* titles[] = {"ZVM_NUMBER_STRING_SIX", "ZVM_NUMBER_STRING_SEVEN",
                            "ZVM_NUMBER_STRING_EIGHT", "ZVM_NUMBER_STRING_NINE"};
    // Only 1250 is long enough to need a thousands separator in the header. The last tier's 400
    // does not show, since the top tier has no next target.
    const int32_t thresholds[] = {100, 200, 1250, 400};
    for (int i = 0; i < 4; ++i) {
      configuration->tierDefinitions.emplace_back();
      configuration->tierDefinitions.back().tierTitle = LocString(LocKeyFromName(titles[i]));
      configuration->tierDefinitions.back()._pointsToCompleteTier = thresholds[i];
      configuration->tierDefinitions.back().baseSprite = Sprite();
    }
    leagues->leaguesConfiguration = configuration;
    // The human's earlier values lag behind the current ones: 10 against 30 points and 4th against
    // 2nd place, with the promotion still flagged. The resume test sees all three brought up to
    // date.
    Data_ZVM_Leagues_Participant human(true, 30, "Me", 1, "");
    human.previousPoints = 10;
    human.currentRankInTier = 2;
    human.previousRankInTier = 4;
    human.isPromoting = true;
    leagues->sortedParticipantsInTier = {Data_ZVM_Leagues_Participant(false, 50, "Bot", 200, ""),
                                         human};

    root = eng::SceneObject::Create("Footer");
    footer = root->AddComponent<View_ZVM_Leagues_Hub_Next_Game>();
    footer->leagueGameStatusContainer = eng::SceneObject::Create("Status", root);
    footer->leagueGameStatusLabel = footer->leagueGameStatusContainer->AddComponent<eng::Label>();
    auto* play = eng::SceneObject::Create("Play", root);
    footer->buttonPlay = play->AddComponent<KVX::KVXTMPButton>();
    footer->buttonPlay->label = eng::SceneObject::Create("Label", play)->AddComponent<eng::Label>();
    footer->leagueGameStatusContainer->SetActive(false);
    // These handles turn false when their object is destroyed, while the raw pointers beside them
    // would dangle. The rebuild loop asks the manager's handle before touching it.
    rootAlive = root;
    leaguesAlive = leagues;
  }

  static eng::SpritePtr Sprite() {
    return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  }
  std::string Status() const { return footer->leagueGameStatusLabel->Text(); }

  FooterLeagues* leagues = nullptr;
  eng::SceneObject* root = nullptr;
  View_ZVM_Leagues_Hub_Next_Game* footer = nullptr;
  eng::ObjPtr<eng::SceneObject> rootAlive;
  eng::ObjPtr<FooterLeagues> leaguesAlive;
};

TEST_F(LeagueHubFooterTest, PlayResumesAGameInProgressAndLetsThePointsCatchUp) {
  leagues->gameActive = true;
  int dismissed = 0;
  footer->dismissRootViewAction = [&] { ++dismissed; };
  footer->Populate();
  EXPECT_TRUE(footer->leagueGameStatusContainer->ActiveSelf());
  EXPECT_EQ(Status(), Text("ZVM_NUMBER_STRING_TWO"));
  EXPECT_EQ(footer->buttonPlay->label->Text(), Text("ZVM_NUMBER_STRING_ONE"));
  footer->buttonPlay->Press();
  EXPECT_EQ(dismissed, 1);
  // The whole list is compared, so a resume that also dealt or refreshed the cash would fail here.
  EXPECT_EQ(leagues->calls, (std::vector<std::string>{"resume"}));
  const Data_ZVM_Leagues_Participant* human = leagues->humanPlayerParticipantData();
  EXPECT_EQ(human->previousPoints, 30);
  EXPECT_EQ(human->previousRankInTier, 2);
  EXPECT_FALSE(human->isPromoting);
}

TEST_F(LeagueHubFooterTest, PlayWithoutAGameInProgressDealsAndRefreshesTheCashDisplay) {
  footer->Populate();
  EXPECT_EQ(Status(), Text("ZVM_PLAY_NOW"));
  footer->buttonPlay->Press();
  EXPECT_EQ(leagues->calls, (std::vector<std::string>{"deal", "cash"}));
}

TEST_F(LeagueHubFooterTest, AWaitingFooterIgnoresTaps) {
  footer->Populate();
  // Waiting changes the status text and makes the button ignore presses. Lifting it brings back
  // the text for the current game state without another Populate.
  footer->SetIsWaiting(true);
  EXPECT_EQ(Status(), Text("ZVM_NO_THANKS"));
  footer->buttonPlay->Press();
  EXPECT_TRUE(leagues->calls.empty());
  footer->SetIsWaiting(false);
  EXPECT_EQ(Status(), Text("ZVM_PLAY_NOW"));
  footer->buttonPlay->Press();
  EXPECT_EQ(leagues->calls, (std::vector<std::string>{"deal", "cash"}));
}

// Closing the hub or starting the game may destroy the footer, the league manager or both.
TEST_F(LeagueHubFooterTest, PlaySurvivesTheFooterOrTheManagerGoingAwayInsideIt) {
  struct Case {
    const char* name;
    bool destroyFooterOnDismiss;
    bool destroyManagerOnStart;
    // The expected calls end at the deal when the manager dies in it, because the cash refresh
    // that follows has no manager left to go to.
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"footer destroyed by the hub's close", true, false, {"deal", "cash"}},
      {"manager destroyed by the deal", false, true, {"deal"}},
      {"both", true, true, {"deal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::DestroyImmediate(rootAlive);
    // A case that destroyed the manager in the previous pass leaves nothing to destroy here, hence
    // the check.
    if (leaguesAlive) eng::DestroyImmediate(leaguesAlive->GetSceneObject());
    Build();
    // Kept outside the manager, whose own `calls` list is gone once the deal destroys it.
    std::vector<std::string> seen;
    FooterLeagues* manager = leagues;
    eng::SceneObject* footerObject = root;
    if (c.destroyFooterOnDismiss)
      footer->dismissRootViewAction = [footerObject] { eng::DestroyImmediate(footerObject); };
    if (c.destroyManagerOnStart) {
      manager->onStart = [manager, &seen] {
        // Copied before the destruction on the next line, which takes the list and this hook's
        // owner with it.
        seen = manager->calls;
        eng::DestroyImmediate(manager->GetSceneObject());
      };
    }
    footer->Populate();
    // Held through a handle because the press may destroy the button along with its parent, the
    // footer; the last check reads whether it did.
    const eng::ObjPtr<KVX::KVXTMPButton> play(footer->buttonPlay.Get());
    play->Press();
    if (!c.destroyManagerOnStart) seen = manager->calls;
    EXPECT_EQ(seen, c.calls);
    EXPECT_EQ(static_cast<bool>(play), !c.destroyFooterOnDismiss);
  }
}

TEST_F(LeagueHubFooterTest, TheTierHeaderShowsTheTitleAndThePointsTargetOrTheTopTierText) {
  auto* object = eng::SceneObject::Create("Tier");
  auto* header = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Player_Tier>();
  header->leagueTierLabel = eng::SceneObject::Create("Title", object)->AddComponent<eng::Label>();
  header->leagueTierProgressLabel =
      eng::SceneObject::Create("Progress", object)->AddComponent<eng::Label>();
  // Tiers count from zero, so 2 is the third of four, with 1250 points to complete. The header is
  // given no manager and reads the one the fixture made.
  leagues->humanPlayerCurrentLeagueTier = 2;
  header->Populate();
  EXPECT_EQ(header->leagueTierLabel->Text(), Text("ZVM_NUMBER_STRING_EIGHT"));
  EXPECT_EQ(header->leagueTierProgressLabel->Text(), "Top 1,250");
  // Index 3 is the last tier, so the final text replaces the points target although that tier has
  // a threshold of 400.
  leagues->humanPlayerCurrentLeagueTier = 3;
  header->Populate();
  EXPECT_EQ(header->leagueTierLabel->Text(), Text("ZVM_NUMBER_STRING_NINE"));
  EXPECT_EQ(header->leagueTierProgressLabel->Text(), Text("ZVM_MORE_GAMES"));
}

TEST_F(LeagueHubFooterTest, TheBadgeLaysTheTierSpritesOutByTheirCount) {
  auto* object = eng::SceneObject::Create("Badge");
  auto* badge = object->AddComponent<Badge_ZVM_Leagues>();
  badge->leagueTierBadgeBase = eng::SceneObject::Create("Base", object)->AddComponent<eng::Image>();
  badge->leagueTierBadgePrize =
      eng::SceneObject::Create("Prize", object)->AddComponent<eng::Image>();
  badge->leagueTierBadgeLaurel =
      eng::SceneObject::Create("Laurel", object)->AddComponent<eng::Image>();
  // A reference into the manager's own configuration, so the sprites added below are what the
  // badge reads: tier 0 has a base only, tier 1 all three, tier 2 base and laurel.
  auto& tiers = leagues->leaguesConfiguration->tierDefinitions;
  tiers[1].prizeSprite = Sprite();
  tiers[1].laurelSprite = Sprite();
  tiers[2].laurelSprite = Sprite();

  badge->SetUpLeagueBadgeIcon(leagues, 0);
  EXPECT_EQ(badge->leagueTierBadgeBase->GetSprite(), tiers[0].baseSprite);
  EXPECT_FALSE(badge->leagueTierBadgePrize->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(badge->leagueTierBadgeLaurel->GetSceneObject()->ActiveSelf());

  badge->SetUpLeagueBadgeIcon(leagues, 1);
  EXPECT_EQ(badge->leagueTierBadgeBase->GetSprite(), tiers[1].baseSprite);
  EXPECT_EQ(badge->leagueTierBadgePrize->GetSprite(), tiers[1].prizeSprite);
  EXPECT_EQ(badge->leagueTierBadgeLaurel->GetSprite(), tiers[1].laurelSprite);
  // Tier 0 hid both images, so this call has to switch them on again, not just set their sprites.
  EXPECT_TRUE(badge->leagueTierBadgePrize->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(badge->leagueTierBadgeLaurel->GetSceneObject()->ActiveSelf());

  // Base and laurel without a prize: the laurel takes the prize image's place.
  badge->SetUpLeagueBadgeIcon(leagues, 2);
  EXPECT_EQ(badge->leagueTierBadgePrize->GetSprite(), tiers[2].laurelSprite);
  EXPECT_TRUE(badge->leagueTierBadgePrize->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(badge->leagueTierBadgeLaurel->GetSceneObject()->ActiveSelf());

  // A tier past the list, or no manager: the badge stays as it is.
  badge->SetUpLeagueBadgeIcon(leagues, 9);
  badge->SetUpLeagueBadgeIcon(nullptr, 0);
  // Tier 2's base is still there; had the call without a manager cleared the badge or applied tier
  // 0, this would differ.
  EXPECT_EQ(badge->leagueTierBadgeBase->GetSprite(), tiers[2].baseSprite);
}

}  // namespace league_hub_footer_test
