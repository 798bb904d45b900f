#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
};

TEST_F(TransformTest, WorldValuesComposeAlongTheParentChain) {
  auto* parent = eng::SceneObject::Create("Parent");
  auto* child = eng::SceneObject::Create("Child", parent);
  eng::Transform* p = parent->GetTransform();
  eng::Transform* c = child->GetTransform();
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalRotation(eng::Quaternion::Euler(0, 90, 0));
  p->SetLocalScale({2, 2, 2});
  c->SetLocalPosition({0, 0, 1});
  // Parent turned 90° about Y maps its forward (0, 0, 1) to (1, 0, 0), scaled by 2.
  ExpectNear(c->Position(), {12, 0, 0});
  ExpectNear(c->LossyScale(), {2, 2, 2});
  ExpectNear(c->Forward(), {1, 0, 0});
  ExpectNear(p->InverseTransformPoint(c->Position()), {0, 0, 1});
  ExpectNear(c->WorldToLocalMatrix().MultiplyPoint3x4(c->Position()), {0, 0, 0});

  c->SetPosition({10, 4, 0});
  ExpectNear(c->LocalPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  auto* parent = eng::SceneObject::Create("Parent");
  parent->GetTransform()->SetLocalPosition({5, 5, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  auto* a = eng::SceneObject::Create("A");
  a->GetTransform()->SetLocalPosition({1, 1, 0});
  auto* b = eng::SceneObject::Create("B");
  b->GetTransform()->SetLocalPosition({1, 1, 0});

  a->SetParent(parent, true);
  ExpectNear(a->GetTransform()->Position(), {1, 1, 0});
  ExpectNear(a->GetTransform()->LocalPosition(), {-2, -2, 0});
  ExpectNear(a->GetTransform()->LocalScale(), {0.5f, 0.5f, 0.5f});

  b->SetParent(parent, false);
  ExpectNear(b->GetTransform()->LocalPosition(), {1, 1, 0});
  ExpectNear(b->GetTransform()->Position(), {7, 7, 0});

  b->SetParent(nullptr, true);
  ExpectNear(b->GetTransform()->Position(), {7, 7, 0});
  EXPECT_EQ(b->GetScene(), parent->GetScene());
}

TEST_F(TransformTest, DerivedTransformReplacesThePlainOneAndKeepsLocalValues) {
  struct LayoutTransform : eng::Cloneable<LayoutTransform, eng::Transform> {
    float width = 100;
  };
  auto* obj = eng::SceneObject::Create("Panel");
  obj->GetTransform()->SetLocalPosition({3, 4, 0});
  eng::ObjPtr<eng::Transform> old = obj->GetTransform();
  auto* layout = obj->AddComponent<LayoutTransform>();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(obj->GetTransform(), layout);
  EXPECT_FALSE(old);
  EXPECT_EQ(obj->ComponentCount(), 1);
  ExpectNear(layout->LocalPosition(), {3, 4, 0});
}

}  // namespace
