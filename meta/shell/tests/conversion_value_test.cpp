/*
 * Runs the conversion-value table through logging, adding values and a save and load round trip.
 * LogEvent answers with a milestone's event name, or with an empty optional when the value is not
 * a milestone or was already logged. Logged values travel through a KVXDictionaryStorage as one
 * space-separated string per event. The last test reads those strings, loads them into a second
 * table, then overwrites one by hand to see how odd text is parsed.
 */
#include "meta/shell/analytics/analytics_zvm_conversion_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/storage/kvx_dictionary_storage.h"

namespace conversion_value_test {

using ZVM::Shell::Analytics_ZVM_Conversion_Value;
using T = ZVM::Shell::ZVMEvent_ConversionType;

TEST(ConversionValueTest, LogsEachMilestoneOnceWithItsEventName) {
  struct Case {
    T type;
    int32_t value;
    std::optional<std::string> name;  // none: not a milestone
  };
  const std::vector<Case> cases = {
      {T::GoalCompleted, 3, "goal_completed_3"},
      {T::GamesDealt, 12, "games_dealt_12"},
      {T::GamesDealt, 11, std::nullopt},
      {T::InterstitialImpression, 20, "imp_20"},
      {T::PaidInterstitialAndRVImpression, 1, "paid_imp_1"},
      {T::EventsBadgeEarned, 30, "badge_collected_30"},
      {T::EventsBadgeEarned, 31, std::nullopt},
      {T::LevelUp, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    // A new table for each case, because a value logged by one case would otherwise silence a
    // later one.
    Analytics_ZVM_Conversion_Value table;
    SCOPED_TRACE(c.value);
    EXPECT_EQ(table.LogEvent(c.type, c.value), c.name);
    EXPECT_EQ(table.LogEvent(c.type, c.value), std::nullopt);  // once per install
  }
}

TEST(ConversionValueTest, AddedImpressionValueIsAMilestoneOfBothImpressionEvents) {
  Analytics_ZVM_Conversion_Value table;
  // 22 is passed twice but ends up once in the list, and although it is added through
  // InterstitialImpression alone, the paid event accepts it too.
  table.AddValuesToEvent(T::InterstitialImpression, {22, 22, 5});
  EXPECT_EQ(table.GetEvent(T::InterstitialImpression)->values->size(), 21u);
  EXPECT_EQ(table.LogEvent(T::PaidInterstitialAndRVImpression, 22), "paid_imp_22");
  // Logging 22 as a paid impression does not use it up here: each event keeps its own logged
  // values.
  EXPECT_EQ(table.LogEvent(T::InterstitialImpression, 22), "imp_22");
  // A name given as the third argument is returned as it stands, in place of the built form imp_7.
  EXPECT_EQ(table.LogEvent(T::InterstitialImpression, 7, std::string("custom")), "custom");
}

TEST(ConversionValueTest, LoggedValuesSurviveSaveAndStrayTextLoadsAsZero) {
  KVX::KVXDictionaryStorage store;
  {
    Analytics_ZVM_Conversion_Value table;
    table.LogEvent(T::GamesDealt, 14);
    table.LogEvent(T::GamesDealt, 3);
    table.LogEvent(T::GoalCompleted, 3);
    table.LogEvent(T::GoalCompleted, 3);
    // Neither the repeated 3 nor 11 leaves a trace in the saved string, which is just "3 ".
    table.LogEvent(T::GoalCompleted, 11);
    table.SaveMyData(&store);
  }
  EXPECT_EQ(store.GetString("CVA_GoalCompleted_LoggedValues").Value(), "3 ");
  // Values are saved in the order they were logged, not sorted, each followed by a space. The keys
  // are case-sensitive, with a small g here.
  EXPECT_EQ(store.GetString("CVA_gamesDealt_LoggedValues").Value(), "14 3 ");
  EXPECT_EQ(store.GetString("CVA_LevelUp_LoggedValues").Value(), "");
  Analytics_ZVM_Conversion_Value reloaded;
  reloaded.LoadMyData(&store);
  EXPECT_EQ(reloaded.LogEvent(T::GamesDealt, 14), std::nullopt);
  EXPECT_EQ(reloaded.LogEvent(T::GamesDealt, 4), "games_dealt_4");

  store.SetString("CVA_GoalCompleted_LoggedValues", "  2   x 5 ");
  Analytics_ZVM_Conversion_Value stray;
  stray.LoadMyData(&store);
  // Runs of spaces give no empty pieces, so the text yields three values: 2, then 0 for the x,
  // then 5.
  EXPECT_EQ(stray.GetEvent(T::GoalCompleted)->loggedValues.items(),
            (std::vector<int32_t>{2, 0, 5}));
  // Only spaces separate values: a tab is part of a piece that does not parse.
  store.SetString("CVA_GoalCompleted_LoggedValues", "4\t6 ");
  stray.LoadMyData(&store);
  // Loading replaces what the table held: the earlier 2, 0, 5 are gone, not extended.
  EXPECT_EQ(stray.GetEvent(T::GoalCompleted)->loggedValues.items(), (std::vector<int32_t>{0}));
}

}  // namespace conversion_value_test
