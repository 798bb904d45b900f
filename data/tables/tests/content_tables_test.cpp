// The content tables: ceremony types, notification targets, delays and random choice,
// seasonal periods on the server clock, seasonal assets by pair key, and tutorial steps.
#include <map>

#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "foundation/util/foundation_ports.h"
#include "table_fixture.h"

namespace Corvel::Data {
namespace {

using table_fixture::TableTest;
using C = eCeremonyType;
using Group = Data_Local_Notification::eNotificationType;

class ContentTablesTest : public TableTest {};

// A server clock stopped at one instant, so that a test can stand exactly on the edge of a period.
// The second reading is a plain eight hours behind the first, with no daylight saving.
class FixedClock final : public Corvel::Util::IServerClock {
 public:
  explicit FixedClock(rt::DateTime now) : now_(now) {}
  rt::DateTime GetCurrentTime() override { return now_; }
  rt::DateTime GetCurrentTimePST() override { return now_.AddHours(-8); }

 private:
  rt::DateTime now_;
};

// Reduces a result to its indexes in list order, so that comparing vectors checks the order of the
// rows as well as which rows were chosen.
std::vector<int32_t> Indexes(const std::vector<std::shared_ptr<Data_Ceremony>>& list) {
  std::vector<int32_t> indexes;
  for (const auto& ceremony : list) indexes.push_back(ceremony->Index);
  return indexes;
}

TEST_F(ContentTablesTest, CeremoniesAreChosenByTypeFlags) {
  // Type is given both as a number and as a flag name, and both forms must load. Row 5 has no bit
  // set, row 6 has two (3 = 1 | 2), and row 7 spells as 2 what row 2 spells as "Emoji".
  WriteTable("Data_Ceremony.json", R"([
    {"Index":1,"Type":1}, {"Index":2,"Type":"Emoji"}, {"Index":3,"Type":4}, {"Index":4,"Type":8},
    {"Index":5,"Type":0}, {"Index":6,"Type":3}, {"Index":7,"Type":2}
  ])");
  Container_Ceremony_Data ceremonies;
  ceremonies.Load();
  struct Case {
    std::string label;
    std::vector<C> types;
    std::vector<int32_t> indexes;
  };
  // A row is chosen when a single asked value holds all the bits of its Type. Row 6 (3) is
  // therefore missing when Ceremony and Emoji are asked as two values, since neither 1 nor 2
  // covers 3, but it appears for the combined value 3. Row 5 (0) fits each asked value, yet an
  // empty request still returns nothing.
  const std::vector<Case> cases = {
      {"SpecialAll", {C::SpecialAll}, {2, 3, 4, 5, 7}},
      {"Ceremony", {C::Ceremony}, {1, 5}},
      {"Ceremony or Emoji", {C::Ceremony, C::Emoji}, {1, 2, 5, 7}},
      {"both flags at once", {C::Ceremony | C::Emoji}, {1, 2, 5, 6, 7}},
      {"none asked", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Indexes(ceremonies.GetData_Ceremony(c.types)), c.indexes);
  }
  // An index is kept if its row has the asked type. Otherwise the first row of that type takes its
  // place: row 1 is no Emoji, so row 2 is returned, and the unknown index 99 gives row 3.
  EXPECT_EQ(ceremonies.GetMigration(7, C::Emoji)->Index, 7);
  EXPECT_EQ(ceremonies.GetMigration(1, C::Emoji)->Index, 2);  // index of another type
  EXPECT_EQ(ceremonies.GetMigration(99, C::Special)->Index, 3);
}

TEST_F(ContentTablesTest, TargetGroupsAndIntervalsRead) {
  struct GroupCase {
    std::string groups;
    int32_t level;
    bool target;
  };
  // Two numbers form a range with both ends included: 10 and 20 pass, 9 and 21 do not. Empty text
  // lets both 0 and 999 through. A single number, three numbers or a part that is no number match
  // nothing, and "20,10" is not turned round, so 15 fails.
  const std::vector<GroupCase> groups = {
      {"10,20", 10, true}, {"10,20", 20, true}, {"10,20", 21, false}, {"10,20", 9, false},
      {"10", 10, false},   {"1,2,3", 2, false}, {"", 0, true},        {"", 999, true},
      {"x,20", 15, false}, {"10,y", 15, false}, {"20,10", 15, false}, {",", 0, false},
  };
  for (const GroupCase& c : groups) {
    SCOPED_TRACE(c.groups + " @ " + std::to_string(c.level));
    Data_Local_Notification entry;
    entry.TARGET_USER_GROUPS_ID = c.groups;
    EXPECT_EQ(entry.IsTargetGroup(c.level), c.target);
  }
  struct IntervalCase {
    std::string text;
    std::optional<int64_t> minutes;
  };
  // A bare number counts days, so "2" is 2880 minutes. "1.02:03" is one day, two hours and three
  // minutes: 1440 + 120 + 3 = 1563. An hour part of 25 is out of range and gives no value instead
  // of running over into the next day.
  const std::vector<IntervalCase> intervals = {
      {"01:30:00", 90},      {"2", 2 * 24 * 60}, {"1.02:03", 24 * 60 + 2 * 60 + 3}, {"00:45", 45},
      {"abc", std::nullopt}, {"", std::nullopt}, {"25:00", std::nullopt},
  };
  for (const IntervalCase& c : intervals) {
    SCOPED_TRACE(c.text);
    Data_Local_Notification entry;
    entry.IntervalTime = c.text;
    const std::optional<rt::TimeSpan> span = entry.GetIntervalTime();
    // Has to be an ASSERT: if a span came back where none is expected, the code below would
    // dereference an empty optional.
    ASSERT_EQ(span.has_value(), c.minutes.has_value());
    if (span) {
      EXPECT_DOUBLE_EQ(span->TotalMinutes(), static_cast<double>(*c.minutes));
    }
  }
}

TEST_F(ContentTablesTest, ARandomNotificationIsDrawnEvenlyAmongTheMatchingEntries) {
  // Rows 1, 2 and 3 are the ones that can be drawn for DailyBonus and "rOZED", as the code is
  // compared without regard to case. Row 4 has another code and row 5 another type. Row 2 (0 to 5)
  // matches while row 6 (1 to 5) does not, so the level in force during the draw is 0.
  WriteTable("Data_Local_Notification.json", R"([
    {"ID":1,"NotificationType":100000004,"Code":"Rozed"},
    {"ID":2,"NotificationType":"DailyBonus","Code":"ROZED","TARGET_USER_GROUPS_ID":"0,5"},
    {"ID":3,"NotificationType":100000004,"Code":"rozed"},
    {"ID":4,"NotificationType":100000004,"Code":"Solitaire"},
    {"ID":5,"NotificationType":100000005,"Code":"Rozed"},
    {"ID":6,"NotificationType":100000004,"Code":"Rozed","TARGET_USER_GROUPS_ID":"1,5"}
  ])");
  Container_Local_Notification notifications;
  notifications.Load();
  ASSERT_EQ(notifications.Count(), 6);
  // Rows 1 to 3 would match here, but nothing is drawn until the client info manager exists. This
  // check has to stay above the call to Instance().
  EXPECT_FALSE(notifications.GetRandomNotificationData(Group::DailyBonus, "Rozed"));

  // Called only to create the instance; the returned reference is not needed.
  Manager_Client_Info::Instance();
  std::map<int32_t, int> drawn;
  // An even draw gives each of the three rows about 1000 hits with a standard deviation near 26.
  // The margin of 200 is more than seven deviations, so chance will hardly break the test, while a
  // clearly uneven draw will.
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    const auto entry = notifications.GetRandomNotificationData(Group::DailyBonus, "rOZED");
    ASSERT_TRUE(entry);
    ++drawn[entry->ID];
  }
  // Checked before the loop, because drawn[id] would insert a missing id with a count of 0 and
  // change the size.
  EXPECT_EQ(drawn.size(), 3u);
  for (int32_t id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    EXPECT_GT(drawn[id], kDraws / 3 - 200);
    EXPECT_LT(drawn[id], kDraws / 3 + 200);
  }
  EXPECT_FALSE(notifications.GetRandomNotificationData(Group::Wallet, "Rozed"));
  // Row 5 is the one row of this type, so the random draw has a single possible result.
  EXPECT_EQ(notifications.GetRandomNotificationData(Group::TimeGift, "Rozed")->ID, 5);
}

TEST_F(ContentTablesTest, SeasonalPeriodsCompareTheShiftedServerTimeExclusively) {
  WriteTable("Data_Seasonal_Define.json", R"([
    {"Index":1,"SeasonalCode":"XMAS","UtcHourOffset":9,"StartDate":"2026-12-01T00:00:00","EndDate":"2026-12-30T19:00:00"},
    {"Index":2,"SeasonalCode":"XMAS","UtcHourOffset":0,"StartDate":"2026-12-01T00:00:00","EndDate":"2027-01-01T00:00:00"},
    {"Index":3,"SeasonalCode":"NEWYEAR","UtcHourOffset":-2,"StartDate":"2026-12-30T08:00:00","EndDate":"2027-01-02T00:00:00"},
    {"Index":4,"SeasonalCode":"SPRING","StartDate":"2027-03-01T00:00:00","EndDate":"2027-04-01T00:00:00"}
  ])");
  Container_Seasonal_Define_Data periods;
  periods.Load();
  // Two rows share the code XMAS, and the lookup by code returns the first of them. It is
  // case-sensitive.
  EXPECT_EQ(periods.GetDataByCode("XMAS")->Index, 1);
  EXPECT_FALSE(periods.GetDataByCode("xmas"));

  logs_.Clear();
  // With no clock set a period counts as inactive, and the failure shows up as one error line
  // instead of an exception. The doubled backslash makes the search look for a backslash followed
  // by n, not for a line break.
  EXPECT_FALSE(periods.GetData(2)->IsActivated());  // no server clock yet
  EXPECT_EQ(CountContaining("Data_Seasonal_Define Exception \\n"), 1u);
  EXPECT_EQ(logs_.Count(eng::LogLevel::Error), 1u);

  // 10:00 UTC: 19:00 in the zone of the first period, its end.
  Corvel::Util::FoundationPorts::SetServerClock(
      std::make_shared<FixedClock>(rt::DateTime(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc)));
  // The offset is added to server time before comparing. Row 1 gets 19:00, exactly its end, and
  // row 3 gets 08:00, exactly its start; both ends are exclusive, so neither is active. Row 2
  // stays at 10:00, inside its period, and row 4 does not begin until March 2027.
  const std::vector<std::pair<int32_t, bool>> cases = {
      {1, false}, {2, true}, {3, false}, {4, false}};
  for (const auto& [index, active] : cases) {
    SCOPED_TRACE(index);
    EXPECT_EQ(periods.GetData(index)->IsActivated(), active);
  }
  Corvel::Util::FoundationPorts::SetServerClock(
      std::make_shared<FixedClock>(rt::DateTime(2026, 12, 30, 10, 0, 1, rt::DateTimeKind::Utc)));
  // One second later the third period sees 08:00:01, just past its start, and becomes active.
  EXPECT_TRUE(periods.GetData(3)->IsActivated());
  periods.Unload();
  // Unloading has to empty the lookup by code too, not just the rows.
  EXPECT_FALSE(periods.GetDataByCode("XMAS"));
}

TEST_F(ContentTablesTest, SeasonalAssetsAreFoundByTheirPairKey) {
  WriteTable("Data_Seasonal_Asset.json", R"([
    {"SeasonalCode":"XMAS","UIKey":"Lobby_BG","PrefabKey":"snow"},
    {"SeasonalCode":"XMAS","UIKey":"Logo","Inactive":true},
    {"SeasonalCode":"SPRING","UIKey":"Lobby_BG","PrefabKey":"flowers"},
    {"SeasonalCode":"XMAS","UIKey":"Lobby_BG","PrefabKey":"second"}
  ])");
  Container_Seasonal_Asset_Data assets;
  assets.Load();
  // The fourth row repeats the pair XMAS and Lobby_BG. It is dropped with one error line, and
  // "snow" from the first row stays.
  EXPECT_EQ(assets.Count(), 3);
  EXPECT_EQ(assets.GetData({"XMAS", "Lobby_BG"})->PrefabKey, "snow");
  EXPECT_EQ(assets.GetData({"SPRING", "Lobby_BG"})->PrefabKey, "flowers");
  EXPECT_TRUE(assets.GetData({"XMAS", "Logo"})->Inactive);
  // The key is an ordered pair, so swapping its parts finds nothing.
  EXPECT_FALSE(assets.GetData({"Lobby_BG", "XMAS"}));
  EXPECT_EQ(CountContaining("Data_Seasonal_Asset, Exception ("), 1u);
}

TEST_F(ContentTablesTest, TutorialStepsAreNumberedPerRunAndACollisionIsDropped) {
  // Steps are counted from the order of the rows: the count goes up while Index stays the same and
  // restarts at 1 when it changes. The four rows get (1, 1), (1, 2), (2, 1) and again (1, 1), so
  // "again" collides with "first". The Step 9 in the file is overwritten.
  WriteTable("Data_Tutorial.json", R"([
    {"Index":1,"Step":9,"Command":"first"}, {"Index":1,"Command":"second"},
    {"Index":2,"Command":"other"}, {"Index":1,"Command":"again"}
  ])");
  Container_Tutorial_Data tutorials;
  tutorials.Load();
  EXPECT_EQ(tutorials.Count(), 3);
  struct Case {
    int32_t index;
    int32_t step;
    std::string command;
  };
  for (const Case& c : std::vector<Case>{{1, 1, "first"}, {1, 2, "second"}, {2, 1, "other"}}) {
    SCOPED_TRACE(c.command);
    const auto step = tutorials.GetData({c.index, c.step});
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Command, c.command);
    EXPECT_EQ(step->Step, c.step);
  }
  ASSERT_TRUE(tutorials.GetDataList(1));
  std::vector<std::string> commands;
  for (const auto& step : *tutorials.GetDataList(1)) commands.push_back(step->Command);
  // The list kept per index must leave out the dropped row as well, or it would disagree with the
  // lookup by pair.
  EXPECT_EQ(commands, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(tutorials.GetDataList(3));
  // Matches level, table name and key together, so that an unrelated error line cannot pass for
  // the collision.
  std::size_t collisions = 0;
  for (const eng::LogEntry& entry : logs_.Entries()) {
    if (entry.level == eng::LogLevel::Error &&
        entry.message.starts_with("Data_Tutorial, Exception (") &&
        entry.message.find("(1, 1)") != std::string::npos) {
      ++collisions;
    }
  }
  EXPECT_EQ(collisions, 1u);
  tutorials.Unload();
  EXPECT_FALSE(tutorials.GetDataList(1));
}

}  // namespace
}  // namespace Corvel::Data
