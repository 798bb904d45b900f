// What the results screen asks of the leagues: a player's placement points, the tier below
// the current one, the points tally badge's growth and text, the results header's two kinds
// of content and the burst promotion's gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"

namespace results_screen_leagues_test {

// Lets a test say whether the current deal is a league game; the placement, tier and participant
// logic is inherited.
class LeaguesManager final : public ZVM::Leagues::Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
  bool IsCurrentDealLeaguesGame() override { return leagueDeal; }
  bool leagueDeal = true;
};

// A player reduced to the two facts that ranking needs: the score, and whether it is the human,
// which settles a tie.
struct Player final : ZVM::Leagues::ZVMILeaguesPlayer {
  Player(int32_t v, bool human) : value(v), human(human) {}
  int32_t GetTotalScore() const override { return value; }
  bool IsHumanPlayer() const override { return human; }
  int32_t value;
  bool human;
};

class ResultsScreenLeaguesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Leagues")->AddComponent<LeaguesManager>();
    auto config = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    // Points are listed by finishing place: 30 for the first and -3 for the second, so losing
    // costs points.
    config->pointsForGamePlacement = {30, -3};
    // Three tiers, with indices 0 to 2, give a first tier with nothing below it and a last one
    // with two below it.
    config->tiers.resize(3);
    manager_->leaguesConfiguration = config;
    // The next game: the human, then its bot, as the game lists its players.
    ZVM::Leagues::Data_ZVM_Leagues_Participant human;
    human.uniqueId = 1;
    human.isHumanPlayer = true;
    ZVM::Leagues::Data_ZVM_Leagues_Participant bot;
    bot.uniqueId = 100;
    manager_->activeLeaguesPlayers = {human, bot};
  }
  eng::ObjPtr<LeaguesManager> manager_;
};

TEST_F(ResultsScreenLeaguesTest, APlayersPointsFollowItsPlacementAndTheHumanWinsTies) {
  struct Case {
    int human, bot;
    int humanPoints, botPoints;
  };
  // The first two cases swap the winner. In the third both have 45, and the human is placed first
  // and takes the 30, leaving -3 for the bot.
  for (const Case& c : {Case{50, 40, 30, -3}, Case{40, 50, -3, 30}, Case{45, 45, 30, -3}}) {
    Player human(c.human, true);
    Player bot(c.bot, false);
    // The list borrows the two players by pointer, and they outlive both calls in the same pass of
    // the loop.
    const std::vector<const ZVM::Leagues::ZVMILeaguesPlayer*> players{&human, &bot};
    EXPECT_EQ(manager_->GetPointsForPlayer(&human, players), c.humanPoints);
    EXPECT_EQ(manager_->GetPointsForPlayer(&bot, players), c.botPoints);
  }
  Player stranger(10, false);
  // A player who is not among those listed has no placement and gets 0, not the points of the last
  // place.
  EXPECT_EQ(manager_->GetPointsForPlayer(&stranger, {}), 0);
}

TEST_F(ResultsScreenLeaguesTest, ThePreviousTierIsOneBelowAndNeverBelowTheFirst) {
  manager_->humanPlayerCurrentLeagueTier = 0;
  // The result points into the configuration's own list, so the tests compare addresses and not
  // contents. From tier 0 it stays at tier 0, where going one lower would leave the list.
  EXPECT_EQ(manager_->GetPreviousLeagueTier(), &manager_->leaguesConfiguration->tiers[0]);
  manager_->humanPlayerCurrentLeagueTier = 2;
  EXPECT_EQ(manager_->GetPreviousLeagueTier(), &manager_->leaguesConfiguration->tiers[1]);
}

TEST_F(ResultsScreenLeaguesTest, TheTallyBadgeTakesTheOriginsPlaceGrowsAndShowsSignedPoints) {
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  auto* canvas = eng::SceneObject::Create("Canvas");
  // The badge measures rectangles in the UI root's space.
  struct RootPort final : KVX::KVXUIManagerPort {
    bool IsViewAnimating() override { return false; }
    bool OnAndroidBackButtonPressed() override { return false; }
    eng::LayoutRect* uiRoot() override { return root; }
    void DoUpdate(KVX::KVXTimeVals) override {}
    void DoFirstUpdate() override {}
    // Filled in after the object is made, because the canvas rectangle it refers to is added only
    // then.
    eng::LayoutRect* root = nullptr;
  } port;
  port.root = canvas->AddComponent<eng::LayoutRect>();
  // The slot keeps a function that refers to the local port, so it has to be emptied before this
  // test returns; the last line does that.
  KVX::KVXFrameworkManagerSlots::FillUI([&port] { return &port; });
  auto* originObject = eng::SceneObject::Create("Origin", canvas);
  // The badge must first copy this width of 40 and then grow to 60, which is one and a half times
  // as wide.
  originObject->AddComponent<eng::LayoutRect>()->SetSizeDelta({40.0f, 20.0f});
  auto* origin = originObject->AddComponent<eng::Image>();
  auto* badgeObject = eng::SceneObject::Create("Badge", canvas);
  auto* badgeRect = badgeObject->AddComponent<eng::LayoutRect>();
  auto* badge = badgeObject->AddComponent<ZVM::Leagues::Badge_ZVM_Leagues_Points_Tally>();
  badge->badgeImage = badgeObject->AddComponent<eng::Image>();
  badge->pointsLabel = eng::SceneObject::Create("Points", badgeObject)->AddComponent<eng::Label>();
  badgeObject->SetActive(false);
  // Created after the badge, so the badge is not the last child until it is forced to the top.
  eng::SceneObject::Create("Sibling", canvas);
  badge->InitiateBadgeTransitionWithOriginImage(origin);
  EXPECT_TRUE(badgeObject->ActiveSelf());
  EXPECT_FLOAT_EQ(badgeRect->SizeDelta().x, 40.0f);
  // No time passes in this first update, so the growth is measured over the 14 steps of 0.05 that
  // follow, 0.7 seconds in all.
  tweens->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  for (int i = 0; i < 14; ++i) tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_NEAR(badgeRect->SizeDelta().x, 60.0f, 1e-3f);
  // One value of each sign: a plus is added only above zero, the minus comes with the number, and
  // 0 stands without a sign.
  for (int points : {5, -3, 0}) {
    badge->SetPointsTallyBadgePoints(points);
    EXPECT_EQ(badge->pointsLabel->Text(), points == 5 ? "+5" : points == -3 ? "-3" : "0");
  }
  badge->ForcePointsTallyBadgeToTop();
  EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1), badgeObject);
  KVX::KVXFrameworkManagerSlots::FillUI(nullptr);
}

TEST_F(ResultsScreenLeaguesTest, TheHeaderShowsTheLeagueContentOnlyForALeagueDeal) {
  for (bool league : {true, false}) {
    manager_->leagueDeal = league;
    // Each pass builds a new header, so a text left by the league pass cannot be mistaken for one
    // set by the other.
    auto* object = eng::SceneObject::Create("Header");
    auto* header = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header>();
    header->leaguesContent = eng::SceneObject::Create("League", object);
    header->defaultContent = eng::SceneObject::Create("Default", object);
    header->leaguesSubHeaderLabel =
        eng::SceneObject::Create("Sub", header->leaguesContent.Get())->AddComponent<eng::Label>();
    header->headerLabel =
        eng::SceneObject::Create("Plain", header->defaultContent.Get())->AddComponent<eng::Label>();
    header->Populate(nullptr);
    header->SetHeaderLabel("ZVM_YOU_WON");
    // Exactly one label receives the text and the other stays empty. No separate league content is
    // attached here, so the league text goes to the header's own sub-header label.
    EXPECT_EQ(header->leaguesSubHeaderLabel->Text(), league ? "ZVM_YOU_WON" : "");
    EXPECT_EQ(header->headerLabel->Text(), league ? "" : "ZVM_YOU_WON");
  }
}

TEST_F(ResultsScreenLeaguesTest, TheLeagueContentShowsTheTierLastSeenAndTheArrowsSwitchPages) {
  auto* object = eng::SceneObject::Create("Header");
  auto* header = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header>();
  header->defaultContent = eng::SceneObject::Create("Default", object);
  header->headerLabel =
      eng::SceneObject::Create("Plain", header->defaultContent.Get())->AddComponent<eng::Label>();
  auto* contentObject = eng::SceneObject::Create("League", object);
  auto* content =
      contentObject->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header_Content>();
  content->leaguesHeaderLabel =
      eng::SceneObject::Create("Title", contentObject)->AddComponent<eng::Label>();
  content->leaguesSubHeaderLabel =
      eng::SceneObject::Create("Outcome", contentObject)->AddComponent<eng::Label>();
  // With this content attached, the title and the outcome are written to its labels, unlike in the
  // test above, where the header held the sub-header label itself.
  header->leaguesHeaderContent = content;
  header->leftArrowButton =
      eng::SceneObject::Create("Left", object)->AddComponent<KVX::KVXTMPButton>();
  header->rightArrowButton =
      eng::SceneObject::Create("Right", object)->AddComponent<KVX::KVXTMPButton>();
  auto& tiers = manager_->leaguesConfiguration->tiers;
  tiers[0].tierTitle =
      KVX::Localization::LocString(KVX::Localization::LocKeyFromName("ZVM_NUMBER_STRING_ONE"));
  tiers[1].tierTitle =
      KVX::Localization::LocString(KVX::Localization::LocKeyFromName("ZVM_NUMBER_STRING_TWO"));
  // Tier 1 has a different title from the tier below, so the title shown tells which of the two
  // was chosen.
  manager_->humanPlayerCurrentLeagueTier = 1;
  ZVM::Leagues::Data_ZVM_Leagues_Participant human(true, 120, "Me", 1, "");
  human.isPromoting = true;
  // The list holds a copy of the participant, so the later change to isPromoting has to be made on
  // the list's entry and not on the local variable.
  manager_->sortedParticipantsInTier = {human};
  std::vector<bool> pages;
  // The callback records which way each page switch went, true for left, and the whole sequence is
  // compared once at the end.
  header->Populate([&](bool left) { pages.push_back(left); });
  EXPECT_TRUE(contentObject->ActiveSelf());
  EXPECT_FALSE(header->defaultContent->ActiveSelf());
  EXPECT_EQ(content->leaguesHeaderLabel->Text(),
            KVX::Localization::LocStringExtentions::Get(tiers[0].tierTitle))
      << "the tier below while promoting";
  header->SetHeaderLabel("won");
  EXPECT_EQ(content->leaguesSubHeaderLabel->Text(), "won");
  EXPECT_TRUE(header->HasArrowButtons());
  // After Populate only the left arrow is offered. Once it has been pressed and interaction is
  // enabled again, the left one is hidden instead.
  EXPECT_FALSE(header->rightArrowButton->GetSceneObject()->ActiveSelf());
  header->leftArrowButton->Press();
  header->SetArrowButtonInteraction(true);
  EXPECT_FALSE(header->leftArrowButton->GetSceneObject()->ActiveSelf());
  header->rightArrowButton->Press();
  // A switch asked for by a controller goes through the same callback as the buttons, which gives
  // the third entry: left, right, left.
  header->ControllerSwitchPage(true);
  EXPECT_EQ(pages, (std::vector<bool>{true, false, true}));
  manager_->sortedParticipantsInTier[0].isPromoting = false;
  // Populating the same header again must replace the title: without a promotion it is that of the
  // current tier, index 1. The null callback is allowed too.
  header->Populate(nullptr);
  EXPECT_EQ(content->leaguesHeaderLabel->Text(),
            KVX::Localization::LocStringExtentions::Get(tiers[1].tierTitle));
}

}  // namespace results_screen_leagues_test
