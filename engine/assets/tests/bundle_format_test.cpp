#include "engine/assets/bundle_format.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"

#include <random>
#include <string>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(BundleFormatTest, WritesTheDocumentedExampleByteForByte) {
  std::vector<uint8_t> file =
      eng::BundleFormat::Write("ui", {"common"}, {{"greeting", "Text", Bytes("hi")}});
  const std::vector<uint8_t> expected = {
      'C', 'V', 'B', 'U', 'N', 'D', 'L', 'E', 1,   0,   0,   0,   0x42, 0,   0,   0,   2,
      0,   'u', 'i', 1,   0,   6,   0,   'c', 'o', 'm', 'm', 'o', 'n',  1,   0,   0,   0,
      8,   0,   'g', 'r', 'e', 'e', 't', 'i', 'n', 'g', 4,   0,   'T',  'e', 'x', 't', 0,
      0,   0,   0,   0,   0,   0,   0,   2,   0,   0,   0,   0,   0,    0,   0,   'h', 'i'};
  EXPECT_EQ(file, expected);
}

TEST(BundleFormatTest, ReadsBackWhatItWrote) {
  std::vector<uint8_t> file = eng::BundleFormat::Write("level", {"a", "b"},
                                                       {{"x/one", "Text", Bytes("1")},
                                                        {"x/two", "Binary", {}},
                                                        {"x/three", "Texture", Bytes("333")}});
  std::string error;
  std::optional<eng::BundleHeader> header = eng::BundleFormat::ReadHeader(file, file.size(), error);
  ASSERT_TRUE(header) << error;
  EXPECT_EQ(header->name, "level");
  EXPECT_EQ(header->dependencies, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(header->entries.size(), 3u);
  EXPECT_EQ(header->entries[2].path, "x/three");
  EXPECT_EQ(header->entries[2].type, "Texture");
  EXPECT_EQ(header->entries[2].offset, 1u);
  EXPECT_EQ(header->entries[2].size, 3u);
  EXPECT_EQ(file[header->header_size + header->entries[2].offset], '3');
}

TEST(BundleFormatTest, RefusesToWriteWhatItCouldNotRead) {
  EXPECT_THROW(eng::BundleFormat::Write("", {}, {}), rt::ArgumentException);
  EXPECT_THROW(eng::BundleFormat::Write("b", {}, {{"", "Text", {}}}), rt::ArgumentException);
  EXPECT_THROW(eng::BundleFormat::Write("b", {}, {{"p", "Text", {}}, {"p", "Binary", {}}}),
               rt::ArgumentException);
  EXPECT_THROW(eng::BundleFormat::Write(std::string(70000, 'n'), {}, {}), rt::ArgumentException);
}

TEST(BundleFormatTest, DamagedFilesFailWithTheirReason) {
  const std::vector<uint8_t> good =
      eng::BundleFormat::Write("b", {"dep"}, {{"p", "Text", Bytes("abcdef")}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    uint64_t file_size;
    const char* reason;
  };
  std::vector<uint8_t> wrong_magic = good;
  wrong_magic[0] = 'X';
  std::vector<uint8_t> wrong_version = good;
  wrong_version[8] = 9;
  std::vector<uint8_t> huge_count = good;
  huge_count[good.size() - 6 - 25 - 4] = 0xFF;  // entry count, low byte
  std::vector<uint8_t> cut(good.begin(), good.end() - 2);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,
                              0,    0,   13,  'I', 'H',  'D',  'R',  0,    0};
  const Case cases[] = {
      {"foreign file", png, png.size(), "not an asset bundle"},
      {"wrong magic", wrong_magic, wrong_magic.size(), "not an asset bundle"},
      {"wrong version", wrong_version, wrong_version.size(), "unsupported bundle version 9"},
      {"data cut short", cut, cut.size(), "truncated: entry 'p'"},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 20), 20, "truncated"},
      {"only half the magic", std::vector<uint8_t>(good.begin(), good.begin() + 4), 4, "truncated"},
      {"empty file", {}, 0, "not an asset bundle"},
      {"entry count past the table", huge_count, huge_count.size(),
       "damaged bundle header (entry table)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(eng::BundleFormat::ReadHeader(c.bytes, c.file_size, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(BundleFormatTest, EveryTruncationOfAValidFileIsRejected) {
  const std::vector<uint8_t> good = eng::BundleFormat::Write(
      "bundle", {"x"}, {{"a", "Text", Bytes("12345")}, {"b", "Binary", Bytes("67")}});
  for (std::size_t length = 0; length < good.size(); ++length) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    std::string error;
    EXPECT_FALSE(eng::BundleFormat::ReadHeader(cut, cut.size(), error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(BundleFormatTest, RandomBytesAndRandomMutationsNeverCrashTheReader) {
  std::mt19937 random(12345);
  const std::vector<uint8_t> good = eng::BundleFormat::Write(
      "fuzz", {"d1", "d2"}, {{"a/b", "Text", Bytes("hello")}, {"c", "Texture", Bytes("xyz")}});
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::vector<uint8_t> bytes;
    if (round % 2 == 0) {
      // Pure noise, sometimes behind a valid prefix so the parser gets past the signature.
      bytes.resize(random() % 200);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      if (round % 4 == 0 && bytes.size() >= 16) {
        std::copy(good.begin(), good.begin() + 12, bytes.begin());
        const uint32_t size = static_cast<uint32_t>(random() % (bytes.size() + 8));
        for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uint8_t>(size >> (8 * i));
      }
    } else {
      bytes = good;
      for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
        bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
      }
      if (random() % 3 == 0) bytes.resize(random() % bytes.size());
    }
    std::string error;
    std::optional<eng::BundleHeader> header =
        eng::BundleFormat::ReadHeader(bytes, bytes.size(), error);
    if (header) {
      ++accepted;
      // Whatever it accepts is self-consistent.
      for (const eng::BundleEntry& entry : header->entries) {
        ASSERT_LE(header->header_size + entry.offset + entry.size, bytes.size());
      }
    } else {
      ASSERT_FALSE(error.empty());
    }
  }
  // Flips inside the data area or in text bytes still give valid files.
  EXPECT_GT(accepted, 0);
}

}  // namespace
