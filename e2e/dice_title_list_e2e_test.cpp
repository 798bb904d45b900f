// The five-dice app's title list in the running client (CORVEL_DICE_AUTOPLAY=titles): on the
// results screen, once the progression bar has faded in and may be used, the player's touch on
// the bar's title line opens the title list over the screen: the titles of the shipped title
// table up to the first one not reached, in the table's order, the one the player wears checked,
// new ones badged, the first one not reached masked with its level and taking no touch. The dice
// app offers no choice of title form, so the list shows no gender tabs. A touch on the darkening
// below the list closes it, and the results' Next goes on to the match's one game end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_title_list_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::ReadText;
using e2e::Tail;

class DiceTitleListE2eTest : public e2e::ClientRunTest {
 protected:
  DiceTitleListE2eTest() {
    UseDiceGame();
    setenv("CORVEL_DICE_AUTOPLAY", "titles", 1);
  }
  ~DiceTitleListE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  ClientRun PlayMatch() {
    StartStandin({"--scenario", "dice-game"});
    return RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap",
                      "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
                      "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"});
  }

  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // The position of the first line of the picture holding the text, or npos.
  static std::size_t PictureLine(const std::vector<std::string>& picture, const std::string& text) {
    for (std::size_t i = 0; i < picture.size(); ++i) {
      if (picture[i].find(text) != std::string::npos) return i;
    }
    return std::string::npos;
  }
  // The position of the first line of the log that begins with the text, or npos.
  static std::size_t LineAt(const ClientRun& run, const std::string& text) {
    const auto lines = Lines(run.log);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) return i;
    }
    return std::string::npos;
  }
  // The list's rows as the player saw them, top first, each without its "row N " lead.
  static std::vector<std::string> Rows(const ClientRun& run) {
    std::vector<std::string> rows;
    const std::string lead = "autoplay: dice title list row ";
    for (const std::string& line : Lines(run.log)) {
      if (line.rfind(lead, 0) != 0) continue;
      const std::size_t space = line.find(' ', lead.size());
      rows.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    return rows;
  }
  std::size_t GameEnds() const {
    const auto calls = Calls();
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& c) {
      return Method(c) == "/ILobbyService/GameEnd";
    }));
  }
  // The open list's picture shows no gender tab: no tab by name, no caption of either form.
  static void ExpectNoGenderTabs(const std::vector<std::string>& picture) {
    for (const char* tab : {"[TabFemale", "[TabMale", "\"Female\"", "\"Male\""})
      EXPECT_FALSE(Shows(picture, tab)) << tab << "\n" << Joined(picture);
  }
};

// A new player's first won match: level 1, wearing the table's first title without having
// picked one. The list holds that title, checked, and the level-5 title masked as its teaser.
TEST_F(DiceTitleListE2eTest, TheResultsBarsTitleLineOpensTheTitleListAndTheDarkeningClosesIt) {
  const ClientRun run = PlayMatch();
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);

  const std::size_t tapped = LineAt(run, "autoplay: dice taps the progression bar's title line");
  const std::size_t darkened =
      LineAt(run, "autoplay: dice taps the darkening below the title list");
  const std::size_t closed = LineAt(run, "autoplay: dice title list closed");
  const std::size_t next = LineAt(run, "autoplay: dice taps the results next");
  ASSERT_NE(tapped, std::string::npos) << "the bar's title line was used\n" << Tail(run.log, 8000);
  ASSERT_NE(darkened, std::string::npos) << "the list opened\n" << Tail(run.log, 8000);
  ASSERT_NE(closed, std::string::npos) << "the darkening closed the list\n" << Tail(run.log, 8000);
  ASSERT_NE(next, std::string::npos);
  EXPECT_LT(tapped, darkened);
  EXPECT_LT(darkened, closed);
  EXPECT_LT(closed, next) << "the results went on once the list had gone";

  EXPECT_EQ(Rows(run), (std::vector<std::string>{"\"Rookie Roller Boy\" checked",
                                                 "\"?????? ????\" \"LVL 5\" off"}))
      << "the title worn checked, the level-5 title (\"Roller King\") masked";

  const auto list = Picture(run.log, "dice title list");
  ASSERT_FALSE(list.empty()) << Tail(run.log, 8000);
  const std::size_t bar = PictureLine(list, "[TitlesButton]");
  const std::size_t first = PictureLine(list, "[TitleCell(Clone)] \"Rookie Roller Boy\"");
  const std::size_t teaser = PictureLine(list, "[TitleCell(Clone) off] \"?????? ????\" \"LVL 5\"");
  ASSERT_NE(bar, std::string::npos) << Joined(list);
  ASSERT_NE(first, std::string::npos) << Joined(list);
  ASSERT_NE(teaser, std::string::npos) << Joined(list);
  EXPECT_LT(first, teaser) << Joined(list);
  EXPECT_TRUE(Shows(list, "[TitlesDarkening]")) << Joined(list);
  EXPECT_TRUE(Shows(list, "\"LVL 1\"")) << "the bar over the list\n" << Joined(list);
  EXPECT_FALSE(Shows(list, "Roller King")) << "a title not reached shows masked\n" << Joined(list);
  ExpectNoGenderTabs(list);

  const auto after = Picture(run.log, "dice title list closed");
  ASSERT_FALSE(after.empty()) << Tail(run.log, 8000);
  EXPECT_FALSE(Shows(after, "TitleCell")) << Joined(after);
  EXPECT_FALSE(Shows(after, "[TitlesDarkening]")) << Joined(after);
  EXPECT_TRUE(Shows(after, "[TitlesButton]")) << "the bar stays\n" << Joined(after);
  EXPECT_TRUE(Shows(after, "[Next] \"Next\"")) << Joined(after);
  EXPECT_EQ(GameEnds(), 1u) << "one game end for the match";
}

// A won match that lands on level 12: the list holds the first three titles of the table in its
// order (the first still worn, the two reached in this match badged new) and the level-20 title
// masked as the teaser; the ones after it are not listed.
TEST_F(DiceTitleListE2eTest, AtLevelTwelveTheListHoldsTheTitlesReachedInOrderAndTheNextMasked) {
  LevelsUpTo(12);
  const ClientRun run = PlayMatch();
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const auto levelUp = Picture(run.log, "dice level up");
  EXPECT_TRUE(Shows(levelUp, "\"You've reached level 12!\"")) << Joined(levelUp);

  EXPECT_EQ(Rows(run),
            (std::vector<std::string>{"\"Rookie Roller Boy\" checked", "\"Roller King\" new",
                                      "\"Shaker\" new", "\"??????????\" \"LVL 20\" off"}))
      << "\"Strategist\" masked; \"Dice Duke\" and \"Legendary Lord\" not listed";

  const auto list = Picture(run.log, "dice title list");
  ASSERT_FALSE(list.empty()) << Tail(run.log, 8000);
  std::vector<std::size_t> at;
  for (const char* row :
       {"[TitleCell(Clone)] \"Rookie Roller Boy\"", "[TitleCell(Clone)] \"Roller King\"",
        "[TitleCell(Clone)] \"Shaker\"", "[TitleCell(Clone) off] \"??????????\" \"LVL 20\""}) {
    at.push_back(PictureLine(list, row));
    EXPECT_NE(at.back(), std::string::npos) << row << "\n" << Joined(list);
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << Joined(list);
  EXPECT_TRUE(Shows(list, "\"LVL 12\"")) << "the bar over the list\n" << Joined(list);
  for (const char* unlisted : {"Strategist", "Dice Duke", "Legendary Lord", "\"LVL 35\""})
    EXPECT_FALSE(Shows(list, unlisted)) << unlisted << "\n" << Joined(list);
  ExpectNoGenderTabs(list);

  const auto after = Picture(run.log, "dice title list closed");
  ASSERT_FALSE(after.empty()) << Tail(run.log, 8000);
  EXPECT_FALSE(Shows(after, "TitleCell")) << Joined(after);
  EXPECT_EQ(GameEnds(), 1u) << "one game end for the match";
}

}  // namespace dice_title_list_e2e_test
