// The event prompt over a two-layout view: texts, buttons shown or hidden by their labels,
// actions replaced (not doubled) by a second Configure while authored listeners stay, the
// year of the event's start, the countdown rewritten only when its whole seconds change, and
// the back button and dimmer leaving it open. A button action that destroys the prompt ends
// the press there (ASan).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/controller_zvm_events_prompt.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace event_prompt_test {

using ZVM::Events::UI::Controller_ZVM_Events_Prompt;
using ZVM::Events::UI::Elements_ZVM_Events_Prompt;
using ZVM::Events::UI::Widget_ZVM_Event_Icon;

// Freezes the clock for the whole process at the given time. SpecifyKind relabels the value as Utc
// without shifting it, so 20:00 passed in stays 20:00. PromptScene's destructor undoes the freeze,
// so a test that calls this without a PromptScene has to restore the clock itself.
void SetNow(rt::DateTime local) {
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}

// A hub whose countdown text counts how often it was asked.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  // The two expectations pin the flags the prompt must pass: a label is wanted, and the format is
  // not the event button's. The cast drops the fraction, so 90.7 s left gives "90s" and 89.7 s
  // gives "89s".
  std::string GetTimeLeftString(const ZVM::Events::ZVMIEventInstancePtr& argEvent, bool argAddLabel,
                                bool argEventButtonTimer) override {
    ++asked;
    EXPECT_TRUE(argAddLabel);
    EXPECT_FALSE(argEventButtonTimer);
    return std::to_string(static_cast<int>(argEvent->GetTimeRemainingInEvent().TotalSeconds())) +
           "s";
  }
  // A count that stays the same across a DoUpdate shows that the prompt skipped the rewrite, which
  // the label's text alone could not prove.
  int asked = 0;
};

// Builds a button with its label on a child object, so a test can read the text through
// button->label whether or not the button is active. The scene tree owns the result. The show test
// at the end of this file uses it as well.
KVX::KVXTMPButton* Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  eng::SceneObject* text = eng::SceneObject::Create("Text", object);
  text->AddComponent<eng::LayoutRect>();
  button->label = text->AddComponent<eng::Label>();
  return button;
}

// Holds a prompt built by hand, without a hub or shell: two templates, phone portrait and phone
// landscape, are filled in field by field and handed to Init. Tests then drive the prompt through
// Configure and inspect the instances through Layouts.
struct PromptScene {
  PromptScene() {
    SetNow(rt::DateTime(2023, 12, 31, 20, 0, 0));
    eng::SceneObject* templates = eng::SceneObject::Create("Templates");
    // The templates hang under an inactive parent, so they stay inactive in the hierarchy and the
    // instances made from them are what the tests look at.
    templates->SetActive(false);
    prompt = eng::SceneObject::Create("Prompt")->AddComponent<Controller_ZVM_Events_Prompt>();
    for (const auto orientation : {KVX::KVXLayout::LayoutOrientations::Portrait,
                                   KVX::KVXLayout::LayoutOrientations::Landscape}) {
      eng::SceneObject* object = eng::SceneObject::Create("Elements", templates);
      object->AddComponent<eng::LayoutRect>();
      auto* element = object->AddComponent<Elements_ZVM_Events_Prompt>();
      element->_layoutType = KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Phone, orientation,
                                            KVX::KVXLayout::LayoutAspectRatios::Any);
      // The loop runs over the addresses of the two fields, so assigning through the pointer sets
      // titleText and then mainText on the element itself.
      for (auto* label : {&element->titleText, &element->mainText}) {
        eng::SceneObject* text = eng::SceneObject::Create("Text", object);
        text->AddComponent<eng::LayoutRect>();
        *label = text->AddComponent<eng::Label>();
      }
      // The countdown label gets a parent of its own because the prompt hides the timer by
      // switching off that parent. Hung straight under the element, the label would take the whole
      // layout with it.
      eng::SceneObject* timerParent = eng::SceneObject::Create("TimerParent", object);
      timerParent->AddComponent<eng::LayoutRect>();
      eng::SceneObject* timer = eng::SceneObject::Create("Timer", timerParent);
      timer->AddComponent<eng::LayoutRect>();
      element->textCountdownTimer = timer->AddComponent<eng::Label>();
      eng::SceneObject* icon = eng::SceneObject::Create("Icon", object);
      icon->AddComponent<eng::LayoutRect>();
      auto* widget = icon->AddComponent<Widget_ZVM_Event_Icon>();
      widget->_icon = icon->AddComponent<eng::Image>();
      eng::SceneObject* year = eng::SceneObject::Create("Year", icon);
      year->AddComponent<eng::LayoutRect>();
      widget->yearLabel = year->AddComponent<eng::Label>();
      element->iconWidget = widget;
      element->playButton = Button(object, "Play");
      element->closeButton = Button(object, "Close");
      // An authored listener on the template's play button: a press sound.
      element->playButton->OnClick().AddPersistentListener(
          rt::Delegate<void()>([this] { ++clicks; }));
      // The decoration is a sibling of the play button, not its child, so its active flag has to
      // be set separately and can be checked separately.
      eng::SceneObject* decoration = eng::SceneObject::Create("Decoration", object);
      element->playButtonDecoration = decoration->AddComponent<eng::LayoutRect>();
      prompt->layoutPrefabs.emplace_back(element);
    }
    // Init comes after the loop because the instanced layouts are made from layoutPrefabs. A
    // template added later would be missing from Layouts().
    prompt->Init(KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Phone,
                                KVX::KVXLayout::LayoutOrientations::Portrait,
                                KVX::KVXLayout::LayoutAspectRatios::Any),
                 KVX::KVXLayout());
  }
  // Lets go of the fixed time so that the next test does not inherit it. It leaves the prompt
  // alone, since a test may already have destroyed it.
  ~PromptScene() { rt::DateTime::SetClock(nullptr); }
  // Collects raw pointers to the instances, good for as long as the prompt lives. Ask again after
  // anything that could remake or destroy the layouts.
  std::vector<Elements_ZVM_Events_Prompt*> Layouts() const {
    std::vector<Elements_ZVM_Events_Prompt*> all;
    for (const auto& element : prompt->GetInstancedLayouts()) all.push_back(element.Get());
    return all;
  }
  // Varies what the tests care about and fixes the rest. The three lambdas count into played,
  // closed and shown, so a doubled listener would show up as a count of 2 after one press.
  void Configure(const std::string& play, const std::string& close, bool timer, bool year,
                 const event_test_kind::InstancePtr& run) {
    prompt->Configure(
        "Title", "Body", play, close, icon, timer, year, run, [this] { ++played; },
        [this] { ++closed; }, [this] { ++shown; }, true);
  }
  // Declared first, so it is constructed before the constructor body makes scene objects and
  // destroyed after the other members.
  testing_support::FrameDriver driver;
  Controller_ZVM_Events_Prompt* prompt = nullptr;
  std::shared_ptr<eng::Sprite> icon = event_test_kind::MakeSprite();
  // The first three are raised by the actions given to Configure, while clicks is raised by the
  // listener authored on the template. Keeping them apart shows which kind of listener survived a
  // second Configure.
  int played = 0, closed = 0, shown = 0, clicks = 0;
};

// Makes a run with an explicit start and end: the start feeds the year label and the end feeds the
// countdown.
event_test_kind::InstancePtr MakeRun(rt::DateTime start, rt::DateTime end) {
  auto run =
      std::make_shared<event_test_kind::Instance>(std::make_shared<event_test_kind::Definition>(1));
  run->SetEventStartTime(start);
  run->SetEventEndTime(end);
  return run;
}

// The run goes from 31 December 2023 to 2 January 2024, so the year label can tell the start from
// the end: 2023 is right and 2024 would mean the end was read. The two Configure calls differ in
// the play text alone.
TEST(EventPromptTest, ConfigureFillsEveryLayoutAndASecondConfigureReplacesTheActions) {
  PromptScene scene;
  const auto run = MakeRun(rt::DateTime(2023, 12, 31), rt::DateTime(2024, 1, 2));
  scene.Configure("Play", "Later", false, true, run);
  scene.Configure("Play now", "Later", false, true, run);
  ASSERT_EQ(scene.Layouts().size(), 2u);
  for (Elements_ZVM_Events_Prompt* element : scene.Layouts()) {
    EXPECT_EQ(element->titleText->Text(), "Title");
    EXPECT_EQ(element->mainText->Text(), "Body");
    EXPECT_EQ(element->iconWidget->icon()->GetSprite(), scene.icon);
    EXPECT_EQ(element->playButton->label->Text(), "Play now");
    EXPECT_TRUE(element->playButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(element->playButtonDecoration->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(element->iconWidget->yearLabel->Text(), "2023") << "the year the event starts";
    EXPECT_TRUE(element->iconWidget->yearLabel->GetSceneObject()->ActiveSelf());
    // With no timer asked for, the check climbs from the label to TimerParent, because that is the
    // object the prompt switches off.
    EXPECT_FALSE(element->textCountdownTimer->GetSceneObject()
                     ->GetTransform()
                     ->Parent()
                     ->GetSceneObject()
                     ->ActiveSelf());
  }
  Elements_ZVM_Events_Prompt* shown = scene.Layouts()[0];
  // Invoking OnClick runs the authored listener and the configured action together, so a single
  // press should raise clicks and played by one.
  shown->playButton->OnClick().Invoke();
  EXPECT_EQ(scene.played, 1) << "one press acts once";
  EXPECT_EQ(scene.clicks, 1) << "the authored listener stays";
  shown->closeButton->OnClick().Invoke();
  EXPECT_EQ(scene.closed, 1);
  // Called directly in place of the UI manager, to run the third action passed to Configure.
  scene.prompt->ViewWasShown();
  EXPECT_EQ(scene.shown, 1);
  EXPECT_FALSE(scene.prompt->HandleBackButtonPressed()) << "back does not close it";
  EXPECT_FALSE(scene.prompt->clickingDimmerDismissesView());
  EXPECT_FALSE(scene.prompt->onlyDimTablet());
}

// The first Configure gives both buttons a text and an action, so the second has something to hide
// and remove.
TEST(EventPromptTest, EmptyButtonTextsShowNoButtonAndTheirOldActionsGo) {
  PromptScene scene;
  const auto run = MakeRun(rt::DateTime(2023, 12, 1), rt::DateTime(2024, 1, 2));
  scene.Configure("Play", "Later", false, false, run);
  scene.Configure("", "", false, false, run);
  for (Elements_ZVM_Events_Prompt* element : scene.Layouts()) {
    EXPECT_FALSE(element->playButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(element->closeButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(element->iconWidget->yearLabel->GetSceneObject()->ActiveSelf()) << "no year asked";
  }
  // The event is invoked although the button is hidden. The count of 0 therefore proves that the
  // old action was removed, not merely put out of reach.
  scene.Layouts()[0]->playButton->OnClick().Invoke();
  EXPECT_EQ(scene.played, 0);
}

TEST(EventPromptTest, TheCountdownIsWrittenOnlyWhenItsWholeSecondsChange) {
  PromptScene scene;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  const rt::DateTime now(2023, 12, 31, 20, 0, 0);
  // Half a second is left, which is 0 whole seconds. The prompt's remembered value also starts at
  // 0, so the first update sees no change.
  const auto run = MakeRun(rt::DateTime(2023, 12, 30), now.AddSeconds(0.5));
  scene.Configure("Play", "", true, false, run);
  // A marker text: a write by the following update would replace it.
  scene.Layouts()[0]->textCountdownTimer->SetText("unset");
  scene.prompt->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(hub->asked, 0) << "0 whole seconds left equals the starting value";
  EXPECT_EQ(scene.Layouts()[0]->textCountdownTimer->Text(), "unset");

  // 90.7 s are left, so the whole seconds go from 0 to 90. The first update writes and the second
  // finds 90 again and does nothing.
  run->SetEventEndTime(now.AddSeconds(90.7));
  scene.prompt->DoUpdate(KVX::KVXTimeVals());
  scene.prompt->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(hub->asked, 1) << "90 s twice: written once";
  // One request to the hub serves both layouts: asked went up by 1 while two labels changed.
  for (Elements_ZVM_Events_Prompt* element : scene.Layouts())
    EXPECT_EQ(element->textCountdownTimer->Text(), "90s");
  // 90.7 - 0.5 = 90.2 s, still 90 whole seconds.
  SetNow(now.AddSeconds(0.5));
  scene.prompt->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(hub->asked, 1) << "still 90 whole seconds";
  // Counted from now, not from the previous step: 90.7 - 1.0 = 89.7 s, so the whole seconds drop
  // to 89 and one more write is due.
  SetNow(now.AddSeconds(1.0));
  scene.prompt->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(hub->asked, 2);
  EXPECT_EQ(scene.Layouts()[1]->textCountdownTimer->Text(), "89s");
}

TEST(EventPromptTest, AnActionThatDestroysThePromptEndsThePressThere) {
  PromptScene scene;
  // An ObjPtr turns false once its object is destroyed, so it can be tested after the press, when
  // scene.prompt itself must no longer be used.
  const eng::ObjPtr<Controller_ZVM_Events_Prompt> alive(scene.prompt);
  // Calls the prompt directly, as the helper would supply its own counting actions. The icon, the
  // run and the other two actions are null, which Configure has to accept.
  scene.prompt->Configure(
      "Title", "Body", "Play", "", nullptr, false, false, nullptr,
      [&scene] { eng::DestroyImmediate(scene.prompt->GetSceneObject()); }, nullptr, nullptr, false);
  // The action destroys the object tree that holds the button whose event is still running, so
  // nothing after the action may touch the prompt or the button.
  scene.Layouts()[0]->playButton->OnClick().Invoke();
  EXPECT_FALSE(alive);
}

}  // namespace event_prompt_test

namespace event_prompt_show_test {

// The hub makes a new prompt from the shell's template for every call and fills it.
class Shell : public ZVM::Events::Port_ZVM_Events_Shell {
 public:
  // The toolbar, badge, canvas and tray calls are neutral stubs; the prompt's path is what this
  // test takes from the shell.
  float GetToolbarTop() override { return 0; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 0; }
  bool IsToolbarShowing() override { return false; }
  bool IsRightHandedMode() override { return false; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return nullptr; }
  eng::Transform* GetUIBackgroundCanvas() override { return nullptr; }
  void AddCrossPromoTrayToggledListener(const TrayToggled&) override {}
  void RemoveCrossPromoTrayToggledListener(const TrayToggled&) override {}
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override {
    return which == LazyPath::EventPrompt ? &path : nullptr;
  }
  // The template is registered below as "UI/Events/Prompt", which is this path with everything up
  // to "Resources/" and the ".prefab" ending taken off. Change the two together.
  KVX::KVXStringBackedAsset path{"Assets/Game/Resources/UI/Events/Prompt.prefab"};
};

TEST(EventPromptShowTest, EachPromptIsANewScreenFilledWithTheCallersTexts) {
  view_test::Scene scene;
  // Registers a factory instead of an asset. Its element has just a title and a play button, so
  // the prompt must cope with the body, icon, countdown and close button being unset.
  eng::AssetRegistry::RegisterTemplate("UI/Events/Prompt", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Prompt");
    root->AddComponent<eng::LayoutRect>();
    auto* prompt = root->AddComponent<ZVM::Events::UI::Controller_ZVM_Events_Prompt>();
    eng::SceneObject* holder = eng::SceneObject::Create("Layouts", root);
    holder->SetActive(false);
    eng::SceneObject* object = eng::SceneObject::Create("Elements", holder);
    object->AddComponent<eng::LayoutRect>();
    auto* element = object->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Prompt>();
    eng::SceneObject* title = eng::SceneObject::Create("Title", object);
    title->AddComponent<eng::LayoutRect>();
    element->titleText = title->AddComponent<eng::Label>();
    element->playButton = event_prompt_test::Button(object, "Play");
    prompt->layoutPrefabs.emplace_back(element);
    return root;
  });
  Shell shell;
  // Installed before the first prompt is shown, because the hub gets the template's path from the
  // shell.
  ZVM::Events::Port_ZVM_Events_Shell::Install(&shell);
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<ZVM::Events::Manager_ZVM_Events_Hub>();
  int played = 0;
  auto* first = hub->ShowEventsPrompt(
      "Begins", "Body", "Play", "", nullptr, false, false, nullptr, "p", "a", "b",
      [&played] { ++played; }, nullptr, false, true);
  auto* second = hub->ShowEventsPrompt("Ends", "Body", "", "", nullptr, false, false, nullptr, "p",
                                       "a", "b", nullptr, nullptr, false, false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "a new screen for every prompt";
  EXPECT_TRUE(scene.ui->IsViewDisplayed(first));
  EXPECT_EQ(first->currentlyDisplayedElement()->titleText->Text(), "Begins");
  EXPECT_EQ(second->currentlyDisplayedElement()->titleText->Text(), "Ends");
  // The first prompt is pressed after the second was made without an action, which shows that the
  // two keep their own listeners.
  first->currentlyDisplayedElement()->playButton->OnClick().Invoke();
  EXPECT_EQ(played, 1);
  // The shell lives on this test's stack, so it has to be taken out before the test returns.
  ZVM::Events::Port_ZVM_Events_Shell::Uninstall(&shell);
}

}  // namespace event_prompt_show_test
