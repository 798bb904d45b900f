// The header over real engine objects, one elements view per layout: the fields shared across
// the width, the buttons following handedness, the stats fold, the content modes, heights and
// screen-point blocking, showing and hiding over several layouts, the floating buttons, the
// objective content and the section arrow, and headers destroyed from inside their callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_toggleable_container.h"
#include "meta/shell/ui/controller_zvm_header.h"

namespace controller_zvm_header_layout_test {

using KVX::KVXHandedness;
using KVX::KVXLayout;
using ZVM::Shell::Arrow_ZVM_Header;
using ZVM::Shell::Controller_ZVM_Header;
using ZVM::Shell::Elements_ZVM_Header;
using ZVM::Shell::Field_ZVM_Header;
using Button = Controller_ZVM_Header::HeaderButton;
using Mode = Controller_ZVM_Header::HeaderContentMode;
using D = KVXLayout::LayoutDevices;
using O = KVXLayout::LayoutOrientations;
using H = eng::HorizontalTextAlignment;
using V = eng::VerticalTextAlignment;

// The aspect ratio stays at Any, so two layouts made here can differ only in device and
// orientation.
KVXLayout Layout(D device, O orientation) {
  return KVXLayout(device, orientation, KVXLayout::LayoutAspectRatios::Any);
}

// Makes a child of the parent and gives it a rectangle in one step. With both anchors on one point
// the size is the rectangle's own; with stretched anchors it is added to the anchored span, so
// anchors {0, 0} to {1, 1} with size {0, 0} fill the parent. The scene object owns the result, and
// callers just borrow the pointer.
eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name, eng::Vector2 anchorMin,
                      eng::Vector2 anchorMax, eng::Vector2 pivot, eng::Vector2 position,
                      eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout(anchorMin, anchorMax, pivot, position, size);
  return rect;
}

// A game's objective strip that records the calls the header passes it.
class ObjectiveStrip
    : public eng::Cloneable<ObjectiveStrip, ZVM::Objectives::Elements_ZVM_Objective_Header> {
 public:
  void ConfigureObjectiveDisplay(const ZVM::Objectives::Goal_ZVM_Objective*,
                                 bool achieved) override {
    calls.push_back(std::string("Configure(") + (achieved ? "achieved" : "open") + ")");
  }
  void UpdateObjectiveProgressDisplay(const ZVM::Objectives::Goal_ZVM_Objective*) override {
    calls.push_back("UpdateProgress");
  }
  // The flag is not recorded, so a test sees that the call arrived but not with which value.
  void SetObjectiveDisplayAchievedState(bool) override { calls.push_back("SetAchieved"); }
  void SetObjectiveDecorationImages(const eng::SpritePtr&, const eng::SpritePtr&) override {
    calls.push_back("SetImages");
  }
  void SetObjectiveDecorationColors(const eng::Color&, const eng::Color&) override {
    calls.push_back("SetColors");
  }
  void SetObjectiveContainerVisibility(bool visible) override {
    calls.push_back(std::string("SetVisibility(") + (visible ? "1" : "0") + ")");
  }
  void ResetObjectiveContainerState() override { calls.push_back("Reset"); }
  void PrepareForObjectiveIntroAnimation() override { calls.push_back("PrepareIntro"); }
  void PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer, float reduce) override {
    // The factor is logged as a rounded whole percentage, which keeps float formatting out of the
    // comparison: 0.5 gives "PlayIntro(dimmer, 50)".
    calls.push_back(std::string("PlayIntro(") + (dimmer != nullptr ? "dimmer" : "none") + ", " +
                    std::to_string(static_cast<int>(std::lround(reduce * 100))) + ")");
  }
  void PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer*, Action onComplete) override {
    calls.push_back("PlayComplete");
    // Completes inside the call, with no sequence to wait for. The callback may destroy the header
    // and this strip with it, so it has to stay the last statement and the call has to be recorded
    // before it.
    if (onComplete) onComplete();
  }
  void CleanUpObjectiveAnimationSequence(bool isUndoCancel, bool callOnComplete) override {
    // The undo flag comes first and the call-on-complete flag second, so "CleanUp(0, 0)" means
    // neither was set.
    calls.push_back(std::string("CleanUp(") + (isUndoCancel ? "1" : "0") + ", " +
                    (callOnComplete ? "1" : "0") + ")");
  }
  bool IsTweenSequencePlaying() const override { return playing; }
  float GetHeight() const override { return height; }
  void HandleScreenSizeChanged(const KVXLayout&, Action onChanged) override {
    calls.push_back("ScreenSizeChanged");
    // Reporting back at once lets a test see the header view's layout hook run within the same
    // call.
    if (onChanged) onChanged();
  }

  // Calls in order of arrival since the strip was made, so tests clear the list before the calls
  // they want to compare.
  std::vector<std::string> calls;
  // Higher than the tallest side button (120), so the strip decides the header's height as soon as
  // it counts.
  float height = 150.0f;
  // Set by hand from a test; playing an animation on this strip does not change it.
  bool playing = false;
};

// A game's header view that counts its objective-layout hook.
class CountingElements : public eng::Cloneable<CountingElements, Elements_ZVM_Header> {
 public:
  void OnObjectiveLayoutChanged() override { ++objectiveLayoutChanges; }
  int objectiveLayoutChanges = 0;
};

// The button is centred in its slot, so its local position starts at the origin, which SlotOf
// relies on. Its height may exceed the slot's 80. The image becomes the target graphic, and that
// is where the sprite test looks for the new sprite.
eng::Button* MakeButton(eng::LayoutRect* slot, const std::string& name, float height) {
  eng::LayoutRect* rect = Rect(slot->GetSceneObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f},
                               {0.5f, 0.5f}, {0, 0}, {80, height});
  auto* image = rect->GetSceneObject()->AddComponent<eng::Image>();
  auto* button = rect->GetSceneObject()->AddComponent<eng::Button>();
  button->SetTargetGraphic(image);
  return button;
}

// Describes one layout's template. The defaults give a phone portrait view with a toggle container
// and the recording strip; progressionStrip has an effect only while objective is true.
struct HeaderOptions {
  KVXLayout layout = Layout(D::Phone, O::Portrait);
  bool headerToggle = true;
  bool objective = true;
  // The progression's own strip, with a container, in place of the recording one.
  bool progressionStrip = false;
};

// A header view template under an inactive holder, as loaded from its asset: a 100-high
// background, a 90-high size rectangle, the stats, the four slots with their buttons (side
// buttons 120 and 110 high, mid buttons 200), the floating container and the objective strip.
Elements_ZVM_Header* MakeHeaderTemplate(const HeaderOptions& options) {
  // The returned view is the template, not what the header displays. Tests that want to change or
  // check a live view must take it from HeaderScene's Shown() or Views().
  eng::SceneObject* holder = eng::SceneObject::Create("HeaderTemplates");
  // Switched off before anything is added, so the whole template is built under an inactive
  // parent.
  holder->SetActive(false);
  eng::LayoutRect* view = Rect(holder, "Header", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  eng::SceneObject* object = view->GetSceneObject();
  auto* elements = object->AddComponent<CountingElements>();
  elements->_layoutType = options.layout;
  // From three visible fields on, the name stands above the value; with one or two they stand side
  // by side.
  elements->visibleLabelsForVerticalTextLayout = 3;
  // Half of this goes to each side of a field, which gives the label offsets of 10 and -10
  // expected below.
  elements->horizontalSpacing = 20.0f;
  elements->labelHorizontalValueSpacing = 6.0f;
  // The share of a field's width given to the name when two fields stand side by side. A single
  // field is split at 0.5 instead, so 0.4 shows up only from the second field on.
  elements->labelToValueHorizontal = 0.4f;
  // Measured from the top: the name takes the upper 0.45 and the value the rest, so the two meet
  // at anchor 1 - 0.45 = 0.55.
  elements->labelToValueVertical = 0.45f;
  // Moves the third field sideways while the labels are horizontal. With the threshold of 3 above
  // that never happens, so the test for it raises the threshold first.
  elements->secondToThirdHorizontalFudgeSpacing = 7.0f;

  eng::LayoutRect* background =
      Rect(object, "Background", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  elements->bannerBG = background->GetSceneObject()->AddComponent<eng::Image>();
  // Kept lower than the background, so a height of 100 can come only from the background and not
  // from this rectangle.
  elements->sizeTransform = Rect(object, "Size", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 90});
  eng::LayoutRect* stats = Rect(object, "Stats", {0, 0.9f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  elements->statsContainer = stats;
  auto* statsToggle = stats->GetSceneObject()->AddComponent<KVX::KVXToggleableContainer>();
  statsToggle->hideParameters.localPivot = KVX::PivotPreset::BottomCenter;
  statsToggle->hideParameters.targetPivot = KVX::PivotPreset::TopCenter;
  elements->statsToggleContainer = statsToggle;
  elements->floatingButtonsContainer =
      Rect(object, "Floating", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});

  // The side slots mirror each other in anchor (0.05 and 0.95) and in offset (4 and -4), so a swap
  // that moved the anchors but forgot the offsets would show.
  elements->leftButtonPosition =
      Rect(object, "LeftSlot", {0.05f, 0.95f}, {0.05f, 0.95f}, {0.5f, 0.5f}, {4, 0}, {80, 80});
  elements->rightButtonPosition =
      Rect(object, "RightSlot", {0.95f, 0.95f}, {0.95f, 0.95f}, {0.5f, 0.5f}, {-4, 0}, {80, 80});
  elements->midLeftButtonPosition =
      Rect(object, "MidLeftSlot", {0.3f, 0.95f}, {0.3f, 0.95f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
  elements->midRightButtonPosition =
      Rect(object, "MidRightSlot", {0.7f, 0.95f}, {0.7f, 0.95f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
  // The heights all differ from the background's 100 and the two side buttons differ from each
  // other, so each result of GetHeight points to one source. The mid buttons are the tallest,
  // which makes it plain if they were ever counted.
  elements->leftButton = MakeButton(elements->leftButtonPosition.Get(), "LeftButton", 120);
  elements->rightButton = MakeButton(elements->rightButtonPosition.Get(), "RightButton", 110);
  elements->midLeftButton = MakeButton(elements->midLeftButtonPosition.Get(), "MidLeftButton", 200);
  elements->midRightButton =
      MakeButton(elements->midRightButtonPosition.Get(), "MidRightButton", 200);

  if (options.objective) {
    eng::LayoutRect* strip = Rect(object, "Objective", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150});
    // Both kinds of strip go into the same pointer, so the header drives them alike; only the
    // tests know which one they get. StripOf finds nothing when the progression's own strip is
    // used.
    if (options.progressionStrip) {
      auto* own =
          strip->GetSceneObject()->AddComponent<ZVM::Objectives::Elements_ZVM_Objective_Header>();
      own->objectiveContainer =
          Rect(strip->GetSceneObject(), "Container", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      elements->objectiveHeaderElements = own;
    } else {
      elements->objectiveHeaderElements = strip->GetSceneObject()->AddComponent<ObjectiveStrip>();
    }
  }
  // Without this container the view has nothing to slide when the header shows or hides, a case
  // the visibility test needs.
  if (options.headerToggle) {
    auto* toggle = object->AddComponent<KVX::KVXToggleableContainer>();
    toggle->hideParameters.localPivot = KVX::PivotPreset::BottomCenter;
    toggle->hideParameters.targetPivot = KVX::PivotPreset::TopCenter;
    elements->headerToggleContainer = toggle;
  }

  // The field template sits beside the view and not inside it, so a copied view brings no spare
  // field among its children.
  eng::LayoutRect* fieldRect = Rect(holder, "Field", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* field = fieldRect->GetSceneObject()->AddComponent<Field_ZVM_Header>();
  // Both labels start out filling the field with no offsets, so the placements checked later must
  // come from the layout code and not from the template.
  field->nameLabel =
      Rect(fieldRect->GetSceneObject(), "Name", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
          ->GetSceneObject()
          ->AddComponent<eng::Label>();
  field->valueLabel =
      Rect(fieldRect->GetSceneObject(), "Value", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
          ->GetSceneObject()
          ->AddComponent<eng::Label>();
  elements->fieldTemplate = field;
  return elements;
}

struct HeaderScene {
  // The default is a single phone portrait layout. Passing several options gives the header one
  // view for each.
  explicit HeaderScene(std::vector<HeaderOptions> layouts = {HeaderOptions{}}) {
    eng::SceneObject* object = eng::SceneObject::Create("HeaderController", scene.canvas);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    header = object->AddComponent<Controller_ZVM_Header>();
    // The dimmer and the layout templates have to be in place before Init, after which Shown() and
    // Views() have something to return.
    header->_dimmer = scene.dimmer;
    for (const HeaderOptions& options : layouts)
      header->layoutPrefabs.emplace_back(MakeHeaderTemplate(options));
    header->Init(KVX::KVXUIManager::currentLayout, Layout(D::Phone, O::Any));
  }
  // The timers stand outside the canvas and are destroyed by hand, so the manager does not live on
  // into the next test. The body runs before the members are destroyed, so the scene is still
  // there at this point.
  ~HeaderScene() { eng::DestroyImmediate(timersObject); }
  // Null when nothing is displayed. The header is a raw pointer, so this must not be called once a
  // test has destroyed it.
  Elements_ZVM_Header* Shown() const {
    return dynamic_cast<Elements_ZVM_Header*>(header->currentlyDisplayedElement());
  }
  // Returns displayed and hidden views alike, in the order the header holds them. Tests tell them
  // apart by orientation or by comparing with Shown(), not by index.
  std::vector<Elements_ZVM_Header*> Views() const {
    std::vector<Elements_ZVM_Header*> views;
    for (const auto& entry : header->GetInstancedLayouts())
      views.push_back(dynamic_cast<Elements_ZVM_Header*>(entry.Get()));
    return views;
  }
  // The tweens and the timers (a toggle container that need not move waits on a timer).
  void Run(float seconds) {
    // A frame of no length comes first, so animations started since the last frame are picked up
    // before any time is counted.
    scene.Frame(0.0f);
    // Rounded and not truncated, so a product that falls just under a whole number does not lose a
    // step: 0.3 s becomes 30 steps of 0.01 s.
    const int steps = static_cast<int>(std::lround(seconds * 100.0f));
    for (int i = 0; i < steps; ++i) {
      scene.Frame(0.01f);
      // The manager is looked up anew in each step and skipped if there is none. It advances by
      // the same 0.01 s as the scene, which keeps timers and tweens in step.
      if (KVX::KVXTimerManager* live = KVX::KVXTimerManager::instance().Get())
        live->DoUpdate({0.01f, 0.01f});
    }
  }

  // Members are built in this order: the scene must exist before the constructor body uses its
  // canvas and dimmer, and the timers object before the manager is added to it.
  view_test::Scene scene;
  eng::SceneObject* timersObject = eng::SceneObject::Create("Timers");
  KVX::KVXTimerManager* timers = timersObject->AddComponent<KVX::KVXTimerManager>();
  // Owned by its scene object. It dangles after a test destroys the header, so such tests watch it
  // through an ObjPtr.
  Controller_ZVM_Header* header = nullptr;
};

// Options not named here keep their defaults. Tests that need a variation change a copy.
const HeaderOptions kLandscape{Layout(D::Phone, O::Landscape)};

// Null for a view without a strip or with the progression's own. Callers use the result unchecked,
// so it suits only views built with the recording strip.
ObjectiveStrip* StripOf(const Elements_ZVM_Header* view) {
  return dynamic_cast<ObjectiveStrip*>(view->objectiveHeaderElements.Get());
}

eng::LayoutRect* RectOf(const eng::Component* component) {
  return eng::LayoutRect::Of(component->GetSceneObject());
}

// A label's placement: anchors, offsets and alignment.
struct Placement {
  // Offsets are measured from the matching anchor: a minimum of 10 starts the label 10 inside its
  // left anchor, and a maximum of -6 ends it 6 short of the right one.
  eng::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
  H horizontal;
  V vertical;
};

void ExpectLabel(const eng::Label* label, const Placement& expected) {
  const eng::LayoutRect* rect = RectOf(label);
  EXPECT_EQ(rect->AnchorMin(), expected.anchorMin);
  EXPECT_EQ(rect->AnchorMax(), expected.anchorMax);
  EXPECT_EQ(rect->OffsetMin(), expected.offsetMin);
  EXPECT_EQ(rect->OffsetMax(), expected.offsetMax);
  EXPECT_EQ(label->HorizontalAlignment(), expected.horizontal);
  EXPECT_EQ(label->VerticalAlignment(), expected.vertical);
}

// Field i of n spans i/n to (i+1)/n of the stats across, and the whole height.
void ExpectSpan(const Field_ZVM_Header* field, int i, int n, float shift = 0.0f) {
  const eng::LayoutRect* rect = RectOf(field);
  // Compared with a tolerance because shares such as 1/3 have no exact float value.
  EXPECT_NEAR(rect->AnchorMin().x, static_cast<float>(i) / static_cast<float>(n), 1e-6f);
  EXPECT_NEAR(rect->AnchorMax().x, static_cast<float>(i + 1) / static_cast<float>(n), 1e-6f);
  EXPECT_EQ(rect->AnchorMin().y, 0.0f);
  EXPECT_EQ(rect->AnchorMax().y, 1.0f);
  // The same shift on both offsets means the field has moved without changing its width.
  EXPECT_EQ(rect->OffsetMin(), eng::Vector2(shift, 0));
  EXPECT_EQ(rect->OffsetMax(), eng::Vector2(shift, 0));
}

// Grows the header from one field to three and checks both layouts after each step, so the view
// that is not displayed is shown to be kept up to date too. One field splits at 0.5, two at 0.4,
// and three stack name over value.
TEST(ControllerZVMHeaderLayoutTest, FieldsShareTheWidthAndSwitchToTheVerticalLayoutAtThree) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  // Spacing 20 keeps the labels 10 from the field's sides.
  const Placement name05{{0, 0}, {0.5f, 1}, {10, 0}, {-6, 0}, H::Right, V::Middle};
  const Placement value05{{0.5f, 0}, {1, 1}, {0, 0}, {-10, 0}, H::Left, V::Middle};
  const Placement name04{{0, 0}, {0.4f, 1}, {10, 0}, {-6, 0}, H::Right, V::Middle};
  const Placement value04{{0.4f, 0}, {1, 1}, {0, 0}, {-10, 0}, H::Left, V::Middle};
  // The name is aligned to the bottom of the upper part and the value to the top of the lower
  // part, so the two texts meet at the 0.55 line.
  const Placement nameVertical{{0, 0.55f}, {1, 1}, {10, 0}, {-10, 0}, H::Center, V::Bottom};
  const Placement valueVertical{{0, 0}, {1, 0.55f}, {10, 0}, {-10, 0}, H::Center, V::Top};

  s.header->AddField(7, "Score", "120");
  for (Elements_ZVM_Header* view : s.Views()) {
    SCOPED_TRACE(static_cast<int>(view->layoutType().orientation));
    ASSERT_EQ(view->fields.size(), 1u);
    Field_ZVM_Header* field = view->GetField(7);
    EXPECT_EQ(field->GetSceneObject()->Parent(), view->statsContainer->GetSceneObject());
    EXPECT_EQ(field->nameLabel->Text(), "Score");
    EXPECT_EQ(field->valueLabel->Text(), "120");
    ExpectSpan(field, 0, 1);
    ExpectLabel(field->nameLabel.Get(), name05);
    ExpectLabel(field->valueLabel.Get(), value05);
  }
  s.header->AddField(8, "Time", "0:30");
  s.header->AddField(7, "Again", "0");  // the same id again: ignored
  for (Elements_ZVM_Header* view : s.Views()) {
    ASSERT_EQ(view->fields.size(), 2u);
    EXPECT_EQ(view->GetField(7)->nameLabel->Text(), "Score");
    for (int i = 0; i < 2; ++i) {
      // Fields are kept in the order they were added, so the index is also the field's place
      // across the width.
      const Field_ZVM_Header* field = view->fields[static_cast<std::size_t>(i)].Get();
      ExpectSpan(field, i, 2);
      ExpectLabel(field->nameLabel.Get(), name04);
      ExpectLabel(field->valueLabel.Get(), value04);
    }
  }
  s.header->AddField(9, "Moves", "3");
  s.header->SetFieldValue(9, "4");
  // An unknown id is ignored: no field is made for it, which the null from GetField confirms.
  s.header->SetFieldValue(42, "never added");
  for (Elements_ZVM_Header* view : s.Views()) {
    ASSERT_EQ(view->fields.size(), 3u);
    EXPECT_EQ(view->GetField(9)->valueLabel->Text(), "4");
    EXPECT_EQ(view->GetField(42), nullptr);
    for (int i = 0; i < 3; ++i) {
      const Field_ZVM_Header* field = view->fields[static_cast<std::size_t>(i)].Get();
      ExpectSpan(field, i, 3);
      ExpectLabel(field->nameLabel.Get(), nameVertical);
      ExpectLabel(field->valueLabel.Get(), valueVertical);
    }
  }
}

TEST(ControllerZVMHeaderLayoutTest,
     TheThirdHorizontalFieldIsShiftedAndManualFieldsKeepTheirLabels) {
  HeaderScene s;
  Elements_ZVM_Header* view = s.Shown();
  // With the threshold at 4 three fields stay horizontal, the one arrangement in which the third
  // is shifted.
  view->visibleLabelsForVerticalTextLayout = 4;
  s.header->AddField(1, "A", "1");
  s.header->AddField(2, "B", "2");
  // Set after the field exists and before the next AddField, because that call lays out all fields
  // again and would otherwise place this one's labels.
  view->GetField(2)->hasManualLayout = true;
  eng::LayoutRect* manualName = RectOf(view->GetField(2)->nameLabel.Get());
  manualName->SetAnchorMax({0.25f, 0.75f});
  s.header->AddField(3, "C", "3");
  ExpectSpan(view->GetField(1), 0, 3);
  // A manual layout covers the labels alone; the field itself still takes its share of the width.
  ExpectSpan(view->GetField(2), 1, 3);
  // Spans 2/3 to 1 like any third field, then moves by the 7 set in the template.
  ExpectSpan(view->GetField(3), 2, 3, 7.0f);
  EXPECT_EQ(manualName->AnchorMax(), eng::Vector2(0.25f, 0.75f));
  // Below 0 the fields are not laid out at all.
  view->visibleLabelsForVerticalTextLayout = -1;
  s.header->AddField(4, "D", "4");
  // Four fields laid out again would leave this one the span 0 to 1/4. That it still ends at 1/3
  // shows the layout was skipped.
  ExpectSpan(view->GetField(1), 0, 3);
}

TEST(ControllerZVMHeaderLayoutTest, HidingAFieldReSharesTheWidthAndHidingItAgainChangesNothing) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  for (int id = 1; id <= 3; ++id) s.header->AddField(id, "F" + std::to_string(id), "0");
  s.header->SetFieldVisibility(2, false);
  for (Elements_ZVM_Header* view : s.Views()) {
    EXPECT_FALSE(view->GetField(2)->isVisible());
    // The hidden field no longer counts: field 1 takes 0 to 1/2 and field 3, now second of two,
    // takes 1/2 to 1. Two visible fields are also below the threshold, so the labels go back to
    // standing side by side.
    ExpectSpan(view->GetField(1), 0, 2);
    ExpectSpan(view->GetField(3), 1, 2);
    ExpectLabel(view->GetField(3)->nameLabel.Get(),
                {{0, 0}, {0.4f, 1}, {10, 0}, {-6, 0}, H::Right, V::Middle});
  }
  // Moved by hand: a second hide must not lay the fields out again.
  eng::LayoutRect* first = RectOf(s.Shown()->GetField(1));
  first->SetAnchorMin({0.1f, 0});
  s.header->SetFieldVisibility(2, false);
  // A new layout would have put this anchor back to 0, so 0.1 proves that none took place.
  EXPECT_EQ(first->AnchorMin(), eng::Vector2(0.1f, 0));
  s.header->SetFieldVisibility(2, true);
  for (int i = 1; i <= 3; ++i) ExpectSpan(s.Shown()->GetField(i), i - 1, 3);
}

// Which slot each button sits in, by the slot's name, and whether it sits at the slot's origin.
std::string SlotOf(const eng::Button* button) {
  const eng::Vector3& at = button->GetTransform()->LocalPosition();
  // A button moved to another slot while keeping its place on screen would have a local position
  // other than zero. The suffix then makes the name comparison fail, so parent and position are
  // checked in one string.
  const bool origin = std::fabs(at.x) < 1e-4f && std::fabs(at.y) < 1e-4f;
  return button->GetSceneObject()->Parent()->Name() + (origin ? "" : " (off origin)");
}

// The steps build on each other: handedness and visibility carry over from one to the next, so
// their order matters.
TEST(ControllerZVMHeaderLayoutTest, SideButtonsFollowHandednessAndAHiddenLeftButtonGivesUpItsSlot) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  struct Step {
    const char* name;
    std::function<void(Controller_ZVM_Header*)> action;
    const char *left, *right, *midLeft, *midRight;
  };
  // The side buttons trade slots when exactly one of two things holds: the player is left-handed,
  // or the left button is hidden. Both together cancel out, as in the third step. The mid buttons
  // ignore handedness and depend only on whether the mid-left one is shown.
  const Step steps[] = {
      {"right-handed", [](Controller_ZVM_Header*) {}, "LeftSlot", "RightSlot", "MidRightSlot",
       "MidLeftSlot"},
      {"left-handed",
       [](Controller_ZVM_Header* h) { h->HandleHandednessChanged(KVXHandedness::Left); },
       "RightSlot", "LeftSlot", "MidRightSlot", "MidLeftSlot"},
      {"left-handed, left hidden",
       [](Controller_ZVM_Header* h) { h->SetButtonVisible(Button::Left, false); }, "LeftSlot",
       "RightSlot", "MidRightSlot", "MidLeftSlot"},
      {"left-handed, mid-left hidden",
       [](Controller_ZVM_Header* h) { h->SetButtonVisible(Button::MidLeft, false); }, "LeftSlot",
       "RightSlot", "MidLeftSlot", "MidRightSlot"},
      {"right-handed, left shown",
       [](Controller_ZVM_Header* h) {
         // Coming from left-handed with the left button hidden, the first call alone would swap
         // the side slots, and the second swaps them back.
         h->HandleHandednessChanged(KVXHandedness::Right);
         h->SetButtonVisible(Button::Left, true);
       },
       "LeftSlot", "RightSlot", "MidLeftSlot", "MidRightSlot"},
      {"right-handed, left hidden",
       [](Controller_ZVM_Header* h) { h->SetButtonVisible(Button::Left, false); }, "RightSlot",
       "LeftSlot", "MidLeftSlot", "MidRightSlot"},
  };
  // The shell's slots: a shown mid-left button takes the mid-right slot (see
  // UpdateButtonPositions).
  s.header->SetButtonVisible(Button::MidLeft, true);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.action(s.header);
    for (Elements_ZVM_Header* view : s.Views()) {
      EXPECT_EQ(SlotOf(view->leftButton.Get()), step.left);
      EXPECT_EQ(SlotOf(view->rightButton.Get()), step.right);
      EXPECT_EQ(SlotOf(view->midLeftButton.Get()), step.midLeft);
      EXPECT_EQ(SlotOf(view->midRightButton.Get()), step.midRight);
    }
  }
}

TEST(ControllerZVMHeaderLayoutTest, ButtonsStayInTheirSlotsWhenTheyDoNotSwapWithHandedness) {
  HeaderScene s;
  Elements_ZVM_Header* view = s.Shown();
  // The setting belongs to the view and is changed after Init, so the two calls below are the ones
  // that have to respect it.
  view->buttonsSwapWithHandedness = false;
  s.header->HandleHandednessChanged(KVXHandedness::Left);
  s.header->SetButtonVisible(Button::Left, false);
  EXPECT_EQ(SlotOf(view->leftButton.Get()), "LeftSlot");
  EXPECT_EQ(SlotOf(view->rightButton.Get()), "RightSlot");
  // The new handedness is still remembered, though no button moves for it.
  EXPECT_EQ(view->currentHandedness, KVXHandedness::Left);
}

TEST(ControllerZVMHeaderLayoutTest,
     ButtonCallbacksSpritesBadgesAndInteractabilityReachEveryLayout) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  int first = 0, second = 0;
  s.header->SetButtonCallback(Button::Right, [&] { ++first; });
  // Setting a callback replaces the earlier one, so the first counter stays at 0 while the second
  // is raised once for each of the two layouts.
  s.header->SetButtonCallback(Button::Right, [&] { ++second; });
  const eng::SpritePtr sprite =
      eng::Sprite::Create(std::make_shared<eng::Texture2D>(8, 8), eng::Rect(0, 0, 8, 8));
  s.header->SetButtonSprite(Button::MidRight, sprite);
  eng::SceneObject* holder = eng::SceneObject::Create("BadgeTemplates");
  holder->SetActive(false);
  auto* badge = Rect(holder, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20})
                    ->GetSceneObject()
                    ->AddComponent<KVX::KVXBadge>();
  // One template serves both layouts: each view is later found to have a badge of its own under
  // its left button.
  s.header->AttachButtonBadge(Button::Left, badge);
  s.header->SetAllButtonsInteractable(false);
  for (Elements_ZVM_Header* view : s.Views()) {
    // Invoked on the event itself, so it runs although the buttons were made non-interactable just
    // above.
    view->rightButton->OnClick().Invoke();
    EXPECT_EQ(dynamic_cast<eng::Image*>(view->midRightButton->TargetGraphic())->GetSprite(),
              sprite);
    EXPECT_NE(view->leftButton->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true),
              nullptr);
    for (const eng::Button* button : {view->leftButton.Get(), view->rightButton.Get(),
                                      view->midLeftButton.Get(), view->midRightButton.Get()}) {
      EXPECT_FALSE(button->Interactable());
    }
  }
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  s.header->RemoveButtonBadge(Button::Left);
  // The badge is looked for only after a tick, as its removal need not be complete when the call
  // returns.
  s.scene.driver.Tick();
  EXPECT_EQ(s.Shown()->leftButton->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true),
            nullptr);
  // With several layouts present, GetButton answers for the displayed one.
  EXPECT_EQ(s.header->GetButton(Button::MidLeft), s.Shown()->midLeftButton.Get());
}

TEST(ControllerZVMHeaderLayoutTest, AnInvalidButtonIsLoggedAndIgnored) {
  HeaderScene s;
  // The capture must exist before the call that logs.
  eng::LogCapture log;
  const auto invalid = static_cast<Button>(9);
  EXPECT_EQ(s.header->GetButton(invalid), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Tried to get an invalid header button: 9."));
  // The header must neither fall back to some real button nor crash on the missing one; the loop
  // below checks that both side buttons are still active.
  s.header->SetButtonVisible(invalid, false);
  s.header->SetButtonCallback(invalid, [] {});
  for (const eng::Button* button : {s.Shown()->leftButton.Get(), s.Shown()->rightButton.Get()}) {
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
  }
}

TEST(ControllerZVMHeaderLayoutTest, InitFoldsTheStatsAndALayoutChangeKeepsTheFold) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  for (Elements_ZVM_Header* view : s.Views()) {
    EXPECT_FALSE(view->toggleStatsVisible);
    // Folding and content mode are separate states: the stats can be folded away while their
    // object stays active because Stats is the selected content.
    EXPECT_FALSE(view->statsToggleContainer->isShowing());
    EXPECT_TRUE(
        view->statsContainer->GetSceneObject()->ActiveSelf());  // the stats content is selected
  }
  EXPECT_EQ(s.header->currentHeaderContentMode, Mode::Stats);
  s.header->HandleLayoutChanged(Layout(D::Phone, O::Landscape));
  EXPECT_EQ(s.Shown()->layoutType().orientation, O::Landscape);
  for (Elements_ZVM_Header* view : s.Views()) EXPECT_FALSE(view->statsToggleContainer->isShowing());
  // Repeats the layout change with the stats unfolded, so the first result cannot be mistaken for
  // a header that folds them on each change.
  s.header->SetStatsContainerVisiblity(true, false);
  s.header->HandleLayoutChanged(Layout(D::Phone, O::Portrait));
  for (Elements_ZVM_Header* view : s.Views()) {
    EXPECT_TRUE(view->toggleStatsVisible);
    EXPECT_TRUE(view->statsToggleContainer->isShowing());
  }
}

TEST(ControllerZVMHeaderLayoutTest, ObjectiveModeHidesTheStatsAndShowsTheObjectiveOnEveryLayout) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  // The mode is sent to all views, so a later layout change finds the right content already
  // chosen. The two contents exclude each other: one object is active while the other is not.
  s.header->SetHeaderContentMode(Mode::Objective);
  EXPECT_EQ(s.header->currentHeaderContentMode, Mode::Objective);
  for (Elements_ZVM_Header* view : s.Views()) {
    EXPECT_FALSE(view->statsContainer->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(view->objectiveHeaderElements->GetSceneObject()->ActiveSelf());
  }
  s.header->SetHeaderContentMode(Mode::Stats);
  for (Elements_ZVM_Header* view : s.Views()) {
    EXPECT_TRUE(view->statsContainer->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(view->objectiveHeaderElements->GetSceneObject()->ActiveSelf());
  }
}

TEST(ControllerZVMHeaderLayoutTest,
     TheHeightIgnoresTheMidButtonsAndCountsTheObjectiveOnlyWhenItShows) {
  HeaderScene s;
  Elements_ZVM_Header* view = s.Shown();
  // Stats content: the objective strip is inactive; the left button (120) is the highest.
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 120.0f);
  s.header->SetHeaderContentMode(Mode::Objective);
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 150.0f);
  // A strip of 20 is still counted but no longer the largest, so the left button's 120 wins again.
  StripOf(view)->height = 20.0f;
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 120.0f);
  // Taking away the largest part each time lets the next one show through: 120, then 110, then
  // 100. It also shows that missing buttons are skipped.
  eng::DestroyImmediate(view->leftButton->GetSceneObject());
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 110.0f);
  eng::DestroyImmediate(view->rightButton->GetSceneObject());
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 100.0f);  // the background; never the 200-high mid buttons
  EXPECT_FLOAT_EQ(s.header->GetWidth(), RectOf(view->bannerBG.Get())->Size().x);
  const eng::LayoutRect* rect = RectOf(view);
  // Each panel size is measured inward from a screen edge. Offsets at the top and right are
  // negative when the view is inset, so their sign is turned: an offset of -30 on the right counts
  // as 30.
  EXPECT_FLOAT_EQ(s.header->GetTopPanelSize(), 100.0f - rect->OffsetMax().y);
  EXPECT_FLOAT_EQ(s.header->GetLeftPanelSize(), rect->OffsetMin().x);
  EXPECT_FLOAT_EQ(s.header->GetRightPanelSize(), -rect->OffsetMax().x);
}

eng::Vector2 CentreOf(const eng::Component* component) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the pivot is.
  const auto corners = RectOf(component)->WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST(ControllerZVMHeaderLayoutTest, HiddenButtonsDoNotBlockTheScreen) {
  HeaderScene s;
  Elements_ZVM_Header* view = s.Shown();
  // Only the mid-right button stands outside the background; move it well below.
  RectOf(view->midRightButton.Get())->SetAnchoredPosition({0, -600});
  const eng::Vector2 button = CentreOf(view->midRightButton.Get());
  // The button is 200 high and reaches 100 below its centre, so a point 400 below is well clear of
  // it.
  const eng::Vector2 nothing(button.x, button.y - 400.0f);
  const eng::Camera* camera = s.scene.ui->GetUiCamera();
  EXPECT_TRUE(s.header->BlocksScreenPoint(CentreOf(view->bannerBG.Get()), camera));
  EXPECT_TRUE(s.header->BlocksScreenPoint(button, camera));
  EXPECT_FALSE(s.header->BlocksScreenPoint(nothing, camera));
  // The point was worked out while the button was shown, so the same spot is asked about before
  // and after hiding.
  s.header->SetButtonVisible(Button::MidRight, false);
  EXPECT_FALSE(s.header->BlocksScreenPoint(button, camera));
}

// One call starts a slide in each view, yet the caller must hear back once, and only when the last
// has finished. The cases cover sliding, switching at once, and a view that has no container to
// wait for.
TEST(ControllerZVMHeaderLayoutTest, ShowingAndHidingOverTwoLayoutsCallsBackOnce) {
  struct Case {
    const char* name;
    bool animated;
    bool secondHasToggle;
  };
  const Case cases[] = {
      {"animated", true, true},
      {"at once", false, true},
      {"animated, one layout without a container", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, since the shared constant must stay as it is for other tests.
    HeaderOptions landscape = kLandscape;
    landscape.headerToggle = c.secondHasToggle;
    HeaderScene s({HeaderOptions{}, landscape});
    ASSERT_EQ(s.Views().size(), 2u);
    int hidden = 0;
    s.header->SetVisibility(false, c.animated, [&] { ++hidden; });
    if (c.animated) {
      // Neither the call itself nor the first 0.1 s may report an animated hide. The 0.3 s that
      // follow bring the total to 0.4 s, past the 0.25 s slide.
      EXPECT_EQ(hidden, 0);
      s.Run(0.1f);
      EXPECT_EQ(hidden, 0);  // the slides take 0.25 s
    }
    s.Run(0.3f);
    EXPECT_EQ(hidden, 1);
    for (Elements_ZVM_Header* view : s.Views()) {
      // The third case has a view without a container, which has no showing state to check.
      if (view->headerToggleContainer) {
        EXPECT_FALSE(view->headerToggleContainer->isShowing());
      }
    }
    int shown = 0;
    s.header->SetVisibility(true, c.animated, [&] { ++shown; });
    s.Run(0.3f);
    EXPECT_EQ(shown, 1);
    // Showing again must not call the earlier hide's callback a second time.
    EXPECT_EQ(hidden, 1);
  }
  // Without a callback nothing is called, and a later call still reports once.
  HeaderScene s({HeaderOptions{}, kLandscape});
  // The hide is overtaken by the show before a single frame has run, so this also covers a slide
  // that is turned round at its start.
  s.header->SetVisibility(false, true, nullptr);
  int shown = 0;
  s.header->SetVisibility(true, true, [&] { ++shown; });
  s.Run(0.3f);
  EXPECT_EQ(shown, 1);
}

TEST(ControllerZVMHeaderLayoutTest, TheFloatingButtonsMoveAndTheControllerSaysSo) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  int repositioned = 0;
  s.header->onFloatingButtonRepositioned += rt::Delegate<void()>([&] { ++repositioned; });
  // The container takes the pivot for the preset, (0, 1) for the top left, and that point is then
  // placed at the given x and y.
  s.header->SetFloatingButtonPosition({120.0f, 340.0f, 9.0f}, KVX::PivotPreset::TopLeft);
  eng::LayoutRect* floating = s.Shown()->floatingButtonsContainer.Get();
  EXPECT_EQ(floating->Pivot(), eng::Vector2(0, 1));
  EXPECT_NEAR(floating->Position().x, 120.0f, 1e-3f);
  EXPECT_NEAR(floating->Position().y, 340.0f, 1e-3f);
  EXPECT_TRUE(floating->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(repositioned, 1);
  // Only the displayed layout moves; without a container the controller still says so.
  for (Elements_ZVM_Header* view : s.Views()) {
    if (view != s.Shown()) {
      EXPECT_EQ(view->floatingButtonsContainer->Pivot(), eng::Vector2(0.5f, 0.5f));
    }
  }
  eng::DestroyImmediate(floating->GetSceneObject());
  // The event is raised even though the displayed view no longer has a container, so listeners are
  // not left waiting: the count goes from 1 to 2.
  s.header->SetFloatingButtonPosition({0, 0, 0}, KVX::PivotPreset::MiddleCenter);
  EXPECT_EQ(repositioned, 2);
}

TEST(ControllerZVMHeaderLayoutTest, PortraitLayoutsMirrorTheirButtonSlots) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  Elements_ZVM_Header* portrait = nullptr;
  Elements_ZVM_Header* landscape = nullptr;
  // Sorts the views by orientation, so the checks do not depend on the order in which the header
  // holds them.
  for (Elements_ZVM_Header* view : s.Views()) {
    (view->layoutType().orientation == O::Portrait ? portrait : landscape) = view;
  }
  ASSERT_NE(portrait, nullptr);
  ASSERT_NE(landscape, nullptr);
  s.header->SwapPortraitButtonPositions();
  // Each pair of slots has exchanged both anchors and offsets: the left slot now has the right
  // one's 0.95 and -4. The landscape view keeps its own.
  EXPECT_EQ(portrait->leftButtonPosition->AnchorMin(), eng::Vector2(0.95f, 0.95f));
  EXPECT_EQ(portrait->leftButtonPosition->AnchoredPosition(), eng::Vector2(-4, 0));
  EXPECT_EQ(portrait->rightButtonPosition->AnchorMax(), eng::Vector2(0.05f, 0.95f));
  EXPECT_EQ(portrait->midLeftButtonPosition->AnchorMin(), eng::Vector2(0.7f, 0.95f));
  EXPECT_EQ(landscape->leftButtonPosition->AnchorMin(), eng::Vector2(0.05f, 0.95f));
  // A layout missing a side slot logs and moves nothing.
  eng::LogCapture log;
  eng::DestroyImmediate(portrait->rightButtonPosition->GetSceneObject());
  s.header->SwapPortraitButtonPositions();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "SwapHeaderButtonLocations: one or both buttons positions are null"));
  // Still at 0.95 from the first swap, so the failed second one did not leave the pair half moved.
  EXPECT_EQ(portrait->leftButtonPosition->AnchorMin(), eng::Vector2(0.95f, 0.95f));
}

TEST(ControllerZVMHeaderLayoutTest, ObjectiveCallsReachTheStripOfEveryLayoutOrOfTheDisplayedOne) {
  HeaderScene s({HeaderOptions{}, kLandscape});
  // Setting up the header may already have reached the strips, so their lists are emptied before
  // the calls under test.
  for (Elements_ZVM_Header* view : s.Views()) StripOf(view)->calls.clear();
  s.header->ConfigureObjectiveDisplay(nullptr, true);
  s.header->UpdateObjectiveProgressDisplay(nullptr);
  s.header->SetObjectiveDisplayAchievedState(false);
  s.header->SetObjectiveDecorationImages(nullptr, nullptr);
  s.header->SetObjectiveDecorationColors(eng::Color::White(), eng::Color::White());
  s.header->SetObjectiveContainerVisibility(true);
  s.header->ResetObjectiveContainerState();
  s.header->CleanUpObjectiveCompleteAnimation();
  // Nine entries for eight calls: cleaning up the completion animation first stops the sequence,
  // without calling its completion, and then resets the container.
  const std::vector<std::string> everyLayout = {
      "Configure(achieved)", "UpdateProgress", "SetAchieved",   "SetImages", "SetColors",
      "SetVisibility(1)",    "Reset",          "CleanUp(0, 0)", "Reset"};
  for (Elements_ZVM_Header* view : s.Views()) EXPECT_EQ(StripOf(view)->calls, everyLayout);

  for (Elements_ZVM_Header* view : s.Views()) StripOf(view)->calls.clear();
  // From here on the calls concern animation, and they go to the displayed view alone; the other
  // strip's list must stay empty.
  s.header->PrepareForObjectiveIntroAnimation();
  s.header->PlayObjectiveIntroAnimation(0.5f);
  int completed = 0;
  s.header->PlayObjectiveCompleteAnimation([&] { ++completed; });
  StripOf(s.Shown())->playing = true;
  EXPECT_TRUE(s.header->IsObjectiveHeaderAnimationPlaying());
  // Already 1 without a frame having run, because the recording strip completes inside the call.
  EXPECT_EQ(completed, 1);
  for (Elements_ZVM_Header* view : s.Views()) {
    if (view == s.Shown()) {
      EXPECT_EQ(
          StripOf(view)->calls,
          (std::vector<std::string>{"PrepareIntro", "PlayIntro(dimmer, 50)", "PlayComplete"}));
    } else {
      EXPECT_TRUE(StripOf(view)->calls.empty());
    }
  }
  // A layout change tells the strip, which reports back to the header view's hook.
  auto* counting = dynamic_cast<const CountingElements*>(s.Shown());
  const int before = counting->objectiveLayoutChanges;
  // The layout passed is the current one, so the same view stays displayed and its counter can be
  // compared before and after.
  s.header->HandleLayoutChanged(KVX::KVXUIManager::currentLayout);
  EXPECT_EQ(counting->objectiveLayoutChanges, before + 1);
}

// The progression's strip itself is what the header drives: its container follows the
// header's visibility calls on every layout, and a completion reaches the waiting caller once
// its sequence has played.
TEST(ControllerZVMHeaderLayoutTest, TheProgressionsObjectiveStripIsDrivenOnEveryLayout) {
  HeaderOptions portrait;
  portrait.progressionStrip = true;
  HeaderOptions landscape = kLandscape;
  landscape.progressionStrip = true;
  HeaderScene s({portrait, landscape});
  ASSERT_EQ(s.Views().size(), 2u);
  // Covers both directions of the switch, and ends hidden after having been shown.
  for (const bool visible : {false, true, false}) {
    SCOPED_TRACE(visible);
    s.header->SetObjectiveContainerVisibility(visible);
    for (Elements_ZVM_Header* view : s.Views()) {
      ASSERT_NE(view->objectiveHeaderElements, nullptr);
      EXPECT_EQ(view->objectiveHeaderElements->objectiveContainer->GetSceneObject()->ActiveSelf(),
                visible);
    }
  }
  int completed = 0;
  s.header->PlayObjectiveCompleteAnimation([&] { ++completed; });
  EXPECT_TRUE(s.header->IsObjectiveHeaderAnimationPlaying());
  // Unlike the recording strip, this one plays a real sequence, so the caller is still waiting
  // when the call returns.
  EXPECT_EQ(completed, 0);
  // Eight seconds leave enough room for the sequence to end; the exact length is not what is
  // checked.
  s.Run(8.0f);  // the strip's completion sequence plays out
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(s.header->IsObjectiveHeaderAnimationPlaying());
}

TEST(ControllerZVMHeaderLayoutTest, WithoutAnObjectiveStripNothingPlaysAndAWaitingCallerGoesOn) {
  HeaderOptions options;
  options.objective = false;
  HeaderScene s({options});
  s.header->SetHeaderContentMode(Mode::Objective);
  // The objective mode puts the stats away even when there is no strip to take their place.
  EXPECT_FALSE(s.Shown()->statsContainer->GetSceneObject()->ActiveSelf());
  int completed = 0;
  // With no strip to play anything, the header calls back itself; otherwise a caller that
  // continues on completion would be stuck. The clean-up that follows must not call it again.
  s.header->PlayObjectiveCompleteAnimation([&] { ++completed; });
  s.header->CleanUpObjectiveCompleteAnimation();
  EXPECT_FALSE(s.header->IsObjectiveHeaderAnimationPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(s.header->GetHeight(), 120.0f);
}

TEST(ControllerZVMHeaderLayoutTest, AsAPersistentViewTheHeaderHidesUnderAFullScreenCover) {
  HeaderScene s;
  // Listed among the persistent views, the header is hidden and restored by the UI manager;
  // nothing here calls the header's own SetVisibility.
  s.scene.ui->persistentViews.push_back(s.header);
  auto* cover = s.scene.MakeView("Cover");
  // Set before the view is shown, so the manager sees a covering view from the start.
  cover->covering = true;
  s.scene.ui->ShowView(cover);
  s.scene.Settle();
  EXPECT_FALSE(s.header->GetSceneObject()->ActiveSelf());
  ASSERT_TRUE(s.scene.ui->DismissView(cover));
  s.scene.Settle();
  EXPECT_TRUE(s.header->GetSceneObject()->ActiveSelf());
}

TEST(ControllerZVMHeaderLayoutTest,
     AHeaderMadeFromItsTemplateKeepsItsDimmerAndListensToNothingOfTheTemplates) {
  view_test::Scene scene;
  eng::SceneObject* holder = eng::SceneObject::Create("HeaderControllerTemplates");
  holder->SetActive(false);
  eng::SceneObject* object = eng::SceneObject::Create("Header", holder);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* templ = object->AddComponent<Controller_ZVM_Header>();
  templ->_dimmer = scene.dimmer;
  templ->layoutPrefabs.emplace_back(MakeHeaderTemplate(HeaderOptions{}));
  int repositioned = 0;
  // Added to the template before the copy is made, so a listener list that was copied along would
  // be noticed at the end.
  templ->onFloatingButtonRepositioned += rt::Delegate<void()>([&repositioned] { ++repositioned; });
  Controller_ZVM_Header* header = scene.ui->InstantiateMultiLayoutUI(templ);
  ASSERT_NE(header, nullptr);
  ASSERT_NE(header, templ);
  // The dimmer lives in the scene outside the template, so the copy must refer to the same object.
  EXPECT_EQ(header->dimmer(), scene.dimmer);
  EXPECT_EQ(header->currentHeaderContentMode, Mode::Stats);
  ASSERT_NE(header->currentlyDisplayedElement(), nullptr);
  EXPECT_TRUE(
      header->currentlyDisplayedElement()->GetSceneObject()->IsChildOf(header->GetSceneObject()));
  // Raises the event on the copy. The count stays at 0 because the listener belongs to the
  // template alone.
  header->SetFloatingButtonPosition({0, 0, 0}, KVX::PivotPreset::MiddleCenter);
  EXPECT_EQ(repositioned, 0);
}

TEST(ControllerZVMHeaderLayoutTest, TheArrowTurnsHalfARoundAndBack) {
  view_test::Scene scene;
  auto* arrow =
      Rect(scene.canvas, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20})
          ->GetSceneObject()
          ->AddComponent<Arrow_ZVM_Header>();
  ASSERT_TRUE(arrow->expanded);
  arrow->Toggle(0.3f);
  // The flag changes with the call, before the turn has played, so callers can read the new state
  // right away.
  EXPECT_FALSE(arrow->expanded);
  // The arrow's turn about z, read as its cosine and sine (free of how angles wrap).
  auto turn = [arrow] {
    // Converts degrees to radians. A half turn may read as 180 or -180, but both give a cosine of
    // -1, and the absolute sine hides the direction of the turn.
    const float z = arrow->GetTransform()->LocalEulerAngles().z * 3.14159265f / 180.0f;
    return eng::Vector2(std::cos(z), std::fabs(std::sin(z)));
  };
  scene.Frame(0.0f);
  // Half of the 0.3 s turn. The easing is even about its middle, so the arrow stands at 90
  // degrees, where the cosine is 0.
  scene.Frame(0.15f);
  // Halfway through the eased half turn.
  EXPECT_NEAR(turn().x, 0.0f, 1e-3f);
  // Brings the total to 0.35 s, past the end of the turn, so the arrow must have stopped at
  // exactly half a round.
  scene.Frame(0.2f);
  EXPECT_NEAR(turn().x, -1.0f, 1e-4f);
  arrow->Toggle(0.3f);
  EXPECT_TRUE(arrow->expanded);
  scene.Frame(0.0f);
  scene.Frame(0.4f);
  EXPECT_NEAR(turn().x, 1.0f, 1e-4f);
}

// The header destroyed from inside its own call-outs: it stops where it is.
TEST(ControllerZVMHeaderLayoutTest, ACallbackMayDestroyTheHeader) {
  const char* const moments[] = {"visibility at once", "visibility animated", "floating buttons",
                                 "objective completion", "button click"};
  for (const char* moment : moments) {
    SCOPED_TRACE(moment);
    // A fresh scene for each moment, since the header does not survive any of them.
    HeaderScene s({HeaderOptions{}, kLandscape});
    const std::string what = moment;
    // Knows when its target is gone, which the raw pointer in the scene cannot tell.
    const eng::ObjPtr<Controller_ZVM_Header> header(s.header);
    int calls = 0;
    auto destroy = [&s, &calls] {
      ++calls;
      // Destroyed on the spot and not at the end of the frame, so the header is already gone when
      // control returns to the method that called out.
      eng::DestroyImmediate(s.header->GetSceneObject());
    };
    if (what == "visibility at once") s.header->SetVisibility(false, false, destroy);
    if (what == "visibility animated") s.header->SetVisibility(false, true, destroy);
    if (what == "floating buttons") {
      s.header->onFloatingButtonRepositioned += rt::Delegate<void()>(destroy);
      s.header->SetFloatingButtonPosition({0, 0, 0}, KVX::PivotPreset::MiddleCenter);
    }
    if (what == "objective completion") s.header->PlayObjectiveCompleteAnimation(destroy);
    if (what == "button click") {
      s.header->SetButtonCallback(Button::Left, destroy);
      // Goes through the button's own press, so the button is destroyed while it is still handling
      // the click.
      s.Shown()->leftButton->Press();
    }
    // Runs past the 0.25 s slides, so tweens and timers left over from the destroyed header get
    // their chance to touch it.
    s.Run(0.4f);
    EXPECT_FALSE(header.IsAlive());
    // Exactly one call, although there are two layouts: nothing may report again after the header
    // has gone.
    EXPECT_EQ(calls, 1);
  }
  // A header destroyed while it slides away calls back no more.
  HeaderScene s({HeaderOptions{}, kLandscape});
  int hidden = 0;
  s.header->SetVisibility(false, true, [&] { ++hidden; });
  s.Run(0.1f);
  // Destroyed 0.1 s into a 0.25 s slide. The frames that follow would have finished it, so a
  // callback still waiting on a timer or tween would show up in the count.
  eng::DestroyImmediate(s.header->GetSceneObject());
  s.Run(0.3f);
  EXPECT_EQ(hidden, 0);
}

}  // namespace controller_zvm_header_layout_test
