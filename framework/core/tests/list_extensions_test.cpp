#include "framework/core/collections/list_extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"

namespace LE = KVX::ListExtensions;

TEST(ListExtensionsTest, BoundedReadsFallBackOutsideTheList) {
  const std::vector<int> list{10, 20, 30};
  const std::vector<int> empty;
  const std::vector<int>* absent = nullptr;
  EXPECT_EQ(LE::GetIndexOrDefault(list, 1, -1), 20);
  EXPECT_EQ(LE::GetIndexOrDefault(list, -1, -1), -1);
  EXPECT_EQ(LE::GetIndexOrDefault(list, 3, -1), -1);
  EXPECT_EQ(LE::GetIndexOrDefault(absent, 0, -1), -1);
  EXPECT_EQ(LE::GetFirstOrDefault(list), 10);
  EXPECT_EQ(LE::GetLastOrDefault(list), 30);
  EXPECT_EQ(LE::GetLastOrDefault(empty, 7), 7);
  EXPECT_EQ(LE::GetLastOrDefault(absent, 7), 7);
  EXPECT_EQ(LE::GetLastOrDefault(std::vector<std::string>{}), "");
}

TEST(ListExtensionsTest, AddRangeCopiesAtMostCountStoppingAtTheEnd) {
  const std::vector<int> source{0, 1, 2, 3};
  struct Case {
    int start, count;
    std::vector<int> expected;
  };
  const Case cases[] = {{2, 3, {9, 2, 3}}, {0, 0, {9}}, {1, 2, {9, 1, 2}}, {4, 5, {9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.count);
    std::vector<int> dest{9};
    LE::AddRange(dest, c.start, c.count, source);
    EXPECT_EQ(dest, c.expected);
  }
  std::vector<int> dest{9};
  LE::AddRange(dest, 0, 2, static_cast<const std::vector<int>*>(nullptr));
  LE::AddRange(static_cast<std::vector<int>*>(nullptr), 0, 2, source);
  EXPECT_EQ(dest, std::vector<int>{9});
  EXPECT_THROW(LE::AddRange(dest, -1, 2, source), rt::ArgumentOutOfRangeException);
}

TEST(ListExtensionsTest, SubRangeStopsAtTheEnd) {
  const std::vector<int> list{0, 1, 2, 3};
  EXPECT_TRUE(LE::GetSubRange(list, 4, 2).empty());
  EXPECT_TRUE(LE::GetSubRange(list, 6, 2).empty());
  EXPECT_EQ(LE::GetSubRange(list, 2, 10), (std::vector<int>{2, 3}));
  EXPECT_EQ(LE::GetSubRange(list, 1, 2), (std::vector<int>{1, 2}));
  EXPECT_THROW(LE::GetSubRange(list, -1, 2), rt::ArgumentOutOfRangeException);
}

TEST(ListExtensionsTest, PopTakesTheLastAndRefusesAnEmptyList) {
  std::vector<std::string> list{"a", "b"};
  EXPECT_EQ(LE::Pop(list), "b");
  EXPECT_EQ(list, std::vector<std::string>{"a"});
  std::vector<std::string> empty;
  try {
    LE::Pop(empty);
    FAIL() << "expected a failure";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "List is empty");
  }
}

TEST(ListExtensionsTest, RemoveAllTakesOneOccurrencePerListedElement) {
  std::vector<std::string> twice{"x", "x"};
  LE::RemoveAll(twice, std::vector<std::string>{"x"});
  EXPECT_EQ(twice, std::vector<std::string>{"x"});

  std::vector<int> list{1, 2, 3, 2};
  LE::RemoveAll(list, std::vector<int>{2, 5, 3});
  EXPECT_EQ(list, (std::vector<int>{1, 2}));

  // Its own range: the count is read afresh, so every other element goes.
  std::vector<int> self{1, 2, 3, 4};
  LE::RemoveAll(self, self);
  EXPECT_EQ(self, (std::vector<int>{2, 4}));
}

TEST(ListExtensionsTest, ShuffleWithSeedZeroGivesTheKnownOrder) {
  std::vector<int> list{0, 1, 2};
  LE::Shuffle(list, 0);
  EXPECT_EQ(list, (std::vector<int>{2, 0, 1}));
}

TEST(ListExtensionsTest, ShuffleOfShortListsDrawsAtMostOnce) {
  struct Case {
    std::vector<int> list;
    int32_t expectedSeedAfter;
  };
  KVX::KVXRandomGenerator once(5);
  once.GetNext();
  const Case cases[] = {{{}, 5}, {{7}, once.randomSeed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size());
    std::vector<int> list = c.list;
    KVX::KVXRandomGenerator rng(5);
    LE::Shuffle(list, rng);
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(rng.randomSeed, c.expectedSeedAfter);
  }
}

TEST(ListExtensionsTest, ShufflesAreDeterministicPerSeedAndKeepTheElements) {
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[i] = b[i] = i;
  LE::SortShuffle(a, 1234);
  LE::SortShuffle(b, 1234);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);

  auto shared = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
  LE::Shuffle(shared, 0);
  EXPECT_EQ(*shared, (std::vector<int>{2, 0, 1}));
}

TEST(ListExtensionsTest, SelectRandomUsesTheSeededGeneratorAndFailsOnEmpty) {
  const std::vector<int> list{10, 11, 12, 13, 14};
  rt::Random rng(42);
  const int expectedIndex = rng.Next(0, 5);
  EXPECT_EQ(LE::SelectRandom(list, 42), list[expectedIndex]);
  EXPECT_THROW(LE::SelectRandom(std::vector<int>{}, 42), rt::ArgumentOutOfRangeException);
}

TEST(ListExtensionsTest, SortForShuffleOrdersByKey) {
  using Pair = KVX::KVXTuple<int32_t, std::string>;
  EXPECT_LT(LE::SortForShuffle(Pair(1, "z"), Pair(2, "a")), 0);
  EXPECT_GT(LE::SortForShuffle(Pair(3, "a"), Pair(2, "a")), 0);
  EXPECT_EQ(LE::SortForShuffle(Pair(2, "a"), Pair(2, "b")), 0);
}

TEST(ListExtensionsTest, GetNextElementCyclesAndRewinds) {
  auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(LE::GetNextElement(list));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
  LE::ResetGetNextElement(list);
  EXPECT_EQ(LE::GetNextElement(list), "a");
  // The cursor belongs to the list object, not to its contents.
  auto twin = std::make_shared<std::vector<std::string>>(*list);
  EXPECT_EQ(LE::GetNextElement(twin), "a");
  EXPECT_EQ(LE::GetNextElement(list), "b");
}

TEST(ListExtensionsTest, GetNextElementOfShortListsMakesNoCursor) {
  auto one = std::make_shared<std::vector<int>>(std::vector<int>{4});
  auto empty = std::make_shared<std::vector<int>>();
  EXPECT_EQ(LE::GetNextElement(one), 4);
  EXPECT_EQ(LE::GetNextElement(one), 4);
  EXPECT_EQ(LE::GetNextElement(empty), 0);
  EXPECT_EQ(LE::GetNextElement(std::shared_ptr<std::vector<int>>()), 0);
  EXPECT_TRUE(LE::getNextElementEnumeratorTable().empty());
}

TEST(ListExtensionsTest, CursorTableKeepsItsListAlive) {
  std::weak_ptr<std::vector<int>> watched;
  {
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    watched = list;
    LE::GetNextElement(list);
  }
  EXPECT_FALSE(watched.expired());
  EXPECT_EQ(LE::getNextElementEnumeratorTable().size(), 1u);
}
