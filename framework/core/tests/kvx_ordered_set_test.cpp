#include "framework/core/containers/kvx_ordered_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Set = KVX::KVXOrderedSet<std::string>;

namespace kvx_ordered_set_test {

std::vector<std::string> Items(const Set& set) {
  return {set.begin(), set.end()};
}

}  // namespace kvx_ordered_set_test

using kvx_ordered_set_test::Items;

TEST(KVXOrderedSetTest, KeepsInsertionOrderThroughRemovals) {
  Set set;
  EXPECT_TRUE(set.Add("a"));
  EXPECT_TRUE(set.Add("b"));
  EXPECT_TRUE(set.Add("c"));
  EXPECT_FALSE(set.Add("a"));
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(set.Remove("b"));
  EXPECT_FALSE(set.Remove("b"));
  set.Add("b");
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(set.GetFirstItem(), "a");
  set.Remove("a");
  EXPECT_EQ(set.GetFirstItem(), "c");
  EXPECT_EQ(set.Count(), 2);
}

TEST(KVXOrderedSetTest, AddRangeSkipsDuplicates) {
  Set set(std::vector<std::string>{"a", "b", "a"});
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b"}));
  set.AddRange(set);
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b"}));
  Set other;
  other.Add("c");
  other.Add("a");
  set.AddRange(other);
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b", "c"}));
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_TRUE(Items(set).empty());
  EXPECT_THROW(set.GetFirstItem(), rt::InvalidOperationException);
}

TEST(KVXOrderedSetTest, ChangesDuringEnumerationFail) {
  struct Case {
    const char* name;
    std::function<void(Set&)> change;
    bool fails;
  };
  const Case cases[] = {
      {"add new", [](Set& s) { s.Add("z"); }, true},
      {"remove present", [](Set& s) { s.Remove("c"); }, true},
      {"clear", [](Set& s) { s.Clear(); }, true},
      {"add present", [](Set& s) { s.Add("a"); }, false},
      {"remove absent", [](Set& s) { s.Remove("q"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set set(std::vector<std::string>{"a", "b", "c"});
    int steps = 0;
    bool failed = false;
    try {
      for (const std::string& item : set) {
        (void)item;
        ++steps;
        if (steps == 1) c.change(set);
      }
    } catch (const rt::InvalidOperationException& e) {
      failed = true;
      EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
    }
    EXPECT_EQ(failed, c.fails);
    EXPECT_EQ(steps, c.fails ? 1 : 3);
  }
}

TEST(KVXOrderedSetTest, NullElementsAreRefused) {
  KVX::KVXOrderedSet<std::shared_ptr<int>> set;
  EXPECT_THROW(set.Add(nullptr), rt::ArgumentNullException);
  EXPECT_THROW(set.Contains(nullptr), rt::ArgumentNullException);
  EXPECT_THROW(set.Remove(nullptr), rt::ArgumentNullException);
  EXPECT_EQ(set.Count(), 0);
}

TEST(KVXOrderedSetTest, CopiesAreIndependent) {
  Set set(std::vector<std::string>{"a", "b"});
  Set copy = set;
  copy.Remove("a");
  copy.Add("c");
  EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Items(copy), (std::vector<std::string>{"b", "c"}));
  set = copy;
  set.Remove("b");
  EXPECT_EQ(Items(copy), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(Items(set), std::vector<std::string>{"c"});
}
