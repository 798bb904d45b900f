// The catalogues the content ships (the out-game screens, the system windows, the mini-games and
// the out-game resources), read as the client reads them, against what the composition root
// registers: every field names an asset, and every asset it names through the resource map has
// a builder (a template) or a settings asset behind it, so the screen opens in a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/root/composition_root.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/info/league_info.h"
#include "data/tables/lookup_tables.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "engine/text/label.h"
#include "foundation/core/md5_util.h"
#include "games/minigames/path_minigame_resources.h"
#include "lobby/list_ui_lobby_league.h"
#include "outgame/moneyshortage/charge_popup_templates.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/windows/gradient_controller.h"

namespace {

namespace App = Corvel::App;
namespace fs = std::filesystem;

// Fields that stay empty on purpose. The league list, the results list and the quest list are
// built into their tab's own template (the tab looks for them among its children first), so the
// catalogue's entry is never read in a run. The avatar sprite table: no code of the client reads
// it (the avatars are drawn from the profile items' own pictures). The checkbox popup: the kit
// builds its own checkbox layout when the catalogue names none.
const std::set<std::string> kEmptyByDesign = {
    "Path_Outgame_Prefab.Popup_UI_Common_Checkbox",
    "Path_Outgame_Prefab.League_UI_Lobby",
    "Path_Outgame_Prefab.List_UI_Tournaments_Result",
    "Path_Outgame_Prefab.Renewal_UI_Quest_List",
    "Path_System_Resource.AvatarSpriteScriptableObject",
};

// Fields not filled yet, each with its reason.
const std::set<std::string> kNotYetFilled = {};

std::string SourceDir() {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  return source ? source : ".";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every string the record's JSON form holds, by its dotted path below the record's name; an empty
// list stands as one empty entry under its own name.
void Leaves(const rt::Json& json, const std::string& path,
            std::vector<std::pair<std::string, std::string>>& out) {
  if (json.IsString()) {
    out.emplace_back(path, json.AsString());
  } else if (json.IsObject()) {
    for (const rt::JsonMember& member : json.AsObject()) {
      Leaves(member.value, path + "." + member.name, out);
    }
  } else if (json.IsArray()) {
    if (json.empty()) out.emplace_back(path, "");
    for (const rt::Json& item : json.AsArray()) Leaves(item, path, out);
  }
}

// The shipped file read into the record, then written back: every field appears, filled or not.
template <class T>
std::vector<std::pair<std::string, std::string>> ShippedFields(const std::string& file,
                                                               const std::string& name) {
  T record;
  const std::string text =
      ReadFile(fs::path(SourceDir()) / "content/common/scriptableobject" / file);
  EXPECT_FALSE(text.empty()) << file << " ships";
  if (!text.empty()) FromJson(rt::Json::Parse(text), record, rt::JsonReadOptions{});
  std::vector<std::pair<std::string, std::string>> fields;
  Leaves(ToJson(record, rt::JsonWriteOptions{}), name, fields);
  return fields;
}

class ShippedCataloguesTest : public ::testing::Test {
 protected:
  ShippedCataloguesTest() {
    eng::Engine::ResetWorld();
    fs::copy(fs::path(SourceDir()) / "content", folder_.Path() / "content",
             fs::copy_options::recursive);
    options_.run.data_folder = (folder_.Path() / "data").string();
    options_.run.content_folder = (folder_.Path() / "content").string();
    const rt::Json map =
        rt::Json::Parse(ReadFile(fs::path(SourceDir()) / "content/resource_map.json"));
    for (const rt::JsonMember& member : map.AsObject()) map_[member.name] = member.value.AsString();
    // The content's bundles name their entries by the MD5 of the entry's file path, and their
    // paths without the extension.
    const fs::path content = fs::path(SourceDir()) / "content";
    const fs::path scratch = folder_.Path() / "digest";
    for (const auto& entry : fs::recursive_directory_iterator(content / "Assets" / "Bundles")) {
      if (!entry.is_regular_file()) continue;
      const std::string path = fs::relative(entry.path(), content).generic_string();
      std::ofstream(scratch, std::ios::binary) << path;
      std::string guid = Util::Runtime::MD5Util::GetMD5HashFromFile(scratch.string());
      std::transform(guid.begin(), guid.end(), guid.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      map_[guid] = fs::path(path).replace_extension().generic_string();
    }
  }

  // Whether the asset the field names opens: its GUID's path (or the value as a path) holds a
  // registered template or settings asset.
  bool Registered(const std::string& value) const {
    const auto found = map_.find(value);
    std::string path = found == map_.end() ? value : found->second;
    constexpr std::string_view prefix = "assets/resources/";
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string stored = found == map_.end() ? value : found->second;
    return eng::TemplateRegistry::Contains(path) || eng::AssetRegistry::Contains(path) ||
           eng::TemplateRegistry::Contains(stored) || eng::TemplateRegistry::Contains(value);
  }

  testing_support::TempDataFolder folder_;
  App::RootOptions options_;
  std::map<std::string, std::string> map_;
};

TEST_F(ShippedCataloguesTest, EveryFieldNamesAnAssetTheClientBuilds) {
  App::CompositionRoot root(options_);
  root.Build();
  std::vector<std::pair<std::string, std::string>> fields =
      ShippedFields<App::Path_Outgame_Prefab>("path_outgame_prefab.json", "Path_Outgame_Prefab");
  for (const auto& more :
       {ShippedFields<App::Path_System_Resource>("path_system_resource.json",
                                                 "Path_System_Resource"),
        ShippedFields<Corvel::MiniGame::Path_Minigame_Resources>("path_minigame_resources.json",
                                                                 "Path_Minigame_Resources"),
        ShippedFields<App::Resources_Outgame>("resources_outgame.json", "Resources_Outgame")}) {
    fields.insert(fields.end(), more.begin(), more.end());
  }
  EXPECT_GE(fields.size(), 140u) << "every field of the four catalogues is walked";
  std::set<std::string> seenEmpty;
  for (const auto& [path, value] : fields) {
    // The game guides' title keys are texts, not assets.
    if (path.size() > 17 && path.compare(path.size() - 17, 17, ".TitleLocalizeKey") == 0) continue;
    const bool mayBeEmpty = kEmptyByDesign.count(path) || kNotYetFilled.count(path);
    if (value.empty()) {
      seenEmpty.insert(path);
      EXPECT_TRUE(mayBeEmpty) << path << " is empty";
      continue;
    }
    EXPECT_TRUE(Registered(value)) << path << " names " << value << ", which no builder makes";
  }
  // A listed field that has been filled leaves the list.
  for (const std::set<std::string>* list : {&kEmptyByDesign, &kNotYetFilled}) {
    for (const std::string& path : *list)
      EXPECT_TRUE(seenEmpty.count(path)) << path << " is filled";
  }
}

// The charge popup as it ships: every supplier key of its cash and gem groups has its row in the
// shipped money-shortage table, whose row text and button text the shipped English texts hold,
// and a row template the client builds for the supplier's kind.
TEST_F(ShippedCataloguesTest, EveryChargePopupSupplierHasItsRowTextsAndTemplate) {
  namespace Charge = Corvel::Outgame::MoneyShortage;
  App::CompositionRoot root(options_);
  root.Build();
  std::vector<Corvel::Data::Data_Money_Shortage> records;
  rt::JsonRead(
      rt::Json::Parse(ReadFile(fs::path(SourceDir()) / "content/Assets/TableData/Data_Bundle/"
                                                       "Data_Money_Shortage.json")),
      records);
  std::map<std::string, Corvel::Data::Data_Money_Shortage> table;
  for (const auto& record : records) table[record.Key] = record;
  std::map<std::string, std::string> texts;
  for (const auto& entry :
       fs::directory_iterator(fs::path(SourceDir()) / "content/Resources/localizebasic/English")) {
    const rt::Json file = rt::Json::Parse(ReadFile(entry.path()));
    for (const rt::Json& row : file.AsArray())
      texts[row.Find("LocalizeKey")->AsString()] = row.Find("value")->AsString();
  }
  const std::map<Corvel::Supplier_MoneyType, std::string> rows = {
      {Corvel::Supplier_MoneyType::League,
       "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_league_SubComponent"},
      {Corvel::Supplier_MoneyType::Product_Shop,
       "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_Shop_SubComponent"},
      {Corvel::Supplier_MoneyType::Reward,
       "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_SubComponent"}};

  eng::SceneObject* shipped = Charge::Templates::ChargePopup();
  auto* popup = shipped->GetComponent<Charge::Popup_UI_Common_Charge>();
  ASSERT_NE(popup, nullptr);
  std::set<std::string> keys;
  const auto keysOf = [](const auto& groups) {
    std::set<std::string> held;
    for (const auto& group : groups) held.insert(group.Keys.begin(), group.Keys.end());
    return held;
  };
  const std::set<std::string> cash = keysOf(popup->CashSupplierDefs);
  const std::set<std::string> gem = keysOf(popup->GemSupplierDefs);
  keys.insert(cash.begin(), cash.end());
  keys.insert(gem.begin(), gem.end());
  // The gem exchange pays cash for gems: it answers a shortage of cash, never one of gems.
  EXPECT_TRUE(cash.count("Exchange"));
  EXPECT_FALSE(gem.count("Exchange"));
  EXPECT_TRUE(gem.count("GemCashLeague")) << "a gem shortage offers the cash leagues too";
  EXPECT_GE(keys.size(), 15u) << "the fifteen kinds and the gem shortage's cash league";
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const auto record = table.find(key);
    ASSERT_NE(record, table.end()) << "no row in Data_Money_Shortage.json";
    for (const std::string* text :
         {&record->second.LocalizeKey, &record->second.ButtonLocalizeKey}) {
      ASSERT_FALSE(text->empty());
      const auto shown = texts.find(*text);
      ASSERT_NE(shown, texts.end()) << *text << " has no English text";
      EXPECT_FALSE(shown->second.empty()) << *text;
    }
    const auto supplier = Charge::Supplier_Money::Create(key);
    ASSERT_NE(supplier, nullptr);
    const auto row = rows.find(supplier->Type());
    if (row != rows.end()) {
      EXPECT_TRUE(Registered(row->second)) << row->second;
    }
  }
  eng::DestroyImmediate(shipped);
}

// The charge popup's league row as it ships is the lobby's league card: its prize amount takes
// the green gradient for a cash prize and the gold one for any other, the prize pool's title
// and the capacity text their colours with it.
TEST_F(ShippedCataloguesTest, TheChargePopupsLeagueRowColoursItsPrizeByThePrizesKind) {
  namespace S = Corvel::Shared;
  App::CompositionRoot root(options_);
  root.Build();
  eng::SceneObject* row =
      eng::Instantiate("Assets/Bundles/Common/Prefab_Bundle/UI_Charge_league_SubComponent");
  ASSERT_NE(row, nullptr);
  auto* card = row->GetComponent<Corvel::Lobby::List_UI_Lobby_League>();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->PrizeText, nullptr) << "the row's prize amount has no gradient";
  ASSERT_NE(card->PrizeText->targetText, nullptr);
  ASSERT_NE(card->GameDescText, nullptr);
  ASSERT_NE(card->GamePlayerText, nullptr);
  struct Case {
    S::REWARD_TYPE type;
    eng::Color32 top, bottom, title, players;
  };
  const Case cases[] = {
      {S::REWARD_TYPE::CASH,
       {215, 246, 219, 255},
       {143, 225, 191, 255},
       {8, 66, 42, 255},
       {208, 255, 227, 255}},
      {S::REWARD_TYPE::GEM,
       {254, 242, 200, 255},
       {252, 207, 155, 255},
       {137, 100, 48, 255},
       {255, 251, 233, 255}},
  };
  const rt::DateTime now(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto record = rt::New<S::League>();
    record->Id = id++;
    record->EntryFeeGem = 10;
    record->IsAvailableEntry = true;
    auto league = Corvel::Data::LeagueInfo::Create(record, now);
    league->PrizePool = S::ItemTypeValue(c.type, rt::Decimal(5));
    card->SetData(league, {}, 1);
    const auto& gradient = card->PrizeText->targetText->ColorGradient();
    EXPECT_EQ(eng::Color32(gradient.topLeft), c.top);
    EXPECT_EQ(eng::Color32(gradient.bottomRight), c.bottom);
    EXPECT_EQ(eng::Color32(card->GameDescText->GetColor()), c.title);
    EXPECT_EQ(eng::Color32(card->GamePlayerText->GetColor()), c.players);
  }
  eng::DestroyImmediate(row);
}

}  // namespace
