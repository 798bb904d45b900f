/*
 * Checks filling, picking from and comparing arrays, and above all the random walk, which deals
 * out an array's elements one per call. The walk keeps its position in a table that outlives the
 * call, and its shuffle is seeded from the clock. Tests whose subject is the order therefore fix
 * the clock first, and the last test looks into the table itself.
 */
#include "framework/core/collections/array_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"

namespace AE = KVX::ArrayExtensions;

namespace array_extensions_test {

std::shared_ptr<std::vector<std::string>> Abc() {
  return std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
}

// Nothing puts the clock back afterwards, so a test that cares about the shuffle sets its own
// value.
void AtTick(int64_t ticks) {
  rt::DateTime::SetFixedNow(rt::DateTime(ticks, rt::DateTimeKind::Utc));
}

}  // namespace array_extensions_test

TEST(ArrayExtensionsTest, FillWithReturnsTheSameArray) {
  std::vector<int> array(3);
  EXPECT_EQ(&AE::FillWith(array, 7), &array);
  EXPECT_EQ(array, (std::vector<int>{7, 7, 7}));
  // The pointer form hands a null array back as null instead of raising.
  EXPECT_EQ(AE::FillWith(static_cast<std::vector<int>*>(nullptr), 7), nullptr);
}

TEST(ArrayExtensionsTest, GetRandomElementOfEmptyGivesTheDefault) {
  EXPECT_EQ(AE::GetRandomElement(std::vector<std::string>{}), "");
  EXPECT_EQ(AE::GetRandomElement(static_cast<std::vector<int>*>(nullptr)), 0);
  const std::vector<int> array{5, 6};
  // The pick is random, so repeated draws check only that the result is one of the elements.
  for (int i = 0; i < 20; ++i) {
    const int picked = AE::GetRandomElement(array);
    EXPECT_TRUE(picked == 5 || picked == 6);
  }
}

TEST(ArrayExtensionsTest, EqualsValuesComparesPositionByPosition) {
  const std::vector<int> empty1, empty2;
  const std::vector<int> a{1, 2}, b{1, 3}, c{1, 2}, longer{1, 2, 3};
  const std::vector<int>* absent = nullptr;
  EXPECT_TRUE(AE::EqualsValues(empty1, empty2));
  EXPECT_FALSE(AE::EqualsValues(a, b));
  EXPECT_TRUE(AE::EqualsValues(a, c));
  // The shorter array is a prefix of the longer one, so the lengths must be compared as well as
  // the values.
  EXPECT_FALSE(AE::EqualsValues(a, longer));
  EXPECT_FALSE(AE::EqualsValues(&a, absent));
  EXPECT_TRUE(AE::EqualsValues(absent, absent));
}

TEST(ArrayExtensionsTest, RandomWalkHandsOutEveryElementOncePerPass) {
  array_extensions_test::AtTick(1);
  auto array = array_extensions_test::Abc();
  std::set<std::string> pass;
  for (int i = 0; i < 3; ++i) pass.insert(AE::GetNextRandomElement(array));
  // The set drops repeats, so a size of 3 means that three calls gave three different elements.
  EXPECT_EQ(pass.size(), 3u);
}

TEST(ArrayExtensionsTest, ReshuffledPassNeverRepeatsTheLastElementAtOnce) {
  // Seeds taken from many different clock values, so the swap rule is met both ways.
  for (int64_t tick = 1; tick <= 200; ++tick) {
    SCOPED_TRACE(tick);
    array_extensions_test::AtTick(tick * 7919);
    auto array = array_extensions_test::Abc();
    std::string third;
    for (int i = 0; i < 3; ++i) third = AE::GetNextRandomElement(array);
    // The fourth call opens a new pass. Moving the clock first gives that shuffle a different seed
    // from the first one.
    array_extensions_test::AtTick(tick * 104729 + 3);
    EXPECT_NE(AE::GetNextRandomElement(array), third);
    // Ends this array's walk, so the loop does not leave a table entry behind for each tick.
    AE::ResetGetNextRandomElement(array);
  }
}

TEST(ArrayExtensionsTest, WithoutReshuffleTheSameOrderRepeats) {
  array_extensions_test::AtTick(99);
  auto array = array_extensions_test::Abc();
  std::vector<std::string> seen;
  // Six calls make two passes over three elements. With reshuffling off, the second must repeat
  // the first in the same order.
  for (int i = 0; i < 6; ++i) seen.push_back(AE::GetNextRandomElement(array, false));
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
            std::vector<std::string>(seen.begin() + 3, seen.end()));
}

TEST(ArrayExtensionsTest, ResetAndShortArraysLeaveTheTable) {
  auto one = std::make_shared<std::vector<int>>(std::vector<int>{3});
  // An array of one element has no order to remember, so it is answered without a table entry.
  EXPECT_EQ(AE::GetNextRandomElement(one), 3);
  EXPECT_TRUE(AE::getNextRandomElementArrayDataTable().empty());

  auto array = array_extensions_test::Abc();
  AE::GetNextRandomElement(array);
  ASSERT_EQ(AE::getNextRandomElementArrayDataTable().size(), 1u);
  EXPECT_EQ(AE::getNextRandomElementArrayDataTable().begin()->second.data.currentIndex, 1);
  AE::ResetGetNextRandomElement(array);
  EXPECT_TRUE(AE::getNextRandomElementArrayDataTable().empty());

  AE::GetNextRandomElement(array);
  // The last argument restarts the walk: the index is 1 again after this draw, where carrying on
  // would have made it 2.
  AE::GetNextRandomElement(array, true, true);
  EXPECT_EQ(AE::getNextRandomElementArrayDataTable().begin()->second.data.currentIndex, 1);
}
