#include "framework/core/containers/kvx_sorted_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvx_sorted_list_test {

// Equal by id; ordered by rank only, so placement and equality can be told apart.
struct Tagged {
  int rank;
  int id;
  friend bool operator<(const Tagged& a, const Tagged& b) { return a.rank < b.rank; }
  friend bool operator==(const Tagged& a, const Tagged& b) { return a.id == b.id; }
};

struct Unordered {
  int value;
  friend bool operator==(const Unordered&, const Unordered&) = default;
};

template <class T>
std::vector<T> Items(const KVX::KVXSortedList<T>& list) {
  return {list.begin(), list.end()};
}

}  // namespace kvx_sorted_list_test

using kvx_sorted_list_test::Items;
using kvx_sorted_list_test::Tagged;

TEST(KVXSortedListTest, InsertsWhereTheBinarySearchLands) {
  struct Case {
    const char* name;
    std::vector<int> ranks;  // held, in order
    int added;
    int expectedIndex;
  };
  const Case cases[] = {
      {"4 into 1,3,5", {1, 3, 5}, 4, 2},
      {"3 into 1,3,3,5 goes ahead of both 3s", {1, 3, 3, 5}, 3, 1},
      {"3 into 3,3,3 goes between the first and second", {3, 3, 3}, 3, 1},
      {"into empty", {}, 7, 0},
      {"smallest", {2, 4}, 1, 0},
      {"largest", {2, 4}, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::KVXSortedList<Tagged> list;
    for (int i = 0; i < static_cast<int>(c.ranks.size()); ++i) list.Add({c.ranks[i], i});
    std::vector<int> expected;
    for (const Tagged& t : list) expected.push_back(t.id);
    expected.insert(expected.begin() + c.expectedIndex, 99);
    list.Add({c.added, 99});
    std::vector<int> ids;
    for (const Tagged& t : list) ids.push_back(t.id);
    EXPECT_EQ(ids, expected);
  }
}

TEST(KVXSortedListTest, DuplicatesCountAndRemoveFromTheLowestIndex) {
  KVX::KVXSortedList<int> list;
  EXPECT_EQ(list.NumContained(3), 0);
  list.Add(3);
  list.Add(1);
  list.Add(3);
  EXPECT_EQ(list.NumContained(3), 2);
  EXPECT_TRUE(list.Contains(1));
  EXPECT_TRUE(list.Remove(3));
  EXPECT_FALSE(list.Remove(8));
  EXPECT_EQ(Items(list), (std::vector<int>{1, 3}));

  KVX::KVXSortedList<Tagged> tagged;
  tagged.Add({1, 10});
  tagged.Add({1, 11});
  tagged.Add({2, 10});
  EXPECT_TRUE(tagged.Remove({5, 10}));
  EXPECT_EQ(tagged[0].id, 11);
}

TEST(KVXSortedListTest, SortedSetRefusesEqualsButKeepsEqualRanks) {
  KVX::KVXSortedSet<int> set;
  set.Add(2);
  set.Add(2);
  EXPECT_EQ(set.Count(), 1);
  KVX::KVXSortedList<int>& asList = set;
  asList.Add(2);
  EXPECT_EQ(set.Count(), 1);

  KVX::KVXSortedSet<Tagged> tagged;
  tagged.Add({1, 1});
  tagged.Add({1, 2});
  tagged.Add({0, 1});
  EXPECT_EQ(tagged.Count(), 2);
}

TEST(KVXSortedListTest, TypesWithoutOrderingFailOnceACompareIsNeeded) {
  KVX::KVXSortedList<kvx_sorted_list_test::Unordered> list;
  list.Add({1});
  EXPECT_THROW(list.Add({2}), rt::InvalidOperationException);
  EXPECT_EQ(list.Count(), 1);
}

TEST(KVXSortedListTest, EnumeratorReadsTheLiveListByIndex) {
  KVX::KVXSortedList<int> list;
  list.Add(1);
  list.Add(2);
  auto e = list.GetEnumerator();
  EXPECT_THROW(e.Current(), rt::ArgumentOutOfRangeException);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 2);
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Current(), rt::ArgumentOutOfRangeException);
  e.Reset();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  // A change during the walk shifts what comes next, without a failure.
  list.Add(0);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  std::vector<int> seen;
  for (int value : list) {
    seen.push_back(value);
    if (value == 0) list.Remove(0);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST(KVXSortedListTest, CollectionMembers) {
  KVX::KVXSortedList<int> list(8);
  list.SetIsReadOnly(true);
  list.Add(5);
  list.Add(4);
  EXPECT_TRUE(list.IsReadOnly());
  EXPECT_EQ(list.Count(), 2);
  EXPECT_THROW(list[2], rt::ArgumentOutOfRangeException);

  std::vector<int> array(3, -1);
  list.CopyTo(&array, 1);
  EXPECT_EQ(array, (std::vector<int>{-1, 4, 5}));
  std::vector<int> small(2, -1);
  EXPECT_THROW(list.CopyTo(&small, 1), rt::ArgumentException);
  EXPECT_EQ(small, (std::vector<int>{-1, -1}));
  EXPECT_THROW(list.CopyTo(nullptr, 0), rt::ArgumentNullException);
  EXPECT_THROW(list.CopyTo(&array, -1), rt::ArgumentOutOfRangeException);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}
