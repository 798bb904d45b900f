#include "framework/core/storage/kvx_player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "testing/file_contents.h"
#include "testing/temp_data_folder.h"

namespace {

class KVXPlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    KVX::KVXPlayerPrefs::onSaveFailure_Load() +=
        rt::Delegate<void(std::string, std::string)>([this](std::string type, std::string desc) {
          failures_.emplace_back(std::move(type), std::move(desc));
        });
  }

  testing_support::TempDataFolder folder_;
  std::vector<std::pair<std::string, std::string>> failures_;
};

TEST_F(KVXPlayerPrefsTest, ExampleStoreSerializesExactlyAndParsesBack) {
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.SetString("a:b;c", "x ; y");
  prefs.SetInt("n", -5);
  prefs.SetBool("f", true);
  const std::string text = prefs.Serialize();
  EXPECT_EQ(
      text,
      "a\\:b\\;c : x \\; y : System.String ; n : -5 : System.Int32 ; f : True : System.Boolean");

  KVX::KVXPlayerPrefs back(folder_.Path().string());
  back.Deserialize(text);
  EXPECT_EQ(back.dictionary.Count(), 3);
  EXPECT_EQ(back.GetString("a:b;c").Value(), "x ; y");
  EXPECT_EQ(back.GetInt("n"), -5);
  EXPECT_TRUE(back.GetBool("f"));
  EXPECT_FALSE(back.dictionaryChanged);  // parsing is not a change
}

TEST_F(KVXPlayerPrefsTest, AwkwardKeysAndValuesRoundTripThroughTheCipher) {
  const std::pair<std::string, std::string> entries[] = {
      {"back\\slash", "ends with \\"},
      {"\\", "\\\\;\\:"},
      {"k", ""},
      {" spaced key ", "  "},
      {"unicode", "caf\xC3\xA9 \xF0\x9F\x8E\xB2"},
  };
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  for (const auto& [key, value] : entries) prefs.SetString(key, value);
  prefs.SetUInt("u", 4000000000u);
  prefs.SetLong("l", -9000000000000000000LL);
  prefs.SetULong("ul", 18000000000000000000ULL);
  prefs.SetFloat("fl", 0.1f);
  const std::string encrypted = prefs.SerializeAndEncrypt();
  ASSERT_FALSE(encrypted.empty());

  KVX::KVXPlayerPrefs back(folder_.Path().string());
  ASSERT_TRUE(back.DecryptAndDeserialize(encrypted));
  for (const auto& [key, value] : entries) {
    SCOPED_TRACE(key);
    EXPECT_EQ(back.GetString(key).Value(), value);
  }
  EXPECT_EQ(back.GetUInt("u"), 4000000000u);
  EXPECT_EQ(back.GetLong("l"), -9000000000000000000LL);
  EXPECT_EQ(back.GetULong("ul"), 18000000000000000000ULL);
  EXPECT_EQ(back.GetFloat("fl"), 0.1f);
}

TEST_F(KVXPlayerPrefsTest, EmptyTextValueHasTwoSpacesBetweenTheColons) {
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.SetString("k", "");
  EXPECT_EQ(prefs.Serialize(), "k :  : System.String");
}

TEST_F(KVXPlayerPrefsTest, FloatsAreCultureIndependentAndOldCultureTextsStillRead) {
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.SetFloat("volume", 1.5f);
  const std::string written = prefs.Serialize();
  EXPECT_EQ(written, "volume : 1.5 : System.Single");

  // Read back after the device switched locale, and a text an older build wrote in de-DE.
  rt::Culture::SetCurrent(rt::Culture::Get("fr-FR"));
  KVX::KVXPlayerPrefs back(folder_.Path().string());
  back.Deserialize(written);
  EXPECT_EQ(back.GetFloat("volume"), 1.5f);
  KVX::KVXPlayerPrefs old(folder_.Path().string());
  old.Deserialize("volume : 2,25 : System.Single");
  EXPECT_EQ(old.GetFloat("volume"), 2.25f);
}

TEST_F(KVXPlayerPrefsTest, PieceWithTwoPartsIsReportedWithoutItsValueAndSkipped) {
  eng::LogCapture log;
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.Deserialize("a : 1 : System.Int32 ; k : secretvalue ; b : 2 : System.Int32");
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_EQ(prefs.GetInt("b"), 2);
  EXPECT_EQ(prefs.dictionary.Count(), 2);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].first, "DeserializeFail");
  EXPECT_NE(failures_[0].second.find("has 2 elements"), std::string::npos);
  EXPECT_NE(failures_[0].second.find("LastKey: a"), std::string::npos);
  EXPECT_EQ(failures_[0].second.find("secretvalue"), std::string::npos);
  for (const eng::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("secretvalue"), std::string::npos) << entry.message;
  }
}

TEST_F(KVXPlayerPrefsTest, ParseErrorsEndTheWholeParse) {
  struct Case {
    const char* text;
  };
  const Case cases[] = {{"n : 12x : System.Int32"},
                        {"a : 1 : System.Int32 ; a : 2 : System.Int32"},
                        {"f : maybe : System.Boolean"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KVX::KVXPlayerPrefs prefs(folder_.Path().string());
    EXPECT_THROW(prefs.Deserialize(c.text), rt::Exception);
  }
}

TEST_F(KVXPlayerPrefsTest, ChangeTrackingFollowsRealChangesOnly) {
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.dictionaryChanged);
  prefs.SetString("k", rt::NStr());
  EXPECT_FALSE(prefs.dictionaryChanged);
  EXPECT_FALSE(prefs.HasKey("k"));
  prefs.AddKeyPrefix("Mgr.");
  prefs.SetInt("x", 1);
  prefs.RemoveKeyPrefix("Mgr.");
  EXPECT_TRUE(prefs.dictionaryChanged);
  prefs.dictionaryChanged = false;
  prefs.DeleteKey("x");
  EXPECT_FALSE(prefs.dictionaryChanged);
  prefs.DeleteKey("Mgr.x");
  EXPECT_TRUE(prefs.dictionaryChanged);
  EXPECT_EQ(prefs.dictionary.Count(), 0);
}

TEST_F(KVXPlayerPrefsTest, FailuresAreNotRaisedWhileTheApplicationIsNotPlaying) {
  eng::Application::SetIsPlaying(false);
  KVX::KVXPlayerPrefs::LogFailure("FileDecryptionFail", "x", nullptr);
  EXPECT_TRUE(failures_.empty());
  eng::Application::SetIsPlaying(true);
  KVX::KVXPlayerPrefs::LogFailure("FileDecryptionFail", "x", nullptr);
  EXPECT_EQ(failures_.size(), 1u);
}

TEST_F(KVXPlayerPrefsTest, AnotherKeySettingCannotReadTheData) {
  KVX::KVXPlayerPrefs prefs(folder_.Path().string());
  prefs.SetInt("n", 3);
  const std::string encrypted = prefs.SerializeAndEncrypt();
  KVX::KVXPlayerPrefs::SetCryptoKeyText("Other8ch");
  KVX::KVXPlayerPrefs other(folder_.Path().string());
  bool read = false;
  try {
    read = other.DecryptAndDeserialize(encrypted);
  } catch (const rt::Exception&) {
    // Garbage that happens to pass the padding check fails to parse instead.
  }
  EXPECT_TRUE(!read || other.GetInt("n", -1) != 3);
  EXPECT_THROW(KVX::KVXPlayerPrefs::SetCryptoKeyText("short"), rt::ArgumentException);
}

// A store of every kind the file holds, escapes included, and a large mixed store: the
// saved file is pinned whole (the small one as its text, the large one by its digest), and
// a fresh store loads every entry back.
TEST_F(KVXPlayerPrefsTest, SavedFilesArePinnedByteForByte) {
  const std::string file = (folder_.Path() / "KVXPlayerPrefsA.txt").string();
  {
    KVX::KVXPlayerPrefs prefs(folder_.Path().string());
    prefs.SetString("a:b;c\\d", "x ; y : \\z\\");
    prefs.SetString("empty", "");
    prefs.SetInt("int", -2147483647 - 1);
    prefs.SetUInt("uint", 4294967295u);
    prefs.SetLong("long", -9223372036854775807LL - 1);
    prefs.SetULong("ulong", 18446744073709551615ULL);
    prefs.SetBool("yes", true);
    prefs.SetBool("no", false);
    prefs.SetFloat("third", 1.0f / 3.0f);
    prefs.SetFloat("big", 3.4e38f);
    prefs.SetFloat("tiny", 1.0e-40f);
    prefs.SetFloat("negative zero", -0.0f);
    ASSERT_TRUE(prefs.SavePrefs());
  }
  EXPECT_EQ(testing_support::ReadFileText(file),
            "a/zeu1rnS8T9C/yvVvmkPP8PkzOq43lZkwshqD044WwpxnSxjLaUpK0VkEWCtXz4vNEvomGz7s3m59+v"
            "UanLgUwjf6K7tKofi8CDvX+JZcFtaJ95YICn5vCLh/nS4ZZRppUnjKy6lBX26mKf7r2hti/7WKtE8sES"
            "AC74gSCVXCN8R+0TPRcso0iPcAe0L7pBeBOzG6jpV6It0HhOp7+ez79exGRLsO1bSnmmlT1lN/UsEvU+"
            "dB1wAi6XH5c1ZGOWdSqiqRkM4C78BAukdQpBbmrNyVjNjP13agS3ygz20V3abyv6Uu7rkhm5gmceRc3i"
            "e4fmVqx/aJlrlbyHve31sIUFTYu4MieYx4F+yRnTN7mLZZNzlNhQ1SDO9eCin559Uq8ZCrnsvFWikZTp"
            "IXVhPwzD1Tt8sq0S00qy6ZP0qxRD/1x01ZYTc2ZFNa9lajh/CL96tx1+pl5Rt69dEbZkNVFs/wz8Z++G"
            "NgD/TkKoZAVwXPejWY0ReZzIAACPXJ74+4pf76+jpweOWtohIUQvBdJbxvWs5PE3Q5hZSxTeyW5PRuxZ"
            "gJXu+lby1qCOjdzB");

  KVX::KVXPlayerPrefs large(folder_.Path().string());
  for (int i = 0; i < 1000; ++i) {
    const std::string key = "Manager" + std::to_string(i % 20) + ".value" + std::to_string(i);
    switch (i % 5) {
      case 0:
        large.SetInt(key, i * 37 - 5000);
        break;
      case 1:
        large.SetFloat(key, static_cast<float>(i) / 7.0f);
        break;
      case 2:
        large.SetBool(key, i % 2 == 0);
        break;
      case 3:
        large.SetLong(key, static_cast<int64_t>(i) * 1'000'000'007LL);
        break;
      default:
        large.SetString(key, "text; with: separators \\ " + std::to_string(i));
        break;
    }
  }
  ASSERT_TRUE(large.SavePrefs());
  const std::string large_file = (folder_.Path() / "KVXPlayerPrefsB.txt").string();
  const std::string text = testing_support::ReadFileText(large_file);
  EXPECT_EQ(text.size(), 68172u);
  EXPECT_EQ(KVX::KVXUtil::CalcMD5(text), "334d5fc985edc86a1f339db06dff1d8a");

  KVX::KVXPlayerPrefs back(folder_.Path().string());
  back.LoadPrefs();
  EXPECT_EQ(back.dictionary.Count(), large.dictionary.Count() + 1);  // and the file it came from
  for (const auto& [key, value] : large.dictionary) {
    EXPECT_TRUE(back.dictionary.ContainsKey(key) && back.dictionary.Get(key) == value)
        << key.Value();
  }
}

// The reading of escapes, checked against the store's original three replacements (each
// "\\;", then "\\:", then "\\\\" in turn) over every text of up to six awkward characters.
TEST_F(KVXPlayerPrefsTest, EscapesReadExactlyAsTheyAlwaysWere) {
  const auto replace_all = [](std::string text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
      out.append(text, start, at - start);
      out.append(to);
      start = at + from.size();
    }
    out.append(text, start);
    return out;
  };
  const auto reference = [&](const std::string& text) {
    return replace_all(replace_all(replace_all(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
  };
  const std::string alphabet = "\\;:a";
  std::vector<std::string> texts = {""};
  for (std::size_t begin = 0, length = 1; length <= 6; ++length) {
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (char c : alphabet) texts.push_back(texts[i] + c);
    }
    begin = end;
  }
  for (const std::string& text : texts) {
    ASSERT_EQ(KVX::KVXPlayerPrefs::DeEscapeNonSeperators(text), reference(text)) << text;
    const std::string escaped = KVX::KVXPlayerPrefs::EscapeNonSeperators(text);
    ASSERT_EQ(escaped,
              replace_all(replace_all(replace_all(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:"));
    ASSERT_EQ(KVX::KVXPlayerPrefs::DeEscapeNonSeperators(escaped), text);
  }
}

// Number texts in the forms the store writes, and the edges around them.
TEST_F(KVXPlayerPrefsTest, NumberTextsReadAsBefore) {
  struct Case {
    std::string text;
    rt::Box value;  // null: the text does not parse
  };
  const std::vector<Case> cases = {
      {"n : -2147483648 : System.Int32", int32_t{-2147483647 - 1}},
      {"n : 2147483648 : System.Int32", rt::Box()},
      {"n : +7 : System.Int32", int32_t{7}},
      {"n :  8  : System.Int32", int32_t{8}},
      {"n : -0 : System.Int32", int32_t{0}},
      {"n : - : System.Int32", rt::Box()},
      {"n : 1e3 : System.Int32", rt::Box()},
      {"n : 4294967295 : System.UInt32", uint32_t{4294967295u}},
      {"n : -1 : System.UInt32", rt::Box()},
      {"n : -9223372036854775808 : System.Int64", int64_t{-9223372036854775807LL - 1}},
      {"n : 18446744073709551615 : System.UInt64", uint64_t{18446744073709551615ULL}},
      {"n : 0.333333343 : System.Single", 1.0f / 3.0f},
      {"n : 3.4028235E+38 : System.Single", 3.4028235e38f},
      {"n : 1E-45 : System.Single", 1e-45f},
      {"n : 1e-50 : System.Single", 0.0f},
      {"n : .5 : System.Single", 0.5f},
      {"n : 5. : System.Single", 5.0f},
      {"n : 1.5e+2 : System.Single", 150.0f},
      {"n : 1E : System.Single", rt::Box()},
      {"n : 1.2.3 : System.Single", rt::Box()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KVX::KVXPlayerPrefs prefs(folder_.Path().string());
    if (c.value.IsNull()) {
      EXPECT_THROW(prefs.Deserialize(c.text), rt::FormatException);
      continue;
    }
    prefs.Deserialize(c.text);
    ASSERT_TRUE(prefs.dictionary.ContainsKey("n"));
    EXPECT_EQ(prefs.dictionary.Get("n"), c.value);
  }
  // Zero keeps no sign, as the managed reading gives it.
  KVX::KVXPlayerPrefs zero(folder_.Path().string());
  zero.Deserialize("z : -0 : System.Single ; y : -0.0 : System.Single");
  EXPECT_FALSE(std::signbit(zero.GetFloat("z", 1.0f)));
  EXPECT_FALSE(std::signbit(zero.GetFloat("y", 1.0f)));
}

}  // namespace
