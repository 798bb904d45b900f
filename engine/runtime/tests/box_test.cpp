#include "engine/runtime/box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Animal {
  virtual ~Animal() = default;
  std::string name = "animal";
};
struct Dog : Animal {
  Dog() { name = "dog"; }
};
struct Stone {};

TEST(BoxTest, SharedPointersAreSeenAsTheirBasesButNotAsUnrelatedTypes) {
  const rt::Box dog = std::make_shared<Dog>();
  ASSERT_NE(dog.TryGetShared<Animal>(), nullptr);
  EXPECT_EQ(dog.TryGetShared<Animal>()->name, "dog");
  EXPECT_NE(dog.TryGetShared<Dog>(), nullptr);
  EXPECT_EQ(dog.TryGetShared<Stone>(), nullptr);
  // The exact type test of the box itself stays exact.
  EXPECT_FALSE(dog.Is<std::shared_ptr<Animal>>());

  const rt::Box animal = std::make_shared<Animal>();
  EXPECT_EQ(animal.TryGetShared<Dog>(), nullptr);
  EXPECT_EQ(rt::Box(std::shared_ptr<Dog>()).TryGetShared<Animal>(), nullptr);
  EXPECT_EQ(rt::Box(5).TryGetShared<Animal>(), nullptr);
  EXPECT_EQ(rt::Box().TryGetShared<Animal>(), nullptr);
}

TEST(BoxTest, ASharedViewKeepsTheValueAliveAfterTheBoxIsGone) {
  std::shared_ptr<Animal> kept;
  {
    const rt::Box dog = std::make_shared<Dog>();
    kept = dog.TryGetShared<Animal>();
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name, "dog");
}

}  // namespace
