/*
 * Exercises the record kinds both on their own and through a KVXStatistics, which owns its records
 * and updates them by lists of keys. Storage tests save one set into a dictionary, under
 * "KVXStat." plus the record's key, and load it into a second set built with the same keys. Other
 * tests cover merging with cloud data, rounding, copying between records and refused keys.
 */
#include "framework/services/statistics/kvx_statistics.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "framework/core/storage/kvx_dictionary_storage.h"

namespace {

using namespace KVX::Statistics;

// Builds new records on every call, since KVXStatistics takes ownership of them. Saving and
// loading sets must have matching keys, and both get them here.
std::vector<std::unique_ptr<KVXRecord>> Records() {
  std::vector<std::unique_ptr<KVXRecord>> records;
  records.push_back(std::make_unique<KVXCumulativeIntRecord>("games"));
  records.push_back(std::make_unique<KVXMaximumIntRecord>("best"));
  records.push_back(std::make_unique<KVXMinimumIntRecord>("fastest"));
  records.push_back(std::make_unique<KVXAverageRecord>("average"));
  records.push_back(std::make_unique<KVXIntRecord>("streak"));
  records.push_back(std::make_unique<KVXRecentValuesRecord>("recent", 3));
  return records;
}

TEST(KVXStatisticsTest, AnUnsetMaximumSavesItsSentinelAndStaysUnsetAfterLoading) {
  KVXStatistics stats(Records());
  auto* best = stats.GetRecord<KVXMaximumIntRecord>("best");
  EXPECT_EQ(best->value(), 0);
  EXPECT_FALSE(best->hasValidData());
  KVX::KVXDictionaryStorage storage;
  stats.SaveMyData(&storage);
  // An unset maximum reads as 0 but is saved as the smallest int32. A saved 0 would come back as a
  // real best value.
  EXPECT_EQ(storage.GetInt("KVXStat.best", 0), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(storage.HasKey("KVXStat.averageSum")) << "an average without data writes nothing";

  KVXStatistics loaded(Records());
  loaded.LoadMyData(&storage);
  EXPECT_FALSE(loaded.GetRecord<KVXMaximumIntRecord>("best")->hasValidData());
}

TEST(KVXStatisticsTest, BestValuesAreReportedOnlyWhenTheyImprove) {
  KVXStatistics stats(Records());
  // Results follow the order of the keys. The first value improves both records, as neither holds
  // one; the 3 after it is below 5 and improves only the minimum.
  EXPECT_EQ(stats.UpdateMinMaxRecord(5, {"best", "fastest"}), (std::vector<bool>{true, true}));
  EXPECT_EQ(stats.UpdateMinMaxRecord(3, {"best", "fastest"}), (std::vector<bool>{false, true}));
  EXPECT_EQ(stats.GetRecord<KVXMaximumIntRecord>("best")->value(), 5);
  EXPECT_EQ(stats.GetRecord<KVXMinimumIntRecord>("fastest")->value(), 3);
  // A key of another kind is skipped and leaves its entry false or 0.
  EXPECT_EQ(stats.UpdateMinMaxRecord(9, {"games", "best"}), (std::vector<bool>{false, true}));
  // The 9 above skipped "games", so its total is 0 + 2 = 2. A key of the wrong kind yields a
  // default, while an unknown key throws.
  EXPECT_EQ(stats.UpdateCumulativeRecord(2, {"games", "best"}), (std::vector<int32_t>{2, 0}));
  EXPECT_THROW(stats.UpdateCumulativeRecord(1, {"missing"}), rt::KeyNotFoundException);
}

TEST(KVXStatisticsTest, BestValuesCombineOnlyWithARecordThatHoldsOne) {
  KVXMinimumIntRecord fastest("fastest");
  KVXMaximumIntRecord best("best");
  // Values that a 0 would beat: 0 is below 42 for the minimum and above -7 for the maximum. If an
  // unset record's 0 were taken as data, both would change.
  fastest.Update(42);
  best.Update(-7);
  // Records without a value read 0: combining with them changes nothing.
  fastest.Combine(KVXMinimumIntRecord("other"));
  best.Combine(KVXMaximumIntRecord("other"));
  EXPECT_EQ(fastest.value(), 42);
  EXPECT_EQ(best.value(), -7);
  KVXMinimumIntRecord unset("unset");
  unset.Combine(KVXMinimumIntRecord("other"));
  EXPECT_FALSE(unset.hasValidData());
  KVXMinimumIntRecord quicker("quicker");
  quicker.Update(30);
  fastest.Combine(quicker);
  EXPECT_EQ(fastest.value(), 30);
}

TEST(KVXStatisticsTest, EveryRecordComesBackFromStorage) {
  KVXStatistics stats(Records());
  stats.UpdateCumulativeRecord(4, {"games"});
  stats.UpdateMinMaxRecord(17, {"best", "fastest"});
  // 7 and 8 are stored as a sum of 15 and a count of 2, not as the average, so 7.5 comes back
  // exactly and later values can still be added.
  stats.UpdateAverageRecord(7, {"average"});
  stats.UpdateAverageRecord(8, {"average"});
  stats.UpdateIntRecord(-3, {"streak"});
  stats.UpdateRecentValuesRecord(6, {"recent"});
  stats.UpdateRecentValuesRecord(1, {"recent"});
  KVX::KVXDictionaryStorage storage;
  stats.SaveMyData(&storage);
  EXPECT_EQ(storage.GetLong("KVXStat.averageSum", 0), 15);
  EXPECT_EQ(storage.GetInt("KVXStat.averageCount", 0), 2);
  EXPECT_EQ(storage.GetInt("KVXStat.recentVALUES0", 0), 6);

  KVXStatistics loaded(Records());
  loaded.LoadMyData(&storage);
  EXPECT_EQ(loaded.GetRecord<KVXCumulativeIntRecord>("games")->value(), 4);
  EXPECT_EQ(loaded.GetRecord<KVXMaximumIntRecord>("best")->value(), 17);
  EXPECT_EQ(loaded.GetRecord<KVXMinimumIntRecord>("fastest")->value(), 17);
  EXPECT_FLOAT_EQ(loaded.GetRecord<KVXAverageRecord>("average")->value(), 7.5f);
  EXPECT_EQ(loaded.GetRecord<KVXIntRecord>("streak")->value(), -3);
  EXPECT_EQ(loaded.GetRecord<KVXRecentValuesRecord>("recent")->values(),
            (std::vector<int32_t>{6, 1}));
}

TEST(KVXStatisticsTest, CumulativeRecordsMergeWithoutCountingTheOtherDeviceTwice) {
  struct Case {
    int32_t local, cloud, previous, expected;
  };
  // The expected values are the largest of local, cloud and local + cloud - previous. 10, 14, 12
  // gives 14, as the sum is only 12; 20, 14, 12 gives 22, adding the cloud's gain of 2; 20, 9, 12
  // stays at 20, because a cloud behind its previous value takes nothing away.
  for (const Case& c : {Case{10, 14, 12, 14}, Case{20, 14, 12, 22}, Case{20, 9, 12, 20}}) {
    KVXStatistics stats(Records());
    stats.UpdateCumulativeRecord(c.local, {"games"});
    KVX::KVXDictionaryStorage cloud, previous;
    cloud.SetInt("KVXStat.games", c.cloud);
    previous.SetInt("KVXStat.games", c.previous);
    stats.MergeNewDataFromCloud(&cloud, &previous);
    EXPECT_EQ(stats.GetRecord<KVXCumulativeIntRecord>("games")->value(), c.expected) << c.local;
  }
}

TEST(KVXStatisticsTest, AveragesShowTwoDecimalsAndRoundHalvesToEven) {
  struct Case {
    int64_t sum;
    int32_t count;
    const char* text;
    int32_t rounded;
  };
  // 3.5 becomes 4 under either rule for halves; 2.5 becoming 2 is what shows rounding to even. The
  // last case has no values and must give 0 without dividing by the count.
  for (const Case& c : {Case{7, 2, "3.50", 4}, Case{5, 2, "2.50", 2}, Case{0, 0, "0.00", 0}}) {
    KVXAverageRecord average("a");
    average.Combine(c.sum, c.count);
    EXPECT_EQ(average.ValueString(*rt::Culture::Get("en-US")), c.text) << c.sum;
    EXPECT_EQ(average.intValue(), c.rounded) << c.sum;
  }
}

TEST(KVXStatisticsTest, RecentValuesKeepTheNewestUpToTheirLimit) {
  KVXRecentValuesRecord recent("r", 3);
  int32_t last = 0;
  // Update returns the sum of the values still kept. With a limit of 3 the fourth value pushes out
  // the 1, leaving 2 + 3 + 4 = 9.
  for (int32_t v : {1, 2, 3, 4}) last = recent.Update(v);
  EXPECT_EQ(last, 9);
  EXPECT_EQ(recent.values(), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(recent.ValueString(rt::Culture::Invariant()), "2, 3, 4, ");

  // A limit of 0 keeps nothing, whatever the variable's name suggests: the sum stays 0 and the
  // list empty.
  KVXRecentValuesRecord unlimited("u", 0);
  EXPECT_EQ(unlimited.Update(5), 0);
  EXPECT_TRUE(unlimited.values().empty());
}

TEST(KVXStatisticsTest, CopyingFromAnUnknownKeyLogsAndChangesNothing) {
  KVXStatistics stats(Records());
  stats.UpdateCumulativeRecord(3, {"games"});
  eng::LogCapture log;
  stats.CopyRecord("nothing", "games");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "****** Failed to copy stat from [nothing] to [games]"));
  EXPECT_EQ(stats.GetRecord<KVXCumulativeIntRecord>("games")->value(), 3);
  stats.UpdateMinMaxRecord(8, {"best"});
  // Copying works across kinds: the maximum's 8 ends up in a plain int record.
  stats.CopyRecord("best", "streak");
  EXPECT_EQ(stats.GetRecord<KVXIntRecord>("streak")->value(), 8);
}

TEST(KVXStatisticsTest, ATakenKeyIsRefused) {
  std::vector<std::unique_ptr<KVXRecord>> records;
  records.push_back(std::make_unique<KVXIntRecord>("same"));
  records.push_back(std::make_unique<KVXCumulativeIntRecord>("same"));
  // The two records differ in kind but share a key, and the key alone decides. Lookups go by key,
  // so the constructor throws.
  EXPECT_THROW(KVXStatistics stats(std::move(records)), rt::ArgumentException);
}

}  // namespace
