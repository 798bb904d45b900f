// The game results screen over a running standard match: a results layout with both score
// boxes, the score copies and a trophy clip of 1 s, shown through the dice UI manager in the
// end-of-game flow (presentation 0.2 s) and run frame by frame.
#include "games/dice/screens/flow/controller_game_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"
#include "meta/leagues/tests/participant_names.h"

namespace flow_game_results_test {

using KVX::KVXLayout;
using Rollmere::Box_Results_Score;
using Rollmere::Controller_Game_Results;
using Rollmere::Elements_Game_Results;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// Writes down which hub call the results screen makes, and opens nothing. The two ways to the hub
// give different entries, so a test can tell the end-of-game path from the plain one.
class HubUI final : public ZVM::Leagues::Manager_ZVM_Leagues_UI {
 public:
  void ShowLeaguesHubUI(bool withEndOfGameAnimations) override {
    calls->push_back(withEndOfGameAnimations ? "Hub(anim)" : "Hub");
  }
  void ShowHubForEndOfGame() override { calls->push_back("HubForEndOfGame"); }
  std::vector<std::string>* calls = nullptr;
};

eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

// Each box takes half the height from y upwards: 0.5 gives the upper half, 0.5 to 1.0, and 0.0 the
// lower. The tests read the lower anchor to see whether two boxes changed places.
Box_Results_Score* Box(eng::SceneObject* parent, const char* name, float y) {
  auto* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetAnchorMin({0.0f, y});
  rect->SetAnchorMax({1.0f, y + 0.5f});
  auto* box = object->AddComponent<Box_Results_Score>();
  box->totalScoreText = Text(object, "Total");
  box->avatar = eng::SceneObject::Create("Avatar", object)->AddComponent<eng::Image>();
  box->gleamEffectImage = eng::SceneObject::Create("Gleam", object)->AddComponent<eng::Image>();
  box->leaguesPointsContainer = eng::SceneObject::Create("Points", object);
  box->leaguesPointsBadge = eng::SceneObject::Create("Badge", box->leaguesPointsContainer.Get())
                                ->AddComponent<eng::Image>();
  box->leaguesPointsLabel = Text(box->leaguesPointsContainer.Get(), "PointsText");
  return box;
}

// Starts a real match with an opponent, then sends the hub's calls and one UI line into a single
// list, so that tests can check their order as well as their presence.
class GameResultsTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    statistics.numStandardGamesEverDealt = 1;
    statistics.numGamesEverDealt = 1;
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    // The points by place, first then second. They appear in the score boxes as "+3" and "-3".
    leagues->leaguesConfiguration->pointsForGamePlacement = {3, -3};
    hub = std::make_shared<HubUI>();
    hub->calls = &calls;
    leagues->uiManager = hub;
    // Only this one line is let through. The tests compare the whole list, so any other recorded
    // line would make them fail.
    ui->SetRecorder([this](const std::string& line) {
      if (line == "SetUIForNoGameInProgress") calls.push_back(line);
    });
    // Two sprites cut from one texture stand for the two trophies. Only their identity matters,
    // since the tests compare pointers.
    const auto texture = std::make_shared<eng::Texture2D>(8, 8);
    first = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
    second = eng::Sprite::Create(texture, eng::Rect(4, 4, 4, 4));
    // The two sides' pictures: the user's chosen avatar and the opponent bot's.
    pictures = std::make_unique<match_test_support::AvatarPictures>();
    me = pictures->me;
    bot = pictures->bot;
    // The definition carries the index of the opponent just played, which is known only after the
    // deal, so this has to follow DealNextGame.
    leagues->leaguesConfiguration->participantDefinitions.push_back(
        std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_Participant>(
            leagues_test_support::ParticipantName(0), driver->mostRecentLeaguesOpponentPlayedIndex,
            "Avatars/Bot"));
  }
  void TearDown() override {
    // The pictures are let go while the match they were set up over still exists.
    pictures.reset();
    MatchRun::TearDown();
  }

  // Fills every slot, so the game is over, and lets Chance make up the difference. The rest is
  // measured with the game's own scoring, so whatever it adds is included: if the other slots come
  // to 12, a total of 200 puts 188 in Chance. A total of 0 makes Chance negative, and the sum
  // still comes to 0.
  void SetTotals(int player, int opponent) {
    for (auto [model, total] : {std::pair{driver->humanGameModel(), player},
                                std::pair{driver->opponentGameModel(), opponent}}) {
      for (auto& entry : model->allScoreSlots)
        entry.slot.scoredValue = entry.slotType == T::BonusQuintzo ? 0 : 1;
      // Set to zero before the sum is taken; otherwise Chance would be counted once in the rest
      // and again in the total.
      model->allScoreSlots[static_cast<size_t>(model->GetIndexFromSlotType(T::Chance))]
          .slot.scoredValue = 0;
      const int rest = Rollmere::Scoring_Roll_Mere::GetTotalScore(model);
      model->allScoreSlots[static_cast<size_t>(model->GetIndexFromSlotType(T::Chance))]
          .slot.scoredValue = total - rest;
    }
  }

  // Builds a results screen with one layout, initialised but not shown. The flag decides whether
  // it acts as part of the end-of-game flow, with its sequence, or as a plain screen.
  Controller_Game_Results* Make(bool endOfGameFlow) {
    auto* root = eng::SceneObject::Create("Results");
    root->AddComponent<eng::LayoutRect>();
    auto* results = root->AddComponent<Controller_Game_Results>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    layouts->SetActive(false);
    auto* object = eng::SceneObject::Create("Phone", layouts);
    object->AddComponent<eng::LayoutRect>();
    auto* layout = object->AddComponent<Elements_Game_Results>();
    layout->_layoutType = kPhonePortrait;
    layout->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
    auto* header = eng::SceneObject::Create("Header", object)
                       ->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Results_Header>();
    header->leaguesContent = eng::SceneObject::Create("League", header->GetSceneObject());
    header->leaguesSubHeaderLabel = Text(header->leaguesContent.Get(), "Sub");
    layout->headerView = header;
    layout->playerScoreDummy = eng::SceneObject::Create("PlayerCopy", object);
    layout->playerScoreDummyText = Text(layout->playerScoreDummy.Get(), "Text");
    layout->opponentScoreDummy = eng::SceneObject::Create("OpponentCopy", object);
    layout->opponentScoreDummyText = Text(layout->opponentScoreDummy.Get(), "Text");
    layout->headerDummyRoot = eng::SceneObject::Create("HeaderCopy", object);
    // The pairs hold addresses of the layout's fields, so that one loop can fill both avatar
    // views.
    for (auto [view, name] : {std::pair{&layout->headerDummyPlayerAvatar, "PlayerAvatar"},
                              std::pair{&layout->headerDummyOpponentAvatar, "OpponentAvatar"}}) {
      auto* avatarObject = eng::SceneObject::Create(name, layout->headerDummyRoot.Get());
      *view = avatarObject->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar>();
      (*view)->avatarIcon = avatarObject->AddComponent<eng::Image>();
    }
    layout->headerDummyOpponentScore = Text(layout->headerDummyRoot.Get(), "OpponentScore");
    // The screen sets these parameters on the header copy. The player's turn starts as true, so a
    // false seen later was set by the screen, and a true seen later was left alone.
    auto turns = std::make_shared<eng::AnimatorController>("Turns");
    turns->AddState("Idle", nullptr);
    turns->AddBool("IsSinglePlayer", false);
    turns->AddBool("IsPlayerTurn", true);
    layout->headerDummyTurnAnimator = layout->headerDummyRoot->AddComponent<eng::Animator>();
    layout->headerDummyTurnAnimator->SetRuntimeAnimatorController(turns);
    auto* next = eng::SceneObject::Create("Next", object);
    layout->nextButton = next->AddComponent<KVX::KVXTMPButton>();
    layout->nextButton->label = Text(next, "Label");
    layout->trophyImage = eng::SceneObject::Create("Trophy", object)->AddComponent<eng::Image>();
    layout->trophyDefaultFastMaterial = fastMaterial;
    layout->victoryParticles =
        eng::SceneObject::Create("Victory", object)->AddComponent<eng::ParticleSystem>();
    // Kept from starting by itself, so the particles play only once the screen starts them, and
    // the frame in which that happens can be measured.
    layout->victoryParticles->Main().playOnAwake = false;
    auto* clipHolder = layout->trophyImage->GetSceneObject()->AddComponent<eng::Animation>();
    auto clip = std::make_shared<eng::AnimationClip>("Trophy");
    // The length of the clip matters more than its motion: it runs for 1 s, and the times expected
    // of the score copies include that second.
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 0, 1.0f, 1));
    clipHolder->SetClip(clip);
    layout->trophyAnimation = clipHolder;
    layout->godRayGroup = eng::SceneObject::Create("Rays", object);
    layout->playerScoreBox = Box(object, "PlayerBox", 0.5f);
    layout->opponentScoreBox = Box(object, "OpponentBox", 0.0f);
    layout->firstPlaceTrophy = first;
    layout->secondPlaceTrophy = second;
    results->layoutPrefabs.emplace_back(layout);
    results->Init(kPhonePortrait, KVXLayout());
    results->SetDisplayContext(endOfGameFlow);
    // Replaces the prompt with a counter whose answer the test chooses. True means that the prompt
    // takes over, so Next does not go on to the hub.
    results->endGamePrompt = [this](bool) {
      ++prompts;
      return promptShows;
    };
    return results;
  }
  Elements_Game_Results* Shown(Controller_Game_Results* results) const {
    return results->currentlyDisplayedElement();
  }

  std::shared_ptr<HubUI> hub;
  std::vector<std::string> calls;
  eng::SpritePtr first, second, me, bot;
  const std::shared_ptr<eng::Material> fastMaterial = std::make_shared<eng::Material>("Fast");
  std::unique_ptr<match_test_support::AvatarPictures> pictures;
  int prompts = 0;
  bool promptShows = false;
};

// With a presentation of 0.2 s the trophy comes at 0.2 s and its clip ends at 1.2 s. The
// opponent's copy lands 2.5 s later, at 3.7 s, and the player's at 4.7 s. A tie is treated as a
// win in everything but the header text.
TEST_F(GameResultsTest, TheCopiesLandAfterThePresentationAndTheTrophyWithTheirTotals) {
  struct Case {
    const char* name;
    int player, opponent;
    const char* header;
    bool firstTrophy, rays, playerGleams, swapped;
    const char* playerPoints;
    const char* opponentPoints;
  };
  const Case cases[] = {
      {"a win", 200, 150, "ZVM_YOU_WON", true, true, true, false, "+3", "-3"},
      {"a tie", 180, 180, "ROLLMERE_GAME_END_TIE", true, true, true, false, "+3", "-3"},
      {"a loss", 150, 200, "ROLLMERE_RESULTS_HEADER_LOSS", false, false, false, true, "-3", "+3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTotals(c.player, c.opponent);
    eng::ObjPtr<Controller_Game_Results> results(Make(true));
    ui->ShowView(results.Get(), nullptr, nullptr, true, false);
    Elements_Game_Results* shown = Shown(results.Get());
    EXPECT_EQ(shown->nextButton->label->Text(), Loc("ZVM_NEXT"));
    // The fast material is for second place only, so it must be on the trophy exactly when the
    // player lost.
    EXPECT_EQ(shown->trophyImage->GetMaterial() == fastMaterial, !c.firstTrophy);
    EXPECT_EQ(shown->playerScoreBox->avatar->GetSprite(), me);
    EXPECT_EQ(shown->headerDummyPlayerAvatar->avatarSprite(), me);
    EXPECT_EQ(shown->opponentScoreBox->avatar->GetSprite(), bot);
    EXPECT_EQ(shown->headerDummyOpponentAvatar->avatarSprite(), bot);
    EXPECT_TRUE(shown->headerDummyOpponentAvatar->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(shown->victoryParticles->IsPlaying());
    float elapsed = 0.0f;
    std::optional<float> trophyAt, opponentAt, playerAt, particlesAt;
    // Runs past the last landing at 4.7 s. Each moment is noted once, in the first frame that
    // shows it, so a label that changes again later does not move the time.
    while (elapsed < 6.0f) {
      frames->Tick();
      elapsed += static_cast<float>(frames->Step());
      if (!trophyAt && shown->trophyImage->GetSceneObject()->ActiveSelf()) trophyAt = elapsed;
      if (!particlesAt && shown->victoryParticles->IsPlaying()) particlesAt = elapsed;
      if (!opponentAt &&
          shown->opponentScoreBox->totalScoreText->Text() == std::to_string(c.opponent))
        opponentAt = elapsed;
      if (!playerAt && shown->playerScoreBox->totalScoreText->Text() == std::to_string(c.player))
        playerAt = elapsed;
    }
    const float d = 0.2f;
    ASSERT_TRUE(trophyAt && opponentAt && playerAt);
    // Each nested sequence starts its members a frame or two late, never early.
    auto near = [](float at, float expected) {
      return at >= expected - 0.05f && at <= expected + 0.15f;
    };
    EXPECT_TRUE(near(*trophyAt, d)) << *trophyAt;
    // The burst comes with the trophy, for a loss too.
    ASSERT_TRUE(particlesAt);
    // Equal times mean that both were first seen in the same frame, since both come from the same
    // running sum.
    EXPECT_FLOAT_EQ(*particlesAt, *trophyAt);
    // The header copy shows nobody's turn in a game of two.
    EXPECT_FALSE(shown->headerDummyTurnAnimator->GetBool("IsSinglePlayer"));
    EXPECT_FALSE(shown->headerDummyTurnAnimator->GetBool("IsPlayerTurn"));
    EXPECT_TRUE(near(*opponentAt, d + 3.5f)) << *opponentAt;
    EXPECT_TRUE(near(*playerAt, d + 4.5f)) << *playerAt;
    EXPECT_EQ(shown->headerView->leaguesSubHeaderLabel->Text(), Loc(c.header));
    EXPECT_EQ(shown->trophyImage->GetSprite(), c.firstTrophy ? first : second);
    EXPECT_EQ(shown->godRayGroup->ActiveSelf(), c.rays);
    EXPECT_EQ(shown->playerScoreBox->gleamEffectImage->GetSceneObject()->ActiveSelf(),
              c.playerGleams);
    EXPECT_EQ(shown->opponentScoreBox->gleamEffectImage->GetSceneObject()->ActiveSelf(),
              !c.playerGleams);
    // Only a loss moves the player's box, from the upper half at 0.5 to the lower at 0.0.
    EXPECT_FLOAT_EQ(shown->playerScoreBox->GetComponent<eng::LayoutRect>()->AnchorMin().y,
                    c.swapped ? 0.0f : 0.5f);
    EXPECT_EQ(shown->playerScoreBox->leaguesPointsLabel->Text(), c.playerPoints);
    EXPECT_EQ(shown->opponentScoreBox->leaguesPointsLabel->Text(), c.opponentPoints);
    // The points show 2.5 s after the trophy's clip.
    EXPECT_TRUE(shown->playerScoreBox->leaguesPointsContainer->ActiveSelf());
    // Takes the screen down without its closing animation, so the next case starts with no results
    // screen up.
    ui->DismissViewImmediately(results.Get());
    frames->Tick(2);
  }
}

TEST_F(GameResultsTest, WithoutAnOpponentOnlyThePlayersCopyFliesStillAfterBothDelays) {
  SetTotals(200, 0);
  // Changed after the deal, which works because the driver answers from the statistics when asked.
  // The match itself still has its two models.
  statistics.numStandardGamesEverDealt = 0;
  ASSERT_TRUE(driver->IsNoOpponentDeal());
  eng::ObjPtr<Controller_Game_Results> results(Make(true));
  ui->ShowView(results.Get(), nullptr, nullptr, true, false);
  Elements_Game_Results* shown = Shown(results.Get());
  float elapsed = 0.0f;
  std::optional<float> playerAt;
  bool opponentCopySeen = false;
  while (elapsed < 6.0f) {
    frames->Tick();
    elapsed += static_cast<float>(frames->Step());
    // Looked at in every frame, since a copy that flew and was hidden again would not be seen at
    // the end.
    opponentCopySeen = opponentCopySeen || shown->opponentScoreDummy->ActiveSelf();
    if (!playerAt && shown->playerScoreBox->totalScoreText->Text() == "200") playerAt = elapsed;
  }
  ASSERT_TRUE(playerAt);
  // The same 4.7 s as in a game of two: the step for the opponent still takes its time although
  // nothing flies.
  EXPECT_GE(*playerAt, 0.2f + 4.5f - 0.05f);
  EXPECT_LE(*playerAt, 0.2f + 4.5f + 0.15f);
  EXPECT_FALSE(opponentCopySeen);
  EXPECT_FALSE(shown->opponentScoreBox->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(shown->headerDummyOpponentAvatar->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(shown->headerDummyTurnAnimator->GetBool("IsSinglePlayer"));
  EXPECT_TRUE(shown->headerDummyTurnAnimator->GetBool("IsPlayerTurn"))
      << "a single player's turn is left as it was";
  EXPECT_EQ(shown->opponentScoreBox->totalScoreText->Text(), "0");
  ui->DismissViewImmediately(results.Get());
  frames->Tick(2);
}

// Three presses, three effects: the first skips the sequence and is taken by the prompt, the
// second moves the points to the tally badge, and the third leads to the hub.
TEST_F(GameResultsTest, TheFirstNextMayGoToThePromptThenTheBadgeCarriesThePointsToTheHub) {
  SetTotals(200, 150);
  auto* badgeObject = eng::SceneObject::Create("Tally");
  badgeObject->AddComponent<eng::LayoutRect>();
  hub->leaguesPointsTallyBadge =
      badgeObject->AddComponent<ZVM::Leagues::Badge_ZVM_Leagues_Points_Tally>();
  hub->leaguesPointsTallyBadge->tallyBadgePoints = Text(badgeObject, "Points");
  promptShows = true;
  eng::ObjPtr<Controller_Game_Results> results(Make(true));
  ui->ShowView(results.Get(), nullptr, nullptr, true, false);
  // Half a second in, the trophy is up but no score has landed, so a total of 200 right after the
  // press can only come from the skip.
  frames->TickFor(0.5);
  Elements_Game_Results* shown = Shown(results.Get());
  shown->OnNextButtonPressed();
  EXPECT_EQ(prompts, 1);
  EXPECT_TRUE(calls.empty());
  // The sequence jumped to its end.
  EXPECT_EQ(shown->playerScoreBox->totalScoreText->Text(), "200");
  // The prompt is not asked a second time, although it would still answer true; the count checked
  // at the end stays at 1.
  shown->OnNextButtonPressed();
  EXPECT_EQ(hub->leaguesPointsTallyBadge->tallyBadgePoints->Text(), "+3");
  frames->TickFor(0.6);
  EXPECT_TRUE(calls.empty());
  shown->OnNextButtonPressed();
  frames->TickFor(0.2);
  // The list is compared as a whole: the UI is set for no game before the hub opens, and each
  // happens once.
  EXPECT_EQ(calls, (std::vector<std::string>{"SetUIForNoGameInProgress", "HubForEndOfGame"}));
  frames->TickFor(1.0);
  EXPECT_FALSE(results);
  EXPECT_EQ(prompts, 1);
}

// Outside the flow the sequence does not run, so the totals stay empty even after 6 s, longer than
// the whole animation. A single press opens the plain hub, without the prompt or the badge.
TEST_F(GameResultsTest, OutsideTheEndOfGameFlowNothingAnimatesAndNextOpensTheHub) {
  SetTotals(200, 150);
  eng::ObjPtr<Controller_Game_Results> results(Make(false));
  ui->ShowView(results.Get(), nullptr, nullptr, true, false);
  frames->TickFor(6.0);
  Elements_Game_Results* shown = Shown(results.Get());
  EXPECT_EQ(shown->playerScoreBox->totalScoreText->Text(), "");
  EXPECT_FALSE(shown->playerScoreBox->leaguesPointsContainer->ActiveSelf());
  shown->OnNextButtonPressed();
  EXPECT_EQ(calls, (std::vector<std::string>{"SetUIForNoGameInProgress", "Hub"}));
  frames->TickFor(1.0);
  EXPECT_FALSE(results);
}

// The layout change comes at 1 s, while the trophy's clip still runs. The screen must not restart
// or wait: both the points and the totals have to be there at once.
TEST_F(GameResultsTest, ARotationSkipsToTheEndWithThePointsShown) {
  SetTotals(200, 150);
  eng::ObjPtr<Controller_Game_Results> results(Make(true));
  ui->ShowView(results.Get(), nullptr, nullptr, true, false);
  frames->TickFor(1.0);
  results->HandleLayoutChanged(kPhonePortrait);
  // Fetched after the change, because the layout on display may be another object than before.
  Elements_Game_Results* shown = Shown(results.Get());
  EXPECT_TRUE(shown->playerScoreBox->leaguesPointsContainer->ActiveSelf());
  EXPECT_EQ(shown->opponentScoreBox->totalScoreText->Text(), "150");
  // No tweener is left, so nothing can later animate over the final state.
  EXPECT_FALSE(shown->sequenceTweener);
  // The back key closes it.
  EXPECT_TRUE(results->HandleBackButtonPressed());
  frames->TickFor(1.0);
  EXPECT_FALSE(results);
}

// The blocker is the screen's own: the app's limiter holds one more while it is up, and the
// blocker asks for the full frame rate.
TEST_F(GameResultsTest, TheFrameRateIsNotLimitedWhileTheResultsAreUp) {
  KVX::KVXFrameRateLimiter* limiter = app->frameRateLimiter();
  ASSERT_NE(limiter, nullptr);
  // Taken before the screen is made and compared as a difference, since other parts of the app may
  // hold blockers of their own.
  const int before = limiter->blockerCount();
  SetTotals(200, 150);
  eng::ObjPtr<Controller_Game_Results> results(Make(true));
  ui->ShowView(results.Get(), nullptr, nullptr, true, false);
  frames->TickFor(0.5);
  EXPECT_EQ(limiter->blockerCount(), before + 1);
  EXPECT_TRUE(limiter->AreFrameRateBlockersEnabled());
  EXPECT_TRUE(results->HandleBackButtonPressed());
  frames->TickFor(1.0);
  EXPECT_FALSE(results);
  // The blocker must go with the screen; one left behind would keep the full frame rate on after
  // the results are closed.
  EXPECT_EQ(limiter->blockerCount(), before);
}

// A portrait phone needs enough height for its width: 1800 to 1000 fits, 1700 to 1000 does not.
// Tablets pass in both orientations at 1.3, and a landscape phone fails even at 1.8 to 1.
TEST_F(GameResultsTest, TheTrayFitsTabletsAndTallPortraitPhonesOnly) {
  struct Case {
    KVXLayout::LayoutDevices device;
    KVXLayout::LayoutOrientations orientation;
    float width, height;
    bool supported;
  };
  using D = KVXLayout::LayoutDevices;
  using O = KVXLayout::LayoutOrientations;
  const Case cases[] = {{D::Phone, O::Portrait, 1000, 1800, true},
                        {D::Phone, O::Portrait, 1000, 1700, false},
                        {D::Tablet, O::Portrait, 1000, 1300, true},
                        {D::Tablet, O::Landscape, 1300, 1000, true},
                        {D::Phone, O::Landscape, 1800, 1000, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Controller_Game_Results::IsTraySupported(
                  KVXLayout(c.device, c.orientation, KVXLayout::LayoutAspectRatios::Any), c.width,
                  c.height),
              c.supported)
        << c.width << "x" << c.height;
  }
}

// Destroys the screen from inside two of its own callbacks. After such a call the screen's code
// must not touch its members again, as they are gone.
TEST_F(GameResultsTest, DestroyingTheScreenFromItsPromptOrItsTimersIsSafe) {
  for (int when = 0; when < 2; ++when) {
    SCOPED_TRACE(when == 0 ? "the prompt" : "the completion hook");
    SetTotals(200, 150);
    eng::ObjPtr<Controller_Game_Results> results(Make(true));
    // Holds its own copy of the pointer, which turns empty with the screen, so a second call does
    // nothing.
    auto destroy = [results] {
      if (results) eng::DestroyImmediate(results->GetSceneObject());
    };
    if (when == 0) {
      results->endGamePrompt = [destroy](bool) {
        destroy();
        return true;
      };
    } else {
      results->ForEachLayout([destroy](Elements_Game_Results* layout) {
        layout->SetResultsAnimationCompleteAction(destroy);
      });
    }
    ui->ShowView(results.Get(), nullptr, nullptr, true, false);
    // No button is pressed, so the screen has to reach the callback by itself. Eight seconds leave
    // ample time after the last copy lands at 4.7 s.
    frames->TickFor(8.0);
    EXPECT_FALSE(results);
    // Gives any timer or tween that outlived the screen the frames in which it would fire.
    frames->TickFor(1.0);
  }
}

}  // namespace flow_game_results_test
