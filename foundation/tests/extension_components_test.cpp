#include "foundation/util/extension_components.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh_renderer.h"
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
  button->OnClick().AddPersistentListener(rt::Delegate<void()>([] { Trace().push_back("authored"); }));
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

}  // namespace
