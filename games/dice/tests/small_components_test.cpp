// The dice screens' small components and the score-quality tables, on real engine objects and
// the shipped settings asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::RollmereScoreQualityDefinitions;
using Rollmere::ScoreQualityDefinition;
using S = Rollmere::Slot_Roll_Mere_ScoreType;

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, length, 1));
  return clip;
}

class SmallComponentsTest : public ::testing::Test {
 protected:
  // The object is left inactive, so the first TrySetVisible(true) has a hidden tooltip to
  // activate. The clip is only assigned to showAnimationClip and is not added to the Animation
  // here; without `withClip` that field stays unset.
  Rollmere::Tooltip_Roll_Mere* MakeTooltip(bool withClip) {
    auto* object = eng::SceneObject::Create("Tooltip");
    auto* tooltip = object->AddComponent<Rollmere::Tooltip_Roll_Mere>();
    tooltip->animationComponent = object->AddComponent<eng::Animation>();
    tooltip->text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    if (withClip) tooltip->showAnimationClip = Clip("Show", 0.5f);
    object->SetActive(false);
    return tooltip;
  }
  // Advances engine frames, which is what moves the playing clip's time forward.
  testing_support::FrameDriver frames_;
};

TEST_F(SmallComponentsTest, TooltipShowsOnceAndHidesOnRequest) {
  auto* tooltip = MakeTooltip(true);
  EXPECT_FLOAT_EQ(tooltip->GetShowAnimationDuration(), 0.5f);
  tooltip->TrySetVisible(true);
  ASSERT_TRUE(tooltip->GetSceneObject()->ActiveSelf());
  frames_.Tick(6);
  eng::AnimationState* state = tooltip->animationComponent->GetState("Show");
  ASSERT_NE(state, nullptr);
  const float played = state->Time();
  // The time has to be above zero, or a clip restarted at 0 could not be told from one that was
  // left running.
  ASSERT_GT(played, 0.0f);
  tooltip->TrySetVisible(true);  // already showing: the clip is not started again
  EXPECT_FLOAT_EQ(state->Time(), played);
  tooltip->TrySetVisible(false);
  EXPECT_FALSE(tooltip->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(tooltip->showing);
  EXPECT_FALSE(tooltip->animationComponent->IsPlaying());
  // The text can be changed while the tooltip is hidden.
  tooltip->SetText("Hold the dice you want to keep");
  EXPECT_EQ(tooltip->GetText(), "Hold the dice you want to keep");
}

TEST_F(SmallComponentsTest, ComponentsWithoutTheirPartsReportNothing) {
  auto* tooltip = MakeTooltip(false);
  EXPECT_EQ(tooltip->GetShowAnimationDuration(), 0.0f);
  tooltip->TrySetVisible(true);
  EXPECT_TRUE(tooltip->showing);

  // With neither an animation nor a label attached, the duration is 0, and SetText and PlayEffect
  // have to return without touching the absent parts.
  auto* fx = eng::SceneObject::Create("Fx")->AddComponent<Rollmere::FX_Roll_Mere_Text_Animation>();
  EXPECT_EQ(fx->GetDuration(), 0.0f);
  fx->SetText("+50");
  fx->PlayEffect();
  // The parts arrive after the first calls, so the component must look at its fields on each call.
  // SetText is repeated because the earlier call had no label to write to.
  fx->fxAnimation = fx->GetSceneObject()->AddComponent<eng::Animation>();
  fx->fxAnimation->SetClip(Clip("Float", 1.25f));
  fx->scoreTMP =
      eng::SceneObject::Create("Score", fx->GetSceneObject())->AddComponent<eng::Label>();
  fx->SetText("+50");
  fx->PlayEffect();
  EXPECT_FLOAT_EQ(fx->GetDuration(), 1.25f);
  EXPECT_EQ(fx->scoreTMP->Text(), "+50");
  EXPECT_TRUE(fx->fxAnimation->IsPlaying());

  Rollmere::Anchors_Roll_Mere_UI anchors;
  EXPECT_EQ(anchors.min.x + anchors.min.y, 0.0f);
  EXPECT_EQ(anchors.max.x * anchors.max.y, 1.0f);
}

TEST_F(SmallComponentsTest, TutorialHelperHidesTheRealDiceAndSkipsMissingOnes) {
  auto* helperObject = eng::SceneObject::Create("Helper");
  // The object is inactive before the component is added, so the helper is not enabled until its
  // dice list has been filled.
  helperObject->SetActive(false);
  auto* helper = helperObject->AddComponent<Rollmere::Helper_Roll_Mere_Tutorial_Animation>();
  std::vector<eng::SceneObject*> dice;
  for (int i = 0; i < 3; ++i) dice.push_back(eng::SceneObject::Create("Die"));
  auto* gone = eng::SceneObject::Create("Gone");
  helper->diceObjects = {dice[0], nullptr, dice[1], gone, dice[2]};
  // The list now holds a null entry and also a pointer to a destroyed object. The helper has to
  // step over both and still reach the dice that follow them.
  eng::DestroyImmediate(gone);
  helperObject->SetActive(true);
  for (auto* die : dice) EXPECT_FALSE(die->ActiveSelf());
  // Deactivating the helper brings the real dice back, so hiding them lasts only as long as the
  // helper is active.
  helperObject->SetActive(false);
  for (auto* die : dice) EXPECT_TRUE(die->ActiveSelf());
}

TEST(ScoreQualityTest, HighestReachedThresholdWinsWhateverTheOrder) {
  RollmereScoreQualityDefinitions tables;
  auto make = [](int threshold, const char* effect) {
    auto d = std::make_shared<ScoreQualityDefinition>();
    d->scoreThreshold = threshold;
    d->effectPrefab = effect;
    return d;
  };
  // The thresholds are out of order and a null entry sits among them, so a lookup can rely neither
  // on the list being sorted nor on each entry being set.
  tables.chanceSlotDefinitions = {make(10, "ten"), nullptr, make(25, "twentyfive"),
                                  make(0, "zero")};
  struct Case {
    int score;
    const char* effect;  // "" : none
  };
  // A threshold counts as reached when the score equals it: 25 gives "twentyfive", while 24
  // reaches only 10 and 0 and gives "ten". A score of -1 reaches none of them.
  for (const Case& c : std::vector<Case>{{30, "twentyfive"},
                                         {25, "twentyfive"},
                                         {24, "ten"},
                                         {10, "ten"},
                                         {0, "zero"},
                                         {-1, ""}}) {
    auto found = tables.GetScoreDefinitionScoreInSlot(c.score, S::Chance);
    // A null result is turned into an empty string, so the same expected column serves both the
    // definition lookup and the prefab lookup.
    EXPECT_EQ(found ? found->effectPrefab : std::string(), c.effect) << c.score;
    EXPECT_EQ(tables.GetPrefabForScoreInSlot(c.score, S::Chance), c.effect) << c.score;
  }
  // The slot's own list is left in its order.
  EXPECT_EQ(tables.chanceSlotDefinitions[0]->scoreThreshold, 10);
  // These slot values have no list, so even a score of 50 finds no definition.
  for (S other : {S::Invalid, S::BonusQuintzo, S::Total}) {
    EXPECT_EQ(tables.GetDefinitionsForSlot(other), nullptr);
    EXPECT_EQ(tables.GetScoreDefinitionScoreInSlot(50, other), nullptr);
  }
  // The Quintzo slot takes its list from yachtSlotDefinitions. Comparing addresses shows that the
  // table's own list is returned and not a copy.
  EXPECT_EQ(tables.GetDefinitionsForSlot(S::Quintzo), &tables.yachtSlotDefinitions);
  EXPECT_EQ(tables.GetDefinitionsForSlot(S::Sevens), &tables.sevensSlotDefinitions);
  // A negative result puts the first argument in front, so 5 sorts before 1 and the order is from
  // the highest threshold down.
  EXPECT_LT(ScoreQualityDefinition::CompareScoreThresholds(*make(5, ""), *make(1, "")), 0);
}

TEST(ScoreQualityTest, ShippedTablesGradeEverySlot) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  config.content_folder = CORVEL_CONTENT_DIR;
  // The content folder has to be configured before Load, which reads the shipped asset.
  eng::Application::Configure(config);
  auto tables = RollmereScoreQualityDefinitions::Load();
  ASSERT_NE(tables, nullptr);
  for (int slot = 1; slot <= 17; ++slot) {
    const auto type = static_cast<S>(slot);
    const auto* list = tables->GetDefinitionsForSlot(type);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->size(), 2u) << slot;
    // Nothing is found for -1, so no shipped threshold may be that low.
    EXPECT_EQ(tables->GetScoreDefinitionScoreInSlot(-1, type), nullptr) << slot;
    // A score of 1000 is meant to pass the highest threshold of each slot, whatever that is, and
    // so picks the slot's top grade.
    auto top = tables->GetScoreDefinitionScoreInSlot(1000, type);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->effectPrefab, "Effects/Dice/ScoreQualityLarge") << slot;
  }
  EXPECT_EQ(tables->GetPrefabForScoreInSlot(50, S::Quintzo), "Effects/Dice/ScoreQualityLarge");
  EXPECT_EQ(tables->GetPrefabForScoreInSlot(0, S::Quintzo), "Effects/Dice/ScoreQualitySmall");
}

}  // namespace
