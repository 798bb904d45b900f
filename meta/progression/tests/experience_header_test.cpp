// The experience header of the result screen: the clip of each type on its animation player,
// the header text and font sizes on its three labels, and the bonus lines of a result.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/levels/animation_zvm_experience.h"

namespace experience_header_test {

using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::Animation_ZVM_Experience;
using ZVM::Progression::Animations::ClipType;
using B = Result_ZVM_Game_Won_Exp::BonusType;

// Every bonus line ends in a newline, the last one included, so expected texts are built by
// joining these.
std::string Line(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key)) + "\n";
}

// The clip's length comes from its curve, which ends at the given number of seconds.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0.0f, 0.0f, seconds, 1.0f));
  return clip;
}

class ExperienceHeaderTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the bonus lines are compared with translated texts.
    LocalizationRun::SetUp();
    root = eng::SceneObject::Create("Header");
    header = root->AddComponent<Animation_ZVM_Experience>();
    header->_victoryAnimation = root->AddComponent<eng::Animation>();
    header->headerLabel = Label("Text");
    header->headerShadowLabel = Label("Shadow");
    header->headerBackLabel = Label("Back");
    header->xpBonusLabelParent = eng::SceneObject::Create("Bonuses", root);
    // Two labels get the same bonus text, a front one and its shadow, and both hang under the
    // parent that is hidden when there is nothing to show.
    for (const char* name : {"Bonus", "BonusShadow"}) {
      header->xpBonusLabels.emplace_back(
          eng::SceneObject::Create(name, header->xpBonusLabelParent.Get())
              ->AddComponent<eng::Label>());
    }
    // The lengths differ on purpose, so CurrentClipLength shows which clip is on the player.
    header->standardAnimationClip = Clip("Standard", 1.5f);
    header->bonusAnimationClip = Clip("Bonus", 3.0f);
  }
  void TearDown() override { eng::DestroyImmediate(root); }

  // Makes each label a child of root, so root must exist first and the labels are destroyed along
  // with it.
  eng::Label* Label(const char* name) {
    return eng::SceneObject::Create(name, root)->AddComponent<eng::Label>();
  }
  std::vector<eng::Label*> HeaderLabels() const {
    return {header->headerLabel.Get(), header->headerShadowLabel.Get(),
            header->headerBackLabel.Get()};
  }

  eng::SceneObject* root = nullptr;
  Animation_ZVM_Experience* header = nullptr;
};

TEST_F(ExperienceHeaderTest, EachClipTypePutsItsClipOnThePlayerAndTheLengthFollowsIt) {
  header->SetClipType(ClipType::BonusLong);
  EXPECT_EQ(header->victoryAnimation()->Clip(), header->bonusAnimationClip);
  EXPECT_FLOAT_EQ(header->CurrentClipLength(), 3.0f);
  // Going back to the standard clip shows that a type replaces the earlier clip, and that the
  // length is read from the clip now on the player.
  header->SetClipType(ClipType::Standard);
  EXPECT_EQ(header->victoryAnimation()->Clip(), header->standardAnimationClip);
  EXPECT_FLOAT_EQ(header->CurrentClipLength(), 1.5f);
  EXPECT_TRUE(header->victoryAnimation()->Play());
}

TEST_F(ExperienceHeaderTest, TheTextGoesOnAllThreeLabelsAtTheGivenSizesUnlessTheSizesAreAuthored) {
  // The sizes are the maximum and then the minimum. The current size starts at the maximum, 200.
  header->SetExperienceText("+150", 200, 100);
  for (eng::Label* label : HeaderLabels()) {
    EXPECT_EQ(label->Text(), "+150");
    EXPECT_FLOAT_EQ(label->FontSizeMax(), 200.0f);
    EXPECT_FLOAT_EQ(label->FontSizeMin(), 100.0f);
    EXPECT_FLOAT_EQ(label->FontSize(), 200.0f);
  }
  // With the override off, the next call changes the text but leaves the sizes alone: they stay at
  // 200 from the first call and do not become 80.
  header->shouldOverrideFontSize = false;
  header->SetExperienceText("+90", 80, 40);
  for (eng::Label* label : HeaderLabels()) {
    EXPECT_EQ(label->Text(), "+90");
    EXPECT_FLOAT_EQ(label->FontSizeMax(), 200.0f);
    EXPECT_FLOAT_EQ(label->FontSize(), 200.0f);
  }
}

TEST_F(ExperienceHeaderTest, BonusLinesShowOnlyForAPerfectGameOrAnNthWinFirstWinFirst) {
  struct Case {
    std::string name;
    std::optional<std::vector<B>> bonuses;  // none: no result
    std::string lines;                      // empty: hidden
  };
  // The first case adds the perfect game before the first win yet expects the first win on top, so
  // the order is fixed by type and not by the order of adding. Subscriber and event bonuses give
  // no line of their own.
  const std::vector<Case> cases{
      {"first win and perfect game", std::vector<B>{B::PerfectGame, B::FirstWinOfTheDay},
       Line("ZVM_BONUS_EXP_EARNED_FIRST_WIN_OF_THE_DAY") +
           Line("ZVM_BONUS_EXP_EARNED_PERFECT_GAME")},
      {"subscriber only", std::vector<B>{B::ActiveSubscriber}, ""},
      {"tenth win and an xp event", std::vector<B>{B::XpEvent, B::TenthWinOfTheDay},
       Line("ZVM_BONUS_EXP_EARNED_TENTH_WIN_OF_THE_DAY")},
      {"no result", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Result_ZVM_Game_Won_Exp> result;
    if (c.bonuses) {
      // The amounts, 100 and 10 per bonus, do not appear in the expected lines; just the bonus
      // types decide the text.
      result.emplace(100);
      for (const B type : *c.bonuses) result->AddBonus(type, 10);
    }
    // Old text is put in first, so a label that the call fails to rewrite is noticed.
    for (const auto& label : header->xpBonusLabels) label->SetText("stale");
    header->SetExperienceBonusText(result);
    // The parent is visible exactly when there is at least one line. A missing result and a result
    // without a listed bonus both hide it, and the label texts are then not checked.
    EXPECT_EQ(header->xpBonusLabelParent->ActiveSelf(), !c.lines.empty());
    if (!c.lines.empty()) {
      for (const auto& label : header->xpBonusLabels) EXPECT_EQ(label->Text(), c.lines);
    }
  }
}

TEST_F(ExperienceHeaderTest, ParticlesLeaveFromTheAuthoredPointElseFromTheHeader) {
  // No spawn point is set by the fixture, so the header's own transform is the fallback. Once a
  // point is assigned it takes precedence.
  EXPECT_EQ(header->particleSpawnPos(), root->GetTransform());
  eng::SceneObject* point = eng::SceneObject::Create("Spawn", root);
  header->_particleSpawnPos = point->GetTransform();
  EXPECT_EQ(header->particleSpawnPos(), point->GetTransform());
}

}  // namespace experience_header_test
