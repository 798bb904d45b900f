// The mini-games' road in the running client: the stand-in's minigames scenario lists the four
// mini-games in the lobby; the quest tab's strip opens the one tapped, the headless player
// (--autoplay) plays it to its result and claims the prize, and the stand-in received the prize
// call with its arguments while the top bar shows the prize landed. A prize call that fails, with
// a gRPC status or an error code the server refuses it with, shows its box and grants nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/error_code.h"

namespace {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;

// The prize claim's window, which opens only for a prize the server granted.
constexpr const char* kClaimName = "Popup_UI_MiniGame_Reward";

struct MiniGameRoad {
  const char* name;
  const char* icon;       // the strip's mark of the game, which a tap opens it with
  const char* component;  // the call that fetched the game's prizes (or started its play), with
                          // its arguments
  std::vector<std::string> components;
  const char* prize;      // the prize call, with its arguments (those that start so, for a
  std::string prizeArgs;  // prize the player's aim decides: "...[" ends such a start)
  const char* amount;     // the top bar's amount the prize raised: "Button_Gem" or "Button_Cash"
  const char* raised;     // and what it shows at the end
  const char* tickets;    // the top bar's tickets at the end
  bool claimed;           // the prize came through the claim popup (a bee cell's lands at once)
};

class MiniGamesRunTest : public e2e::ClientRunTest {
 protected:
  // The quest tab first: the strip's marks are tapped once the page holding them is shown.
  ClientRun Play(const char* icon) {
    return RunClient({"--settle", "--show", "--autoplay", "--tap", "Btn_Quest", "--tap", icon});
  }

  // No error line but a scripted failure's own.
  static void ExpectNoError(const std::string& log) {
    for (const std::string& line : Lines(log)) {
      if (line == kScriptedStatus) continue;
      EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    }
  }
  static constexpr const char* kScriptedStatus =
      "[error] Status(StatusCode=\"13\", Detail=\"scripted status\")";
};

class MiniGamesE2eTest : public MiniGamesRunTest,
                         public ::testing::WithParamInterface<MiniGameRoad> {};

TEST_P(MiniGamesE2eTest, TheMiniGameIsPlayedToItsPrizeWhichTheServerGrantsAndTheTopBarShows) {
  const MiniGameRoad& road = GetParam();
  StartStandin({"--scenario", "minigames"});
  const ClientRun run = Play(road.icon);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  // The strip's tap and the game's own sounds, texts and screens are all shipped.
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  EXPECT_NE(run.log.find(std::string("client: tap ") + road.icon + "\n"), std::string::npos);
  EXPECT_EQ(ArgsOf(road.component), road.components);
  const std::vector<std::string> prizes = ArgsOf(road.prize);
  ASSERT_EQ(prizes.size(), 1u) << Tail(run.log);
  if (road.prizeArgs.back() == '[') {
    // One prize index of the six on the rim, or 0 for none, per knife: three.
    ASSERT_EQ(prizes[0].rfind(road.prizeArgs, 0), 0u) << prizes[0];
    std::istringstream rest(prizes[0].substr(road.prizeArgs.size()));
    std::vector<int> won;
    for (int index; rest >> index;) {
      won.push_back(index);
      rest.ignore(2);
    }
    ASSERT_EQ(won.size(), 3u) << prizes[0];
    for (int index : won) EXPECT_TRUE(index >= 0 && index <= 6) << prizes[0];
  } else {
    EXPECT_EQ(prizes[0], road.prizeArgs);
  }
  EXPECT_EQ(run.log.find("autoplay: mini-game prize claimed\n") != std::string::npos, road.claimed)
      << Tail(run.log);

  // Both top bars, the game's and the lobby's, show the prize landed and the ticket spent.
  const auto picture = EndPicture(run.log);
  for (const char* bar : {"Top_UI_Mission_Menu(Clone)", "Top_Common_Menu(Clone)"}) {
    const std::string shown = WindowSection(picture, bar);
    EXPECT_NE(shown.find("[" + std::string(road.amount) + "] \"" + road.raised + "\""),
              std::string::npos)
        << bar << "\n"
        << Joined(picture);
    EXPECT_NE(shown.find(std::string("[Button_Ticket] \"") + road.tickets + "\""),
              std::string::npos)
        << bar << "\n"
        << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Road, MiniGamesE2eTest,
    ::testing::Values(
        // The nine cards at five tickets; the first card picked shows the drawn prize, 20 gems.
        MiniGameRoad{"LuckyCard",
                     "MiniGame_LUCKYCARD",
                     "/ILobbyService/GetMinigameComponentLuckyCard",
                     {"4"},
                     "/ILobbyService/MinigamePlayGacha_V2",
                     "[4, false]",
                     "Button_Gem",
                     "120",
                     "4",
                     true},
        // The three machines asked for in turn; all cost five tickets, so the roulette takes the
        // last of them, gold, and spins it for the drawn wedge, 20 gems.
        MiniGameRoad{"Roulette",
                     "MiniGame_ROULETTE",
                     "/ILobbyService/GetMinigameComponentRoulette",
                     {"1", "2", "3"},
                     "/ILobbyService/MinigamePlayGacha_V2",
                     "[3, false]",
                     "Button_Gem",
                     "120",
                     "4",
                     true},
        // The first stage's seven cells; the last one opened holds 0.50 cash, on the 1.00 held.
        MiniGameRoad{"Bumblebee",
                     "MiniGame_BUMBLEBEE",
                     "/ILobbyService/GetMinigameComponentBumbleBee",
                     {"6"},
                     "/ILobbyService/MinigamePlayBumbleBee_V2",
                     "[6, 1, 7, false]",
                     "Button_Cash",
                     "$1.50",
                     "4",
                     false},
        // Six prizes on the rim; the play started with one ticket (ticket number 42) and its
        // clear reports one prize index (or 0) per knife thrown, answered with 30 gems.
        MiniGameRoad{"FruitSlice",
                     "MiniGame_FRUITSLICE",
                     "/ILobbyService/MinigameStartFruitSlice_V2",
                     {"[5, false]"},
                     "/ILobbyService/MinigameClearFruitSlice",
                     "[5, 42, [",
                     "Button_Gem",
                     "130",
                     "4",
                     true}),
    [](const ::testing::TestParamInfo<MiniGameRoad>& info) {
      return std::string(info.param.name);
    });

// A spin whose prize call fails: the server answers it with an internal error (a gRPC status),
// or refuses it with an error code the roulette handles. The failure's box shows, with the code's
// own text for a refusal, and nothing is granted: no claim opens and both top bars keep the gems
// and tickets the server last gave.
struct FailedPrize {
  const char* name;
  const char* status;     // the prize call's scripted answer
  const char* errorCode;  // the error code it refuses with, or null for a gRPC status
  const char* box;        // the title key of the box the failure shows
};

void PrintTo(const FailedPrize& row, std::ostream* out) {
  *out << row.name;
}

class FailedPrizeE2eTest : public MiniGamesRunTest,
                           public ::testing::WithParamInterface<FailedPrize> {};

TEST_P(FailedPrizeE2eTest, AFailedPrizeCallShowsItsBoxAndGrantsNothing) {
  const FailedPrize& row = GetParam();
  StartStandin({"--scenario", "minigames", "--status",
                std::string("/ILobbyService/MinigamePlayGacha_V2=") + row.status});
  // The gRPC status the stand-in answers is the failure this road shows, and the client logs it.
  if (!row.errorCode)
    ExpectFaultLine(kScriptedStatus, "the prize call is answered with an internal-error status");
  std::vector<std::string> args{"--settle", "--show", "--autoplay"};
  // The network error box is closed, and the game's top bar takes touches again; the refusal's
  // box stays open, over the game, for the picture to show.
  if (!row.errorCode) args.insert(args.end(), {"--answer", std::string(row.box) + "=ok"});
  args.insert(args.end(), {"--tap", "Btn_Quest", "--tap", "MiniGame_ROULETTE"});
  const ClientRun run = RunClient(args);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/MinigamePlayGacha_V2"), std::vector<std::string>{"[3, false]"});
  EXPECT_NE(run.log.find(std::string("client: box \"") + row.box + "\""), std::string::npos)
      << Tail(run.log);
  EXPECT_EQ(run.log.find("autoplay: mini-game prize claimed"), std::string::npos);
  EXPECT_EQ(run.log.find(std::string(kClaimName) + "(Clone)] OnOpen"), std::string::npos);
  const auto picture = EndPicture(run.log);
  EXPECT_NE(WindowSection(picture, "Top_UI_Mission_Menu(Clone)").find("[Button_MiniGame_Back]"),
            std::string::npos)
      << Joined(picture);
  for (const char* bar : {"Top_UI_Mission_Menu(Clone)", "Top_Common_Menu(Clone)"}) {
    const std::string shown = WindowSection(picture, bar);
    EXPECT_NE(shown.find("[Button_Gem] \"100\""), std::string::npos) << bar << "\n"
                                                                     << Joined(picture);
    EXPECT_NE(shown.find("[Button_Ticket] \"5\""), std::string::npos) << bar << "\n" << shown;
  }
  if (row.errorCode) {
    // The error box of the code: the shipped title and the code's own shipped text, never the
    // generic error with the code's number.
    Corvel::Shared::ErrorCode code{};
    ASSERT_TRUE(rt::TryParse(row.errorCode, code));
    ASSERT_FALSE(ShippedText(row.errorCode).empty())
        << "the content ships no text for " << row.errorCode;
    const std::string box = "  window Box_UI_MessageOk2(Clone)\n    \"" + ShippedText(row.box) +
                            "\"\n    \"" + ShippedText(row.errorCode) + "\"\n";
    EXPECT_NE(Joined(picture).find(box), std::string::npos) << box << Joined(picture);
    EXPECT_EQ(Joined(picture).find(ShippedText("Unknown_Error") + "("), std::string::npos)
        << Joined(picture);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Prize, FailedPrizeE2eTest,
    ::testing::Values(FailedPrize{"InternalError", "13", nullptr, "System_Network_Error_Title"},
                      FailedPrize{"NotEnoughTickets", "NOT_ENOUGH_MINIGAME_TICKET",
                                  "NOT_ENOUGH_MINIGAME_TICKET", "error_popup_title"}),
    [](const ::testing::TestParamInfo<FailedPrize>& info) { return std::string(info.param.name); });

}  // namespace
