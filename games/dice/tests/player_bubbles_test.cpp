// The reaction bubbles of a match, made from templates as the dice screens make them, run on
// the timer and tween managers frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXLayout;
using Rollmere::Emote;
using Rollmere::PlayersBubble;
using Rollmere::RollmerePlayerBubble;
using Rollmere::RollmerePlayerBubblesController;
using Rollmere::RollmerePlayerBubblesElement;

// A match that may be dealt without an opponent.
class Match final : public Rollmere::Port_Roll_Mere_Game_Logic {
 public:
  // Registers this object as the current match for as long as it lives. The destructor passes
  // nullptr so that no pointer to a dead match stays behind for the next test.
  Match() { SetCurrent(this); }
  ~Match() override { SetCurrent(nullptr); }
  Rollmere::State_Roll_Mere_Game* activeGameState() override { return nullptr; }
  bool IsGameInProgress() override { return true; }
  bool IsPlayerWinner() override { return false; }
  void AttemptToShowAd(bool, std::function<void()>, std::function<void()>) override {}
  void OnNewDealAdShown() override {}
  void OnNewDealAdFailed() override {}
  void SetLeaguesDealNextGameClicked(bool) override {}
  bool IsNoOpponentDeal() override { return noOpponent; }
  // Read afresh on each IsNoOpponentDeal call, so a test can flip it between requests without
  // building a new match.
  bool noOpponent = false;
};

// Holds the managers, the match and one bubbles screen. Time moves only when a test calls Step, so
// durations are counted in steps and do not depend on the clock.
class PlayerBubblesTest : public ::testing::Test {
 protected:
  // The managers come before the bubbles, whose emotes run on them. The settings object is shared
  // through instance() and outlives a test, so both reaction switches are turned on again here
  // after a test that changed them.
  void SetUp() override {
    auto* managers = eng::SceneObject::Create("Managers");
    timers_ = managers->AddComponent<KVX::KVXTimerManager>();
    tweens_ = managers->AddComponent<KVX::KVXTweenManager>();
    auto& settings = Rollmere::Settings_Roll_Mere_User::instance();
    settings.isShowPlayerReactionsEnabled = true;
    settings.isShowOpponentReactionsEnabled = true;
    MakeBubbles();
  }

  // The screen made from its templates, as the dice screens make it.
  void MakeBubbles() {
    // Builds a new screen and replaces controller_. SetUp calls it once, and a test that destroys
    // the screen calls it again to get another.
    eng::SceneObject* root = Rollmere::Template_Roll_Mere_Overlays::BuildBubbles();
    root->SetActive(true);
    controller_ = root->GetComponent<RollmerePlayerBubblesController>();
    // The template gets the same layout that is passed to Init below, so that the controller has
    // an element to display. Bubble() reads its bubbles through that element.
    controller_->layoutPrefabs.front()->_layoutType = layout_;
    // The sprites share one texture and one rectangle, so nothing but their identity tells them
    // apart in the comparisons of the tests.
    auto texture = std::make_shared<eng::Texture2D>(64, 64);
    for (int i = 0; i < 15; ++i)
      sprites_.push_back(eng::Sprite::Create(texture, eng::Rect(0, 0, 32, 32)));
    // The order follows the numeric values of Emote: entry i is the picture field of emote i. The
    // first test relies on this when it compares emoteSprites.at(i) with sprites_[i], so a new
    // emote needs its field at the matching place.
    eng::SpritePtr* fields[] = {&controller_->celebrationEmoteSprite,
                                &controller_->coolSunglassesEmoteSprite,
                                &controller_->winkingTongueEmoteSprite,
                                &controller_->nervousEmoteSprite,
                                &controller_->astonishedEmoteSprite,
                                &controller_->clappingEmoteSprite,
                                &controller_->disappointedEmoteSprite,
                                &controller_->brokenHeartEmoteSprite,
                                &controller_->anxiousSweatEmoteSprite,
                                &controller_->happyEmoteSprite,
                                &controller_->extremelyHappyEmoteSprite,
                                &controller_->smirkingEmoteSprite,
                                &controller_->sadEmoteSprite,
                                &controller_->extremelySadEmoteSprite,
                                &controller_->worriedEmoteSprite};
    // Takes the last 15 sprites, because sprites_ keeps growing when the screen is made again. On
    // the first call the size is 15 and i = 0 gives index 0; on a second call the size is 30 and i
    // = 0 gives index 15.
    for (size_t i = 0; i < 15; ++i) *fields[i] = sprites_[sprites_.size() - 15 + i];
    // Runs after the picture fields are set, because Init fills the emoteSprites map that the
    // tests look pictures up in.
    controller_->Init(layout_, layout_);
  }

  // Runs one frame with the same length for both time values, timers first and then tweens.
  // Step(0.0f) lets a queued request start without using up any of its showing time.
  void Step(float seconds) {
    KVX::KVXTimeVals frame(seconds, seconds);
    timers_->DoUpdate(frame);
    tweens_->DoUpdate(frame);
  }
  // Index 0 is the player's bubble on the left, 1 the opponent's on the right. The bubble is
  // looked up through the displayed element on each call, so both the controller and that element
  // must still exist.
  RollmerePlayerBubble* Bubble(int index) {
    return controller_->currentlyDisplayedElement()
        ->playerBubbles[static_cast<size_t>(index)]
        .Get();
  }
  bool Visible(int index) { return Bubble(index)->GetSceneObject()->ActiveSelf(); }
  eng::SpritePtr Shown(int index) { return Bubble(index)->emoteImage->GetSprite(); }

  testing_support::FrameDriver frames_;
  // A member rather than a local of SetUp, so the match is registered before the screen is built
  // and stays registered through the whole test body.
  Match match_;
  KVXLayout layout_{KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Portrait,
                    KVXLayout::LayoutAspectRatios::SixteenNine};
  eng::ObjPtr<KVX::KVXTimerManager> timers_;
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<RollmerePlayerBubblesController> controller_;
  // Grows by 15 with each MakeBubbles call. Index i equals emote i only while the screen has been
  // built once.
  std::vector<eng::SpritePtr> sprites_;
};

TEST_F(PlayerBubblesTest, InitMakesTwoHiddenBubblesAndFillsThePictures) {
  ASSERT_TRUE(controller_->initialized);
  ASSERT_NE(Bubble(0), nullptr);
  ASSERT_NE(Bubble(1), nullptr);
  EXPECT_NE(Bubble(0), Bubble(1));
  EXPECT_FALSE(Visible(0));
  EXPECT_FALSE(Visible(1));
  EXPECT_EQ(controller_->emoteSprites.size(), 15u);
  // Together with the size check this proves that the keys are exactly 0 to 14 and that no two
  // picture fields were swapped.
  for (int32_t i = 0; i < 15; ++i)
    EXPECT_EQ(controller_->emoteSprites.at(static_cast<Emote>(i)), sprites_[i]) << i;
}

TEST_F(PlayerBubblesTest, WithinOneFrameTheHighestPriorityWinsAndTheFirstOfEqualOnes) {
  struct Case {
    int firstPriority;
    int secondPriority;
    Emote shown;
  };
  // In the middle row both priorities are 2 and Happy stays, so a later request must be strictly
  // higher to replace an earlier one of the same frame.
  for (const Case& c :
       std::vector<Case>{{1, 2, Emote::Sad}, {2, 2, Emote::Happy}, {3, 1, Emote::Happy}}) {
    SCOPED_TRACE(testing::Message() << c.firstPriority << " then " << c.secondPriority);
    controller_->PlayUserEmote(Emote::Happy, false, c.firstPriority);
    controller_->PlayUserEmote(Emote::Sad, false, c.secondPriority);
    // Neither request is judged alone: both are made before this frame runs, and the frame then
    // plays the winner.
    Step(0.0f);
    EXPECT_TRUE(Visible(0));
    EXPECT_EQ(Shown(0), controller_->emoteSprites.at(c.shown));
    EXPECT_FALSE(Visible(1));
    // Hides the bubble at once, with no frame in between. It also clears the way for the next row,
    // since a request made while an emote shows is dropped.
    controller_->CancelAllPlayingEmotes();
    EXPECT_FALSE(Visible(0));
  }
}

TEST_F(PlayerBubblesTest, RequestWhileAnEmoteShowsIsDroppedNotQueued) {
  controller_->PlayOpponentEmote(Emote::Happy, false, 0);
  Step(0.0f);
  controller_->PlayOpponentEmote(Emote::Sad, false, 100);
  // 40 steps of 0.1 make 4.0 seconds, past the 3.5 seconds an emote stays. A queued Sad would have
  // started by then and still be visible.
  for (int i = 0; i < 40; ++i) Step(0.1f);  // past the end of the first emote
  EXPECT_FALSE(Visible(1));
  // The image keeps its last picture after the bubble is hidden, so Happy here shows that Sad was
  // not painted at any point, in spite of its priority of 100.
  EXPECT_EQ(Shown(1), controller_->emoteSprites.at(Emote::Happy));
}

TEST_F(PlayerBubblesTest, DefaultEmoteIsVisibleForThreeAndAHalfSeconds) {
  controller_->PlayUserEmote(Emote::Celebration, false, 0);
  Step(0.0f);  // the queued request plays
  float visible = 0.0f;
  // The 10 second limit ends the loop if the bubble does not hide, so the test fails on the check
  // below instead of hanging.
  while (Visible(0) && visible < 10.0f) {
    Step(0.05f);
    visible += 0.05f;
  }
  // Visible time is counted in steps of 0.05, so 3.5 seconds is 70 steps. The tolerance is one
  // step plus a little for the rounding of the float sum.
  EXPECT_NEAR(visible, 3.5f, 0.051f);
  EXPECT_FALSE(Bubble(0)->IsAnimationPlaying());
}

TEST_F(PlayerBubblesTest, HiddenSidesAndGamesWithoutAnOpponentPlayNothing) {
  struct Case {
    bool player;
    bool opponent;
    bool noOpponent;
    bool leftShows;
    bool rightShows;
  };
  // The last row has both switches on and still expects nothing, so a deal without an opponent
  // silences the player's own side too, not just the empty seat.
  for (const Case& c : std::vector<Case>{{true, true, false, true, true},
                                         {false, true, false, false, true},
                                         {true, false, false, true, false},
                                         {true, true, true, false, false}}) {
    auto& settings = Rollmere::Settings_Roll_Mere_User::instance();
    settings.isShowPlayerReactionsEnabled = c.player;
    settings.isShowOpponentReactionsEnabled = c.opponent;
    match_.noOpponent = c.noOpponent;
    controller_->PlayEmote(PlayersBubble::LeftPlayer, Emote::Happy, false, 0);
    controller_->PlayEmote(PlayersBubble::RightPlayer, Emote::Happy, false, 0);
    // The value 2 names neither side. The request must be ignored and must leave the two valid
    // ones as they are.
    controller_->PlayEmote(static_cast<PlayersBubble>(2), Emote::Happy, false, 0);
    Step(0.0f);
    EXPECT_EQ(Visible(0), c.leftShows);
    EXPECT_EQ(Visible(1), c.rightShows);
    controller_->CancelAllPlayingEmotes();
  }
}

TEST_F(PlayerBubblesTest, EndOfMatchCheersOnlyAWin) {
  controller_->PlayOpponentEmote(Emote::Nervous, false, 0);
  Step(0.0f);
  // A lost match takes down the emote that is showing at once, which is why the check on bubble 1
  // comes before the next frame.
  controller_->PlayEndGameEmotes(false);
  EXPECT_FALSE(Visible(1));
  // Runs a frame to show that the loss did not queue an emote that would start later.
  Step(0.0f);
  EXPECT_FALSE(Visible(0));
  // A win makes the player's bubble happy and the opponent's sad, both in the same frame.
  controller_->PlayEndGameEmotes(true);
  Step(0.0f);
  EXPECT_EQ(Shown(0), controller_->emoteSprites.at(Emote::Happy));
  EXPECT_EQ(Shown(1), controller_->emoteSprites.at(Emote::Sad));
}

// The board drives the bubbles: it plays the end of match on them, moves them with its
// portraits when it is resized and takes them down when its animations are cancelled.
TEST_F(PlayerBubblesTest, TheBoardPlaysTheEndOfMatchMovesTheBubblesAndTakesThemDown) {
  Rollmere::Container_Roll_Mere_Game board;
  board.emoteBubbles = controller_;
  board.rectTransform = eng::SceneObject::Create("Board")->AddComponent<eng::LayoutRect>();
  int asked = 0;
  // The four x and y values differ, so a swapped side or axis is noticed: bubble 0 must get x =
  // 100 and bubble 1 must get y = 400. The counter checks that one resize asks for the positions
  // once.
  controller_->portraitPositions = [&asked] {
    ++asked;
    return std::pair{eng::Vector3(100.0f, 200.0f, 7.0f), eng::Vector3(300.0f, 400.0f, 7.0f)};
  };
  board.UpdateGameContainerSize(10.0f, -10.0f, 0.0f, 0.0f);
  EXPECT_EQ(asked, 1);
  EXPECT_FLOAT_EQ(Bubble(0)->GetTransform()->Position().x, 100.0f);
  EXPECT_FLOAT_EQ(Bubble(1)->GetTransform()->Position().y, 400.0f);

  board.PlayGameEndEmotes(true);
  Step(0.0f);
  ASSERT_TRUE(Visible(0));
  EXPECT_EQ(Shown(0), controller_->emoteSprites.at(Emote::Happy));
  EXPECT_EQ(Shown(1), controller_->emoteSprites.at(Emote::Sad));
  // Both bubbles must be hidden when the call returns, with no frame run in between.
  board.CancelGameplayAnimations();
  EXPECT_FALSE(Visible(0));
  EXPECT_FALSE(Visible(1));
}

// After a move the side that moved reacts to its own score and the other side to a five of a
// kind; the choices follow the engine's seeded generator, the mover's draw first.
TEST_F(PlayerBubblesTest, AFinishedMoveCheersOrSaddensTheMoverAndStirsTheOtherSide) {
  // Builds a score-saving move. Side indices start at zero, so {2, 2, 2, 2, 2} is a hand of five
  // threes.
  auto saved = [](std::vector<int> sides, int score) {
    Rollmere::Move_Roll_Mere_Game move;
    move.moveType = Rollmere::RollmereMoveType::SaveScoreToSlot;
    for (size_t i = 0; i < sides.size(); ++i) move.scoredHand.dice[i].sideIndex = sides[i];
    move.scoreToSave = score;
    return move;
  };
  const std::vector<Emote> celebrate = {Emote::Celebration, Emote::CoolSunglasses,
                                        Emote::WinkingTongue};
  const std::vector<Emote> sad = {Emote::Disappointed, Emote::BrokenHeart, Emote::AnxiousWithSweat};
  const std::vector<Emote> react = {Emote::Nervous, Emote::Astonished, Emote::Clapping};
  const std::vector<Emote> none;
  // Has the dice of a five of a kind but is only a roll. It shows that the move type is checked
  // and that dice alone stir nobody.
  Rollmere::Move_Roll_Mere_Game roll = saved({2, 2, 2, 2, 2}, 0);
  roll.moveType = Rollmere::RollmereMoveType::Roll;
  struct Case {
    const char* name;
    Rollmere::Move_Roll_Mere_Game move;
    std::vector<Emote> mover;  // empty: the bubble stays hidden
    std::vector<Emote> other;
  };
  // The mixed hand {0, 1, 2, 3, 5} reads 1, 2, 3, 4, 6. With 0 points it saddens the mover, with
  // 12 it draws no reaction, and the other side stays still both times.
  const std::vector<Case> cases = {
      {"a scored 3-3-3-3-3", saved({2, 2, 2, 2, 2}, 15), celebrate, react},
      {"a scratch of a mixed hand", saved({0, 1, 2, 3, 5}, 0), sad, none},
      {"a mixed hand that scores", saved({0, 1, 2, 3, 5}, 12), none, none},
      {"a roll", roll, none, none},
  };
  for (const PlayersBubble mover : {PlayersBubble::LeftPlayer, PlayersBubble::RightPlayer}) {
    const int moverIndex = static_cast<int>(mover);
    const int otherIndex = 1 - moverIndex;
    for (const Case& c : cases) {
      for (int32_t seed : {3, 11, 4242}) {
        SCOPED_TRACE(testing::Message()
                     << c.name << (moverIndex == 0 ? " by the player" : " by the opponent")
                     << ", seed " << seed);
        eng::Random::InitState(seed);
        // Predicts the controller's choice by taking the same draws from the same seed. -1 means
        // that no draw is taken, so an empty list must not use up a number.
        const int32_t moverDraw = c.mover.empty() ? -1 : eng::Random::Range(0, 3);
        const int32_t otherDraw = c.other.empty() ? -1 : eng::Random::Range(0, 3);
        // Sets the generator back to the start of the sequence, so that the controller draws the
        // numbers just predicted.
        eng::Random::InitState(seed);
        controller_->PlayTurnEmotes(mover, c.move);
        Step(0.0f);
        ASSERT_EQ(Visible(moverIndex), !c.mover.empty());
        ASSERT_EQ(Visible(otherIndex), !c.other.empty());
        if (moverDraw >= 0) {
          EXPECT_EQ(Shown(moverIndex),
                    controller_->emoteSprites.at(c.mover[static_cast<size_t>(moverDraw)]));
        }
        if (otherDraw >= 0) {
          EXPECT_EQ(Shown(otherIndex),
                    controller_->emoteSprites.at(c.other[static_cast<size_t>(otherDraw)]));
        }
        // Without this the emotes still showing would cause the requests for the next seed to be
        // dropped.
        controller_->CancelAllPlayingEmotes();
      }
    }
  }
  // Without an opponent nobody reacts.
  match_.noOpponent = true;
  // Five fives for 25 points would make both sides react in a normal match, so two hidden bubbles
  // can only come from the missing opponent.
  controller_->PlayTurnEmotes(PlayersBubble::LeftPlayer, saved({4, 4, 4, 4, 4}, 25));
  Step(0.0f);
  EXPECT_FALSE(Visible(0));
  EXPECT_FALSE(Visible(1));
}

// The end of an emote tells its listener, which may destroy the bubbles' screen.
TEST_F(PlayerBubblesTest, EmoteEndThatDestroysTheScreenIsSafe) {
  // The three targets go up the tree: one bubble, the displayed element that holds the bubbles,
  // and the whole controller.
  enum Target { Bubble0, Elements, Controller };
  for (Target target : {Bubble0, Elements, Controller}) {
    // The first round uses the screen from SetUp. Later rounds find the pointer empty, because
    // each round ends with the controller destroyed, and build a new one.
    if (!controller_) MakeBubbles();
    controller_->PlayUserEmote(Emote::Happy, false, 0);
    Step(0.0f);
    // Kept as a raw pointer for the listener, which needs the bubble's object while the bubble
    // still exists. Nothing reads it after the destroy.
    RollmerePlayerBubble* bubble = Bubble(0);
    int told = 0;
    // The bubble holds this function and may be destroyed by it. The count is therefore raised
    // first and the destroy comes last, so no capture is read afterwards.
    bubble->onEmoteFinished = [&, target] {
      ++told;
      eng::SceneObject* victim = target == Bubble0 ? bubble->GetSceneObject()
                                 : target == Elements
                                     ? controller_->currentlyDisplayedElement()->GetSceneObject()
                                     : controller_->GetSceneObject();
      eng::DestroyImmediate(victim);
    };
    // 5 seconds in all: the emote ends after about 3.5, and the frames after that run the timers
    // and tweens with the target already gone.
    for (int i = 0; i < 50; ++i) Step(0.1f);
    EXPECT_EQ(told, 1);
    frames_.Tick(1);
    // When only the bubble or the element was destroyed, the controller is still there and has to
    // cope with cancelling what it no longer has.
    if (controller_) controller_->CancelAllPlayingEmotes();
    if (target != Controller) {
      eng::DestroyImmediate(controller_->GetSceneObject());
      frames_.Tick(1);
    }
  }
}

// A five of a kind celebrates the scorer and worries the other side; a scratch saddens only
// the scorer. Each draw follows the engine's seeded generator.
TEST(PlayerBubbleEmotesTest, TurnEmotesFollowTheMoveAndTheSeededDraw) {
  // Leaves the score unset. The loop below fills in scoreToSave from each row.
  auto hand = [](std::vector<int> sides) {
    Rollmere::Move_Roll_Mere_Game move;
    move.moveType = Rollmere::RollmereMoveType::SaveScoreToSlot;
    for (size_t i = 0; i < sides.size(); ++i) move.scoredHand.dice[i].sideIndex = sides[i];
    return move;
  };
  struct Case {
    Rollmere::Move_Roll_Mere_Game move;
    int score;
    bool endTrue;
    std::vector<Emote> endChoices;  // empty: Happy
    bool startTrue;
    std::vector<Emote> startChoices;
  };
  const std::vector<Emote> celebrate = {Emote::Celebration, Emote::CoolSunglasses,
                                        Emote::WinkingTongue};
  const std::vector<Emote> sad = {Emote::Disappointed, Emote::BrokenHeart, Emote::AnxiousWithSweat};
  const std::vector<Emote> react = {Emote::Nervous, Emote::Astonished, Emote::Clapping};
  Rollmere::Move_Roll_Mere_Game roll = hand({2, 2, 2, 2, 2});
  roll.moveType = Rollmere::RollmereMoveType::Roll;
  std::vector<Case> cases = {
      {hand({2, 2, 2, 2, 2}), 50, true, celebrate, true, react},
      {hand({2, 2, 2, 2, 2}), 0, true, celebrate, true,
       react},  // a scratched five of a kind still cheers
      {hand({0, 1, 2, 3, 5}), 0, true, sad, false, {}},
      {hand({0, 1, 2, 3, 5}), 15, false, {}, false, {}},
      {roll, 0, false, {}, false, {}},
  };
  // The second row is a five of a kind saved for 0 points: it still celebrates, so the dice are
  // judged before the score. Only a mixed hand with 0 saddens.
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(n);
    Case& c = cases[n];
    c.move.scoreToSave = c.score;
    for (int32_t seed : {1, 7, 12345}) {
      eng::Random::InitState(seed);
      const int32_t endDraw = eng::Random::Range(0, 3);
      const int32_t startDraw = eng::Random::Range(0, 3);
      eng::Random::InitState(seed);
      // Worried is in none of the expected results, so a function that returns false without
      // writing its output would be noticed. Both must write Happy in that case.
      Emote end = Emote::Worried;
      Emote start = Emote::Worried;
      EXPECT_EQ(RollmerePlayerBubblesController::TryGetTurnEndEmote(c.move, end), c.endTrue);
      EXPECT_EQ(RollmerePlayerBubblesController::TryGetTurnStartEmote(c.move, start), c.startTrue);
      // A draw is taken only when there is a choice to make.
      EXPECT_EQ(end,
                c.endChoices.empty() ? Emote::Happy : c.endChoices[static_cast<size_t>(endDraw)]);
      // If the end emote takes no draw, the start emote gets the first number of the sequence
      // instead of the second. In the present rows a start choice comes with an end choice, so
      // startDraw is the one used.
      const int32_t startIndex = c.endChoices.empty() ? endDraw : startDraw;
      EXPECT_EQ(start, c.startChoices.empty() ? Emote::Happy
                                              : c.startChoices[static_cast<size_t>(startIndex)]);
    }
  }
}

class EmoteSoundTest : public localization_test_support::LocalizationRun {};

TEST_F(EmoteSoundTest, EveryEmotePlaysItsHookFromTheShippedCatalogue) {
  Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
  eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  auto* audio =
      eng::SceneObject::Create("Audio")->AddComponent<Rollmere::Manager_Roll_Mere_Audio>();
  auto hooks = Rollmere::Hooks_Roll_Mere_Audio::Load();
  ASSERT_NE(hooks, nullptr);
  audio->SetAudioHooks(hooks);
  // Hook names do not follow the enumerators: Astonished plays "shockedEmote" and Smirking plays
  // "slyEmote". A hook therefore cannot be derived from the emote's name, and the pairs are
  // written out.
  const std::vector<std::pair<Emote, const char*>> table = {
      {Emote::Celebration, "celebrateEmote"},
      {Emote::CoolSunglasses, "coolSunglassesEmote"},
      {Emote::WinkingTongue, "winkingWithTongueEmote"},
      {Emote::Nervous, "nervousEmote"},
      {Emote::Astonished, "shockedEmote"},
      {Emote::Clapping, "clapEmote"},
      {Emote::Disappointed, "disappointedEmote"},
      {Emote::BrokenHeart, "brokenHeartEmote"},
      {Emote::AnxiousWithSweat, "anxiousEmote"},
      {Emote::Happy, "happyEmote"},
      {Emote::ExtremelyHappy, "extremelyHappyEmote"},
      {Emote::Smirking, "slyEmote"},
      {Emote::Sad, "sadEmote"},
      {Emote::ExtremelySad, "extremelySadEmote"},
      {Emote::Worried, "worriedEmote"}};
  auto* bubble = eng::SceneObject::Create("Bubble")->AddComponent<RollmerePlayerBubble>();
  for (const auto& [emote, name] : table) {
    SCOPED_TRACE(name);
    // There are two ways to have no hook: the pointer is null when the name is not found, and the
    // slot it points to can be null as well. Both are ruled out before the comparison.
    Rollmere::HookPtr* expected = hooks->FindSingle(name);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(*expected, nullptr);
    EXPECT_EQ(RollmerePlayerBubble::GetAudioHookForEmote(emote), *expected);
    bubble->PlayDefaultSoundForEmote(emote);
    ASSERT_FALSE(audio->requestsToAdd().empty());
    EXPECT_EQ(audio->requestsToAdd().back()->requestedHook, *expected);
    // Stops this emote's sound before the next row plays its own.
    audio->StopAllAudio(false);
  }
}

TEST(PlayerBubbleEmotesTest, EveryEmoteHasItsSoundHookAndOthersAreLogged) {
  EXPECT_EQ(Rollmere::EmoteName(Emote::AnxiousWithSweat), "AnxiousWithSweat");
  // 15 is one past the last emote. Its name falls back to the number as text, and the lookup below
  // gives a null hook.
  EXPECT_EQ(Rollmere::EmoteName(static_cast<Emote>(15)), "15");
  EXPECT_EQ(RollmerePlayerBubble::GetAudioHookForEmote(static_cast<Emote>(15)), nullptr);
}

}  // namespace
