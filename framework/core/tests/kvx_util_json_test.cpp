#include "framework/core/util/kvx_util_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KVXUtilJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_ = KVX::KVXUtil::DeserializeJSonStringToDictionary(
        R"({"a": 5, "b": "x", "c": [1, 2], "d": 1.5, "e": "03/07/2024", "big": 4294967297,
            "mixed": [1, "two"], "objs": [{"k": 1}, {"k": 2}], "n": null, "bad": "2024-03-07"})");
    ASSERT_NE(dictionary_, nullptr);
  }
  std::shared_ptr<KVX::KVXUtil::JSonObjectDictionary> dictionary_;
};

TEST_F(KVXUtilJsonTest, TypedLookupsMakeNoConversion) {
  const auto& d = *dictionary_;
  EXPECT_EQ(KVX::KVXUtil::TryGetInt(d, "a"), 5);
  EXPECT_EQ(KVX::KVXUtil::TryGetInt(d, "big"), 1);
  EXPECT_THROW(KVX::KVXUtil::TryGetString(d, "a"), rt::Exception);
  EXPECT_THROW(KVX::KVXUtil::TryGetInt(d, "d"), rt::Exception);
  EXPECT_EQ(KVX::KVXUtil::TryGetInt(d, "d", false, 9), 9);
  EXPECT_EQ(KVX::KVXUtil::TryGetListOfInt(d, "c", true, {}), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(KVX::KVXUtil::TryGetDate(d, "e", true, rt::DateTime()), rt::DateTime(2024, 3, 7));
  EXPECT_EQ(KVX::KVXUtil::TryGetString(d, "b").Value(), "x");
  EXPECT_TRUE(KVX::KVXUtil::TryGetObject(d, "c").IsArray());
}

TEST_F(KVXUtilJsonTest, MissingKeysFailStrictlyOrGiveTheDefault) {
  const auto& d = *dictionary_;
  try {
    KVX::KVXUtil::TryGetBool(d, "missing", true, false);
    FAIL() << "expected a failure";
  } catch (const rt::Exception& failure) {
    EXPECT_STREQ(failure.what(), "Key 'missing' is not in dictionary");
  }
  EXPECT_FALSE(KVX::KVXUtil::TryGetBool(d, "missing", false, false));
  EXPECT_THROW(KVX::KVXUtil::TryGetInt(d, ""), rt::Exception);
}

TEST_F(KVXUtilJsonTest, ListsWithAWrongItemGiveTheWholeDefault) {
  const auto& d = *dictionary_;
  EXPECT_EQ(KVX::KVXUtil::TryGetListOfInt(d, "mixed", false, rt::NList<int32_t>{7, 8}),
            (std::vector<int32_t>{7, 8}));
  EXPECT_TRUE(KVX::KVXUtil::TryGetListOfInt(d, "missing", false, rt::NList<int32_t>()).empty());
  const auto objects = KVX::KVXUtil::TryGetListOfDictionary(d, "objs", true);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(KVX::KVXUtil::TryGetInt(objects[1], "k"), 2);
  EXPECT_TRUE(KVX::KVXUtil::TryGetListOfDictionary(d, "mixed", false).empty());
}

TEST_F(KVXUtilJsonTest, DatesAndNestedObjects) {
  const auto& d = *dictionary_;
  const rt::DateTime fallback(2000, 1, 1);
  EXPECT_EQ(KVX::KVXUtil::TryGetDate(d, "bad", false, fallback), fallback);
  EXPECT_THROW(KVX::KVXUtil::TryGetDate(d, "bad", true, fallback), rt::Exception);
  const auto missing = KVX::KVXUtil::TryGetObjectDictionary(d, "missing", false);
  EXPECT_EQ(missing.objectDictionary, nullptr);
  EXPECT_EQ(KVX::KVXUtil::TryGetInt(missing, "k", false, 3), 3);
  EXPECT_EQ(KVX::KVXUtil::GetKeys(d).front(), "a");
  EXPECT_TRUE(KVX::KVXUtil::ContainsKey(d, "n"));
}

TEST(KVXUtilJsonParseTest, OnlyObjectTextsGiveADictionary) {
  EXPECT_EQ(KVX::KVXUtil::DeserializeJSonStringToDictionary("[1, 2]"), nullptr);
  EXPECT_EQ(KVX::KVXUtil::DeserializeJSonStringToDictionary("{broken"), nullptr);
  EXPECT_EQ(KVX::KVXUtil::DeserializeJSonStringToDictionary(""), nullptr);
  EXPECT_EQ(KVX::KVXUtil::DeserializeJSonStringToDictionary("null"), nullptr);
}

}  // namespace
