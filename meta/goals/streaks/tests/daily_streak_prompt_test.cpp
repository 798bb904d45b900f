// The streak notification prompt on a real UI stack: its texts and buttons in every layout,
// hidden buttons for empty texts, the generic picture loaded from the built-in resources under
// the joined path, the dimmer and the back key leaving it open, and button callbacks that
// destroy it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_prompt.h"
#include "meta/goals/streaks/tests/streak_test_support.h"

namespace daily_streak_prompt_test {

using ZVM::UI::Controller_ZVM_Daily_Streak_Prompt;
using ZVM::UI::Elements_ZVM_Daily_Streak_Prompt;
using Layout = KVX::KVXLayout;

// Builds a child object with a 100 by 100 rect and then the wanted component, and returns that
// component. The scene object owns it, so callers keep only a pointer.
template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object->AddComponent<T>();
}

// Builds the prompt from hand-made layout templates under a real canvas, so each test needs only
// Make() and then Configure() before it looks at the layouts.
class DailyStreakPromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<view_test::BasicScene<recording_ui_manager::RecordingUIManager>>();
    streak = eng::SceneObject::Create("Streak")
                 ->AddComponent<streak_test_support::Inert_ZVM_Daily_Streak>();
    holder = eng::SceneObject::Create("Templates");
    // The templates exist only to be copied, and an inactive parent keeps them from taking part in
    // the scene themselves.
    holder->SetActive(false);
  }
  // Drops the scene while the log capture is still in place. Left to the destructor, logs would go
  // first, because it is declared last.
  void TearDown() override { scene.reset(); }

  // Wires up by hand the references a finished layout asset would carry, for a phone of any aspect
  // ratio in the given orientation.
  Elements_ZVM_Daily_Streak_Prompt* LayoutTemplate(Layout::LayoutOrientations orientation) {
    eng::SceneObject* root = eng::SceneObject::Create("PromptLayout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({600, 800});
    auto* layout = root->AddComponent<Elements_ZVM_Daily_Streak_Prompt>();
    layout->_layoutType =
        Layout(Layout::LayoutDevices::Phone, orientation, Layout::LayoutAspectRatios::Any);
    layout->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
    layout->presentationTarget = root->GetComponent<eng::LayoutRect>();
    layout->titleText = Part<eng::Label>("Title", root);
    layout->mainText = Part<eng::Label>("Main", root);
    layout->streakBadge = eng::SceneObject::Create("Badge", root);
    // The number sits under the badge object, so hiding the badge hides the number with it.
    layout->dailyStreakBadgeNumber = Part<eng::Label>("Number", layout->streakBadge.Get());
    layout->genericPopUpRawImage = Part<eng::RawImage>("Picture", root);
    // Loops over the addresses of the two handles, so each pass fills the layout's own member and
    // gives that button a label of its own.
    for (auto* button : {&layout->enableButton, &layout->closeButton}) {
      *button = Part<KVX::KVXButton>("Button", root);
      (*button)->label = Part<eng::Label>("Label", (*button)->GetSceneObject());
    }
    return layout;
  }
  // Returns a prompt that is initialised but neither configured nor shown; tests that need it on
  // the stack call ShowView themselves.
  Controller_ZVM_Daily_Streak_Prompt* Make() {
    eng::SceneObject* object = eng::SceneObject::Create("Prompt", scene->canvas);
    object->AddComponent<eng::LayoutRect>();
    auto* prompt = object->AddComponent<Controller_ZVM_Daily_Streak_Prompt>();
    // Filled before Init, which needs the templates to create the layouts. Having two orientations
    // lets a test check that a setting reaches the layout that is not displayed as well.
    prompt->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Daily_Streak_Prompt>(
                                 LayoutTemplate(Layout::LayoutOrientations::Portrait)),
                             eng::ObjPtr<Elements_ZVM_Daily_Streak_Prompt>(
                                 LayoutTemplate(Layout::LayoutOrientations::Landscape))};
    prompt->Init(Layout(Layout::LayoutDevices::Phone, Layout::LayoutOrientations::Portrait,
                        Layout::LayoutAspectRatios::Any),
                 Layout());
    return prompt;
  }

  std::unique_ptr<view_test::BasicScene<recording_ui_manager::RecordingUIManager>> scene;
  streak_test_support::Inert_ZVM_Daily_Streak* streak = nullptr;
  eng::SceneObject* holder = nullptr;
  eng::LogCapture logs;
};

TEST_F(DailyStreakPromptTest, EveryLayoutShowsTheTextsAndAnEmptyButtonTextHidesTheButton) {
  Controller_ZVM_Daily_Streak_Prompt* prompt = Make();
  int enabled = 0;
  int closed = 0;
  int shown = 0;
  // The empty fourth text is the one for the close button, 12 is the streak for the badge, and
  // false selects the streak form over the generic one. The callbacks are for enabling, closing
  // and having been shown, in that order.
  prompt->Configure(
      "Keep it going", "Turn on reminders", "Turn on", "", 12, false, [&] { ++enabled; },
      [&] { ++closed; }, [&] { ++shown; });
  // Runs over all instanced layouts before the view is shown, so a text set only on the displayed
  // one would be caught.
  for (const auto& layout : prompt->GetInstancedLayouts()) {
    EXPECT_EQ(layout->titleText->Text(), "Keep it going");
    EXPECT_EQ(layout->mainText->Text(), "Turn on reminders");
    EXPECT_EQ(layout->dailyStreakBadgeNumber->Text(), "12");
    EXPECT_TRUE(layout->streakBadge->ActiveSelf());
    EXPECT_FALSE(layout->genericPopUpRawImage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(layout->enableButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(layout->enableButton->label->Text(), "Turn on");
    EXPECT_FALSE(layout->closeButton->GetSceneObject()->ActiveSelf());
  }
  scene->ui->ShowView(prompt);
  // The shown callback is checked only after the presentation has had time to finish.
  scene->Settle();
  EXPECT_EQ(shown, 1);
  prompt->currentlyDisplayedElement()->enableButton->Press();
  EXPECT_EQ(enabled, 1);
  // Guards against the two button callbacks being swapped or both being run by one press.
  EXPECT_EQ(closed, 0);
}

TEST_F(DailyStreakPromptTest, TheGenericFormLoadsTheGamesPictureUnderTheJoinedPath) {
  auto picture = std::make_shared<eng::Texture2D>(8, 8);
  // Registered before Configure, which loads the picture at once. The key has neither the folder
  // prefix nor the extension that ImagePathFor adds.
  eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>("MessageBox_Images/Vevu_img_messagebox_happy",
                                                      picture);
  Controller_ZVM_Daily_Streak_Prompt* prompt = Make();
  // True selects the generic form, so the streak of 0 is not shown. The callbacks may be null as
  // long as nothing here presses a button or shows the view.
  prompt->Configure("T", "M", "On", "Later", 0, true, nullptr, nullptr, nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                            "Each project should have their own file path to this image."));
  Elements_ZVM_Daily_Streak_Prompt* shown = prompt->currentlyDisplayedElement();
  EXPECT_EQ(shown->ImagePathFor("MessageBox_Images/Vevu_img_messagebox_happy"),
            "MessageBox/Resources/MessageBox_Images/Vevu_img_messagebox_happy.png");
  // A path that already has an extension keeps it and gets only the folder in front, so no .png
  // follows the .jpg.
  EXPECT_EQ(shown->ImagePathFor("Other/picture.jpg"), "MessageBox/Resources/Other/picture.jpg");
  EXPECT_FALSE(shown->streakBadge->ActiveSelf());
  EXPECT_TRUE(shown->genericPopUpRawImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(shown->genericPopUpRawImage->GetTexture(), picture);
  EXPECT_TRUE(shown->closeButton->GetSceneObject()->ActiveSelf());
  // The streak form again: the picture stays loaded but hidden; unloading clears it.
  shown->SetUpPopUpVersion(false);
  EXPECT_FALSE(shown->genericPopUpRawImage->GetSceneObject()->ActiveSelf());
  // Hiding alone releases nothing, so this separate call has to clear both the texture on the
  // image and the layout's hold on the asset.
  shown->UnloadImage();
  EXPECT_EQ(shown->genericPopUpRawImage->GetTexture(), nullptr);
  EXPECT_EQ(shown->imageAsset, nullptr);
}

TEST_F(DailyStreakPromptTest, TheDimmerAndTheBackKeyLeaveItOpen) {
  Controller_ZVM_Daily_Streak_Prompt* prompt = Make();
  prompt->Configure("T", "M", "On", "Later", 3, false, nullptr, nullptr, nullptr);
  scene->ui->ShowView(prompt);
  scene->Settle();
  // Makes sure the prompt really is on top first; otherwise the back key and the dimmer would be
  // tested against something else.
  ASSERT_EQ(scene->ui->GetTopDisplayedView(), prompt);
  // Asks the prompt directly, while the next two calls take the routes a player would use, through
  // the UI manager and the dimmer.
  EXPECT_FALSE(prompt->HandleBackButtonPressed());
  scene->ui->OnAndroidBackButtonPressed();
  scene->dimmer->OnEventTriggerClicked();
  // Gives a closing animation time to run out, so a prompt that had begun to close would be gone
  // by the check below.
  scene->Settle();
  EXPECT_EQ(scene->ui->GetTopDisplayedView(), prompt);
}

TEST_F(DailyStreakPromptTest, AButtonCallbackMayDestroyThePrompt) {
  for (bool enable : {true, false}) {
    // Each pass needs a new prompt, because the press destroys the one before it.
    Controller_ZVM_Daily_Streak_Prompt* prompt = Make();
    const eng::ObjPtr<Controller_ZVM_Daily_Streak_Prompt> alive(prompt);
    // Destroys the prompt, and with it the pressed button, while Press() is still running. Code
    // after the callback must therefore not touch either of them.
    auto kill = [prompt] { eng::DestroyImmediate(prompt->GetSceneObject()); };
    prompt->Configure("T", "M", "On", "Later", 3, false, kill, kill, nullptr);
    KVX::KVXButton* button = enable ? prompt->currentlyDisplayedElement()->enableButton.Get()
                                    : prompt->currentlyDisplayedElement()->closeButton.Get();
    button->Press();
    // The destruction is immediate, so the handle is already empty without settling the scene.
    EXPECT_FALSE(alive);
  }
}

}  // namespace daily_streak_prompt_test
