#include "framework/core/storage/kvx_dictionary_storage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/exception.h"

namespace kvx_dictionary_storage_test {

class KVXDictionaryStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVX::KVXLogger::onErrorLogged() += rt::Delegate<void(const std::string&)>(
        [this](const std::string& t) { errors.push_back(t); });
  }
  void TearDown() override { KVX::KVXLogger::onErrorLogged().Clear(); }

  KVX::KVXDictionaryStorage storage;
  std::vector<std::string> errors;
};

// A manager that keeps two values under its own prefix.
class Saveable : public KVX::KVXISaveable {
 public:
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    writer->SetInt("level", level);
    writer->SetString("name", name);
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    level = reader->GetInt("level", -1);
    name = reader->GetString("name");
  }
  int32_t level = 0;
  rt::NStr name;
};

}  // namespace kvx_dictionary_storage_test

using kvx_dictionary_storage_test::KVXDictionaryStorageTest;

TEST_F(KVXDictionaryStorageTest, UnwrittenKeysGiveTheDefault) {
  storage.SetInt("other", 1);
  EXPECT_EQ(storage.GetInt("x", 7), 7);
  EXPECT_EQ(storage.GetString("x", rt::NStr("d")), rt::NStr("d"));
  EXPECT_TRUE(storage.GetString("x").IsNull());
  EXPECT_TRUE(errors.empty());
}

TEST_F(KVXDictionaryStorageTest, ReadsAskForTheKindThatWasWritten) {
  storage.SetBool("b", true);
  storage.SetInt("i", -5);
  storage.SetUInt("u", 5u);
  storage.SetLong("l", int64_t{1} << 40);
  storage.SetULong("ul", uint64_t{1} << 63);
  storage.SetFloat("f", 1.5f);
  storage.SetString("s", rt::NStr("text"));
  EXPECT_TRUE(storage.GetBool("b"));
  EXPECT_EQ(storage.GetInt("i"), -5);
  EXPECT_EQ(storage.GetUInt("u"), 5u);
  EXPECT_EQ(storage.GetLong("l"), int64_t{1} << 40);
  EXPECT_EQ(storage.GetULong("ul"), uint64_t{1} << 63);
  EXPECT_FLOAT_EQ(storage.GetFloat("f"), 1.5f);
  EXPECT_EQ(storage.GetString("s"), rt::NStr("text"));
  EXPECT_TRUE(errors.empty());
}

// A value of another kind must not abort the reader's load: it is logged and the default
// comes back.
TEST_F(KVXDictionaryStorageTest, KindMismatchLogsAndGivesTheDefault) {
  storage.SetFloat("f", 2.0f);
  storage.SetInt("i", 3);
  storage.SetUInt("u", 3u);
  storage.SetInt("n", 4);
  storage.SetString("s", rt::NStr("7"));
  struct Case {
    const char* name;
    std::function<bool()> read;
    const char* key;
  };
  const Case cases[] = {
      {"float as int", [&] { return storage.GetInt("f", 11) == 11; }, "f"},
      {"int as long", [&] { return storage.GetLong("i", 12) == 12; }, "i"},
      {"unsigned as signed", [&] { return storage.GetInt("u", 13) == 13; }, "u"},
      {"number as text", [&] { return storage.GetString("n", rt::NStr("d")) == rt::NStr("d"); },
       "n"},
      {"text as int", [&] { return storage.GetInt("s", 14) == 14; }, "s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    EXPECT_TRUE(c.read());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("[VQError] Exception while getting key=[") + c.key + "]");
  }
  // The stored entry is left as it was.
  EXPECT_FLOAT_EQ(storage.GetFloat("f"), 2.0f);
}

TEST_F(KVXDictionaryStorageTest, MismatchMessageNamesTheKeyWithoutPrefix) {
  storage.AddKeyPrefix("p.");
  storage.SetInt("q", 1);
  EXPECT_FLOAT_EQ(storage.GetFloat("q", 15.0f), 15.0f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "[VQError] Exception while getting key=[q]");
}

TEST_F(KVXDictionaryStorageTest, PrefixSelectsTheFullKey) {
  storage.SetInt("x", 1);
  storage.currKeyPrefix = rt::NStr("a.");
  EXPECT_EQ(storage.GetInt("x", -1), -1);
  storage.SetInt("x", 2);
  EXPECT_EQ(storage.lastKeyWrittenTo(), "a.x");
  EXPECT_EQ(storage.GetInt("x", -1), 2);
  EXPECT_TRUE(storage.dictionary.ContainsKey(rt::NStr("a.x")));
  storage.currKeyPrefix = rt::NStr();
  EXPECT_EQ(storage.GetInt("x", -1), 1);
}

TEST_F(KVXDictionaryStorageTest, DatesReadBackAsTheirBinaryForm) {
  const rt::DateTime when(2024, 3, 7, 10, 30, 0, rt::DateTimeKind::Utc);
  storage.SetDateTime("d", when);
  EXPECT_EQ(storage.GetLong("d"), when.ToBinary());
  EXPECT_EQ(storage.GetDateTime("d", rt::DateTime()), when);

  const rt::DateTime fallback(2000, 1, 1);
  EXPECT_EQ(storage.GetDateTime("missing", fallback), fallback);
  EXPECT_EQ(storage.GetLong("missing"), fallback.ToBinary());

  storage.SetInt("wrong", 5);
  EXPECT_EQ(storage.GetDateTime("wrong", fallback), fallback);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KVXDictionaryStorageTest, AbsentKeysAndValues) {
  EXPECT_THROW(storage.GetInt(rt::NStr(), 1), rt::ArgumentNullException);
  EXPECT_TRUE(errors.empty());
  try {
    storage.SetInt(rt::NStr(), 1);
    FAIL() << "expected a failure";
  } catch (const rt::ArgumentNullException& e) {
    EXPECT_NE(e.Message().find("Can not assign a key of null."), std::string::npos);
  }
  EXPECT_FALSE(storage.SetValue("k", rt::Box()));
  storage.SetString("k", rt::NStr());
  EXPECT_FALSE(storage.HasKey("k"));
}

TEST_F(KVXDictionaryStorageTest, SaveablesUseTheirOwnPrefix) {
  kvx_dictionary_storage_test::Saveable saved;
  saved.level = 4;
  saved.name = "n";
  storage.SaveMyDataWithPrefix(&saved, "Mgr.");
  EXPECT_TRUE(storage.dictionary.ContainsKey(rt::NStr("Mgr.level")));
  EXPECT_EQ(storage.currKeyPrefix, rt::NStr(""));

  kvx_dictionary_storage_test::Saveable loaded;
  storage.LoadMyDataWithPrefix(&loaded, "Mgr.");
  EXPECT_EQ(loaded.level, 4);
  EXPECT_EQ(loaded.name, rt::NStr("n"));

  storage.DeleteKey("level");
  EXPECT_EQ(storage.dictionary.Count(), 2);
  storage.DeleteKey("Mgr.level");
  EXPECT_EQ(storage.dictionary.Count(), 1);
}

TEST_F(KVXDictionaryStorageTest, ExecuteWithPrefixRemovesThePrefixOnFailure) {
  storage.AddKeyPrefix("a.");
  EXPECT_THROW(storage.ExecuteWithPrefix("b.", [] { throw rt::InvalidOperationException("x"); }),
               rt::InvalidOperationException);
  EXPECT_EQ(storage.currKeyPrefix, rt::NStr("a."));
  storage.RemoveKeyPrefix("zz");
  EXPECT_EQ(storage.currKeyPrefix, rt::NStr("a."));
}
