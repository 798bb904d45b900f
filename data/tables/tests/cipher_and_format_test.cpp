// The table text format: the cipher header, the Base64 body read with blanks as "+", DES-CBC
// under the configured key and vector, and the failures that end as parsing failures.
#include <random>

#include "data/tables/json_loader.h"
#include "data/tables/lookup_tables.h"
#include "engine/runtime/json.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "table_fixture.h"
#include "testing/hex_bytes.h"

namespace Corvel::Data {
namespace {

using table_fixture::Root;
using table_fixture::TableTest;

// Adds a direct way through JsonLoader, so a test can see the JSON text and the result code
// without a container in between. Tests of whole tables use Container_Sound_Data instead and check
// its records and the log.
class CipherAndFormatTest : public TableTest {
 protected:
  // Loads the table through a fresh loader; the JSON text it read, or none.
  std::optional<std::string> LoadText(const std::string& name, DataLoadResult& result) {
    // Stays without a value when the loader never calls the reader, which tells a failed load from
    // any text that was read.
    std::optional<std::string> read;
    JsonLoader loader;
    loader.Load(name, result, [&](const rt::Json& json) {
      read = json.ToString();
      return true;
    });
    return read;
  }
  static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
};

TEST_F(CipherAndFormatTest, EncipheredTextsReadAsTheirKnownJson) {
  const std::string intro = FixtureText("enciphered/intro.txt");
  std::string blanks = intro;
  for (char& c : blanks) {
    if (c == '+') c = ' ';
  }
  // Fails if the fixture holds no plus sign, since the blank case would then only repeat the
  // ordinary one.
  ASSERT_NE(blanks, intro);
  struct Case {
    std::string label;
    std::string text;
    std::string json;
  };
  // The four characters of "[  ]" are fewer than the five of the header, so the text must pass as
  // plain. It compares as "[]" because the reader writes the parsed JSON out again, without the
  // spacing.
  const std::vector<Case> cases = {
      {"empty list", "nialpOw/BN8SgLR8=", "[]"},
      {"one record",
       "nialpo8zXFhK8dTXMuZKULq2N6C5yjkBq9nXupVpl9ci+cHM=", R"([{"Code":"S_OUTGAME_INTRO"}])"},
      {"plus written as blank", blanks, R"([{"Code":"S_OUTGAME_INTRO"}])"},
      {"trailing line break", intro + "\n", R"([{"Code":"S_OUTGAME_INTRO"}])"},
      {"trailing CRLF and tabs", intro + "\t\r\n", R"([{"Code":"S_OUTGAME_INTRO"}])"},
      {"plain text", R"([{"Code":"S_PLAIN"}])", R"([{"Code":"S_PLAIN"}])"},
      {"plain, four characters", "[  ]", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteTable("Known.json", c.text);
    // Starts at a value other than Success, so the check below proves that the loader set it.
    DataLoadResult result = DataLoadResult::NotFoundFile;
    EXPECT_EQ(LoadText("Known.json", result), c.json);
    EXPECT_EQ(result, DataLoadResult::Success);
  }
}

TEST_F(CipherAndFormatTest, TheDesCoreGivesTheStandardsAnswerAndUsesTheVectorApartFromTheKey) {
  const std::vector<uint8_t> key = testing_support::FromHex("13 34 57 79 9B BC DF F1");
  // With a zero vector the first CBC step changes nothing, so the first cipher block is the plain
  // DES answer for this key and block.
  const std::vector<uint8_t> zero(8, 0);
  const std::vector<uint8_t> block = testing_support::FromHex("01 23 45 67 89 AB CD EF");
  const std::vector<uint8_t> cipher = KVX::KVXUtil::DESEncrypt(block, key, zero);
  ASSERT_EQ(cipher.size(), 16u);  // the block and a block of padding
  // The second block holds only padding and is not part of the known answer.
  EXPECT_EQ(testing_support::Hex(std::span(cipher).first(8)), "85 E8 13 54 0F 0A B4 05");

  // The shipped key and vector differ; deciphering under the key as vector gives other text.
  const std::vector<uint8_t> tableKey = Bytes("62950176");
  const std::vector<uint8_t> tableVector = Bytes("80264659");
  const std::vector<uint8_t> body =
      KVX::KVXUtil::FromBase64("o8zXFhK8dTXMuZKULq2N6C5yjkBq9nXupVpl9ci+cHM=");
  EXPECT_EQ(KVX::KVXUtil::DESDecrypt(body, tableKey, tableVector),
            R"([{"Code":"S_OUTGAME_INTRO"}])");
  // In CBC the vector affects only the first block of the deciphered text. The 28 characters are
  // padded to 32 bytes, so the padding sits in the fourth block and still fits: the result is a
  // wrong beginning, not an exception.
  EXPECT_NE(KVX::KVXUtil::DESDecrypt(body, tableKey, tableKey), R"([{"Code":"S_OUTGAME_INTRO"}])");
  // Seven bytes are one short of a DES block, so the vector must be refused.
  EXPECT_THROW(KVX::KVXUtil::DESDecrypt(body, tableKey, std::vector<uint8_t>(7, 1)),
               rt::CryptographicException);
}

TEST_F(CipherAndFormatTest, OnlyTextsOfFiveOrMoreCharactersStartingWithTheHeaderAreEnciphered) {
  // The cases sit on both sides of the rule: four letters of the header are too few, the five
  // alone are enough even with no body, and a capital letter or a leading blank breaks the match.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false},        {"nial", false},   {"nialp", true}, {"nialpX", true},
      {"Nialp[]", false}, {" nialp", false}, {"[]", false}};
  for (const auto& [text, enciphered] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(JsonLoader::IsEncrypted(text), enciphered);
  }
}

TEST_F(CipherAndFormatTest, BrokenTextsEndAsParsingFailuresWithTheLoadExceptionLine) {
  const std::string intro = FixtureText("enciphered/intro.txt");
  // With a fixed seed, mt19937 gives the same numbers on every platform, so a failing random case
  // can be repeated. An added draw changes all the cases generated after it.
  std::mt19937 random(2026);
  auto randomText = [&](std::size_t size, bool base64) {
    static constexpr std::string_view kBase64 =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
      text.push_back(base64 ? kBase64[random() % kBase64.size()]
                            : static_cast<char>(random() % 256));
    }
    return text;
  };
  struct Case {
    std::string label;
    std::string text;
    // The text is JSON, only not the table's records.
    bool json = false;
  };
  // The cases fail at different stages: decoding, deciphering, parsing, or reading the records. In
  // the body cut inside a block, 12 Base64 characters give 9 bytes, one more than a DES block.
  std::vector<Case> cases = {
      {"plain JSON beginning with the header", R"(nialp[{"Code":"S_A"}])"},
      {"header alone", "nialp"},
      {"truncated body", intro.substr(0, intro.size() - 9)},
      {"body cut inside a block", intro.substr(0, 5 + 12)},
      {"not Base64", "nialp@@@@####"},
      {"JSON that is not a list of records", R"({"Code":"S_A"})", true},
      {"a record whose number is a word", R"([{"Code":"S_A","Volume":"loud"}])", true},
      {"unterminated JSON", R"([{"Code":"S_A")"},
  };
  for (int i = 0; i < 8; ++i) {
    // The bodies run from 8 to 64 characters in steps of 8, so their length is valid Base64
    // without padding signs. Only 32 and 64 characters give whole DES blocks, 24 and 48 bytes; the
    // other sizes cannot be deciphered at all.
    cases.push_back({"random Base64 behind the header " + std::to_string(i),
                     "nialp" + randomText(8 + 8 * i, true)});
    cases.push_back(
        {"random bytes as JSON " + std::to_string(i), "[" + randomText(20 + 10 * i, false)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The checks below expect exactly one line of each kind, so lines from the case before must
    // go.
    logs_.Clear();
    WriteTable("SoundData.json", c.text);
    // A new container for each case, because one already marked loaded would not read the
    // rewritten file.
    Container_Sound_Data sounds;
    sounds.Load();
    EXPECT_EQ(sounds.Count(), 0);
    EXPECT_TRUE(sounds.Loaded());
    EXPECT_EQ(CountContaining("(SoundData.json) Json Load Exception : "), 1u);
    // Load goes on to try SoundData1.json, but that line carries its own name and is not counted
    // here. The error level matters too: a result other than ParsingFail would be logged as a
    // warning.
    EXPECT_EQ(
        CountExact(eng::LogLevel::Error, "Table Data Load Failed , TableFileName (SoundData.json)"),
        1u);

    // The reader in LoadText accepts any JSON, so it would succeed on the cases marked json. Those
    // fail only in the container, where the records are read.
    if (!c.json) {
      DataLoadResult result = DataLoadResult::Success;
      EXPECT_FALSE(LoadText("SoundData.json", result));
      EXPECT_EQ(result, DataLoadResult::ParsingFail);
    }
  }
}

TEST_F(CipherAndFormatTest, CipherKeysAreSettingsAndNeverReachTheLog) {
  // A table enciphered under another key and vector loads once they are set.
  const std::string json = R"([{"Code":"S_OTHER_KEY","Volume":0.5}])";
  const std::vector<uint8_t> otherKey = Bytes("13572468");
  const std::vector<uint8_t> otherVector = Bytes("24681357");
  // Builds the file in the form the loader expects: the header, then the Base64 of the enciphered
  // JSON.
  const std::string other = "nialp" + KVX::KVXUtil::ToBase64(KVX::KVXUtil::DESEncrypt(
                                          Bytes(json), otherKey, otherVector));
  WriteTable("SoundData.json", other);
  {
    Container_Sound_Data sounds;
    sounds.Load();
    EXPECT_EQ(sounds.Count(), 0);  // the shipped defaults do not open it
  }
  // The keys belong to the class, not to one loader, so the container created next uses them
  // without being told. For the same reason they are put back afterwards, before the next fixture
  // is read.
  JsonLoader::SetCipherKeys("13572468", "24681357");
  {
    Container_Sound_Data sounds;
    sounds.Load();
    ASSERT_TRUE(sounds.GetData("S_OTHER_KEY"));
    EXPECT_FLOAT_EQ(sounds.GetData("S_OTHER_KEY")->Volume, 0.5f);
  }
  JsonLoader::SetCipherKeys(std::string(JsonLoader::kDefaultPublicKey),
                            std::string(JsonLoader::kDefaultSecretKey));

  // Deciphered records that do not read: the failure is told without the deciphered text.
  CopyFixture("enciphered/unreadable_records.txt", "SoundData.json");
  {
    Container_Sound_Data sounds;
    sounds.Load();
    EXPECT_EQ(sounds.Count(), 0);
  }
  // The log is not cleared between the loads: one line comes from the load under the wrong keys
  // and one from the unreadable records, while the load with matching keys adds none.
  EXPECT_EQ(CountContaining("(SoundData.json) Json Load Exception : "), 2u);
  // The search covers the log of the whole test, including the load that succeeded, so neither a
  // key nor a record's text may appear in ordinary load lines either.
  for (const std::string_view secret : {"62950176", "80264659", "13572468", "24681357",
                                        "WITHHELD-CLEAR-TEXT", "S_SECRET", "S_OTHER_KEY"}) {
    SCOPED_TRACE(std::string(secret));
    EXPECT_EQ(CountContaining(secret), 0u);
  }
}

// Follows a table from the enciphered file to typed fields, with enum, float, whole-number and
// flag values among them.
TEST_F(CipherAndFormatTest, AnEncipheredFixtureTableReadsIntoRecords) {
  CopyFixture("enciphered/sounds.txt", "SoundData.json", Root::Resources);
  Container_Sound_Data sounds;
  sounds.Load();
  ASSERT_EQ(sounds.Count(), 2);
  const auto button = sounds.GetData("S_BUTTON");
  // GetData returns null for an unknown key, so the test has to stop here before the lines below
  // use the pointer.
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Type, Sound::Sfx);
  EXPECT_FLOAT_EQ(button->Delay, 0.25f);
  EXPECT_EQ(button->Channel, 2);
  const auto lobby = sounds.GetData("M_LOBBY");
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->Type, Sound::Bgm);  // by name
  EXPECT_TRUE(lobby->IsLoop);
  EXPECT_FLOAT_EQ(lobby->BgmVolume, 0.5f);
}

}  // namespace
}  // namespace Corvel::Data
