/*
 * Checks the generic helpers for converting actions, swapping values, and finding or adding
 * components. The component test needs a frame driver and builds two objects, one that already has
 * the component and one that lacks it.
 */
#include "framework/core/collections/generic_utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "testing/frame_driver.h"

namespace generic_utilities_test {

// An empty component type of the test's own, so a lookup can find only what the helpers added.
class Marker : public eng::Component {};

}  // namespace generic_utilities_test

using generic_utilities_test::Marker;

TEST(GenericUtilitiesTest, ConvertToEngineActionPassesTheArgumentOn) {
  // A null action converts to null, not to a wrapper around nothing.
  EXPECT_TRUE(KVX::DelegateExtensions::ConvertToEngineAction(rt::Delegate<void(int)>()).IsNull());
  int got = 0;
  const rt::Delegate<void(int)> source([&](int v) { got = v; });
  const auto converted = KVX::DelegateExtensions::ConvertToEngineAction(source);
  EXPECT_FALSE(converted == source);
  converted.Invoke(5);
  EXPECT_EQ(got, 5);
}

TEST(GenericUtilitiesTest, SwapExchangesValues) {
  std::string a = "a", b = "b";
  KVX::KVXUtil::Swap(a, b);
  EXPECT_EQ(a, "b");
  EXPECT_EQ(b, "a");
}

TEST(GenericUtilitiesTest, ComponentsAreFoundOrAdded) {
  testing_support::FrameDriver driver;
  eng::SceneObject* parent = eng::SceneObject::Create("parent");
  Marker* made = KVX::KVXUtil::NewEngineObjectWithComponent<Marker>("child", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetSceneObject()->Name(), "child");
  EXPECT_EQ(made->GetSceneObject()->Parent(), parent);
  // The object already has a Marker, so the same pointer must come back and no second one is
  // added.
  EXPECT_EQ(KVX::EngineObjectExtensions::AddOrGetComponentIfExists<Marker>(made->GetSceneObject()),
            made);
  // The parent has none yet, so this call adds one, which the plain lookup then finds.
  Marker* other = KVX::EngineObjectExtensions::AddOrGetComponentIfExists<Marker>(parent);
  EXPECT_NE(other, nullptr);
  EXPECT_EQ(parent->GetComponent<Marker>(), other);
  KVX::KVXEngineServicesUtils::DisableEngineAnalytics();
}
