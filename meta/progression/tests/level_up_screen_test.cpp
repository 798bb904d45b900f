// The level-up screen over a real UI manager and the shipped texts: the level line, the
// reward picture or the default one, the reward text hidden when empty, the celebration of a
// significant level, the delayed title refresh, Back as Done, and a done callback that
// destroys the screen from inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/progression/levels/template_zvm_progression_screens.h"
#include "meta/progression/tests/progression_test_support.h"

namespace level_up_screen_test {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::UI::Controller_ZVM_Level_Up;
using ZVM::Progression::UI::Elements_ZVM_Level_Up;

// Records the bar's title refreshes; the other screens are not asked here.
class Screens : public ZVM::Progression::Animations::Port_ZVM_Progression_Screens {
 public:
  void ShowExperienceHeader(const std::string&, const std::string&,
                            ZVM::Progression::Animations::ClipType) override {}
  void HideExperienceHeader() override {}
  float GetExperienceClipLength(ZVM::Progression::Animations::ClipType) override { return 1.0f; }
  void PlayBonusXPMessageSound() override {}
  void ShowProgressionUI(bool, std::function<void()>) override {}
  void HideProgressionUI() override {}
  void StartProgressionAnimation(uint32_t) override {}
  void CancelProgressionAnimation() override {}
  void ReloadProgressionView() override {}
  void SetProgressUIInteractable(bool) override {}
  void ShowLevelUpDialog(uint32_t, const std::shared_ptr<eng::Texture2D>&,
                         const std::optional<std::string>&, std::function<void()>) override {}
  void ShowGenderPicker(std::function<void()>) override {}
  // The one call the tests follow: it counts how often the level-up screen asks the bar to refresh
  // its title.
  void ShowProgressionAutomaticTitle() override { ++titleRefreshes; }
  int titleRefreshes = 0;
};

// Gives each object a LayoutRect before anything else is added, so the labels, images and buttons
// of the template all sit on a layout element.
eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

KVX::Localization::LocalizeText* LevelLabel(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name);
  auto* label = object->AddComponent<eng::Label>();
  auto* text = object->AddComponent<KVX::Localization::LocalizeText>();
  // The localized text writes into the label on the same object, which is why the tests read the
  // finished line through targetText.
  text->targetText = label;
  text->isSetInCode = true;
  return text;
}

Controller_ZVM_Level_Up* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("LevelUp");
  // Inactive from the start, so the template itself is not shown while it is put together; only
  // the copy made from it is.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Level_Up>();
  // Half a second lets the refresh test stop the timers clearly before and clearly after the
  // delay.
  controller->delayBeforeAutoProgressionRefresh = 0.5f;
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements_ZVM_Level_Up>();
  e->txtLevel = LevelLabel(layout, "Level");
  e->txtLevelShadow = LevelLabel(layout, "Shadow");
  e->txtReward = Child(layout, "Reward")->AddComponent<eng::Label>();
  e->customRewardImage = Child(layout, "Custom")->AddComponent<eng::Image>();
  e->defaultRewardImage = Child(layout, "Default");
  e->significantLevelObject = Child(layout, "Celebration");
  // The celebration starts hidden, so finding it active later means that the controller switched
  // it on for a significant level.
  e->significantLevelObject->SetActive(false);
  eng::SceneObject* done = Child(layout, "Done");
  e->doneButton = done->AddComponent<KVX::KVXButton>();
  e->doneButton->SetTargetGraphic(done->AddComponent<eng::Image>());
  // The layout is registered as a prefab of the controller. The copy the UI manager makes of it is
  // what currentlyDisplayedElement returns, so the tests read that one and not this template.
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

class LevelUpScreenTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    // The base fixture runs first because the screen's level line is built from the localized
    // texts it provides.
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::Scene>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = progression_test_support::Levels({0, 100});
    // Every tenth level is significant: 20 is a multiple of 10 and celebrates, while the 3, 5, 6
    // and 7 used elsewhere do not.
    progression->levelData->significantLevelUpInterval = 10;
    progression->titles = progression_test_support::Titles({1, 5});
    // The port keeps a pointer to a member of this fixture, so TearDown has to uninstall it before
    // the fixture is destroyed.
    ZVM::Progression::Animations::Port_ZVM_Progression_Screens::Install(&screens);
  }
  void TearDown() override {
    ZVM::Progression::Animations::Port_ZVM_Progression_Screens::Uninstall(&screens);
    scene.reset();
  }
  // Takes a screen through its whole opening: build a template, copy it through the UI manager,
  // fill in the data, show it and let the scene settle. The data is set before ShowView so that
  // the screen already has its level, picture and text when it appears.
  Controller_ZVM_Level_Up* Show(uint32_t level, std::shared_ptr<eng::Texture2D> texture,
                                const std::string& text, std::function<void()> done) {
    Controller_ZVM_Level_Up* templ = BuildTemplate();
    Controller_ZVM_Level_Up* made =
        scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    // The template is no longer needed once it has been copied, and removing it leaves the copy as
    // the only level-up screen in the scene.
    eng::DestroyImmediate(templ->GetSceneObject());
    made->SetData(level, std::move(texture), text, std::move(done));
    scene->ui->ShowView(made);
    scene->Settle();
    return made;
  }
  // Advances the timer manager by hand in steps of 0.05 seconds. Only whole steps are made, so the
  // time passed can exceed the request by up to one step, and the tests keep more distance than
  // that from the 0.5 second delay.
  void RunTimers(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }

  std::unique_ptr<view_test::Scene> scene;
  KVX::KVXTimerManager* timers = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
  Screens screens;
};

// The shipped level-up screen darkens what lies under it with its own dimmer while it shows.
TEST_F(LevelUpScreenTest, TheShippedScreenDimsWhatLiesUnderIt) {
  // Uses the shipped builder in place of the small template above, since that one has no dimmer to
  // check.
  eng::SceneObject* root = ZVM::Progression::Template_ZVM_Progression_Screens::BuildLevelUp();
  root->SetActive(false);
  auto* templ = root->GetComponent<Controller_ZVM_Level_Up>();
  ASSERT_NE(templ, nullptr);
  Controller_ZVM_Level_Up* made =
      scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
  // Destroyed after copying, so the dimmer found below belongs to the shown screen and not to the
  // template.
  eng::DestroyImmediate(root);
  made->SetData(7, nullptr, "You've earned a title", [] {});
  scene->ui->ShowView(made);
  scene->Settle();
  // Asked for only after the view has settled, because the dimmer is expected to be visible while
  // the screen is showing, not merely to exist.
  KVX::KVXBackgroundDimmer* dimmer = made->dimmer();
  ASSERT_NE(dimmer, nullptr) << "the shipped screen has no dimmer";
  ASSERT_NE(dimmer->target, nullptr);
  EXPECT_TRUE(dimmer->isVisible());
}

TEST_F(LevelUpScreenTest, TheLevelLineThePictureAndTheRewardText) {
  struct Case {
    std::string name;
    bool texture;
    std::string text;
  };
  // The two cases swap picture and text, so each of the three objects is checked both shown and
  // hidden: the custom picture, the default one and the reward text.
  for (const Case& c : {Case{"no picture, a title", false, "You've earned a title"},
                        Case{"a picture, no text", true, ""}}) {
    SCOPED_TRACE(c.name);
    Controller_ZVM_Level_Up* screen =
        Show(7, c.texture ? std::make_shared<eng::Texture2D>(4, 4) : nullptr, c.text, [] {});
    Elements_ZVM_Level_Up* e = screen->currentlyDisplayedElement();
    ASSERT_NE(e, nullptr);
    // The expected line is formatted from the same key with the same number, so the check holds
    // whatever the wording of the shipped text is.
    const std::string line = KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_YOUVE_REACHED_LEVEL_X"), 7u);
    EXPECT_EQ(e->txtLevel->targetText->Text(), line);
    EXPECT_EQ(e->txtLevelShadow->targetText->Text(), line);
    // Exactly one of the two pictures may be active: the custom one when a texture was given,
    // otherwise the default.
    EXPECT_EQ(e->customRewardImage->GetSceneObject()->ActiveSelf(), c.texture);
    EXPECT_EQ(e->defaultRewardImage->ActiveSelf(), !c.texture);
    EXPECT_EQ(e->txtReward->GetSceneObject()->ActiveSelf(), !c.text.empty());
    EXPECT_EQ(e->txtReward->Text(), c.text);
    EXPECT_FALSE(e->significantLevelObject->ActiveSelf());
    // The first screen is dismissed and settled before the second case opens its own.
    scene->ui->DismissView(screen);
    scene->Settle();
  }
}

TEST_F(LevelUpScreenTest, ASignificantLevelCelebratesUntilTheTitleListOpens) {
  Controller_ZVM_Level_Up* screen = Show(20, nullptr, "", [] {});
  Elements_ZVM_Level_Up* e = screen->currentlyDisplayedElement();
  EXPECT_TRUE(e->significantLevelObject->ActiveSelf());
  // Opening the title list takes the celebration down at once, while the screen itself stays open.
  screen->TitleListShown();
  EXPECT_FALSE(e->significantLevelObject->ActiveSelf());
}

// The first screen's delay is crossed in two parts: 0.3 seconds is short of 0.5, and 0.3 + 0.4 =
// 0.7 is past it. A further second adds nothing, so the timer does not repeat.
TEST_F(LevelUpScreenTest, TheBarsTitleRefreshesOnceAfterTheDelayAndNotAfterADismissal) {
  Controller_ZVM_Level_Up* screen = Show(5, nullptr, "", [] {});
  RunTimers(0.3f);
  EXPECT_EQ(screens.titleRefreshes, 0);
  RunTimers(0.4f);
  EXPECT_EQ(screens.titleRefreshes, 1);
  RunTimers(1.0f);
  EXPECT_EQ(screens.titleRefreshes, 1);
  scene->ui->DismissView(screen);
  scene->Settle();

  // This second screen is dismissed before its delay is run down, so the count has to stay at the
  // 1 left by the first screen.
  Show(6, nullptr, "", [] {});
  scene->ui->DismissAllViewsImmediately();
  scene->Settle();
  RunTimers(1.0f);
  EXPECT_EQ(screens.titleRefreshes, 1);
}

TEST_F(LevelUpScreenTest, BackAndDoneRunTheDoneCallbackWhichMayDestroyTheScreen) {
  struct Case {
    std::string name;
    bool back;
  };
  for (const Case& c : {Case{"back", true}, Case{"done", false}}) {
    SCOPED_TRACE(c.name);
    int done = 0;
    // The callback needs the screen, but the screen exists only after Show returns. The pointer
    // therefore starts empty, is captured by reference and is filled in afterwards, in time for
    // the press.
    eng::ObjPtr<Controller_ZVM_Level_Up> alive;
    Controller_ZVM_Level_Up* screen = Show(3, nullptr, "", [&done, &alive] {
      ++done;
      // Destroys the screen while its own button or Back handler is still running, so the
      // controller must not use its members after the callback.
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    alive = eng::ObjPtr<Controller_ZVM_Level_Up>(screen);
    if (c.back) {
      // The screen reports Back as handled even though the callback has destroyed it during the
      // call.
      EXPECT_TRUE(screen->HandleBackButtonPressed());
    } else {
      screen->currentlyDisplayedElement()->doneButton->OnClick().Invoke();
    }
    EXPECT_EQ(done, 1);
    // The object pointer reads as empty once its target is destroyed, so this confirms that the
    // callback really ended the screen.
    EXPECT_FALSE(alive);
    scene->Settle();
    RunTimers(1.0f);  // the countdown of the destroyed screen never fires
    EXPECT_EQ(screens.titleRefreshes, 0);
  }
}

}  // namespace level_up_screen_test
