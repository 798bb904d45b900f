// The daily challenge's victory sequences on a real overlay, end-of-game calendar and trophy
// meter, run by the tween and timer managers: the crown for on-time and late wins, the meter
// from the count without the new crown to the stored one with the bronze celebration, the
// sounds in order, cancels at every step, the duration, the trophy sequence's pictures and
// texts, and completions that destroy the sequence.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenges_end_game_calendar.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/sequence_zvm_daily_challenge_victory.h"
#include "meta/goals/daily_challenge/tests/daily_challenge_texts.h"
#include "meta/goals/daily_challenge/tests/idle_daily_challenge_game.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"

namespace victory_sequences_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using Trophy = ZVMDailyChallengeTrophyType;
using rt::DateTime;
using Layout = KVX::KVXLayout;
namespace loc = KVX::Localization;

using VictoryManager = daily_challenge_test::IdleDailyChallengeGame;

// The clip's one curve holds the z scale at 1 from 0 to length. It gives the animation a duration
// without touching the x and y scales that the tests read.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleZ,
                 eng::AnimationCurve::Linear(0, 1, length, 1));
  return clip;
}

// 2205 samples at 44100 per second last 0.05 s, as long as one step of Run.
std::shared_ptr<KVX::Audio::KVXAudioHook> Sound(const char* name) {
  return std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, 2205, 1, 44100), false);
}

// Makes a new sprite on each call, so the plain and the jeweled crown can be told apart by
// pointer.
eng::SpritePtr Picture() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
}

// The rect is added before T, and its size matters here: the crown flights scale and size their
// images from the rects of the parts they fly to.
template <class T>
T* Part(const char* name, eng::SceneObject* parent, eng::Vector2 size = {100, 100}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object->AddComponent<T>();
}

// Fixture that builds a victory overlay with its calendar and meter, then moves game time by hand.
// Tests store crowns for March 2024, start a sequence on the overlay, and look at its state
// between steps.
class VictorySequencesTest : public daily_challenge_texts::TextsRun {
 protected:
  void SetUp() override {
    TextsRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    // Fixed time and server time name the same moment, since the local zone is UTC. March 2024 is
    // therefore the current month, with 31 days on the meter.
    rt::DateTime::SetFixedNow(
        DateTime(DateTime(2024, 3, 15, 10, 0, 0).Ticks(), rt::DateTimeKind::Utc));
    // The scene comes before the overlay, which is built under its canvas.
    scene = std::make_unique<view_test::BasicScene<recording_ui_manager::RecordingUIManager>>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    audio = eng::SceneObject::Create("Audio")->AddComponent<KVX::Audio::KVXAudioManager>();
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    clock->SetServerTime(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Local));
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<VictoryManager>();
    manager->Init(clock);
    // All six hooks get the same kind of sound, so the tests can count how many were asked for but
    // not which one was played.
    for (auto* hook :
         {&manager->audioHooks.crownAppear, &manager->audioHooks.crownDrop,
          &manager->audioHooks.crownMoveOnMeter, &manager->audioHooks.trophyEarned,
          &manager->audioHooks.dcNumberIncrease, &manager->audioHooks.trophyEarnedOnMeter}) {
      *hook = Sound("dc");
    }
    manager->trophies = std::make_shared<Config_ZVM_Trophy_Month>();
    manager->trophies->bronzeMaterial = std::make_shared<eng::Material>();
    manager->trophies->silverMaterial = std::make_shared<eng::Material>();
    manager->trophies->goldMaterial = std::make_shared<eng::Material>();
    holder = eng::SceneObject::Create("Templates");
    holder->SetActive(false);
    // Comes last because it needs the scene's canvas, the template holder and the manager set up
    // above.
    overlay = MakeOverlay();
  }
  void TearDown() override {
    // The sequence works on an overlay that lives in the scene, so it is let go while that overlay
    // still exists.
    sequence.reset();
    scene.reset();
    rt::DateTime::SetClock(nullptr);
  }

  // Builds the calendar layout with one day to copy from, a header and a trophy meter. The crown's
  // two landing places are the day's crown and the meter's crown, and their sizes are used in the
  // tests.
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* CalendarTemplate() {
    eng::SceneObject* root = eng::SceneObject::Create("EndGameCalendar", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1200});
    eng::SceneObject* dayObject = eng::SceneObject::Create("Day", root);
    dayObject->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
    auto* day = dayObject->AddComponent<Icon_ZVM_Daily_Challenge_Day>();
    day->SetTargetGraphic(dayObject->AddComponent<eng::Image>());
    day->label = eng::SceneObject::Create("Number", dayObject)->AddComponent<eng::Label>();
    // The day's crown is 50 by 40 and the flying crown is 200 by 160, so the flight ends at a
    // quarter of the size.
    day->crownImage = Part<KVX::KVXHotSwapImage>("Crown", dayObject, {50, 40});
    day->currentDayIndicator =
        eng::SceneObject::Create("Today", dayObject)->AddComponent<eng::Image>();
    // The day is only a pattern for the days of the grid, so it stays inactive itself.
    dayObject->SetActive(false);
    auto* elements = root->AddComponent<Elements_ZVM_Daily_Challenges_End_Game_Calendar>();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", root);
    grid->AddComponent<eng::LayoutRect>();
    elements->calendarGrid = grid->AddComponent<eng::GridLayoutGroup>();
    grid->AddComponent<eng::ToggleGroup>();
    elements->dayButtonTemplate = day;
    // The duration test changes the dismissal time through these parameters, by way of the
    // calendar that is displayed.
    elements->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
    elements->presentationTarget = root->GetComponent<eng::LayoutRect>();
    elements->headerLabel = Part<eng::Label>("Header", root);
    auto* meter = Part<View_ZVM_Trophy_Meter>("Meter", root);
    meter->crownCountLabel = Part<eng::Label>("Count", meter->GetSceneObject());
    // The ghost crown takes its size from this 30 by 30 icon.
    meter->crownIcon = Part<eng::Image>("MeterCrown", meter->GetSceneObject(), {30, 30});
    auto* slider = Part<eng::Slider>("Bar", meter->GetSceneObject());
    slider->SetFillRect(eng::SceneObject::Create("Fill", slider->GetSceneObject())
                            ->AddComponent<eng::LayoutRect>());
    meter->progressBar = slider;
    // The meter gets a bronze trophy alone. The crown sequences in these tests run with ten crowns
    // at most, which is where bronze is reached.
    auto* bronze = Part<Trophy_ZVM_Trophy_Meter>("Bronze", meter->GetSceneObject());
    bronze->trophyType = Trophy::Bronze;
    bronze->decorativeEffects = eng::SceneObject::Create("Effects", bronze->GetSceneObject());
    auto* earned = bronze->GetSceneObject()->AddComponent<eng::Animation>();
    earned->SetClip(Clip("Earned", 0.3f));
    bronze->stateTransitionAnimation = earned;
    meter->bronzeTrophyMeterTrophy = bronze;
    elements->_trophyMeter = meter;
    return elements;
  }

  // Puts the overlay together in the order it needs: all parts and the calendar's template first,
  // then Init, and last the root is made inactive, since a sequence activates it on its start.
  Animation_ZVM_Daily_Challenge_Victory* MakeOverlay() {
    eng::SceneObject* root = eng::SceneObject::Create("Victory", scene->canvas);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
    auto* view = root->AddComponent<Animation_ZVM_Daily_Challenge_Victory>();
    auto* animation = root->AddComponent<eng::Animation>();
    // The four clips differ in length, so a measured or computed duration shows which of them was
    // used.
    animation->SetClip(Clip("Anim_Victory", 1.2f));
    animation->AddClip(Clip("Anim_Victory_A", 0.8f), "Anim_Victory_A");
    animation->AddClip(Clip("Anim_Victory_B", 1.0f), "Anim_Victory_B");
    animation->AddClip(Clip("Anim_Victory_GoldTrophy", 1.6f), "Anim_Victory_GoldTrophy");
    view->_victoryAnimation = animation;
    // The default clip, 1.2 s long, gives the plain sequence its duration.
    view->_victoryAnimationClip = animation->Clip();
    view->headerLabel = Part<eng::Label>("Header", root);
    view->subheaderLabel = Part<eng::Label>("Subheader", root);
    eng::SceneObject* icon = eng::SceneObject::Create("Icon", root);
    icon->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 200});
    view->iconRoot = icon->GetComponent<eng::LayoutRect>();
    auto* iconAnimation = icon->AddComponent<eng::Animation>();
    iconAnimation->AddClip(Clip("anim_calendar_crown_pulse", 0.4f), "anim_calendar_crown_pulse");
    iconAnimation->AddClip(Clip("anim_calendar_crown_trophy_bar", 0.4f),
                           "anim_calendar_crown_trophy_bar");
    view->_iconAnimation = iconAnimation;
    auto* crown = Part<KVX::KVXHotSwapImage>("Crown", icon, {200, 160});
    crown->targetImage = crown->GetSceneObject()->AddComponent<eng::Image>();
    view->iconView = crown;
    view->crownImageBank = std::make_shared<KVX::KVXHotSwapImageBank>();
    // Item 0 is the plain crown for a late win and item 1 the jeweled one for a win on time.
    view->crownImageBank->items = {Picture(), Picture()};
    view->trophyImage = Part<eng::Image>("Trophy", icon);
    view->ghostCrownCanvasGroup = Part<eng::CanvasGroup>("Ghost", root);
    view->ghostCrown =
        Part<eng::Image>("GhostCrown", view->ghostCrownCanvasGroup->GetSceneObject());
    eng::SceneObject* calendarObject = eng::SceneObject::Create("CalendarScreen", root);
    calendarObject->AddComponent<eng::LayoutRect>();
    auto* calendar =
        calendarObject->AddComponent<Controller_ZVM_Daily_Challenges_End_Game_Calendar>();
    calendar->layoutPrefabs = {
        eng::ObjPtr<Elements_ZVM_Daily_Challenges_End_Game_Calendar>(CalendarTemplate())};
    view->calendarController = calendar;
    // Init must follow the assignment of the layout template, because Calendar() reads the
    // displayed element before any sequence has started.
    view->Init(Layout(), Layout());
    root->SetActive(false);
    return view;
  }

  // Returns the layout the controller is displaying, not the template under the holder, so changes
  // made through it affect the running calendar.
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* Calendar() const {
    return overlay->calendarController->currentlyDisplayedElement();
  }
  std::string Counter(int c, int m) const {
    return loc::LocStringExtentions::Format(loc::LocKeyFromName("ZVM_CROWN_COUNTER"), c, m);
  }
  // Both ends are included, and the days lie in March 2024. The sequences do not store the win
  // themselves, so a test puts the day's crown in before starting one.
  void Crown(int first, int last, Status status = Status::CompletedLate) {
    for (int d = first; d <= last; ++d)
      manager->archives().SetStatusForDay(DateTime(2024, 3, d), status);
  }
  // Game seconds of tweens, timers and the UI manager.
  void Run(float seconds) {
    // Time goes forward in whole steps of 0.05 s, the scene first and then the timers, both by the
    // same amount. A length between two steps is rounded up.
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      scene->Frame(0.05f);
      timers->DoUpdate({0.05f, 0.05f});
    }
  }
  // Runs until the condition holds, for at most that many game seconds.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      // The condition is checked before each step, so one that already holds takes no game time,
      // and the state seen afterwards is that of the first step where it came true.
      if (condition()) return true;
      Run(0.05f);
    }
    // One more check, for a condition that came true in the very last step.
    return condition();
  }
  int Sounds() const {
    // Adds the requests still waiting to be taken in to those already active. The tests read the
    // sum as a running total that grows from 1 to 3 to 5.
    return static_cast<int>(audio->activeRequests().size() + audio->requestsToAdd().size());
  }
  // The fixture keeps a reference besides the one returned. If the caller drops the result, the
  // member is the only owner, which the destruction test depends on. A new call lets go of the
  // sequence made before.
  std::shared_ptr<Sequence_ZVM_Crown_Victory_Animation> Crowned(const DateTime& day) {
    auto made = std::make_shared<Sequence_ZVM_Crown_Victory_Animation>(overlay, day);
    sequence = made;
    return made;
  }

  std::unique_ptr<view_test::BasicScene<recording_ui_manager::RecordingUIManager>> scene;
  KVX::KVXTimerManager* timers = nullptr;
  KVX::Audio::KVXAudioManager* audio = nullptr;
  KVX::KVXServerTimeManager* clock = nullptr;
  VictoryManager* manager = nullptr;
  eng::SceneObject* holder = nullptr;
  Animation_ZVM_Daily_Challenge_Victory* overlay = nullptr;
  // Held as the base type so that plain, crown and trophy sequences can all be kept here.
  std::shared_ptr<Sequence_ZVM_Daily_Challenge_Victory_Animation> sequence;
  int completed = 0;
};

TEST_F(VictorySequencesTest, TheTenthCrownFliesIntoItsDayAndOntoTheMeterWhichEndsAtBronze) {
  Crown(1, 9);
  // Ten crowns are stored by now, so the meter has to leave out the new one itself to start from
  // 9.
  Crown(10, 10, Status::CompletedOnTime);  // stored before the sequence starts
  auto crown = Crowned(DateTime(2024, 3, 10));
  EXPECT_FALSE(crown->canBeSkipped());
  EXPECT_FALSE(crown->canBeAutoSkipped());
  crown->StartSequence([this] { ++completed; });
  EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf());
  // The calendar stays hidden during the first clip, while the overlay is already visible.
  EXPECT_FALSE(overlay->calendarController->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(overlay->iconView->targetImage->GetSprite(), overlay->crownImageBank->items[1])
      << "jeweled";
  EXPECT_EQ(Calendar()->trophyMeter()->crownCountLabel->Text(), "9/31") << "without the new crown";
  EXPECT_EQ(Sounds(), 1);
  // The sequence reports that it can't be skipped, so this request must leave it running.
  crown->SkipSequence();
  EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf()) << "not skippable";

  // "Anim_Victory_A" over: the calendar comes in with the day still bare.
  ASSERT_TRUE(
      RunUntil([&] { return overlay->calendarController->GetSceneObject()->ActiveSelf(); }, 1.5f));
  // The icon is looked up once the calendar is there, and it must be the one for the 10th.
  ASSERT_TRUE(crown->dayIcon);
  EXPECT_EQ(crown->dayIcon->DayOfMonth(), 10);
  // The day is already won in the archives, yet its crown is held back until the flying one lands
  // on it.
  EXPECT_FALSE(crown->dayIcon->crownImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(completed, 0);
  // Presented, then the flight to the day: the crown shrinks to the day's crown.
  ASSERT_TRUE(
      RunUntil([&] { return crown->dayIcon->crownImage->GetSceneObject()->ActiveSelf(); }, 2.0f));
  // 40 divided by 160 gives 0.25, the height of the day's crown over that of the flying crown.
  EXPECT_NEAR(overlay->iconRoot->LocalScale().x, 40.0f / 160.0f, 1e-3f);
  // Landing on the day does not count yet; the meter stays at 9 until the crown has reached it.
  EXPECT_EQ(Calendar()->trophyMeter()->crownCountLabel->Text(), Counter(9, 31));
  // The pulse, then the flight to the meter's crown.
  ASSERT_TRUE(RunUntil(
      [&] { return Calendar()->trophyMeter()->crownCountLabel->Text() == Counter(10, 31); }, 3.0f));
  // The first sound came at the start, the second with the drop on the day and the third with the
  // meter's number.
  EXPECT_EQ(Sounds(), 3) << "appear, drop, number";
  EXPECT_FALSE(overlay->ghostCrown->GetSceneObject()->ActiveSelf()) << "waits 0.6 s";
  // The limit of 1 s leaves room for the wait of 0.6 s before the ghost appears.
  ASSERT_TRUE(RunUntil([&] { return overlay->ghostCrown->GetSceneObject()->ActiveSelf(); }, 1.0f));
  EXPECT_EQ(overlay->ghostCrown->GetSceneObject()->GetComponent<eng::LayoutRect>()->SizeDelta(),
            eng::Vector2(30, 30));
  // Longer than everything that remains, so the single completion also shows that nothing
  // completes a second time.
  Run(8.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(overlay->calendarController->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Sounds(), 5) << "then the move on the meter and the bronze celebration";
}

TEST_F(VictorySequencesTest, ALateWinShowsThePlainCrown) {
  Crown(3, 3, Status::CompletedLate);
  auto crown = Crowned(DateTime(2024, 3, 3));
  // A sequence can be started without a completion callback.
  crown->StartSequence(nullptr);
  EXPECT_EQ(overlay->iconView->targetImage->GetSprite(), overlay->crownImageBank->items[0]);
  // The crown and the trophy share the icon's place, so the trophy must be hidden in a crown
  // sequence.
  EXPECT_FALSE(overlay->trophyImage->GetSceneObject()->ActiveSelf());
}

TEST_F(VictorySequencesTest, ACancelAtAnyStepHidesEverythingAndNeverCompletes) {
  // The times run from the first clip, which lasts 0.8 s, through the calendar and the flights to
  // the ending. At the last one, 6.0 s, the sequence must still be unfinished, as the check before
  // the cancel requires.
  for (float at : {0.1f, 1.0f, 1.7f, 2.5f, 3.4f, 4.5f, 6.0f}) {
    SCOPED_TRACE(at);
    completed = 0;
    Crown(1, 5);
    auto crown = Crowned(DateTime(2024, 3, 5));
    crown->StartSequence([this] { ++completed; });
    Run(at);
    ASSERT_EQ(completed, 0);
    // The completion callback must not run as part of the cancel, nor at any time after it.
    crown->CancelSequence(false, true);
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(overlay->calendarController->GetSceneObject()->ActiveSelf());
    // No tween may be left behind, since it could go on moving parts of an overlay that is already
    // hidden.
    EXPECT_TRUE(crown->sequenceTweeners.empty());
    // Time goes on after the cancel, so that a timer or tween that survived it would show up as a
    // completion or a visible overlay.
    Run(8.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(VictorySequencesTest, TheCrownsDurationAddsTheFixedMiddleAndTheLongerEnding) {
  auto crown = Crowned(DateTime(2024, 3, 5));
  // 0.8 + 2.0 + max(0.2 calendar dismissal, 1.0 "Anim_Victory_B").
  EXPECT_NEAR(crown->GetDuration(), 3.8f, 1e-4f);
  // The dismissal now outlasts the 1.0 s clip, so the sum becomes 0.8 + 2.0 + 1.5 = 4.3. The
  // duration is worked out on each call and so picks up the change.
  Calendar()->presentationParams->_dismissParameters.tweenDuration = 1.5f;
  EXPECT_NEAR(crown->GetDuration(), 4.3f, 1e-4f);
  // The base sequence has no calendar part, and its duration is just that of the default clip.
  Sequence_ZVM_Daily_Challenge_Victory_Animation plain(overlay, DateTime(2024, 3, 5));
  EXPECT_NEAR(plain.GetDuration(), 1.2f, 1e-4f);
}

TEST_F(VictorySequencesTest, TheTrophySequenceShowsTheMonthsTrophyAndItsSubheader) {
  struct Case {
    int crowns;
    const char* subheader;
    Trophy shown;
    float clip;
  };
  // Three crowns are fewer than bronze needs, yet this sequence still shows bronze, its lowest
  // result. Silver is tested at exactly 20 crowns and gold with all 31 days, which also brings the
  // longer clip.
  for (const Case& c : {Case{3, "ZVM_TROPHY_EARNED_BOTTOM_BRONZE", Trophy::Bronze, 1.2f},
                        Case{20, "ZVM_TROPHY_EARNED_BOTTOM_SILVER", Trophy::Silver, 1.2f},
                        Case{31, "ZVM_TROPHY_EARNED_BOTTOM_GOLD", Trophy::Gold, 1.6f}}) {
    SCOPED_TRACE(c.subheader);
    // Each case starts from an empty month, so its count of crowns is the only thing that decides
    // the trophy.
    manager->archives().ClearAllData();
    Crown(1, c.crowns);
    completed = 0;
    // The day serves to name the month; in the first case the 12th has no crown at all.
    auto trophy =
        std::make_shared<Sequence_ZVM_Trophy_Victory_Animation>(overlay, DateTime(2024, 3, 12));
    sequence = trophy;
    trophy->StartSequence([this] { ++completed; });
    EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(overlay->headerLabel->Text(),
              loc::LocStringExtentions::Get(loc::LocKeyFromName("ZVM_TROPHY_EARNED_TOP")));
    EXPECT_EQ(overlay->subheaderLabel->Text(),
              loc::LocStringExtentions::Get(loc::LocKeyFromName(c.subheader)));
    EXPECT_EQ(overlay->trophyImage->GetMaterial(),
              manager->trophies->GetMaterialForTrophyType(c.shown));
    EXPECT_FALSE(overlay->iconView->GetSceneObject()->ActiveSelf());
    // The icon starts with no width or height and grows from there, while z stays at 1.
    EXPECT_EQ(overlay->iconRoot->LocalScale(), eng::Vector3(0.0f, 0.0f, 1.0f));
    // For gold this is 1.3 s, already past the 1.2 s of the default clip, so playing the wrong
    // clip would complete too early and fail. The next wait allows up to 0.3 s beyond the clip's
    // end.
    Run(c.clip - 0.3f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(RunUntil([&] { return completed == 1; }, 0.6f));
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(VictorySequencesTest, ACompletionMayDestroyTheSequence) {
  Crown(1, 4);
  // The crown sequence: the owner lets go of it from its completion.
  Crowned(DateTime(2024, 3, 4))->StartSequence([this] {
    // Counting comes before the reset, because the reset may destroy the sequence along with this
    // callback and its captured pointer.
    ++completed;
    sequence.reset();
  });
  // The temporary returned by Crowned is gone by now, so the member was the last owner and the
  // sequence was destroyed inside its own completion.
  Run(12.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sequence, nullptr);
  // The base sequence, and a cancel of a sequence already gone.
  auto plain = std::make_shared<Sequence_ZVM_Daily_Challenge_Victory_Animation>(
      overlay, DateTime(2024, 3, 4));
  sequence = plain;
  // Leaves the fixture's member as the only owner, so the reset in the completion really destroys
  // the sequence.
  plain.reset();
  sequence->StartSequence([this] {
    ++completed;
    sequence.reset();
  });
  // Enough for the 1.2 s clip of the base sequence to end.
  Run(2.0f);
  EXPECT_EQ(completed, 2);
  // A sequence dropped mid-way leaves nothing running that reaches it.
  Crowned(DateTime(2024, 3, 4))->StartSequence([this] { ++completed; });
  // Two seconds in, the crown sequence is well past its first clip and still has steps to come.
  Run(2.0f);
  sequence.reset();
  Run(8.0f);
  // The count stays at 2: a sequence that is dropped halfway does not complete, and its remaining
  // steps must not run on a destroyed object.
  EXPECT_EQ(completed, 2);
}

}  // namespace victory_sequences_test
