// Every text key the client can show has an English text in the tables the localisation
// service loads: the keys the source passes to it as literals, the keys the shipped content
// names, and the keys the source builds from a stem and a value. A key without a text shows
// on screen as "@" and the key, so each one missing is named in the failure.
//
// The keys are read from the source tree and the content folder as they stand when the test
// runs (their folders are compiled in), so a new screen that forgets its texts fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/info/league_group.h"
#include "data/vip/vip_benefits.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/error_code.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/vip_records.h"
#include "testing/content_json.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// ---- the source scan --------------------------------------------------------------------

// A C++ source without its comments, each string literal replaced by the token "#<n>" in
// quotes, n indexing `literals` (escapes kept as written).
struct Lexed {
  std::string code;
  std::vector<std::string> literals;
};

Lexed Lex(std::string_view s) {
  Lexed out;
  const size_t n = s.size();
  auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto literal = [&](std::string text) {
    out.literals.push_back(std::move(text));
    out.code += "\"#" + std::to_string(out.literals.size() - 1) + "\"";
  };
  for (size_t i = 0; i < n;) {
    if (s.compare(i, 2, "//") == 0) {
      const size_t end = s.find('\n', i);
      i = end == std::string_view::npos ? n : end;
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
    } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' &&
               (i == 0 || !identChar(s[i - 1]) || s[i - 1] == '8' || s[i - 1] == 'u' ||
                s[i - 1] == 'U' || s[i - 1] == 'L')) {
      const size_t open = s.find('(', i + 2);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = s.find(close, open + 1);
      if (end == std::string_view::npos) break;
      literal(std::string(s.substr(open + 1, end - open - 1)));
      i = end + close.size();
    } else if (s[i] == '"') {
      std::string text;
      size_t j = i + 1;
      while (j < n && s[j] != '"' && s[j] != '\n') {
        if (s[j] == '\\' && j + 1 < n) {
          text += s.substr(j, 2);
          j += 2;
        } else {
          text += s[j++];
        }
      }
      literal(std::move(text));
      i = j + 1;
    } else if (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
      // A character literal (a quote after a digit is a digit separator).
      size_t j = i + 1;
      while (j < n && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      out.code += "' '";
      i = j + 1;
    } else {
      out.code += s[i++];
    }
  }
  return out;
}

// The calls whose first argument is a text key: the localisation service (reached through the
// foundation's port or its instance), the kit's key setters, message boxes and tooltips.
const char* const kEntry =
    R"(((?:FoundationPorts::|Ports::|Manager_Localize::Instance\(\)\.|Localize\(\)\.|localize\.|)"
    R"(texts\.)GetString(?:Format)?|\bLocalized|\bSet\w*LocalizeKey\w*|\bGetErrorMessageBox_OK|)"
    R"(\bShowErrorKey|\bShowErrorBox|\bHelpBox|Toast::Open))";

// Words a text key names its place on screen by; a literal in small letters and underscores
// that holds one is taken for a key wherever it stands (a return, a case, a table row).
const std::set<std::string> kKeyWords = {"popup",   "text",  "title",  "button", "desc",
                                         "tooltip", "label", "banner", "info"};

// Literals of that shape that are no text keys, and what they are.
const std::set<std::string> kNotKeys = {
    "banner_type",
    "lobby_banner_show",
    "popup_cooltime_min",
    "terms_text",  // record fields
    "cashmine_banner_click",
    "moneyshortage_popup_close",
    "moneyshortage_popup_open",
    "moneyshortage_popup_refresh",
    "moneyshortage_shop_button_click",
    "purchase_popup",
    "purchase_popup_close",  // analytics events
    "clear_popup",
    "ui_Gameplay_banner",
    "info_Currency",
    "footerClick_Button_To",
    "typeOfClick_Button_To",        // object, asset and field names
    "waiting_ad_popup_delay_time",  // a constant of the constant table
};

// Letters, digits and underscores, starting with a letter, with at least one underscore between
// two words (a trailing one is a stem's).
bool KeyShaped(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  bool joined = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_') {
      if (i + 1 < text.size()) joined = true;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return joined;
}

bool HoldsKeyWord(const std::string& text) {
  std::stringstream words(Lower(text));
  for (std::string word; std::getline(words, word, '_');) {
    if (kKeyWords.count(word)) return true;
  }
  return false;
}

// How many arguments follow the first one of the call that starts at `open` (its "(").
int ArgumentsAfterFirst(const std::string& code, size_t open) {
  int depth = 0;
  int commas = 0;
  for (size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) return commas;
    }
    if (c == ',' && depth == 1) ++commas;
  }
  return commas;
}

struct FormatUse {
  std::string key;
  int arguments;
  std::string where;
};

struct SourceKeys {
  std::map<std::string, std::set<std::string>> keys;   // key -> files naming it
  std::map<std::string, std::set<std::string>> stems;  // stem of a built key -> files
  std::vector<FormatUse> formats;                      // literal keys filled with arguments
};

void ScanFile(const std::string& where, const Lexed& file, const std::string& pairCode,
              SourceKeys& out) {
  static const std::regex entryBefore(std::string(kEntry) +
                                      R"(\s*\(\s*((?:std::string|rt::Format)\s*\(\s*)?$)");
  // Either branch of a condition handed to a call above.
  static const std::regex entryBranchBefore(std::string(kEntry) +
                                            R"(\s*\(\s*[\w.>()-]*\s*\?\s*(?:"#\d+"\s*:\s*)?$)");
  // What a kit text's key setter is handed (its object first), and what a key accessor returns.
  static const std::regex keySetterBefore(
      R"(\bSetKey\s*\(\s*[\w.>()-]+\s*,\s*(?:[\w.>()-]*\s*\?\s*(?:"#\d+"\s*:\s*)?)?$)");
  static const std::regex keyAccessorBefore(
      R"(\b\w*(?:LocalizeKey|LocalKey)\s*\(\s*\)\s*(?:const\s*)?(?:override\s*)?\{\s*return\s*$)");
  static const std::regex holderBefore(R"(\b\w*(?:[Ll]ocalize|LocalKey)\w*\s*(?:=|\{|\()\s*$)");
  static const std::regex namedBefore(R"(\b(\w+)\s*(?:=|\{)\s*$)");
  static const std::regex plusAfter(R"(^\s*\+)");
  static const std::regex wrappedPlusAfter(R"(^\s*\)\s*\+)");
  static const std::regex formatStem(R"(^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*\{0\}.*$)");
  static const std::regex usedName(std::string(kEntry) +
                                   R"(\s*\(\s*(?:std::string\s*\(\s*)?(\w+)\s*[,)+])");

  // The names of constants and members this file and its pair hand to the localiser (each
  // call found by its name, then read in a window around it: a regex over whole files is slow).
  static constexpr const char* kEntryNames[] = {
      "GetString",    "Localized",    "LocalizeKey",           "HelpBox",
      "ShowErrorKey", "ShowErrorBox", "GetErrorMessageBox_OK", "Toast::Open"};
  auto namesEntry = [](const std::string& text) {
    for (const char* name : kEntryNames) {
      if (text.find(name) != std::string::npos) return true;
    }
    return false;
  };
  std::set<std::string> used;
  for (const char* name : kEntryNames) {
    for (size_t at = pairCode.find(name); at != std::string::npos;
         at = pairCode.find(name, at + 1)) {
      const size_t from = at < 60 ? 0 : at - 60;
      const std::string window = pairCode.substr(from, at - from + 120);
      std::smatch m;
      if (std::regex_search(window, m, usedName)) used.insert(m[2].str());
    }
  }

  const std::string& code = file.code;
  for (size_t at = code.find("\"#"); at != std::string::npos; at = code.find("\"#", at + 1)) {
    const size_t close = code.find('"', at + 1);
    const std::string text = file.literals[std::stoul(code.substr(at + 2, close - at - 2))];
    if (text.empty()) continue;
    const std::string before = code.substr(at < 100 ? 0 : at - 100, at < 100 ? at : 100);
    const std::string after = code.substr(close + 1, 24);
    const bool plus = std::regex_search(after, plusAfter);

    // What stands before the literal, read only where a call or an initialiser can end.
    const size_t last = before.find_last_not_of(" \n\t");
    const char lead = last == std::string::npos ? ' ' : before[last];
    const bool opens = lead == '(';
    const bool assigns = lead == '=' || lead == '{' || lead == '(';
    const bool returns = last != std::string::npos &&
                         std::string_view(before).substr(0, last + 1).ends_with("return");
    std::smatch m;
    bool key = false;
    bool wrapped = false;
    if (opens && namesEntry(before) && std::regex_search(before, m, entryBefore)) {
      key = true;
      wrapped = m[2].matched;
      if (text.find('{') == std::string::npos && !plus && !wrapped &&
          code.compare(code.find_first_not_of(" \n\t", close + 1), 1, ",") == 0 &&
          m[1].str().find("Format") != std::string::npos) {
        const size_t open = before.rfind('(');
        out.formats.push_back({text, ArgumentsAfterFirst(code, at - before.size() + open), where});
      }
    } else if ((lead == '?' || lead == ':') && namesEntry(before) &&
               std::regex_search(before, entryBranchBefore)) {
      key = true;
    } else if (before.find("SetKey") != std::string::npos &&
               std::regex_search(before, keySetterBefore)) {
      key = true;
    } else if (returns && std::regex_search(before, keyAccessorBefore)) {
      key = KeyShaped(text);
    } else if (assigns &&
               (before.find("ocalize") != std::string::npos ||
                before.find("LocalKey") != std::string::npos) &&
               std::regex_search(before, holderBefore)) {
      key = text.find('{') == std::string::npos ? KeyShaped(text)
                                                : std::regex_match(text, formatStem);
    } else if (assigns && !used.empty() && std::regex_search(before, m, namedBefore) &&
               used.count(m[1].str())) {
      key = KeyShaped(text);
    }
    if (!key && KeyShaped(text) && std::islower(static_cast<unsigned char>(text[0])) &&
        HoldsKeyWord(text) && !kNotKeys.count(text)) {
      key = true;
    }
    if (!key) continue;
    const bool stem = plus || (wrapped && std::regex_search(after, wrappedPlusAfter)) ||
                      text.back() == '_' || text.find("{0}") != std::string::npos;
    (stem ? out.stems : out.keys)[text].insert(where);
  }
}

SourceKeys ScanSources(const fs::path& root) {
  static const std::set<std::string> skipped = {"apps", "bench",   "build",   "cmake", "content",
                                                "e2e",  "scripts", "testing", "tests"};
  SourceKeys out;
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
    const Lexed file = Lex(ReadFile(it->path()));
    std::string pairCode = file.code;
    fs::path pair = it->path();
    pair.replace_extension(extension == ".h" ? ".cpp" : ".h");
    if (fs::exists(pair, error)) pairCode += Lex(ReadFile(pair)).code;
    ScanFile(fs::relative(it->path(), root, error).generic_string(), file, pairCode, out);
  }
  return out;
}

// ---- the content ------------------------------------------------------------------------

// The keys the shipped content names: members called "...LocalizeKey" or "...LocalKey"
// (settings assets), and the cash missions' "key".
void CollectContentKeys(const rt::Json& value, const std::string& where,
                        std::map<std::string, std::set<std::string>>& out, bool missions) {
  if (value.IsArray()) {
    for (const rt::Json& item : value.AsArray()) CollectContentKeys(item, where, out, missions);
  } else if (value.IsObject()) {
    for (const rt::JsonMember& member : value.AsObject()) {
      const std::string& name = member.name;
      const bool named = name.ends_with("LocalizeKey") || name.ends_with("LocalKey") ||
                         (missions && name == "key");
      if (named && member.value.IsString() && !member.value.AsString().empty())
        out[member.value.AsString()].insert(where);
      CollectContentKeys(member.value, where, out, missions);
    }
  }
}

std::map<std::string, std::set<std::string>> ContentKeys(const fs::path& content) {
  std::map<std::string, std::set<std::string>> out;
  testing_support::ForEachContentJson(content, [&](const fs::path& relative, const rt::Json& json) {
    CollectContentKeys(json, "content/" + relative.generic_string(), out,
                       relative.filename() == "CashMissionJsonConfig.json");
  });
  return out;
}

std::vector<std::string> CodesOf(const fs::path& file, const char* member) {
  std::vector<std::string> codes;
  const rt::Json json = rt::Json::Parse(ReadFile(file));
  for (const rt::Json& row : json.AsArray()) {
    if (const rt::Json* code = row.AsObject().Find(member); code && code->IsString())
      codes.push_back(code->AsString());
  }
  return codes;
}

// ---- the tables -------------------------------------------------------------------------

struct Tables {
  std::map<std::string, std::string> texts;  // key -> text, the first table's text winning
  std::vector<std::string> problems;
};

Tables EnglishTables(const fs::path& content) {
  Tables out;
  for (std::string_view category : Corvel::Settings::LocalizeTableCategoryNames()) {
    const std::string table = Corvel::Manager_Localize::GetTableName(category);
    const fs::path file = content / "Resources/localizebasic/English" / table;
    if (!fs::exists(file)) {
      out.problems.push_back(table + " does not ship");
      continue;
    }
    const rt::Json json = rt::Json::Parse(ReadFile(file));
    for (const rt::Json& entry : json.AsArray()) {
      const rt::Json* key = entry.AsObject().Find("LocalizeKey");
      const rt::Json* value = entry.AsObject().Find("value");
      if (!key || !value || !key->IsString() || !value->IsString()) continue;
      if (value->AsString().empty()) continue;  // shows as its marker, as a missing key does
      out.texts.try_emplace(key->AsString(), value->AsString());
    }
  }
  return out;
}

// The highest placeholder index a text uses; -1 for none ("{{" is a literal brace).
int HighestPlaceholder(const std::string& text) {
  int highest = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    int index = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
      index = index * 10 + (text[j++] - '0');
    if (j > i + 1) highest = std::max(highest, index);
  }
  return highest;
}

// ---- the built keys ---------------------------------------------------------------------

template <class E>
std::vector<std::string> LowerNames(std::initializer_list<std::string_view> except = {}) {
  std::vector<std::string> out;
  for (std::string_view name : rt::GetNames<E>()) {
    if (std::find(except.begin(), except.end(), name) == except.end()) out.push_back(Lower(name));
  }
  return out;
}

std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& values,
                                  const std::string& tail = {}) {
  std::vector<std::string> out;
  for (const std::string& value : values) out.push_back(head + value + tail);
  return out;
}

// A stem the source builds keys from, and every key it builds that the client can ship a text
// for. A stem completed only by what the server sends (an item id, a season's title) lists no
// keys and says so. The error box's key, the name of the server's outcome code, is no stem: a
// code without a text of its own shows the unknown-error text with the code's number, never
// its marker.
struct Pattern {
  std::string stem;
  std::vector<std::string> keys;
  const char* values;
};

std::vector<Pattern> Patterns(const fs::path& content) {
  using namespace Corvel;
  const std::vector<std::string> goals = LowerNames<Shared::QUEST_GOAL_TYPE>({"_NONE", "RANK"});
  std::vector<std::string> goalKeys = Prefixed("mission_goal_type_", goals);
  for (const std::string& key : Prefixed("mission_goal_type_", goals, "_goalvalue"))
    goalKeys.push_back(key);
  goalKeys.push_back("mission_goal_type_rank_1st");
  goalKeys.push_back("mission_goal_type_rank_others");

  std::vector<std::string> unlocks;
  for (std::string_view type : rt::GetNames<Shared::VIP_UNLOCK_TYPE>()) {
    unlocks.push_back("lobby_top_vip_banner_unlock_" + std::string(type));
    unlocks.push_back("lobby_top_vip_banner_unlock_" + std::string(type) + "_tooltip");
  }

  std::vector<std::string> bookLevels;
  for (int level = 1; level <= 10; ++level)
    bookLevels.push_back("vip_attendance_popup_LV" + std::to_string(level));

  std::vector<std::string> countries;
  for (const std::string& code :
       CodesOf(content / "Assets/TableData/Data_Bundle/Data_Country.json", "Code"))
    countries.push_back("location_country_" + Lower(code));
  std::vector<std::string> states;
  for (const std::string& code :
       CodesOf(content / "Assets/TableData/Data_Bundle/StateData.json", "Code"))
    states.push_back("location_state_" + Lower(code));

  const std::vector<std::string> unlockTypes = {"default", "vip"};
  std::vector<std::string> itemKeys = Prefixed("item_loc_", unlockTypes);
  for (const std::string& key : Prefixed("item_loc_", unlockTypes, "_text"))
    itemKeys.push_back(key);

  return {
      {"item_loc_", itemKeys,
       "the Default and VIP unlock types; an achievement's key ends in the server's goal name"},
      {"item_loc_{0}_{1}", {}, "a seasonal item's id, from the server"},
      {"item_loc_{0}_{1}_text", {}, "a seasonal item's id, from the server"},
      {"item_type_", Prefixed("item_type_", LowerNames<Shared::INVENTORY>({"MAX"})),
       "the inventory slots"},
      {"vip_rank_", Prefixed("vip_rank_", LowerNames<VIP::VIPRankType>()), "the VIP ranks"},
      {"lobby_league_group_",
       Prefixed("lobby_league_group_", LowerNames<Data::LeagueGroup>({"Max"})),
       "the league groups"},
      {"lobby_top_vip_banner_unlock_", unlocks, "the VIP unlock conditions, and their tooltips"},
      {"lobby_main_tab_",
       {"lobby_main_tab_shop", "lobby_main_tab_result", "lobby_main_tab_quest",
        "lobby_main_tab_league_rozed", "lobby_main_tab_league_solitaire",
        "lobby_main_tab_league_bubble", "lobby_main_tab_league_yacht"},
       "the bottom tabs, the league tab by the four games' codes"},
      {"account_main_history_{0}",
       Prefixed("account_main_history_", LowerNames<Shared::TRANSACTION_TYPE>()),
       "the wallet history's transaction types"},
      {"mission_goal_type_{0}", goalKeys,
       "the quest goal types, with and without a goal value; a goal value that is no number "
       "comes from the server"},
      {"mission_normal_desc_",
       {"mission_normal_desc_daily", "mission_normal_desc_weekly"},
       "the daily and weekly quest tabs"},
      {"missions_main_title_",
       Prefixed("missions_main_title_", {"first_term", "daily", "weekly", "achieve", "seasonal"}),
       "the quest types a category tab shows"},
      {"seasonal_item_reward_tooltip_title_", {}, "a season's title, from the server"},
      {"vip_attendance_popup_LV", bookLevels, "the attendance book's levels 1 to 10"},
      {"vip_main_point_mission_text_",
       {"vip_main_point_mission_text_attendance", "vip_main_point_mission_text_entryfee"},
       "the VIP point missions"},
      {"vip_main_point_progress_",
       {"vip_main_point_progress_attendance", "vip_main_point_progress_entryfee"},
       "the VIP point missions"},
      {"location_country_", countries, "the shipped country table's codes"},
      {"location_state_", states, "the shipped state table's codes"},
      {"cashmine_help_popup_desc_", Prefixed("cashmine_help_popup_desc_", {"1", "2", "3"}),
       "the cash mine help's pages"},
      {"cashmine_help_popup_desc_cash_",
       Prefixed("cashmine_help_popup_desc_cash_", {"1", "2", "3"}),
       "the cash mine help's pages for a cash entry"},
      {"cashmine_help_popup_desc_gem_", Prefixed("cashmine_help_popup_desc_gem_", {"1", "2", "3"}),
       "the cash mine help's pages for a gem entry"},
      {"game_guide_page_", Prefixed("game_guide_page_", {"1_text", "2_text", "3_text"}),
       "the game guide's pages"},
      {"rozed_guide_pattern_title_", Prefixed("rozed_guide_pattern_title_", {"1", "2", "3", "4"}),
       "the Rozed pattern guide's four patterns"},
  };
}

std::string Places(const std::set<std::string>& files) {
  std::string out;
  for (const std::string& file : files) out += (out.empty() ? "" : ", ") + file;
  return out;
}

// The scan and the tables are read once a run, by the first test that asks (each test case
// runs in a process of its own under ctest, and only some need the scan).
class ShippedTextKeysTest : public ::testing::Test {
 protected:
  static const SourceKeys& Sources() {
    static const SourceKeys* const sources = new SourceKeys(ScanSources(CORVEL_SOURCE_DIR));
    return *sources;
  }
  static const Tables& EnglishTexts() {
    static const Tables* const tables = new Tables(EnglishTables(CORVEL_CONTENT_DIR));
    return *tables;
  }
  static bool Shipped(const std::string& key) { return EnglishTexts().texts.count(key) > 0; }
};

TEST_F(ShippedTextKeysTest, EveryTableTheServiceLoadsShips) {
  EXPECT_EQ(EnglishTexts().problems, std::vector<std::string>{});
  EXPECT_GT(EnglishTexts().texts.size(), 300u);
}

TEST_F(ShippedTextKeysTest, EveryKeyTheSourceNamesHasAnEnglishText) {
  // The scan reaches each kind of place a key stands in: a localiser call, a message box, a key
  // member's default, a constant handed over by name, and a key returned from a branch.
  for (const char* seen :
       {"error_withdraw_input_over_balance_text", "lobby_rate4_popup_text", "matching_players_text",
        "System_Data_Downloading_Text", "error_withdrawal_min_popup_text",
        "leaderboard_popup_title", "Not Supported Login Type"}) {
    EXPECT_TRUE(Sources().keys.count(seen)) << seen << " was not found by the scan";
  }
  EXPECT_GT(Sources().keys.size(), 300u);
  for (const auto& [key, files] : Sources().keys) {
    EXPECT_TRUE(Shipped(key)) << "no English table holds \"" << key << "\" (" << Places(files)
                              << ")";
  }
}

TEST_F(ShippedTextKeysTest, EveryKeyTheContentNamesHasAnEnglishText) {
  const auto keys = ContentKeys(CORVEL_CONTENT_DIR);
  EXPECT_TRUE(keys.count("vip_benefit_title_attendance_book_lv"));
  EXPECT_TRUE(keys.count("cash_mission_login"));
  for (const auto& [key, files] : keys) {
    EXPECT_TRUE(Shipped(key)) << "no English table holds \"" << key << "\" (" << Places(files)
                              << ")";
  }
}

TEST_F(ShippedTextKeysTest, EveryBuiltKeyHasAPatternAndEachKeyItBuildsHasAnEnglishText) {
  const std::vector<Pattern> patterns = Patterns(CORVEL_CONTENT_DIR);
  std::set<std::string> declared;
  for (const Pattern& pattern : patterns) declared.insert(pattern.stem);
  EXPECT_TRUE(Sources().stems.count("item_type_"));
  for (const auto& [stem, files] : Sources().stems) {
    EXPECT_TRUE(declared.count(stem)) << "keys built from \"" << stem << "\" (" << Places(files)
                                      << ") have no pattern here listing the values they take";
  }
  for (const Pattern& pattern : patterns) {
    for (const std::string& key : pattern.keys) {
      EXPECT_TRUE(Shipped(key)) << "no English table holds \"" << key << "\", built from \""
                                << pattern.stem << "\" (" << pattern.values << ")";
    }
  }
}

// A refusal's error box shows the text keyed by its error code's name; a code without one falls
// back to the generic error with the code's number, which tells a player nothing. Success is
// never refused with.
TEST_F(ShippedTextKeysTest, EveryErrorCodeARefusalCanCarryHasAnEnglishText) {
  const std::vector<Corvel::Shared::ErrorCode> codes = rt::GetValues<Corvel::Shared::ErrorCode>();
  EXPECT_GT(codes.size(), 150u);
  for (const Corvel::Shared::ErrorCode code : codes) {
    if (code == Corvel::Shared::ErrorCode::SUCCESS) continue;
    const std::string key(rt::ToString(code));
    EXPECT_TRUE(Shipped(key)) << "no English table holds a text for the error code " << key << " ("
                              << static_cast<int32_t>(code) << ")";
  }
}

TEST_F(ShippedTextKeysTest, AKeyFilledWithArgumentsShowsThemAndNoPlaceholderBeyond) {
  EXPECT_FALSE(Sources().formats.empty());
  for (const FormatUse& use : Sources().formats) {
    const auto found = EnglishTexts().texts.find(use.key);
    if (found == EnglishTexts().texts.end()) continue;  // named by the test above
    // Beyond them the text fails to fill; without any the arguments are never shown.
    const int highest = HighestPlaceholder(found->second);
    EXPECT_TRUE(highest < use.arguments && (use.arguments == 0 || highest >= 0))
        << "\"" << use.key << "\" is filled with " << use.arguments << " argument(s) in "
        << use.where << " but its text is \"" << found->second << "\"";
  }
}

// The scan itself, on a source that puts keys in each place it reads them from and text that
// only looks like keys in comments and non-key literals.
TEST(ShippedTextKeysScanTest, FindsKeysWhereTheyStandAndNothingElse) {
  const std::string source = R"cpp(
    // Ports::GetString("commented_out_text");
    /* box->SetTitleLocalizeKey("also_commented_title"); */
    std::string a = Util::FoundationPorts::GetString("call_key");
    std::string b = Util::FoundationPorts::GetStringFormat("format_key", 1, Pair(2, 3));
    box->SetMessageLocalizeKey("message_key").SetOkButtonLocalizeKey(std::string("ok_key"));
    std::string LocalKeyDesc = "holder_key";
    static constexpr const char* kShown = "constant_key";
    std::string c = Manager_Localize::Instance().GetString(kShown);
    std::string d = FoundationPorts::GetString("stem_of_" + name);
    std::string e = cond ? "branch_popup_title" : "other_value";
    std::string f = settings->GetString("Stored_Setting_Name");
    std::string g = "purchase_popup";
    char h = '"';
    std::string i = "after_quote_text";
    Write(EntryFreeText, Util::FoundationPorts::GetString(plays ? "Branch_One" : "Branch_Two"));
    SetKey(LoginText, member ? "Setter_One" : "Setter_Two");
    std::string LoadingTextLocalizeKey() const override {
      return "Accessor_Key";
    }
    std::string Other() const {
      return "Not_A_Key";
    }
    co_await Wrapper_Magic_Onion_Service::ShowErrorBox("Error_Box_Key");
  )cpp";
  SourceKeys found;
  const Lexed file = Lex(source);
  ScanFile("sample.cpp", file, file.code, found);
  std::set<std::string> keys;
  for (const auto& [key, files] : found.keys) keys.insert(key);
  EXPECT_EQ(keys, (std::set<std::string>{
                      "Accessor_Key", "Branch_One", "Branch_Two", "Error_Box_Key", "Setter_One",
                      "Setter_Two", "after_quote_text", "branch_popup_title", "call_key",
                      "constant_key", "format_key", "holder_key", "message_key", "ok_key"}));
  ASSERT_EQ(found.stems.size(), 1u);
  EXPECT_EQ(found.stems.begin()->first, "stem_of_");
  ASSERT_EQ(found.formats.size(), 1u);
  EXPECT_EQ(found.formats[0].key, "format_key");
  EXPECT_EQ(found.formats[0].arguments, 2);
}

}  // namespace
