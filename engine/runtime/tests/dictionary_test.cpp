#include "engine/runtime/dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/hash_set.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/string_comparer.h"

namespace {

template <class Collection>
std::string Order(const Collection& collection) {
  std::string text;
  for (const auto& item : collection) {
    if constexpr (requires { item.first; }) {
      text += item.first;
    } else {
      text += item;
    }
  }
  return text;
}

// The managed table keeps items in an array of slots and enumerates by slot index. Adding
// takes the most recently freed slot, else appends; removing pushes the slot on the free list.
// Each case applies its steps to a fresh dictionary and to a fresh set ('+' adds, '-' removes,
// '!' clears) and lists the expected order, worked out slot by slot.
struct OrderCase {
  const char* what;
  const char* steps;
  const char* dictionary_order;
  const char* set_order;
};

const OrderCase kOrderCases[] = {
    {"insertion order without removals", "+a+b+c", "abc", "abc"},
    // a0 b1 c2 d3; -b frees 1, -d frees 3 (free list 3,1); +e takes 3, +f takes 1, +g appends 4.
    {"freed slots reused last freed first", "+a+b+c+d-b-d+e+f+g", "afceg", "afceg"},
    // a0 b1 c2; removing a, b, c frees 0,1,2 (free list 2,1,0). The dictionary keeps its slots:
    // x takes 2, y 1, z 0, so it enumerates z y x. The set starts again from slot 0 once empty.
    {"emptied by removals", "+a+b+c-a-b-c+x+y+z", "zyx", "xyz"},
    // Clear forgets every slot in both.
    {"cleared", "+a+b+c-a!+x+y", "xy", "xy"},
    // a0 b1; -a frees 0; +a takes slot 0 again, +c appends 2.
    {"removed key added again", "+a+b-a+a+c", "abc", "abc"},
    // a0 b1 c2; -c frees 2, -a frees 0 (free list 0,2): x takes 0, y takes 2.
    {"two holes, filled in reverse order of freeing", "+a+b+c-c-a+x+y", "xby", "xby"},
    // Only b remains after -a -c; the dictionary's free list is 2,0.
    {"one left after removals", "+a+b+c-a-c+d", "bd", "bd"},
};

template <class Collection, class AddFn>
void Apply(Collection& collection, const char* steps, AddFn add) {
  for (const char* p = steps; *p; ++p) {
    if (*p == '!') {
      collection.Clear();
      continue;
    }
    const std::string key(1, p[1]);
    if (*p == '+') add(collection, key);
    if (*p == '-') collection.Remove(key);
    ++p;
  }
}

TEST(DictionaryTest, EnumerationOrderFollowsSlots) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.what);
    rt::Dictionary<std::string, int> dictionary;
    Apply(dictionary, c.steps, [](auto& d, const std::string& key) { d.Add(key, 0); });
    EXPECT_EQ(Order(dictionary), c.dictionary_order);
    EXPECT_EQ(Order(dictionary.Keys()), c.dictionary_order);
    EXPECT_EQ(dictionary.Count(), static_cast<int>(std::string(c.dictionary_order).size()));

    rt::HashSet<std::string> set;
    Apply(set, c.steps, [](auto& s, const std::string& key) { s.Add(key); });
    EXPECT_EQ(Order(set), c.set_order);
  }
}

TEST(DictionaryTest, OrderSurvivesGrowth) {
  // Growing the bucket array rebuilds chains only; slots keep their indexes.
  rt::Dictionary<int, int> d;
  for (int i = 0; i < 40; ++i) d.Add(i, i);
  d.Remove(5);
  d.Remove(30);
  for (int i = 40; i < 200; ++i) d.Add(i, i);  // 40 fills slot 30, 41 slot 5, then appends
  std::vector<int> keys = d.Keys().ToList();
  ASSERT_EQ(keys.size(), 198u);
  EXPECT_EQ(keys[5], 41);
  EXPECT_EQ(keys[30], 40);
  EXPECT_EQ(keys[40], 42);
  EXPECT_EQ(keys.back(), 199);
  EXPECT_EQ(d[150], 150);
}

TEST(DictionaryTest, ManagedApiAndMessages) {
  rt::Dictionary<std::string, int> d{{"a", 1}, {"b", 2}};
  try {
    d.Add("a", 3);
    FAIL() << "duplicate Add must fail";
  } catch (const rt::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: a");
  }
  try {
    static_cast<void>(static_cast<int&>(d["zz"]));
    FAIL() << "missing key must fail";
  } catch (const rt::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "The given key 'zz' was not present in the dictionary.");
    EXPECT_EQ(e.TypeName(), "System.Collections.Generic.KeyNotFoundException");
  }
  rt::Dictionary<int, std::string> by_number;
  by_number.Add(7, "seven");
  EXPECT_THROW(by_number.Add(7, "again"), rt::ArgumentException);
  try {
    by_number.Get(-3);
  } catch (const rt::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "The given key '-3' was not present in the dictionary.");
  }

  EXPECT_FALSE(d.TryAdd("a", 9));
  EXPECT_EQ(d["a"], 1);
  d["a"] = 10;  // the indexer's set overwrites in place: order unchanged
  d["c"] = 3;   // and adds
  EXPECT_EQ(Order(d), "abc");
  EXPECT_EQ(d.Get("a"), 10);
  int value = -1;
  EXPECT_FALSE(d.TryGetValue("q", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(d.TryGetValue("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(d.ContainsValue(3));
  EXPECT_FALSE(d.ContainsValue(1));
  EXPECT_TRUE(d.Remove("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(d.Remove("b", value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(d.GetValueOrDefault("b", 42), 42);
  EXPECT_EQ(d.Values().ToList(), (std::vector<int>{10, 3}));
}

TEST(DictionaryTest, NullKeysAreRefusedButSetsHoldNull) {
  rt::Dictionary<rt::NStr, int> d;
  d.Add(rt::NStr(""), 1);
  try {
    d.Add(rt::NStr(), 2);
    FAIL();
  } catch (const rt::ArgumentNullException& e) {
    EXPECT_EQ(e.Message(), "Value cannot be null. (Parameter 'key')");
  }
  EXPECT_THROW(d.ContainsKey(rt::NStr()), rt::ArgumentNullException);
  // A set takes null like any other item (a null listener in an event's listener set).
  rt::HashSet<rt::NStr> set;
  EXPECT_TRUE(set.Add(nullptr));
  EXPECT_TRUE(set.Add(""));
  EXPECT_FALSE(set.Add(rt::NStr()));
  EXPECT_TRUE(set.Contains(nullptr));
  EXPECT_TRUE(set.Remove(nullptr));
  EXPECT_EQ(set.Count(), 1);
}

// What changes a running enumeration (it fails at its next step) and what does not.
TEST(DictionaryTest, ChangingTheDictionaryWhileEnumeratingFails) {
  struct Case {
    const char* what;
    void (*change)(rt::Dictionary<std::string, int>&);
    bool fails;
  };
  const Case cases[] = {
      {"add", [](auto& d) { d.Add("new", 0); }, true},
      {"remove", [](auto& d) { d.Remove("b"); }, true},
      {"overwrite through the indexer", [](auto& d) { d["a"] = 5; }, true},
      {"clear", [](auto& d) { d.Clear(); }, true},
      {"remove of a missing key", [](auto& d) { d.Remove("missing"); }, false},
      {"failed TryAdd", [](auto& d) { d.TryAdd("a", 1); }, false},
      {"lookups", [](auto& d) { d.ContainsKey("a"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Dictionary<std::string, int> d{{"a", 1}, {"b", 2}};
    auto run = [&] {
      for (const auto& item : d) {
        if (item.first == "a") c.change(d);
      }
    };
    if (c.fails) {
      try {
        run();
        ADD_FAILURE() << "expected a failure";
      } catch (const rt::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
      }
    } else {
      EXPECT_NO_THROW(run());
    }
  }
}

TEST(DictionaryTest, ChangeDuringTheLastStepStillFails) {
  // The managed enumerator checks the version before looking for a next item.
  rt::Dictionary<std::string, int> d{{"a", 1}, {"b", 2}};
  EXPECT_THROW(
      {
        for (const auto& item : d) {
          if (item.first == "b") d.Remove("a");
        }
      },
      rt::InvalidOperationException);
  rt::Dictionary<std::string, int> keys{{"a", 1}, {"b", 2}};
  EXPECT_THROW(
      {
        for (const std::string& key : keys.Keys()) keys.Remove(key);
      },
      rt::InvalidOperationException);
  // Changing values through the enumeration's own items is not a change of the dictionary.
  for (auto& item : keys) item.second *= 10;
  EXPECT_EQ(keys["b"], 20);
}

TEST(DictionaryTest, OrdinalIgnoreCaseKeys) {
  rt::Dictionary<std::string, int, rt::OrdinalIgnoreCaseComparer> d;
  d.Add("Key", 1);
  try {
    d.Add("KEY", 2);
    FAIL();
  } catch (const rt::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: KEY");
  }
  EXPECT_TRUE(d.ContainsKey("kEy"));
  d.Add("caf\xc3\xa9", 3);                    // café
  EXPECT_TRUE(d.ContainsKey("CAF\xc3\x89"));  // CAFÉ
  EXPECT_FALSE(d.ContainsKey("kez"));
  EXPECT_FALSE(d.ContainsKey("Ke"));
  // Simple case mapping: ß has no single upper-case letter, so it does not match "SS".
  d.Add(
      "stra\xc3\x9f"
      "e",
      4);
  EXPECT_FALSE(d.ContainsKey("STRASSE"));
  rt::OrdinalIgnoreCaseComparer comparer;
  EXPECT_EQ(comparer.Hash("MiXeD"), comparer.Hash("mixed"));
}

TEST(HashSetTest, AddRemoveContains) {
  rt::HashSet<int> set{3, 1, 3, 2};
  EXPECT_EQ(set.Count(), 3);
  EXPECT_FALSE(set.Add(1));
  EXPECT_TRUE(set.Remove(3));
  EXPECT_FALSE(set.Remove(3));
  EXPECT_FALSE(set.Contains(3));
  EXPECT_TRUE(set.Add(4));  // into the slot 3 held
  EXPECT_TRUE(set.Contains(2));
  EXPECT_EQ(set.ToList(), (std::vector<int>{4, 1, 2}));
  int actual = -1;
  EXPECT_TRUE(set.TryGetValue(4, actual));
  EXPECT_EQ(actual, 4);
  EXPECT_FALSE(set.TryGetValue(3, actual));
  EXPECT_EQ(actual, 0);
}

TEST(HashSetTest, SetOperationsKeepTheManagedOrder) {
  // a0 b1 c2 d3 e4; IntersectWith {d, b} removes a, c, e in slot order, so the free list is
  // 4, 2, 0: x takes 4, y 2, z 0.
  rt::HashSet<std::string> set{"a", "b", "c", "d", "e"};
  set.IntersectWith(std::vector<std::string>{"d", "b", "q"});
  EXPECT_EQ(Order(set), "bd");
  set.UnionWith(std::vector<std::string>{"x", "b", "y", "z"});
  EXPECT_EQ(Order(set), "zbydx");

  // ExceptWith removes in the other collection's order: -y frees 2, -z frees 0; then w takes 0.
  set.ExceptWith(std::vector<std::string>{"y", "z", "nope"});
  set.Add("w");
  EXPECT_EQ(Order(set), "wbdx");

  // RemoveWhere goes in slot order: removes w(0) then d(3); free list 3, 0.
  EXPECT_EQ(set.RemoveWhere([](const std::string& s) { return s == "w" || s == "d"; }), 2);
  set.Add("m");
  set.Add("n");
  EXPECT_EQ(Order(set), "nbmx");

  // Intersecting with an empty collection clears: positions start again.
  set.IntersectWith(std::vector<std::string>{});
  set.Add("k");
  EXPECT_EQ(Order(set), "k");
}

TEST(HashSetTest, Comparisons) {
  const rt::HashSet<int> set{1, 2, 3};
  struct Case {
    std::vector<int> other;
    bool equals, subset, superset, overlaps, proper_subset;
  };
  const Case cases[] = {
      {{3, 2, 1}, true, true, true, true, false},  {{1, 2, 2, 3, 3}, true, true, true, true, false},
      {{1, 2}, false, false, true, true, false},   {{1, 2, 3, 4}, false, true, false, true, true},
      {{4, 5}, false, false, false, false, false}, {{}, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.other));
    EXPECT_EQ(set.SetEquals(c.other), c.equals);
    EXPECT_EQ(set.IsSubsetOf(c.other), c.subset);
    EXPECT_EQ(set.IsSupersetOf(c.other), c.superset);
    EXPECT_EQ(set.Overlaps(c.other), c.overlaps);
    EXPECT_EQ(set.IsProperSubsetOf(c.other), c.proper_subset);
  }
  EXPECT_TRUE(rt::HashSet<int>().IsSubsetOf(std::vector<int>{}));
  EXPECT_TRUE(set == (rt::HashSet<int>{3, 1, 2}));
}

TEST(HashSetTest, ChangingTheSetWhileEnumeratingFails) {
  rt::HashSet<int> set{1, 2, 3};
  EXPECT_THROW(
      {
        for (int item : set) {
          if (item == 2) set.Add(9);
        }
      },
      rt::InvalidOperationException);
  // A refused Add changes nothing.
  EXPECT_NO_THROW({
    for (int item : set) set.Add(item);
  });
}

TEST(CollectionTypeNameTest, GenericNames) {
  EXPECT_EQ((rt::TypeName<rt::Dictionary<std::string, int>>()),
            "System.Collections.Generic.Dictionary`2[System.String,System.Int32]");
  EXPECT_EQ(rt::TypeName<rt::HashSet<int64_t>>(),
            "System.Collections.Generic.HashSet`1[System.Int64]");
}

}  // namespace
