// The small lookup tables read from table files: constants converted on each read, the
// money-shortage shortcut parsed on add, sound defaults and the low-memory model check.
#include "data/tables/lookup_tables.h"
#include "table_fixture.h"

namespace Corvel::Data {
namespace {

using table_fixture::TableTest;

class LookupTablesTest : public TableTest {};

TEST_F(LookupTablesTest, ConstantsConvertOnEachReadAndGiveTheDefaultWhenTheyDoNotRead) {
  // Number and Bool hold JSON values that are not strings, and NoValue has a key only, so the
  // reads below also cover values that did not arrive as text.
  WriteTable("Data_Constant.json", R"([
    {"Key":"Half","Value":"12.5"}, {"Key":"Exponent","Value":"1e3"}, {"Key":"Comma","Value":"1,5"},
    {"Key":"Lower","Value":"true"}, {"Key":"Digit","Value":"1"}, {"Key":"Mixed","Value":" FaLsE "},
    {"Key":"Int","Value":" -42 "}, {"Key":"Big","Value":"5000000000"}, {"Key":"NoValue"},
    {"Key":"Number","Value":7}, {"Key":"Bool","Value":true}, {"Key":"List","Value":"3,,5"},
    {"Key":"Outgame_Age_Min","Value":"18"}
  ])");
  Container_Constant_Data constants;
  constants.Load();

  struct IntCase {
    std::string key;
    int32_t expected;
  };
  // A whole number with spaces around it reads, but a fraction or an exponent gives the fallback.
  // So does 5000000000, which is above the int32 limit of 2147483647: it is refused, not wrapped
  // or clipped.
  for (const IntCase& c : std::vector<IntCase>{{"Half", -1},
                                               {"Int", -42},
                                               {"Big", -1},
                                               {"Number", 7},
                                               {"Missing", -1},
                                               {"NoValue", -1},
                                               {"Exponent", -1}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(constants.GetInt(c.key, -1), c.expected);
  }
  // The same text reads as a 64-bit value, since the conversion is chosen by the getter and not
  // stored with the row.
  EXPECT_EQ(constants.GetLong("Big", -1), 5000000000LL);
  // The enum overload finds the row whose key is spelled like the enumerator.
  EXPECT_EQ(constants.GetInt(ConstantKey::Outgame_Age_Min, 0), 18);

  struct FloatCase {
    std::string key;
    float expected;
  };
  // The exponent form that GetInt refuses is accepted here. "1,5" gives the fallback, so the comma
  // is taken neither as a decimal sign nor as a group separator.
  for (const FloatCase& c : std::vector<FloatCase>{{"Half", 12.5f},
                                                   {"Exponent", 1000.f},
                                                   {"Comma", -1.f},
                                                   {"Int", -42.f},
                                                   {"Missing", -1.f},
                                                   {"Lower", -1.f}}) {
    SCOPED_TRACE(c.key);
    EXPECT_FLOAT_EQ(constants.GetFloat(c.key, -1.f), c.expected);
  }

  struct BoolCase {
    std::string key;
    bool fallback;
    bool expected;
  };
  // "1" is not a boolean: Digit is read with both fallbacks and returns whichever was passed.
  // Mixed shows that letter case and outer spaces are ignored, and its fallback of true proves
  // that the false was really read.
  for (const BoolCase& c : std::vector<BoolCase>{{"Lower", false, true},
                                                 {"Digit", false, false},
                                                 {"Digit", true, true},
                                                 {"Mixed", true, false},
                                                 {"Bool", false, true},
                                                 {"Missing", true, true}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(constants.GetBool(c.key, c.fallback), c.expected);
  }

  EXPECT_EQ(constants.GetString("Missing", "fallback"), rt::NStr("fallback"));
  // The fallback stands in for a missing row only. A row that exists without a value gives null,
  // so a caller has to expect null even after passing a fallback.
  EXPECT_TRUE(constants.GetString("NoValue", "fallback").IsNull());
  // A JSON true turns into the text "True" with a capital letter.
  EXPECT_EQ(constants.GetString("Bool", ""), rt::NStr("True"));
  EXPECT_EQ(constants.GetString("Half", ""), rt::NStr("12.5"));

  // std::stoi throws on empty text, so the converter has to deal with an empty piece itself.
  const std::function<int(const std::string&)> toInt = [](const std::string& piece) {
    return piece.empty() ? -1 : std::stoi(piece);
  };
  // Empty pieces are handed to the converter and not dropped: "3,,5" splits into "3", "" and "5",
  // which become 3, -1 and 5.
  EXPECT_EQ(constants.GetArray<int>("List", ',', toInt), (std::vector<int>{3, -1, 5}));
  // A missing key and a null converter both give a result that tests false.
  EXPECT_FALSE(constants.GetArray<int>("Missing", ',', toInt));
  EXPECT_FALSE(constants.GetArray<int>("List", ',', nullptr));
}

TEST_F(LookupTablesTest, MoneyShortageShortcutsAreParsedWhenAdded) {
  WriteTable("Data_Money_Shortage.json", R"([
    {"Key":"a","Shortcut":"K:Refresh"}, {"Key":"b","Shortcut":"K:"}, {"Key":"c","Shortcut":"K:refresh"},
    {"Key":"d","Shortcut":"K"}, {"Key":"e","Shortcut":""}, {"Key":"f","Shortcut":"K:3:Complete"},
    {"Key":"g","Shortcut":"K:Unknown"}, {"Key":"h","Shortcut":":Complete","ShortcutKey":"from file"}
  ])");
  Container_Money_Shortage_Data offers;
  offers.Load();
  struct Case {
    std::string key;
    std::string shortcutKey;
    MoneyShortageShortcutAction action;
  };
  // The text is split at the colons, the first piece being the key and the second the action.
  // Action names need their exact case, so "refresh" gives None, as do an unknown name and an
  // empty piece. In f the second piece is the number 3, which reads as RefreshAll, and the third
  // piece is ignored. In h the parsed empty key replaces the ShortcutKey given in the file.
  const std::vector<Case> cases = {
      {"a", "K", MoneyShortageShortcutAction::Refresh},
      {"b", "K", MoneyShortageShortcutAction::None},
      {"c", "K", MoneyShortageShortcutAction::None},
      {"d", "K", MoneyShortageShortcutAction::None},
      {"e", "", MoneyShortageShortcutAction::None},
      {"f", "K", MoneyShortageShortcutAction::RefreshAll},
      {"g", "K", MoneyShortageShortcutAction::None},
      {"h", "", MoneyShortageShortcutAction::Complete},
  };
  // The equal count shows that rows with a malformed shortcut are still added and that no row goes
  // unchecked.
  ASSERT_EQ(offers.Count(), static_cast<int>(cases.size()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto offer = offers.GetData(c.key);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->ShortcutKey, c.shortcutKey);
    EXPECT_EQ(offer->ShortcutAction, c.action);
  }
}

TEST_F(LookupTablesTest, SoundsHapticsAndDevicesReadTheirFields) {
  // The second row mixes lower-case member names, a number written as text and a member the type
  // does not have, and it must still load.
  WriteTable("SoundData.json",
             R"([{"Code":"S_A","Volume":0.5}, {"code":"S_B","bgmvolume":"0.25","Unknown":1}])");
  WriteTable("HapticData.json",
             R"([{"Key":"tap","Type":6,"Duration":0.1}, {"Key":"clip","Type":"Haptic_Clip"}])");
  WriteTable("Data_Low_Memory_Device.json", R"([{"Device":"SM-A105F"}])");
  WriteTable("Data_MiniGame_MaxRewards.json", R"([{"MiniGameId":"bee","MaxRewards":12.5}])");
  Container_Sound_Data sounds;
  sounds.Load();
  ASSERT_TRUE(sounds.GetData("S_A"));
  // S_A sets Volume only, so BgmVolume keeps its default of 1 and does not follow the 0.5.
  EXPECT_FLOAT_EQ(sounds.GetData("S_A")->BgmVolume, 1.f);
  ASSERT_TRUE(sounds.GetData("S_B"));  // member names in any letter case
  EXPECT_FLOAT_EQ(sounds.GetData("S_B")->BgmVolume, 0.25f);

  Container_Haptic_Data haptics;
  haptics.Load();
  // An enum field reads from its number, here 6, as well as from its name, as in the next check.
  EXPECT_EQ(haptics.GetData("tap")->Type, HapticType::Preset_MediumImpact);
  EXPECT_EQ(haptics.GetData("clip")->Type, HapticType::Haptic_Clip);

  Container_Low_Memory_Device_Data devices;
  devices.Load();
  // The model must match whole and in the same case: neither the lower-case form nor the shortened
  // "SM-A105" counts.
  for (const auto& [model, low] : std::vector<std::pair<std::string, bool>>{
           {"SM-A105F", true}, {"sm-a105f", false}, {"SM-A105", false}, {"", false}}) {
    SCOPED_TRACE(model);
    EXPECT_EQ(devices.IsLowMemoryDevice(model), low);
  }
  Container_MiniGame_MaxRewards rewards;
  rewards.Load();
  EXPECT_FLOAT_EQ(rewards.GetData("bee")->MaxRewards, 12.5f);
}

}  // namespace
}  // namespace Corvel::Data
