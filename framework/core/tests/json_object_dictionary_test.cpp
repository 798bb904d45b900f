#include "framework/core/json/json_object_dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using KVX::KVXUtil::JSonObjectDictionary;

namespace json_object_dictionary_test {

JSonObjectDictionary Parse(const char* text) {
  return JSonObjectDictionary(std::make_shared<rt::JsonObject>(rt::Json::Parse(text).AsObject()));
}

std::string FailureOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const rt::Exception& e) {
    return e.Message();
  }
  return "(no failure)";
}

}  // namespace json_object_dictionary_test

using json_object_dictionary_test::FailureOf;

TEST(JSonObjectDictionaryTest, StrictReadsNameTheKeyAndTheKinds) {
  const JSonObjectDictionary dict = json_object_dictionary_test::Parse(
      R"({"a": 5, "b": "x", "c": [1, 2], "d": 1.5, "f": 5.0, "n": null, "": 1, "o": {"k": true}})");
  struct Case {
    const char* name;
    std::function<void()> read;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [&] { dict.TryGetValue<bool>("missing"); }, "Key 'missing' is not in dictionary"},
      {"number as bool", [&] { dict.TryGetValue<bool>("a"); },
       "Dictionary value for 'a' is of type 'System.Int64', not of type 'System.Boolean'"},
      {"fraction as whole", [&] { dict.TryGetValue<int64_t>("f"); },
       "Dictionary value for 'f' is of type 'System.Double', not of type 'System.Int64'"},
      {"number as text", [&] { dict.TryGetValue<rt::NStr>("a"); },
       "Dictionary value for 'a' is of type 'System.Int64', not of type 'System.String'"},
      {"list as object", [&] { dict.TryGetValue<rt::Ref<rt::JsonObject>>("c"); },
       "Dictionary value for 'c' is of type 'System.Collections.Generic.List`1[System.Object]', "
       "not of type 'System.Collections.Generic.Dictionary`2[System.String,System.Object]'"},
      {"null as anything", [&] { dict.TryGetValue<rt::Json>("n"); },
       "Dictionary value for 'n' is of type 'null', not of type 'System.Object'"},
      {"empty key", [&] { dict.TryGetValue<int64_t>(""); }, "Null or empty key used"},
      {"null key", [&] { dict.TryGetValue<int64_t>(rt::NStr()); }, "Null or empty key used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.read), c.message);
  }
}

TEST(JSonObjectDictionaryTest, MatchingKindsAndLenientFallbacks) {
  const JSonObjectDictionary dict =
      json_object_dictionary_test::Parse(R"({"a": 5, "b": "x", "d": 1.5, "t": true})");
  EXPECT_EQ(dict.TryGetValue<int64_t>("a"), 5);
  EXPECT_EQ(dict.TryGetValue<rt::NStr>("b"), rt::NStr("x"));
  EXPECT_EQ(dict.TryGetValue<double>("d"), 1.5);
  EXPECT_TRUE(dict.TryGetValue<bool>("t"));
  EXPECT_EQ(dict.TryGetValue<rt::Json>("a"), rt::Json(5));

  EXPECT_FALSE(dict.TryGetValue<bool>("missing", false));
  EXPECT_TRUE(dict.TryGetValue<bool>("missing", false, true));
  EXPECT_TRUE(dict.TryGetValue<bool>("a", false, true));
  EXPECT_EQ(dict.TryGetValue<int64_t>("d", false, 9), 9);
  EXPECT_EQ(dict.TryGetValue<int64_t>("", false, 9), 9);
  EXPECT_TRUE(dict.TryGetValue<rt::NStr>("a", false).IsNull());
}

// A nested object comes out as a copy of its own, so it stays valid whatever happens to the
// outer object afterwards (members added, removed or the whole object dropped).
TEST(JSonObjectDictionaryTest, NestedObjectsAreCopiesThatOutliveChangesToTheOuterObject) {
  JSonObjectDictionary dict = json_object_dictionary_test::Parse(R"({"a": 0, "o": {"k": 1}})");
  rt::Ref<rt::JsonObject> nested = dict.TryGetValue<rt::Ref<rt::JsonObject>>("o");
  ASSERT_NE(nested, nullptr);
  for (int i = 0; i < 64; ++i) dict.objectDictionary->Set("grow" + std::to_string(i), rt::Json(i));
  dict.objectDictionary->Remove("a");
  dict.objectDictionary->Set("o", rt::Json(5));
  EXPECT_EQ(*nested->Find("k"), rt::Json(1));
  nested->Set("k", rt::Json(2));
  EXPECT_EQ((*dict.objectDictionary)["o"], rt::Json(5));
  dict.objectDictionary.reset();
  EXPECT_EQ(*nested->Find("k"), rt::Json(2));
  EXPECT_EQ(dict.TryGetValue<rt::Ref<rt::JsonObject>>("o", false), nullptr);
}

TEST(JSonObjectDictionaryTest, ListsAreWholeOrNothing) {
  const JSonObjectDictionary dict = json_object_dictionary_test::Parse(
      R"({"c": [1, 2], "e": [], "m": [1, 2.5], "z": [1, null], "s": "x", "os": [{"a": 1}, {"a": 2}]})");
  EXPECT_EQ(dict.TryGetList<int64_t>("c").Items(), (std::vector<int64_t>{1, 2}));

  const rt::NList<int64_t> fallback{7};
  struct Case {
    const char* key;
    const char* message;
  };
  const Case cases[] = {
      {"e", "List for 'e' is empty or null"},
      {"m", "List for 'm' has an item of an incorrect type"},
      {"z", "List for 'z' has an item of an incorrect type"},
      {"missing", "Key 'missing' is not in dictionary"},
      {"s",
       "Dictionary value for 's' is of type 'System.String', not of type "
       "'System.Collections.Generic.List`1[System.Object]'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(FailureOf([&] { dict.TryGetList<int64_t>(c.key); }), c.message);
    EXPECT_EQ(dict.TryGetList<int64_t>(c.key, false, fallback), fallback);
    EXPECT_TRUE(dict.TryGetList<int64_t>(c.key, false).IsNull());
  }

  const rt::NList<rt::Ref<rt::JsonObject>> objects = dict.TryGetList<rt::Ref<rt::JsonObject>>("os");
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(*objects[1]->Find("a"), rt::Json(2));
  EXPECT_EQ(dict.TryGetList<rt::Json>("m").size(), 2u);
}
