// The experience and level-up steps against recording screens: the bonus lines of a result,
// a cancel before the bar slid in, the gender picker after Done, and completions that drop
// the last handle to their step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/progression/tests/progression_test_support.h"

namespace progression_sequences_test {

using KVX::KVXGender;
using ZVM::Progression::Data_ZVM_Progression_Title;
using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::ClipType;
using ZVM::Progression::Animations::Port_ZVM_Progression_Screens;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;
using ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation;
using B = Result_ZVM_Game_Won_Exp::BonusType;

// Drives the experience and level-up steps against a port that logs some of its calls as strings
// and stores the callbacks it is handed instead of running them. A test starts a step, reads what
// the recorder holds, then fires a stored callback by hand to play the bar, the Done button or the
// gender picker. Steps that wait on time move on when a test updates the timer manager it created.
// The recorder belongs to the fixture, so its texts, calls and callbacks carry over between the
// cases of one test.
class Screens : public Port_ZVM_Progression_Screens {
 public:
  void ShowExperienceHeader(const std::string& header, const std::string& bonus,
                            ClipType) override {
    calls.push_back("header " + header);
    bonusText = bonus;
  }
  void HideExperienceHeader() override { calls.push_back("hide header"); }
  // A fixed second makes waits predictable: the 30 frames of 0.1 s run further down add up to 3 s,
  // well past the clip's end.
  float GetExperienceClipLength(ClipType) override { return 1.0f; }
  void PlayBonusXPMessageSound() override {}
  // Keeping the callback unfired leaves the bar in its not yet slid in state for as long as a test
  // wants.
  void ShowProgressionUI(bool, std::function<void()> onShown) override {
    shown = std::move(onShown);
  }
  void HideProgressionUI() override { calls.push_back("hide bar"); }
  void StartProgressionAnimation(uint32_t xp) override {
    calls.push_back("fill " + std::to_string(xp));
  }
  void CancelProgressionAnimation() override { calls.push_back("cancel fill"); }
  void ReloadProgressionView() override {}
  void SetProgressUIInteractable(bool) override {}
  void ShowLevelUpDialog(uint32_t level, const std::shared_ptr<eng::Texture2D>& picture,
                         const std::optional<std::string>& text,
                         std::function<void()> onDone) override {
    calls.push_back("level up " + std::to_string(level));
    rewardPicture = picture;
    rewardText = text;
    done = std::move(onDone);
  }
  void ShowGenderPicker(std::function<void()> onDone) override {
    calls.push_back("gender picker");
    picked = std::move(onDone);
  }

  std::vector<std::string> calls;
  std::string bonusText;
  std::shared_ptr<eng::Texture2D> rewardPicture;
  std::optional<std::string> rewardText;
  std::function<void()> shown;
  std::function<void()> done;
  std::function<void()> picked;
};

// The newline belongs to the line itself, so expected texts of several lines are plain
// concatenations and the last line ends in one too.
std::string Line(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key)) + "\n";
}

class StepsTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    // Grants of 30 and 40 add up to 70, which stays under the 100 a level needs here, so they
    // cause no level-up.
    progression->levelData = progression_test_support::Levels({0, 100, 100});
    progression->titles = std::make_shared<Data_ZVM_Progression_Title>();
    progression->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
    progression->titles->AddNewTitle(2, 2, "ZVM_TITLE_ROLLER_FEMALE", "ZVM_TITLE_ROLLER_MALE");
    progression->SetPlayerLevel(1);
    Port_ZVM_Progression_Screens::Install(&screens);
  }
  // gtest destroys the fixture's members after TearDown, so the port is withdrawn while the
  // recorder still exists.
  void TearDown() override { Port_ZVM_Progression_Screens::Uninstall(&screens); }

  Manager_ZVM_Progression* progression = nullptr;
  Screens screens;
};

TEST_F(StepsTest, OnlyPerfectGameAndNthWinBonusesGetLinesHighestTypeFirst) {
  struct Case {
    std::string name;
    std::vector<B> bonuses;
    std::string lines;
  };
  // The first case adds the perfect game before the first win yet expects the first win's line on
  // top, so the order comes from the bonus type and not from the order of adding.
  const std::vector<Case> cases{
      {"perfect game and first win",
       {B::PerfectGame, B::FirstWinOfTheDay},
       Line("ZVM_BONUS_EXP_EARNED_FIRST_WIN_OF_THE_DAY") +
           Line("ZVM_BONUS_EXP_EARNED_PERFECT_GAME")},
      {"subscriber only", {B::ActiveSubscriber}, ""},
      {"an xp event and the subscriber", {B::XpEvent, B::ActiveSubscriber}, ""},
      {"fifth win and subscriber",
       {B::ActiveSubscriber, B::FifthWinOfTheDay},
       Line("ZVM_BONUS_EXP_EARNED_FIFTH_WIN_OF_THE_DAY")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result_ZVM_Game_Won_Exp result(100);
    for (const B type : c.bonuses) result.AddBonus(type, 10);
    auto step = std::make_shared<Sequence_ZVM_Experience_Animation>(
        result.GetTotalExpApplied(), ClipType::Standard, true, result);
    step->StartSequence(nullptr);
    // The text of the case before is still in the recorder, so an empty expectation after a filled
    // one also proves that the header was shown again with an empty text.
    EXPECT_EQ(screens.bonusText, c.lines);
    step->CancelSequence(false, true);
  }
}

TEST_F(StepsTest, ACancelBeforeTheBarSlidInStartsNoFillAndDequeuesTheOldestGrantOnce) {
  progression->AddExpToPlayer(30, true);
  progression->AddExpToPlayer(40, true);
  auto timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  bool completed = false;
  auto step = std::make_shared<Sequence_ZVM_Experience_Animation>(30, ClipType::Standard, true,
                                                                  Result_ZVM_Game_Won_Exp(30));
  step->StartSequence([&completed] { completed = true; });
  // An empty callback would throw when called below, so the test stops here if the step never
  // asked for the bar.
  ASSERT_TRUE(screens.shown);
  step->CancelSequence(true, true);
  // Only the grant of 30 may be gone. The size is asserted first because front() on an empty queue
  // is undefined.
  ASSERT_EQ(progression->progressionDeltaQueue.size(), 1u);
  EXPECT_EQ(progression->progressionDeltaQueue.front().expAdded, 40u);
  screens.shown();  // the bar reports late
  // The second cancel has to find nothing left to do; if it dequeued again, the grant of 40 would
  // be lost.
  step->CancelSequence(true, true);
  // Three seconds of frames let any wait that outlived the cancel come due before the checks.
  for (int frame = 0; frame < 30; ++frame) timers->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(progression->progressionDeltaQueue.size(), 1u);
  // rfind with position 0 tests for a prefix, so "fill 30" fails the check while "cancel fill"
  // passes.
  for (const std::string& call : screens.calls) EXPECT_NE(call.rfind("fill", 0), 0u) << call;
  EXPECT_FALSE(completed);
}

TEST_F(StepsTest, ThePickerFollowsDoneOnlyForAPlayerWithoutAGenderOnALevelWithGenderedTitles) {
  struct Case {
    std::string name;
    KVXGender gender;
    uint32_t level;
    bool picker;
  };
  // The fixture has titles at levels 1 and 2 only, so level 3 is the case without one.
  const std::vector<Case> cases{
      {"no gender, a title of its own", KVXGender::Unknown, 2, true},
      {"a gender set", KVXGender::Female, 2, false},
      {"no title at that level", KVXGender::Unknown, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The picker check looks at the last call, which could otherwise be one left by the case
    // before.
    screens.calls.clear();
    progression->SetTitleGender(c.gender);
    int completed = 0;
    auto step = std::make_shared<Sequence_ZVM_Level_Up_Animation>(c.level);
    step->StartSequence([&completed] { ++completed; });
    ASSERT_TRUE(screens.done);
    // Moving the callback to a local keeps it intact during its own call, even if the recorder's
    // member is assigned anew meanwhile.
    auto done = std::move(screens.done);
    done();
    const bool picker = !screens.calls.empty() && screens.calls.back() == "gender picker";
    EXPECT_EQ(picker, c.picker);
    // With a picker the step is still open after Done and completes once the pick is reported;
    // without one, Done itself completes it.
    EXPECT_EQ(completed, c.picker ? 0 : 1);
    if (c.picker) {
      auto picked = std::move(screens.picked);
      picked();
      EXPECT_EQ(completed, 1);
    }
  }
}

// A game's progression whose levels from 2 up carry a reward picture.
class PicturedProgression : public Manager_ZVM_Progression {
 public:
  std::shared_ptr<eng::Texture2D> GetRewardImageForPlayerLevel(uint32_t argLevel) const override {
    return argLevel >= 2 ? picture : nullptr;
  }
  // One texture is shared by all levels that have a picture, so the test can compare pointers.
  std::shared_ptr<eng::Texture2D> picture = std::make_shared<eng::Texture2D>(4, 4);
};

TEST_F(StepsTest, TheLevelUpDialogIsHandedTheLevelsRewardPictureAndText) {
  // The steps are given no manager, so the plain one is removed before the pictured one takes its
  // place. The fixture's pointer must not be used after this.
  eng::DestroyImmediate(progression->GetSceneObject());
  auto* pictured = eng::SceneObject::Create("Progression")->AddComponent<PicturedProgression>();
  pictured->levelData = progression_test_support::Levels({0, 100, 100, 100});
  pictured->titles = std::make_shared<Data_ZVM_Progression_Title>();
  pictured->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
  pictured->titles->AddNewTitle(2, 2, "ZVM_TITLE_ROLLER_FEMALE", "ZVM_TITLE_ROLLER_MALE");
  // With a gender set, Done ends each step directly and no picker comes in between.
  pictured->SetTitleGender(KVXGender::Female);
  struct Case {
    uint32_t level;
    bool picture, text;
  };
  // Level 3 has a picture without a text and level 1 a text without a picture, so neither can
  // stand in for the other.
  for (const Case& c : {Case{2, true, true}, Case{3, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(c.level);
    auto step = std::make_shared<Sequence_ZVM_Level_Up_Animation>(c.level);
    step->StartSequence(nullptr);
    EXPECT_EQ(screens.rewardPicture, c.picture ? pictured->picture : nullptr);
    EXPECT_EQ(screens.rewardText, pictured->GetRewardTextForPlayerLevel(c.level));
    // Two empty optionals also compare equal, so this pins down whether a text is there at all.
    EXPECT_EQ(screens.rewardText.has_value(), c.text);
    auto done = std::move(screens.done);
    if (done) done();
  }
}

TEST_F(StepsTest, ACompletionThatDropsTheLastHandleToItsStepIsSafe) {
  struct Case {
    std::string name;
    bool levelUp;
  };
  auto timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  for (const Case& c : {Case{"experience", false}, Case{"level up", true}}) {
    SCOPED_TRACE(c.name);
    progression->AddExpToPlayer(30, true);
    std::shared_ptr<KVX::KVXISequence> step;
    if (c.levelUp) {
      step = std::make_shared<Sequence_ZVM_Level_Up_Animation>(2);
    } else {
      step = std::make_shared<Sequence_ZVM_Experience_Animation>(30, ClipType::Standard, true,
                                                                 Result_ZVM_Game_Won_Exp(30));
    }
    std::weak_ptr<KVX::KVXISequence> weak = step;
    bool completed = false;
    // The captured handle is the only strong one the test holds, so resetting it lets go of the
    // step while its completion is still running.
    step->StartSequence([&step, &completed] {
      completed = true;
      step.reset();
    });
    if (c.levelUp) {
      // A gender is set so that Done leads straight to the completion instead of to the picker.
      progression->SetTitleGender(KVXGender::Male);
      auto done = std::move(screens.done);
      done();
    } else {
      // No test code reports the bar as shown here, so the timer frames alone have to bring the
      // completion.
      for (int frame = 0; frame < 30 && !completed; ++frame)
        timers->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
    }
    EXPECT_TRUE(completed);
    // The local Done callback ended with its block, but the recorder still keeps any bar callback
    // it was given; a strong handle captured there would keep the step alive and fail this.
    EXPECT_TRUE(weak.expired());
  }
}

}  // namespace progression_sequences_test
