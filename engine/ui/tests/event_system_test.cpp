/*
 * Plays taps and drags over frames on a 1000 by 2000 screen and checks which objects hear which
 * events, in which order. Small handler components write "name:event" lines into a log owned by
 * the test, and the expected list is compared whole, so an extra event fails as surely as a
 * missing one. Other tests read the effect on buttons, toggles, sliders and scroll views, or call
 * listeners directly to pin down how they are kept, removed and copied. The later ones act from
 * inside a handler, destroying or disabling what the dispatch is working on.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/template_registry.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "engine/ui/toggle.h"
#include "testing/frame_driver.h"

namespace {

using eng::Vector2;

// Records every pointer event that reaches its object.
class Recorder : public eng::Cloneable<Recorder>,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler {
 public:
  // Must be set before the first event reaches the object, as Add writes through it without a
  // check.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(eng::PointerEventData&) override { Add("down"); }
  void OnPointerUp(eng::PointerEventData&) override { Add("up"); }
  void OnPointerClick(eng::PointerEventData&) override { Add("click"); }
  void OnPointerEnter(eng::PointerEventData&) override { Add("enter"); }
  void OnPointerExit(eng::PointerEventData&) override { Add("exit"); }

 private:
  void Add(const char* what) { log->push_back(Name() + ":" + what); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  // At 160 dpi the drag threshold is 10 pixels, the base for the distances used in the drag tests.
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    eng::Screen::SetSize(1000, 2000);
    eng::Screen::SetDpi(160);
    ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
  }

  // A hit-taking image with a recorder, centred at the screen point given.
  eng::LayoutRect* Target(eng::SceneObject* parent, const std::string& name, Vector2 screen_center,
                          Vector2 size) {
    eng::LayoutRect* rect =
        ui_test_tree::Rect(parent, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, size);
    // Placed by its screen position after creation, so the centre is the same whatever parent it
    // was given. The pivot in the middle makes that position the centre.
    rect->SetPosition(eng::Vector3(screen_center.x, screen_center.y, 0));
    rect->GetSceneObject()->AddComponent<eng::Image>();
    rect->GetSceneObject()->AddComponent<Recorder>()->log = &log;
    return rect;
  }

  // The button is 200 by 100 round its centre. The counter's address is kept by the listener, so
  // the counter must live as long as the button can still be clicked.
  eng::Button* ButtonAt(eng::SceneObject* parent, const std::string& name, Vector2 center,
                        int* clicks) {
    eng::LayoutRect* rect =
        ui_test_tree::Rect(parent, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    rect->SetPosition(eng::Vector3(center.x, center.y, 0));
    rect->GetSceneObject()->AddComponent<eng::Image>();
    auto* button = rect->GetSceneObject()->AddComponent<eng::Button>();
    button->OnClick().AddListener([clicks] { ++*clicks; });
    return button;
  }

  testing_support::FrameDriver driver;
  eng::Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

// Writes down its object's selection and deselection; may reselect from inside its handler.
class SelectionRecorder : public eng::Cloneable<SelectionRecorder>,
                          public eng::ISelectHandler,
                          public eng::IDeselectHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> onDeselect;
  void OnSelect() override { log->push_back(Name() + ":select"); }
  void OnDeselect() override {
    // Written before the action, so that lines caused by a nested selection would follow it.
    log->push_back(Name() + ":deselect");
    if (onDeselect) onDeselect();
  }
};

TEST_F(EventSystemTest, ASelectionTellsTheOldObjectThenTheNewOneAndRefusesANestedOne) {
  eng::EventSystem* system = eng::EventSystem::Current();
  ASSERT_NE(system, nullptr);
  auto* a = eng::SceneObject::Create("A")->AddComponent<SelectionRecorder>();
  auto* b = eng::SceneObject::Create("B")->AddComponent<SelectionRecorder>();
  a->log = b->log = &log;
  system->SetSelectedGameObject(a->GetSceneObject());
  system->SetSelectedGameObject(a->GetSceneObject());  // already selected: nobody is told
  system->SetSelectedGameObject(b->GetSceneObject());
  EXPECT_EQ(log, (std::vector<std::string>{"A:select", "A:deselect", "B:select"}));
  EXPECT_EQ(system->CurrentSelectedGameObject(), b->GetSceneObject());

  // A handler that selects again while a selection is made is refused; the first stands.
  log.clear();
  // B is the selected object here, so selecting A reaches this handler while the selection is
  // still being made.
  b->onDeselect = [&] {
    EXPECT_TRUE(system->AlreadySelecting());
    system->SetSelectedGameObject(b->GetSceneObject());
  };
  system->SetSelectedGameObject(a->GetSceneObject());
  // Had the nested call been taken, B would have been told of a selection and would stand as the
  // current one.
  EXPECT_EQ(log, (std::vector<std::string>{"B:deselect", "A:select"}));
  EXPECT_EQ(system->CurrentSelectedGameObject(), a->GetSceneObject());
  EXPECT_FALSE(system->AlreadySelecting());
  // Selecting nothing still tells the object that loses the selection.
  system->SetSelectedGameObject(nullptr);
  EXPECT_EQ(log.back(), "A:deselect");
}

TEST_F(EventSystemTest, ATapSendsDownUpAndClickToTheElementHit) {
  Target(canvas->GetSceneObject(), "A", {500, 1000}, {100, 100});
  // A covers x 450 to 550 and y 950 to 1050, so this point is inside but off the centre. The exit
  // comes last because a lifted finger no longer points at anything.
  ui_test_tree::Tap(driver, {510, 990});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
  log.clear();
  // Lies 150 pixels beyond the right edge: no event at all, not even an enter.
  ui_test_tree::Tap(driver, {700, 1000});
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, HitOrderFollowsSortingOrderThenHierarchy) {
  // Back covers x 350 to 650 and y 850 to 1150, Front the middle 100 by 100 of it. At (600, 1100)
  // Back is hit alone, while at (500, 1000) both are and the later sibling wins.
  Target(canvas->GetSceneObject(), "Back", {500, 1000}, {300, 300});
  Target(canvas->GetSceneObject(), "Front", {500, 1000}, {100, 100});
  eng::Canvas* overlay = ui_test_tree::OverlayCanvas("Popup", 10);
  Target(overlay->GetSceneObject(), "Popup", {800, 1000}, {100, 100});
  // Created first but drawn above both: sorting order wins over hierarchy.
  eng::Canvas* low = ui_test_tree::OverlayCanvas("Low", -5);
  // Shares its rectangle with Popup's target, so sorting order alone decides between them: 10
  // beats -5.
  Target(low->GetSceneObject(), "Low", {800, 1000}, {100, 100});

  struct Case {
    Vector2 at;
    const char* expected;
  };
  const Case cases[] = {{{500, 1000}, "Front"}, {{600, 1100}, "Back"}, {{800, 1000}, "Popup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    eng::RaycastResult hit = eng::EventSystem::Raycast(c.at);
    ASSERT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.object->Name(), c.expected);
  }
  // A nested canvas that overrides sorting lifts its subtree above a higher sibling canvas.
  eng::LayoutRect* nested = ui_test_tree::Stretched(low->GetSceneObject(), "Nested");
  auto* nested_canvas = nested->GetSceneObject()->AddComponent<eng::Canvas>();
  // Without the override the nested canvas would sort with its parent at -5 and stay under Popup.
  // With it, its own 20 beats 10.
  nested_canvas->SetOverrideSorting(true);
  nested_canvas->SetSortingOrder(20);
  Target(nested->GetSceneObject(), "Lifted", {800, 1000}, {50, 50});
  EXPECT_EQ(eng::EventSystem::Raycast({800, 1000}).object->Name(), "Lifted");
}

TEST_F(EventSystemTest, AChildWithHitsOffPassesTheTapToTheButtonBehind) {
  int clicks = 0;
  eng::Button* button = ButtonAt(canvas->GetSceneObject(), "Button", {500, 1000}, &clicks);
  eng::LayoutRect* icon = Target(button->GetSceneObject(), "Icon", {500, 1000}, {50, 50});
  icon->GetSceneObject()->GetComponent<eng::Image>()->SetRaycastTarget(false);
  // A label over it that takes no hits either.
  eng::LayoutRect* caption = ui_test_tree::Stretched(canvas->GetSceneObject(), "Caption");
  caption->GetSceneObject()->AddComponent<eng::Label>()->SetRaycastTarget(false);
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_EQ(clicks, 1);
  // The button carries no recorder; an entry here could only come from the icon.
  EXPECT_TRUE(log.empty());
  // With hits on, the child takes the press; the click still bubbles up to the button,
  // because the child handles down but not click.
  icon->GetSceneObject()->GetComponent<eng::Image>()->SetRaycastTarget(true);
  // The recorder on the icon handles down and click alike, so the whole tap stays with the icon
  // and the button's count doesn't move.
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_EQ(clicks, 1) << "the child took the press, so the click went to it";
  EXPECT_EQ(log, (std::vector<std::string>{"Icon:enter", "Icon:down", "Icon:up", "Icon:click",
                                           "Icon:exit"}));
}

TEST_F(EventSystemTest, GroupsThatBlockNothingAndMasksLetNothingThrough) {
  int behind = 0;
  ButtonAt(canvas->GetSceneObject(), "Behind", {500, 1000}, &behind);
  eng::LayoutRect* panel = ui_test_tree::Stretched(canvas->GetSceneObject(), "Panel");
  auto* group = panel->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  // InGroup lies in front of the button at the same point. Taking its group out of the hits must
  // uncover the button, not just lose the tap.
  group->SetBlocksRaycasts(false);
  Target(panel->GetSceneObject(), "InGroup", {500, 1000}, {100, 100});
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(behind, 1);

  // A nested group that ignores its parents takes hits again.
  eng::LayoutRect* inner = ui_test_tree::Stretched(panel->GetSceneObject(), "Inner");
  // The new group blocks hits by default; ignoring its parents keeps the outer group's setting
  // from reaching its children.
  inner->GetSceneObject()->AddComponent<eng::CanvasGroup>()->SetIgnoreParentGroups(true);
  Target(inner->GetSceneObject(), "Reopened", {500, 1000}, {100, 100});
  ui_test_tree::Tap(driver, {500, 1000});
  // Entry 0 is the enter, so entry 1 is the press.
  EXPECT_EQ(log.at(1), "Reopened:down");
  log.clear();

  // A mask 100 × 100 round (200, 200) clips a child that sticks out of it.
  eng::LayoutRect* viewport = ui_test_tree::Rect(canvas->GetSceneObject(), "Viewport", {0, 0},
                                                 {0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100});
  viewport->GetSceneObject()->AddComponent<eng::RectMask>();
  // The row covers y 230 to 290 and the mask y 150 to 250. A tap at y 280 is on the row but
  // outside the mask; one at y 240 is inside both.
  eng::LayoutRect* row = Target(viewport->GetSceneObject(), "Row", {200, 260}, {100, 60});
  EXPECT_TRUE(eng::RectMask::IsVisible(*row));
  ui_test_tree::Tap(driver, {200, 280});
  EXPECT_TRUE(log.empty()) << "the part outside the mask takes no hits";
  ui_test_tree::Tap(driver, {200, 240});
  EXPECT_EQ(log.at(1), "Row:down");
  // Now covers y 370 to 430, wholly clear of the mask.
  row->SetPosition({200, 400, 0});
  EXPECT_FALSE(eng::RectMask::IsVisible(*row));
}

TEST_F(EventSystemTest, AShortMoveClicksALongOneDragsTheParentScrollView) {
  eng::LayoutRect* view = ui_test_tree::Rect(canvas->GetSceneObject(), "Scroll", {0, 0}, {0, 0},
                                             {0.5f, 0.5f}, {500, 1000}, {400, 800});
  // Gives the view a surface to hit besides the button.
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  eng::LayoutRect* content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 1}, {1, 1},
                                                {0.5f, 1}, {0, 0}, {0, 3000});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  int clicks = 0;
  // Covers y 1250 to 1350, within the view's 600 to 1400. It is a child of the content, so it
  // moves away when the content scrolls.
  ButtonAt(content->GetSceneObject(), "Item", {500, 1300}, &clicks);

  // The threshold is 10 pixels at 160 dpi and grows with the dpi.
  EXPECT_FLOAT_EQ(eng::EventSystem::Current()->EffectiveDragThreshold(), 10);
  // 8 pixels is under the threshold of 10, so the press stays a click and the content doesn't
  // move.
  ui_test_tree::Drag(driver, {500, 1300}, {500, 1308}, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);

  // 200 pixels of travel starts a drag, which the button doesn't handle, so it goes up to the
  // scroll view. The bound of 150 leaves room for movement spent on reaching the threshold.
  ui_test_tree::Drag(driver, {500, 1300}, {500, 1500}, 4);
  EXPECT_EQ(clicks, 1) << "a drag is not a click";
  EXPECT_GT(content->AnchoredPosition().y, 150);
  EXPECT_FALSE(scroll->IsDragging());

  // Leftover movement is stopped before the content is put back; the button must be at y 1300
  // again for the next press to meet it.
  scroll->StopMovement();
  content->SetAnchoredPosition({0, 0});
  eng::Screen::SetDpi(480);
  // 10 * 480 / 160 = 30.
  EXPECT_FLOAT_EQ(eng::EventSystem::Current()->EffectiveDragThreshold(), 30);
  ui_test_tree::Drag(driver, {500, 1300}, {500, 1320}, 2);
  EXPECT_EQ(clicks, 2) << "20 pixels is under the threshold at 480 dpi";
}

TEST_F(EventSystemTest, ButtonStatesTintItsGraphic) {
  int clicks = 0;
  eng::Button* button = ButtonAt(canvas->GetSceneObject(), "Button", {500, 1000}, &clicks);
  auto* image = button->GetSceneObject()->GetComponent<eng::Image>();
  driver.Tick();
  EXPECT_EQ(button->CurrentSelectionState(), eng::SelectionState::Normal);
  // The touch is injected by hand because a whole tap would also lift the finger, and the pressed
  // state could not be seen between the two.
  eng::Input::InjectTouch(0, eng::TouchPhase::Began, {500, 1000});
  driver.Tick();
  EXPECT_EQ(button->CurrentSelectionState(), eng::SelectionState::Pressed);
  EXPECT_EQ(image->TintColor(), button->Colors().pressedColor);
  eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {500, 1000});
  driver.Tick();
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  // Read without a tick in between: state and tint must follow the setter at once.
  EXPECT_EQ(button->CurrentSelectionState(), eng::SelectionState::Disabled);
  EXPECT_EQ(image->TintColor(), button->Colors().disabledColor);
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_EQ(clicks, 1);

  // A canvas group above that forbids interaction disables it too.
  button->SetInteractable(true);
  auto* group = canvas->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  group->SetInteractable(false);
  driver.Tick();
  EXPECT_EQ(button->CurrentSelectionState(), eng::SelectionState::Disabled);
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_EQ(clicks, 1);

  // The group is released before the switch to animation, so the trigger read below is that of an
  // enabled button.
  group->SetInteractable(true);
  button->SetTransition(eng::Selectable::Transition::Animation);
  driver.Tick();
  EXPECT_EQ(button->LastAnimationTrigger(), "Selected") << "the last press selected it";
  // With nothing selected and no finger down, Normal is the state that remains.
  eng::EventSystem::Current()->SetSelectedGameObject(nullptr);
  driver.Tick();
  EXPECT_EQ(button->LastAnimationTrigger(), "Normal");
}

TEST_F(EventSystemTest, CodeListenersComeAndGoApartFromTemplateOnes) {
  eng::UIEvent<> event;
  std::vector<std::string> calls;
  event.AddPersistentListener([&] { calls.push_back("template"); });
  // Kept as a named listener, because RemoveListener needs the same object to find it; the lambdas
  // added inline can only go with RemoveAllListeners.
  eng::UIEvent<>::Listener mine([&] { calls.push_back("code"); });
  event.AddListener(mine);
  // The exception must stay inside Invoke: it may neither reach the caller nor keep the listener
  // after it from running.
  event.AddListener([&] { throw std::runtime_error("listener failure"); });
  event.AddListener([&] { calls.push_back("after the failure"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "code", "after the failure"}));
  event.RemoveListener(mine);
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "after the failure"}));
  // Clears what code added; the persistent listener stays and is still counted below.
  event.RemoveAllListeners();
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
  EXPECT_EQ(event.GetPersistentEventCount(), 1);
}

TEST_F(EventSystemTest, ACopyKeepsTheTemplateWiringAndLeavesCodeListenersBehind) {
  std::vector<std::string> calls;
  eng::UIEvent<> original;
  original.AddPersistentListener([&] { calls.push_back("template"); });
  original.AddListener([&] { calls.push_back("code"); });
  eng::UIEvent<> copy(original);
  copy.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
  eng::UIEvent<> assigned;
  // Assignment has to drop the target's own code listener as well as leave the source's behind, so
  // neither "replaced" nor "code" may appear.
  assigned.AddListener([&] { calls.push_back("replaced"); });
  assigned = original;
  calls.clear();
  assigned.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
  calls.clear();
  // Copying must not have taken anything from the source.
  original.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "code"}));

  // A button cloned from a template clicks with the template's wiring only.
  auto* button = canvas->GetSceneObject()->AddComponent<eng::Button>();
  int templateClicks = 0;
  int codeClicks = 0;
  button->OnClick().AddPersistentListener([&] { ++templateClicks; });
  button->OnClick().AddListener([&] { ++codeClicks; });
  // Both listeners capture the counters by reference, so a call from the clone counts in the same
  // variables as one from the original.
  eng::SceneObject* clone = eng::Instantiate(button->GetSceneObject());
  // Invoked directly, so the result depends on the copied wiring and not on where the clone lies
  // on the screen.
  clone->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_EQ(templateClicks, 1);
  EXPECT_EQ(codeClicks, 0);
}

TEST_F(EventSystemTest, TogglesInAGroupKeepOneOn) {
  auto* group = canvas->GetSceneObject()->AddComponent<eng::ToggleGroup>();
  std::vector<eng::Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The centres are at x 100, 300 and 500 with a width of 100, so the toggles don't overlap and
    // a tap at x 300 is on the second.
    eng::LayoutRect* rect =
        ui_test_tree::Rect(canvas->GetSceneObject(), "T" + std::to_string(i), {0, 0}, {0, 0},
                           {0.5f, 0.5f}, {100.0f + 200.0f * i, 100}, {100, 100});
    rect->GetSceneObject()->AddComponent<eng::Image>();
    auto* toggle = rect->GetSceneObject()->AddComponent<eng::Toggle>();
    toggle->SetGroup(group);
    // The index is captured by value, since the loop variable is gone when the toggle changes.
    toggle->OnValueChanged().AddListener(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  driver.Tick();
  EXPECT_TRUE(toggles[0]->IsOn()) << "a group that cannot be all off turns the first on";
  // The automatic switch-on may have been logged; the order check below wants the tap's changes
  // alone.
  changes.clear();
  ui_test_tree::Tap(driver, {300, 100});
  // The old toggle goes off before the new one goes on, so a listener never hears two on at once.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  ui_test_tree::Tap(driver, {300, 100});
  EXPECT_TRUE(toggles[1]->IsOn()) << "the one on cannot be tapped off";
  // From here a tap on the toggle that is on may leave the group with none, which adds "1-".
  group->SetAllowSwitchOff(true);
  ui_test_tree::Tap(driver, {300, 100});
  EXPECT_FALSE(group->AnyTogglesOn());
  // Switches on silently, so the last line in the log is still the "1-" of the tap before.
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.back(), "1-");
}

TEST_F(EventSystemTest, SliderFollowsThePointerAndClampsToWholeNumbers) {
  // The track runs from x 300 to 700.
  eng::LayoutRect* track = ui_test_tree::Rect(canvas->GetSceneObject(), "Slider", {0, 0}, {0, 0},
                                              {0.5f, 0.5f}, {500, 500}, {400, 40});
  track->GetSceneObject()->AddComponent<eng::Image>();
  auto* slider = track->GetSceneObject()->AddComponent<eng::Slider>();
  eng::LayoutRect* fill = ui_test_tree::Stretched(track->GetSceneObject(), "Fill");
  slider->SetFillRect(fill);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
  // (400 - 300) / 400 = 0.25, which is 2.5 in the range 0 to 10. The fill's right anchor takes the
  // same share.
  ui_test_tree::Tap(driver, {400, 500});  // a quarter along
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
  slider->SetWholeNumbers(true);
  // Ends at (690 - 300) / 400 = 0.975, so 9.75 in the range, and whole numbers make it 10.
  ui_test_tree::Drag(driver, {400, 500}, {690, 500}, 3);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "past the end clamps";
  slider->SetDirection(eng::Slider::Direction::RightToLeft);
  // From the right end the share is (700 - 380) / 400 = 0.8, so 8.
  ui_test_tree::Tap(driver, {380, 500});  // a fifth from the left is four fifths from the right
  EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
  // Below the minimum, so it is stored as 0, and the listener hears the clamped 0 rather than the
  // -3 passed in.
  slider->SetValue(-3);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_EQ(values.back(), 0.0f);
}

// A dragged piece and the places it may be dropped on, logging what reaches them.
class DragPiece : public eng::Cloneable<DragPiece>,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler,
                  public eng::IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnBeginDrag(eng::PointerEventData&) override { log->push_back(Name() + ":begin"); }
  // Not logged, because the number of moves depends on the steps of the drag. The piece also stays
  // where it is, so it never covers the release point.
  void OnDrag(eng::PointerEventData&) override {}
  void OnEndDrag(eng::PointerEventData&) override { log->push_back(Name() + ":end"); }
};

class DropPlace : public eng::Cloneable<DropPlace>, public eng::IDropHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> action;
  void OnDrop(eng::PointerEventData& data) override {
    // Reads the dragged object through its handle, which may be empty, so the name is looked up
    // only when there is one.
    log->push_back(Name() + ":drop from " +
                   (data.pointerDrag.Get() ? data.pointerDrag.Get()->Name() : "none"));
    // The action is moved out of the member before it is called. It runs once, and it may destroy
    // this component: the function being run is then a temporary, not a member of the destroyed
    // object.
    if (action) std::exchange(action, nullptr)();
  }
};

TEST_F(EventSystemTest, AReleasedDragDropsOnTheNearestDropHandlerUnderThePointerBeforeItEnds) {
  struct Case {
    const char* name;
    Vector2 release;
    std::vector<std::string> events;
  };
  // Place covers x 400 to 600 and y 1400 to 1600. Its child covers x 700 to 900 beside it, so a
  // release at (800, 1500) hits the child alone and the drop has to climb to the parent. Plain
  // covers y 550 to 650 and has no handler on its way up.
  const Case cases[] = {
      {"on the place", {500, 1500}, {"Piece:begin", "Place:drop from Piece", "Piece:end"}},
      {"on a child of the place",
       {800, 1500},
       {"Piece:begin", "Place:drop from Piece", "Piece:end"}},
      {"on nothing", {100, 200}, {"Piece:begin", "Piece:end"}},
      {"on an element without a drop handler", {500, 600}, {"Piece:begin", "Piece:end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    eng::LayoutRect* piece = ui_test_tree::Rect(canvas->GetSceneObject(), "Piece", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {100, 100});
    piece->SetPosition(eng::Vector3(500, 1000, 0));
    piece->GetSceneObject()->AddComponent<eng::Image>();
    piece->GetSceneObject()->AddComponent<DragPiece>()->log = &log;
    eng::LayoutRect* place = ui_test_tree::Rect(canvas->GetSceneObject(), "Place", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {200, 200});
    place->SetPosition(eng::Vector3(500, 1500, 0));
    place->GetSceneObject()->AddComponent<eng::Image>();
    place->GetSceneObject()->AddComponent<DropPlace>()->log = &log;
    eng::LayoutRect* child = ui_test_tree::Rect(place->GetSceneObject(), "Child", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {200, 200});
    child->SetPosition(eng::Vector3(800, 1500, 0));
    child->GetSceneObject()->AddComponent<eng::Image>();
    eng::LayoutRect* plain = ui_test_tree::Rect(canvas->GetSceneObject(), "Plain", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {100, 100});
    plain->SetPosition(eng::Vector3(500, 600, 0));
    plain->GetSceneObject()->AddComponent<eng::Image>();
    ui_test_tree::Drag(driver, {500, 1000}, c.release, 4);
    EXPECT_EQ(log, c.events);
    // The child goes with its parent, so destroying it here too would touch a dead object. The
    // next case builds new pieces at the same points, so none of these may stay.
    for (eng::LayoutRect* r : {piece, place, plain}) eng::DestroyImmediate(r->GetSceneObject());
    driver.Tick();
  }
}

// A drop handler may destroy the dragged piece, or its own object: the piece that is gone
// gets no end, and nothing is touched after it went.
TEST_F(EventSystemTest, ADropHandlerThatDestroysTheDraggedPieceOrItselfEndsTheDragSafely) {
  for (bool destroy_piece : {true, false}) {
    SCOPED_TRACE(destroy_piece ? "destroys the piece" : "destroys itself");
    log.clear();
    eng::LayoutRect* piece = ui_test_tree::Rect(canvas->GetSceneObject(), "Piece", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {100, 100});
    piece->SetPosition(eng::Vector3(500, 1000, 0));
    piece->GetSceneObject()->AddComponent<eng::Image>();
    piece->GetSceneObject()->AddComponent<DragPiece>()->log = &log;
    eng::LayoutRect* place = ui_test_tree::Rect(canvas->GetSceneObject(), "Place", {0, 0}, {0, 0},
                                                {0.5f, 0.5f}, {0, 0}, {200, 200});
    place->SetPosition(eng::Vector3(500, 1500, 0));
    place->GetSceneObject()->AddComponent<eng::Image>();
    auto* drop = place->GetSceneObject()->AddComponent<DropPlace>();
    drop->log = &log;
    eng::SceneObject* victim = destroy_piece ? piece->GetSceneObject() : place->GetSceneObject();
    // The victim is captured by value, as the action runs later, from inside the drop.
    drop->action = [victim] { eng::DestroyImmediate(victim); };
    // Handles tell after the drag which object is gone; the raw pointers can't be asked.
    const eng::ObjPtr<eng::SceneObject> piece_alive(piece->GetSceneObject());
    const eng::ObjPtr<eng::SceneObject> place_alive(place->GetSceneObject());
    ui_test_tree::Drag(driver, {500, 1000}, {500, 1500}, 4);
    // The drop is sent before the end. A destroyed piece therefore never hears its end, while a
    // destroyed place doesn't keep the piece from hearing it.
    const std::vector<std::string> expected =
        destroy_piece
            ? std::vector<std::string>{"Piece:begin", "Place:drop from Piece"}
            : std::vector<std::string>{"Piece:begin", "Place:drop from Piece", "Piece:end"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(static_cast<bool>(piece_alive), !destroy_piece);
    EXPECT_EQ(static_cast<bool>(place_alive), destroy_piece);
    // Clears whichever object survived, leaving the canvas empty for the second pass.
    for (const auto& alive : {piece_alive, place_alive}) {
      if (alive) eng::DestroyImmediate(alive.Get());
    }
    driver.Tick();
  }
}

}  // namespace

// Runs an action from inside the event system's dispatch of a down or a click.
class Interrupter : public eng::Cloneable<Interrupter>,
                    public eng::IPointerDownHandler,
                    public eng::IPointerClickHandler {
 public:
  // Chooses the event in which the action runs; the other one is just logged.
  bool on_down = true;
  std::function<void()> action;
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(eng::PointerEventData&) override { Run(true, "down"); }
  void OnPointerClick(eng::PointerEventData&) override { Run(false, "click"); }

 private:
  void Run(bool down, const char* what) {
    log->push_back(what);
    // The action is taken out of the member before the call, so it runs once and the next tap
    // passes through untouched. It may destroy this component, so nothing may follow that uses a
    // member.
    if (down == on_down && action) std::exchange(action, nullptr)();
  }
};

// A handler may switch input off, or destroy what it sits on, while the event system is still
// working on that very event: it stops where it is, and a later tap starts afresh.
TEST_F(EventSystemTest, AHandlerThatStopsTheEventSystemOrDestroysItsObjectEndsTheDispatch) {
  enum class Act { DisableSystem, DeactivateSystemObject, DestroySystemObject, DestroyPressed };
  struct Case {
    const char* name;
    Act act;
    bool on_down;
    std::vector<std::string> events;  // what the interrupting object saw of the first tap
  };
  // An action in the down handler must keep the click from being sent, so those rows end at
  // "down". In the click handler both events have already arrived.
  const Case cases[] = {
      {"disable on click", Act::DisableSystem, false, {"down", "click"}},
      {"disable on down", Act::DisableSystem, true, {"down"}},
      {"deactivate on click", Act::DeactivateSystemObject, false, {"down", "click"}},
      {"deactivate on down", Act::DeactivateSystemObject, true, {"down"}},
      {"destroy system on down", Act::DestroySystemObject, true, {"down"}},
      {"destroy system on click", Act::DestroySystemObject, false, {"down", "click"}},
      {"destroy pressed on down", Act::DestroyPressed, true, {"down"}},
      {"destroy pressed on click", Act::DestroyPressed, false, {"down", "click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetched anew in each pass, because an earlier case may have destroyed the system and made
    // another.
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    eng::LayoutRect* rect = ui_test_tree::Rect(canvas->GetSceneObject(), "Modal", {0, 0}, {0, 0},
                                               {0.5f, 0.5f}, {0, 0}, {200, 100});
    rect->SetPosition(eng::Vector3(500, 1000, 0));
    rect->GetSceneObject()->AddComponent<eng::Image>();
    // Lives outside the interrupter, so it can still be read when the pressed object is gone.
    std::vector<std::string> seen;
    auto* interrupter = rect->GetSceneObject()->AddComponent<Interrupter>();
    interrupter->log = &seen;
    interrupter->on_down = c.on_down;
    eng::SceneObject* pressed = rect->GetSceneObject();
    // Tells at the end whether the object still has to be destroyed.
    const eng::ObjPtr<eng::SceneObject> alive_pressed(pressed);
    eng::SceneObject* system_object = events->GetSceneObject();
    switch (c.act) {
      case Act::DisableSystem:
        interrupter->action = [events] { events->SetEnabled(false); };
        break;
      case Act::DeactivateSystemObject:
        interrupter->action = [system_object] { system_object->SetActive(false); };
        break;
      case Act::DestroySystemObject:
        interrupter->action = [system_object] { eng::DestroyImmediate(system_object); };
        break;
      case Act::DestroyPressed:
        interrupter->action = [pressed] { eng::DestroyImmediate(pressed); };
        break;
    }
    ui_test_tree::Tap(driver, {500, 1000});
    EXPECT_EQ(seen, c.events);

    // Input comes back: the pointers the system held ended with it, a new tap is a whole one.
    if (c.act == Act::DisableSystem) events->SetEnabled(true);
    if (c.act == Act::DeactivateSystemObject) system_object->SetActive(true);
    if (c.act == Act::DestroySystemObject) ui_test_tree::MakeEventSystem();
    int clicks = 0;
    // Covers y 1350 to 1450, clear of the first object's 950 to 1050, so the two taps below can't
    // meet the same target.
    eng::Button* button = ButtonAt(canvas->GetSceneObject(), "Next", {500, 1400}, &clicks);
    seen.clear();
    ui_test_tree::Tap(driver, {500, 1000});
    ui_test_tree::Tap(driver, {500, 1400});
    EXPECT_EQ(clicks, 1);
    // The action is spent, so the same object now sees down and click. After DestroyPressed there
    // is nothing left at that point to hear the tap.
    const std::vector<std::string> whole_tap{"down", "click"};
    EXPECT_EQ(seen, c.act == Act::DestroyPressed ? std::vector<std::string>() : whole_tap);
    eng::DestroyImmediate(button->GetSceneObject());
    if (alive_pressed) eng::DestroyImmediate(alive_pressed.Get());
    driver.Tick();
  }
}

// A screen built by a template (or copied from a live one) and placed under a canvas takes the
// layout the canvas gives it: each piece sits where its anchors put it on the screen, so a tap
// at the call button reaches the button and not the stretched icon of the slot beside it.
TEST_F(EventSystemTest,
       AScreenMadeFromATemplateUnderACanvasTakesTheCanvasLayoutAndItsButtonsTakeTaps) {
  // Anchors are shares of the parent. On the 1000 by 2000 canvas the slot covers x 100 to 300 and
  // y 200 to 400, and the call button x 400 to 600 and y 40 to 160.
  const auto build = [this] {
    eng::SceneObject* root = eng::SceneObject::Create("Board");
    root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::LayoutRect* slot =
        ui_test_tree::Rect(root, "Slot", {0.1f, 0.1f}, {0.3f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::LayoutRect* call = ui_test_tree::Rect(root, "Call", {0.4f, 0.02f}, {0.6f, 0.08f},
                                               {0.5f, 0.5f}, {0, 0}, {0, 0});
    call->GetSceneObject()->AddComponent<eng::Image>();
    call->GetSceneObject()->AddComponent<Recorder>()->log = &log;
    // Drawn after the button: were the slot left where the builder made it (at the board's
    // centre while the board had no size), its icon would lie over the button.
    eng::LayoutRect* icon = ui_test_tree::Stretched(slot->GetSceneObject(), "Icon");
    icon->GetSceneObject()->AddComponent<eng::Image>();
    icon->GetSceneObject()->AddComponent<Recorder>()->log = &log;
    return root;
  };
  // The builder captures the fixture, so it has to leave the registry before the fixture is gone,
  // which the last line of the test sees to.
  eng::TemplateRegistry::Register("test/board", build);
  enum class Way { TemplateUnderTheCanvas, CopyUnderTheCanvas, TemplateMovedUnderTheCanvasLater };
  for (Way way : {Way::TemplateUnderTheCanvas, Way::CopyUnderTheCanvas,
                  Way::TemplateMovedUnderTheCanvasLater}) {
    SCOPED_TRACE(static_cast<int>(way));
    eng::SceneObject* board = nullptr;
    eng::SceneObject* original = nullptr;
    switch (way) {
      case Way::TemplateUnderTheCanvas:
        board = eng::Instantiate("test/board", canvas->GetSceneObject());
        break;
      case Way::CopyUnderTheCanvas:
        // Built with no canvas above it, so the copy has to take its size from its new parent
        // rather than from the source.
        original = build();
        board = eng::Instantiate(original, canvas->GetSceneObject());
        break;
      case Way::TemplateMovedUnderTheCanvasLater:
        // Made without a parent first: the layout has to be worked out again when the canvas
        // becomes its parent.
        board = eng::Instantiate("test/board");
        board->SetParent(canvas->GetSceneObject(), false);
        break;
    }
    ASSERT_NE(board, nullptr);
    // Corner 0 is the lower left and corner 2 the upper right. They are read before a frame has
    // run, so the layout must be right as soon as the board is in place.
    const auto corners = eng::LayoutRect::Of(board->Find("Slot/Icon"))->WorldCorners();
    EXPECT_NEAR(corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[0].y, 200, 1e-3f);
    EXPECT_NEAR(corners[2].x, 300, 1e-3f);
    EXPECT_NEAR(corners[2].y, 400, 1e-3f);
    driver.Tick();
    log.clear();
    ui_test_tree::Tap(driver, {500, 100});
    ui_test_tree::Tap(driver, {200, 300});
    // The first tap is inside the call button and the second inside the icon. Either one reaching
    // the wrong piece, or both pieces, would change the list.
    EXPECT_EQ(log, (std::vector<std::string>{"Call:enter", "Call:down", "Call:up", "Call:click",
                                             "Call:exit", "Icon:enter", "Icon:down", "Icon:up",
                                             "Icon:click", "Icon:exit"}));
    // Removed in each pass, or the next board would lie over this one.
    eng::DestroyImmediate(board);
    if (original) eng::DestroyImmediate(original);
  }
  eng::TemplateRegistry::Unregister("test/board");
}
