#include "framework/core/containers/kvx_weighted_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/json_record.h"
#include "engine/runtime/random.h"

namespace kvx_weighted_list_test {

using Item = KVX::KVXWeightedContainer<std::string>;
using List = KVX::KVXWeightedList<Item>;

// Hands out scripted draws and records the bounds it was asked for.
struct ScriptedRandom {
  int32_t Next(int32_t bound) {
    bounds.push_back(bound);
    if (bound < 0) throw rt::ArgumentOutOfRangeException("'maxValue' must be greater than zero.");
    return draws.at(bounds.size() - 1);
  }
  std::vector<int32_t> draws;
  std::vector<int32_t> bounds;
};

List Of(std::initializer_list<std::pair<int, const char*>> items) {
  List list;
  for (const auto& [weight, name] : items) list.Add(Item(weight, name));
  return list;
}

}  // namespace kvx_weighted_list_test

using kvx_weighted_list_test::Item;
using kvx_weighted_list_test::List;
using kvx_weighted_list_test::ScriptedRandom;

TEST(KVXWeightedListTest, PicksWalkTheCandidatesByWeight) {
  struct Case {
    const char* name;
    List list;
    rt::NList<Item> excluded;
    int32_t draw;
    int32_t expectedBound;
    std::string expected;
  };
  const List abc = kvx_weighted_list_test::Of({{1, "A"}, {1, "B"}, {1, "C"}});
  const Case cases[] = {
      // An excluded item's weight leaves the total, so B and C stay equally likely.
      {"A excluded, draw 0", abc, rt::NList<Item>{Item(1, "A")}, 0, 2, "B"},
      {"A excluded, draw 1", abc, rt::NList<Item>{Item(1, "A")}, 1, 2, "C"},
      {"no exclusions, draw 2", abc, rt::NList<Item>(), 2, 3, "C"},
      {"all zero", kvx_weighted_list_test::Of({{0, "A"}, {0, "B"}}), {}, 0, 0, "A"},
      {"zero then five", kvx_weighted_list_test::Of({{0, "A"}, {5, "B"}}), {}, 4, 5, "B"},
      {"minus one then three", kvx_weighted_list_test::Of({{-1, "A"}, {3, "B"}}), {}, 1, 2, "B"},
      {"one item", kvx_weighted_list_test::Of({{0, "A"}}), {}, 0, 0, "A"},
      {"excluded item not in list", abc, rt::NList<Item>{Item(1, "Z")}, 1, 3, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom rng{{c.draw}, {}};
    EXPECT_EQ(c.list.GetRandomItem(rng, c.excluded).item, c.expected);
    EXPECT_EQ(rng.bounds, std::vector<int32_t>{c.expectedBound});
  }
}

TEST(KVXWeightedListTest, ExcludedWeightIsNotHandedToTheFirstCandidate) {
  const List list = kvx_weighted_list_test::Of({{1, "A"}, {1, "B"}, {1, "C"}});
  int b = 0, c = 0;
  for (int32_t seed = 0; seed < 3000; ++seed) {
    const std::string picked = list.GetRandomItem(seed, rt::NList<Item>{Item(1, "A")}).item;
    ASSERT_NE(picked, "A");
    (picked == "B" ? b : c)++;
  }
  EXPECT_NEAR(b, 1500, 150);
  EXPECT_NEAR(c, 1500, 150);
}

TEST(KVXWeightedListTest, EmptyCandidatesAndNegativeTotals) {
  const List list = kvx_weighted_list_test::Of({{1, "A"}, {2, "A"}});
  ScriptedRandom rng;
  EXPECT_EQ(list.GetRandomItem(rng, rt::NList<Item>{Item(1, "A"), Item(2, "A")}), Item());
  EXPECT_TRUE(rng.bounds.empty());
  EXPECT_EQ(List().GetRandomItem(), Item());

  const List negative = kvx_weighted_list_test::Of({{-5, "A"}, {1, "B"}});
  EXPECT_THROW(negative.GetRandomItem(7, {}), rt::ArgumentOutOfRangeException);
  EXPECT_EQ(negative.GetTotalWeight(), -4);
}

TEST(KVXWeightedListTest, ObjectItemsAreExcludedByIdentity) {
  using Ptr = std::shared_ptr<Item>;
  KVX::KVXWeightedList<Ptr> list;
  const Ptr a = std::make_shared<Item>(1, "A");
  const Ptr twin = std::make_shared<Item>(1, "A");
  list.Add(a);
  list.Add(twin);
  for (int32_t seed = 0; seed < 20; ++seed) EXPECT_EQ(list.GetRandomItem(seed, {a}), twin);
  // An empty excluded item leaves every item a candidate.
  ScriptedRandom rng{{0}, {}};
  EXPECT_EQ(list.GetRandomItem(rng, rt::NList<Ptr>()), a);
  EXPECT_NE(list.GetRandomItem(Ptr()), nullptr);
}

TEST(KVXWeightedListTest, DuplicateExcludedOnceStaysACandidate) {
  const List list = kvx_weighted_list_test::Of({{1, "A"}, {1, "A"}});
  ScriptedRandom rng{{0}, {}};
  EXPECT_EQ(list.GetRandomItem(rng, rt::NList<Item>{Item(1, "A")}).item, "A");
  EXPECT_EQ(rng.bounds, std::vector<int32_t>{1});
}

// A seed picks what the seeded generator's first draw over the total weight picks, so the
// same seed always gives the same item, and different seeds reach every item.
TEST(KVXWeightedListTest, SameSeedSamePick) {
  const List list = kvx_weighted_list_test::Of({{3, "A"}, {5, "B"}, {7, "C"}});
  std::set<std::string> picked;
  for (int32_t seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    rt::Random generator(seed);
    ScriptedRandom drawn{{generator.Next(15)}, {}};
    const Item expected = list.GetRandomItem(drawn, {});
    EXPECT_EQ(list.GetRandomItem(seed, {}), expected);
    picked.insert(expected.item);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"A", "B", "C"}));
}

TEST(KVXWeightedListTest, ChangesDuringEnumerationFail) {
  List list = kvx_weighted_list_test::Of({{1, "A"}, {1, "B"}});
  struct Case {
    const char* name;
    std::function<void(List&)> change;
  };
  const Case cases[] = {
      {"Add", [](List& l) { l.Add(Item(1, "C")); }},
      {"RemoveAt", [](List& l) { l.RemoveAt(0); }},
      {"Clear", [](List& l) { l.Clear(); }},
      {"Set", [](List& l) { l.Set(0, Item(2, "Z")); }},
      {"Sort",
       [](List& l) { l.Sort([](const Item& a, const Item& b) { return a.item < b.item; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List copy = list;
    try {
      for (const Item& item : copy) {
        (void)item;
        c.change(copy);
      }
      FAIL() << "expected a failure";
    } catch (const rt::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
    }
  }
  EXPECT_THROW(list.ForEach([&](const Item&) { list.Add(Item(1, "X")); }),
               rt::InvalidOperationException);
  auto enumerator = list.GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  list.Remove(Item(1, "A"));
  EXPECT_THROW(enumerator.MoveNext(), rt::InvalidOperationException);
}

TEST(KVXWeightedListTest, PassThroughOperations) {
  List list = kvx_weighted_list_test::Of({{1, "A"}, {2, "B"}, {3, "C"}});
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1].item, "B");
  EXPECT_THROW(list[3], rt::ArgumentOutOfRangeException);
  EXPECT_EQ(list.FindIndex([](const Item& i) { return i.weight() > 1; }), 1);
  EXPECT_EQ(list.FindLastIndex([](const Item& i) { return i.weight() < 3; }), 1);
  EXPECT_EQ(list.Find([](const Item& i) { return i.weight() > 5; }), Item());
  EXPECT_EQ(list.RemoveAll([](const Item& i) { return i.weight() == 2; }), 1);
  list.Insert(0, Item(9, "Z"));
  EXPECT_EQ(list.IndexOf(Item(9, "Z")), 0);
  EXPECT_THROW(list.Insert(5, Item()), rt::ArgumentOutOfRangeException);
  std::vector<Item>& raw = list;
  EXPECT_EQ(&raw, &list.GetList());
  raw.pop_back();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetTotalWeight(), 10);
  const auto names = list.ConvertAll([](const Item& i) { return i.item; });
  EXPECT_EQ(names, (std::vector<std::string>{"Z", "A"}));
  List sorted = kvx_weighted_list_test::Of({{1, "A"}, {3, "C"}, {5, "E"}});
  const auto byWeight = [](const Item& a, const Item& b) { return a.weight() < b.weight(); };
  EXPECT_EQ(sorted.BinarySearch(Item(3, "?"), byWeight), 1);
  EXPECT_EQ(sorted.BinarySearch(Item(4, "?"), byWeight), ~2);

  const std::vector<Item>& view = sorted.AsReadOnly();
  sorted.Add(Item(7, "G"));
  EXPECT_EQ(view.size(), 4u);
  std::vector<Item> array(3);
  sorted.CopyTo(1, array, 1, 2);
  EXPECT_EQ(array, (std::vector<Item>{Item(), Item(3, "C"), Item(5, "E")}));
  EXPECT_THROW(sorted.CopyTo(0, array, 2, 2), rt::ArgumentException);
  EXPECT_THROW(sorted.CopyTo(3, array, 0, 2), rt::ArgumentException);
}

TEST(KVXWeightedListTest, ContainerWeights) {
  Item item;
  EXPECT_EQ(item.weight(), 0);
  EXPECT_EQ(item.item, "");
  item.SetWeight(-3);
  EXPECT_EQ(item.weight(), -3);
}

TEST(KVXWeightedListTest, PersistedFormIsTheItemList) {
  const List list = kvx_weighted_list_test::Of({{2, "a"}, {0, "b"}});
  const rt::JsonWriteOptions engine{rt::JsonRecordStyle::EngineSerializer};
  EXPECT_EQ(rt::RecordToJson(list, engine).ToString(),
            R"({"list":[{"_weight":2,"item":"a"},{"_weight":0,"item":"b"}]})");
  List loaded;
  rt::JsonReadContext context(rt::JsonReadOptions{rt::JsonRecordStyle::EngineSerializer});
  rt::RecordFromJson(rt::Json::Parse(R"({"list":[{"_weight":7,"item":"z"}]})"), loaded, context);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded[0].weight(), 7);
  EXPECT_EQ(loaded.GetTotalWeight(), 7);
}
