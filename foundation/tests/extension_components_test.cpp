#include "foundation/util/extension_components.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/component_ports.h"
#include "testing/frame_driver.h"

namespace {

namespace Ext = Corvel::Util::Extension;

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

class ClickSound : public Corvel::Util::IPlayer_UI_Sound {
 public:
  void PlaySound() override { Trace().push_back("sound"); }
};
class ClickHaptic : public Corvel::Util::IComponent_UI_Haptic {
 public:
  void PlayHaptic() override { Trace().push_back("haptic"); }
};

class ExtensionComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { Trace().clear(); }
  eng::Button* MakeButton(bool withSound, bool withHaptic) {
    eng::SceneObject* object = eng::SceneObject::Create("Button");
    auto* button = object->AddComponent<eng::Button>();
    if (withSound) object->AddComponent<ClickSound>();
    if (withHaptic) object->AddComponent<ClickHaptic>();
    return button;
  }
  testing_support::FrameDriver driver_;
};

TEST_F(ExtensionComponentsTest, SetOnClickListenerTwiceLeavesOneActionSoundAndHapticInOrder) {
  eng::Button* button = MakeButton(true, true);
  button->OnClick().AddPersistentListener(
      rt::Delegate<void()>([] { Trace().push_back("authored"); }));
  Ext::SetOnClickListener(button, [] { Trace().push_back("first"); });
  Ext::SetOnClickListener(button, [] { Trace().push_back("action"); });
  EXPECT_EQ(button->OnClick().ListenerCount(), 3);
  button->Press();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"authored", "action", "sound", "haptic"}));

  Trace().clear();
  eng::Button* plain = MakeButton(false, true);
  Ext::SetOnClickListener(plain, [] { Trace().push_back("action"); });
  plain->Press();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"action", "haptic"}));
  Ext::SetOnClickListener(nullptr, [] {});  // missing button: nothing
}

// A click whose action destroys the button: the sound and haptic of the destroyed object
// are not played and nothing of the button is touched afterwards.
TEST_F(ExtensionComponentsTest, AnActionMayDestroyItsButton) {
  for (bool immediate : {true, false}) {
    eng::Button* button = MakeButton(true, true);
    eng::SceneObject* object = button->GetSceneObject();
    Ext::SetOnClickListener(button, [object, immediate] {
      Trace().push_back("action");
      if (immediate) {
        eng::DestroyImmediate(object);
      } else {
        eng::Destroy(object);
      }
    });
    button->Press();
    driver_.Tick();
  }
  EXPECT_EQ(Trace(), (std::vector<std::string>{"action", "action", "sound", "haptic"}));
}

TEST_F(ExtensionComponentsTest, InteractableClickedBlocksUntilTheActionReportsBack) {
  eng::Button* button = MakeButton(true, false);
  std::function<void()> done;
  int runs = 0;
  Ext::SetInteractableClicked(button, [&](std::function<void()> finished) {
    ++runs;
    done = std::move(finished);
  });
  button->Press();
  button->Press();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(button->Interactable());
  EXPECT_TRUE(Trace().empty());  // no sound listener
  done();
  EXPECT_TRUE(button->Interactable());
  button->Press();
  EXPECT_EQ(runs, 2);
  eng::DestroyImmediate(button->GetSceneObject());
  driver_.Tick();
  done();  // the button is gone: nothing
  EXPECT_THROW(Ext::SetInteractableClicked(nullptr, nullptr), rt::NullReferenceException);
}

TEST_F(ExtensionComponentsTest, ActiveFlagsAndMissingTargets) {
  eng::SceneObject* parent = eng::SceneObject::Create("Parent");
  eng::SceneObject* child = eng::SceneObject::Create("Child", parent);
  const eng::ObjPtr<eng::Button> button = child->AddComponent<eng::Button>();
  parent->SetActive(false);
  EXPECT_TRUE(Ext::GetActive(button));  // its own flag only
  Ext::SetActive(button, false);
  EXPECT_FALSE(child->ActiveSelf());
  eng::DestroyImmediate(child);
  Ext::SetActive(button, true);  // destroyed: nothing
  EXPECT_FALSE(Ext::GetActive(button));
  EXPECT_FALSE(Ext::GetActive(static_cast<eng::Button*>(nullptr)));

  eng::SceneObject* a = eng::SceneObject::Create("A");
  eng::SceneObject* b = eng::SceneObject::Create("B");
  eng::SceneObject* both[] = {a, b};
  Ext::SetActive(both, false);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  eng::SceneObject* withNull[] = {a, nullptr};
  EXPECT_THROW(Ext::SetActive(withNull, true), rt::NullReferenceException);
  EXPECT_TRUE(a->ActiveSelf());

  auto* other = eng::SceneObject::Create("C")->AddComponent<eng::Button>();
  Ext::SetDisable(other);
  EXPECT_FALSE(other->Enabled());
  Ext::SetEnable(other);
  EXPECT_TRUE(other->Enabled());
  EXPECT_EQ(Ext::GetComponentAuto<eng::Button>(other->GetSceneObject()), other);
  EXPECT_NE(Ext::GetComponentAuto<eng::Slider>(other->GetSceneObject()), nullptr);
}

TEST_F(ExtensionComponentsTest, ChildrenLeaveAtOnceAndGoAtTheEndOfTheFrame) {
  eng::SceneObject* list = eng::SceneObject::Create("List");
  std::vector<eng::ObjPtr<eng::SceneObject>> rows;
  for (int i = 0; i < 3; ++i) rows.emplace_back(eng::SceneObject::Create("Row", list));
  rows[1]->GetTransform()->SetLocalPosition(eng::Vector3(5, 0, 0));
  Ext::DestoryChild(list);
  EXPECT_EQ(list->ChildCount(), 0);
  EXPECT_TRUE(rows[1]);
  EXPECT_EQ(rows[1]->GetTransform()->Position(), eng::Vector3(5, 0, 0));
  driver_.Tick();
  for (auto& row : rows) EXPECT_FALSE(row);
  Ext::DettachAndDestory(nullptr);

  eng::Transform* node = eng::SceneObject::Create("Node")->GetTransform();
  node->SetLocalScale(eng::Vector3(2, 2, 2));
  node->SetLocalPosition(eng::Vector3(1, 1, 1));
  node->SetLocalEulerAngles(eng::Vector3(0, 0, 90));
  Ext::SetInit(node);
  EXPECT_EQ(node->LocalScale(), eng::Vector3(1, 1, 1));
  EXPECT_EQ(node->LocalPosition(), eng::Vector3(0, 0, 0));
  EXPECT_NEAR(node->LocalEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(Ext::ToVec2(eng::Vector3(1, 2, 3)), eng::Vector2(1, 2));
  EXPECT_EQ(Ext::ToVec3(eng::Vector2(1, 2), 7), eng::Vector3(1, 2, 7));
}

TEST_F(ExtensionComponentsTest, SortingReachesActiveDescendantsOnly) {
  eng::SceneObject* root = eng::SceneObject::Create("Root");
  auto* own = root->AddComponent<eng::MeshRenderer>();
  auto* shown = eng::SceneObject::Create("Shown", root)->AddComponent<eng::MeshRenderer>();
  eng::SceneObject* hiddenObject = eng::SceneObject::Create("Hidden", root);
  auto* hidden = hiddenObject->AddComponent<eng::MeshRenderer>();
  hiddenObject->SetActive(false);
  Ext::SetSortingOrder(root, "Effects", 7);
  EXPECT_EQ(own->SortingLayerName(), "Effects");
  EXPECT_EQ(shown->SortingOrder(), 7);
  EXPECT_EQ(hidden->SortingOrder(), 0);
}

TEST_F(ExtensionComponentsTest, SliderValues) {
  auto* slider = eng::SceneObject::Create("Slider")->AddComponent<eng::Slider>();
  Ext::SetValue(slider, 1, 4);
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  Ext::SetValue(slider, 3, 0);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(Ext::SetValue(slider, 5.0f, 4.0f), 1.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_FLOAT_EQ(Ext::SetValue(slider, -1.0f, 10.0f), 0.0f);
  EXPECT_FLOAT_EQ(Ext::SetValue(slider, 3.0f, 0.0f), 0.0f);
  Ext::SetValue(static_cast<eng::Slider*>(nullptr), 1, 2);  // missing: nothing
  EXPECT_THROW(Ext::SetValue(nullptr, 1.0f, 2.0f), rt::NullReferenceException);
}

TEST_F(ExtensionComponentsTest, SliderValueAtANodesPosition) {
  // The fill's parent spans x −100..100 and y −10..10 around the origin.
  eng::SceneObject* area = eng::SceneObject::Create("FillArea");
  auto* areaRect = area->AddComponent<eng::LayoutRect>();
  areaRect->SetSizeDelta(eng::Vector2(200, 20));
  auto* fill = eng::SceneObject::Create("Fill", area)->AddComponent<eng::LayoutRect>();
  auto* slider = eng::SceneObject::Create("Slider")->AddComponent<eng::Slider>();
  slider->SetMinValue(10.0f);
  slider->SetMaxValue(20.0f);
  slider->SetFillRect(fill);
  eng::Transform* node = eng::SceneObject::Create("Marker")->GetTransform();
  struct Case {
    eng::Slider::Direction direction;
    eng::Vector3 at;
    float value;
  };
  using D = eng::Slider::Direction;
  const Case cases[] = {
      {D::LeftToRight, {-50, 0, 0}, 12.5f},  {D::LeftToRight, {500, 0, 0}, 20.0f},
      {D::LeftToRight, {-500, 0, 0}, 10.0f}, {D::RightToLeft, {500, 0, 0}, 10.0f},
      {D::RightToLeft, {-50, 0, 0}, 17.5f},  {D::BottomToTop, {0, 5, 0}, 17.5f},
      {D::TopToBottom, {0, 5, 0}, 12.5f},
  };
  for (const Case& c : cases) {
    slider->SetDirection(c.direction);
    node->SetPosition(c.at);
    EXPECT_FLOAT_EQ(Ext::GetValue(slider, node), c.value)
        << static_cast<int>(c.direction) << " " << c.at.x;
  }
  node->SetPosition(eng::Vector3(0, 0, 0));
  slider->SetDirection(D::LeftToRight);
  Ext::SetValue(slider, node);
  EXPECT_FLOAT_EQ(slider->Value(), 15.0f);

  // Missing parts give 0.
  EXPECT_EQ(Ext::GetValue(slider, nullptr), 0.0f);
  EXPECT_EQ(Ext::GetValue(nullptr, node), 0.0f);
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<eng::Slider>();
  bare->SetMinValue(3.0f);
  EXPECT_EQ(Ext::GetValue(bare, node), 0.0f);
  auto* orphan = eng::SceneObject::Create("Orphan")->AddComponent<eng::LayoutRect>();
  bare->SetFillRect(orphan);
  EXPECT_EQ(Ext::GetValue(bare, node), 0.0f);
}

std::shared_ptr<eng::AnimationClip> ClipNamed(const std::string& name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, length, 1));
  return clip;
}

TEST_F(ExtensionComponentsTest, AnimatorQueries) {
  auto* animator = eng::SceneObject::Create("Animated")->AddComponent<eng::Animator>();
  EXPECT_EQ(Ext::GetClipLength(animator, "Open"), 0.0f);  // no controller
  EXPECT_EQ(Ext::GetCurrentClipName(animator), "");
  EXPECT_FALSE(Ext::IsPlaying(animator, "Idle"));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("Idle", ClipNamed("IdleClip", 1.5f));
  controller->AddState("Open", ClipNamed("OpenClip", 0.5f));
  controller->AddState("Empty", nullptr);
  animator->SetRuntimeAnimatorController(controller);
  EXPECT_FLOAT_EQ(Ext::GetClipLength(animator, "OpenClip"), 0.5f);
  EXPECT_EQ(Ext::GetClipLength(animator, "Open"), 0.0f);  // a state name, not a clip name
  EXPECT_EQ(Ext::GetClipLength(animator, "openclip"), 0.0f);
  EXPECT_EQ(Ext::GetCurrentClipName(animator), "IdleClip");
  EXPECT_TRUE(Ext::IsPlaying(animator, "Idle"));
  animator->Play("Empty");
  EXPECT_EQ(Ext::GetCurrentClipName(animator), "");
  EXPECT_FALSE(Ext::IsPlaying(animator, "Idle"));
  EXPECT_EQ(Ext::GetClipLength(nullptr, "OpenClip"), 0.0f);
  EXPECT_FALSE(Ext::IsPlaying(nullptr, "Idle"));

  auto clip = ClipNamed("Shared", 1.0f);
  EXPECT_FALSE(Ext::IsContainEvent(clip.get(), "AnimationStartHandler"));
  clip->AddEvent({0.0f, "AnimationStartHandler", "Shared"});
  EXPECT_TRUE(Ext::IsContainEvent(clip.get(), "AnimationStartHandler"));
  EXPECT_FALSE(Ext::IsContainEvent(clip.get(), "Shared"));
  EXPECT_FALSE(Ext::IsContainEvent(nullptr, "AnimationStartHandler"));
}

// Records which states were jumped to the end: a Play at normalised time 1 passes the end
// event of its clip.
struct EndRecorder : eng::Behaviour, eng::IAnimationEventReceiver {
  std::vector<std::string> ends;
  void OnAnimationEvent(const eng::AnimationEvent& event) override {
    ends.push_back(event.stringParameter);
  }
};

class ButtonEnableTest : public ExtensionComponentsTest {
 protected:
  void SetUp() override {
    ExtensionComponentsTest::SetUp();
    button_ = MakeButton(false, false);
    animator_ = button_->GetSceneObject()->AddComponent<eng::Animator>();
    recorder_ = button_->GetSceneObject()->AddComponent<EndRecorder>();
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Idle", ClipNamed("IdleClip", 1.0f));
    for (const char* name : {"Normal", "Disabled"}) {
      auto clip = ClipNamed(name, 1.0f);
      clip->AddEvent({1.0f, "End", name});
      controller->AddState(name, clip);
    }
    animator_->SetRuntimeAnimatorController(controller);
  }
  eng::Button* button_ = nullptr;
  eng::Animator* animator_ = nullptr;
  EndRecorder* recorder_ = nullptr;
};

TEST_F(ButtonEnableTest, TheLatestCallJumpsToItsStateOnceTheTransitionEnds) {
  animator_->CrossFade("Normal", 0.1f);  // the look's transition in progress
  Ext::SetButtonEnable(button_, true, true);
  Ext::SetButtonEnable(button_, false, true);
  EXPECT_FALSE(button_->IsInteractable());
  driver_.Tick(30);
  EXPECT_TRUE(Ext::IsPlaying(animator_, "Disabled"));
  EXPECT_GE(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  EXPECT_EQ(recorder_->ends, (std::vector<std::string>{"Disabled"})) << "Normal is never jumped to";
}

// The button's own animation transition: the disabled look's trigger starts the transition
// that the jump waits for.
TEST_F(ButtonEnableTest, TheButtonsOwnTransitionIsWaitedForAndOnlyTheLatestLookIsJumpedTo) {
  button_->SetTransition(eng::Selectable::Transition::Animation);
  animator_->RuntimeAnimatorController()->SetTriggerTransitionSeconds(0.25f);
  Ext::SetButtonEnable(button_, false, true);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Disabled"));
  Ext::SetButtonEnable(button_, true, true);   // back to the normal look at once
  Ext::SetButtonEnable(button_, false, true);  // and off again: only this one's jump stays
  driver_.Tick(30);
  EXPECT_TRUE(Ext::IsPlaying(animator_, "Disabled"));
  EXPECT_EQ(recorder_->ends, (std::vector<std::string>{"Disabled"}));
}

TEST_F(ButtonEnableTest, WithoutSkipOrAnimatorOnlyTheFlagChanges) {
  Ext::SetButtonEnable(button_, false, false);
  driver_.Tick(5);
  EXPECT_FALSE(button_->IsInteractable());
  EXPECT_TRUE(Ext::IsPlaying(animator_, "Idle"));
  EXPECT_TRUE(recorder_->ends.empty());

  eng::Button* plain = MakeButton(false, false);
  Ext::SetButtonEnable(plain, false, true);
  EXPECT_FALSE(plain->IsInteractable());
  Ext::SetButtonEnable(nullptr, true, true);  // missing: nothing
}

TEST_F(ButtonEnableTest, AButtonOrAnimatorGoneWhileWaitingEndsTheWaitQuietly) {
  for (bool destroyButton : {true, false}) {
    SetUp();
    animator_->CrossFade("Normal", 1.0f);
    Ext::SetButtonEnable(button_, true, true);
    driver_.Tick();
    if (destroyButton) {
      eng::DestroyImmediate(button_->GetSceneObject());
    } else {
      eng::DestroyImmediate(animator_);
    }
    eng::LogCapture log;
    driver_.Tick(80);
    EXPECT_EQ(log.Count(eng::LogLevel::Exception), 0u);
    if (!destroyButton) {
      EXPECT_TRUE(recorder_->ends.empty());
    }
  }
}

TEST_F(ExtensionComponentsTest, LayersChangeDepthFirstByName) {
  ASSERT_TRUE(eng::Layers::SetLayerName(8, "Popup3D"));
  EXPECT_FALSE(eng::Layers::SetLayerName(5, "Mine")) << "built-in layers keep their names";
  EXPECT_FALSE(eng::Layers::SetLayerName(32, "Out"));
  EXPECT_EQ(eng::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(eng::Layers::LayerToName(8), "Popup3D");
  EXPECT_EQ(eng::Layers::NameToLayer(""), -1);
  eng::SceneObject* root = eng::SceneObject::Create("Root");
  eng::SceneObject* child = eng::SceneObject::Create("Child", root);
  eng::SceneObject* grandchild = eng::SceneObject::Create("Grandchild", child);
  grandchild->SetActive(false);  // inactive ones too
  Ext::ChangeLayersRecursively(root->GetTransform(), "Popup3D");
  for (eng::SceneObject* o : {root, child, grandchild}) EXPECT_EQ(o->Layer(), 8) << o->Name();
  eng::LogCapture log;
  Ext::ChangeLayersRecursively(child->GetTransform(), "Nowhere");
  EXPECT_EQ(child->Layer(), 8);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Nowhere"));
  EXPECT_THROW(Ext::ChangeLayersRecursively(nullptr, "UI"), rt::NullReferenceException);
  EXPECT_EQ(Ext::GetHierarchy(root->GetTransform()), "");
}

TEST_F(ExtensionComponentsTest, LayoutRebuildsReachTheRectangleOfAComponentOrObject) {
  eng::SceneObject* panel = eng::SceneObject::Create("Panel");
  auto* rect = panel->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(eng::Vector2(500, 100));
  auto* group = panel->AddComponent<eng::HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  auto* slider = panel->AddComponent<eng::Slider>();
  eng::SceneObject* item = eng::SceneObject::Create("Item", panel);
  auto* itemRect = item->AddComponent<eng::LayoutRect>();
  itemRect->SetSizeDelta(eng::Vector2(10, 10));
  auto* element = item->AddComponent<eng::LayoutElement>();
  struct Case {
    float preferred;
    std::function<void()> rebuild;
  };
  const Case cases[] = {
      {120, [&] { Ext::ForceRebuildLayoutImmediate(static_cast<eng::Component*>(slider)); }},
      {80, [&] { Ext::ForceRebuildLayoutImmediate(static_cast<eng::Component*>(rect)); }},
      {60, [&] { Ext::ForceRebuildLayoutImmediate(panel); }},
  };
  for (const Case& c : cases) {
    element->SetPreferredWidth(c.preferred);
    c.rebuild();
    EXPECT_FLOAT_EQ(itemRect->GetRect().width, c.preferred);
  }
  // Missing targets, or an object without a rectangle: nothing.
  element->SetPreferredWidth(30);
  Ext::ForceRebuildLayoutImmediate(static_cast<eng::Component*>(nullptr));
  Ext::ForceRebuildLayoutImmediate(static_cast<eng::SceneObject*>(nullptr));
  Ext::ForceRebuildLayoutImmediate(eng::SceneObject::Create("Loose"));
  EXPECT_FLOAT_EQ(itemRect->GetRect().width, 60.0f);
}

}  // namespace
