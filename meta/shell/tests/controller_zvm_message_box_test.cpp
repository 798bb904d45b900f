// The message box over a real UI manager, with the shell's own template (a phone and a tablet
// layout): filling it from a record, images by name, button colours and styles, clicks with and
// without dismissal, the back button, the show and hide fades and what follows the hide, the
// main text's height cap, the checkboxes and entry fields kept in step across layouts, and boxes
// destroyed from inside their own callbacks.
#include "meta/shell/ui/controller_zvm_message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "testing/ui_driver.h"

namespace message_box_test {

using KVX::KVXLayout;
using KVX::KVXMessageBoxConfig;
using KVX::AssetManagement::KVXResourcesAssetLoader;
using ZVM::Shell::ButtonColor;
using ZVM::Shell::Controller_ZVM_Message_Box;
using ZVM::Shell::Data_ZVM_Message_Box_Button_Style;
using ZVM::Shell::Elements_ZVM_Message_Box;

// Passed as the second layout when the box is initialised, with no device, orientation or ratio
// singled out.
const KVXLayout kAny;
// With this as the current layout the template's phone layout is the one on screen and the tablet
// one stays hidden, which the tests below rely on.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// Keeps the messages of the entries at error level, in the order they were logged. Callers that
// expect errors from other parts of the engine as well have to filter the result further.
std::vector<std::string> Errors(const eng::LogCapture& log) {
  std::vector<std::string> errors;
  for (const eng::LogEntry& entry : log.Entries()) {
    if (entry.level == eng::LogLevel::Error) errors.push_back(entry.message);
  }
  return errors;
}

// The view scene with a drawn canvas, an event system and a timer manager; the box made from
// the shell's template with both its layouts, the phone one on screen.
struct Scene {
  Scene() {
    scene.canvas->AddComponent<eng::Canvas>()->UpdatePlacement();
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    box = Make();
  }

  // Builds a box the way a game would: a copy of the template is placed under the canvas,
  // activated, and then initialised with the current layout. The returned box belongs to the
  // scene, and the pointer is dead once the box has closed.
  Controller_ZVM_Message_Box* Make() {
    Controller_ZVM_Message_Box* templ = Controller_ZVM_Message_Box::CreateDefaultTemplate();
    Controller_ZVM_Message_Box* made = eng::InstantiateComponent(templ, scene.canvas, false);
    made->GetSceneObject()->SetActive(true);
    made->Init(kPhonePortrait, kAny);
    // The layouts are copied from the template's at the initialisation; it may go then.
    eng::DestroyImmediate(templ->GetSceneObject());
    return made;
  }

  Elements_ZVM_Message_Box* Shown() const { return box->currentlyDisplayedElement(); }
  // Finds the first instanced layout that is not on screen, so with the template's two layouts it
  // is the other one. Both this and Shown() look the layout up afresh on each call: after a layout
  // change they swap, and a test that follows one layout across the change must keep its pointer.
  Elements_ZVM_Message_Box* Hidden() const {
    for (const auto& layout : box->GetInstancedLayouts()) {
      if (layout && layout.Get() != Shown()) return layout.Get();
    }
    return nullptr;
  }
  // Puts the box on the manager's stack and ticks one engine frame. No seconds pass here, so a
  // fade in has not moved yet when this returns; Run() is what moves time.
  void Show(bool addTween = true) {
    scene.ui->ShowView(box.Get(), nullptr, nullptr, addTween);
    frames.Tick();
  }
  // Seconds of the framework's updates, one engine frame after each step.
  void Run(float seconds, float step = 0.025f) {
    // The slack absorbs the rounding of the repeated float addition. Run(0.3f) is meant to take 12
    // steps of 0.025, and a sum that ends a hair below 0.3 would otherwise add a thirteenth, which
    // would shift the alphas and countdowns the tests measure.
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
      scene.Frame(step);
      // The same step goes to the view scene and to the timer manager, so both see the same amount
      // of time pass.
      if (timers) timers->DoUpdate(KVX::KVXTimeVals(step, step));
      frames.Tick();
    }
  }
  float Alpha() const { return box->GetComponent<eng::CanvasGroup>()->Alpha(); }
  // Asks about the box's current pointer, which is null once the box is gone. Tests where that can
  // happen check box.IsAlive() first and let && skip this call.
  bool Displayed() const { return scene.ui->IsViewDisplayed(box.Get()); }

  // Must stay declared before the two drivers below: members are initialised in declaration order,
  // and both bind to this scene's driver.
  view_test::Scene scene;
  testing_support::FrameDriver& frames = scene.driver;
  testing_support::UiDriver ui{scene.driver};
  eng::ObjPtr<KVX::KVXTimerManager> timers;
  // A tracking pointer, because most tests end with the box destroying itself and then ask
  // IsAlive(). A raw pointer would dangle at that point.
  eng::ObjPtr<Controller_ZVM_Message_Box> box;
  // The log the callbacks write to. Comparing the whole vector checks the order of the callbacks
  // as well as how often they ran.
  std::vector<std::string> calls;
};

// A complete record whose actions each append their own word to the caller's list. The actions
// keep the pointer, so the list must outlive the box made from the record. Pure red and pure blue
// are used because they match button colours exactly.
KVXMessageBoxConfig Record(std::vector<std::string>* calls) {
  KVXMessageBoxConfig config;
  config.headerText = "Header";
  config.bodyText = "Body";
  config.button1Text = "Yes";
  config.button1Color = {1, 0, 0, 1};
  config.button1Action = [calls] { calls->push_back("yes"); };
  config.button2Text = "No";
  config.button2Color = {0, 0, 1, 1};
  config.button2Action = [calls] { calls->push_back("no"); };
  config.dismissAction = [calls] { calls->push_back("dismissed"); };
  config.dismissCompleteAction = [calls] { calls->push_back("complete"); };
  return config;
}

TEST(ControllerZVMMessageBoxTest, ARecordFillsEveryLayoutAndEmptyButtonTextsKeepOrHideTheButtons) {
  Scene s;
  KVXMessageBoxConfig config = Record(&s.calls);
  // The two buttons react differently to an empty text: the first stays visible with the label it
  // has from the template, the second is hidden. The record's actions are left set on purpose, to
  // show that they are dropped along with the text.
  config.button1Text.clear();
  config.button2Text.clear();
  s.box->SetupMessageBoxFromConfig(config);
  for (Elements_ZVM_Message_Box* layout : {s.Shown(), s.Hidden()}) {
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->titleText->Text(), "Header");
    EXPECT_EQ(layout->mainText->Text(), "Body");
    EXPECT_TRUE(layout->button1->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(layout->button1->label->Text(), "OK");  // the template's label
    EXPECT_FALSE(layout->button2->GetSceneObject()->ActiveSelf());
  }
  s.Show();
  s.Run(0.3f);
  // The 0.3 s before this let the fade in finish. The 0.3 s after it cover the step that starts
  // the hide fade and its 0.25 s, so the box has closed by the time the calls are compared.
  ASSERT_TRUE(s.ui.Tap("Button1"));
  s.Run(0.3f);
  // The click only dismissed: no action of its own ran.
  EXPECT_EQ(s.calls, (std::vector<std::string>{"dismissed", "complete"}));
  EXPECT_FALSE(s.box.IsAlive());
}

TEST(ControllerZVMMessageBoxTest, TheTitleStartsAsTheProductName) {
  // Has to come before the scene, because the title is filled while the box is being made and
  // nothing sets it afterwards in this test.
  eng::Application::SetProductName("Dice Night");
  Scene s;
  EXPECT_EQ(s.Shown()->titleText->Text(), "Dice Night");
  EXPECT_EQ(s.Hidden()->titleText->Text(), "Dice Night");
}

TEST(ControllerZVMMessageBoxTest, ImagesByNameComeFromTheImageFolderAndATextureWinsOverAName) {
  auto wifi = std::make_shared<eng::Texture2D>(4, 4);
  auto photo = std::make_shared<eng::Texture2D>(2, 2);
  auto given = std::make_shared<eng::Texture2D>(3, 3);
  struct Case {
    const char* name;
    std::string iconName;
    std::shared_ptr<eng::Texture2D> iconTexture;
    // The path under which the loader lists the asset afterwards. Empty means that the loader must
    // hold nothing at all.
    std::string loadedPath;
    // Null stands for two things at once: no texture on the image, and the image's object switched
    // off.
    std::shared_ptr<eng::Texture2D> shown;
    // The complete list of errors expected from the box, so an unexpected extra message fails the
    // case too.
    std::vector<std::string> errors;
  };
  // The cases that load nothing come first: nothing is loaded yet.
  const Case cases[] = {
      {"a texture and a name", "Wifi_img_messagebox", given, "", given, {}},
      {"a name climbing out of the folder",
       "../MessageBox_Images/Wifi_img_messagebox",
       nullptr,
       "",
       nullptr,
       {"Messagebox image \"../MessageBox_Images/Wifi_img_messagebox\" refused: not a name inside "
        "the image folder"}},
      {"a rooted name",
       "/MessageBox_Images/Wifi_img_messagebox",
       nullptr,
       "",
       nullptr,
       {"Messagebox image \"/MessageBox_Images/Wifi_img_messagebox\" refused: not a name inside "
        "the image folder"}},
      {"a missing name",
       "Nothing_img_messagebox",
       nullptr,
       "",
       nullptr,
       {"Messagebox image \"Nothing_img_messagebox\" not found!"}},
      {"a name without extension",
       "Wifi_img_messagebox",
       nullptr,
       "Resources/MessageBox_Images/Wifi_img_messagebox.png",
       wifi,
       {}},
      {"a name with its extension",
       "photo.jpg",
       nullptr,
       "Resources/MessageBox_Images/photo.jpg",
       photo,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // One asset is registered without an extension and one with it. The expected paths show the
    // difference: a bare name is loaded as .png, while a name that brings its extension keeps it.
    eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/Wifi_img_messagebox", wifi);
    eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/photo.jpg", photo);
    KVXMessageBoxConfig config = Record(&s.calls);
    config.iconResourceName = c.iconName;
    config.iconTexture = c.iconTexture;
    // Capturing starts once the scene stands, so messages logged while it was built do not count.
    eng::LogCapture log;
    s.box->SetupMessageBoxFromConfig(config);
    std::vector<std::string> boxErrors;
    for (const std::string& error : Errors(log)) {
      // A search from the back that may start no later than position 0 can only match at the very
      // beginning, so this is a starts-with test. It drops errors logged by others, for example by
      // the loading of a missing asset.
      if (error.rfind("Messagebox", 0) == 0) boxErrors.push_back(error);
    }
    EXPECT_EQ(boxErrors, c.errors);
    for (Elements_ZVM_Message_Box* layout : {s.Shown(), s.Hidden()}) {
      EXPECT_EQ(layout->mainImage->GetSceneObject()->ActiveSelf(), c.shown != nullptr);
      EXPECT_EQ(layout->mainImage->GetTexture(), c.shown);
    }
    const std::string loaded = KVXResourcesAssetLoader::DebugOutputLoadedAssets();
    if (c.loadedPath.empty()) {
      // The counter is shared between the scenes of this loop, so zero holds only as long as no
      // earlier case has loaded an image.
      EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter().Count(), 0);
    } else {
      // The space after the path closes it off, so that a longer path beginning with the same
      // characters does not count as a match. The loader's full listing is printed on failure.
      EXPECT_NE(loaded.find("Asset: " + c.loadedPath + " "), std::string::npos) << loaded;
    }
  }
}

// The match uses the squared distance over all four channels. A blue of 1.000001 is about 1e-6
// off, squared 1e-12, and still counts as Blue; 0.9999 is 1e-4 off, squared 1e-8, and does not.
// Whatever matches no button colour becomes Grey, including pure blue at half alpha.
TEST(ControllerZVMMessageBoxTest, ColoursMapToButtonColoursWithinTheTolerance) {
  struct Case {
    eng::Color color;
    ButtonColor expected;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, ButtonColor::Blue},
      {{0, 0, 1.000001f, 1}, ButtonColor::Blue},  // a squared distance of 1e-12
      {{0, 0, 0.9999f, 1}, ButtonColor::Grey},    // 1e-8: outside
      {{0.5f, 0.5f, 0.5f, 1}, ButtonColor::Grey},
      {{1, 0, 0, 1}, ButtonColor::Red},
      {{0, 1, 0, 1}, ButtonColor::Green},
      {{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, ButtonColor::Gold},
      {{0.2f, 0.4f, 0.6f, 1}, ButtonColor::Grey},
      {{0, 0, 1, 0.5f}, ButtonColor::Grey},
  };
  for (const Case& c : cases) {
    // Names the colour in a failure message, as these cases have no name of their own.
    SCOPED_TRACE(testing::Message()
                 << c.color.r << ", " << c.color.g << ", " << c.color.b << ", " << c.color.a);
    EXPECT_EQ(Controller_ZVM_Message_Box::ConvertSystemColorToButtonColor(c.color), c.expected);
  }
}

TEST(ControllerZVMMessageBoxTest,
     EachLayoutTakesItsDevicesStyleAndAColourBeyondTheArrayTheFallback) {
  // Styles are looked up by the button colour's number, in the array of the layout's own device.
  // Red is 2 and Gold is 4, so a phone array of three entries has a style for Red but none for
  // Gold, while the tablet array of five has both.
  Scene s;
  auto styles = std::make_shared<Data_ZVM_Message_Box_Button_Style>();
  styles->fallbackStyle.textColor = {0.1f, 0.1f, 0.1f, 1};
  // Indexes 0 to 2 exist after this, which leaves Gold's index 4 beyond the end and sends it to
  // the fallback style.
  styles->phoneStyles.resize(3);
  styles->phoneStyles[2].textColor = {1, 0, 0, 1};  // Red
  styles->tabletStyles.resize(5);
  styles->tabletStyles[2].textColor = {0.5f, 0, 0, 1};
  styles->tabletStyles[4].textColor = {1, 1, 0, 1};
  // The styles go in before the buttons are set, since it is SetButton1 and SetButton2 that colour
  // the labels checked below.
  s.box->buttonStyleData = styles;
  // The setters return the box, so they can be chained. One call styles the button in both
  // layouts, the hidden one included.
  s.box->SetButton1("Delete", nullptr, ButtonColor::Red)
      .SetButton2("Buy", nullptr, ButtonColor::Gold);
  ASSERT_EQ(s.Shown()->layoutType().device, KVXLayout::LayoutDevices::Phone);
  EXPECT_EQ(s.Shown()->button1->label->GetColor(), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(s.Shown()->button2->label->GetColor(),
            (eng::Color{0.1f, 0.1f, 0.1f, 1}));  // index 4 of 3
  EXPECT_EQ(s.Hidden()->button1->label->GetColor(), (eng::Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(s.Hidden()->button2->label->GetColor(), (eng::Color{1, 1, 0, 1}));
  EXPECT_EQ(s.Shown()->button2->label->Text(), "Buy");

  // Initialised data has five entries for either device, so Gold's index 4 falls inside both
  // arrays and the fallback is not needed for it.
  Data_ZVM_Message_Box_Button_Style initialised;
  initialised.Initialize();
  EXPECT_EQ(initialised.phoneStyles.size(), 5u);
  EXPECT_EQ(initialised.tabletStyles.size(), 5u);
}

TEST(ControllerZVMMessageBoxTest,
     WithTheDismissFlagTheDismissalStartsBeforeTheActionWithoutItOnlyTheActionRuns) {
  struct Case {
    const char* name;
    bool dismiss;
    // Compared straight after the tap, while the hide fade is still to run. That is why
    // \"complete\" is missing from the dismissing case although the record sets that action.
    std::vector<std::string> calls;
    bool displayedAfter;
  };
  const Case cases[] = {
      {"dismissing", true, {"dismissed", "yes"}, false},
      {"staying", false, {"yes"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.box->SetupMessageBoxFromConfig(Record(&s.calls));
    s.box->SetDismissOnButton1Click(c.dismiss);
    s.Show();
    s.Run(0.3f);
    ASSERT_TRUE(s.ui.Tap("Button1"));
    EXPECT_EQ(s.calls, c.calls);
    s.Run(0.3f);
    // A dismissed box has destroyed itself by now, so the life check has to stand first.
    EXPECT_EQ(s.box.IsAlive() && s.Displayed(), c.displayedAfter);
  }
}

// Setting a button up again must replace its click handler. If handlers piled up, one tap would
// run both actions, or start the dismissal twice.
TEST(ControllerZVMMessageBoxTest, AButtonSetUpTwiceKeepsOneHandlerAndTheSecondAction) {
  struct Case {
    const char* name;
    bool dismiss;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"dismissing", true, {"dismissed", "second"}},
      {"staying", false, {"second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.box->SetOnDismissedAction([&s] { s.calls.push_back("dismissed"); });
    s.box->SetButton2(
        "First", [&s] { s.calls.push_back("first"); }, ButtonColor::Blue);
    s.box->SetButton2(
        "Second", [&s] { s.calls.push_back("second"); }, ButtonColor::Red);
    // Set after both setups, so the choice holds for the handler that remains.
    s.box->SetDismissOnButton2Click(c.dismiss);
    s.Show();
    s.Run(0.3f);
    ASSERT_TRUE(s.ui.Tap("Button2"));
    s.Run(0.3f);
    EXPECT_EQ(s.calls, c.calls);
    // Stops the case here if the box's fate is wrong, since reading the label below needs a living
    // box.
    ASSERT_EQ(s.box.IsAlive(), !c.dismiss);
    if (!c.dismiss) {
      EXPECT_EQ(s.Shown()->button2->label->Text(), "Second");
    }
  }
}

// The back button counts as handled whether or not the box can be cancelled; the difference lies
// in what happens next. A cancelable box runs its cancel action first and then takes the normal
// dismissal with its dismissed and complete actions. Other boxes ignore the press and stay.
TEST(ControllerZVMMessageBoxTest, TheBackButtonIsAlwaysHandledAndCancelsOnlyACancelableBox) {
  struct Case {
    const char* name;
    bool cancelable;
    std::vector<std::string> calls;
    bool displayedAfter;
  };
  const Case cases[] = {
      {"not cancelable", false, {}, true},
      {"cancelable", true, {"cancel", "dismissed", "complete"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    KVXMessageBoxConfig config = Record(&s.calls);
    config.canBeCanceled = c.cancelable;
    config.cancelAction = [&s] { s.calls.push_back("cancel"); };
    s.box->SetupMessageBoxFromConfig(config);
    s.Show();
    s.Run(0.3f);
    // True is expected in both cases, even where the press changes nothing.
    EXPECT_TRUE(s.scene.ui->OnAndroidBackButtonPressed());
    s.Run(0.3f);
    EXPECT_EQ(s.calls, c.calls);
    EXPECT_EQ(s.box.IsAlive() && s.Displayed(), c.displayedAfter);
  }
}

TEST(ControllerZVMMessageBoxTest, TheBoxFadesInLinearlyUnlessTheRecordSkipsIt) {
  struct Case {
    const char* name;
    bool skip;
    // The fade takes 0.25 s, so half of it is 0.125 s, and being linear it has reached 0.5 there.
    std::vector<float> alphas;  // after 0, 0.125 and 0.25 s
  };
  const Case cases[] = {
      {"animated", false, {0.0f, 0.5f, 1.0f}},
      {"skipped", true, {1.0f, 1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    KVXMessageBoxConfig config = Record(&s.calls);
    config.skipShowAnimation = c.skip;
    s.box->SetupMessageBoxFromConfig(config);
    // Skipping is asked for twice, in the record and by showing the view without a tween, so the
    // alpha is 1 from the first measurement on.
    s.Show(!c.skip);
    // The tween manager takes a started tween up at its next update.
    s.Run(0.025f);
    std::vector<float> alphas{s.Alpha()};
    s.Run(0.125f);
    alphas.push_back(s.Alpha());
    s.Run(0.125f);
    alphas.push_back(s.Alpha());
    // Guards the loop below, which indexes both lists with the same counter.
    ASSERT_EQ(alphas.size(), c.alphas.size());
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.alphas[i], 1e-3f) << i;
  }
}

TEST(ControllerZVMMessageBoxTest,
     TheHideFadeIsFollowedByTheDismissedActionTheUnloadTheCompletionAndTheDestruction) {
  Scene s;
  eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/Warning_img_messagebox",
                                      std::make_shared<eng::Texture2D>(2, 2));
  s.box->SetImage("Warning_img_messagebox");
  // A copy of the handle, taken while the box lives. The callbacks and the test can then ask about
  // the loading state after the box has let go of the image.
  const auto image = s.box->imageAsset;
  ASSERT_TRUE(image && image->isLoaded());
  // The callback records what is true at the moment it runs: the dismissed action comes before the
  // fade, with the box fully opaque and its image still loaded.
  s.box->SetOnDismissedAction([&s, image] {
    // std::to_string writes six decimals, and the first four characters keep two of them:
    // \"1.000000\" becomes \"1.00\".
    s.calls.push_back("dismissed at alpha " + std::to_string(s.Alpha()).substr(0, 4) +
                      (image->isLoaded() ? ", image loaded" : ", image unloaded"));
  });
  // By now the fade is over and the image has been unloaded, yet the box is destroyed only after
  // this action.
  s.box->SetOnDismissedCompleteAction([&s, image] {
    s.calls.push_back(std::string("complete, image ") +
                      (image->isLoaded() ? "loaded" : "unloaded"));
  });
  s.Show();
  s.Run(0.3f);
  s.box->Dismiss();
  EXPECT_EQ(s.calls, std::vector<std::string>{"dismissed at alpha 1.00, image loaded"});
  s.Run(0.025f);  // taken up
  EXPECT_NEAR(s.Alpha(), 1.0f, 1e-3f);
  s.Run(0.125f);
  // Quadratic ease-out: three quarters of the way at half time.
  EXPECT_NEAR(s.Alpha(), 0.25f, 1e-3f);
  EXPECT_TRUE(s.box.IsAlive());
  // Together with the steps before it this makes 0.3 s, past the 0.275 s that the starting step
  // and the fade need.
  s.Run(0.15f);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"dismissed at alpha 1.00, image loaded",
                                               "complete, image unloaded"}));
  EXPECT_FALSE(s.box.IsAlive());
}

// The first answer stands: once a dismissal is running, neither the same button nor the other one
// may run an action or start it again.
TEST(ControllerZVMMessageBoxTest, ATapDuringTheHideFadeIsNotASecondAnswer) {
  Scene s;
  s.box->SetupMessageBoxFromConfig(Record(&s.calls));
  s.Show();
  s.Run(0.3f);
  ASSERT_TRUE(s.ui.Tap("Button2"));
  s.Run(0.1f);
  // The 0.1 s end in the middle of the fade. The box must still be there, because the next lines
  // reach its buttons through it.
  ASSERT_TRUE(s.box.IsAlive());
  // Invoked directly, past the event system, so it is the box itself that has to ignore the click
  // and not some blocked touch input.
  s.Shown()->button2->OnClick().Invoke();
  s.Shown()->button1->OnClick().Invoke();
  s.Run(0.3f);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"dismissed", "no", "complete"}));
  EXPECT_FALSE(s.box.IsAlive());
}

// With no view on screen there is nothing to fade, so the whole dismissal runs inside the click.
// The order differs from that of a shown box: \"complete\" arrives before the button's own action,
// where a shown box gives \"dismissed\", \"no\", \"complete\".
TEST(ControllerZVMMessageBoxTest, ABoxNeverShownClosesAtOnceWhenDismissed) {
  Scene s;
  s.box->SetupMessageBoxFromConfig(Record(&s.calls));
  s.Shown()->button2->OnClick().Invoke();
  // The box is closed but still exists until the next frame, and this second click on it must add
  // nothing to the calls.
  s.Shown()->button2->OnClick().Invoke();
  s.frames.Tick();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"dismissed", "complete", "no"}));
  EXPECT_FALSE(s.box.IsAlive());
}

TEST(ControllerZVMMessageBoxTest,
     ATallMainTextIsCappedShortlyAfterItIsSetAndNeverWithALimitOfOneOrLess) {
  struct Case {
    const char* name;
    float limit;
    bool capped;
  };
  const Case cases[] = {
      {"limit 120", 120.0f, true}, {"limit 1", 1.0f, false}, {"limit 0", 0.0f, false}};
  std::string longText;
  // Forty sentences push the text's preferred height above 120, which the test asserts before it
  // relies on it. A shorter text would have nothing to cap.
  for (int i = 0; i < 40; ++i) longText += "A long line of the message that wraps around the box. ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    Elements_ZVM_Message_Box* layout = s.Shown();
    layout->mainTextMaxHeight = c.limit;
    s.box->SetMainText(longText);
    // Two states are told apart on this element. Uncapped is a preferred height of -1 with a
    // flexible height of 1; capped is the limit as preferred height with a flexible height of -1.
    eng::LayoutElement* element = layout->mainTextMaxHeightLayoutElement.Get();
    ASSERT_GT(layout->mainText->PreferredHeight(), 120.0f);
    // Reset at once, capped only when the countdown ends.
    EXPECT_EQ(element->PreferredHeight(), -1.0f);
    EXPECT_EQ(element->FlexibleHeight(), 1.0f);
    // One step of 0.01 s is too early for the cap. After two more, 0.03 s in total, the countdown
    // has ended.
    s.Run(0.01f, 0.01f);
    EXPECT_EQ(element->PreferredHeight(), -1.0f);
    s.Run(0.02f, 0.01f);
    // Limits of 1 and 0 switch the cap off, so the reset state simply stays however tall the text
    // is.
    EXPECT_EQ(element->PreferredHeight(), c.capped ? c.limit : -1.0f);
    EXPECT_EQ(element->FlexibleHeight(), c.capped ? -1.0f : 1.0f);
  }
}

TEST(ControllerZVMMessageBoxTest, ALayoutChangeLaysTheMainTextOfTheLayoutOnScreenOutAgain) {
  Scene s;
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "A long line of the message that wraps around the box. ";
  s.box->SetMainText(longText);
  s.Run(0.05f, 0.01f);
  // Kept from before the change, because Hidden() would return the phone layout afterwards.
  Elements_ZVM_Message_Box* tablet = s.Hidden();
  ASSERT_EQ(tablet->layoutType().device, KVXLayout::LayoutDevices::Tablet);
  // The hidden layout was capped too when the text was set, so it arrives on screen with a height
  // worked out earlier.
  EXPECT_EQ(tablet->mainTextMaxHeightLayoutElement->PreferredHeight(),
            500.0f);  // the template's limit
  // A new limit shows that the height is worked out again on the layout change: keeping the old
  // result would leave 500 in place.
  tablet->mainTextMaxHeight = 150.0f;
  s.box->HandleLayoutChanged(KVXLayout(KVXLayout::LayoutDevices::Tablet,
                                       KVXLayout::LayoutOrientations::Landscape,
                                       KVXLayout::LayoutAspectRatios::Any));
  ASSERT_EQ(s.Shown(), tablet);
  // The change goes through the same two stages as setting a text: first the reset, then the cap
  // when the countdown ends.
  EXPECT_EQ(tablet->mainTextMaxHeightLayoutElement->PreferredHeight(), -1.0f);
  s.Run(0.03f, 0.01f);
  EXPECT_EQ(tablet->mainTextMaxHeightLayoutElement->PreferredHeight(), 150.0f);
}

// The layouts have separate toggles but one shared state. A tap on the visible one is copied to
// the hidden one in both directions, on and off, so a layout change does not lose the answer.
TEST(ControllerZVMMessageBoxTest, TickingOneLayoutsCheckboxTicksAll) {
  Scene s;
  s.box->SetCheckBox("Do not ask again", false);
  s.Show();
  s.Run(0.3f);
  ASSERT_TRUE(s.ui.Tap("CheckBox"));
  EXPECT_TRUE(s.Shown()->checkBoxToggle->IsOn());
  EXPECT_TRUE(s.Hidden()->checkBoxToggle->IsOn());
  EXPECT_TRUE(s.box->IsChecked());
  ASSERT_TRUE(s.ui.Tap("CheckBox"));
  EXPECT_FALSE(s.Hidden()->checkBoxToggle->IsOn());
  EXPECT_FALSE(s.box->IsChecked());
}

TEST(ControllerZVMMessageBoxTest, ARecordsCheckBoxShowsItsLabelAndStateAndTellsEachTickOnce) {
  Scene s;
  std::vector<bool> changes;
  KVX::KVXMessageBoxConfig config;
  config.bodyText = "Rate us?";
  config.checkBoxText = "Do not ask again";
  // Two toggles change with each tap, yet the caller must hear of it once. The copy made to the
  // hidden layout therefore must not report again: three taps give exactly true, false, true.
  config.checkBoxChangedAction = [&changes](bool isOn) { changes.push_back(isOn); };
  s.box->SetupMessageBoxFromConfig(config);
  s.Show();
  s.Run(0.3f);
  EXPECT_TRUE(s.Shown()->checkBoxToggle->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(s.Shown()->checkBoxText->Text(), "Do not ask again");
  EXPECT_FALSE(s.box->IsChecked());
  ASSERT_TRUE(s.ui.Tap("CheckBox"));
  ASSERT_TRUE(s.ui.Tap("CheckBox"));
  ASSERT_TRUE(s.ui.Tap("CheckBox"));
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(s.Hidden()->checkBoxToggle->IsOn());
}

// Text typed into the visible field is copied to the other layout without a second report to the
// caller, so one entry gives one call.
TEST(ControllerZVMMessageBoxTest, TypingInOneLayoutsFieldReachesTheCallerOnceAndTheOthersSilently) {
  Scene s;
  std::vector<std::string> heard;
  std::vector<std::string> replaced;
  s.box->SetInputFieldActive(true);
  // Set again, the field reports to the second callback only.
  s.box->SetInputField(eng::InputField::ContentType::Standard,
                       [&replaced](const std::string& text) { replaced.push_back(text); });
  s.box->SetInputField(eng::InputField::ContentType::Alphanumeric,
                       [&heard](const std::string& text) { heard.push_back(text); });
  // Returning 0 drops the character and returning it unchanged accepts it, so \"Maxine\" arrives
  // as \"Maine\" in the callback and in both layouts.
  s.box->SetInputFieldCustomValidation(
      [](const std::u16string&, int, char16_t c) -> char16_t { return c == u'x' ? 0 : c; });
  s.Show();
  s.Run(0.3f);
  ASSERT_TRUE(s.ui.TypeText("InputField", "Maxine"));
  EXPECT_EQ(heard, std::vector<std::string>{"Maine"});
  EXPECT_TRUE(replaced.empty());
  EXPECT_EQ(s.Hidden()->GetInputFieldText(), "Maine");
  EXPECT_EQ(s.box->GetInputFieldText(), "Maine");

  heard.clear();
  // The second argument decides whether the caller's callback hears of a text set from code. With
  // true it is told once, not once per layout.
  s.box->SetInputFieldText("Set", false);
  EXPECT_TRUE(heard.empty());
  s.box->SetInputFieldText("Told", true);
  EXPECT_EQ(heard, std::vector<std::string>{"Told"});
  EXPECT_EQ(s.Hidden()->GetInputFieldText(), "Told");

  // A layout without a field reads "".
  eng::DestroyImmediate(s.Shown()->inputField->GetSceneObject());
  EXPECT_EQ(s.box->GetInputFieldText(), "");
}

TEST(ControllerZVMMessageBoxTest, EmptyTextsLeaveTheTemplatesState) {
  Scene s;
  s.box->SetMainText("Kept");
  s.box->SetMainText("");
  // The first text decides: when it is empty the group stays off, even though a grey text was
  // given.
  s.box->SetSecondaryText("", "grey only");
  // The ticked state is dropped together with the empty label, and the checkbox stays hidden.
  s.box->SetCheckBox("", true);
  s.box->SetTextLink("", nullptr);
  // With no links to listen for, touch handling on the text is left off.
  s.box->EnableTouchOnTextLinks({});
  Elements_ZVM_Message_Box* layout = s.Shown();
  EXPECT_EQ(layout->mainText->Text(), "Kept");
  EXPECT_FALSE(layout->secondaryTextGroup->ActiveSelf());
  EXPECT_FALSE(layout->checkBoxToggle->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(layout->textLinkGroup->ActiveSelf());
  EXPECT_FALSE(layout->handleTouchOnText);
  s.box->SetSecondaryText("Bold", "Grey");
  EXPECT_TRUE(layout->secondaryTextGroup->ActiveSelf());
  EXPECT_EQ(layout->secondaryTextGrey->Text(), "Grey");
}

TEST(ControllerZVMMessageBoxTest, TheTextLinkDismissesAndRunsItsActionOnce) {
  Scene s;
  s.box->SetTextLink("Terms", [&s] { s.calls.push_back("terms"); });
  // Replaces the first link's label and action, so \"terms\" must be missing from the calls. As
  // with the buttons, the dismissal starts before the action.
  s.box->SetTextLink("Terms of service", [&s] { s.calls.push_back("terms of service"); });
  s.box->SetOnDismissedAction([&s] { s.calls.push_back("dismissed"); });
  s.Show();
  s.Run(0.3f);
  ASSERT_TRUE(s.ui.Tap("LinkButton"));
  EXPECT_EQ(s.calls, (std::vector<std::string>{"dismissed", "terms of service"}));
}

TEST(ControllerZVMMessageBoxTest, ATapOnALinkOfTheMainTextRunsTheActionsOfItsIdOnly) {
  struct Case {
    const char* name;
    std::string text;
    bool touchesOn;
    std::vector<std::string> calls;
  };
  std::string words;
  // Repeated until the words fill the text area, so that the point the driver taps falls on text,
  // and on the link when the text is wrapped in one.
  for (int i = 0; i < 60; ++i) words += "Read the terms before you play. ";
  const Case cases[] = {
      {"a link", "<link=\"terms\">" + words + "</link>", true, {"terms"}},
      {"touches off", "<link=\"terms\">" + words + "</link>", false, {}},
      {"no link there", words, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.box->SetMainText(c.text);
    if (c.touchesOn) {
      // Two ids are registered but the text contains just one of them, so a call of \"privacy\"
      // would mean that the id under the finger is not checked.
      s.box->EnableTouchOnTextLinks({{"terms", [&s] { s.calls.push_back("terms"); }},
                                     {"privacy", [&s] { s.calls.push_back("privacy"); }}});
    }
    s.Show();
    s.Run(0.3f);
    ASSERT_TRUE(s.ui.Tap("MainText"));
    EXPECT_EQ(s.calls, c.calls);
    // Unlike the link button, a link inside the main text leaves the box open.
    EXPECT_TRUE(s.Displayed());
  }
}

TEST(ControllerZVMMessageBoxTest,
     TheImageGrowsByTheMultiplierOfEachLayoutsOrientationAndRepeatedCallsCompound) {
  Scene s;
  // The tablet layout serves landscape only.
  s.Hidden()->_layoutType.orientation = KVXLayout::LayoutOrientations::Landscape;
  // Reads the size from both places it is kept, the layout element's minimum and the rectangle,
  // since the box has to change them together.
  const auto size = [](Elements_ZVM_Message_Box* layout) {
    auto* element = layout->mainImage->GetComponent<eng::LayoutElement>();
    const eng::Vector2 rect = layout->mainImage->GetComponent<eng::LayoutRect>()->SizeDelta();
    return std::vector<float>{element->MinWidth(), element->MinHeight(), rect.x, rect.y};
  };
  // True asks for an image twice as wide as high. With the default multipliers the phone's height
  // is 200 × 1.3 = 260 and its width 520; the landscape tablet gets 200 × 0.7 = 140 and 280.
  s.box->ChangeImageSize(true);
  EXPECT_EQ(size(s.Shown()),
            (std::vector<float>{520, 260, 520, 260}));  // 200 × 1.3, doubled in width
  EXPECT_EQ(size(s.Hidden()), (std::vector<float>{280, 140, 280, 140}));  // 200 × 0.7
  // The multipliers are for portrait and landscape, in that order, and they apply to the current
  // width: 520 × 2 = 1040 on the phone and 280 × 0.5 = 140 on the tablet. False makes the image
  // square, so the height follows the new width and not the old height.
  s.box->ChangeImageSize(false, 2.0f, 0.5f);
  EXPECT_EQ(size(s.Shown()), (std::vector<float>{1040, 1040, 1040, 1040}));
  EXPECT_EQ(size(s.Hidden()), (std::vector<float>{140, 140, 140, 140}));
}

// Each case destroys the box from a callback while the box's own code is still running further up
// the call stack. After the callback returns, that code must notice that the box is gone and touch
// none of its members.
TEST(ControllerZVMMessageBoxTest, ACallbackMayDestroyTheBox) {
  struct Case {
    const char* name;
    // Installs the destroying function as one of the box's callbacks. It runs before the box is
    // shown.
    std::function<void(Scene&, std::function<void()>)> arm;
    // Triggers that callback after the fade in.
    std::function<void(Scene&)> act;
  };
  const Case cases[] = {
      {"button action, dismissing",
       [](Scene& s, auto kill) { s.box->SetButton1("Go", kill, ButtonColor::Blue); },
       [](Scene& s) { s.Shown()->button1->OnClick().Invoke(); }},
      {"button action, staying",
       [](Scene& s, auto kill) {
         s.box->SetButton1("Go", kill, ButtonColor::Blue).SetDismissOnButton1Click(false);
       },
       [](Scene& s) { s.Shown()->button1->OnClick().Invoke(); }},
      {"cancel action", [](Scene& s, auto kill) { s.box->SetCancelAction(kill); },
       [](Scene& s) { s.scene.ui->OnAndroidBackButtonPressed(); }},
      {"dismissed action", [](Scene& s, auto kill) { s.box->SetOnDismissedAction(kill); },
       [](Scene& s) { s.box->Dismiss(); }},
      {"dismissed-complete action",
       [](Scene& s, auto kill) { s.box->SetOnDismissedCompleteAction(kill); },
       [](Scene& s) { s.box->Dismiss(); }},
      {"entry field",
       [](Scene& s, auto kill) {
         s.box->SetInputFieldActive(true);
         s.box->SetInputField(eng::InputField::ContentType::Standard,
                              [kill](const std::string&) { kill(); });
       },
       [](Scene& s) { s.ui.TypeText("InputField", "abc"); }},
      {"checkbox",
       [](Scene& s, auto kill) {
         s.box->SetCheckBox("Tick", false);
         // The listener sits on the visible toggle while the act ticks the hidden one, so the box
         // dies in the middle of copying the state from one layout to the other.
         s.Shown()->checkBoxToggle->OnValueChanged().AddListener([kill](bool) { kill(); });
       },
       [](Scene& s) { s.Hidden()->checkBoxToggle->SetIsOn(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    int kills = 0;
    // Counts before it checks, so a repeated call would show up in the count without destroying
    // anything a second time.
    c.arm(s, [&s, &kills] {
      ++kills;
      if (s.box) eng::DestroyImmediate(s.box->GetSceneObject());
    });
    s.Show();
    s.Run(0.3f);
    c.act(s);
    s.Run(0.3f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(s.box.IsAlive());
    // Nothing live is left on the stack.
    EXPECT_EQ(s.scene.ui->GetTopDisplayedView(), nullptr);
  }
}

}  // namespace message_box_test
