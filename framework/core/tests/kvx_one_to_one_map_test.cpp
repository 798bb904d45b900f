#include "framework/core/containers/kvx_one_to_one_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Map = KVX::KVXOneToOneMap<std::string, int>;

TEST(KVXOneToOneMapTest, EachValueIsPairedOnce) {
  Map map;
  struct Case {
    const char* first;
    int second;
    bool added;
  };
  const Case cases[] = {{"a", 1, true}, {"a", 2, false}, {"c", 1, false}, {"c", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
    EXPECT_EQ(map.Add(c.first, c.second), c.added);
  }
  EXPECT_EQ(map.Count(), 2);
  int second = -1;
  map.GetSecond("a", second);
  EXPECT_EQ(second, 1);
  std::string first;
  map.GetFirst(2, first);
  EXPECT_EQ(first, "c");
  map.GetSecond("zz", second);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(map.Count(), 2);
}

TEST(KVXOneToOneMapTest, RemovalFreesBothValues) {
  Map map;
  map.Add("a", 1);
  map.RemoveFirst("a");
  EXPECT_FALSE(map.ContainsFirst("a"));
  EXPECT_FALSE(map.ContainsSecond(1));
  EXPECT_TRUE(map.Add("a", 2));
  EXPECT_TRUE(map.Add("d", 1));
  map.RemoveSecond(1);
  EXPECT_FALSE(map.ContainsFirst("d"));
  EXPECT_EQ(map.Count(), 1);
  EXPECT_THROW(map.RemoveSecond(42), rt::KeyNotFoundException);
  EXPECT_THROW(map.RemoveFirst("nope"), rt::KeyNotFoundException);
  EXPECT_EQ(map.Count(), 1);
}

TEST(KVXOneToOneMapTest, VisitsAndFills) {
  Map map;
  int runs = 0;
  map.ExecuteOnEachFirst([&](const std::string&) { ++runs; });
  EXPECT_EQ(runs, 0);
  std::vector<std::string> firsts{"keep"};
  map.FillWithFirsts(firsts);
  EXPECT_EQ(firsts, std::vector<std::string>{"keep"});

  map.Add("a", 1);
  map.Add("b", 2);
  map.FillWithFirsts(firsts);
  EXPECT_EQ(firsts, (std::vector<std::string>{"keep", "a", "b"}));
  std::vector<int> seconds;
  map.ExecuteOnEachSecond([&](const int& s) { seconds.push_back(s); });
  EXPECT_EQ(seconds, (std::vector<int>{1, 2}));
}

TEST(KVXOneToOneMapTest, ChangingTheMapDuringAVisitFails) {
  Map map;
  map.Add("a", 1);
  map.Add("b", 2);
  try {
    map.ExecuteOnEachFirst([&](const std::string& first) { map.Add(first + "x", 10); });
    FAIL() << "expected a failure";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
  }
  EXPECT_THROW(map.ExecuteOnEachSecond([&](const int& s) { map.RemoveSecond(s); }),
               rt::InvalidOperationException);
}

TEST(KVXOneToOneMapTest, NullValuesAreRefused) {
  KVX::KVXOneToOneMap<std::shared_ptr<int>, int> map;
  EXPECT_THROW(map.Add(nullptr, 1), rt::ArgumentNullException);
  EXPECT_THROW(map.ContainsFirst(nullptr), rt::ArgumentNullException);
  EXPECT_EQ(map.Count(), 0);
}
