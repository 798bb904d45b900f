#include "engine/runtime/life_token.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/runtime/delegate.h"

namespace {

struct Owner {
  int calls = 0;
  rt::LifeToken life;
  void Call() { ++calls; }
};

TEST(LifeTokenTest, AWatchExpiresWithItsOwnerAndACopyLivesItsOwnLife) {
  std::optional<Owner> original(std::in_place);
  std::optional<Owner> copy(*original);
  const auto watchOriginal = original->life.Watch();
  const auto watchCopy = copy->life.Watch();
  const auto aliveOriginal = original->life.AliveTest();
  EXPECT_TRUE(aliveOriginal());

  original.reset();
  EXPECT_TRUE(watchOriginal.expired());
  EXPECT_FALSE(aliveOriginal());
  EXPECT_FALSE(watchCopy.expired());

  // Assignment keeps the target's own token.
  Owner assigned;
  const auto watchAssigned = assigned.life.Watch();
  assigned = *copy;
  copy.reset();
  EXPECT_TRUE(watchCopy.expired());
  EXPECT_FALSE(watchAssigned.expired());
}

TEST(LifeTokenTest, ADelegateBoundWithTheAliveTestKnowsWhenItsTargetIsGone) {
  auto owner = std::make_unique<Owner>();
  auto bound = rt::Delegate<void()>::Bind(owner.get(), &Owner::Call, owner->life.AliveTest());
  bound.Invoke();
  EXPECT_EQ(owner->calls, 1);
  EXPECT_FALSE(bound.IsTargetGone());
  owner.reset();
  EXPECT_TRUE(bound.IsTargetGone());
  EXPECT_THROW(bound.Invoke(), rt::NullReferenceException);
}

}  // namespace
