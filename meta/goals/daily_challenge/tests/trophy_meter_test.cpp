// The trophy meter and the trophy of a month over real engine objects: the crown counter, the
// bar, the three markers and their requirements, the earned celebration after the bar's
// tween, the trophy-room badge, tints, and meters destroyed from inside their callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/tests/idle_daily_challenge_game.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "testing/frame_driver.h"

namespace trophy_meter_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using Trophy = ZVMDailyChallengeTrophyType;
using rt::DateTime;

using MeterManager = daily_challenge_test::IdleDailyChallengeGame;

// Destroys its victim when it is shown.
class DestroyOnEnable : public eng::Cloneable<DestroyOnEnable> {
 public:
  eng::SceneObject* victim = nullptr;

 protected:
  // The victim is cleared before it is destroyed, so a second enabling cannot destroy it again.
  // When this component sits below the victim it goes too, so no member may be touched after the
  // call.
  void OnEnable() override {
    if (victim != nullptr) eng::DestroyImmediate(std::exchange(victim, nullptr));
  }
};

// Pointers into one marker of the latest meter, kept for the checks. The scene objects own what
// they point to.
struct Marker {
  Trophy_ZVM_Trophy_Meter* trophy = nullptr;
  eng::SceneObject* effects = nullptr;
  eng::Label* requirement = nullptr;
  eng::Animation* animation = nullptr;
};

// The standard UI with its badge template given.
class ShellWithBadge final : public ZVM::Shell::Manager_ZVM_Standard_UI {
 public:
  // Gives null until MakeMeter has set a badge, so the badge is set before the meter's Init.
  const KVX::KVXBadge* GetBadgeTemplate() override { return badge; }
  KVX::KVXBadge* badge = nullptr;
};

// One meter over the archive of a real manager, in March 2024 with its 31 days. Time moves for the
// bar only when a test calls RunTweens.
class TrophyMeterTest : public localization_test_support::LocalizationRun {
 protected:
  ShellWithBadge* shell_ = nullptr;
  // The meter comes last, since its Init takes the archives and those belong to the manager.
  void SetUp() override {
    LocalizationRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    rt::DateTime::SetFixedNow(DateTime(2024, 3, 20, 9, 0, 0, rt::DateTimeKind::Utc));
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<MeterManager>();
    manager->Init(clock);
    // The manager owns the archives. The empty deleter lets the meter hold them as a shared_ptr
    // without freeing them, so this pointer must not be used once the manager is gone.
    archives = std::shared_ptr<Archives_ZVM_Daily_Challenge>(&manager->archives(), [](auto*) {});
    meter = MakeMeter();
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  // Builds a complete meter and points fill, markers and the shell's badge at its parts. After a
  // second call those fields describe the new meter, while the meter field still holds the first
  // one.
  View_ZVM_Trophy_Meter* MakeMeter() {
    eng::SceneObject* root = eng::SceneObject::Create("Meter");
    auto* view = root->AddComponent<View_ZVM_Trophy_Meter>();
    view->crownCountLabel = eng::SceneObject::Create("Count", root)->AddComponent<eng::Label>();
    auto* slider = eng::SceneObject::Create("Bar", root)->AddComponent<eng::Slider>();
    fill =
        eng::SceneObject::Create("Fill", slider->GetSceneObject())->AddComponent<eng::LayoutRect>();
    slider->SetFillRect(fill);
    view->progressBar = slider;
    view->clickableArea = root->AddComponent<eng::EventTrigger>();
    view->trophyRoomButton =
        eng::SceneObject::Create("TrophyRoom", root)->AddComponent<eng::Button>();
    // The template waits under an inactive holder, as the shell's does.
    eng::SceneObject* holder = eng::SceneObject::Create("BadgeHolder");
    holder->SetActive(false);
    eng::SceneObject* badgeObject = eng::SceneObject::Create("BadgeTemplate", holder);
    auto* badge = badgeObject->AddComponent<KVX::KVXBadge>();
    badge->textComponent =
        eng::SceneObject::Create("Text", badgeObject)->AddComponent<eng::Label>();
    // The shell's standard badge, as the standard UI hands it out.
    if (!shell_) {
      shell_ = eng::SceneObject::Create("StandardUI")->AddComponent<ShellWithBadge>();
    }
    shell_->badge = badge;
    markers.clear();
    // The order fixes the indices used throughout: 0 is bronze, 1 silver, 2 gold.
    for (Trophy type : {Trophy::Bronze, Trophy::Silver, Trophy::Gold}) {
      Marker m;
      m.trophy = eng::SceneObject::Create("Marker", root)->AddComponent<Trophy_ZVM_Trophy_Meter>();
      m.trophy->trophyType = type;
      m.effects = eng::SceneObject::Create("Effects", m.trophy->GetSceneObject());
      m.trophy->decorativeEffects = m.effects;
      m.requirement =
          eng::SceneObject::Create("Need", m.trophy->GetSceneObject())->AddComponent<eng::Label>();
      m.trophy->crownRequirementLabel = m.requirement;
      m.animation = m.trophy->GetSceneObject()->AddComponent<eng::Animation>();
      auto clip = std::make_shared<eng::AnimationClip>("Earned");
      // The scale grows from 1 at time 0 to 1.2 at time 1. The clip gives the marker something to
      // play, so that IsPlaying can tell whether it celebrated.
      clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                     eng::AnimationCurve::Linear(0, 1, 1, 1.2f));
      m.animation->SetClip(clip);
      m.trophy->stateTransitionAnimation = m.animation;
      markers.push_back(m);
    }
    view->bronzeTrophyMeterTrophy = markers[0].trophy;
    view->silverTrophyMeterTrophy = markers[1].trophy;
    view->goldTrophyMeterTrophy = markers[2].trophy;
    // Init comes after every field is filled, as the meter gets its parts from them.
    view->Init(archives);
    return view;
  }
  // Marks days 1 to count of March as solved, so count may run from 0 to 31. It adds to what is
  // stored: a smaller count later takes no crown away.
  void Crowns(int count) {
    for (int day = 1; day <= count; ++day)
      manager->archives().SetStatusForDay(DateTime(2024, 3, day), Status::CompletedLate);
  }
  // One flag per marker, in the order bronze, silver, gold.
  std::vector<bool> Decorated() const {
    std::vector<bool> out;
    for (const Marker& m : markers) out.push_back(m.effects->ActiveSelf());
    return out;
  }
  // Goes through the same localization entry as the meter, so the checks do not depend on the
  // wording of the text.
  std::string Counter(int c, int m) const {
    return KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_CROWN_COUNTER"), c, m);
  }
  // Steps the tween manager directly in slices of 0.05 seconds, so 0.5 takes about ten steps.
  // Rounding in t can add one more, so checks in mid-run should use ranges and not exact values.
  void RunTweens(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }

  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
  KVX::KVXServerTimeManager* clock = nullptr;
  MeterManager* manager = nullptr;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives;
  View_ZVM_Trophy_Meter* meter = nullptr;
  eng::LayoutRect* fill = nullptr;
  std::vector<Marker> markers;
  eng::LogCapture logs;
};

TEST_F(TrophyMeterTest, TheMeterShowsTheMonthsCrownsAndOnlyTheHighestTrophyReached) {
  struct Case {
    int crowns;
    std::vector<bool> decorated;
  };
  // Nine crowns stay one short of bronze, while 10, 20 and 31 each land exactly on a threshold. At
  // 20 the bronze decoration goes off again as silver comes on.
  for (const Case& c : {Case{9, {false, false, false}}, Case{10, {true, false, false}},
                        Case{20, {false, true, false}}, Case{31, {false, false, true}}}) {
    SCOPED_TRACE(c.crowns);
    // The same manager and meter serve each row, so the archive is emptied to leave just that
    // row's crowns.
    manager->archives().ClearAllData();
    Crowns(c.crowns);
    // The 17th serves to name the month: the counts are March's as a whole. A modifier of 0 shows
    // them as stored.
    meter->SetStateImmediate(DateTime(2024, 3, 17), 0);
    EXPECT_FLOAT_EQ(meter->progressBar->Value(), static_cast<float>(c.crowns) / 31.0f);
    EXPECT_TRUE(fill->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(meter->crownCountLabel->Text(), Counter(c.crowns, 31));
    EXPECT_EQ(Decorated(), c.decorated);
    EXPECT_EQ(markers[0].requirement->Text(), "10");
    EXPECT_EQ(markers[1].requirement->Text(), "20");
    // Gold asks for each day of the month, so its requirement is 31 in March.
    EXPECT_EQ(markers[2].requirement->Text(), "31");
    // Setting the state at once shows the decoration without the celebration.
    for (const Marker& m : markers) EXPECT_FALSE(m.animation->IsPlaying());
  }
}

TEST_F(TrophyMeterTest, AModifierShowsTheStateBeforeAStoredCrown) {
  Crowns(1);
  // One stored crown and a modifier of -1 give 0, the picture from before that crown was won.
  meter->SetStateImmediate(DateTime(2024, 3, 1), -1);
  // At zero the fill object is switched off, not just drawn with no width.
  EXPECT_FALSE(fill->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(meter->progressBar->Value(), 0.0f);
  EXPECT_EQ(meter->crownCountLabel->Text(), Counter(0, 31));
}

TEST_F(TrophyMeterTest, TheBarRunsThenOnlyTheCrownThatReachedTheThresholdCelebrates) {
  Crowns(10);
  // Ten stored crowns less one put the bar at 9/31, the starting point of the run below.
  meter->SetStateImmediate(DateTime(2024, 3, 1), -1);
  int completed = 0;
  meter->AnimateState(DateTime(2024, 3, 1), 0, [&] { ++completed; });
  // The counter jumps to the new number at once, and just the bar takes time.
  EXPECT_EQ(meter->crownCountLabel->Text(), Counter(10, 31));
  // Half a second in, the bar must lie strictly between 9/31 and 10/31, with neither the callback
  // nor the celebration started.
  RunTweens(0.5f);
  EXPECT_EQ(completed, 0);
  EXPECT_GT(meter->progressBar->Value(), 9.0f / 31.0f);
  EXPECT_LT(meter->progressBar->Value(), 10.0f / 31.0f);
  EXPECT_FALSE(markers[0].animation->IsPlaying());
  // About 0.9 seconds in total is enough for the bar to finish. The tenth crown reaches the bronze
  // threshold, so the marker plays.
  RunTweens(0.4f);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(meter->progressBar->Value(), 10.0f / 31.0f);
  EXPECT_TRUE(markers[0].animation->IsPlaying());
  EXPECT_EQ(Decorated(), (std::vector<bool>{true, false, false}));

  // From here on markers belongs to this second meter, so the last check reads its bronze marker.
  // The eleventh crown passes no threshold: bronze was reached with the tenth, and nothing may
  // play.
  auto* second = MakeMeter();
  manager->archives().SetStatusForDay(DateTime(2024, 3, 11), Status::CompletedOnTime);
  // A null callback is allowed, and the bar still runs to its end.
  second->AnimateState(DateTime(2024, 3, 1), 0, nullptr);
  RunTweens(1.0f);
  EXPECT_FLOAT_EQ(second->progressBar->Value(), 11.0f / 31.0f);
  EXPECT_FALSE(markers[0].animation->IsPlaying());
}

TEST_F(TrophyMeterTest, TheTrophyRoomBadgeShowsFromTheFirstTrophyUntilItIsViewed) {
  // Counts the badges under the button, so a duplicate would show as well as a missing one.
  auto badges = [&] {
    return meter->trophyRoomButton->GetSceneObject()
        ->GetComponentsInChildren<KVX::KVXBadge>()
        .size();
  };
  meter->SetStateImmediate(DateTime(2024, 3, 1), 0);
  EXPECT_EQ(badges(), 0u);
  Crowns(10);
  meter->SetStateImmediate(DateTime(2024, 3, 1), 0);
  ASSERT_EQ(badges(), 1u);
  ASSERT_NE(meter->buttonBadge, nullptr);
  EXPECT_EQ(meter->buttonBadge->textComponent->Text(),
            KVX::Localization::LocStringExtentions::Get(
                KVX::Localization::LocKeyFromName("ZVM_TROPHY_BADGE_TEXT")));
  // A further update with a badge already in place must not add a second.
  meter->UpdateButtonBadge();
  EXPECT_EQ(badges(), 1u);
  // The meter does not watch this flag; the badge goes at the next update.
  manager->hasViewedFirstTrophy = true;
  meter->UpdateButtonBadge();
  EXPECT_EQ(badges(), 0u);

  int taps = 0;
  // The room button and the meter's clickable area both lead to this one callback, hence two taps.
  meter->SetInteractionCallback([&] { ++taps; });
  meter->trophyRoomButton->Press();
  eng::PointerEventData data;
  meter->clickableArea->OnPointerClick(data);
  EXPECT_EQ(taps, 2);
  // A second entry would report a single click twice.
  EXPECT_EQ(meter->clickableArea->triggers.size(), 1u);
}

TEST_F(TrophyMeterTest, ATrophyTakesItsTintOnceAndItsBackgroundTheTintedDisc) {
  auto* view = eng::SceneObject::Create("Trophy")->AddComponent<View_ZVM_Trophy_Month>();
  view->trophyMain =
      eng::SceneObject::Create("Main", view->GetSceneObject())->AddComponent<eng::RawImage>();
  view->trophyBG =
      eng::SceneObject::Create("Bg", view->GetSceneObject())->AddComponent<eng::RawImage>();
  view->SetTintColor(eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(view->trophyMain->GetColor(), eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // The disc has a blue of 0.851 of its own, which the tint multiplies: 0.851 * 0.5 = 0.4255.
  EXPECT_NEAR(view->trophyBG->GetColor().b, 0.851f * 0.5f, 1e-5);
  view->trophyMain->SetColor(eng::Color(1, 0, 0, 1));  // changed behind the view
  // The view remembers its last tint and skips an equal one, so the red set from outside stays.
  view->SetTintColor(eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(view->trophyMain->GetColor(), eng::Color(1, 0, 0, 1));
  Config_ZVM_Trophy_Month config;
  config.goldMaterial = std::make_shared<eng::Material>();
  config.silverMaterial = std::make_shared<eng::Material>();
  view->trophyMain->SetTexture(std::make_shared<eng::Texture2D>(2, 2));
  view->trophyBG->SetTexture(std::make_shared<eng::Texture2D>(2, 2));
  // The trophy picks the material, and the last argument decides whether the background is drawn.
  view->Initialize(config, Trophy::Gold, false);
  EXPECT_EQ(view->trophyMain->GetMaterial(), config.goldMaterial);
  EXPECT_FALSE(view->trophyBG->Enabled());
  // With no trophy the main image falls back to the silver material.
  view->Initialize(config, Trophy::None, true);
  EXPECT_EQ(view->trophyMain->GetMaterial(), config.silverMaterial);
  EXPECT_TRUE(view->trophyBG->Enabled());
  EXPECT_EQ(View_ZVM_Trophy_Month::ConvertDailyChallengeTrophyToViewColor(Trophy::Silver),
            Trophy::Silver);
  // None has no view color: it comes back as None and an error is logged with its number, 0.
  EXPECT_EQ(View_ZVM_Trophy_Month::ConvertDailyChallengeTrophyToViewColor(Trophy::None),
            Trophy::None);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "Unable to convert ZVMDailyChallengeTrophyType 0"));
}

TEST_F(TrophyMeterTest, MetersDestroyedFromTheirCompletionOrDuringTheTweenAreSafe) {
  Crowns(10);
  {
    SCOPED_TRACE("completion destroys the meter");
    View_ZVM_Trophy_Meter* victim = MakeMeter();
    const eng::ObjPtr<View_ZVM_Trophy_Meter> alive(victim);
    int completed = 0;
    // The callback destroys the meter that is calling it, so the meter must not use its own
    // members after the call returns.
    victim->AnimateState(DateTime(2024, 3, 1), 0, [&] {
      ++completed;
      eng::DestroyImmediate(victim->GetSceneObject());
    });
    RunTweens(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(alive);
  }
  {
    SCOPED_TRACE("meter destroyed mid-tween");
    View_ZVM_Trophy_Meter* victim = MakeMeter();
    const eng::ObjPtr<View_ZVM_Trophy_Meter> alive(victim);
    int completed = 0;
    victim->AnimateState(DateTime(2024, 3, 1), 0, [&] { ++completed; });
    // After 0.2 seconds the bar is still moving, so the meter is destroyed with its tween under
    // way. The further second must neither reach the meter nor call the completion.
    RunTweens(0.2f);
    eng::DestroyImmediate(victim->GetSceneObject());
    RunTweens(1.0f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(completed, 0);
  }
  {
    SCOPED_TRACE("a marker's decoration destroys the meter as it shows");
    View_ZVM_Trophy_Meter* victim = MakeMeter();
    const eng::ObjPtr<View_ZVM_Trophy_Meter> alive(victim);
    // The effects are switched off first so that showing them runs OnEnable. With ten crowns
    // SetStateImmediate turns the bronze effects on, and the meter is destroyed while that call is
    // still running.
    markers[0].effects->SetActive(false);
    markers[0].effects->AddComponent<DestroyOnEnable>()->victim = victim->GetSceneObject();
    victim->SetStateImmediate(DateTime(2024, 3, 1), 0);
    EXPECT_FALSE(alive);
  }
}

}  // namespace trophy_meter_test
