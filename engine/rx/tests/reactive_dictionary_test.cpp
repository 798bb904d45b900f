/*
 * Checks which events a ReactiveDictionary raises for each change, the order it enumerates in, and
 * how it behaves when an observer throws or destroys it. The tests subscribe to the change
 * streams, mutate the dictionary and compare the recorded events. A change is reported on its own
 * stream first and on the count stream after it, an order the destruction test relies on.
 */
#include "engine/rx/reactive_dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"

namespace {

using eng::rx::ReactiveDictionary;

// Joins the keys in enumeration order, so with one-letter keys a single string comparison checks
// both membership and order.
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
  auto reset =
      dictionary.ObserveReset().Subscribe([&](eng::rx::Unit) { events.push_back("reset"); });
  auto count = dictionary.ObserveCountChanged().Subscribe(
      [&](int c) { events.push_back("count " + std::to_string(c)); });

  dictionary.Add("a", 1);
  // Set on an existing key reports a replace even when the value is equal, and no count; on a
  // missing key, as with "b" next, it reports an add and the new count.
  dictionary.Set("a", 1);
  dictionary.Set("b", 2);
  // A rejected Add and a Remove that finds nothing leave no trace in the events.
  EXPECT_THROW(dictionary.Add("a", 3), rt::ArgumentException);
  EXPECT_TRUE(dictionary.Remove("a"));
  EXPECT_FALSE(dictionary.Remove("a"));
  dictionary.Clear();
  // Clearing an empty dictionary still reports a reset, but no count, because the count stays 0.
  dictionary.Clear();
  EXPECT_EQ(events,
            (std::vector<std::string>{"add a=1", "count 1", "replace a 1->1", "add b=2", "count 2",
                                      "remove a", "count 1", "reset", "count 0", "reset"}));
  EXPECT_THROW(dictionary.At("a"), rt::KeyNotFoundException);
}

TEST(ReactiveDictionaryTest, CountStreamCanStartWithTheCurrentCount) {
  ReactiveDictionary<std::string, int> dictionary;
  dictionary.Add("x", 1);
  std::vector<int> counts;
  auto subscription =
      dictionary.ObserveCountChanged(true).Subscribe([&](int c) { counts.push_back(c); });
  // The argument true made Subscribe hand over the current count, 1, so this Add contributes just
  // the 2.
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
  // The slots start as a b c d. The removals leave a _ c _, then e gives a _ c e, f gives a f c e,
  // and g finds no free slot and goes to the end.
  EXPECT_EQ(Keys(dictionary), "afceg");
  EXPECT_EQ(dictionary.Count(), 5u);
  ASSERT_NE(dictionary.TryGetValue("e"), nullptr);
  EXPECT_EQ(dictionary.TryGetValue("b"), nullptr);
}

// A view that owns the dictionary may drop it from inside one of its change observers (a
// screen closing on the change it was waiting for); the change that was being reported then
// ends there instead of touching the freed dictionary.
TEST(ReactiveDictionaryTest, MayBeDestroyedByItsOwnObserver) {
  using Dictionary = ReactiveDictionary<std::string, int>;
  // One way of changing the dictionary, paired with the stream that reports it. The members are
  // plain function pointers, so their lambdas capture nothing and get the dictionary and the drop
  // callback as arguments.
  struct Case {
    const char* name;
    void (*subscribe)(Dictionary&, std::function<void()>);
    void (*change)(Dictionary&);
  };
  const Case cases[] = {
      {"add",
       [](Dictionary& d, std::function<void()> drop) {
         // The returned subscription is discarded and the observer still fires. The callback is
         // captured by copy because the parameter is gone by the time the change happens.
         d.ObserveAdd().Subscribe([drop](const auto&) { drop(); });
       },
       [](Dictionary& d) { d.Add("b", 2); }},
      {"remove",
       [](Dictionary& d, std::function<void()> drop) {
         d.ObserveRemove().Subscribe([drop](const auto&) { drop(); });
       },
       [](Dictionary& d) { d.Remove("a"); }},
      {"reset",
       [](Dictionary& d, std::function<void()> drop) {
         d.ObserveReset().Subscribe([drop](eng::rx::Unit) { drop(); });
       },
       [](Dictionary& d) { d.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dictionary = std::make_unique<Dictionary>();
    // Gives the remove and reset cases something to act on. It comes before the count
    // subscription, so counts starts out empty.
    dictionary->Add("a", 1);
    std::vector<int> counts;
    auto count = dictionary->ObserveCountChanged().Subscribe([&](int n) { counts.push_back(n); });
    bool dropped = false;
    c.subscribe(*dictionary, [&] {
      dictionary.reset();
      dropped = true;
    });
    // Taken before the change, since the unique_ptr is emptied while the call on the dictionary is
    // still running.
    Dictionary* target = dictionary.get();
    c.change(*target);
    EXPECT_TRUE(dropped);
    // The count would normally follow the change event; with the dictionary gone after that event,
    // it must not arrive.
    EXPECT_TRUE(counts.empty());
  }
}

// The count handed to a new subscriber is an observer call like any other: a throwing
// subscriber is logged, stays subscribed and hears the later counts.
TEST(ReactiveDictionaryTest, AThrowingCountSubscriberIsLoggedAndKeepsListening) {
  eng::LogCapture log;
  ReactiveDictionary<std::string, int> dictionary;
  std::vector<int> counts;
  eng::rx::Subscription subscription;
  // The observer throws while Subscribe is still handing over the 0. If the exception escaped, the
  // assignment would not happen and the later count could not be heard.
  EXPECT_NO_THROW(subscription = dictionary.ObserveCountChanged(true).Subscribe([&](int c) {
    counts.push_back(c);
    throw rt::InvalidOperationException("count observer failed");
  }));
  dictionary.Add("x", 1);
  EXPECT_EQ(counts, (std::vector<int>{0, 1}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "count observer failed"));
}

}  // namespace
