// The dice app's sounds (which hook each game sound plays, silence when sounds are off, the
// page-sound sequence) and its animation parameters, read from the shipped assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "testing/frame_driver.h"

namespace {

using Rollmere::HookList;
using Rollmere::HookPtr;
using Rollmere::Manager_Roll_Mere_Audio;

// Sounds are judged by the requests the manager holds, not by anything heard. The tests here run
// no frames themselves; time moves only through Advance.
class DiceAudioTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    // The settings object is one shared instance, so a test that switches sounds off would leave a
    // later test in the same process silent without this line.
    Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    audio_ = eng::SceneObject::Create("Audio")->AddComponent<Manager_Roll_Mere_Audio>();
    // A handle that notices destruction; audio_ is a raw pointer and says nothing once its object
    // is gone.
    alive_ = audio_;
    hooks_ = Rollmere::Hooks_Roll_Mere_Audio::Load();
    // The manager gets the same hook set the tests hold, so an expected sound can be compared as
    // the very same hook and not by its name.
    audio_->SetAudioHooks(hooks_);
  }
  // The hooks asked to play since the last call, oldest first.
  std::vector<HookPtr> Played() {
    std::vector<HookPtr> played;
    // A request can still be waiting in requestsToAdd when no update has run since the play call,
    // so both lists are read, the active ones first because they are older.
    for (const auto* list : {&audio_->activeRequests(), &audio_->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed())
          played.push_back(request->requestedHook);  // stopped ones are disposed
      }
    }
    // Stopping disposes what was just reported, so the next call skips it; without this, each
    // check would also see the sounds of the checks before it.
    audio_->StopAllAudio(false);
    return played;
  }
  void Advance(float seconds) {
    // Quarter seconds add up exactly in a float, so Advance(4.0f) makes 16 updates. A length that
    // is no multiple is rounded up: 0.3 would make two updates, half a second.
    for (float t = 0.0f; t < seconds; t += 0.25f) timers_->DoUpdate(KVX::KVXTimeVals(0.25f, 0.25f));
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTimerManager* timers_ = nullptr;
  Manager_Roll_Mere_Audio* audio_ = nullptr;
  eng::ObjPtr<Manager_Roll_Mere_Audio> alive_;
  std::shared_ptr<Rollmere::Hooks_Roll_Mere_Audio> hooks_;
};

TEST_F(DiceAudioTest, TheShippedCatalogueFillsEveryList) {
  ASSERT_EQ(hooks_->rollmereRollButtonSounds.size(), 3u);
  EXPECT_EQ(hooks_->rollmereRollButtonSounds[0]->clip()->Name(),
            "Audio/Dice/rollmereRollButtonSounds_1");
  EXPECT_FALSE(hooks_->playerDiceSounds.manyDiceRollingSounds.empty());
  EXPECT_FALSE(hooks_->opponentDiceSounds.diceLandingSounds.empty());
  ASSERT_TRUE(hooks_->tooltipShowSound);
  // Must not be null, or the comparison with the manager's hint hook below would also pass with
  // two null hooks.
  ASSERT_TRUE(hooks_->hintButtonSound);
  EXPECT_EQ(Manager_Roll_Mere_Audio::gameInstance(), audio_);
  EXPECT_EQ(audio_->zvmAudioHooks()->hintButtonSound, hooks_->hintButtonSound);
}

TEST_F(DiceAudioTest, CountedSoundsPickTheEntryBeforeTheCountClampedIntoTheList) {
  const HookList& list = hooks_->rollmereRollButtonSounds;
  struct Case {
    int32_t rollsRemaining;
    std::size_t expected;
  };
  // The list has three entries and the pick is count minus one: 2 gives index 1, 3 gives index 2.
  // Counts of 1 and below end at index 0, and 9 would be index 8 but is held at 2.
  for (const Case& c : {Case{-4, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{9, 2}}) {
    audio_->PlayRollButtonSound(c.rollsRemaining);
    EXPECT_EQ(Played(), (std::vector<HookPtr>{list[c.expected]})) << c.rollsRemaining;
  }
  // An empty list has no entry to clamp to, so the pick is null.
  EXPECT_EQ(Manager_Roll_Mere_Audio::ClampedPick({}, 1), nullptr);
  audio_->PlayQueenTooltipSound(0);
  EXPECT_EQ(Played(), (std::vector<HookPtr>{hooks_->queenTooltipSounds[0]}))
      << "tooltips count from 0";
  // The argument is used as the index itself: 1 picks entry 1 here, where the roll button sound
  // picks entry 0 for the same number.
  audio_->PlayQueenTooltipSound(1);
  EXPECT_EQ(Played(), (std::vector<HookPtr>{hooks_->queenTooltipSounds[1]}));
}

TEST_F(DiceAudioTest, RollsPickTheirGroupAndListByTheNumberOfDice) {
  struct Case {
    int32_t dice;
    bool human;
    const HookList* list;
  };
  // One and two dice have lists of their own. Five takes the "many" list, and so does zero, which
  // shows that it is also the fall-back for a count without a list.
  const Case cases[] = {
      {1, true, &hooks_->playerDiceSounds.oneDiceRollingSounds},
      {2, true, &hooks_->playerDiceSounds.twoDiceRollingSounds},
      {5, true, &hooks_->playerDiceSounds.manyDiceRollingSounds},
      {0, false, &hooks_->opponentDiceSounds.manyDiceRollingSounds},
      {1, false, &hooks_->opponentDiceSounds.oneDiceRollingSounds},
  };
  for (const Case& c : cases) {
    // Any entry of the right list is accepted, so the pick may vary between calls; eight tries
    // give a wrong list more chances to show up.
    for (int i = 0; i < 8; ++i) {
      audio_->PlayDiceRollingSound(c.dice, c.human);
      const auto played = Played();
      ASSERT_EQ(played.size(), 1u);
      EXPECT_NE(std::find(c.list->begin(), c.list->end(), played[0]), c.list->end())
          << c.dice << c.human;
    }
  }
  // The player argument chooses the hook: 2 sounds as the opponent, 0 as the player. Reading both
  // requests at once also checks their order.
  audio_->PlayScoreBubbleAppearSound(2);
  audio_->PlayScoreBubbleMoveSound(0);
  EXPECT_EQ(Played(), (std::vector<HookPtr>{hooks_->opponentScoreBubbleAppearSound,
                                            hooks_->playerScoreBubbleMoveSound}));
}

TEST_F(DiceAudioTest, ScorecardCellsSoundByTheirScore) {
  // A zero score takes its own sound even though both flags are set, so it has to be decided
  // before the flags are looked at.
  audio_->PlayScorecardCellSelectedSound(0, true, true);
  audio_->PlayScorecardCellSelectedSound(50, true, true);
  audio_->PlayScorecardCellSelectedSound(100, false, true);
  audio_->PlayScorecardCellSelectedSound(12, false, false);
  EXPECT_EQ(Played(), (std::vector<HookPtr>{hooks_->scorecardCellSelectedSoundZeroScore,
                                            hooks_->scorecardCellSelectedQuintzoSound,
                                            hooks_->scorecardCellSelectedBonusQuintzoSound,
                                            hooks_->scorecardCellSelectedDefaultSound}));
}

TEST_F(DiceAudioTest, WithSoundsOffNothingPlays) {
  Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = false;
  audio_->PlayRollButtonSound(1);
  audio_->PlayDiceRollingSound(5, true);
  audio_->PlayDiceLandingSound(false);
  audio_->PlayDiceSelectedSound(2);
  audio_->PlayScorecardCellSelectedSound(0, false, false);
  audio_->PlayDiceTumblingSound();
  audio_->PlayScoreBubbleDisappearSound(1);
  audio_->PlayHowToPlayPageSound();
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(audio_->VoiceCount(), 0);
}

TEST_F(DiceAudioTest, PageSoundsStepThroughTheListAndStartAgainAfterFiveQuietSeconds) {
  const HookList& pages = hooks_->ftuePopupPageSounds;
  ASSERT_EQ(pages.size(), 4u);
  std::vector<HookPtr> played;
  for (int i = 0; i < 6; ++i) {
    // Each play moves one entry on and then stays on the last: with four entries, six plays give
    // 0, 1, 2, 3, 3, 3.
    audio_->PlayHowToPlayPageSound();
    played.push_back(Played().at(0));
    // Four seconds is under the five-second limit, but two such gaps are over it. The sequence
    // goes on only because each play starts the wait afresh.
    Advance(4.0f);
  }
  EXPECT_EQ(played,
            (std::vector<HookPtr>{pages[0], pages[1], pages[2], pages[3], pages[3], pages[3]}));
  Advance(5.0f);
  audio_->PlayHowToPlayPageSound();
  EXPECT_EQ(Played(), (std::vector<HookPtr>{pages[0]}));
}

TEST_F(DiceAudioTest, DestroyingTheManagerWhileThePageTimerRunsIsSafe) {
  audio_->PlayHowToPlayPageSound();
  // Sharing ownership keeps the timer object alive after the manager is gone, so that its state
  // can still be read at the end.
  std::shared_ptr<KVX::KVXCountdownTimer> timer = audio_->ftuePageSoundTimer;
  ASSERT_TRUE(timer);
  eng::DestroyImmediate(audio_->GetSceneObject());
  EXPECT_FALSE(alive_);
  // Six seconds goes past the five-second limit, so a timer still running would come due here and
  // call into the destroyed manager.
  Advance(6.0f);
  EXPECT_EQ(timer->currentState(), KVX::KVXTimerBase::States::Stop);
}

TEST(DiceAnimationParametersTest, OnlySixFacesGetTheSixSidedTumblingTemplate) {
  testing_support::FrameDriver driver;
  Rollmere::Parameters_Roll_Mere_Animations parameters;
  parameters.tumblingSixSidedDieTemplate = "six";
  parameters.tumblingEightSidedDieTemplate = "eight";
  struct Case {
    int32_t faces;
    const char* expected;
  };
  // Only exactly 6 selects the first template. The other values, with 0 and -6 among them, take
  // the eight-sided one and are not treated as errors.
  for (const Case& c :
       {Case{6, "six"}, Case{8, "eight"}, Case{4, "eight"}, Case{0, "eight"}, Case{-6, "eight"}}) {
    EXPECT_EQ(parameters.GetTumblingDieTemplate(c.faces), c.expected) << c.faces;
  }
  Rollmere::Config_Pulse_Animation pulse;
  EXPECT_FLOAT_EQ(pulse.GetTotalDuration(), 0.0f);
  pulse.scaleUpTweenConfig = {0.25f, 0.5f};
  pulse.scaleDownTweenConfig = {1.0f, 0.125f};
  // Both numbers of both tweens count: 0.25 + 0.5 + 1.0 + 0.125 = 1.875.
  EXPECT_FLOAT_EQ(pulse.GetTotalDuration(), 1.875f);
}

class DiceAnimationAssetTest : public localization_test_support::LocalizationRun {};

TEST_F(DiceAnimationAssetTest, TheShippedAssetKeepsTheDefaultsAndNamesTheTemplates) {
  testing_support::FrameDriver driver;
  const auto parameters = Rollmere::Parameters_Roll_Mere_Animations::Load();
  ASSERT_TRUE(parameters);
  EXPECT_EQ(parameters->GetTumblingDieTemplate(6), "Prefabs/Dice/TumblingDie6");
  EXPECT_EQ(parameters->GetTumblingDieTemplate(8), "Prefabs/Dice/TumblingDie8");
  EXPECT_FLOAT_EQ(parameters->opponentSlowTurnDelay, 4.0f);
  EXPECT_FLOAT_EQ(parameters->playerExtendedTurnCooldownTime, 0.0f);
  EXPECT_FLOAT_EQ(parameters->situationHintDuration, 100.0f);
  EXPECT_FLOAT_EQ(parameters->hintHighlightPulseDuration, 100.0f);
  EXPECT_EQ(parameters->celebrationHapticQuantity, 5);
  EXPECT_TRUE(parameters->hintHighlightLoops);
  EXPECT_FLOAT_EQ(parameters->hintHighlightColor.g, 0.92156863f);
  // Only the two ends of the curve are fixed here, from 1 down to 0; its shape between them may
  // change without failing this test.
  EXPECT_FLOAT_EQ(parameters->diceRollingCurve.Evaluate(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(parameters->diceRollingCurve.Evaluate(1.0f), 0.0f);
}

}  // namespace
