/*
 * Runs the alarm container against a fixed server clock and the external link table against
 * hand-built dictionaries. An alarm goes in through Apply, is announced to the observers, waits
 * until the clock is past its start, and leaves through GetAvailableAlarm or SetUsedAlarmByType.
 * Both exits make the container remember the id, so the order of Apply, take and dismiss decides
 * what a later call can return. The link tests apply whole tables one after another and check that
 * nothing of the earlier table remains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/container_alarm_info.h"
#include "data/info/container_external_links.h"
#include "data/info/tests/heard_values.h"
#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using Shared::NoticeType;
using testing_info::Heard;
using testing_info::kServerNow;

// The default start lies 60 seconds before the fixed server time, so an alarm made without an
// offset is already due. The text is built from the id, so id 6 gives "alarm 6".
Shared::Alarm_Ingame Alarm(int64_t id, NoticeType type, double secondsFromNow = -60) {
  Shared::Alarm_Ingame alarm;
  alarm.id = id;
  alarm.alarmType = type;
  alarm.startTime = kServerNow.AddSeconds(secondsFromNow);
  alarm.text = "alarm " + std::to_string(id);
  return alarm;
}

// Maps no alarm to -1, an id no test uses, so an unexpected empty answer fails as a plain number
// mismatch instead of a null dereference.
int64_t IdOf(const AlarmRef& alarm) {
  return alarm ? alarm->id : -1;
}

class AlarmContainerTest : public ::testing::Test {
 protected:
  // The clock has to be installed before a test asks for a due alarm. Tests keep the handle and
  // move time by writing its now field.
  void SetUp() override { clock = testing_info::InstallClock(); }
  std::shared_ptr<testing_info::FixedServerClock> clock;
  Container_Alarm_Info alarms;
};

// The start must lie strictly in the past: an offset of 0 is not due, an offset of -1 is.
TEST_F(AlarmContainerTest, AnAlarmIsDueOnceTheServerClockIsPastItsStart) {
  struct Case {
    std::string name;
    double secondsFromNow;
    bool due;
  };
  const std::vector<Case> cases = {
      {"starting exactly now", 0, false},
      {"started a second ago", -1, true},
      {"starting in an hour", 3600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh container per case is needed because the cases reuse id 1, and an id handed out once
    // would be withheld in the next case.
    Container_Alarm_Info container;
    const std::vector<Shared::Alarm_Ingame> list = {
        Alarm(1, NoticeType::GAME_WIN, c.secondsFromNow)};
    EXPECT_EQ(Container_Alarm_Info::IsDateTime(list[0]), c.due);
    container.Apply(&list);
    EXPECT_EQ(IdOf(container.GetAvailableAlarm(NoticeType::GAME_WIN)), c.due ? 1 : -1);
    // The line above has already taken a due alarm out, so 0 remain; an alarm that is not due
    // stays held and counts 1.
    EXPECT_EQ(container.Count(), c.due ? 0 : 1);
  }
}

TEST_F(AlarmContainerTest, EachDueAlarmIsHandedOutOnce) {
  // The kinds are interleaved and id 4 starts 30 seconds ahead. Asking for GAME_WIN gives 1, then
  // 2 past the GAME_END alarm between them, then nothing while 4 is still waiting.
  const std::vector<Shared::Alarm_Ingame> list = {
      Alarm(1, NoticeType::GAME_WIN), Alarm(3, NoticeType::GAME_END),
      Alarm(2, NoticeType::GAME_WIN), Alarm(4, NoticeType::GAME_WIN, 30)};
  alarms.Apply(&list);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_WIN)), 1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_WIN)), 2);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_WIN)), -1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::VIP_TIER_UP)), -1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_END)), 3);
  // The alarm not yet due waits for the clock.
  clock->now = kServerNow.AddSeconds(31);
  // The clock now stands at 31 seconds, one past the start of id 4 at 30, so the strict comparison
  // lets it through.
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_WIN)), 4);
  EXPECT_EQ(alarms.Count(), 0);
}

TEST_F(AlarmContainerTest, AnAlarmSentAgainAfterItWasTakenIsHeldButNeverHandedOut) {
  const std::vector<Shared::Alarm_Ingame> list = {Alarm(7, NoticeType::GAME_1ST_WINNER)};
  alarms.Apply(&list);
  ASSERT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_1ST_WINNER)), 7);
  // Apply stores the alarm again although its id was taken, so Count rises to 1. The refusal
  // happens on the way out, in GetAvailableAlarm.
  alarms.Apply(&list);
  EXPECT_EQ(alarms.Count(), 1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::GAME_1ST_WINNER)), -1);
  // Dismissing the kind is what finally removes the held alarm that can no longer be handed out.
  alarms.SetUsedAlarmByType(NoticeType::GAME_1ST_WINNER);
  EXPECT_EQ(alarms.Count(), 0);
}

TEST_F(AlarmContainerTest, DismissingAKindRemovesItsAlarmsDueOrNot) {
  const std::vector<Shared::Alarm_Ingame> list = {Alarm(1, NoticeType::WITHDRAW_COMPLETE),
                                                  Alarm(2, NoticeType::WITHDRAW_COMPLETE, 600),
                                                  Alarm(3, NoticeType::VIP_TIER_UP)};
  alarms.Apply(&list);
  // Removes ids 1 and 2, although 2 starts only in 600 seconds, and leaves id 3 of the other kind.
  alarms.SetUsedAlarmByType(NoticeType::WITHDRAW_COMPLETE);
  EXPECT_EQ(alarms.Count(), 1);
  // An hour later id 2 would be due as well, so the empty answer below comes from the dismissal
  // and not from its start time.
  clock->now = kServerNow.AddHours(1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::WITHDRAW_COMPLETE)), -1);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::VIP_TIER_UP)), 3);
  // Dismissed ids sent again stay out of reach too.
  alarms.Apply(&list);
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::WITHDRAW_COMPLETE)), -1);
  // Id 3 was never dismissed but was handed out above, which blocks it in the same way.
  EXPECT_EQ(IdOf(alarms.GetAvailableAlarm(NoticeType::VIP_TIER_UP)), -1);
}

// Arrival is announced whether or not the alarm is due, as id 6 with its start 99 seconds ahead
// shows. A repeated list is announced again, and a null list announces nothing.
TEST_F(AlarmContainerTest, ObserversHearEveryAlarmThatArrives) {
  auto heard = std::make_shared<Heard<AlarmRef>>();
  alarms.AddObserver(heard);
  const std::vector<Shared::Alarm_Ingame> list = {Alarm(5, NoticeType::GAME_WIN),
                                                  Alarm(6, NoticeType::GAME_END, 99)};
  alarms.Apply(&list);
  alarms.Apply(&list);
  alarms.Apply(nullptr);
  std::vector<int64_t> told;
  for (const auto& alarm : heard->values) told.push_back(alarm->id);
  EXPECT_EQ(told, (std::vector<int64_t>{5, 6, 5, 6}));
  EXPECT_EQ(heard->values[1]->text, "alarm 6");
  alarms.RemoveObserver(heard);
  alarms.Apply(&list);
  // The count stays at the four values heard before the removal, although the list was applied
  // once more.
  EXPECT_EQ(heard->values.size(), 4u);
}

// A screen lets the alarms go (the client info manager reset) or takes the alarm while it is
// told of it.
TEST_F(AlarmContainerTest, ObserverLetsTheAlarmsGoOrTakesTheAlarmWhileTold) {
  struct Case {
    std::string name;
    bool destroy;
    // The number of alarms heard at which the owner is dropped; unused in the case that destroys
    // nothing.
    int dropAt;
  };
  const std::vector<Case> cases = {
      {"destroyed at the first alarm", true, 1},
      {"destroyed at the last alarm", true, 3},
      {"each alarm taken while told", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_Alarm_Info>();
    auto heard = std::make_shared<Heard<AlarmRef>>();
    auto after = std::make_shared<Heard<AlarmRef>>();
    std::vector<int64_t> taken;
    heard->onHeard = [&](const AlarmRef& alarm) {
      if (c.destroy) {
        if (static_cast<int>(heard->values.size()) == c.dropAt) owner.reset();
      } else {
        // Taking the alarm from inside its own announcement works only if it is stored before the
        // observers are told. All three alarms are due, so each call gets the one being announced.
        taken.push_back(IdOf(owner->GetAvailableAlarm(alarm->alarmType)));
      }
    };
    owner->AddObserver(heard);
    owner->AddObserver(after);
    const std::vector<Shared::Alarm_Ingame> list = {Alarm(1, NoticeType::GAME_WIN),
                                                    Alarm(2, NoticeType::GAME_END),
                                                    Alarm(3, NoticeType::GAME_WIN)};
    // The observer can reset owner while this call is still running, so Apply must not touch the
    // container once the announcement reports it gone.
    owner.get()->Apply(&list);
    EXPECT_EQ(owner == nullptr, c.destroy);
    if (c.destroy) {
      EXPECT_EQ(heard->values.size(), static_cast<std::size_t>(c.dropAt));
      // The second observer stands behind the one that drops the container, so it misses the alarm
      // of that moment: dropped at the third, it has heard two.
      EXPECT_EQ(after->values.size(), static_cast<std::size_t>(c.dropAt - 1));
    } else {
      EXPECT_EQ(taken, (std::vector<int64_t>{1, 2, 3}));
      // An alarm taken by the first observer is still announced to the second.
      EXPECT_EQ(after->values.size(), 3u);
      EXPECT_EQ(owner->Count(), 0);
    }
  }
}

rt::Dictionary<rt::NStr, rt::NStr> Links(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
  rt::Dictionary<rt::NStr, rt::NStr> links;
  for (const auto& [key, address] : pairs) links.Set(key, address);
  return links;
}

TEST(ExternalLinksTest, LinksAreAnsweredByKeyAndReplacedByEachTable) {
  Container_External_Links links;
  Shared::Links_External response;
  response.links = Links({{"facebook", "https://fb.example/game"},
                          {"policy", "https://example.com/privacy"},
                          {"discord", "https://discord.example/x"}});
  links.Apply(&response);

  // An empty address stands for a key that is not in the table, so one field drives both the Get
  // and the ContainsKey check. The upper-case key shows that lookup respects letter case.
  struct Case {
    std::string_view key;
    std::string address;
  };
  const std::vector<Case> cases = {
      {Container_External_Links::Facebook, "https://fb.example/game"},
      {Container_External_Links::PrivacyPolicy, "https://example.com/privacy"},
      {"discord", "https://discord.example/x"},
      {Container_External_Links::TermsOfService, ""},
      {Container_External_Links::Instagram, ""},
      {"FACEBOOK", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    EXPECT_EQ(links.Get(c.key), c.address);
    EXPECT_EQ(links.ContainsKey(c.key), !c.address.empty());
  }

  // Shares only the policy key with the first table. Its address must change, and the keys missing
  // here must vanish, since a table replaces and does not merge.
  const auto second =
      Links({{"policy", "https://example.com/privacy2"}, {"fb_messenger", "https://m.example"}});
  links.Apply(&second);
  EXPECT_FALSE(links.ContainsKey(Container_External_Links::Facebook));
  EXPECT_EQ(links.Get(Container_External_Links::Facebook), "");
  EXPECT_EQ(links.Get(Container_External_Links::PrivacyPolicy), "https://example.com/privacy2");
  EXPECT_EQ(links.Get(Container_External_Links::Messenger), "https://m.example");

  // The cast picks the dictionary overload, because a bare nullptr would also fit the one taking
  // the response. A null table empties the container.
  links.Apply(static_cast<const rt::Dictionary<rt::NStr, rt::NStr>*>(nullptr));
  EXPECT_FALSE(links.ContainsKey(Container_External_Links::PrivacyPolicy));
  // Filled again so that Clear has something to remove.
  links.Apply(&second);
  links.Clear();
  EXPECT_EQ(links.Get(Container_External_Links::Messenger), "");
}

}  // namespace
}  // namespace Corvel::Data
