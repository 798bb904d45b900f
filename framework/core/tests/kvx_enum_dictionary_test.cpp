#include "framework/core/collections/kvx_enum_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvx_enum_dictionary_test {

RT_ENUM(Abc, int32_t, (A, 0)(B, 1)(C, 2))
RT_ENUM(Ab, int32_t, (A, 0)(B, 1))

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
using AbcPair = KVX::KVXTuple<Abc, std::string>;

TEST(KVXEnumDictionaryTest, RepairGivesEveryPairItsOwnKey) {
  struct Case {
    const char* name;
    std::vector<AbcPair> pairs;
    std::vector<AbcPair> expected;
  };
  const Case cases[] = {
      {"last duplicate takes the next free value", {{Abc::A, "x"}, {Abc::A, "y"}},
       {{Abc::A, "x"}, {Abc::B, "y"}}},
      {"scan from the duplicated key", {{Abc::B, "x"}, {Abc::A, "y"}, {Abc::B, "z"}},
       {{Abc::B, "x"}, {Abc::A, "y"}, {Abc::C, "z"}}},
      {"nothing free after it: first free", {{Abc::C, "x"}, {Abc::C, "y"}},
       {{Abc::C, "x"}, {Abc::A, "y"}}},
      // The re-keyed pair holds B, so the later B is a duplicate too.
      {"re-keyed pair meets a later holder of its key", {{Abc::A, "x"}, {Abc::A, "y"}, {Abc::B, "z"}},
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
  const std::vector<Pair> twin = kvx_enum_dictionary_test::Repaired<Ab, int>({{Ab::A, 1}, {Ab::B, 2}, {Ab::A, 1}});
  EXPECT_EQ(twin, (std::vector<Pair>{{Ab::B, 2}, {Ab::A, 1}}));
  const std::vector<Pair> two = kvx_enum_dictionary_test::Repaired<Ab, int>({{Ab::A, 1}, {Ab::B, 2}, {Ab::A, 3}, {Ab::B, 4}});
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
