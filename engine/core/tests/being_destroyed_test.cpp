/*
 * Checks what IsBeingDestroyed reports at each stage of a destroy. A component samples the flag on
 * its own object and on that object's first child from inside its OnDestroy, and the test compares
 * the samples with the case's expected ones. The samples go into a vector owned by the test body,
 * so that vector has to outlive the component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

// Notes, from its OnDestroy, whether its object and that object's first child read as being
// destroyed.
class Witness : public eng::Behaviour {
 public:
  explicit Witness(std::vector<bool>* seen) : seen_(seen) {}

 protected:
  void OnDestroy() override {
    seen_->push_back(GetSceneObject()->IsBeingDestroyed());
    if (GetSceneObject()->ChildCount() > 0)
      seen_->push_back(GetSceneObject()->GetChild(0)->IsBeingDestroyed());
  }

 private:
  std::vector<bool>* seen_;
};

TEST(BeingDestroyedTest, AnObjectReadsAsBeingDestroyedOnlyWhileItsTreeGoes) {
  struct Case {
    const char* name;
    bool destroyObject;  // else only the component goes
    std::vector<bool> seen;
  };
  const Case cases[] = {
      {"the object with its child", true, {true, true}},
      {"only the component", false, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver;
    std::vector<bool> seen;
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* child = eng::SceneObject::Create("Child", parent);
    auto* witness = parent->AddComponent<Witness>(&seen);
    EXPECT_FALSE(parent->IsBeingDestroyed());
    // The cast gives both arms one type: SceneObject* and Witness* do not convert to each other,
    // so the conditional would not compile without it.
    eng::Destroy(c.destroyObject ? static_cast<eng::Object*>(parent) : witness);
    EXPECT_FALSE(parent->IsBeingDestroyed());  // deferred: nothing has started yet
    driver.Tick();
    EXPECT_EQ(seen, c.seen);
    // The objects are asked again only where they outlive the tick; in the other case both have
    // just been destroyed.
    if (!c.destroyObject) {
      EXPECT_FALSE(parent->IsBeingDestroyed());
      EXPECT_FALSE(child->IsBeingDestroyed());
    }
  }
}

}  // namespace
