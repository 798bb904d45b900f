// The indexed dictionary: key lookups, walks in order of addition, positions after removal and
// the refusals that leave it unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/exception.h"
#include "games/rules/rozed/dictionary_indexed.h"

namespace {

using Corvel::GameLogic::Rozed::Dictionary_Indexed;
using Value = std::shared_ptr<int>;

// Collects the pointed-to numbers in walk order, so a test can compare contents and order in one
// step.
std::vector<int> Walk(const Dictionary_Indexed<int, Value>& dict) {
  std::vector<int> seen;
  dict.ForEach([&seen](const Value& v) { seen.push_back(*v); });
  return seen;
}

TEST(DictionaryIndexedTest, AnEmptyContainerFindsNothingAndWalksNothing) {
  Dictionary_Indexed<int, Value> dict;
  EXPECT_EQ(dict.Count(), 0);
  // A missing key yields null and a failed removal false, whereas a position out of range throws.
  EXPECT_EQ(dict.GetByKey(5), nullptr);
  EXPECT_FALSE(dict.Remove(5));
  EXPECT_TRUE(Walk(dict).empty());
  EXPECT_THROW(dict.GetByIndex(0), rt::ArgumentOutOfRangeException);
}

TEST(DictionaryIndexedTest, WalksInOrderOfAdditionAndRemovalMovesLaterOnesUp) {
  Dictionary_Indexed<int, Value> dict;
  dict.Add(7, std::make_shared<int>(70));
  dict.Add(3, std::make_shared<int>(30));
  dict.Add(9, std::make_shared<int>(90));
  EXPECT_EQ(Walk(dict), (std::vector<int>{70, 30, 90}));
  EXPECT_EQ(*dict.GetByIndex(1), 30);
  // Kept as a reference across the removal. Its size of 2 afterwards shows that GetList exposes
  // the container's own list, where a copy would still hold three values.
  const auto& live = dict.GetList();

  EXPECT_TRUE(dict.Remove(3));
  EXPECT_EQ(Walk(dict), (std::vector<int>{70, 90}));
  // Value 90 was at position 2 and moves to 1 once key 3 is gone, so positions must not be kept
  // across a removal.
  EXPECT_EQ(*dict.GetByIndex(1), 90);
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_FALSE(dict.ContainKey(3));
  EXPECT_EQ(live.size(), 2u);
  EXPECT_THROW(dict.GetByIndex(2), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(dict.GetByIndex(-1), rt::ArgumentOutOfRangeException);
}

TEST(DictionaryIndexedTest, ADuplicateKeyFailsAndChangesNothing) {
  Dictionary_Indexed<int, Value> dict;
  dict.Add(7, std::make_shared<int>(70));
  dict.Add(3, std::make_shared<int>(30));
  // The refused value is 71, so reading 70 under key 7 afterwards proves that the old entry was
  // not overwritten, and the unchanged walk that nothing was appended.
  EXPECT_THROW(dict.Add(7, std::make_shared<int>(71)), rt::ArgumentException);
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_EQ(Walk(dict), (std::vector<int>{70, 30}));
  EXPECT_EQ(*dict.GetByKey(7), 70);
}

TEST(DictionaryIndexedTest, AValueUnderTwoKeysLosesItsEarlierOccurrence) {
  Dictionary_Indexed<int, Value> dict;
  const Value shared = std::make_shared<int>(1);
  const Value other = std::make_shared<int>(2);
  dict.Add(1, shared);
  dict.Add(2, other);
  dict.Add(3, shared);
  EXPECT_TRUE(dict.Contain(shared));
  // The list is shared, other, shared. Removal by key takes out the first place that holds the
  // same value, leaving other, shared, while key 1 still finds its value.
  EXPECT_TRUE(dict.Remove(3));
  // The first occurrence (key 1's place) went; the later one stays.
  ASSERT_EQ(dict.Count(), 2);
  EXPECT_EQ(dict.GetByIndex(0), other);
  EXPECT_EQ(dict.GetByIndex(1), shared);
  EXPECT_EQ(dict.GetByKey(1), shared);
}

TEST(DictionaryIndexedTest, AChangeDuringTheWalkStopsIt) {
  Dictionary_Indexed<int, Value> dict;
  dict.Add(1, std::make_shared<int>(1));
  dict.Add(2, std::make_shared<int>(2));
  int calls = 0;
  EXPECT_THROW(dict.ForEach([&](const Value&) {
    ++calls;
    // Uses a new key, 11 on the first call, so the addition is not refused as a duplicate and the
    // exception comes from the changed walk.
    dict.Add(10 + calls, std::make_shared<int>(0));
  }),
               rt::InvalidOperationException);
  // The second value was never handed out. Clear then shows that the container is still usable
  // after the broken walk.
  EXPECT_EQ(calls, 1);
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
  EXPECT_EQ(dict.GetByKey(1), nullptr);
}

}  // namespace
