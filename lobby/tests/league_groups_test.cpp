// The league list's groups as shown: spin-and-go and rumble leagues moved into the free
// group, the free roll while it is playable, the versus group's reached leagues first.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/client/info_user_local.h"
#include "data/info/league_info.h"
#include "lobby/league_ui_lobby.h"

namespace league_groups_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
using Corvel::Data::Info_User_Local;
using Corvel::Data::LeagueGroup;
using Ref = std::shared_ptr<Corvel::Data::LeagueInfo>;

// Builds league records for the tests and remembers each league's name by id, so that Show can
// print whole groups as one line of text. Ids must differ within one instance: a second Make with
// the same id replaces the earlier name, and both leagues would then print alike.
struct Leagues {
  std::map<int32_t, std::string> names;
  Ref Make(const std::string& name, int32_t id, LeagueGroup group,
           S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC, int32_t unlock = 0,
           int32_t freePlays = 0) {
    auto record = rt::New<S::League>();
    record->Id = id;
    record->Category = category;
    record->UnlockLevel = unlock;
    // Only a free roll record carries play information; for other categories freePlays is ignored.
    if (category == S::LEAGUE_CATEGORY::FREE_ROLL) {
      record->Info_Free_Roll = rt::New<S::Info_Free_Roll>();
      record->Info_Free_Roll->enablePlayCount = freePlays;
    }
    auto league = Corvel::Data::LeagueInfo::Create(
        record, rt::DateTime(2026, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
    // The group is set after Create, so a test can put a league of one category into whichever
    // group it needs.
    league->Group = group;
    names[id] = name;
    return league;
  }
  // Prints each group as its key, a colon, the names joined by commas and a closing space, such as
  // "Free:A,B ". A group left empty would still print its key, so comparing the text also catches
  // an empty group that should have been dropped.
  std::string Show(const std::vector<L::LeagueGroupEntry>& groups) {
    std::string text;
    for (const auto& group : groups) {
      text += rt::ToString(group.Key) + ":";
      for (size_t i = 0; i < group.Leagues.size(); ++i)
        text += (i ? "," : "") + names[group.Leagues[i]->Id()];
      text += " ";
    }
    return text;
  }
};

TEST(LeagueGroupsTest, RumbleAndSpinLeaguesJoinTheFreeGroupByTheFreeRollsState) {
  struct Case {
    const char* name;
    int32_t freePlays;
    bool withR5;
    const char* shown;
  };
  // While the free roll has a play left, R1 and S go in just ahead of it and R5 is left out:
  // A,FR,B becomes A,R1,S,FR,B. At 0 plays the free roll itself disappears, R5 takes the front,
  // and R1 and S follow A. Without R5, R1 takes the front instead. R10 joins the end of the versus
  // group in all three cases.
  const Case cases[] = {
      {"free roll playable", 1, true, "Free:A,R1,S,FR,B Versus:V1,R10 "},
      {"free roll used up", 0, true, "Free:R5,A,R1,S,B Versus:V1,R10 "},
      {"used up without the five-dollar league", 0, false, "Free:R1,A,S,B Versus:V1,R10 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh instance for each case, since the cases reuse the same ids.
    Leagues l;
    std::vector<Ref> rumble = {
        l.Make("R1", Info_User_Local::RozedRumbleOneDollars, LeagueGroup::Rumble)};
    if (c.withR5)
      rumble.push_back(l.Make("R5", Info_User_Local::RozedRumbleFiveDollars, LeagueGroup::Rumble));
    rumble.push_back(l.Make("R10", Info_User_Local::RozedRumbleTenDollars, LeagueGroup::Rumble));
    const std::vector<L::LeagueGroupEntry> groups = {
        {LeagueGroup::Free,
         {l.Make("A", 1, LeagueGroup::Free),
          l.Make("FR", 2, LeagueGroup::Free, S::LEAGUE_CATEGORY::FREE_ROLL, 0, c.freePlays),
          l.Make("B", 3, LeagueGroup::Free)}},
        {LeagueGroup::SpinGo, {l.Make("S", 4, LeagueGroup::SpinGo, S::LEAGUE_CATEGORY::SPIN_N_GO)}},
        {LeagueGroup::Versus, {l.Make("V1", 5, LeagueGroup::Versus)}},
        {LeagueGroup::Rumble, rumble},
        {LeagueGroup::Practice, {l.Make("P", 6, LeagueGroup::Practice)}},
        {LeagueGroup::Friends, {l.Make("F", 7, LeagueGroup::Friends)}},
        {LeagueGroup::Event, {l.Make("E", 8, LeagueGroup::Event)}},
    };
    const auto shown = L::League_UI_Lobby::TransferGroupElementsWithPosition(&groups, 1, 0, 1, 10);
    // The result is optional, so it is checked before it is dereferenced; a failure here ends the
    // whole test, later cases included.
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(l.Show(*shown), c.shown)
        << "an emptied rumble group and the other groups are not shown";
  }
}

// The unlock levels are 20, 0, 30 and 5 in list order. The leagues at 0 and 5 count as reached and
// move to the front, and those at 20 and 30 follow. Within each half the earlier league stays
// ahead: low1 before low2, high before higher.
TEST(LeagueGroupsTest, VersusListsTheReachedLeaguesFirstInListOrder) {
  Leagues l;
  const std::vector<L::LeagueGroupEntry> groups = {
      {LeagueGroup::Free, {l.Make("A", 1, LeagueGroup::Free)}},
      {LeagueGroup::Versus,
       {l.Make("high", 2, LeagueGroup::Versus, S::LEAGUE_CATEGORY::BASIC, 20),
        l.Make("low1", 3, LeagueGroup::Versus),
        l.Make("higher", 4, LeagueGroup::Versus, S::LEAGUE_CATEGORY::BASIC, 30),
        l.Make("low2", 5, LeagueGroup::Versus, S::LEAGUE_CATEGORY::BASIC, 5)}},
  };
  const auto shown = L::League_UI_Lobby::TransferGroupElementsWithPosition(&groups, 1, 0, 1, 10);
  EXPECT_EQ(l.Show(*shown), "Free:A Versus:low1,low2,high,higher ");
}

TEST(LeagueGroupsTest, FewGroupsOrBadIndexes) {
  Leagues l;
  // A null list gives an empty optional rather than an exception.
  EXPECT_FALSE(
      L::League_UI_Lobby::TransferGroupElementsWithPosition(nullptr, 1, 0, 1, 1).has_value());
  // A single group comes back as it is, even Practice, which is dropped from the two-group list
  // below.
  const std::vector<L::LeagueGroupEntry> one = {
      {LeagueGroup::Practice, {l.Make("P", 1, LeagueGroup::Practice)}}};
  EXPECT_EQ(l.Show(*L::League_UI_Lobby::TransferGroupElementsWithPosition(&one, 1, 0, 1, 1)),
            "Practice:P ");
  const std::vector<L::LeagueGroupEntry> two = {
      {LeagueGroup::Free, {l.Make("A", 2, LeagueGroup::Free)}},
      {LeagueGroup::Practice, {l.Make("P", 1, LeagueGroup::Practice)}}};
  // Only the second argument differs from the accepted call that follows, so it is the 2, one past
  // the last index of a two-entry list, that is refused.
  EXPECT_THROW(L::League_UI_Lobby::TransferGroupElementsWithPosition(&two, 2, 0, 1, 1),
               std::invalid_argument);
  EXPECT_EQ(l.Show(*L::League_UI_Lobby::TransferGroupElementsWithPosition(&two, 1, 0, 1, 1)),
            "Free:A ")
      << "no versus leagues: the empty group is not shown";
}

TEST(LeagueGroupsTest, ACategoryIsTitledAfterItsGroupOrTheFreeGroupsFirstLeague) {
  Leagues l;
  using C = L::Category_UI_Lobby_League;
  // The entry's key is Free, but its first league belongs to Rumble, and the title follows that
  // league.
  const L::LeagueGroupEntry rumbleLeads{
      LeagueGroup::Free,
      {l.Make("R1", Info_User_Local::RozedRumbleOneDollars, LeagueGroup::Rumble),
       l.Make("A", 1, LeagueGroup::Free)}};
  EXPECT_EQ(C::TitleKey(rumbleLeads), "lobby_league_group_rumble");
  EXPECT_EQ(C::TitleKey({LeagueGroup::Free, {l.Make("A", 1, LeagueGroup::Free)}}),
            "lobby_league_group_free");
  // The reverse case: the league's own group is Free, yet the title stays with the entry's key,
  // SpinGo.
  EXPECT_EQ(C::TitleKey({LeagueGroup::SpinGo, {l.Make("S", 4, LeagueGroup::Free)}}),
            "lobby_league_group_spingo")
      << "only the free group follows its first league";
  EXPECT_EQ(C::BannerTitleKey(LeagueGroup::Free), "GAME_Type_Title_01");
  EXPECT_EQ(C::BannerTitleKey(LeagueGroup::Versus), "GAME_Type_Title_02");
  // Spin-and-go has no banner title, but it still has a title icon.
  EXPECT_FALSE(C::ShowsBannerTitle(LeagueGroup::SpinGo));
  EXPECT_EQ(C::IconSpriteName(LeagueGroup::SpinGo), "League_Icon_TitleSpinGo");
}

}  // namespace league_groups_test
