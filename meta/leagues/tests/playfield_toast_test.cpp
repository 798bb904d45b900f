// The events playfield-button toast: its record's equality as the owning event decides, and
// the toast element's slide out of the button on the framework's tween clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/config_zvm_events_playfield_button_toast.h"
#include "meta/leagues/events/element_zvm_playfield_button_toast.h"
#include "testing/frame_driver.h"

namespace playfield_toast_test {

using ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast;

// Equal records: same text; valid while its flag says so.
class Owner : public ZVM::Events::ZVMIEventPlayfieldButtonToast {
 public:
  bool ToastStillValid() override { return valid; }
  bool ToastEquals(const Config_ZVM_Events_Playfield_Button_Toast* obj,
                   const Config_ZVM_Events_Playfield_Button_Toast& argToastConfig) override {
    // The count separates answers that came from the owner from those settled before it was asked.
    ++asked;
    // Only the left side arrives as a pointer and may be null; the right side is a reference and
    // needs no check.
    return obj != nullptr && obj->text == argToastConfig.text;
  }
  ZVM::Shell::Controller_ZVM_Playfield_Button_Toast* GetToastPrefab() override { return nullptr; }
  ZVM::Shell::Controller_ZVM_Playfield_Button_Toast* GetToastInstance() override { return nullptr; }
  bool valid = true;
  int asked = 0;
};

// Records made with the same owner share it, so one flag or counter on that owner covers them all.
std::shared_ptr<Config_ZVM_Events_Playfield_Button_Toast> Record(
    const std::shared_ptr<Owner>& owner, const std::string& text) {
  return std::make_shared<Config_ZVM_Events_Playfield_Button_Toast>(owner, "P", text, nullptr, 2.0f,
                                                                    nullptr, nullptr, nullptr);
}

TEST(PlayfieldToastTest, RecordsCompareAsTheirOwnerDecidesAndANullLeftSideNeverEquals) {
  auto owner = std::make_shared<Owner>();
  const auto first = Record(owner, "Two days left");
  const auto same = Record(owner, "Two days left");
  const auto other = Record(owner, "Last day");
  EXPECT_FALSE(first->shouldUnderlineTextIfTappable);
  EXPECT_EQ(first->eventsType, "P");
  EXPECT_TRUE(ZVM::Events::ToastConfigsEqual(first.get(), same.get()));
  EXPECT_FALSE(ZVM::Events::ToastConfigsEqual(first.get(), other.get()));
  EXPECT_TRUE(ZVM::Events::ToastConfigsDiffer(first.get(), other.get()));
  // Two equality questions and one difference question have gone to the owner, which shows that
  // ToastConfigsDiffer relies on the same decision.
  EXPECT_EQ(owner->asked, 3);
  EXPECT_FALSE(ZVM::Events::ToastConfigsEqual(nullptr, same.get()));
  // This departs from ordinary pointer comparison: two nulls count as different, so a caller
  // cannot use this to find out that neither side has a toast.
  EXPECT_FALSE(ZVM::Events::ToastConfigsEqual(nullptr, nullptr)) << "not even null";
  EXPECT_TRUE(ZVM::Events::ToastConfigsDiffer(nullptr, nullptr));
  EXPECT_EQ(owner->asked, 3) << "a null left side asks nobody";
  // Records that compare equal must also hash alike, or a hashed container would treat them as two
  // entries.
  EXPECT_EQ(first->GetHashCode(), same->GetHashCode());
  EXPECT_TRUE(first->IsStillValid());
  // Changing the owner after the record was made changes the record's answer, so validity is asked
  // for on each call and not stored at construction.
  owner->valid = false;
  EXPECT_FALSE(first->IsStillValid());
}

// The toast view the element grows on: a label and a clickable area.
class ToastView : public eng::Cloneable<ToastView> {
 public:
  eng::ObjPtr<KVX::KVXTMPButton> clickableArea;
  eng::ObjPtr<eng::Label> toastLabel;
};
using Toast = ZVM::Events::UI::Element_ZVM_Playfield_Button_Toast<ToastView>;

// Sets up a collapsed toast by hand, with the object and its clickable area both inactive, so that
// a test can see each being switched on.
struct ToastScene {
  ToastScene() {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    // Made before the toast, which therefore starts at index 1. Finding it at 0 later proves that
    // showing it moved it to the front of its parent's children.
    eng::SceneObject::Create("Sibling", parent);
    eng::SceneObject* object = eng::SceneObject::Create("Toast", parent);
    object->AddComponent<eng::LayoutRect>();
    toast = object->AddComponent<Toast>();
    toast->toastRect = eng::SceneObject::Create("Rect", object)->AddComponent<eng::LayoutRect>();
    toast->toastLabel = eng::SceneObject::Create("Label", toast->toastRect->GetSceneObject())
                            ->AddComponent<eng::Label>();
    toast->toastLabelLeftPosition =
        eng::SceneObject::Create("Left", object)->AddComponent<eng::Label>();
    eng::SceneObject* area = eng::SceneObject::Create("Area", object);
    area->AddComponent<eng::LayoutRect>();
    toast->clickableArea = area->AddComponent<KVX::KVXTMPButton>();
    area->SetActive(false);
    object->SetActive(false);
  }
  // Advances the tween manager alone, so the slide moves by exactly the seconds given.
  void Step(float seconds) { tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }
  float ScaleX() const { return toast->toastRect->LocalScale().x; }
  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
  Toast* toast = nullptr;
};

TEST(PlayfieldToastTest, AToastShownTwiceRestartsFromItsCollapsedScale) {
  ToastScene scene;
  Config_ZVM_Events_Playfield_Button_Toast record("Event ends soon", nullptr, 2.0f, nullptr,
                                                  nullptr, false, nullptr);
  // The first showing is left part of the way through its slide. The second must drop that slide
  // and begin again at scale 0, and only then is it allowed to finish.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    scene.toast->HandleToastForAnimation(record);
    EXPECT_TRUE(scene.toast->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(scene.toast->GetTransform()->SiblingIndex(), 0);
    EXPECT_EQ(scene.ScaleX(), 0.0f);
    EXPECT_EQ(scene.toast->toastLabel->Text(), "Event ends soon");
    EXPECT_EQ(scene.toast->toastLabelLeftPosition->Text(), "Event ends soon");
    scene.Step(0.1f);  // the frame the slide starts on
    scene.Step(0.1f);
    EXPECT_EQ(scene.ScaleX(), 0.0f) << "still in its delay";
    // Counted from the starting frame, the slide is still at 0 after 0.1 seconds, part of the way
    // after 0.3 and complete after 0.5, which only the second showing reaches.
    scene.Step(0.2f);
    EXPECT_GT(scene.ScaleX(), 0.0f);
    EXPECT_LT(scene.ScaleX(), 1.0f);
    if (showing == 1) {
      scene.Step(0.2f);
      EXPECT_EQ(scene.ScaleX(), 1.0f);
    }
  }
}

TEST(PlayfieldToastTest, ACancelMidWayLeavesTheToastInactiveWithNoSlideRunning) {
  ToastScene scene;
  Config_ZVM_Events_Playfield_Button_Toast record("Event ends soon", nullptr, 2.0f, nullptr,
                                                  nullptr, false, nullptr);
  scene.toast->HandleToastForAnimation(record);
  scene.Step(0.1f);
  // This is 0.3 seconds after the starting frame, the same point at which the test above finds the
  // scale between 0 and 1.
  scene.Step(0.3f);
  const float midWay = scene.ScaleX();
  ASSERT_GT(midWay, 0.0f);
  ASSERT_LT(midWay, 1.0f);
  scene.toast->CancelTweener();
  EXPECT_FALSE(scene.toast->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(scene.toast->HasRunningTweener());
  // Cancelling takes the slide to its end value and does not leave the scale where it stood, so
  // the toast is at full width although it is hidden.
  EXPECT_EQ(scene.ScaleX(), 1.0f) << "the slide ended at once";
  // A value the ended slide would not leave behind: if the tween were still registered, the next
  // step would overwrite the 0.25.
  scene.toast->toastRect->SetLocalScale({0.25f, 1, 1});
  scene.Step(0.3f);
  EXPECT_EQ(scene.ScaleX(), 0.25f) << "nothing slides any more";
}

TEST(PlayfieldToastTest, TheClickableAreaComesAliveAndStretchesOverTheToast) {
  ToastScene scene;
  scene.toast->AdjustClickableAreaToToastRect();
  eng::SceneObject* area = scene.toast->clickableArea->GetSceneObject();
  EXPECT_TRUE(area->ActiveSelf());
  // The area started as a child of the toast object. Below the rectangle it also follows the scale
  // that the slide changes.
  EXPECT_EQ(area->GetTransform()->Parent(), scene.toast->toastRect->GetTransform());
  auto* rect = area->GetComponent<eng::LayoutRect>();
  // Anchors at (0, 0) and (1, 1) tie the area's corners to those of its parent, so it resizes with
  // the rectangle.
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(1, 1));
}

}  // namespace playfield_toast_test
