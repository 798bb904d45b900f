#include "framework/core/collections/hash_set_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HE = KVX::HashSetExtensions;

TEST(HashSetExtensionsTest, AddRangeIgnoresDuplicatesAndAbsentArguments) {
  rt::HashSet<int> set{1};
  const std::vector<int> range{1, 2, 2, 3};
  HE::AddRange(set, range);
  EXPECT_EQ(set.ToList(), (std::vector<int>{1, 2, 3}));
  HE::AddRange(&set, static_cast<const std::vector<int>*>(nullptr));
  HE::AddRange(static_cast<rt::HashSet<int>*>(nullptr), &range);
  EXPECT_EQ(set.Count(), 3);
}

TEST(HashSetExtensionsTest, ElementPicks) {
  rt::HashSet<std::string> set{"b", "a"};
  EXPECT_EQ(HE::GetElement(set), "b");
  rt::HashSet<std::string> one{"only"};
  EXPECT_EQ(HE::GetRandomElement(one), "only");
  for (int i = 0; i < 10; ++i) {
    const std::string picked = HE::GetRandomElement(set);
    EXPECT_TRUE(set.Contains(picked));
  }
}

TEST(HashSetExtensionsTest, EmptyAndAbsentSetsFail) {
  rt::HashSet<int> empty;
  try {
    HE::GetElement(empty);
    FAIL() << "expected a failure";
  } catch (const rt::ArgumentOutOfRangeException& e) {
    EXPECT_NE(e.Message().find("Attempt to access element of empty HashSet"), std::string::npos);
    EXPECT_NE(e.Message().find("argHashSet"), std::string::npos);
  }
  EXPECT_THROW(HE::GetRandomElement(empty), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(HE::GetElement(static_cast<const rt::HashSet<int>*>(nullptr)),
               rt::NullReferenceException);
}
