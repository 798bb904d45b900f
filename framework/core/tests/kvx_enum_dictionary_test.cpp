#include "framework/core/collections/kvx_enum_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvx_enum_dictionary_test {

RT_ENUM(Abc, int32_t, (A, 0)(B, 1)(C, 2))
RT_ENUM(Ab, int32_t, (A, 0)(B, 1))
// Two names for one value: the value list holds 0 twice.
RT_ENUM(Aliased, int32_t, (A, 0)(AA, 0)(B, 1))
RT_ENUM(OnlyAliases, int32_t, (A, 0)(AA, 0))

template <class E, class Item>
std::vector<KVX::KVXTuple<E, Item>> Repaired(std::vector<KVX::KVXTuple<E, Item>> pairs) {
  KVX::KVXEnumDictionary<E, Item> dict;
  dict.serializedKeyValuePairList() = std::move(pairs);
  dict.OnBeforeSerialize();
  return dict.serializedKeyValuePairList();
}

}  // namespace kvx_enum_dictionary_test

using kvx_enum_dictionary_test::Ab;
using kvx_enum_dictionary_test::Abc;
using kvx_enum_dictionary_test::Aliased;
using kvx_enum_dictionary_test::OnlyAliases;
using AbcPair = KVX::KVXTuple<Abc, std::string>;

TEST(KVXEnumDictionaryTest, RepairGivesEveryPairItsOwnKey) {
  struct Case {
    const char* name;
    std::vector<AbcPair> pairs;
    std::vector<AbcPair> expected;
  };
  const Case cases[] = {
      {"last duplicate takes the next free value",
       {{Abc::A, "x"}, {Abc::A, "y"}},
       {{Abc::A, "x"}, {Abc::B, "y"}}},
      {"scan from the duplicated key",
       {{Abc::B, "x"}, {Abc::A, "y"}, {Abc::B, "z"}},
       {{Abc::B, "x"}, {Abc::A, "y"}, {Abc::C, "z"}}},
      {"nothing free after it: first free",
       {{Abc::C, "x"}, {Abc::C, "y"}},
       {{Abc::C, "x"}, {Abc::A, "y"}}},
      // The re-keyed pair holds B, so the later B is a duplicate too.
      {"re-keyed pair meets a later holder of its key",
       {{Abc::A, "x"}, {Abc::A, "y"}, {Abc::B, "z"}},
       {{Abc::A, "x"}, {Abc::B, "y"}, {Abc::C, "z"}}},
      {"empty", {}, {}},
      {"already unique", {{Abc::C, "x"}, {Abc::A, "y"}}, {{Abc::C, "x"}, {Abc::A, "y"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<AbcPair> repaired = kvx_enum_dictionary_test::Repaired(c.pairs);
    EXPECT_EQ(repaired, c.expected);
    KVX::KVXEnumDictionary<Abc, std::string> dict;
    dict.serializedKeyValuePairList() = repaired;
    EXPECT_EQ(dict.Count(), static_cast<int>(repaired.size()));
  }
}

TEST(KVXEnumDictionaryTest, DuplicatesWithoutAFreeValueAreDropped) {
  using Pair = KVX::KVXTuple<Ab, int>;
  const std::vector<Pair> twin =
      kvx_enum_dictionary_test::Repaired<Ab, int>({{Ab::A, 1}, {Ab::B, 2}, {Ab::A, 1}});
  EXPECT_EQ(twin, (std::vector<Pair>{{Ab::B, 2}, {Ab::A, 1}}));
  const std::vector<Pair> two =
      kvx_enum_dictionary_test::Repaired<Ab, int>({{Ab::A, 1}, {Ab::B, 2}, {Ab::A, 3}, {Ab::B, 4}});
  EXPECT_EQ(two, (std::vector<Pair>{{Ab::A, 1}, {Ab::B, 2}}));
}

TEST(KVXEnumDictionaryTest, RunTimeDictionaryIsBuiltOnFirstUseAndNotPersisted) {
  KVX::KVXEnumDictionary<Abc, std::string> dict;
  dict.serializedKeyValuePairList() = {{Abc::B, "b"}};
  EXPECT_EQ(dict[Abc::B], "b");
  EXPECT_THROW(dict[Abc::A], rt::KeyNotFoundException);
  dict.Add(Abc::A, "a");
  EXPECT_THROW(dict.Add(Abc::A, "again"), rt::ArgumentException);
  EXPECT_TRUE(dict.Contains({Abc::A, "a"}));
  EXPECT_FALSE(dict.Contains({Abc::A, "b"}));
  EXPECT_FALSE(dict.Remove(std::pair<Abc, std::string>{Abc::A, "b"}));
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_EQ(dict.Keys(), (std::vector<Abc>{Abc::B, Abc::A}));

  dict.OnBeforeSerialize();
  EXPECT_EQ(dict.serializedKeyValuePairList().size(), 1u);
  KVX::KVXEnumDictionary<Abc, std::string> reloaded;
  reloaded.serializedKeyValuePairList() = dict.serializedKeyValuePairList();
  reloaded.OnAfterDeserialize();
  EXPECT_FALSE(reloaded.ContainsKey(Abc::A));
}

TEST(KVXEnumDictionaryTest, UnrepairedDuplicatesFailTheBuild) {
  KVX::KVXEnumDictionary<Abc, std::string> dict;
  dict.serializedKeyValuePairList() = {{Abc::A, "x"}, {Abc::A, "y"}};
  EXPECT_THROW(dict.dictionary(), rt::ArgumentException);
}

TEST(KVXEnumDictionaryTest, RepairCountsAValueWithTwoNamesOnce) {
  using Pair = KVX::KVXTuple<Aliased, std::string>;
  using OnlyPair = KVX::KVXTuple<OnlyAliases, std::string>;
  ASSERT_EQ(rt::GetValues<Aliased>().size(), 3u);
  struct Case {
    const char* name;
    std::vector<Pair> pairs;
    std::vector<Pair> expected;
  };
  const Case cases[] = {
      {"the twin takes the other value",
       {{Aliased::A, "x"}, {Aliased::A, "y"}},
       {{Aliased::A, "x"}, {Aliased::B, "y"}}},
      {"the alias names the same key",
       {{Aliased::AA, "x"}, {Aliased::A, "y"}},
       {{Aliased::A, "x"}, {Aliased::B, "y"}}},
      {"empty", {}, {}},
      // Two distinct values: the third pair has none left and goes.
      {"all duplicates",
       {{Aliased::A, "x"}, {Aliased::A, "y"}, {Aliased::A, "z"}},
       {{Aliased::A, "x"}, {Aliased::B, "y"}}},
      {"more pairs than values",
       {{Aliased::B, "x"}, {Aliased::A, "y"}, {Aliased::B, "z"}, {Aliased::A, "w"}},
       {{Aliased::B, "x"}, {Aliased::A, "y"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Pair> repaired;
    ASSERT_NO_THROW(repaired = kvx_enum_dictionary_test::Repaired(c.pairs));
    EXPECT_EQ(repaired, c.expected);
    KVX::KVXEnumDictionary<Aliased, std::string> dict;
    dict.serializedKeyValuePairList() = repaired;
    EXPECT_EQ(dict.Count(), static_cast<int>(repaired.size()));
  }
  // One value under two names: a second pair has nowhere to go.
  const std::vector<OnlyPair> twins = {{OnlyAliases::A, "x"}, {OnlyAliases::AA, "y"}};
  std::vector<OnlyPair> single;
  ASSERT_NO_THROW(single = kvx_enum_dictionary_test::Repaired(twins));
  EXPECT_EQ(single, (std::vector<OnlyPair>{{OnlyAliases::A, "x"}}));
}
