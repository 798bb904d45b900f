// The results screen over a real UI manager, tween, timer and audio managers: the table's
// rows, the count-up cells with their bounce and sounds, the header, button one on back, the
// tray's room by screen shape, button two's image and flashing, the frame-rate blocker's span,
// the result icon and the record star.
#include "meta/shell/popups/controller_zvm_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/material.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/ui/button_zvm_roundel_feature.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

namespace results_test {

using ZVM::Shell::Controller_ZVM_Results;
using ZVM::Shell::Data_ZVM_Results;
using ZVM::Shell::Elements_ZVM_Results;
using ZVM::Shell::Row_ZVM_Results_Elements;
using Row = Data_ZVM_Results::Row_ZVM_Result_Data;

// Fills in the app manager's overrides with fixed or empty answers so that a real one can run. The
// tests use it for its frame-rate limiter.
class TestApp : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// Serves the hooks from its own member, so a test can fill them in place after the component
// exists. The returned pointer is valid only as long as the component is.
class GameAudio : public eng::Cloneable<GameAudio, ZVM::Shell::Manager_ZVM_Audio> {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

// Builds an inactive template with the given number of rows. The caller copies it and must destroy
// it afterwards, as SetUp() does.
Controller_ZVM_Results* BuildTemplate(int rows) {
  eng::SceneObject* root = eng::SceneObject::Create("Results");
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Results>();
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements_ZVM_Results>();
  e->headerLabel = Child(layout, "Header")->AddComponent<eng::Label>();
  e->leftColumnTitle = Child(layout, "Left")->AddComponent<eng::Label>();
  e->rightColumnTitle = Child(layout, "Right")->AddComponent<eng::Label>();
  for (int i = 0; i < rows; ++i) {
    eng::SceneObject* rowObject = Child(layout, "Row" + std::to_string(i));
    auto* row = rowObject->AddComponent<Row_ZVM_Results_Elements>();
    row->rowTitle = Child(rowObject, "Title")->AddComponent<eng::Label>();
    row->leftColumnValue = Child(rowObject, "LeftValue")->AddComponent<eng::Label>();
    row->rightColumnValue = Child(rowObject, "RightValue")->AddComponent<eng::Label>();
    row->leaderboardRanking = Child(rowObject, "Rank")->AddComponent<eng::Label>();
    e->resultRows.emplace_back(row);
  }
  // The order matters: an icon is picked by position, and JeweledCrown is expected to light the
  // one at index 2.
  for (const char* name : {"Stars", "Crown", "JeweledCrown", "Lost"})
    e->resultIcons.emplace_back(Child(layout, name));
  // Loops over the addresses of the two fields so that the body can assign each of them; comparing
  // the address picks the object's name.
  for (auto* button : {&e->buttonOne, &e->buttonTwo}) {
    eng::SceneObject* object = Child(layout, button == &e->buttonOne ? "One" : "Two");
    *button = object->AddComponent<KVX::KVXTMPButton>();
    (*button)->SetTargetGraphic(object->AddComponent<eng::Image>());
    (*button)->label = Child(object, "Label")->AddComponent<eng::Label>();
  }
  // The flasher and the swap image share button two's object and work on the same Image. The
  // layout's nextDealFlasher is not set here, yet the flashing test reads it, so it has to be
  // filled by the time the screen is shown.
  auto* flasher = e->buttonTwo->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
  flasher->graphic = e->buttonTwo->GetSceneObject()->GetComponent<eng::Image>();
  flasher->materialWithColorAdd = std::make_shared<eng::Material>();
  // The flash colour starts with all components at zero, so the property is present on the
  // material before any flashing begins.
  flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                          eng::Color{0, 0, 0, 0});
  e->newDealButtonSwapImage = e->buttonTwo->GetSceneObject()->AddComponent<KVX::KVXHotSwapImage>();
  e->newDealButtonSwapImage->targetImage =
      e->buttonTwo->GetSceneObject()->GetComponent<eng::Image>();
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

// The clip's name is what Frame() writes into sounds, so it is how a test recognises the hook.
std::shared_ptr<KVX::Audio::KVXAudioHook> Hook(const std::string& name) {
  return std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, 2205, 1, 44100), false);
}

class ResultsTest : public ::testing::Test {
 protected:
  // The order counts: the view scene comes first because its UI manager makes the copy, and the
  // timer, app and audio managers exist before any screen is shown.
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    // The same 0.05 s as Frame()'s default, so the driver and the managers updated by hand move at
    // one pace.
    scene->driver.SetStep(0.05);
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    app = eng::SceneObject::Create("App")->AddComponent<TestApp>();
    audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
    // Both hooks get different names, so the log of sounds can tell a tick from the final sound.
    audio->hooks.resultsScoreCountUp = Hook("tick");
    audio->hooks.resultsScoreCountUpDone = Hook("done");
    auto bank = std::make_shared<ZVM::Shell::Bank_ZVM_Button_Image>();
    bank->Initialize();
    Controller_ZVM_Results* templ = BuildTemplate(5);
    screen = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    // Gone as soon as the copy is made, so the tests work on the copy's parts alone.
    eng::DestroyImmediate(templ->GetSceneObject());
    // The bank is set on the copy's swap image, after the copy is made, and not on the template.
    screen->currentlyDisplayedElement()->newDealButtonSwapImage->SetBank(bank);
  }
  Elements_ZVM_Results* E() const { return screen->currentlyDisplayedElement(); }
  Row_ZVM_Results_Elements* R(int i) const {
    return E()->resultRows[static_cast<std::size_t>(i)].Get();
  }
  // One frame; counts the sound requests started for each hook.
  void Frame(float seconds = 0.05f) {
    // Moves by the step fixed in SetUp(), whatever seconds says, so passing a different length
    // would let the driver drift from the managers below.
    scene->driver.Tick(1);
    timers->DoUpdate({seconds, seconds});
    scene->Frame(seconds);
    audio->DoUpdate({seconds, seconds});
    // A request can still be waiting or already be active when the frame ends, so both lists are
    // searched. This comes after the audio update so that it sees the lists as that update left
    // them.
    for (const auto* list : {&audio->requestsToAdd(), &audio->activeRequests()}) {
      for (const auto& request : *list) {
        // The insert succeeds only the first time, so a request that moves from the waiting list
        // to the active one, or stays active for many frames, is logged once.
        if (seen.insert(request).second && request->requestedHook)
          sounds.push_back(request->requestedHook->clip()->Name());
      }
    }
    elapsed += seconds;
  }
  // Takes a point in time, not a duration: Until(0.5f) and then Until(1.0f) runs ten frames each.
  // Only Frame() adds to the clock, so time spent in Settle() does not count. The small margin
  // keeps rounding in the repeated 0.05 sums from adding a frame.
  void Until(float seconds) {
    while (elapsed + 1e-4f < seconds) Frame();
  }

  std::unique_ptr<view_test::Scene> scene;
  KVX::KVXTimerManager* timers = nullptr;
  TestApp* app = nullptr;
  GameAudio* audio = nullptr;
  // Becomes empty when the screen is destroyed, which the last test relies on to know when to
  // build another.
  eng::ObjPtr<Controller_ZVM_Results> screen;
  // Held, not just their addresses: a finished request's block is reused by the next one.
  std::set<KVX::Audio::KVXAudioRequestPtr> seen;
  // In the order they were first seen, so back() is the latest sound.
  std::vector<std::string> sounds;
  float elapsed = 0.0f;
};

TEST_F(ResultsTest, ThreeRowsFillTheFirstThreeOfFiveAndOnlyTheFirstMayPlaySounds) {
  scene->ui->ShowView(screen.Get());
  scene->Settle();
  Data_ZVM_Results data("You", "Best",
                        {Row("Score", "10", "12", false), Row("Time", "1:00", "0:50", false),
                         Row("Moves", "30", "28", true)});
  screen->InsertTableEntries(data);
  EXPECT_EQ(E()->leftColumnTitle->Text(), "You");
  // Rows 0 to 2 are filled and shown; rows 3 and 4 have no data and must be hidden.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(R(i)->GetSceneObject()->ActiveSelf(), i < 3) << i;
  EXPECT_EQ(R(2)->rowTitle->Text(), "Moves");
  EXPECT_EQ(R(1)->rightColumnValue->Text(), "0:50");
  EXPECT_TRUE(R(0)->shouldPlayScoreAudio);
  EXPECT_FALSE(R(1)->shouldPlayScoreAudio);
  EXPECT_FALSE(R(2)->shouldPlayScoreAudio);
}

TEST_F(ResultsTest, ATweenedCellCountsUpAfterTheCongratulationsThenBouncesWithItsSounds) {
  scene->ui->ShowView(screen.Get());
  scene->Settle();
  // Rounds to the nearest whole number, so a value of 124.6 shows as "125" and the cell reads "0"
  // until the count reaches about 0.5.
  auto formatter = [](float value) { return std::to_string(static_cast<int>(std::lround(value))); };
  Data_ZVM_Results data(
      "", "",
      {Row("Score", std::make_shared<ZVM::Shell::Value_ZVM_Results_Tweened>(250, formatter),
           std::make_shared<ZVM::Shell::Value_ZVM_Results_Static>("-"), false)});
  screen->InsertTableEntries(data);
  eng::Label* cell = R(0)->leftColumnValue.Get();
  EXPECT_EQ(cell->Text(), "0") << "the formatted 0 at once";
  // Still inside the delay before the count, so the text has not moved and nothing has been
  // played.
  Until(0.5f);
  EXPECT_EQ(cell->Text(), "0");
  EXPECT_TRUE(sounds.empty());
  Until(1.0f);
  EXPECT_NE(cell->Text(), "0");
  EXPECT_NE(cell->Text(), "250");
  // From 0.55 s to 1.0 s is 0.45 s, room for five intervals of 0.08 s. Asking for four leaves
  // slack, since requests are only looked at once per 0.05 s frame.
  EXPECT_GE(sounds.size(), 4u) << "ticks every 0.08 s since 0.55 s";
  for (const std::string& sound : sounds) EXPECT_EQ(sound, "tick");
  Until(1.65f);
  EXPECT_EQ(cell->Text(), "250");
  EXPECT_EQ(sounds.back(), "done");
  // Taken after the final sound, so that any later tick shows up as a larger count.
  const std::size_t heard = sounds.size();
  float largest = 1.0f;
  // The bounce's peak can fall between two frames, so the largest scale seen is kept and compared
  // with 1.4 within 0.05.
  while (elapsed < 2.2f) {
    Frame();
    largest = std::max(largest, cell->GetTransform()->LocalScale().x);
  }
  EXPECT_NEAR(largest, 1.4f, 0.05f);
  EXPECT_FLOAT_EQ(cell->GetTransform()->LocalScale().x, 1.0f) << "and back";
  EXPECT_EQ(sounds.size(), heard) << "no tick after the done sound";
}

TEST_F(ResultsTest, TheHeaderBackButtonIconAndRecordStar) {
  // An empty text hides the header's object altogether, and the next text has to bring it back.
  screen->SetHeaderText("");
  EXPECT_FALSE(E()->headerLabel->GetSceneObject()->ActiveSelf());
  screen->SetHeaderText("Well done");
  EXPECT_TRUE(E()->headerLabel->GetSceneObject()->ActiveSelf());
  int ones = 0;
  screen->SetupButtonOne("Lobby", [&] { ++ones; });
  EXPECT_EQ(E()->buttonOne->label->Text(), "Lobby");
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  E()->buttonOne->OnClick().Invoke();
  // One call from the back press and one from the click, since back runs button one's action.
  EXPECT_EQ(ones, 2);
  screen->SetResultIcon(ZVM::Shell::ZVMResultIcons::JeweledCrown);
  int active = 0;
  // Counting the active icons proves that the other three were switched off, not just that the
  // right one was switched on.
  for (const auto& icon : E()->resultIcons) active += icon->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(E()->resultIcons[2]->ActiveSelf());

  scene->ui->ShowView(screen.Get());
  scene->Settle();
  // The template has no star, so the test adds one to the copied row and fills personalRecordStar
  // itself.
  eng::SceneObject* star = Child(R(0)->GetSceneObject(), "Star");
  auto clip = std::make_shared<eng::AnimationClip>("Pop");
  // The pop grows the x scale from 0 to 1 in half a second, so at 0.6 s it has finished and the
  // rotation should have begun.
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
  R(0)->personalRecordStar = star->AddComponent<eng::Animation>();
  R(0)->personalRecordStar->AddClip(clip);
  R(0)->personalRecordStar->SetClip(clip);
  // Starts hidden, so that the check below shows StartStarRotation() switching it on. The ranking
  // label makes way for it.
  star->SetActive(false);
  R(0)->StartStarRotation(2.0f);
  EXPECT_TRUE(star->ActiveSelf());
  EXPECT_FALSE(R(0)->leaderboardRanking->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(R(0)->starRotationTweener, nullptr) << "the clip plays first";
  Until(0.6f);
  // Asserted, because the next line reads through the pointer.
  ASSERT_NE(R(0)->starRotationTweener, nullptr);
  EXPECT_EQ(R(0)->starRotationTweener->style(), KVX::KVXTweenerBase::PlayStyle::Loop);
  const float before = star->GetTransform()->LocalEulerAngles().z;
  Until(1.1f);
  EXPECT_NE(star->GetTransform()->LocalEulerAngles().z, before) << "spinning";
  R(0)->StopStarRotation();
  EXPECT_EQ(R(0)->starRotationTweener, nullptr);
}

TEST_F(ResultsTest, ATallEnoughPortraitPhoneOrATabletHasRoomForTheTray) {
  struct Case {
    int width, height;
    KVX::KVXLayout::LayoutDevices device;
    bool supports;
  };
  for (const Case& c : {Case{1080, 1920, KVX::KVXLayout::LayoutDevices::Phone, true},
                        Case{1080, 1800, KVX::KVXLayout::LayoutDevices::Phone, false},
                        Case{1080, 1400, KVX::KVXLayout::LayoutDevices::Tablet, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    eng::Screen::SetSize(c.width, c.height);
    // The current layout is shared static state, so it is put back after each case and does not
    // leak into the next.
    const KVX::KVXLayout saved = KVX::KVXUIManager::currentLayout;
    KVX::KVXUIManager::currentLayout.device = c.device;
    EXPECT_EQ(screen->CurrentLayoutSupportsCrossPromoTray(), c.supports);
    KVX::KVXUIManager::currentLayout = saved;
  }
}

TEST_F(ResultsTest, ButtonTwoIsGreenAndFlashesWhileShownAndTheFrameRateIsHeldUntilDismissed) {
  // Counted relative to the start, so blockers held by something else do not disturb the test.
  const int before = app->frameRateLimiter()->blockerCount();
  scene->ui->ShowView(screen.Get());
  // Checked before Settle(): the blocker is taken and the button's image chosen inside ShowView(),
  // while the flashing is checked only after the frames have run.
  EXPECT_EQ(app->frameRateLimiter()->blockerCount(), before + 1);
  EXPECT_EQ(E()->newDealButtonSwapImage->GetCurrentHotSwapImageIndex(),
            static_cast<int32_t>(ZVM::Shell::ButtonImages::GreenPhone));
  scene->Settle();
  EXPECT_TRUE(E()->nextDealFlasher->isFlashing());
  scene->ui->DismissView(screen.Get());
  // The flashing stops within the dismiss call itself; the frame-rate blocker is checked only once
  // the dismissal has settled.
  EXPECT_FALSE(E()->nextDealFlasher->isFlashing());
  scene->Settle();
  EXPECT_EQ(app->frameRateLimiter()->blockerCount(), before);
  EXPECT_FALSE(screen->isHoldingFrameRate());

  const KVX::KVXLayout saved = KVX::KVXUIManager::currentLayout;
  // Set before the second showing, because the image is chosen as the screen is shown. The same
  // screen has to change from GreenPhone to GreenTab.
  KVX::KVXUIManager::currentLayout.device = KVX::KVXLayout::LayoutDevices::Tablet;
  scene->ui->ShowView(screen.Get());
  EXPECT_EQ(E()->newDealButtonSwapImage->GetCurrentHotSwapImageIndex(),
            static_cast<int32_t>(ZVM::Shell::ButtonImages::GreenTab));
  KVX::KVXUIManager::currentLayout = saved;
}

// The daily streak's tracker shows, and is handed to the streak to fill, only while the
// streak's port is filled and says the feature is on.
TEST_F(ResultsTest, TheStreakTrackerShowsAndIsFilledOnlyWhileTheStreakFeatureIsOn) {
  using ZVM::Shell::Port_ZVM_Shell_Daily_Streak;
  // Stands in for the streak feature: it answers with a switch the test sets and notes each
  // tracker it is asked to fill.
  class Streak : public Port_ZVM_Shell_Daily_Streak {
   public:
    bool IsStreakFeatureAvailable() override { return on; }
    void ConfigureResultsTracker(eng::SceneObject* tracker) override { filled.push_back(tracker); }
    void ConfigureBarTracker(eng::SceneObject*) override {}
    bool ShouldShowTrackerBadge() override { return false; }
    void AttemptRestoreStreakFromUrl(const std::string&, const std::string&) override {}
    bool on = false;
    std::vector<eng::SceneObject*> filled;
  };
  // The fixture's screen has no streak container, so this test makes its own template with one. A
  // single row is enough, as the table is not used.
  Controller_ZVM_Results* templ = BuildTemplate(1);
  Elements_ZVM_Results* layout = templ->layoutPrefabs[0].Get();
  layout->dailyStreakContainer = Child(layout->GetSceneObject(), "StreakTracker");
  const eng::ObjPtr<Controller_ZVM_Results> made(
      scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform()));
  eng::DestroyImmediate(templ->GetSceneObject());
  ASSERT_TRUE(made);
  eng::SceneObject* tracker = made->currentlyDisplayedElement()->dailyStreakContainer.Get();
  ASSERT_NE(tracker, nullptr);
  // The tracker must hang under the copy's own layout, which shows that the reference was carried
  // over to the copy and does not point at the destroyed template.
  ASSERT_EQ(tracker->GetTransform()->Parent(),
            made->currentlyDisplayedElement()->GetSceneObject()->GetTransform())
      << "the copy's own tracker";

  Streak streak;
  struct Case {
    const char* name;
    bool installed, on, shown;
  };
  // In the first case the switch is on but nothing is installed, so the tracker must stay hidden
  // because the port is empty, not because the feature said no.
  for (const Case& c :
       {Case{"no streak", false, true, false}, Case{"feature off", true, false, false},
        Case{"feature on", true, true, true}}) {
    SCOPED_TRACE(c.name);
    streak.on = c.on;
    streak.filled.clear();
    if (c.installed) Port_ZVM_Shell_Daily_Streak::Install(&streak);
    // Starts from the opposite of the expected state, so the check passes only if showing the
    // screen really sets it.
    tracker->SetActive(!c.shown);
    scene->ui->ShowView(made.Get());
    scene->Settle();
    EXPECT_EQ(tracker->ActiveSelf(), c.shown);
    // The whole list is compared, so the tracker must be handed over exactly once when the feature
    // is on and not at all otherwise.
    EXPECT_EQ(streak.filled,
              c.shown ? std::vector<eng::SceneObject*>{tracker} : std::vector<eng::SceneObject*>{});
    scene->ui->DismissView(made.Get());
    scene->Settle();
    // The port is given a pointer to a local object, so it is cleared at the end of each case,
    // including the one that installed nothing.
    Port_ZVM_Shell_Daily_Streak::Uninstall(&streak);
  }
}

TEST_F(ResultsTest, AButtonActionMayDestroyTheScreen) {
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "back" : "button two");
    // The first pass uses the fixture's screen and destroys it, so the second pass has to build a
    // new one.
    if (!screen) {
      Controller_ZVM_Results* templ = BuildTemplate(1);
      screen = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
      eng::DestroyImmediate(templ->GetSceneObject());
    }
    scene->ui->ShowView(screen.Get());
    scene->Settle();
    // Reads the handle when it runs, not when it is made, and destroys the screen while that
    // screen's own button code is still on the call stack.
    auto destroy = [this] { eng::DestroyImmediate(screen->GetSceneObject()); };
    screen->SetupButtonOne("Lobby", destroy);
    screen->SetupButtonTwo("Next", destroy);
    if (back) {
      // Back runs button one's action, so this pass destroys the screen from inside its own back
      // handling.
      screen->HandleBackButtonPressed();
    } else {
      screen->currentlyDisplayedElement()->buttonTwo->OnClick().Invoke();
    }
    EXPECT_FALSE(screen);
    // Runs a few more frames after the screen is gone, so the manager has to carry on without the
    // view it was showing.
    scene->Frames(3);
  }
}

}  // namespace results_test
