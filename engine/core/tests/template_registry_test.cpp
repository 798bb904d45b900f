/*
 * Checks the two ways of making objects from a model: running a builder registered under a name,
 * and copying a live object with its children. In both cases the components' settings have to be
 * in place before OnCreate runs, which Health records for the tests to read. Copying also has to
 * turn references inside the copied tree towards the new objects and leave the others alone. The
 * last test covers the order in which registered names are listed.
 */
#include "engine/core/template_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "testing/frame_driver.h"

namespace {

struct Health : eng::Cloneable<Health> {
  int points = 0;
  // The start value of -1 tells an OnCreate that never ran from one that ran while points was
  // still 0.
  int points_seen_at_create = -1;
  eng::ObjPtr<eng::SceneObject> bar;      // inside the tree: remapped
  eng::ObjPtr<eng::SceneObject> outside;  // outside the tree: kept
  void OnCreate() override { points_seen_at_create = points; }
  // Only the fields handed to remap can be redirected; a reference to another object of the tree
  // that is left out would go on pointing into the original.
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(bar); }
};

// Derives from Behaviour without Cloneable, so it offers no way to be copied.
struct NotCopyable : eng::Behaviour {};

class TemplateRegistryTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
};

TEST_F(TemplateRegistryTest, TemplateBuilderRunsAndOnCreateSeesItsSettings) {
  eng::TemplateRegistry::Register(
      "Enemy",
      [] {
        auto* root = eng::SceneObject::Create("Enemy");
        // Points is set only after the component has been added, yet OnCreate must see 30, so
        // OnCreate has to wait until the builder has returned.
        auto* health = root->AddComponent<Health>();
        health->points = 30;
        health->bar = eng::SceneObject::Create("Bar", root);
        return root;
      },
      "0b5e2f");
  // The builder sets no position, so the new object sits at its parent's origin and its world
  // position is the parent's (1, 2, 3).
  auto* parent = eng::SceneObject::Create("Spawn");
  parent->GetTransform()->SetLocalPosition({1, 2, 3});
  auto* enemy = eng::Instantiate("Enemy", parent);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->Name(), "Enemy(Clone)");
  EXPECT_EQ(enemy->Parent(), parent);
  EXPECT_EQ(enemy->GetTransform()->Position(), eng::Vector3(1, 2, 3));
  EXPECT_EQ(enemy->GetComponent<Health>()->points_seen_at_create, 30);
  EXPECT_NE(eng::Instantiate("0b5e2f"), nullptr) << "by GUID";

  eng::LogCapture capture;
  EXPECT_EQ(eng::Instantiate("Missing"), nullptr);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Missing"));
}

TEST_F(TemplateRegistryTest, CloningCopiesComponentsAndRemapsReferencesInsideTheTree) {
  auto* elsewhere = eng::SceneObject::Create("Elsewhere");
  auto* original = eng::SceneObject::Create("Unit");
  original->SetTag("Enemy");
  original->SetLayer(5);
  original->GetTransform()->SetLocalPosition({4, 0, 0});
  auto* bar = eng::SceneObject::Create("Bar", original);
  // Switched off so that the test can tell whether the copy keeps a child's own active flag.
  bar->SetActive(false);
  auto* health = original->AddComponent<Health>();
  health->points = 7;
  health->bar = bar;
  health->outside = elsewhere;
  original->AddComponent<NotCopyable>();

  eng::LogCapture capture;
  auto* copy = eng::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  // One component that cannot be copied is left out with a warning, and the rest of the object is
  // still copied.
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "cannot be copied"));
  EXPECT_EQ(copy->Name(), "Unit(Clone)");
  EXPECT_EQ(copy->Tag(), "Enemy");
  EXPECT_EQ(copy->Layer(), 5);
  EXPECT_EQ(copy->GetTransform()->Position(), eng::Vector3(4, 0, 0));
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  auto* copied_health = copy->GetComponent<Health>();
  ASSERT_NE(copied_health, nullptr);
  EXPECT_NE(copied_health, health);
  EXPECT_EQ(copied_health->points, 7);
  // The fields are copied before OnCreate runs on the copy, so it sees 7 and not the default 0.
  EXPECT_EQ(copied_health->points_seen_at_create, 7);
  ASSERT_NE(copy->FindChild("Bar"), nullptr);
  // The original's bar points at the original child, so the copy must point at its own child of
  // the same name.
  EXPECT_EQ(copied_health->bar.Get(), copy->FindChild("Bar"));
  EXPECT_FALSE(copy->FindChild("Bar")->ActiveSelf());
  EXPECT_EQ(copied_health->outside.Get(), elsewhere);
}

TEST_F(TemplateRegistryTest, InstantiateComponentReturnsTheCopysCounterpart) {
  auto* original = eng::SceneObject::Create("Root");
  auto* child = eng::SceneObject::Create("Child", original);
  child->AddComponent<Health>()->points = 1;
  // Two components of the same type share one object, so the counterpart has to be matched by its
  // position: taking the first Health would give 1 point, not 2.
  auto* second = child->AddComponent<Health>();
  second->points = 2;
  auto* parent = eng::SceneObject::Create("Parent");
  Health* copy = eng::InstantiateComponent(second, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->points, 2);
  // The component's own object is copied, not its root.
  EXPECT_EQ(copy->GetSceneObject()->Parent(), parent);
  EXPECT_EQ(copy->GetSceneObject()->Name(), "Child(Clone)");
  EXPECT_EQ(copy->GetSceneObject()->GetComponents<Health>().size(), 2u);
}

// The names list what is registered once each, a replaced name where it was registered last and
// an unregistered one no more.
TEST_F(TemplateRegistryTest, NamesListEachRegisteredTemplateOnce) {
  const auto builder = [] { return eng::SceneObject::Create("Thing"); };
  eng::TemplateRegistry::Register("names/first", builder);
  eng::TemplateRegistry::Register("names/second", builder, "5ec0d");
  eng::TemplateRegistry::Register("names/third", builder);
  // Registering a name again moves it to the end: first, second, third becomes second, third,
  // first, and removing third leaves second, first.
  eng::TemplateRegistry::Register("names/first", builder);
  eng::TemplateRegistry::Unregister("names/third");
  std::vector<std::string> ours;
  // Only names with this test's prefix are compared, so other entries in the registry do not
  // affect the result.
  for (const std::string& name : eng::TemplateRegistry::Names())
    if (name.rfind("names/", 0) == 0) ours.push_back(name);
  EXPECT_EQ(ours, (std::vector<std::string>{"names/second", "names/first"}));
}

}  // namespace
