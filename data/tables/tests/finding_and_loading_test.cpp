// Finding table files under the two roots (and through the resource loader's bundle map),
// numbered parts, the log lines of a load, the containers' load-once rule, and the table
// manager's load and reload.
#include <cstdlib>
#include <fstream>

#include "data/tables/manager_table_data.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/message_pack_initializer.h"
#include "table_fixture.h"
#include "testing/file_contents.h"

namespace Corvel::Data {
namespace {

using eng::LogLevel;
using table_fixture::Root;
using table_fixture::TableTest;

// Builds the JSON array by hand, so keys must not hold quotes or backslashes. Rows keep their
// order and may repeat a key, which the duplicate test relies on. An empty list gives "[]".
std::string Scores(std::initializer_list<std::pair<const char*, int>> rows) {
  std::string text = "[";
  for (const auto& [key, value] : rows) {
    // The text holds just "[" before the first row, so a longer text means that a comma is due.
    if (text.size() > 1) text += ",";
    text += R"({"Key":")" + std::string(key) + R"(","Value":)" + std::to_string(value) + "}";
  }
  return text + "]";
}

class FindingAndLoadingTest : public TableTest {
 protected:
  static std::vector<std::string> Keys(const Container_Score_Data& scores) {
    return scores.GetKeyList();
  }
  // Counts the files that were really read. The comma after "Load" keeps the "Table Data Load
  // Failed" lines out of the count.
  std::size_t Reads() const { return CountContaining("Table Data Load, TableFileName ("); }
};

// Game settings with a code chosen by the test, for tables whose file name depends on the game.
class GameCode final : public Corvel::Util::IGameSettings {
 public:
  explicit GameCode(std::string code) : code_(std::move(code)) {}
  std::string Code() override { return code_; }

 private:
  std::string code_;
};

TEST_F(FindingAndLoadingTest, TheBundleRootComesFirstAndTheBuiltInRootServesWhenItHasNoFile) {
  struct Case {
    std::string label;
    bool inBundle;
    bool inResources;
    std::vector<std::string> keys;
  };
  // The two roots hold different keys, so the key that comes back tells which file was read. When
  // both have the file, just the bundle one is used; the rows are not merged.
  const std::vector<Case> cases = {
      {"under both roots", true, true, {"FROM_BUNDLE"}},
      {"only under the built-in root", false, true, {"FROM_RESOURCES"}},
      {"only under the bundle root", true, false, {"FROM_BUNDLE"}},
      {"under neither", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this, files written for one case would still be found by the next.
    std::filesystem::remove_all(ContentFolder() / "Assets");
    if (c.inBundle) WriteTable("ScoreData.json", Scores({{"FROM_BUNDLE", 1}}), Root::Bundle);
    if (c.inResources)
      WriteTable("ScoreData.json", Scores({{"FROM_RESOURCES", 2}}), Root::Resources);
    Container_Score_Data scores;
    scores.Load();
    EXPECT_EQ(Keys(scores), c.keys);
    // Holds for the last case too: a load that finds no file still counts as done.
    EXPECT_TRUE(scores.Loaded());
  }
}

TEST_F(FindingAndLoadingTest, NumberedPartsAreReadUpToTheFirstMissingOne) {
  struct Case {
    std::string label;
    bool plain;
    std::vector<int> parts;
    std::vector<std::string> keys;
    // Warnings "Table Data Load Failed" in order.
    std::vector<std::string> failed;
  };
  // The plain name is tried first, and if it is missing the parts 1, 2, 3 and so on follow until
  // one is not there. With parts 1 and 3 the search ends at the missing 2, so part 3 is never
  // reached. With part 2 alone it ends at 1 and reads nothing. Each missing file tried leaves one
  // warning, which makes the list of warnings a record of the search.
  const std::vector<Case> cases = {
      {"parts 1 and 2", false, {1, 2}, {"P1", "P2"}, {"Data_Constant.json", "Data_Constant3.json"}},
      {"parts 1 and 3", false, {1, 3}, {"P1"}, {"Data_Constant.json", "Data_Constant2.json"}},
      {"part 2 only", false, {2}, {}, {"Data_Constant.json", "Data_Constant1.json"}},
      {"the plain file hides the parts", true, {1, 2}, {"PLAIN"}, {}},
      {"no file at all", false, {}, {}, {"Data_Constant.json", "Data_Constant1.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(ContentFolder() / "Assets");
    logs_.Clear();
    if (c.plain) WriteTable("Data_Constant.json", R"([{"Key":"PLAIN","Value":"0"}])");
    for (int part : c.parts) {
      WriteTable("Data_Constant" + std::to_string(part) + ".json",
                 R"([{"Key":"P)" + std::to_string(part) + R"(","Value":"1"}])");
    }
    Container_Constant_Data constants;
    constants.Load();
    EXPECT_EQ(constants.GetKeyList(), c.keys);
    EXPECT_TRUE(constants.Loaded());
    std::vector<std::string> failed;
    for (const eng::LogEntry& entry : logs_.Entries()) {
      const std::string prefix = "Table Data Load Failed , TableFileName (";
      if (entry.level == LogLevel::Warning && entry.message.starts_with(prefix)) {
        // The message is the prefix, the file name and a closing bracket; the last 1 taken off is
        // that bracket.
        failed.push_back(
            entry.message.substr(prefix.size(), entry.message.size() - prefix.size() - 1));
      }
    }
    EXPECT_EQ(failed, c.failed);
    // The closing line names the plain file even when the rows came from numbered parts, and it is
    // written for an empty table too.
    EXPECT_EQ(CountExact(LogLevel::Info, "OnLoaded Table Data, Path(Data_Constant.json), Count(" +
                                             std::to_string(c.keys.size()) + ")"),
              1u);
    // Each file here holds one row, so the number of reads equals the number of keys.
    EXPECT_EQ(Reads(), c.plain ? 1u : c.keys.size());
  }
}

TEST_F(FindingAndLoadingTest, EveryReadIsLoggedAndADuplicateKeyKeepsTheFirstRecord) {
  // The third row repeats "A" with another value, so the value found later shows which of the two
  // was kept.
  WriteTable("ScoreData.json", Scores({{"A", 1}, {"B", 2}, {"A", 3}}));
  Container_Score_Data scores;
  scores.Load();
  EXPECT_EQ(Keys(scores), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(scores.GetData("A")->Value, 1);
  EXPECT_EQ(CountExact(LogLevel::Info, "Table Data Load, TableFileName (ScoreData.json)"), 1u);
  EXPECT_EQ(CountExact(LogLevel::Info, "OnLoaded Table Data, Path(ScoreData.json), Count(2)"), 1u);
  std::size_t duplicates = 0;
  for (const eng::LogEntry& entry : logs_.Entries()) {
    // One refused row must give exactly one error line, and the rest of the load goes on.
    if (entry.level == LogLevel::Error &&
        entry.message.starts_with("ScoreData, Exception (System.ArgumentException: ")) {
      ++duplicates;
    }
  }
  EXPECT_EQ(duplicates, 1u);
  EXPECT_FALSE(scores.GetData("Z"));
  EXPECT_FALSE(scores.Find([](const ScoreData& row) { return row.Value > 5; }));
  // The refused row for "A" had the value 3 and would also pass this test. Getting "B" shows that
  // the search sees just the rows that were kept.
  EXPECT_EQ(scores.Find([](const ScoreData& row) { return row.Value > 1; })->Key, "B");
}

TEST_F(FindingAndLoadingTest, AMissingTableWarnsTwiceAndAnUnreadableOneFailsAsAnError) {
  {
    // No file exists yet, so both the plain name and part 1 are tried and each leaves a warning. A
    // missing table is not an error, and the container ends up loaded and empty.
    Container_Score_Data scores;
    scores.Load();
    EXPECT_EQ(scores.Count(), 0);
    EXPECT_TRUE(scores.Loaded());
    EXPECT_EQ(
        CountExact(LogLevel::Warning, "Table Data Load Failed , TableFileName (ScoreData.json)"),
        1u);
    EXPECT_EQ(
        CountExact(LogLevel::Warning, "Table Data Load Failed , TableFileName (ScoreData1.json)"),
        1u);
    EXPECT_EQ(logs_.Count(LogLevel::Error), 0u);
  }
  logs_.Clear();
  {
    // A file holding JSON null reads as no table: warnings, no error.
    WriteTable("ScoreData.json", " null ");
    Container_Score_Data scores;
    scores.Load();
    EXPECT_EQ(scores.Count(), 0);
    EXPECT_EQ(
        CountExact(LogLevel::Warning, "Table Data Load Failed , TableFileName (ScoreData.json)"),
        1u);
    EXPECT_EQ(logs_.Count(LogLevel::Error), 0u);
  }
  logs_.Clear();
  // Text that cannot be parsed is reported twice: once with the reason from the parser, and once
  // as the usual failure line, raised from warning to error.
  WriteTable("ScoreData.json", "[{broken");
  Container_Score_Data scores;
  scores.Load();
  EXPECT_EQ(scores.Count(), 0);
  EXPECT_EQ(CountContaining("(ScoreData.json) Json Load Exception : "), 1u);
  EXPECT_EQ(CountExact(LogLevel::Error, "Table Data Load Failed , TableFileName (ScoreData.json)"),
            1u);
  // The parts are still looked for.
  EXPECT_EQ(
      CountExact(LogLevel::Warning, "Table Data Load Failed , TableFileName (ScoreData1.json)"),
      1u);
}

TEST_F(FindingAndLoadingTest, AListTableKeepsOnlyTheLastPartRead) {
  // Here a file is an object of named lists instead of an array of rows. Each part read replaces
  // what the earlier one gave, so "Other" from part 1 is gone after part 2, and the final count is
  // 1. In the keyed tables the rows of the parts add up instead.
  WriteTable("WordData1.json", R"({"NicknameFilter":["bad","worse"],"Other":["x"]})");
  WriteTable("WordData2.json", R"({"NicknameFilter":["last"]})");
  Container_Word_Data words;
  words.Load();
  ASSERT_TRUE(words.GetData("NicknameFilter"));
  EXPECT_EQ(*words.GetData("NicknameFilter"), std::vector<std::string>{"last"});
  EXPECT_EQ(words.GetData("Other"), nullptr);
  EXPECT_EQ(CountExact(LogLevel::Info, "OnLoaded Table Data, Path(WordData.json), Count(1)"), 1u);
  words.Unload();
  EXPECT_FALSE(words.Loaded());
  EXPECT_EQ(words.GetData("NicknameFilter"), nullptr);
}

TEST_F(FindingAndLoadingTest, ALoadedContainerReadsNothingAgainAndAMissingNameFallsBack) {
  WriteTable("ScoreData.json", Scores({{"OWN", 1}}));
  WriteTable("Other.json", Scores({{"OTHER", 2}}));
  {
    Container_Score_Data scores;
    scores.Load();
    logs_.Clear();
    // The container is already loaded, so the call returns before it touches a file, even though
    // another name is given. The empty log proves that nothing was tried.
    scores.Load("Other.json");
    EXPECT_EQ(Keys(scores), std::vector<std::string>{"OWN"});
    EXPECT_EQ(logs_.Entries().size(), 0u);
    scores.Unload();
    scores.Load("Other.json");  // unloaded: reads again, under the given name
    EXPECT_EQ(Keys(scores), std::vector<std::string>{"OTHER"});
  }
  struct Case {
    std::string label;
    std::string name;
    std::vector<std::string> keys;
  };
  WriteTable("ScoreData.json", "");
  // Takes the plain file away, so that ScoreData1.json is the one file left under the container's
  // own name.
  std::filesystem::remove(RootFolder(Root::Bundle) / "ScoreData.json");
  WriteTable("ScoreData1.json", Scores({{"OWN_PART", 3}}));
  // The key tells which path was taken. "Missing.json" does not exist, so the load goes on with
  // the container's own name and reaches its part 1. "Other.json" exists, so OWN_PART is not added
  // to it. An empty name acts as if no name was given.
  const std::vector<Case> cases = {
      {"a missing name falls back to the own name's parts", "Missing.json", {"OWN_PART"}},
      {"a present name is read alone", "Other.json", {"OTHER"}},
      {"an empty name is the own name", "", {"OWN_PART"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Container_Score_Data scores;
    scores.Load(c.name);
    EXPECT_EQ(Keys(scores), c.keys);
  }
}

// A table spread over category files.
class Container_Test_Multi : public Container_Multi_Table_Data<std::string, ScoreData> {
 public:
  // Only the front part of a file name: a category and ".json" are added, so "Bus" is read from
  // Data_Text_Bus.json.
  std::string TableFileName() const override { return "Data_Text_"; }
  // Empties the inherited list of categories, so that a test can load a table that has no file to
  // read.
  void ClearNames() { _names.clear(); }

 protected:
  // Overridden because the base leaves the reading of its records to the derived table; the body
  // stands below, after the unnamed namespace.
  void ReadRecords(const rt::Json& json, std::vector<ScoreData>& records) override;
};

TEST_F(FindingAndLoadingTest, TheMultiTableReadsItsEighteenCategoriesInOrder) {
  WriteTable("Data_Text_Lobby.json", Scores({{"LOBBY", 1}}));
  WriteTable("Data_Text_Bus.json", Scores({{"BUS", 2}}));
  // "BUS" appears here a second time with the value 9. This category is read after Bus, so the
  // record with the value 2 must win.
  WriteTable("Data_Text_Onelink.json", Scores({{"LINK", 3}, {"BUS", 9}}));
  Container_Test_Multi multi;
  ASSERT_EQ(multi.Names().size(), 18u);
  // The name passed in has no effect on a multi table; the files come from its categories.
  multi.Load("ignored.json");
  // The keys follow the order of the categories, not the order in which the files were written
  // above: Bus, then Lobby, then Onelink.
  EXPECT_EQ(multi.GetKeyList(), (std::vector<std::string>{"BUS", "LOBBY", "LINK"}));
  EXPECT_EQ(multi.GetData("BUS")->Value, 2);
  EXPECT_TRUE(multi.Loaded());
  std::vector<std::string> missing;
  for (const eng::LogEntry& entry : logs_.Entries()) {
    const std::string prefix = "Table Data Load Failed , TableFileName (Data_Text_";
    if (entry.level == LogLevel::Error && entry.message.starts_with(prefix)) {
      // The 6 taken off are the characters of ".json)", so "Lab.json)" leaves "Lab".
      missing.push_back(
          entry.message.substr(prefix.size(), entry.message.size() - prefix.size() - 6));
    }
  }
  // Three of the eighteen categories have a file, so fifteen lines are expected. They are errors
  // here, unlike the warnings for a missing plain table, and a gap does not stop the later
  // categories from being read.
  EXPECT_EQ(missing,
            (std::vector<std::string>{"Class", "Common", "Inbox", "Lab", "Login", "Parts_Name",
                                      "Shop", "Slot", "Tutorial", "Unit_Desc", "Unit_name",
                                      "Unit_Speed", "System", "Unit_Range", "Unit_ATKSPD"}));
  EXPECT_EQ(CountExact(LogLevel::Info, "OnLoaded Table Data, Path(Data_Text_), Count(3)"), 1u);

  // With no categories the load fails as a whole: the container stays unloaded, and the one error
  // line names the bare front part.
  Container_Test_Multi empty;
  empty.ClearNames();
  empty.Load();
  EXPECT_FALSE(empty.Loaded());
  EXPECT_EQ(CountExact(LogLevel::Error, "Table Data Load Failed , TableFileName (Data_Text_)"), 1u);
}

TEST_F(FindingAndLoadingTest, TheManagerLoadsOnceAndReloadsIntoFreshContainersInItsOrder) {
  // Has to come before the names are compared, because the name of the location table is built
  // from the game code.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>("Rozed"));
  WriteTable("Data_Allow_Location_Rozed.json", R"([{"LocationCode":"US-NY","Contents":"Cash"}])");
  WriteTable("ScoreData.json", Scores({{"S", 1}}));
  auto& manager = Manager_Table_Data::Instance();
  EXPECT_FALSE(manager.IsLoaded());
  // The containers exist before the first load, so their order can be checked here, and again
  // below from the log lines of the load.
  const std::vector<std::string> order = {"SoundData.json",
                                          "Data_Country.json",
                                          "StateData.json",
                                          "ScoreData.json",
                                          "Data_FAQ_Category.json",
                                          "FAQData.json",
                                          "Data_Tutorial.json",
                                          "Data_Constant.json",
                                          "Data_Allow_Location_Rozed.json",
                                          "Data_Local_Notification.json",
                                          "WordData.json",
                                          "HapticData.json",
                                          "Data_Ceremony.json",
                                          "Data_Seasonal_Define.json",
                                          "Data_Seasonal_Asset.json",
                                          "Data_Shortcut.json",
                                          "Data_Money_Shortage.json",
                                          "Data_Low_Memory_Device.json",
                                          "Data_MiniGame_MaxRewards.json"};
  std::vector<std::string> names;
  for (const auto& container : manager.TableDataContainers())
    names.push_back(container->TableFileName());
  EXPECT_EQ(names, order);

  manager.Load();
  EXPECT_TRUE(manager.IsLoaded());
  EXPECT_EQ(CountContaining("OnLoaded Table Data, Path("), 19u);
  std::vector<std::string> loadedOrder;
  for (const eng::LogEntry& entry : logs_.Entries()) {
    const std::string prefix = "OnLoaded Table Data, Path(";
    if (entry.message.starts_with(prefix)) {
      // Cuts out the path between the prefix and the first closing bracket; the count that follows
      // it is not needed.
      loadedOrder.push_back(
          entry.message.substr(prefix.size(), entry.message.find(')') - prefix.size()));
    }
  }
  EXPECT_EQ(loadedOrder, order);
  EXPECT_TRUE(
      manager.Container_Allow_Location_Data()->IsAllowed("US-NY", AllowLocationContentsType::Cash));
  // Keeps the container alive across the reload. This also means that its address cannot be used
  // again, so the later comparison of pointers is reliable.
  const std::shared_ptr<Container_Score_Data> first = manager.Container_Score_Data();

  logs_.Clear();
  // A second load does nothing, as the empty log shows. Changed files are picked up by Reload
  // alone.
  manager.Load();
  EXPECT_EQ(logs_.Entries().size(), 0u);

  WriteTable("ScoreData.json", Scores({{"S", 1}, {"T", 2}}));
  manager.Reload();
  EXPECT_EQ(CountContaining("OnLoaded Table Data, Path("), 19u);
  // The reload puts new containers in place instead of refilling the old ones, so code that wants
  // current rows must ask the manager again.
  EXPECT_NE(manager.Container_Score_Data(), first);
  EXPECT_EQ(manager.Container_Score_Data()->Count(), 2);
  EXPECT_EQ(first->Count(), 1);  // a holder of the old container keeps it
  EXPECT_EQ(manager.TableDataContainers().size(), 19u);
  for (const auto& container : manager.TableDataContainers()) EXPECT_TRUE(container->Loaded());
}

TEST_F(FindingAndLoadingTest, TheAllowedLocationFileIsNamedFromTheGameCodeEachTime) {
  Container_Allow_Location_Data locations;
  // With no settings registered the code is left out of the name. This check must come before the
  // first SetGameSettings.
  EXPECT_EQ(locations.TableFileName(), "Data_Allow_Location_.json");
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>("Rozed"));
  EXPECT_EQ(locations.TableFileName(), "Data_Allow_Location_Rozed.json");
  // The same container gives a new name at once, so the name is worked out at each call and not
  // kept from the first one.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCode>("Solitaire"));
  EXPECT_EQ(locations.TableFileName(), "Data_Allow_Location_Solitaire.json");
}

// A table packed into a bundle by the bundle tool is found through the bundle's GUID map,
// before the file under the bundle root of the content folder.
class BundledTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    std::filesystem::create_directories(DataFolder() / "LOCAL_DATA");
    // The same version text as the BUILD_VERSION that the test stores; the two have to be changed
    // together.
    eng::Application::SetVersion("1.0.0");
    // The resolver is put into its slot first and the registration follows, both before the test
    // saves its manifest.
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
  }

  // Returns the hash in lower case, the form used for the bundle's record in the manifest.
  std::string Md5(const std::filesystem::path& file) {
    std::string hex = ::Util::Runtime::MD5Util::GetMD5HashFromFile(file.string());
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may have.
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
  }
};

TEST_F(BundledTableTest, ABundledTableIsFoundThroughTheBundleMap) {
  const std::filesystem::path clear = folder_.Path() / "SoundData.json";
  testing_support::WriteFileText(clear, FixtureText("enciphered/sounds.txt"));
  const std::filesystem::path bundle = DataFolder() / "bundles" / "tables.bundle";
  std::filesystem::create_directories(bundle.parent_path());
  // Packs the text file into a bundle as one Text entry under the GUID that the manifest uses
  // below. The single quotes keep a path with spaces in one piece for the shell.
  const std::string command = std::string(BUNDLE_PACK_EXE) + " --name tables.bundle --out '" +
                              bundle.string() + "' --entry g-sound-table Text '" + clear.string() +
                              "'";
  // Stops the test if the tool fails, since the steps below need the finished bundle file.
  ASSERT_EQ(std::system(command.c_str()), 0);

  AssetBundleMPManifest manifest;
  // Ties the GUID to the table's path, written without its extension, and to the bundle that holds
  // it. The GUID must match the packed entry, and the bundle name must match the record added
  // below.
  manifest.BundleGUIDToPath.AddModify(
      "g-sound-table",
      AssetDataMP{"Assets/TableData/Data_Bundle/SoundData", "", "tables.bundle", false});
  AssetBundleDataMP record;
  record.FileName = "tables.bundle";
  // Hash and size are taken from the packed file itself, so the record describes the bundle that
  // is really on disk.
  record.MD5 = Md5(bundle);
  record.FileSize = static_cast<int64_t>(std::filesystem::file_size(bundle));
  manifest.Datas.Add("tables.bundle", record);
  auto& store = Save_Message_Pack_LocalManager::Instance();
  // The same manifest goes into two stores under different names. Both are written, and the build
  // version is set, before the two managers are initialised.
  store.Save("assetbundledata-mp.data", manifest, true, false);
  store.Save("AssetCacheData_MP.bytes", manifest, true, false);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
  AssetBundleManager::Instance()->Initialized();
  ResourcesLoader::Instance()->Initialized();

  // A plain copy under the bundle root of the content folder is not what is read.
  WriteTable("SoundData.json", R"([{"Code":"S_CONTENT_FOLDER"}])");
  WriteTable("ScoreData.json", Scores({{"UNBUNDLED", 4}}), Root::Resources);
  Container_Sound_Data sounds;
  sounds.Load();
  // These keys come from the packed text. S_CONTENT_FOLDER in their place would mean that the
  // content folder had been searched first.
  EXPECT_EQ(sounds.GetKeyList(), (std::vector<std::string>{"S_BUTTON", "M_LOBBY"}));
  // A table the map does not name is still read from the content folder.
  Container_Score_Data scores;
  scores.Load();
  EXPECT_EQ(scores.GetKeyList(), std::vector<std::string>{"UNBUNDLED"});
}

}  // namespace

// Defined in the enclosing namespace, which C++ allows for a member of a class from an unnamed
// namespace. It reads the file as a plain array of score rows.
void Container_Test_Multi::ReadRecords(const rt::Json& json, std::vector<ScoreData>& records) {
  rt::JsonRead(json, records);
}

}  // namespace Corvel::Data
