#include "framework/core/collections/kvx_serialized_dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/json_record.h"
#include "framework/core/collections/kvx_dynamic_key_value_pair.h"

using Scores = KVX::Common::KVXSerializedDictionary<std::string, int>;

namespace kvx_serialized_dictionary_test {

// Reaches the persisted lists, as the engine's serializer does.
class Exposed : public Scores {
 public:
  std::vector<std::string>& keys() { return _keysList; }
  std::vector<int>& values() { return _valuesList; }
};

}  // namespace kvx_serialized_dictionary_test

using kvx_serialized_dictionary_test::Exposed;

TEST(KVXSerializedDictionaryTest, SaveAndLoadGoThroughTheLists) {
  Exposed dict;
  dict.Add("a", 1);
  dict.Add("b", 2);
  dict.OnBeforeSerialize();
  EXPECT_EQ(dict.keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dict.values(), (std::vector<int>{1, 2}));
  dict.Add("c", 3);
  EXPECT_EQ(dict.keys().size(), 2u);

  dict.OnAfterDeserialize();
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_EQ(dict.Get("b"), 2);
  EXPECT_FALSE(dict.ContainsKey("c"));

  dict.keys().clear();
  dict.values().clear();
  dict.OnAfterDeserialize();
  EXPECT_EQ(dict.Count(), 0);
}

TEST(KVXSerializedDictionaryTest, BadListsFailAfterTheEntriesBefore) {
  Exposed duplicate;
  duplicate.keys() = {"a", "b", "a"};
  duplicate.values() = {1, 2, 3};
  EXPECT_THROW(duplicate.OnAfterDeserialize(), rt::ArgumentException);
  EXPECT_EQ(duplicate.Count(), 2);

  Exposed short_values;
  short_values.keys() = {"a", "b"};
  short_values.values() = {1};
  EXPECT_THROW(short_values.OnAfterDeserialize(), rt::ArgumentOutOfRangeException);
  EXPECT_EQ(short_values.Count(), 1);
}

TEST(KVXSerializedDictionaryTest, PersistedFormHoldsOnlyTheTwoLists) {
  Scores dict;
  dict.Add("x", 5);
  dict.OnBeforeSerialize();
  const rt::JsonWriteOptions engine{rt::JsonRecordStyle::EngineSerializer};
  const rt::Json json = rt::RecordToJson(dict, engine);
  EXPECT_EQ(json.ToString(), R"({"_keysList":["x"],"_valuesList":[5]})");

  Scores loaded;
  rt::JsonReadContext context(rt::JsonReadOptions{rt::JsonRecordStyle::EngineSerializer});
  rt::RecordFromJson(rt::Json::Parse(R"({"_keysList":["p","q"],"_valuesList":[1,2]})"), loaded,
                     context);
  loaded.OnAfterDeserialize();
  EXPECT_EQ(loaded.Get("q"), 2);
}

TEST(KVXDynamicKeyValuePairTest, ValueIsComputedOnEveryRead) {
  int counter = 0;
  KVX::KVXDynamicKeyValuePair<std::string, int> pair("count", [&] { return ++counter; });
  EXPECT_EQ(pair.Value(), 1);
  EXPECT_EQ(pair.Value(), 2);
  const auto converted = static_cast<std::pair<std::string, int>>(pair);
  EXPECT_EQ(converted, (std::pair<std::string, int>{"count", 3}));
  const KVX::KVXIKeyValuePair& loose = pair;
  EXPECT_EQ(loose.value().Get<int>(), 4);
  EXPECT_EQ(loose.key().Get<std::string>(), "count");
}

TEST(KVXDynamicKeyValuePairTest, WithoutGetterTheValueIsTheDefault) {
  KVX::KVXDynamicKeyValuePair<std::string, rt::NStr> pair("os", nullptr);
  EXPECT_TRUE(pair.Value().IsNull());
  EXPECT_TRUE(pair.value().IsNull());
  KVX::KVXDynamicKeyValuePair<std::string, int> failing(
      "f", []() -> int { throw rt::InvalidOperationException("x"); });
  EXPECT_THROW(failing.Value(), rt::InvalidOperationException);
}
