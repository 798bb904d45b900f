// The progression bar over a real UI manager, tween manager, app manager (frame-rate limiter)
// and progression manager: the state before the manager is ready, the XP animation shared
// among levels in proportion to XP with its stripes and frame-rate blocker, dropped show,
// hide and animation callbacks, the title list's open state and scroll fraction, and
// callbacks that destroy the bar from inside.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/recycling_scroller.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_streak.h"
#include "meta/progression/levels/template_zvm_progression_screens.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"

namespace progression_bar_test {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::UI::Controller_ZVM_Progression;
using ZVM::Progression::UI::Elements_ZVM_Progression;
using ZVM::Progression::UI::Particles_ZVM_Progression;
using State = Elements_ZVM_Progression::AnimState;

// One frame at 60 per second, the unit the tests count time in: 30 frames are 0.5 s, 40 are about
// 0.667 s and 300 are 5 s. The durations set on the template below are chosen to end within those
// counts.
constexpr float kStep = 1.0f / 60.0f;

// Expected texts go through the same localization keys as the bar's labels, so a change of wording
// in the string table does not break the tests.
std::string Format(const char* key, uint32_t a) {
  return KVX::Localization::LocStringExtentions::Format(KVX::Localization::LocKeyFromName(key), a);
}
std::string Format(const char* key, uint32_t a, uint32_t b) {
  return KVX::Localization::LocStringExtentions::Format(KVX::Localization::LocKeyFromName(key), a,
                                                        b);
}

eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

// The label and its LocalizeText sit on one object; the tests later read the shown string back
// through targetText.
KVX::Localization::LocalizeText* Text(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name);
  auto* text = object->AddComponent<KVX::Localization::LocalizeText>();
  text->targetText = object->AddComponent<eng::Label>();
  text->isSetInCode = true;
  return text;
}

// Builds a small bar in code, with short fixed durations that the tests' frame counts rely on. The
// result is a template: MakeBar copies it and then destroys it, so nothing may keep pointers into
// it.
Controller_ZVM_Progression* BuildTemplate(eng::SceneObject* header) {
  eng::SceneObject* root = eng::SceneObject::Create("Bar");
  // Switched off before any component is added, so the half-wired root is not active while the
  // references below are still being filled in.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Progression>();
  // Half a second is 30 frames, so the 40 frames that Show runs, and the 40 that follow a hide,
  // outlast the transition.
  controller->showHideDuration = 0.5f;
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements_ZVM_Progression>();
  e->presentationTarget = layout->GetTransform();
  e->showHideCanvasGroup = layout->AddComponent<eng::CanvasGroup>();
  e->textCurrentTitle = Child(layout, "Title")->AddComponent<eng::Label>();
  e->barLvlLabel = Text(layout, "Level");
  e->barXPLabel = Text(layout, "Xp");
  eng::SceneObject* fill = Child(layout, "Fill");
  auto* bar = fill->AddComponent<KVX::KVXHorizontalFill>();
  bar->image = Child(fill, "Image")->AddComponent<eng::Image>();
  e->sliderXP = bar;
  // The stripes start invisible. The tests read the alpha back through editableProgressMaterial()
  // of the displayed element, not through this pointer.
  e->progressBarMaterial = std::make_shared<eng::Material>();
  e->progressBarMaterial->SetFloat(Elements_ZVM_Progression::STRIPE_ALPHA, 0.0f);
  e->progressBarFadeDurationSeconds = 0.25f;
  eng::SceneObject* coin = Child(layout, "Coin");
  e->xpProgressCoinIcon = coin->GetTransform();
  auto* particles = Child(layout, "Particles")->AddComponent<Particles_ZVM_Progression>();
  particles->particleTemplate = Child(layout, "Spark");
  particles->destinationTransform = coin->GetTransform();
  particles->particleLifetime = 0.0f;  // each particle lands in the frame it leaves
  // The award animation is spread over these 2 seconds whatever the amount. With 300 XP, the 100
  // that finish level 1 take a third of it, about 0.667 s, which is what the animation test
  // measures.
  particles->animationSpawnDuration = 2.0f;
  particles->experiencePointsPerParticle = 30.0f;
  e->experienceParticles = particles;
  e->titleBadge = Child(layout, "Badge");
  e->titlesCanvasGroup = Child(layout, "Titles")->AddComponent<eng::CanvasGroup>();
  e->titlesShowHideDuration = 0.2f;
  e->dailyStreakContainer = Child(layout, "Streak");
  e->dailyStreakBadgeContainer = Child(e->dailyStreakContainer.Get(), "BadgeSlot");
  (void)header;
  // MakeBar hands the front entry of this list to its author callback, so the elements object has
  // to be registered here first.
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

eng::LayoutRect* Sized(eng::SceneObject* parent, const char* name, float width, float height) {
  eng::SceneObject* object = Child(parent, name);
  auto* rect = object->GetComponent<eng::LayoutRect>();
  rect->SetSizeDelta({width, height});
  return rect;
}

// The title list panel of the bar: gender tabs and a real recycling scroller of 100-unit
// cells in a 300-unit area.
ZVM::Progression::UI::List_ZVM_Title_Scroll* AddTitleList(Elements_ZVM_Progression* e) {
  using ZVM::Progression::UI::Cell_ZVM_Title_Scroll_List;
  // The list hangs below the canvas group that opens and closes with the titles view, so it is
  // shown and hidden together with that group's object.
  eng::SceneObject* panel = e->titlesCanvasGroup->GetSceneObject();
  eng::SceneObject* root = Sized(panel, "List", 400, 600)->GetSceneObject();
  auto* list = root->AddComponent<ZVM::Progression::UI::List_ZVM_Title_Scroll>();
  eng::SceneObject* tabs = Sized(root, "Tabs", 400, 50)->GetSceneObject();
  list->tabAreaParent = tabs->GetComponent<eng::LayoutRect>();
  list->toggleGender = tabs->AddComponent<KVX::KVXToggleGroup>();
  // Both ends of the gender toggle are built alike; only the slot that receives the toggle depends
  // on the name.
  for (const char* side : {"Left", "Right"}) {
    eng::SceneObject* object = Sized(tabs, side, 100, 50)->GetSceneObject();
    object->AddComponent<eng::Image>();
    auto* toggle = object->AddComponent<KVX::KVXToggle>();
    toggle->label = Sized(object, "Label", 100, 50)->GetSceneObject()->AddComponent<eng::Label>();
    (std::string(side) == "Left" ? list->toggleGender->leftEndToggle
                                 : list->toggleGender->rightEndToggle) = toggle;
  }
  // 300 units of height show three 100-unit cells at a time, so ten titles (1000 units) leave a
  // scroll range of 700.
  eng::SceneObject* area = Sized(root, "Scroll", 400, 300)->GetSceneObject();
  list->scrollAreaParent = area->GetComponent<eng::LayoutRect>();
  auto* scroller = area->AddComponent<eng::RecyclingScroller>();
  scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
  list->scroller = scroller;
  eng::SceneObject* cellObject = Sized(root, "Cell", 400, 100)->GetSceneObject();
  auto* cell = cellObject->AddComponent<Cell_ZVM_Title_Scroll_List>();
  cell->titleName =
      Sized(cellObject, "Name", 400, 50)->GetSceneObject()->AddComponent<eng::Label>();
  cell->titleLvl =
      Sized(cellObject, "Level", 400, 50)->GetSceneObject()->AddComponent<eng::Label>();
  cell->buttonCell = cellObject->AddComponent<KVX::KVXButton>();
  cell->buttonCell->SetTargetGraphic(cellObject->AddComponent<eng::Image>());
  // This object is only the pattern for the cells, so it is switched off and does not appear as a
  // row of its own.
  cellObject->SetActive(false);
  list->cellTemplate = cell;
  // Decides where the list opens: with two rows allowed before scrolling, the selected row at
  // index 6 is reached by scrolling to index 5, that is to 500 units, and not to 600.
  list->maxItemsBeforeScrolling = 2;
  e->titleList = list;
  return list;
}

// Holds one scene, one app manager and at most one live bar at a time. A test calls
// MakeProgression first if it wants player data, then MakeBar, then Show. Without MakeProgression
// the bar has no manager to ask and falls back to its defaults.
class BarTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    // The localization base comes up first, because the bar and the expected texts both look
    // strings up by key.
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::Scene>();
    // Supplies the frame-rate limiter whose blockers the XP animation test counts.
    app = eng::SceneObject::Create("App")->AddComponent<progression_test_support::TestAppManager>();
    // Needs the scene's canvas as parent, so it comes after the scene. It later serves as the
    // place the XP particles start from.
    header = Child(scene->canvas, "Header");
  }
  void TearDown() override { scene.reset(); }

  // Puts the player at level 1 with 50 of 150 XP; level 2 then asks for 400. The two titles unlock
  // at levels 1 and 5, so this player has reached the first and not the second.
  void MakeProgression() {
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = progression_test_support::Levels({0, 100, 150, 400});
    progression->titles = progression_test_support::Titles({1, 5});
    progression->SetPlayerLevel(1);
    progression->SetExpForCurrentPlayerLevel(50);
    // Runs after the level table, titles and player values are in place, so the manager's first
    // update already sees all of them.
    progression->DoFirstUpdate();
  }
  // The author callback changes the template before it is copied, so additions such as a title
  // list or a second layout reach the bar through the copy. A change made to the template
  // afterwards would be lost, as the template is destroyed right here.
  void MakeBar(const std::function<void(Elements_ZVM_Progression*)>& author = nullptr) {
    Controller_ZVM_Progression* templ = BuildTemplate(header);
    if (author) author(templ->layoutPrefabs.front().Get());
    bar = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(templ->GetSceneObject());
    // The raw bar pointer would dangle once the bar is destroyed. This handle turns empty instead,
    // which is what Frame and the destroying callbacks test.
    handle = eng::ObjPtr<Controller_ZVM_Progression>(bar);
  }
  // Asked anew at each use, because a layout change puts another elements object on display. It
  // can be null around a hide or before the first show, so code that runs then checks it.
  Elements_ZVM_Progression* E() const { return bar->currentlyDisplayedElement(); }
  std::string LevelText() const { return E()->barLvlLabel->targetText->Text(); }
  std::string XpText() const { return E()->barXPLabel->targetText->Text(); }
  float Stripe() const {
    return E()->editableProgressMaterial()->GetFloat(Elements_ZVM_Progression::STRIPE_ALPHA);
  }
  // Steps the engine, then the scene, then the bar, which gets its update by hand here. The handle
  // is tested last because a callback fired in either earlier step may have destroyed the bar.
  void Frame() {
    world.Tick();  // the engine's own frame: deferred destroys happen there
    scene->Frame(kStep);
    if (handle) bar->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
  }
  void Show(std::function<void()> shown = nullptr) {
    // The callback may destroy the bar during this call or in a later frame. Nothing after this
    // line touches the bar except through Frame, which checks the handle.
    bar->ShowProgressionUI(KVX::KVXUIManager::currentLayout, false, std::move(shown));
    for (int i = 0; i < 40; ++i) Frame();
  }

  // Declared before the scene pointer, so it is constructed earlier and destroyed later than the
  // scene that it ticks.
  testing_support::FrameDriver world{kStep};
  std::unique_ptr<view_test::Scene> scene;
  progression_test_support::TestAppManager* app = nullptr;
  eng::SceneObject* header = nullptr;
  // This pointer and the bar pointer below are not owned: the objects belong to the engine's
  // scene, and the fixture only looks at them.
  Manager_ZVM_Progression* progression = nullptr;
  Controller_ZVM_Progression* bar = nullptr;
  eng::ObjPtr<Controller_ZVM_Progression> handle;
};

// MakeProgression is left out on purpose: without the manager the getters answer with an anonymous
// title, level 1 and 40 of 100 XP, and the labels have to agree with the getters.
TEST_F(BarTest, BeforeTheManagerIsReadyTheBarShowsTheAnonymousDefaults) {
  MakeBar();
  EXPECT_EQ(bar->GetCurrentTitle(), KVX::Localization::LocStringExtentions::Get(
                                        KVX::Localization::LocKeyFromName("ZVM_ANONYMOUS")));
  EXPECT_EQ(bar->GetCurrentLevel(), 1u);
  EXPECT_EQ(bar->GetXpSinceLevel(), 40u);
  EXPECT_EQ(bar->GetXpToNextLevel(), 100u);
  Show();
  EXPECT_EQ(E()->textCurrentTitle->Text(), bar->GetCurrentTitle());
  EXPECT_EQ(LevelText(), Format("ZVM_PROGRESSION_BAR_LEVEL", 1));
  EXPECT_EQ(XpText(), Format("ZVM_PROGRESSION_BAR_XP", 40, 100));
  // 40 of 100 XP gives the fill of 0.4.
  EXPECT_FLOAT_EQ(E()->sliderXP->FillAmount(), 0.4f);
}

// The XP is earned before the bar exists, and the flag passed as true keeps it from being
// displayed until the animation plays. The manager is already at level 2 while the bar still has
// to show 50 of 150.
TEST_F(BarTest, XpFillsLevelByLevelInProportionWithStripesAndABlockerOnlyWhileAnimating) {
  MakeProgression();
  // 50 + 300 = 350; taking off the 150 that level 1 asks for leaves 200 at level 2.
  progression->AddExpToPlayer(300, true);  // 50/150 at level 1 -> level 2 with 200 of 400
  MakeBar();
  Show();
  EXPECT_EQ(XpText(), Format("ZVM_PROGRESSION_BAR_XP", 50, 150));
  KVX::KVXFrameRateLimiter* limiter = app->frameRateLimiter();
  // Compared as a difference, so blockers held for other reasons do not disturb the check.
  const int blockersBefore = limiter->blockerCount();
  int completed = 0;
  bar->StartProgressionAnimation(header->GetTransform(), 300, [&completed] { ++completed; });
  // Checked before any frame runs: the blocker is taken inside the start call, not when the first
  // particle lands.
  EXPECT_EQ(limiter->blockerCount(), blockersBefore + 1);
  Frame();  // the first particle lands: the fill starts
  ASSERT_EQ(E()->animationState(), State::Award);
  float time = 0.0f;
  std::string levelAt;
  float levelTime = -1.0f;
  float peakStripe = 0.0f;
  // The cap of 5 seconds ends the loop if the animation never finishes, so the checks below fail
  // instead of the test hanging.
  while (E()->isAnimating() && time < 5.0f) {
    Frame();
    time += kStep;
    peakStripe = std::max(peakStripe, Stripe());
    // Notes only the first frame at which level 2 appears; the negative start value means not seen
    // yet.
    if (levelTime < 0.0f && LevelText() == Format("ZVM_PROGRESSION_BAR_LEVEL", 2)) levelTime = time;
    // Takes a sample just past one second. Level 2 was reached at about 0.667 s, so the text must
    // by then count against 400 and no longer against 150.
    if (time > 1.0f && time < 1.0f + kStep) levelAt = XpText();
  }
  // Time follows XP: level 1 lacks 100 of the 300, so it ends after 2 s * 100 / 300 = 0.667 s. The
  // tolerance of two and a half frames covers the frame in which the particle lands and the
  // rounding to whole frames.
  EXPECT_NEAR(levelTime, 0.667f, 2.5f * kStep);
  // Halfway through the second cycle: about 100 of the second level's 200 shown against 400.
  EXPECT_NE(levelAt.find("/400"), std::string::npos) << levelAt;
  EXPECT_EQ(LevelText(), Format("ZVM_PROGRESSION_BAR_LEVEL", 2));
  EXPECT_EQ(XpText(), Format("ZVM_PROGRESSION_BAR_XP", 200, 400));
  // The stripes must reach full alpha at some frame and be back at zero once the animation is
  // over, so a fade that stops halfway fails one of the two checks.
  EXPECT_FLOAT_EQ(peakStripe, 1.0f);
  EXPECT_FLOAT_EQ(Stripe(), 0.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(limiter->blockerCount(), blockersBefore);
  // Further frames after the end show that the completion callback is not called again.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(completed, 1);
  // The template's material stays untouched.
  EXPECT_NE(E()->editableProgressMaterial().get(), nullptr);
}

// A request that cannot be carried out is dropped together with its callback: it neither runs at
// once nor waits for a later chance. Callers must not count on the callback to continue their own
// flow.
TEST_F(BarTest, DroppedCallbacksOfAHiddenBarAndOfASecondAnimationNeverRun) {
  MakeProgression();
  MakeBar();
  int hidden = 0;
  // The bar has not been shown yet, so there is nothing to hide.
  bar->HideProgressionUI([&hidden] { ++hidden; });
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(hidden, 0);
  Show();
  int first = 0;
  int second = 0;
  bar->StartProgressionAnimation(header->GetTransform(), 60, [&first] { ++first; });
  // Starts while the first animation is still running, so it is the one dropped; the first goes on
  // undisturbed to its callback. 300 frames are 5 s, well beyond the 2 s the animation lasts.
  bar->StartProgressionAnimation(header->GetTransform(), 60, [&second] { ++second; });
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  bar->HideProgressionUI([&hidden] { ++hidden; });
  for (int i = 0; i < 40; ++i) Frame();
  // Exactly one: the hide of the shown bar counts, and the one dropped earlier has not been kept
  // and delivered late.
  EXPECT_EQ(hidden, 1);
  // After a hide there may be no displayed element at all, or one whose object is switched off;
  // both count as hidden.
  EXPECT_FALSE(E() != nullptr && E()->GetSceneObject()->ActiveSelf());
}

// Closing works in two stages. The scroll fraction and the new-title marks are cleared within the
// HideTitlesView call, while the popup goes away only when its fade ends.
TEST_F(BarTest, ClosingTheTitleListAnimatedResetsItsScrollAndMarksAllTitlesSeen) {
  MakeProgression();
  progression->newTitleIds = {2};
  MakeBar();
  Show();
  // -1 stands for no remembered position; a real fraction starts at 0, so 0 could not serve for
  // this.
  EXPECT_FLOAT_EQ(bar->GetTitlesScrollPercent(), -1.0f);
  int opened = 0;
  bar->SetOnTitleListShown([&opened] { ++opened; });
  E()->ShowTitlesView(true);
  EXPECT_TRUE(bar->IsTitlePopupVisible());
  // The callback has fired before any frame ran, so it reports the opening itself and not the end
  // of the fade.
  EXPECT_EQ(opened, 1);
  bar->SetTitlesScrollPercent(0.5f);
  E()->HideTitlesView(true);
  // No frame has passed since the hide began, so the reset does not wait for the fade.
  EXPECT_FLOAT_EQ(bar->GetTitlesScrollPercent(), -1.0f);
  EXPECT_TRUE(progression->newTitleIds.empty());
  // The fade takes 0.2 s, or 12 frames; 30 leave room to spare.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(bar->IsTitlePopupVisible());
  EXPECT_FALSE(E()->titlesCanvasGroup->GetSceneObject()->ActiveSelf());
}

// The darkening needs its canvas group for the fade and for blocking touches, and its button for
// the tap. The tap has to end in the same state as any other close, with the new-title marks
// cleared too.
TEST_F(BarTest, ATapOnTheDarkeningBelowTheOpenTitleListClosesIt) {
  MakeProgression();
  progression->newTitleIds = {2};
  MakeBar([](Elements_ZVM_Progression* e) {
    eng::SceneObject* dark = Child(e->GetSceneObject(), "Darkening");
    e->titlesDarkeningBG = dark->AddComponent<eng::CanvasGroup>();
    dark->AddComponent<eng::Image>();
    dark->AddComponent<KVX::KVXButton>();
  });
  Show();
  // Looked up by the base type eng::Button, through which the KVXButton added above is found.
  eng::Button* darkening = E()->titlesDarkeningBG->GetSceneObject()->GetComponent<eng::Button>();
  ASSERT_NE(darkening, nullptr);
  E()->ShowTitlesView(true);
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_TRUE(bar->IsTitlePopupVisible());
  EXPECT_TRUE(E()->titlesDarkeningBG->BlocksRaycasts());

  // Fires the click event directly, without a pointer event, so what is tested is the bar's own
  // listener on this button.
  darkening->OnClick().Invoke();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(bar->IsTitlePopupVisible());
  EXPECT_FALSE(E()->titlesCanvasGroup->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(E()->titlesDarkeningBG->Alpha(), 0.0f);
  // Once faded out the darkening must stop blocking too, or an invisible sheet would go on
  // swallowing touches meant for what lies below.
  EXPECT_FALSE(E()->titlesDarkeningBG->BlocksRaycasts());
  EXPECT_TRUE(progression->newTitleIds.empty());
}

// A new player wears the table's first title without having picked it: the open list marks it,
// and picking it again closes the list without storing a pick.
TEST_F(BarTest, PickingTheFirstTitleANewPlayerWearsClosesTheList) {
  using Cell = ZVM::Progression::UI::Cell_ZVM_Title_Scroll_List;
  MakeProgression();
  // Zero means no title has been picked; the ids themselves start at 1.
  ASSERT_EQ(progression->titleId, 0);
  int logged = 0;
  // Counts the log event for a chosen title, which must stay silent when the pick changes nothing.
  progression->onLogTitleSet += rt::Delegate<void()>([&logged] { ++logged; });
  MakeBar([](Elements_ZVM_Progression* e) { AddTitleList(e); });
  Show();
  E()->ShowTitlesView(true);
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_TRUE(bar->IsTitlePopupVisible());
  const auto& entries = E()->titleList->listData();
  ASSERT_FALSE(entries.empty());
  // Marked as selected although the stored id is 0, so the selection comes from the title worn and
  // not from the id alone.
  EXPECT_EQ(entries[0].cellStatus, Cell::TitleState::Selected);
  EXPECT_EQ(bar->GetCurrentTitle(), entries[0].titleName) << "the title the bar shows";

  // Hands over the same title the player already wears, as a tap on its row would. The list
  // closes, but id 0 stays and nothing is logged.
  E()->HandleTitleViewItemSelected(progression->GetAllTitles().front());
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(bar->IsTitlePopupVisible());
  EXPECT_EQ(progression->titleId, 0);
  EXPECT_EQ(logged, 0);
}

// The shipped bar: its title line opens the title list (the player's titles up to the first
// one not reached, masked) and closes it again; it takes no touch while the bar may not be used.
TEST_F(BarTest, TheShippedBarsTitleLineOpensAndClosesTheTitleList) {
  using Cell = ZVM::Progression::UI::Cell_ZVM_Title_Scroll_List;
  MakeProgression();
  // An explicit pick of the first title this time, in place of the 0 of a new player.
  progression->titleId = 1;
  eng::SceneObject* root =
      ZVM::Progression::Template_ZVM_Progression_Screens::BuildProgressionBar();
  // The same copy-then-destroy steps as in MakeBar, repeated here because the template comes from
  // the shipped builder and not from BuildTemplate.
  bar = scene->ui->InstantiateMultiLayoutUI(root->GetComponent<Controller_ZVM_Progression>(),
                                            scene->root->GetTransform());
  eng::DestroyImmediate(root);
  handle = eng::ObjPtr<Controller_ZVM_Progression>(bar);
  // Passes true where the fixture's Show passes false: the checks below need a bar whose title
  // line takes touches.
  bar->ShowProgressionUI(KVX::KVXUIManager::currentLayout, true, nullptr);
  for (int i = 0; i < 40; ++i) Frame();
  ASSERT_TRUE(E()->titlesListButton);
  ASSERT_TRUE(E()->titleList);
  EXPECT_TRUE(E()->levelUpAnim);
  EXPECT_TRUE(E()->xpCoinAnimation);
  EXPECT_FALSE(E()->levelUpAnim->GetSceneObject()->ActiveSelf()) << "shown only at a level";
  EXPECT_FALSE(bar->IsTitlePopupVisible());
  auto* lineImage = E()->titlesListButton->GetSceneObject()->GetComponent<eng::Image>();
  ASSERT_NE(lineImage, nullptr);
  EXPECT_TRUE(lineImage->RaycastTarget());
  EXPECT_TRUE(lineImage->Enabled()) << "the bar may be used";

  // The conditions for a press are checked one by one first, so that a failure names the one that
  // is missing and not just a list that stayed closed.
  EXPECT_TRUE(E()->titlesListButton->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(E()->titlesListButton->IsActiveAndEnabled());
  EXPECT_TRUE(E()->titlesListButton->IsInteractable());
  E()->titlesListButton->Press();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(bar->IsTitlePopupVisible());
  EXPECT_TRUE(E()->titlesCanvasGroup->GetSceneObject()->ActiveInHierarchy());
  const auto& entries = E()->titleList->listData();
  // At level 1 the title for level 1 is reached and the one for level 5 is the first that is not,
  // which makes two entries. The list stops there, so titles further up would not appear.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].cellStatus, Cell::TitleState::Selected);
  EXPECT_EQ(entries[1].cellStatus, Cell::TitleState::Locked);
  EXPECT_EQ(entries[1].lvlUnlock, Format("ZVM_PROGRESSION_BAR_LEVEL", 5));
  // The list's cells show the entries.
  std::vector<std::string> shown;
  for (Cell* cell : E()->titleList->GetSceneObject()->GetComponentsInChildren<Cell>(false)) {
    // A cell without data holds no entry at the moment, and its text would not belong to the list,
    // so it is skipped.
    if (cell->data()) shown.push_back(cell->titleName->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{entries[0].titleName, entries[1].titleName}));

  E()->titlesListButton->Press();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(bar->IsTitlePopupVisible());
  EXPECT_FALSE(E()->titlesCanvasGroup->GetSceneObject()->ActiveSelf());

  // The line is blocked by disabling its image: with no enabled graphic to hit, a touch cannot
  // land on the button.
  bar->SetInteractable(false);
  EXPECT_FALSE(lineImage->Enabled()) << "no touch reaches the line while the bar may not be used";
}

// Each case destroys the bar while one of its own methods is still on the call stack. After
// calling back, the bar must therefore not touch its members again, and running tweens must not
// reach for it.
TEST_F(BarTest, ACallbackThatDestroysTheBarFromInsideIsSafe) {
  struct Case {
    std::string name;
    int where;  // 0: shown, 1: animation complete, 2: hidden
  };
  MakeProgression();
  for (const Case& c : {Case{"shown", 0}, Case{"animation complete", 1}, Case{"hidden", 2}}) {
    SCOPED_TRACE(c.name);
    MakeBar();
    // The handle test makes a second call harmless. DestroyImmediate is used because a deferred
    // destroy would wait until the bar's method had returned and so prove nothing.
    auto destroy = [this] {
      if (handle) eng::DestroyImmediate(handle->GetSceneObject());
    };
    if (c.where == 0) {
      Show(destroy);
    } else {
      Show();
      if (c.where == 1) bar->StartProgressionAnimation(header->GetTransform(), 60, destroy);
      if (c.where == 2) bar->HideProgressionUI(destroy);
      // Stops as soon as the bar is gone; the limit of 300 frames covers the 2 s animation and
      // ends the loop if the callback never comes.
      for (int i = 0; i < 300 && handle; ++i) Frame();
    }
    EXPECT_FALSE(handle);
    // Gives tweens and updates left over from the destroyed bar a chance to run and touch freed
    // memory before the next case builds a new bar.
    for (int i = 0; i < 10; ++i) Frame();
  }
}

TEST_F(BarTest, OpeningTheTitleListScrollsToTheSelectedTitleAndAReloadKeepsWhereThePlayerScrolled) {
  MakeProgression();
  // Twelve entries, enough for level 9, with a title at each level from 1 to 11. The list then
  // holds the nine reached plus the one for level 10, and is long enough to scroll.
  progression->levelData =
      progression_test_support::Levels({0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  progression->titles = progression_test_support::Titles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  progression->SetPlayerLevel(9);
  progression->titleId = 7;
  MakeBar([](Elements_ZVM_Progression* e) { AddTitleList(e); });
  // Live in the scene, as a bar loaded from its active template is: the list takes input.
  bar->GetSceneObject()->SetActive(true);
  Show();
  eng::RecyclingScroller* scroller = E()->titleList->scroller.Get();
  ASSERT_NE(scroller, nullptr);
  ASSERT_FLOAT_EQ(bar->GetTitlesScrollPercent(), -1.0f);

  // Nine titles reached and one teaser; the seventh selected sits one cell below the top
  // (two cells show without scrolling).
  E()->ShowTitlesView(false);
  ASSERT_EQ(E()->titleList->listData().size(), 10u);
  // The seventh title has index 6; one row stays above it, so row 5 is at the top: 5 * 100 = 500.
  // The furthest possible position is 1000 - 300 = 700, so the end of the list does not cut this
  // value short.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->GetScrollPositionForCellViewIndex(5));
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 500.0f);

  // The player scrolls (a wheel turn back by three cells); a reload of the bar while the list
  // is open shows it again where it was left, not at the selection.
  eng::PointerEventData wheel;
  // Dividing by the sensitivity cancels the factor the scroll view applies, so the content moves
  // by exactly 300 units, from 500 to 200. A positive wheel value goes back towards the top.
  wheel.scrollDelta = eng::Vector2(0.0f, 300.0f / scroller->scrollView()->ScrollSensitivity());
  scroller->scrollView()->OnScroll(wheel);
  Frame();
  ASSERT_FLOAT_EQ(scroller->ScrollPosition(), 200.0f);
  // The fraction is taken of the whole content, 200 / 1000 = 0.2, and not of the 700 units that
  // can be scrolled.
  EXPECT_FLOAT_EQ(bar->GetTitlesScrollPercent(), 0.2f);
  bar->ReloadView();
  EXPECT_TRUE(bar->IsTitlePopupVisible());
  // The reload has to restore the position from the remembered fraction: 0.2 * 1000 = 200. Going
  // by the selection would give 500.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 200.0f);

  // Closed with its animation, it forgets the position and scrolls to the selection again.
  E()->HideTitlesView(true);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(bar->GetTitlesScrollPercent(), -1.0f);
  E()->ShowTitlesView(false);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 500.0f);
}

TEST_F(BarTest, TheBarGrowsIntoTheInsetAboveTheSafeAreaAndItsContentAndDarkeningFollowTheScreen) {
  MakeProgression();
  // Portrait 1080 x 1920 (canvas units equal pixels here): 80 above the safe area, 60 below.
  eng::Screen::SetSafeArea(eng::Rect(0, 60, 1080, 1780));
  MakeBar([](Elements_ZVM_Progression* e) {
    eng::SceneObject* layout = e->GetSceneObject();
    layout->GetComponent<eng::LayoutRect>()->SetSizeDelta({1080, 150});
    e->barContainer = Sized(layout, "Container", 1080, 120);
    eng::LayoutRect* content = Sized(layout, "Content", 0, 0);
    // Anchored to all four sides of its parent, so the offsets set next act as margins: 20 on the
    // left, 30 on the right and 5 above and below.
    content->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    content->SetOffsetMin({20, 5});
    content->SetOffsetMax({-30, -5});
    e->landscapeContentSafeArea = content;
    AddTitleList(e);
    Sized(layout, "Darkening", 1080, 400)->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    e->titlesDarkeningBG = layout->GetTransform()
                               ->Find("Darkening")
                               ->GetSceneObject()
                               ->GetComponent<eng::CanvasGroup>();
  });
  Show();
  auto rect = [](auto* component) { return eng::LayoutRect::Of(component->GetSceneObject()); };
  // These pointers are kept over the hide and the second show; the checks further down read the
  // same objects again.
  eng::LayoutRect* target = rect(E()->presentationTarget.Get());
  eng::LayoutRect* content = E()->landscapeContentSafeArea.Get();
  eng::LayoutRect* list = rect(E()->titleList.Get());
  eng::LayoutRect* dark = rect(E()->titlesDarkeningBG.Get());
  // The authored 150 plus the inset of 80 above the safe area. The position stays at 0, so the bar
  // grows in height and does not move.
  EXPECT_FLOAT_EQ(target->GetRect().height, 230.0f);
  EXPECT_FLOAT_EQ(target->AnchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(content->OffsetMin().x, 20.0f);
  EXPECT_FLOAT_EQ(content->OffsetMax().x, -30.0f);
  EXPECT_FLOAT_EQ(list->OffsetMin().x, 20.0f);
  // The darkening starts below the 120 units of the container and fills the rest of the screen:
  // 1920 - 120 = 1800.
  EXPECT_FLOAT_EQ(dark->AnchoredPosition().y, -120.0f);
  EXPECT_FLOAT_EQ(dark->GetRect().height, 1800.0f);

  // The sizes are applied once: a new safe area counts only after a screen-size change.
  eng::Screen::SetSafeArea(eng::Rect(100, 0, 880, 1920));
  bar->HideProgressionUI(nullptr);
  for (int i = 0; i < 40; ++i) Frame();
  Show();
  // Hiding and showing alone does not recompute the sizes, so the height from the old safe area
  // still stands.
  EXPECT_FLOAT_EQ(target->GetRect().height, 230.0f);
  E()->HandleScreenSizeChanged();
  // No inset above or below now; 100 at either side moves the content in from the
  // remembered offsets, not from the ones already moved.
  EXPECT_FLOAT_EQ(target->GetRect().height, 150.0f);
  // 20 + 100 = 120 on the left and -30 - 100 = -130 on the right.
  EXPECT_FLOAT_EQ(content->OffsetMin().x, 120.0f);
  EXPECT_FLOAT_EQ(content->OffsetMax().x, -130.0f);
  EXPECT_FLOAT_EQ(content->OffsetMin().y, 5.0f);
  EXPECT_FLOAT_EQ(list->OffsetMin().x, 120.0f);
  // A second call with the same screen must give the same result. Adding to the current offset
  // instead of the remembered one would make this 220.
  E()->HandleScreenSizeChanged();
  EXPECT_FLOAT_EQ(content->OffsetMin().x, 120.0f);
  // The safe area is static state that outlives the test, so the override is taken away again for
  // the tests that follow.
  eng::Screen::SetSafeArea(std::nullopt);
}

// Stands in for the streak feature: its answers are plain fields a test sets between shows, and it
// counts how often the bar asks for the tracker to be configured.
class Streak : public ZVM::Progression::UI::Port_ZVM_Progression_Streak {
 public:
  bool IsFeatureAvailable() override { return available; }
  void ConfigureUITracker(eng::SceneObject*) override { ++configured; }
  bool ShouldShowTrackerBadge() override { return badge; }
  const KVX::KVXBadge* BadgeTemplate() override { return badgeTemplate; }
  bool available = false;
  bool badge = false;
  int configured = 0;
  // Not owned; it points to a badge in the test's scene.
  KVX::KVXBadge* badgeTemplate = nullptr;
};

// The feature switch decides over the badge: the streaks ask for a badge in all three cases, yet
// it counts only while the feature is available. Each show asks again, so switching the feature on
// or off takes effect at the next one.
TEST_F(BarTest, TheStreakTrackerFollowsTheFeatureAndItsBadgeTheStreaksAsk) {
  Streak streak;
  eng::SceneObject* badgeObject = Child(scene->canvas, "BadgeTemplate");
  streak.badgeTemplate = badgeObject->AddComponent<KVX::KVXBadge>();
  // The port keeps a way to this local object, so the matching Uninstall has to come before the
  // test returns.
  ZVM::Progression::UI::Port_ZVM_Progression_Streak::Install(&streak);
  MakeProgression();
  MakeBar();
  struct Case {
    std::string name;
    bool available, badge;
  };
  for (const Case& c : {Case{"off", false, true}, Case{"on with a badge", true, true},
                        Case{"off again", false, true}}) {
    SCOPED_TRACE(c.name);
    streak.available = c.available;
    streak.badge = c.badge;
    const int configuredBefore = streak.configured;
    const int badgesBefore =
        E() != nullptr ? E()->dailyStreakBadgeContainer->GetTransform()->ChildCount() : 0;
    Show();
    EXPECT_EQ(E()->dailyStreakContainer->ActiveSelf(), c.available);
    // One configuration for each show with the feature on, and none with it off.
    EXPECT_EQ(streak.configured, configuredBefore + (c.available ? 1 : 0));
    const int badges = E()->dailyStreakBadgeContainer->GetTransform()->ChildCount();
    if (c.available) {
      EXPECT_GE(badges, 1);
    } else {
      // Outside the feature the badge calls change nothing.
      bar->AttachBadgeToUITracker();
      EXPECT_EQ(E()->dailyStreakBadgeContainer->GetTransform()->ChildCount(), badges);
      // Compared with the count from before the show and not with zero, because in the last case
      // the slot may still hold the badge of the case before.
      EXPECT_EQ(badges, badgesBefore);
    }
    // The next case needs a fresh show, since that is where the availability is read.
    bar->HideProgressionUI(nullptr);
    for (int i = 0; i < 40; ++i) Frame();
  }
  ZVM::Progression::UI::Port_ZVM_Progression_Streak::Uninstall(&streak);
}

// An elements object that becomes active shows the data as it stands: the landscape layout,
// made with the bar and chosen by a layout change after the player earned experience.
TEST_F(BarTest, AnElementsObjectChosenByALayoutChangeShowsTheDataAsItStands) {
  using KVX::KVXLayout;
  const KVXLayout portrait{KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Portrait,
                           KVXLayout::LayoutAspectRatios::Any};
  const KVXLayout landscape{KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Landscape,
                            KVXLayout::LayoutAspectRatios::Any};
  // The current layout is static and shared with other tests, so its value is kept here to be put
  // back at the end.
  const KVXLayout before = KVX::KVXUIManager::currentLayout;
  KVX::KVXUIManager::currentLayout = portrait;
  MakeProgression();
  MakeBar([&](Elements_ZVM_Progression* e) {
    e->_layoutType = portrait;
    // The elements object sits directly below the template's root, so its parent is the object
    // that carries the controller.
    eng::SceneObject* root = e->GetSceneObject()->GetTransform()->Parent()->GetSceneObject();
    // Copies the portrait layout complete with its labels and fill, so the two layouts differ only
    // in their type and in the target set below.
    auto* other = eng::InstantiateComponent(e, root, false);
    other->_layoutType = landscape;
    // Points the copy at its own transform, so that showing the landscape layout moves that object
    // and not the portrait one.
    other->presentationTarget = other->GetSceneObject()->GetTransform();
    // Adding an entry may move the list's storage; that does no harm here, because the callback
    // received a plain pointer to the component and not a reference into the list.
    root->GetComponent<Controller_ZVM_Progression>()->layoutPrefabs.emplace_back(other);
  });
  bar->GetSceneObject()->SetActive(true);  // as in the lobby's header
  Show();
  ASSERT_EQ(E()->layoutType().orientation, KVXLayout::LayoutOrientations::Portrait);
  EXPECT_EQ(XpText(), Format("ZVM_PROGRESSION_BAR_XP", 50, 150));
  // 50 + 30 = 80, still below 150, so the level stays. Unlike in the animation test the flag is
  // false, so the XP is not held back for an animation.
  progression->AddExpToPlayer(30, false);  // 80 of 150 now

  // No frame runs between the change and the checks: the newly active layout has to fill its
  // labels and bar while it is being switched on, or it would still show 50 of 150.
  bar->HandleLayoutChanged(landscape);
  ASSERT_EQ(E()->layoutType().orientation, KVXLayout::LayoutOrientations::Landscape);
  ASSERT_TRUE(E()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(XpText(), Format("ZVM_PROGRESSION_BAR_XP", 80, 150));
  EXPECT_FLOAT_EQ(E()->sliderXP->FillAmount(), 80.0f / 150.0f);
  KVX::KVXUIManager::currentLayout = before;
}

}  // namespace progression_bar_test
