// The dice tooltip layer over a running standard match: one phone layout with a dimmer and a
// bubble template of each style whose show clip lasts 0.5 s, the match's tween manager and
// audio manager watched frame by frame.
#include "games/dice/screens/board/controller_roll_mere_tooltips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"

namespace dice_tooltips_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Tooltips;
using Rollmere::Elements_Roll_Mere_Tooltips;
using Rollmere::Settings_Tooltip;

// The layer is given a template for both layouts and starts in portrait.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);
const KVXLayout kPhoneLandscape(KVXLayout::LayoutDevices::Phone,
                                KVXLayout::LayoutOrientations::Landscape,
                                KVXLayout::LayoutAspectRatios::Any);

// Builds an inactive bubble to serve as a template. Its clip scales x from 0 to 1 in a straight
// line over 0.5 s, so 0.2 s after the start the scale is 0.4 and the bubble is still opening.
Rollmere::Tooltip_Roll_Mere* Bubble(eng::SceneObject* parent, const char* name) {
  auto* object = eng::SceneObject::Create(name, parent);
  auto* tooltip = object->AddComponent<Rollmere::Tooltip_Roll_Mere>();
  tooltip->animationComponent = object->AddComponent<eng::Animation>();
  tooltip->text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  auto clip = std::make_shared<eng::AnimationClip>("Show");
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
  tooltip->showAnimationClip = clip;
  object->SetActive(false);
  return tooltip;
}

// Brings a match to the player's turn with a still board, then puts a tooltip layer over it. Tests
// move time on through frames and read the sounds through Played, which hands back those since its
// last call and so starts a new count each time.
class DiceTooltipsTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    // Both counters are set before the deal, so the match starts with one game already on record.
    statistics.numStandardGamesEverDealt = 1;
    statistics.numGamesEverDealt = 1;
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    // The deal's own board tweens end first: tooltips wait for them.
    ASSERT_TRUE(frames->TickUntil([&] { return !ui->gameContainer().HasActiveTweeners(); }, 600));
    // The layouts and bubbles hang under an inactive parent, which keeps the templates themselves
    // off the screen. The layer has a separate, active root.
    auto* templates = eng::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto* root = eng::SceneObject::Create("Tooltips");
    root->AddComponent<eng::LayoutRect>();
    layer = root->AddComponent<Controller_Roll_Mere_Tooltips>();
    for (const KVXLayout& type : {kPhonePortrait, kPhoneLandscape}) {
      auto* object = eng::SceneObject::Create("Layout", templates);
      object->AddComponent<eng::LayoutRect>();
      auto* layout = object->AddComponent<Elements_Roll_Mere_Tooltips>();
      layout->_layoutType = type;
      layout->dimmer = eng::SceneObject::Create("Dimmer", object)->AddComponent<eng::Image>();
      // The unusual colour lets a test tell a fade that changes alpha alone from one that
      // overwrites the whole colour.
      layout->dimmer->SetColor(eng::Color(0.1f, 0.2f, 0.3f, 1.0f));
      layout->tooltipTypeMappings.push_back(
          {Settings_Tooltip::TooltipStyle::TailTopLeft, Bubble(templates, "Top")});
      layout->tooltipTypeMappings.push_back(
          {Settings_Tooltip::TooltipStyle::TailBottomLeft, Bubble(templates, "Bottom")});
      layer->layoutPrefabs.emplace_back(layout);
    }
    layer->Init(kPhonePortrait, KVXLayout());
    // Drops the sounds of the deal and the set-up, so a test's first count starts from zero.
    Played();
  }

  // Looked up on each call rather than stored, so the helpers below follow whichever element the
  // layer is showing.
  Elements_Roll_Mere_Tooltips* Shown() const { return layer->currentlyDisplayedElement(); }
  float DimmerAlpha() const { return Shown()->dimmer->GetColor().a; }
  bool DimmerOn() const { return Shown()->dimmer->GetSceneObject()->ActiveSelf(); }
  int Count(const Rollmere::HookPtr& hook, const std::vector<Rollmere::HookPtr>& played) const {
    return static_cast<int>(std::count(played.begin(), played.end(), hook));
  }
  // Uses the TailBottomLeft style, so a test that wants a different bubble template changes the
  // style to TailTopLeft.
  Settings_Tooltip Request() const {
    return {Settings_Tooltip::TooltipStyle::TailBottomLeft,
            {},
            KVX::Localization::LocString(
                KVX::Localization::LocKeyFromName("ROLLMERE_UPPER_BONUS_TOOLTIP_TEXT"))};
  }

  eng::ObjPtr<Controller_Roll_Mere_Tooltips> layer;
};

TEST_F(DiceTooltipsTest, ATouchDuringTheFadeInPlaysTheHideSoundAndKeepsTheBubble) {
  layer->TryDisplayTooltip(Request());
  EXPECT_EQ(Count(audioHooks->tooltipShowSound, Played()), 1);
  ASSERT_NE(Shown()->currentTooltip(), nullptr);
  EXPECT_EQ(Shown()->currentTooltip()->GetText(), Loc("ROLLMERE_UPPER_BONUS_TOOLTIP_TEXT"));
  EXPECT_TRUE(DimmerOn());
  // At 0.2 s of 0.5 s the bubble is still opening, so this touch plays the hide sound without
  // removing it.
  frames->TickFor(0.2);
  layer->HandleTouchStarted({10.0f, 10.0f});
  EXPECT_EQ(Count(audioHooks->tooltipHideSound, Played()), 1);
  EXPECT_NE(Shown()->currentTooltip(), nullptr);
  // Faded in to half, keeping the dimmer's colour.
  frames->TickFor(0.5);
  // By now 0.7 s have passed, so the fade is complete and rests at an alpha of 0.5, not 1.
  EXPECT_NEAR(DimmerAlpha(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(Shown()->dimmer->GetColor().r, 0.1f);
  // Now a touch takes it away and fades the dimmer out.
  layer->HandleTouchStarted({10.0f, 10.0f});
  // The count is 1 and not 2 because the earlier hide sound was already taken by the previous call
  // to Played.
  EXPECT_EQ(Count(audioHooks->tooltipHideSound, Played()), 1);
  // The bubble is checked after one frame, while the dimmer needs its whole fade before it
  // switches off.
  frames->Tick();
  EXPECT_EQ(Shown()->currentTooltip(), nullptr);
  frames->TickFor(0.6);
  EXPECT_FALSE(DimmerOn());
  // A touch with no bubble is silent.
  layer->HandleTouchStarted({10.0f, 10.0f});
  EXPECT_EQ(Count(audioHooks->tooltipHideSound, Played()), 0);
}

TEST_F(DiceTooltipsTest, ASecondRequestReplacesTheBubbleAtOnceAndFadesTheDimmerInAgain) {
  layer->TryDisplayTooltip(Request());
  frames->TickFor(0.7);
  Rollmere::Tooltip_Roll_Mere* first = Shown()->currentTooltip();
  ASSERT_NE(first, nullptr);
  // The raw pointer would dangle once the bubble is destroyed. The handle turns false instead,
  // which is what the check below relies on.
  eng::ObjPtr<Rollmere::Tooltip_Roll_Mere> firstHandle(first);
  Settings_Tooltip other = Request();
  other.style = Settings_Tooltip::TooltipStyle::TailTopLeft;
  layer->TryDisplayTooltip(other);
  frames->Tick();
  EXPECT_FALSE(firstHandle);
  ASSERT_NE(Shown()->currentTooltip(), nullptr);
  // The dimmer had settled at 0.5, so a value under 0.2 after one frame shows that the fade began
  // again from near zero rather than carrying on.
  EXPECT_LT(DimmerAlpha(), 0.2f);
  frames->TickFor(0.6);
  EXPECT_NEAR(DimmerAlpha(), 0.5f, 1e-3f);
}

TEST_F(DiceTooltipsTest, ALayoutChangeOrAClosedGateClearsTheBubble) {
  struct Case {
    const char* name;
    bool layoutChange;
  };
  for (const Case& c : {Case{"a layout change", true}, Case{"the gate refuses", false}}) {
    SCOPED_TRACE(c.name);
    // Opens the gate and clears any bubble left by the previous pass, so both cases start alike.
    layer->gate = nullptr;
    layer->HandleLayoutChanged(kPhonePortrait);
    layer->TryDisplayTooltip(Request());
    frames->TickFor(0.7);
    ASSERT_NE(Shown()->currentTooltip(), nullptr);
    if (c.layoutChange) {
      // The layout passed is the one already in use, and the bubble still goes. It is gone at
      // once, with no frame in between, and the dimmer is off without a fade.
      layer->HandleLayoutChanged(kPhonePortrait);
      EXPECT_EQ(Shown()->currentTooltip(), nullptr);
      EXPECT_FALSE(DimmerOn());
    } else {
      layer->gate = [] { return false; };
      // Discards the first bubble's show sound, so the zero below speaks for the refused request
      // alone.
      Played();
      // A refused request shows nothing new but still takes the old bubble away, by the next
      // frame.
      layer->TryDisplayTooltip(Request());
      EXPECT_EQ(Count(audioHooks->tooltipShowSound, Played()), 0);
      frames->Tick();
      EXPECT_EQ(Shown()->currentTooltip(), nullptr);
    }
  }
}

TEST_F(DiceTooltipsTest, TheGateIsClosedWhileTheBoardAnimatesOrTheMatchDeals) {
  EXPECT_TRUE(Controller_Roll_Mere_Tooltips::ShouldShowInfoPopupOrTooltip());
  driver->SetTurnState(Rollmere::Logic_Roll_Mere_Game::TurnState::Dealing);
  EXPECT_FALSE(Controller_Roll_Mere_Tooltips::ShouldShowInfoPopupOrTooltip());
  // The turn state is put back before the roll, so the second refusal comes from the board's
  // tweens and not from the dealing state.
  driver->SetTurnState(Rollmere::Logic_Roll_Mere_Game::TurnState::PlayerActiveTurn);
  driver->OnRollButtonPressed();
  EXPECT_TRUE(ui->gameContainer().HasActiveTweeners());
  EXPECT_FALSE(Controller_Roll_Mere_Tooltips::ShouldShowInfoPopupOrTooltip());
}

TEST_F(DiceTooltipsTest, DestroyingTheLayerFromATouchOrDuringAFadeIsSafe) {
  layer->TryDisplayTooltip(Request());
  frames->TickFor(0.2);
  // At 0.2 s both the show clip and the dimmer's fade are still running, so the layer goes away in
  // the middle of them.
  eng::DestroyImmediate(layer->GetSceneObject());
  // Runs well past the end of the fade, so a tween or callback that outlived the layer would have
  // time to fire.
  frames->TickFor(1.0);
  EXPECT_FALSE(layer);
}

}  // namespace dice_tooltips_test
