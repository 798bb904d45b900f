// Every text key of the dice app and its meta-game that the client can show has a text in each
// shipped table: the keys the source hands to the translator (literals, constants, templates)
// and the keys the shipped content files name. A key without a text shows on screen as
// "$$$_KEY_$$$", so each one is named in the failure with the files that name it.
//
// The English table holds every text; the German and French tables translate what they hold
// and the translator falls back to English for a key they lack, so a shown key is looked up
// through the translator in each language and must never come back as the marker.
//
// A key is taken for a shown text where the source or the content names it as a literal that
// is a key of the catalogue or of a shipped table, or hands a literal to LocKeyFromName. The
// keys of modules that never run in the app, and the key that stands for no text, are listed
// below with why; a listed entry that excuses nothing fails as stale.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/json.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/localization_language_asset.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "testing/content_json.h"
#include "testing/file_contents.h"

namespace {

namespace fs = std::filesystem;
using KVX::Localization::KVXLocalization;
using KVX::Localization::LocalizationLanguageAsset;
using KVX::Localization::LocKey;
using KVX::Localization::LocKeyCatalogue;
using KVX::Localization::LocKeyFromName;

using testing_support::ReadFileText;

// Upper-case letters, digits and underscores, starting with a letter, with an underscore
// between two words: the shape of the translator's key names.
bool KeyShaped(std::string_view text) {
  if (text.empty() || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
  bool joined = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_') {
      joined = joined || (i + 1 < text.size() && text[i + 1] != '_');
    } else if (!std::isupper(static_cast<unsigned char>(c)) &&
               !std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return joined && text.back() != '_';
}

// The string literals of a C++ source outside its comments, each with what stands before it
// on the code side (up to 160 characters, comments and other literals dropped).
struct Literal {
  std::string text;
  std::string before;
};

std::vector<Literal> Literals(std::string_view s) {
  std::vector<Literal> out;
  std::string code;
  const std::size_t n = s.size();
  auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto add = [&](std::string text) {
    out.push_back({std::move(text), code.size() > 160 ? code.substr(code.size() - 160) : code});
    code += "\"\"";
  };
  for (std::size_t i = 0; i < n;) {
    if (s.compare(i, 2, "//") == 0) {
      const std::size_t end = s.find('\n', i);
      i = end == std::string_view::npos ? n : end;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
    } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' && (i == 0 || !identChar(s[i - 1]))) {
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = s.find(close, open + 1);
      if (end == std::string_view::npos) break;
      add(std::string(s.substr(open + 1, end - open - 1)));
      i = end + close.size();
    } else if (s[i] == '"') {
      std::string text;
      std::size_t j = i + 1;
      while (j < n && s[j] != '"' && s[j] != '\n') {
        if (s[j] == '\\' && j + 1 < n) {
          text += s.substr(j, 2);
          j += 2;
        } else {
          text += s[j++];
        }
      }
      add(std::move(text));
      i = j + 1;
    } else if (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
      std::size_t j = i + 1;
      while (j < n && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      code += "' '";
      i = j + 1;
    } else {
      code += s[i++];
    }
  }
  return out;
}

// A literal handed straight to the key's constructor, whether or not any list knows its name.
bool HandedToLocKeyFromName(const std::string& before) {
  const std::size_t last = before.find_last_not_of(" \n\t");
  if (last == std::string::npos || before[last] != '(') return false;
  return std::string_view(before).substr(0, last).ends_with("LocKeyFromName");
}

using Places = std::map<std::string, std::set<std::string>>;  // key -> files naming it

struct Table {
  std::shared_ptr<LocalizationLanguageAsset> asset;
  std::vector<std::string> names;  // the readers' list of the file
};

Table ReadTable(const std::string& code) {
  Table table;
  const rt::Json json = rt::Json::Parse(
      ReadFileText(fs::path(CORVEL_CONTENT_DIR) / "Localization" / (code + ".json")));
  table.asset = LocalizationLanguageAsset::FromJson(json);
  if (const rt::Json* names = json.AsObject().Find("Names"); names && names->IsArray()) {
    for (const rt::Json& name : names->AsArray()) {
      if (name.IsString()) table.names.push_back(name.AsString());
    }
  }
  return table;
}

bool Holds(const Table& table, const std::string& key) {
  if (!table.asset) return false;
  const std::string* text =
      table.asset->translationValues.Find(static_cast<int32_t>(LocKeyFromName(key)));
  return text != nullptr && !text->empty();
}

// The names the translator's lists know: the catalogue's and the English table's.
std::set<std::string> KnownNames(const Table& english) {
  std::set<std::string> names;
  const LocKeyCatalogue catalogue = LocKeyCatalogue::Parse(
      ReadFileText(fs::path(CORVEL_CONTENT_DIR) / "Localization" / "LocKeys.txt"));
  for (int32_t number : catalogue.Numbers()) names.insert(*catalogue.NameOf(number));
  for (const std::string& name : english.names) {
    if (KeyShaped(name)) names.insert(name);
  }
  return names;
}

// The product sources: tests, test support, tools, benchmarks and the stand-in servers are no
// part of the running client.
// A piece of a key the source builds at run time: a head of the translator's key families ending
// in "_" ("ZVM_NUMBER_STRING_"), or a tail starting with "_" that is handed to LocKeyFromName
// ("_ABBREVIATION").
bool StemShaped(const Literal& literal) {
  const std::string& text = literal.text;
  if (text.size() < 3) return false;
  if (text.back() == '_') {
    return (text.starts_with("ROLLMERE_") || text.starts_with("ZVM_") ||
            text.starts_with("KVX_")) &&
           KeyShaped(std::string_view(text).substr(0, text.size() - 1));
  }
  return text.front() == '_' && KeyShaped("X" + text) &&
         literal.before.find("LocKeyFromName") != std::string::npos;
}

void ScanSources(const fs::path& root, const std::set<std::string>& known, Places& out,
                 Places& stems) {
  static const std::set<std::string> skipped = {"apps", "bench",   "build",   "cmake", "content",
                                                "e2e",  "scripts", "testing", "tests"};
  std::error_code error;
  auto it = fs::recursive_directory_iterator(root, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(error)) {
      if (name.front() == '.' || skipped.count(name) || name.rfind("build", 0) == 0)
        it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string where = fs::relative(it->path(), root, error).generic_string();
    for (const Literal& literal : Literals(ReadFileText(it->path()))) {
      if (StemShaped(literal)) stems[literal.text].insert(where);
      if (known.count(literal.text) ||
          (KeyShaped(literal.text) && HandedToLocKeyFromName(literal.before)))
        out[literal.text].insert(where);
    }
  }
}

void CollectContentKeys(const rt::Json& value, const std::set<std::string>& known,
                        const std::string& where, Places& out) {
  if (value.IsString()) {
    if (known.count(value.AsString())) out[value.AsString()].insert(where);
  } else if (value.IsArray()) {
    for (const rt::Json& item : value.AsArray()) CollectContentKeys(item, known, where, out);
  } else if (value.IsObject()) {
    for (const rt::JsonMember& member : value.AsObject())
      CollectContentKeys(member.value, known, where, out);
  }
}

// The shipped content's settings and records: every string value that is a known key name.
void ScanContent(const fs::path& content, const std::set<std::string>& known, Places& out) {
  testing_support::ForEachContentJson(content, [&](const fs::path& relative, const rt::Json& json) {
    CollectContentKeys(json, known, "content/" + relative.generic_string(), out);
  });
}

// The keys the source builds from a piece and a value, each piece with every key it builds.
struct Built {
  const char* piece;
  std::vector<std::string> keys;
  const char* values;
};
std::vector<Built> BuiltKeys() {
  std::vector<std::string> numbers;
  for (const char* word :
       {"ZERO",     "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",     "SIX",
        "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",   "THIRTEEN",
        "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY"})
    numbers.push_back(std::string("ZVM_NUMBER_STRING_") + word);
  std::vector<std::string> months;
  for (const char* month : {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY",
                            "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"})
    months.push_back(std::string("KVX_") + month + "_ABBREVIATION");
  return {{"ZVM_NUMBER_STRING_", numbers, "the numbers written out, zero to twenty"},
          {"_ABBREVIATION", months, "the months' short names"}};
}

// Modules the app never runs: a key named only under these folders needs no text.
struct SwitchedOff {
  const char* folder;
  const char* why;
};
constexpr SwitchedOff kSwitchedOff[] = {
    {"meta/goals/",
     "\"The season pass, daily goals, daily challenge and daily streak managers are abstract: "
     "[...] The dice app derives none of them, so those modules and their screens stay switched "
     "off in the dice app\""},
    {"meta/progression/season_pass/",
     "\"The season pass, daily goals, daily challenge and daily streak managers are abstract: "
     "[...] The dice app derives none of them, so those modules and their screens stay switched "
     "off in the dice app\""},
};

// Keys that stand for something other than a text.
struct NoText {
  const char* key;
  const char* why;
};
constexpr NoText kNoText[] = {
    {"ZVM_EMPTY_VALUE", "\"`ZVM_EMPTY_VALUE` stands for no text.\""},
};

const char* SwitchedOffFolder(const std::set<std::string>& files) {
  for (const SwitchedOff& module : kSwitchedOff) {
    bool all = true;
    for (const std::string& file : files) all = all && file.rfind(module.folder, 0) == 0;
    if (all) return module.folder;
  }
  return nullptr;
}

const NoText* NoTextEntry(const std::string& key) {
  for (const NoText& entry : kNoText) {
    if (key == entry.key) return &entry;
  }
  return nullptr;
}

std::string List(const std::set<std::string>& files) {
  std::string out;
  for (const std::string& file : files) out += (out.empty() ? "" : ", ") + file;
  return out;
}

// The scan and the tables are read once a run, by the first test that asks.
class ShippedLocKeysTest : public localization_test_support::LocalizationRun {
 protected:
  struct Scan {
    Table english;
    std::set<std::string> known;
    Places places;
    Places stems;
  };
  static const Scan& Scanned() {
    static const Scan* const scan = [] {
      auto* s = new Scan;
      s->english = ReadTable("EN");
      s->known = KnownNames(s->english);
      ScanSources(CORVEL_SOURCE_DIR, s->known, s->places, s->stems);
      ScanContent(CORVEL_CONTENT_DIR, s->known, s->places);
      return s;
    }();
    return *scan;
  }
  // The keys the running client can show: every key found, but those the lists excuse.
  static std::map<std::string, std::set<std::string>> ShownKeys() {
    std::map<std::string, std::set<std::string>> shown;
    for (const auto& [key, files] : Scanned().places) {
      if (NoTextEntry(key) != nullptr) continue;
      if (!Holds(Scanned().english, key) && SwitchedOffFolder(files) != nullptr) continue;
      shown.emplace(key, files);
    }
    return shown;
  }
};

// Every key the scan finds has an English text, but those the lists excuse; every piece the
// source builds keys from is listed with the keys it builds, each with an English text. A listed
// piece or excuse that no longer applies fails as stale.
TEST_F(ShippedLocKeysTest, EveryKeyTheClientCanShowHasAnEnglishText) {
  // The scan reads the places keys stand in: a literal of a statistics label, a name of the
  // English table that the catalogue lacks (a template hands it over), and two keys settings
  // assets name; a literal in a comment, or a stored setting's name, is no key.
  const Places& places = Scanned().places;
  for (const char* key : {"ROLLMERE_STATISTICS_GAME", "ZVM_MUSIC", "ROLLMERE_FTUE_FIRST_ROLL",
                          "ROLLMERE_LEAGUES_FTUE_BODY"}) {
    EXPECT_TRUE(places.count(key)) << key << " was not found by the scan";
  }
  EXPECT_TRUE(
      places.count("ROLLMERE_FTUE_FIRST_ROLL") &&
      places.at("ROLLMERE_FTUE_FIRST_ROLL").count("content/Settings/Dice/Hints/StandardFTUE.json"));
  EXPECT_GT(places.size(), 300u);
  const std::vector<Literal> literals = Literals(
      "// Get(\"ZVM_COMMENTED\")\nconst char* a = \"ZVM_A_KEY\"; /* \"ZVM_B\" */ char q = '\"';"
      " LocKeyFromName( \"ROLLMERE_NOT_LISTED\"); Save(\"Stored_Setting\");");
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0].text, "ZVM_A_KEY");
  EXPECT_FALSE(HandedToLocKeyFromName(literals[0].before));
  EXPECT_EQ(literals[1].text, "ROLLMERE_NOT_LISTED");
  EXPECT_TRUE(HandedToLocKeyFromName(literals[1].before));
  EXPECT_FALSE(KeyShaped(literals[2].text));

  for (const auto& [key, files] : ShownKeys()) {
    EXPECT_TRUE(Holds(Scanned().english, key))
        << "no English text for \"" << key << "\" (" << List(files) << ")";
  }

  std::set<std::string> listed;
  for (const Built& entry : BuiltKeys()) {
    listed.insert(entry.piece);
    EXPECT_TRUE(Scanned().stems.count(entry.piece)) << entry.piece << " is used no more";
    for (const std::string& key : entry.keys) {
      EXPECT_TRUE(Holds(Scanned().english, key))
          << "no English text for \"" << key << "\", built from \"" << entry.piece << "\" ("
          << entry.values << ")";
    }
  }
  for (const auto& [piece, files] : Scanned().stems) {
    EXPECT_TRUE(listed.count(piece)) << "keys built from \"" << piece << "\" (" << List(files)
                                     << ") are not listed with the values they take";
  }

  // Each excuse stands for a key that is named and has no text.
  for (const NoText& entry : kNoText) {
    SCOPED_TRACE(entry.why);
    EXPECT_TRUE(places.count(entry.key)) << entry.key << " is named no more";
    EXPECT_FALSE(Holds(Scanned().english, entry.key)) << entry.key << " has a text";
  }
  for (const SwitchedOff& module : kSwitchedOff) {
    SCOPED_TRACE(module.why);
    int excused = 0;
    for (const auto& [key, files] : places) {
      if (!Holds(Scanned().english, key) && SwitchedOffFolder(files) == module.folder) ++excused;
    }
    EXPECT_GT(excused, 0) << module.folder << " excuses no key";
  }
}

// German and French translate what they hold; for any other key the translator shows the
// English text, never the marker. Each table's readers' list of names matches its key numbers.
TEST_F(ShippedLocKeysTest, EveryKeyTheClientCanShowReadsWithoutTheMarkerInEachShippedLanguage) {
  struct Language {
    eng::SystemLanguage device;
    const char* country;
    const char* code;
  };
  const Language languages[] = {{eng::SystemLanguage::English, "US", "EN"},
                                {eng::SystemLanguage::German, "DE", "DE"},
                                {eng::SystemLanguage::French, "FR", "FR"}};
  const auto shown = ShownKeys();
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    const Table table = ReadTable(language.code);
    ASSERT_TRUE(table.asset);
    ASSERT_EQ(table.names.size(), table.asset->keys.size());
    for (std::size_t i = 0; i < table.names.size(); ++i) {
      EXPECT_EQ(static_cast<int32_t>(LocKeyFromName(table.names[i])), table.asset->keys[i])
          << table.names[i];
    }
    SetDevice(language.device, language.country);
    Restart();
    ASSERT_EQ(KVXLocalization::currentLoadedLanguage().Value(), language.code);
    for (const auto& [key, files] : shown) {
      const std::string text = KVXLocalization::GetTranslatedValue(LocKeyFromName(key));
      EXPECT_EQ(text.find("$$$_"), std::string::npos)
          << "\"" << key << "\" shows \"" << text << "\" (" << List(files) << ")";
    }
  }
}

}  // namespace
