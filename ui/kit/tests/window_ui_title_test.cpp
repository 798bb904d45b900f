// The title window opened through the window stack: the start trigger after the intro's length,
// the loading text by state, the download bar, the version, the back key, and a trigger that
// destroys the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appcore/services/manager_localize.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/popups/box_ui_message_templates.h"
#include "ui/kit/popups/window_ui_loading.h"
#include "ui/kit/popups/window_ui_title.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace window_ui_title_test {

namespace K = Corvel::UIKit;
using BuildType = ::Util::Runtime::Util::eBuildType;

// The tests find these labels by child name, so a renamed child breaks the lookup in Text.
eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// What plays the title artwork's intro: nothing, an animator alone, or an animator with a clip
// holder whose pairs give "Intro" (or only another key).
enum class Intro { None, AnimatorOnly, Holder, HolderWithoutKey };

// Builds the title window's tree in code. The intro argument changes only what hangs under
// TitleRoot; the labels and the download bar are the same in each variant, so differences in start
// time come from the intro alone.
eng::SceneObject* BuildTitle(Intro intro, float introSeconds = 2.0f) {
  eng::SceneObject* root = eng::SceneObject::Create("Window_UI_Title");
  root->AddComponent<eng::LayoutRect>();
  root->AddComponent<K::Window_UI_Title>();
  AddLabel("LoadingText", root);
  AddLabel("Version", root);
  AddLabel("DownloadBarText", root);
  AddLabel("DownloadBarProgressText", root);
  eng::SceneObject* bar = eng::SceneObject::Create("DownloadBar", root);
  bar->AddComponent<eng::LayoutRect>();
  auto* slider = bar->AddComponent<eng::Slider>();
  eng::SceneObject* handle = eng::SceneObject::Create("Handle", bar);
  // The handle is a child of the bar and is also given to the slider; HandleShown later looks it
  // up by its name under the bar.
  slider->SetHandleRect(handle->AddComponent<eng::LayoutRect>());
  eng::SceneObject* artwork = eng::SceneObject::Create("TitleRoot", root);
  if (intro != Intro::None) {
    auto clip = std::make_shared<eng::AnimationClip>("Intro");
    // The curve runs from 0 at time 0 to 1 at introSeconds, which gives the clip its length: 2
    // seconds by default, the figure the start test expects for the variant with a holder.
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 0, introSeconds, 1));
    auto controller = std::make_shared<eng::AnimatorController>("Title");
    controller->AddState("Intro", clip);
    eng::SceneObject* logo = eng::SceneObject::Create("Logo", artwork);
    logo->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
    if (intro != Intro::AnimatorOnly) {
      auto* holder = logo->AddComponent<Corvel::Holder_Animation_Clip>();
      // Only the first string of the pair changes. With "Idle" there the holder exists but has
      // nothing under "Intro", which is the case expected to give a length of 0 rather than the
      // one-second fallback.
      holder->ClipPairContainer = {{intro == Intro::Holder ? "Intro" : "Idle", "Intro"}};
    }
  }
  return root;
}

// Opens title windows on the BASE layer and counts in starts_ how often the start trigger fires.
// Each test opens its own window, and time moves only when the test ticks driver_.
class TitleTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-title", "Window_UI_Title", [] { return BuildTitle(Intro::None); });
    Template("g-title-intro", "Window_UI_Title_Intro", [] { return BuildTitle(Intro::Holder); });
    Template("g-title-animator", "Window_UI_Title_Animator",
             [] { return BuildTitle(Intro::AnimatorOnly); });
    Template("g-title-nokey", "Window_UI_Title_NoKey",
             [] { return BuildTitle(Intro::HolderWithoutKey); });
    Template("g-loading", "Window_UI_Loading", &Corvel::UI::Templates::LoadingWindow);
    // Comes after the last Template call, because Start writes out the map as it stands.
    Start();
    // A fixed step of a sixtieth of a second makes the timings repeatable: the 0.05 second margin
    // used around the intro's end is about three ticks.
    driver_.SetStep(1.0 / 60.0);
    // The trigger is set on the class and not on one window, so a test that needs another one
    // replaces it before the intro ends.
    K::Window_UI_Title::SetStartTrigger([this] { ++starts_; });
  }
  static K::Window_UI_Title* Open(const char* guid = "g-title") {
    return UIManager::Instance()->Add<K::Window_UI_Title>(guid, eUILayer::BASE);
  }
  // The child must exist and carry a label, as neither lookup is checked.
  static std::string Text(const K::Window_UI_Title* title, const char* child) {
    return title->GetSceneObject()->FindChild(child)->GetComponent<eng::Label>()->Text();
  }
  static eng::SceneObject* Bar(const K::Window_UI_Title* title) {
    return title->GetSceneObject()->FindChild("DownloadBar");
  }
  static bool HandleShown(const K::Window_UI_Title* title) {
    return Bar(title)->FindChild("Handle")->ActiveSelf();
  }
  // Expected texts go through the same localisation service as the window, so the tests hold
  // whatever the language table contains.
  static std::string Localized(const char* key) {
    return Corvel::Manager_Localize::Instance().GetString(key);
  }
  int starts_ = 0;
};

// Each case is ticked to just before the intro's end and then just past it. For the two-second
// intro that means 1.95 seconds with no start, then 2.05 seconds with exactly one.
TEST_F(TitleTest, TheStateMachineStartsAfterTheClipHoldersIntroLengthOrASecondWithoutAHolder) {
  struct Case {
    const char* guid;
    double seconds;
  };
  // The animator alone does not count: only a clip holder gives the intro's length, and a
  // holder without the key gives none.
  for (const Case& c : {Case{"g-title", 1.0}, Case{"g-title-intro", 2.0},
                        Case{"g-title-animator", 1.0}, Case{"g-title-nokey", 0.0}}) {
    SCOPED_TRACE(c.guid);
    // The counter belongs to the fixture, so it has to be cleared for each case.
    starts_ = 0;
    K::Window_UI_Title* title = Open(c.guid);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->GetIntroLength(), static_cast<float>(c.seconds));
    // A length of 0 leaves no time before the end to look at, so that case goes straight to the
    // tick that must start it.
    if (c.seconds > 0) {
      driver_.TickFor(c.seconds - 0.05);
      EXPECT_EQ(starts_, 0);
      EXPECT_FALSE(title->IntroPlayed());
    }
    driver_.TickFor(0.1);
    EXPECT_EQ(starts_, 1);
    EXPECT_TRUE(title->IntroPlayed());
    // Two more seconds show that the trigger fires once and not on each frame after the intro.
    driver_.TickFor(2.0);
    EXPECT_EQ(starts_, 1);
    // The window is taken away so that it can't add to the count of the next case or be found open
    // on the layer.
    UIManager::Instance()->Remove(title, true);
  }
}

TEST_F(TitleTest, TheLoadingLineShowsTheStatesKeyOrItsTypeNameAndBlinks) {
  K::Window_UI_Title* title = Open();
  EXPECT_EQ(title->LoadingKey(), "Intro_Initialize");
  EXPECT_EQ(Text(title, "LoadingText"), Localized("Intro_Initialize"));
  title->ShowLoadingState("Intro_Login", "Corvel.App.State.AppState_Login");
  EXPECT_EQ(title->LoadingKey(), "Intro_Login");
  EXPECT_EQ(Text(title, "LoadingText"), Localized("Intro_Login"));
  // An empty key selects the second argument, which is shown as it is.
  title->ShowLoadingState("", "AppState_Lobby");
  EXPECT_EQ(title->LoadingKey(), "");
  EXPECT_EQ(Text(title, "LoadingText"), "AppState_Lobby");  // plain text, not looked up

  auto* line = title->GetSceneObject()->FindChild("LoadingText")->GetComponent<eng::Label>();
  // The alpha goes from 1 down to about 0.5 in half a second and is back after a full second. The
  // check at a quarter of a second has wide bounds, so it proves that the value is on its way
  // without fixing the shape of the curve.
  driver_.TickFor(0.25);
  EXPECT_LT(line->GetColor().a, 0.95f);
  EXPECT_GT(line->GetColor().a, 0.55f);
  driver_.TickFor(0.25);
  EXPECT_NEAR(line->GetColor().a, 0.5f, 0.05f);
  driver_.TickFor(0.5);
  EXPECT_NEAR(line->GetColor().a, 1.0f, 0.05f);  // and back
}

TEST_F(TitleTest, TheDownloadBarShowsTheBundleCountThePerCentAndTheHandleAboveItsValue) {
  K::Window_UI_Title* title = Open();
  EXPECT_FALSE(Bar(title)->ActiveSelf());  // hidden at entry
  // The third argument marks the state as one that downloads. It sets the bar's text but, as the
  // next test shows, does not yet make the bar follow the downloader.
  title->ShowLoadingState("Intro_Patch", "Corvel.App.State.AppState_Patch", true);
  EXPECT_EQ(Text(title, "DownloadBarText"), Localized("System_Data_Downloading_Text"));
  title->StartDownload();
  auto* line = title->GetSceneObject()->FindChild("LoadingText")->GetComponent<eng::Label>();
  // Starting swaps the two displays: the loading line is disabled and the bar appears, with its
  // handle hidden until there is enough progress.
  EXPECT_TRUE(title->IsDownloading());
  EXPECT_FALSE(line->Enabled());
  EXPECT_TRUE(Bar(title)->ActiveSelf());
  EXPECT_FALSE(HandleShown(title));

  struct Case {
    int current;
    int count;
    float progress;
    const char* percent;
    bool handle;
  };
  // The per cent is rounded, so 0.456 reads 46%. The cases at 0.04 and 0.06 sit on both sides of
  // the point where the handle appears, and going from 0.04 back up shows that it is decided anew
  // on each call.
  for (const Case& c : {Case{3, 10, 0.456f, "46%", true}, Case{1, 10, 0.04f, "4%", false},
                        Case{1, 10, 0.06f, "6%", true}, Case{10, 10, 1.0f, "100%", true}}) {
    SCOPED_TRACE(c.percent);
    title->ShowDownloadProgress(c.current, c.count, c.progress);
    EXPECT_EQ(Text(title, "DownloadBarText"), Localized("System_Data_Downloading_Text") + " (" +
                                                  std::to_string(c.current) + "/" +
                                                  std::to_string(c.count) + ")");
    EXPECT_EQ(Text(title, "DownloadBarProgressText"), c.percent);
    EXPECT_EQ(HandleShown(title), c.handle);
    EXPECT_FLOAT_EQ(Bar(title)->GetComponent<eng::Slider>()->Value(), c.progress);
  }
  // Cutting off the localised prefix leaves the count alone, checked here as a literal instead of
  // a text built from the case.
  EXPECT_EQ(Text(title, "DownloadBarText").substr(Localized("System_Data_Downloading_Text").size()),
            " (10/10)");

  // Stopping must undo the whole swap, or the loading line would stay hidden in the states that
  // follow.
  title->StopDownload();
  EXPECT_FALSE(title->IsDownloading());
  EXPECT_TRUE(line->Enabled());
  EXPECT_FALSE(Bar(title)->ActiveSelf());
}

// Each frame while downloading the bar follows the bundle downloader (idle here: nothing listed).
TEST_F(TitleTest, WhileDownloadingEachFrameReadsTheBundleDownloader) {
  ASSERT_NE(AssetBundleManager::Instance(), nullptr);
  K::Window_UI_Title* title = Open();
  title->ShowLoadingState("Intro_Patch", "Corvel.App.State.AppState_Patch", true);
  driver_.Tick();
  EXPECT_EQ(Text(title, "DownloadBarText"),
            Localized("System_Data_Downloading_Text"));  // not downloading yet
  // From here a tick alone changes the text; the test never calls ShowDownloadProgress. An idle
  // downloader gives a count of 0, which must still produce a readable 0%.
  title->StartDownload();
  driver_.Tick();
  EXPECT_EQ(Text(title, "DownloadBarText"), Localized("System_Data_Downloading_Text") + " (0/0)");
  EXPECT_EQ(Text(title, "DownloadBarProgressText"), "0%");
  EXPECT_FALSE(HandleShown(title));
}

TEST_F(TitleTest, TheLoadingWindowIsABarePopup) {
  auto* loading = UIManager::Instance()->Add<K::Window_UI_Loading>("g-loading", eUILayer::SYSTEM);
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->IsPopup());
  EXPECT_TRUE(UIManager::Instance()->IsOpenedPopup());
  // Its opener drives the bar; the popup leaves it where it was set.
  ASSERT_TRUE(loading->_progressBar);
  EXPECT_EQ(loading->_progressBar->Value(), 0.0f);
  // A value other than the initial 0 is needed here, since a popup that reset the bar on each
  // frame would otherwise go unnoticed.
  loading->_progressBar->SetValue(0.5f);
  driver_.Tick(2);
  EXPECT_EQ(loading->_progressBar->Value(), 0.5f);
  EXPECT_EQ(loading->_progressBar->GetSceneObject()->Name(), "ProgressBar");
}

TEST_F(TitleTest, TheVersionCarriesTheBuildTypeOutsideLiveBuilds) {
  EXPECT_EQ(K::Window_UI_Title::VersionFor("1.2.3", BuildType::Live), "1.2.3");
  EXPECT_EQ(K::Window_UI_Title::VersionFor("1.2.3", BuildType::QA), "1.2.3_QA");
  EXPECT_EQ(K::Window_UI_Title::VersionFor("1.2.3", BuildType::Development), "1.2.3_Development");
  // The version is global to the application, so the old one is kept and put back at the end for
  // the tests that follow.
  const std::string before = eng::Application::version();
  eng::Application::SetVersion("1.2.3");
  K::Window_UI_Title* title = Open();
  // The window uses the build type the test runs under, which can't be chosen here. The expected
  // text is worked out from it, while the fixed cases above cover the suffixes through VersionFor.
  const std::string expected = ::Util::Runtime::Util::GetEnumBuildType() == BuildType::Live
                                   ? "1.2.3"
                                   : "1.2.3_" + ::Util::Runtime::Util::GetBuildType();
  EXPECT_EQ(Text(title, "Version"), expected);
  EXPECT_EQ(title->VersionText(), expected);
  eng::Application::SetVersion(before);
}

TEST_F(TitleTest, TheBackKeyDoesNothing) {
  K::Window_UI_Title* title = Open();
  UIManager::Instance()->SendBackButtonsUIBase();
  driver_.Tick();
  // Comparing with the same pointer shows that the window is still the open one, not closed and
  // not replaced.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<K::Window_UI_Title>(eUILayer::BASE), title);
}

// The window calls the trigger from its own update, so it may be gone when the call returns. After
// the first TickFor the test no longer touches title and asks the manager instead.
TEST_F(TitleTest, AStartTriggerThatDestroysTheWindowEndsSafely) {
  K::Window_UI_Title* title = Open();
  eng::ObjPtr<K::Window_UI_Title> held(title);
  K::Window_UI_Title::SetStartTrigger([this, held] {
    ++starts_;
    UIManager::Instance()->Remove(held.Get(), true);
  });
  // 1.2 seconds is past the one-second wait of a title without a clip holder, so the trigger has
  // fired by then.
  driver_.TickFor(1.2);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<K::Window_UI_Title>(eUILayer::BASE), nullptr);
  driver_.TickFor(1.0);
  EXPECT_EQ(starts_, 1);
}

// Closed before its intro has played, the window starts nothing.
TEST_F(TitleTest, AWindowClosedDuringTheIntroStartsNothing) {
  K::Window_UI_Title* title = Open();
  // The window is removed halfway through its one-second wait. The next tick brings the total to
  // 1.5 seconds, when a wait left running would have fired.
  driver_.TickFor(0.5);
  title->Remove();
  driver_.TickFor(1.0);
  EXPECT_EQ(starts_, 0);
}

}  // namespace window_ui_title_test
