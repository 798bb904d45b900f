#include "framework/core/util/kvx_util_encoding.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "testing/temp_data_folder.h"

namespace {

// "K3yB1te5" as key and initialisation vector.
const std::vector<uint8_t> kKey = {0x4B, 0x33, 0x79, 0x42, 0x31, 0x74, 0x65, 0x35};

// Produced by OpenSSL's command-line tool with this key and IV:
//   openssl enc -des-cbc -provider legacy -provider default
//     -K 4b33794231746535 -iv 4b33794231746535 -base64 -A
struct DesGolden {
  const char* clear;
  const char* cipher;
};
const DesGolden kDesGoldens[] = {
    {"The quick brown fox \u2013 12\u20ac", "Ie0NxCH+qibRbQD0J0Foxb+AQz+Zx+xnQPsPyomP+mI="},
    {"abc", "XdK3ACAmM34="},
};

std::string InflateRaw(const std::vector<uint8_t>& bytes) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
  std::string out(4096, '\0');
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

class KVXUtilEncodingTest : public ::testing::Test {
 protected:
  eng::LogCapture log;
};

TEST_F(KVXUtilEncodingTest, DesMatchesOpenSslsToolAndRoundTrips) {
  for (const DesGolden& g : kDesGoldens) {
    SCOPED_TRACE(g.clear);
    EXPECT_EQ(KVX::KVXUtil::DESEncryptToBase64(g.clear, kKey), g.cipher);
    EXPECT_EQ(KVX::KVXUtil::DESDecryptFromBase64(g.cipher, kKey), g.clear);
  }
  const std::string texts[] = {"x", "exactly8", "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80 ok",
                               std::string(1000, 'z')};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 10));
    const std::string cipher = KVX::KVXUtil::DESEncryptToBase64(text, kKey);
    EXPECT_EQ(KVX::KVXUtil::FromBase64(cipher).size() % 8, 0u);
    EXPECT_EQ(KVX::KVXUtil::DESDecryptFromBase64(cipher, kKey), text);
  }
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KVXUtilEncodingTest, DesEmptyAndFailingInputs) {
  EXPECT_EQ(KVX::KVXUtil::DESEncryptToBase64("", kKey), "");
  EXPECT_EQ(KVX::KVXUtil::DESEncryptToBase64(nullptr, kKey), "");
  EXPECT_EQ(KVX::KVXUtil::DESDecryptFromBase64("", kKey), "");
  EXPECT_TRUE(log.Entries().empty());

  const std::vector<uint8_t> shortKey = {1, 2, 3};
  EXPECT_EQ(KVX::KVXUtil::DESEncryptToBase64("abc", shortKey), "");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unable to encrypt string: "));

  log.Clear();
  const std::vector<uint8_t> otherKey = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
  EXPECT_EQ(KVX::KVXUtil::DESDecryptFromBase64(kDesGoldens[0].cipher, otherKey), "");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Unable to decrypt string: Padding is invalid and cannot be removed."));
}

TEST_F(KVXUtilEncodingTest, DesInputThatIsNotBase64GivesNullAndLogsOnlyItsLength) {
  eng::Application::SetIsPlaying(true);
  const std::string secret = "not*base64!secret-value";
  const rt::NStr result = KVX::KVXUtil::DESDecryptFromBase64(secret, kKey);
  EXPECT_TRUE(result.IsNull());
  ASSERT_EQ(log.Count(eng::LogLevel::Error), 1u);
  const std::string& message = log.Entries()[0].message;
  EXPECT_NE(message.find("There was an error decoding the Base64 ciphertext.\\nError: "),
            std::string::npos);
  EXPECT_NE(message.find("Ciphertext length: 23"), std::string::npos);
  EXPECT_EQ(message.find(secret), std::string::npos);

  log.Clear();
  eng::Application::SetIsPlaying(false);
  EXPECT_TRUE(KVX::KVXUtil::DESDecryptFromBase64(secret, kKey).IsNull());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KVXUtilEncodingTest, Md5OfTextsIsLowercaseHex) {
  EXPECT_EQ(KVX::KVXUtil::CalcMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(KVX::KVXUtil::CalcMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(KVX::KVXUtil::CalcMD5(nullptr), "d41d8cd98f00b204e9800998ecf8427e");
  // Characters outside ASCII count as "?".
  EXPECT_EQ(KVX::KVXUtil::CalcMD5("\xC3\xA9"), KVX::KVXUtil::CalcMD5("?"));
}

TEST_F(KVXUtilEncodingTest, Md5OfFiles) {
  testing_support::TempDataFolder folder;
  const auto path = folder.Path() / "data.bin";
  {
    std::ofstream out(path, std::ios::binary);
    out << "abc";
  }
  EXPECT_EQ(KVX::KVXUtil::CalcMD5FromFile(path.string()), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(KVX::KVXUtil::CalcMD5FromFile((folder.Path() / "missing").string()), "");
  EXPECT_EQ(KVX::KVXUtil::CalcMD5FromFile(""), "");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KVXUtilEncodingTest, CompressionIsRawDeflate) {
  const std::string text = "Hello Hello Hello Hello, zlib! \xC3\xB1";
  const std::string compressed = KVX::KVXUtil::CompressStringToBase64String(text);
  EXPECT_EQ(InflateRaw(KVX::KVXUtil::FromBase64(compressed)), text);
  EXPECT_EQ(KVX::KVXUtil::DecompressStringFromBase64String(compressed), text);
  // Written by zlib's raw mode (window bits -15) outside this code.
  EXPECT_EQ(KVX::KVXUtil::DecompressStringFromBase64String("80jNyclX8EAndRSqcjKTFBUObwQA"), text);
  EXPECT_EQ(KVX::KVXUtil::DecompressStringFromBase64String(
                KVX::KVXUtil::CompressStringToBase64String("")),
            "");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KVXUtilEncodingTest, CompressionFailuresLogOnceAndGiveEmpty) {
  EXPECT_EQ(KVX::KVXUtil::DecompressStringFromBase64String("***"), "");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(KVX::KVXUtil::DecompressStringFromBase64String(
                KVX::KVXUtil::ToBase64(std::vector<uint8_t>{0xFF, 0xFF, 0xFF})),
            "");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_EQ(KVX::KVXUtil::CompressStringToBase64String(nullptr), "");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 3u);
}

TEST_F(KVXUtilEncodingTest, AndroidTextsTravelAsBase64OfUtf8) {
  EXPECT_EQ(KVX::KVXUtil::EncodeStringForAndroidJava("h\xC3\xA9llo"), "aMOpbGxv");
  EXPECT_EQ(KVX::KVXUtil::DecodeStringFromAndroidJava("aMOpbGxv"), "h\xC3\xA9llo");
  EXPECT_TRUE(KVX::KVXUtil::EncodeStringForAndroidJava(nullptr).IsNull());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Exception while attempting to encode string: "));
  EXPECT_TRUE(KVX::KVXUtil::DecodeStringFromAndroidJava("a=b").IsNull());
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Exception while attempting to decode string: a=b\n"));
}

TEST_F(KVXUtilEncodingTest, Base64FollowsTheStandardAlphabetAndPadding) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(KVX::KVXUtil::ToBase64(bytes), c.text);
    EXPECT_EQ(KVX::KVXUtil::FromBase64(c.text), bytes);
  }
  EXPECT_EQ(KVX::KVXUtil::FromBase64(" Zm9v\nYg== "), (std::vector<uint8_t>{'f', 'o', 'o', 'b'}));
  for (const char* bad :
       {"Zm9", "Zm=v", "Z===", "====", "Zm9v!A==", "Zm9vY!==", "Zm9vYg!=", "-_8=", "\xC3\xA9Zm"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(KVX::KVXUtil::FromBase64(bad), rt::FormatException);
  }
}

TEST_F(KVXUtilEncodingTest, ArrayTextForms) {
  EXPECT_EQ(KVX::KVXUtil::SerializeBoolArrayToString({true, false, true}), "101");
  EXPECT_EQ(KVX::KVXUtil::SerializeBoolArrayToString({}), "");
  EXPECT_EQ(KVX::KVXUtil::DeserializeStringToBoolArray("10x1"),
            (std::vector<bool>{true, false, false, true}));
  EXPECT_TRUE(KVX::KVXUtil::DeserializeStringToBoolArray(nullptr).empty());

  EXPECT_EQ(KVX::KVXUtil::SerializeIntArrayToString({1, 2, 3}), "1 2 3 ");
  EXPECT_EQ(KVX::KVXUtil::SerializeIntArrayToString({-5}), "-5 ");
  EXPECT_EQ(KVX::KVXUtil::SerializeIntArrayToString({}), "");
  EXPECT_TRUE(KVX::KVXUtil::DeserializeStringToIntArray("").empty());
  EXPECT_EQ(KVX::KVXUtil::DeserializeStringToIntArray("1 x 3"), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(KVX::KVXUtil::DeserializeStringToIntArray("  7  -2 99999999999 "),
            (std::vector<int32_t>{7, -2, 0}));
  EXPECT_EQ(KVX::KVXUtil::SerializeLongArrayToString({9000000000LL}), "9000000000 ");
  EXPECT_EQ(KVX::KVXUtil::DeserializeStringToLongArray("9000000000 +4"),
            (std::vector<int64_t>{9000000000LL, 4}));

  EXPECT_EQ(KVX::KVXUtil::ParseListOfLongsFromString("5,,6, x", ','),
            (std::vector<int64_t>{5, 6, 0}));
  EXPECT_TRUE(KVX::KVXUtil::ParseListOfLongsFromString(nullptr, ',').empty());
}

TEST_F(KVXUtilEncodingTest, IntArraysFromAListOfTokens) {
  const auto arrays = KVX::KVXUtil::ParseListOfIntArraysFromString("1 2 3 4 5 6", 3, ' ');
  EXPECT_EQ(arrays, (std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_TRUE(KVX::KVXUtil::ParseListOfIntArraysFromString("1 2 3 4 5 6", 4, ' ').empty());
  EXPECT_TRUE(KVX::KVXUtil::ParseListOfIntArraysFromString("1 2", 0, ' ').empty());
  EXPECT_TRUE(KVX::KVXUtil::ParseListOfIntArraysFromString("", 2, ' ').empty());
  EXPECT_EQ(KVX::KVXUtil::ParseListOfIntArraysFromString("1;a", 2, ';'),
            (std::vector<std::vector<int32_t>>{{1, 0}}));
  EXPECT_THROW(KVX::KVXUtil::ParseListOfIntArraysFromString("1", -1, ' '),
               rt::ArgumentOutOfRangeException);
}

}  // namespace
