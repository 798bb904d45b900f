#include "engine/assets/instance_pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"

namespace {

class InstancePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::TemplateRegistry::Register("PooledThing",
                                    [] { return eng::SceneObject::Create("Thing"); });
    asset_ = std::make_shared<eng::ObjectTemplate>("Assets/Thing.prefab", "PooledThing");
  }
  testing_support::FrameDriver driver_;
  std::shared_ptr<eng::ObjectTemplate> asset_;
};

TEST_F(InstancePoolTest, IdleCopiesAreReusedInTheChosenOrder) {
  struct Case {
    eng::InstancePool::Order order;
    int expected_first;  // which of the two given back comes out first
  };
  for (const Case c : {Case{eng::InstancePool::Order::LastInFirstOut, 1},
                       Case{eng::InstancePool::Order::FirstInFirstOut, 0}}) {
    eng::InstancePool pool(c.order);
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* made[2] = {pool.Take(asset_, parent).instance,
                                 pool.Take(asset_, parent).instance};
    ASSERT_NE(made[0], nullptr);
    EXPECT_EQ(made[0]->Parent(), parent);
    EXPECT_TRUE(pool.IsHandedOut(made[0]));
    for (eng::SceneObject* m : made) {
      EXPECT_TRUE(pool.Give(m));
      m->SetActive(false);
    }
    EXPECT_FALSE(pool.Give(made[0]));  // already back
    EXPECT_EQ(pool.Idle().size(), 2u);
    const auto taken = pool.Take(asset_);
    EXPECT_TRUE(taken.reused);
    EXPECT_EQ(taken.instance, made[c.expected_first]);
    EXPECT_TRUE(taken.instance->ActiveSelf());
  }
}

TEST_F(InstancePoolTest, CopiesDestroyedElsewhereAreForgottenNotTouched) {
  eng::InstancePool pool(eng::InstancePool::Order::LastInFirstOut);
  eng::SceneObject* out = pool.Take(asset_).instance;
  eng::SceneObject* idle = pool.Take(asset_).instance;
  ASSERT_TRUE(pool.Give(idle));
  eng::DestroyImmediate(out);
  eng::DestroyImmediate(idle);
  EXPECT_FALSE(pool.IsHandedOut(out));
  EXPECT_FALSE(pool.Give(out));
  EXPECT_TRUE(pool.Idle().empty());
  const auto fresh = pool.Take(asset_);
  EXPECT_FALSE(fresh.reused);
  ASSERT_NE(fresh.instance, nullptr);
  EXPECT_FALSE(pool.Give(eng::SceneObject::Create("Stranger")));
  EXPECT_EQ(pool.Take(nullptr).instance, nullptr);
  pool.Forget(fresh.instance);
  EXPECT_FALSE(pool.IsHandedOut(fresh.instance));
}

}  // namespace
