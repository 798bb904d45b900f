// The season pass popups over a real UI manager and season: the start-or-end modes (texts,
// close button, a completed timer for an ended season), the reward prompt set after the mode,
// the back key leaving both popups open, and the confirmation popup's offer and continue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/controller_zvm_season_pass_popups.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/view_zvm_season_pass_timer.h"

namespace season_pass_popups_test {

using namespace ZVM::Progression::SeasonPass;

// The factory returns null, so the only season in these tests is the one the fixture assigns
// directly.
class Pass : public Manager_ZVM_Season_Pass {
 public:
  std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() override { return nullptr; }
};

// Gives the object a size of 100 by 100 instead of leaving the layout at its default. A null
// parent makes it a root.
eng::SceneObject* Rect(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object;
}

template <class T>
eng::ObjPtr<T> Part(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<T>(Rect(name, parent)->AddComponent<T>());
}

// The image sits on the button's own object and serves as its target graphic.
eng::ObjPtr<KVX::KVXButton> Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Rect(name, parent);
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return eng::ObjPtr<KVX::KVXButton>(button);
}

// Both labels are children of the timer's object, so hiding the timer would hide them, while each
// can still be switched by itself.
eng::ObjPtr<View_ZVM_Season_Pass_Timer> Timer(eng::SceneObject* parent) {
  auto timer = Part<View_ZVM_Season_Pass_Timer>(parent, "Timer");
  timer->timerLabel = Part<eng::Label>(timer->GetSceneObject(), "Time");
  timer->completeLabel = Part<eng::Label>(timer->GetSceneObject(), "Complete");
  return timer;
}

class SeasonPassPopupsTest : public ::testing::Test {
 protected:
  // The clock is not fixed in these tests. Dates from 2020 to 2099 keep the season running, so a
  // timer shown as complete must come from the popup's mode and not from the dates.
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    pass = eng::SceneObject::Create("Pass")->AddComponent<Pass>();
    pass->currSeasonPassData =
        std::make_unique<Data_ZVM_Season_Pass>(rt::DateTime(2020, 1, 1, rt::DateTimeKind::Local),
                                               rt::DateTime(2099, 1, 1, rt::DateTimeKind::Local));
  }
  void TearDown() override { scene.reset(); }

  // Builds a template with one layout, has the UI manager make the real popup from it and then
  // destroys the template. The parts wired up here belong to the template, so tests must reach the
  // live ones through currentlyDisplayedElement.
  Controller_ZVM_Season_Pass_Start_End_Popup* StartEnd() {
    eng::SceneObject* root = Rect("StartEnd", nullptr);
    // The template is switched off before any component is added and stays off until it is
    // destroyed.
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Season_Pass_Start_End_Popup>();
    eng::SceneObject* layout = Rect("Layout", root);
    auto* e = layout->AddComponent<Elements_ZVM_Season_Pass_Start_End_Popup>();
    e->timerView = Timer(layout);
    e->closeButton = Button(layout, "Close");
    e->continueButton = Button(layout, "Continue");
    e->titleLabel = Part<eng::Label>(layout, "Title");
    e->startedLabel = Part<eng::Label>(layout, "Started");
    e->endedLabel = Part<eng::Label>(layout, "Ended");
    e->rewardPromptLabel = Part<eng::Label>(layout, "Prompt");
    templ->layoutPrefabs.emplace_back(e);
    auto* made = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(root);
    return made;
  }
  // Built in the same way as StartEnd, with only the parts this popup uses: timer, continue button
  // and offer message.
  Controller_ZVM_Season_Pass_IAP_Confirmation_Popup* Confirmation() {
    eng::SceneObject* root = Rect("Confirmation", nullptr);
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Season_Pass_IAP_Confirmation_Popup>();
    eng::SceneObject* layout = Rect("Layout", root);
    auto* e = layout->AddComponent<Elements_ZVM_Season_Pass_IAP_Confirmation_Popup>();
    e->timerView = Timer(layout);
    e->continueButton = Button(layout, "Continue");
    e->bogoMessage = eng::ObjPtr<eng::SceneObject>(Rect("Bogo", layout));
    templ->layoutPrefabs.emplace_back(e);
    auto* made = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(root);
    return made;
  }
  // Reads the object's own active flag. A part under a hidden parent still counts as shown, so the
  // checks tell what the popup switched and not what is visible on the screen.
  static bool Shown(const eng::ObjPtr<eng::Label>& label) {
    return label->GetSceneObject()->ActiveSelf();
  }
  static bool Shown(const eng::ObjPtr<KVX::KVXButton>& button) {
    return button->GetSceneObject()->ActiveSelf();
  }

  std::unique_ptr<view_test::Scene> scene;
  Pass* pass = nullptr;
};

TEST_F(SeasonPassPopupsTest, StartAndEndModesShowTheirTextsCloseButtonAndTimer) {
  auto* popup = StartEnd();
  scene->ui->ShowView(popup);
  // The view has to finish opening before its displayed element is read.
  scene->Settle();
  auto* e = popup->currentlyDisplayedElement();
  popup->SetMode(true, true);
  // The timer labels are checked only after an update has run on the popup, since SetMode alone is
  // not relied on to refresh them.
  popup->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_TRUE(Shown(e->startedLabel));
  EXPECT_FALSE(Shown(e->endedLabel));
  EXPECT_TRUE(Shown(e->closeButton));
  EXPECT_TRUE(Shown(e->timerView->timerLabel));  // time remains: the timer runs
  // Set before the mode on purpose: SetMode hides the reward prompt again. Code that needs the
  // prompt has to call SetMode first and SetUnclaimedRewards after it, as the second call below
  // does.
  popup->SetUnclaimedRewards(true);
  popup->SetMode(false, true);
  popup->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_FALSE(Shown(e->startedLabel));
  EXPECT_TRUE(Shown(e->endedLabel));
  EXPECT_FALSE(Shown(e->closeButton));
  EXPECT_FALSE(Shown(e->rewardPromptLabel));  // undone by SetMode
  // The season's end date is decades away, yet the ended mode shows the completed text instead of
  // the time left.
  EXPECT_TRUE(Shown(e->timerView->completeLabel));
  EXPECT_FALSE(Shown(e->timerView->timerLabel));
  popup->SetUnclaimedRewards(true);
  EXPECT_TRUE(Shown(e->rewardPromptLabel));
  int continued = 0;
  popup->SetOnContinueButtonPressed([&continued] { ++continued; });
  e->continueButton->OnClick().Invoke();
  EXPECT_EQ(continued, 1);
}

// The back key handler returns false and the popup must still be displayed once the UI has
// settled. The start-or-end popup is still open when the confirmation is shown, so the second
// press is made with both on display.
TEST_F(SeasonPassPopupsTest, TheBackKeyLeavesBothPopupsOpen) {
  auto* startEnd = StartEnd();
  scene->ui->ShowView(startEnd);
  scene->Settle();
  EXPECT_FALSE(scene->ui->OnAndroidBackButtonPressed());
  scene->Settle();
  EXPECT_TRUE(scene->ui->IsViewDisplayed(startEnd));
  auto* confirmation = Confirmation();
  scene->ui->ShowView(confirmation);
  scene->Settle();
  EXPECT_FALSE(scene->ui->OnAndroidBackButtonPressed());
  scene->Settle();
  EXPECT_TRUE(scene->ui->IsViewDisplayed(confirmation));
}

TEST_F(SeasonPassPopupsTest, TheConfirmationShowsTheOfferContinuesAndGoesAwayWhenDismissed) {
  auto* popup = Confirmation();
  scene->ui->ShowView(popup);
  scene->Settle();
  auto* e = popup->currentlyDisplayedElement();
  // Starts with false so that the message is seen to change in both directions and does not just
  // keep its initial state.
  popup->SetBOGO(false);
  EXPECT_FALSE(e->bogoMessage->ActiveSelf());
  popup->SetBOGO(true);
  EXPECT_TRUE(e->bogoMessage->ActiveSelf());
  // This handle turns empty once the popup is destroyed, so it can be tested after that, when the
  // raw `popup` pointer can no longer be used.
  eng::ObjPtr<Controller_ZVM_Season_Pass_IAP_Confirmation_Popup> alive(popup);
  popup->SetOnContinueButtonPressed(
      [this, popup] { scene->ui->DismissView(popup, nullptr, nullptr, true, true); });
  e->continueButton->OnClick().Invoke();
  scene->Settle();
  // The object is checked only after the dismissal has settled and one more frame has run.
  scene->driver.Tick();
  EXPECT_FALSE(alive);
}

// The button is used without a UI manager or a season: its setters only write to the parts
// assigned here.
TEST(SeasonPassButton, ShowsFillTimerAndBadges) {
  eng::SceneObject* object = eng::SceneObject::Create("SeasonPassButton");
  auto* button = object->AddComponent<Button_ZVM_Season_Pass>();
  button->buttonFill = Part<eng::Image>(object, "Fill");
  button->timerText = Part<eng::Label>(object, "Timer");
  button->collectionBadge = eng::ObjPtr<eng::SceneObject>(Rect("Badge", object));
  button->collectionBadgeText = Part<eng::Label>(object, "BadgeText");
  button->SetFillAmount(0.4f);
  button->SetTimerText("1d5h");
  button->SetCollectionBadgeActive(false);
  // The number is written even while the badge is hidden, so the text is already right when the
  // badge is switched on.
  button->SetCollectionBadgeValue(3);
  EXPECT_FLOAT_EQ(button->buttonFill->FillAmount(), 0.4f);
  EXPECT_EQ(button->timerText->Text(), "1d5h");
  EXPECT_FALSE(button->collectionBadge->ActiveSelf());
  EXPECT_EQ(button->collectionBadgeText->Text(), "3");
  button->SetTutorialBadgeActive(true);  // no badge authored: nothing happens
}

}  // namespace season_pass_popups_test
