#include "engine/rx/reactive_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/exception.h"

namespace {

using eng::rx::ReactiveDictionary;

std::string Keys(const ReactiveDictionary<std::string, int>& dictionary) {
  std::string keys;
  dictionary.ForEach([&](const std::string& key, int) { keys += key; });
  return keys;
}

TEST(ReactiveDictionaryTest, ReportsEachKindOfChange) {
  ReactiveDictionary<std::string, int> dictionary;
  std::vector<std::string> events;
  auto add = dictionary.ObserveAdd().Subscribe(
      [&](const auto& e) { events.push_back("add " + e.key + "=" + std::to_string(e.value)); });
  auto remove = dictionary.ObserveRemove().Subscribe(
      [&](const auto& e) { events.push_back("remove " + e.key); });
  auto replace = dictionary.ObserveReplace().Subscribe([&](const auto& e) {
    events.push_back("replace " + e.key + " " + std::to_string(e.old_value) + "->" +
                     std::to_string(e.new_value));
  });
  auto reset = dictionary.ObserveReset().Subscribe([&](eng::rx::Unit) { events.push_back("reset"); });
  auto count = dictionary.ObserveCountChanged().Subscribe(
      [&](int c) { events.push_back("count " + std::to_string(c)); });

  dictionary.Add("a", 1);
  dictionary.Set("a", 1);
  dictionary.Set("b", 2);
  EXPECT_THROW(dictionary.Add("a", 3), rt::ArgumentException);
  EXPECT_TRUE(dictionary.Remove("a"));
  EXPECT_FALSE(dictionary.Remove("a"));
  dictionary.Clear();
  dictionary.Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"add a=1", "count 1", "replace a 1->1", "add b=2",
                                              "count 2", "remove a", "count 1", "reset",
                                              "count 0", "reset"}));
  EXPECT_THROW(dictionary.At("a"), rt::KeyNotFoundException);
}

TEST(ReactiveDictionaryTest, CountStreamCanStartWithTheCurrentCount) {
  ReactiveDictionary<std::string, int> dictionary;
  dictionary.Add("x", 1);
  std::vector<int> counts;
  auto subscription = dictionary.ObserveCountChanged(true).Subscribe([&](int c) { counts.push_back(c); });
  dictionary.Add("y", 2);
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST(ReactiveDictionaryTest, EnumeratesLikeTheManagedDictionary) {
  ReactiveDictionary<std::string, int> dictionary;
  for (const char* key : {"a", "b", "c", "d"}) dictionary.Add(key, 0);
  dictionary.Remove("b");
  dictionary.Remove("d");
  dictionary.Add("e", 0);  // takes d's slot, the last freed
  dictionary.Add("f", 0);  // then b's
  dictionary.Add("g", 0);
  EXPECT_EQ(Keys(dictionary), "afceg");
  EXPECT_EQ(dictionary.Count(), 5u);
  ASSERT_NE(dictionary.TryGetValue("e"), nullptr);
  EXPECT_EQ(dictionary.TryGetValue("b"), nullptr);
}

}  // namespace
