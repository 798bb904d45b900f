/*
 * Checks the reward merging, supplier registry, sound filter, attribution handler and SDK keys
 * asset with exact expected values. The first half is mostly tables of cases: a loop runs the code
 * under test on each row and prints the row's name or key when a check fails, so a new case is
 * usually one more row. Rewards are compared as text built by the two helpers at the top. The
 * later tests work on process-wide state (supplier factories, SDK handlers, the kept settings
 * asset), so the order of their steps matters and they expect to start with nothing attached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "appcore/services/common_utils.h"
#include "appcore/services/property_attributes.h"
#include "appcore/services/setting_velmora.h"
#include "appcore/services/singular_attribution.h"
#include "appcore/services/supplier_money_attribute.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/attribution_sdk.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::Shared::ItemTypeValue;
using Corvel::Shared::REWARD_TYPE;
using Corvel::Utils::CommonUtils;

ItemTypeValue Reward(REWARD_TYPE type, const char* value, int32_t amount = 0) {
  return ItemTypeValue(type, rt::Decimal::Parse(value), amount);
}

// "CASH 1.50, GEM 15, ITEM 7 x3"; "null" for a null list.
std::string Text(const rt::NList<ItemTypeValue>& rewards) {
  // Null must read differently from empty: the merge cases expect "null" for one and "" for the
  // other.
  if (rewards.IsNull()) return "null";
  std::string text;
  for (const ItemTypeValue& reward : rewards) {
    if (!text.empty()) text += ", ";
    text += rt::ToString(reward.type) + " " + reward.value.ToString();
    // Zero is the only amount not shown, so a negative count would still appear, as " x-2".
    if (reward.amount != 0) text += " x" + std::to_string(reward.amount);
  }
  return text;
}

TEST(SharedUtilities, RewardMergeSumsByKindInDisplayOrder) {
  const REWARD_TYPE G = REWARD_TYPE::GEM, C = REWARD_TYPE::CASH, I = REWARD_TYPE::ITEM;
  struct Case {
    const char* name;
    rt::NList<ItemTypeValue> rewards;
    const char* merged;
  };
  // Each gem record is truncated before the sum: -2.9 becomes -2, and -2 + 3 gives 1, where
  // summing first would give 0.1 and leave no gems. Cash comes out with two decimals, while real
  // cash keeps its 6.125. Items add up their counts per item value, 7 with 2 + 1 = 3, and keep the
  // order in which they first appear, so 7 stands before 3. BOX and VIP_POINT never reach the
  // result. An input without records gives null, but one whose sums all drop out gives an empty
  // list.
  const Case cases[] = {
      {"mixed list",
       {Reward(G, "10"), Reward(C, "1.5"), Reward(G, "5"), Reward(I, "7", 2), Reward(I, "3", 1),
        Reward(I, "7", 1), Reward(REWARD_TYPE::BOX, "1")},
       "CASH 1.50, GEM 15, ITEM 7 x3, ITEM 3 x1"},
      {"gems truncate", {Reward(G, "2.9")}, "GEM 2"},
      {"negative gems truncate toward zero", {Reward(G, "-2.9"), Reward(G, "3")}, "GEM 1"},
      {"a zero sum is left out", {Reward(G, "-3"), Reward(G, "3")}, ""},
      {"items of count 0 or below are ignored",
       {Reward(I, "7", 0), Reward(I, "8", -2), Reward(I, "9", 1)},
       "ITEM 9 x1"},
      {"every kind, display order",
       {Reward(REWARD_TYPE::TICKET, "1"), Reward(REWARD_TYPE::EXP_PER, "2"),
        Reward(REWARD_TYPE::EXP, "3"), Reward(G, "4"), Reward(C, "5"),
        Reward(REWARD_TYPE::REAL_CASH, "6.125"), Reward(REWARD_TYPE::VIP_POINT, "7")},
       "REAL_CASH 6.125, CASH 5.00, GEM 4, EXP 3, EXP_PER 2, TICKET 1"},
      {"negative cash is left out", {Reward(C, "-1.25")}, ""},
      {"empty list", rt::NList<ItemTypeValue>::Empty(), "null"},
      {"null list", nullptr, "null"},
  };
  for (const Case& c : cases) {
    // Rendered before the call, so that a merge working in place on its input would show up as a
    // different text afterwards.
    const std::string before = Text(c.rewards);
    EXPECT_EQ(Text(CommonUtils::RewardMerge(c.rewards)), c.merged) << c.name;
    EXPECT_EQ(Text(c.rewards), before) << c.name << ": the input is kept";
  }
}

TEST(SharedUtilities, RewardMergeGivesNewRecordsWithoutCountsOrSnapshots) {
  ItemTypeValue gem = Reward(REWARD_TYPE::GEM, "4", 9);
  gem.before = rt::New<Corvel::Shared::Currency_Info>();
  const rt::NList<ItemTypeValue> merged = CommonUtils::RewardMerge({gem});
  // Stops the test here on a wrong size, since the lines below index the first record.
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].amount, 0);
  EXPECT_EQ(merged[0].before, nullptr);
}

TEST(SharedUtilities, SupplierRegistryMapsKeysToClassesExactly) {
  using Corvel::Supplier_MoneyFieldAttribute;
  using Corvel::Supplier_MoneyType;
  struct Case {
    const char* key;
    const char* className;  // "" for none
    Supplier_MoneyType type;
  };
  // The match is on the whole key and its case: "gemcashleague" and the fragment "Watch" find
  // nothing. A key need not equal its class name, as "GemCashLeague" leads to CashLeague.
  const Case cases[] = {
      {"GemCashLeague", "CashLeague", Supplier_MoneyType::League},
      {"CashLeague", "CashLeague", Supplier_MoneyType::League},
      {"gemcashleague", "", Supplier_MoneyType::None},
      {"League_Gem_Free", "League_Gem_Free", Supplier_MoneyType::League},
      {"Product_Gem_Shop", "Product_Gem_Shop", Supplier_MoneyType::Product_Shop},
      {"GemOffer", "GemOffer", Supplier_MoneyType::Offer},
      {"WatchAds", "WatchAds", Supplier_MoneyType::Reward},
      {"", "", Supplier_MoneyType::None},
      {"Watch", "", Supplier_MoneyType::None},
  };
  for (const Case& c : cases) {
    const Corvel::Supplier_MoneyClass* found = Supplier_MoneyFieldAttribute::GetType(c.key);
    EXPECT_EQ(Supplier_MoneyFieldAttribute::IsDefined(c.key), found != nullptr) << c.key;
    // A missing class is null and is compared as "", so the rows without a class need no branch of
    // their own.
    EXPECT_EQ(found ? found->Name : std::string(), c.className) << c.key;
    if (found) {
      EXPECT_EQ(found->Declaration.Type, c.type) << c.key;
    }
  }

  // Compares the whole sequence, so adding, removing or moving a class in the registry fails here
  // until the list below is updated too.
  std::vector<std::string> order;
  for (const auto& type : Supplier_MoneyFieldAttribute::Types()) order.push_back(type.Name);
  const std::vector<std::string> declared = {
      "League_Cash_Free", "League_Gem_Free",   "CashLeague",       "GemLeague", "CashOffer",
      "GemOffer",         "Product_Cash_Shop", "Product_Gem_Shop", "PiggyBank", "Mission",
      "Exchange",         "MiniGame",          "Invite",           "TimeGift",  "WatchAds"};
  EXPECT_EQ(order, declared);
}

TEST(SharedUtilities, SupplierFactoriesAttachByClassName) {
  using Corvel::Supplier_MoneyFieldAttribute;
  // Holds only while no factory has been attached to PiggyBank earlier in the same process.
  EXPECT_FALSE(Supplier_MoneyFieldAttribute::GetType("PiggyBank")->Create);
  EXPECT_TRUE(Supplier_MoneyFieldAttribute::AttachFactory("PiggyBank", [] { return nullptr; }));
  // The name is case-sensitive here as well; an unknown one is refused with false.
  EXPECT_FALSE(Supplier_MoneyFieldAttribute::AttachFactory("piggybank", [] { return nullptr; }));
  EXPECT_TRUE(Supplier_MoneyFieldAttribute::GetType("PiggyBank")->Create);
  EXPECT_FALSE(Supplier_MoneyFieldAttribute::GetType("Mission")->Create);
}

TEST(SharedUtilities, SoundCodeFilterAcceptsCodesContainingAFilterText) {
  using Corvel::CorvelSoundAttribute;
  struct Case {
    CorvelSoundAttribute attribute;
    const char* code;
    bool accepted;
  };
  const CorvelSoundAttribute popup(rt::NList<std::string>{"POPUP"});
  const CorvelSoundAttribute two(rt::NList<std::string>{"CASHMINE", "EVENT"});
  // One matching text is enough: "M_EVENT_LOOP" passes the second filter through "EVENT" alone.
  // With a filter set, the empty code contains none of its texts and is rejected; without filter
  // texts, even the empty code is accepted.
  const Case cases[] = {
      {popup, "S_POPUP_OPEN", true},
      {popup, "POPUP", true},
      {popup, "", false},
      {popup, "S_popup_open", false},
      {two, "M_EVENT_LOOP", true},
      {two, "S_CASHMINE_HIT", true},
      {two, "S_BUTTON", false},
      {CorvelSoundAttribute(), "", true},
      {CorvelSoundAttribute(rt::NList<std::string>::Empty()), "S_ANY", true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.attribute.IsFilteredCode(c.code), c.accepted) << c.code;
}

TEST(SharedUtilities, TheAttributionHandlerLogsResolvedLinksWhileItsComponentLives) {
  testing_support::FrameDriver driver;
  eng::LogCapture log;
  EXPECT_FALSE(eng::sdk::AttributionSdk::HasLinkHandler());
  eng::SceneObject* object = eng::SceneObject::Create("Attribution");
  object->AddComponent<Corvel::SingularAttribution>();
  EXPECT_TRUE(eng::sdk::AttributionSdk::HasDeviceAttributionHandler());
  eng::sdk::AttributionSdk::DeliverDeviceAttribution({});
  // Delivering attribution data logs nothing, so the single entry counted below comes from the
  // link.
  EXPECT_TRUE(log.Entries().empty());
  eng::sdk::AttributionSdk::ResolveLink({"app://open", "", false});
  EXPECT_EQ(log.Count(eng::LogLevel::Info), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "OnSingularLinkResolved"));

  eng::DestroyImmediate(object);
  driver.Tick();
  // The same link as before, so an unchanged count of 1 can only mean that the destroyed component
  // no longer handles it.
  eng::sdk::AttributionSdk::ResolveLink({"app://open", "", false});
  EXPECT_EQ(log.Count(eng::LogLevel::Info), 1u);
}

TEST(SharedUtilities, TheSdkKeysAssetLoadsFromItsResourcePathOrStartsEmpty) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  // An output file stream does not create missing folders, so the one for the asset has to exist
  // before the file is written below.
  std::filesystem::create_directories(config.content_folder + "/Settings");
  eng::Application::Configure(config);
  EXPECT_EQ(Corvel::Setting_Velmora::ResourcePath(), "Settings/Setting_Velmora");

  // Not registered: nothing to load, so the nullable accessor gives none and the other a new
  // empty asset that it keeps.
  EXPECT_EQ(Corvel::Setting_Velmora::NullableInstance(), nullptr);
  auto empty = Corvel::Setting_Velmora::Instance();
  EXPECT_EQ(empty->AndroidAppKey, "");
  EXPECT_EQ(Corvel::Setting_Velmora::NullableInstance(), empty);
  // Drops the empty asset kept above; otherwise the accessors would go on returning it and the
  // file would not be read.
  rt::StaticReset::ResetAll();

  eng::Application::Configure(config);
  // The path is the content folder, the resource path and ".json". The stream is a temporary, so
  // the text is flushed and the file closed at the end of this statement, before the asset is
  // loaded.
  std::ofstream(folder.Path() / "content/Settings/Setting_Velmora.json")
      << R"({"AndroidAppKey": "a-key"})";
  Corvel::Setting_Velmora::Register();
  auto loaded = Corvel::Setting_Velmora::NullableInstance();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->AndroidAppKey, "a-key");
  // A key absent from the file leaves its field empty and does not make the load fail.
  EXPECT_EQ(loaded->IOSAppKey, "");
  EXPECT_EQ(Corvel::Setting_Velmora::Instance(), loaded);
}

}  // namespace
