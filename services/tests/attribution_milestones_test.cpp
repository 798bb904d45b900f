// The attribution milestones of levels and purchase totals, and the journey's event names.
#include "services/attribution_milestones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/shared_values.h"
#include "net/wire/message_pack_initializer.h"
#include "services/event_log.h"
#include "testing/temp_data_folder.h"

namespace attribution_milestones_test {

namespace P = Corvel::Plugins;
namespace fs = std::filesystem;

// The milestones as the running client finds them: the packed resource map and the asset's
// JSON in a package folder, read by the resources loader.
class AttributionMilestonesTest : public ::testing::Test {
 protected:
  // Has neither the "assets/resources/" prefix nor the ".json" extension. The resource map entry
  // adds the first and the file on disk adds the second.
  static constexpr const char* kAsset = "common/scriptableobject/data_af_event_log";

  void SetUp() override {
    rt::StaticReset::ResetAll();
    // Collects the debug log's lines, which is how these tests see what was recorded. The callback
    // captures this fixture, so TearDown has to clear it before the fixture is gone.
    Corvel::DebugLog::CallbackLog() = [this](std::string_view text) { lines_.emplace_back(text); };
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    P::RegisterAttributionMilestonesAssets();
  }
  void TearDown() override {
    Corvel::DebugLog::CallbackLog() = nullptr;
    rt::StaticReset::ResetAll();
  }

  // Starts the loader on `package`: the shipped content, or a folder of the test's own.
  void StartLoader(const fs::path& package) {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = package.string();
    // Only the data folder is created. A content folder that doesn't exist stays missing, which
    // the test without the asset relies on.
    fs::create_directories(config.data_folder);
    // The folders are configured before the loader is initialized, so that it starts on this
    // package.
    eng::Application::Configure(config);
    ResourcesLoader::Instance()->Initialized();
  }
  // A package whose map lists the milestone asset, with `json` as its content.
  void StartWithAsset(const std::string& json) {
    const fs::path package = folder_.Path() / "package";
    AssetGUIDToPathMP map;
    map.AddModify("g-milestones",
                  AssetDataMP{std::string("assets/resources/") + kAsset, "", "", false});
    // The asset name contains folders of its own, so the file's parent has to be created, not just
    // the package folder.
    fs::create_directories((package / kAsset).parent_path());
    std::ofstream(package / (std::string(kAsset) + ".json")) << json;
    const auto bytes =
        eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
    // The map is MessagePack data; binary mode keeps its bytes from being altered as line endings
    // on platforms that do so.
    std::ofstream out(package / "asset-guid-to-path-resources-mp.data", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed by hand because the stream is still in scope when the loader starts; without this,
    // part of the map could still be in the buffer.
    out.close();
    StartLoader(package);
  }
  // Both lists are in descending order on purpose: the lookups must not depend on the order in the
  // file.
  void StartWithTestMilestones() {
    StartWithAsset(R"({"Levels": {"_container": [10, 5]},
                       "TotalPurchases": {"_container": [50, 10]}})");
  }

  testing_support::TempDataFolder folder_;
  std::vector<std::string> lines_;
};

TEST_F(AttributionMilestonesTest, TheShippedMilestonesAreFoundAndALevelUpToOneIsRecorded) {
  StartLoader(CORVEL_CONTENT_DIR);
  const auto asset = P::Data_AF_Event_Log::Instance();
  ASSERT_NE(asset, nullptr) << "the packed resources ship the milestone settings";
  ASSERT_FALSE(asset->Levels.Container().empty());
  Corvel::Shared::InfoLevel level;
  // Takes the highest shipped milestone up to 1000 from the asset itself, so the test holds when
  // the shipped numbers change.
  level.level = asset->Levels.GetMaxLessThan(1000, true);
  P::AFEventLog::SendLevel(&level);
  EXPECT_EQ(lines_, std::vector<std::string>{"# AF EVENT af_level_achieved, af_level, " +
                                             std::to_string(level.level)});
  EXPECT_FALSE(asset->TotalPurchases.Container().empty());
}

// Level 5 is a milestone. For level 6 the nearest milestone below is also 5, but only an exact
// match counts, so nothing is written. A null level is ignored.
TEST_F(AttributionMilestonesTest, OnlyAMilestoneLevelIsRecorded) {
  StartWithTestMilestones();
  Corvel::Shared::InfoLevel level;
  level.level = 5;
  P::AFEventLog::SendLevel(&level);
  level.level = 6;
  P::AFEventLog::SendLevel(&level);
  P::AFEventLog::SendLevel(nullptr);
  EXPECT_EQ(lines_, std::vector<std::string>{"# AF EVENT af_level_achieved, af_level, 5"});
}

// The totals run as follows: 0 to 7 is a first purchase below any milestone; 8 to 13 crosses 10;
// 10 to 15 crosses nothing, as 10 was already reached; 8 to 108 crosses both 10 and 50 and records
// just 50.
TEST_F(AttributionMilestonesTest, PurchasesRecordTheFirstOneAndTheHighestTotalCrossed) {
  StartWithTestMilestones();
  struct Case {
    const char* previous;
    const char* purchase;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"0", "7", {"# AF EVENT af_first_purchase, , "}},
      {"8", "5", {"# AF EVENT af_total_purchase, af_revenue, 10"}},
      {"10", "5", {}},
      {"8", "100", {"# AF EVENT af_total_purchase, af_revenue, 50"}},
  };
  for (const Case& c : cases) {
    lines_.clear();
    const rt::Decimal purchase = rt::Decimal::Parse(c.purchase);
    // The second argument is the total after the purchase, so the previous total is the difference
    // of the two: 13 - 5 = 8.
    P::AFEventLog::SendPurchase(purchase, rt::Decimal::Parse(c.previous) + purchase);
    EXPECT_EQ(lines_, c.lines) << c.previous << " + " << c.purchase;
  }
}

TEST_F(AttributionMilestonesTest, WithoutTheAssetNothingIsRecorded) {
  StartLoader(folder_.Path() / "empty-package");
  EXPECT_EQ(P::Data_AF_Event_Log::Instance(), nullptr);
  // With the test milestones loaded, this first purchase and the level 5 below would each write a
  // line, so an empty log does come from the missing asset.
  P::AFEventLog::SendPurchase(rt::Decimal::Parse("5"), rt::Decimal::Parse("5"));
  Corvel::Shared::InfoLevel level;
  level.level = 5;
  P::AFEventLog::SendLevel(&level);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(AttributionMilestonesTest, TheSearchOfAnUnsortedSectionGivesTheLargestIndexNotAbove) {
  P::Data_AF_Event_Log::Section<double> section;
  // The values are stored as 50, 10, but the index counts in ascending order: 10 has index 0 and
  // 50 has index 1. So 49 gives 0, and a value below 10 gives -1.
  section.Container() = {50, 10};
  struct Case {
    double value;
    int32_t index;
  };
  for (const Case& c : {Case{5, -1}, Case{10, 0}, Case{49, 0}, Case{50, 1}, Case{1000, 1}}) {
    EXPECT_EQ(section.GetMaxIndexLessThan(c.value, true), c.index) << c.value;
  }
  // When no entry is low enough the value search answers 0, where the index search answers -1.
  EXPECT_EQ(section.GetMaxLessThan(5, true), 0.0);
  P::Data_AF_Event_Log::Section<int32_t> empty;
  EXPECT_EQ(empty.GetMaxIndexLessThan(3, true), -1);
}

TEST_F(AttributionMilestonesTest, TheEventNameTableHoldsItsEightySixNames) {
  EXPECT_EQ(P::EventLog::All.size(), 86u);
  EXPECT_EQ(P::EventLog::EVENT_APP_START, "App_Start");
  EXPECT_EQ(P::EventLog::PUSH_CLICK_LOG, "push_click_log");
  EXPECT_EQ(P::EventLog::CASHMINE_MAIN_CLOSE_EMPTY_PICKAXE, "");
  EXPECT_EQ(P::EventLog::MONEYSHORTAGE_PURCHASE, "moneyshortage_purchase");
  const std::set<std::string_view> distinct(P::EventLog::All.begin(), P::EventLog::All.end());
  // At least 71 of the 86 entries must differ, which leaves room for up to 15 repeats.
  EXPECT_GT(distinct.size(), 70u) << "the one-word values repeat; the event names do not";
}

}  // namespace attribution_milestones_test
