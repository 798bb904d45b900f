// The start-up as a user runs it: the stand-in servers and the headless client as two
// processes on loopback, the client on a fresh data folder and a copy of the shipped content
// pointed at the stand-in, each run bounded in frames and in wall time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "engine/net/message_pack_reader.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using e2e::Lines;
using e2e::Process;
using e2e::ReadText;

using e2e::ClientRun;
using StartupE2eTest = e2e::ClientRunTest;

TEST_F(StartupE2eTest, AFreshDataFolderReachesTheLobbyThroughEveryStartUpState) {
  StartStandin();
  const ClientRun run = RunClient();
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  EXPECT_NE(run.LastLine().find("reached"), std::string::npos) << run.LastLine();
  EXPECT_NE(run.LastLine().find("last state AppState_Lobby"), std::string::npos) << run.LastLine();
  EXPECT_EQ(run.States(), (std::vector<std::string>{
                              "AppState_Initialize", "AppState_ConnectionCheck", "AppState_Patch",
                              "AppState_ResourcePreload", "AppState_Login",
                              "AppState_CheckEnterGame", "AppState_LoadLobby", "AppState_Lobby"}));
  for (const char* step : {"Intro_Set_SDK", "Intro_ConnectionCheck", "Intro_Patch",
                           "Intro_ResourcePreload", "Intro_Login", "Intro_CheckEnterGame",
                           "Intro_CheckEnterGame_Exit", "Intro_load_lobby", "Lobby"}) {
    // Written in the event colour's tag.
    EXPECT_NE(run.log.find(std::string("### AddEvent:") + step + "</color>\n"), std::string::npos)
        << step;
  }

  const std::vector<std::string> calls = Calls();
  ASSERT_GE(calls.size(), 11u) << ReadText(StandinLog());
  std::vector<std::string> methods;
  for (const std::string& call : calls) methods.push_back(Method(call));
  EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 5),
            (std::vector<std::string>{
                "/IAccountService/GetBase_Metadata_Item", "/IAccountService/CheckBack_Welcome",
                "/IAccountService/SigninLastDevice", "/IAccountService/GetTOUNPP",
                "/IAccountService/GetExtanalLinks"}));
  EXPECT_EQ(methods[7], "/ILobbyService/GetGame_In_Progress");
  EXPECT_EQ(methods[8], "/ILobbyService/LobbyEnter");
  // The first catalogue request has no saved version; the lobby kind is cash (2), then gem (1).
  EXPECT_NE(calls[0].find("args=\"0\""), std::string::npos) << calls[0];
  EXPECT_NE(calls[8].find("args=2"), std::string::npos) << calls[8];
  // No session key before the sign-in; the server's from the terms on.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_NE(calls[i].find(i < 3 ? "sessionkey=none" : "sessionkey=issued"), std::string::npos)
        << calls[i];
    // The shipped game settings name the game.
    EXPECT_NE(calls[i].find("game_type=\"ROZED\""), std::string::npos) << calls[i];
  }
  for (const std::string& method : methods) EXPECT_NE(method, "/IAccountService/AcceptTOUNPP");
  // The gateway was asked once, with the request's fields in order.
  const std::string standin = ReadText(StandinLog());
  EXPECT_NE(standin.find("standin: gateway {\"BuildType\":"), std::string::npos) << standin;
  EXPECT_NE(standin.find("\"osType\":\"aos\",\"GameType\":\"rozed\",\"deviceID\":"),
            std::string::npos)
      << standin;
  // The patch state points the bundle layer at the gateway's "/bundles/".
  EXPECT_NE(run.log.find("# AppState_Patch " + http_ + "/bundles/"), std::string::npos);
  // The init logs: the first without a key, the later ones with the key its answer gave.
  std::vector<std::string> initLogs;
  for (const std::string& line : Lines(standin)) {
    if (line.rfind("standin: init log ", 0) == 0) initLogs.push_back(line.substr(18));
  }
  // The keyed logs leave one a frame, each on its own request, so the stand-in may hear two
  // of them in either order; the keyless first one is always first, as the key comes from
  // its answer.
  const std::string tail = " platform=\"AOS\" game_type=\"rozed\"";
  ASSERT_FALSE(initLogs.empty());
  EXPECT_EQ(initLogs.front(), "App_Start log_key=\"\"" + tail);
  std::vector<std::string> keyed(initLogs.begin() + 1, initLogs.end());
  std::sort(keyed.begin(), keyed.end());
  EXPECT_EQ(keyed, (std::vector<std::string>{"App_Tracking log_key=\"L1\"" + tail,
                                             "Intro_Login log_key=\"L1\"" + tail,
                                             "Intro_ResourcePreload log_key=\"L1\"" + tail,
                                             "Intro_Set_SDK log_key=\"L1\"" + tail}));
}

// A fresh data folder's patch fetches the manifest and every bundle the stand-in serves, once
// each, into the bundle cache; a second start on that folder fetches the manifest alone.
TEST_F(StartupE2eTest,
       AFreshDataFolderDownloadsTheServedBundlesInItsPatchAndASecondStartOnlyTheManifest) {
  StartStandin();
  const ClientRun first = RunClient();
  ASSERT_EQ(first.code, 0) << first.LastLine();
  std::vector<std::string> packed;
  for (const auto& entry : fs::directory_iterator(STANDIN_BUNDLES_DIR))
    packed.push_back(entry.path().filename().string());
  std::sort(packed.begin(), packed.end());
  ASSERT_GE(packed.size(), 2u);
  std::vector<std::string> served = Served();
  std::sort(served.begin(), served.end());
  EXPECT_EQ(served, packed) << ReadText(StandinLog());
  // The cache holds each bundle byte for byte (the manifest is kept in the client's own store).
  for (const std::string& name : packed) {
    if (name == "assetbundledata-mp.data") continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadText(Data() / "bundles" / name), ReadText(fs::path(STANDIN_BUNDLES_DIR) / name));
  }
  const std::size_t before = Served().size();
  const ClientRun second = RunClient();
  ASSERT_EQ(second.code, 0) << second.LastLine();
  std::vector<std::string> again = Served();
  again.erase(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_EQ(again, (std::vector<std::string>{"assetbundledata-mp.data"}));
}

// A run to the lobby as a user sees its log: no error line, the lobby's frame opened from its
// templates, the line about the servers naming the ones used, and every localisation table
// found. On a fresh data folder the basic table is read before the patch has fetched its
// bundle copy: that one lookup misses and the shipped built-in copy is read; a second start
// finds the bundle copy the first one fetched.
TEST_F(StartupE2eTest, TheRunToTheLobbyLogsNoErrorAndFindsEveryLocalisationTable) {
  StartStandin();
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "fresh data folder" : "second start");
    const ClientRun run = RunClient();
    ASSERT_EQ(run.code, 0) << run.LastLine();
    std::vector<std::string> misses;
    for (const std::string& line : Lines(run.log)) {
      EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
      EXPECT_EQ(line.find("Not Prefab"), std::string::npos) << line;
      EXPECT_EQ(line.find("ignores the run's servers"), std::string::npos) << line;
      if (line.find("no guid for") != std::string::npos ||
          line.find("TextAssetLoadFail") != std::string::npos) {
        misses.push_back(line);
      }
    }
    // A first start reads the basic table before its patch brings the bundles: the shipped
    // copy is read, noted without a warning.
    const std::vector<std::string> expected =
        fresh ? std::vector<std::string>{"#[LocalizationContainer] TextAssetLoadFail : "
                                         "Assets/TableData/Data_Bundle/Localize, English, Localize_Basic.json"}
              : std::vector<std::string>{};
    EXPECT_EQ(misses, expected);
    EXPECT_NE(
        run.log.find(
            "client: a live build uses the servers of its settings, which are the run's: gateway " +
            http_ + "/gateway, game server " + game_),
        std::string::npos);
  }
}

// The league game scenario's lobby: the tabs built from their shipped pages with the league tab
// current, the funded wallet in the top bar's formats, the league list's free and versus
// categories with their cards, the mission event's banner in the strip, and at entry the cash
// lobby, then the wallet and the gem lobby's lite record (either order), the lite record only
// once: the league tab's first selection draws the data in hand. An unknown scenario name stops
// the stand-in before it serves anything.
TEST_F(StartupE2eTest, TheLeagueGameScenarioBuildsTheLobbyWithItsTabsAndWalletFromTheEntryCalls) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run = RunClient();
  ASSERT_EQ(run.code, 0) << run.LastLine();
  std::vector<std::string> built;
  std::string shown;
  for (const std::string& line : Lines(run.log)) {
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    if (line.rfind("Lobby built: ", 0) == 0) built.push_back(line);
    if (line.rfind("client_headless: lobby ", 0) == 0) shown = line;
  }
  EXPECT_EQ(
      built,
      (std::vector<std::string>{"Lobby built: tabs Shop,Result,League,Quest current League"}));
  EXPECT_EQ(shown,
            "client_headless: lobby current League; gems 1.01K; cash $5.50; categories Free[2] "
            "Versus[3]; "
            "banners Mission_Event:11; results none");

  std::vector<std::string> methods;
  for (const std::string& call : Calls())
    methods.push_back(Method(call) + (call.find("args=1") != std::string::npos ? " 1" : ""));
  const auto enter = std::find(methods.begin(), methods.end(), "/ILobbyService/LobbyEnter");
  ASSERT_NE(enter, methods.end());
  const auto wallet = std::find(enter, methods.end(), "/ILobbyService/GetMyWallet");
  const auto lite = std::find(enter, methods.end(), "/ILobbyService/LobbyEnter_Lite 1");
  EXPECT_NE(wallet, methods.end());
  EXPECT_NE(lite, methods.end());
  EXPECT_EQ(std::count_if(methods.begin(), methods.end(),
                          [](const std::string& m) {
                            return m.rfind("/ILobbyService/LobbyEnter_Lite", 0) == 0;
                          }),
            1);

  Process unknown({STANDIN_EXE, "--scenario", "no-such-game"}, folder_.Path() / "unknown.log");
  EXPECT_EQ(unknown.Wait(20), 1);
  EXPECT_NE(ReadText(folder_.Path() / "unknown.log").find("unknown scenario no-such-game"),
            std::string::npos);
}

// The league game scenario played from the lobby as far as the game state: a tap on the versus
// league's card opens its reward popup, a tap on its cash entry button enters the league, the
// client asks for a match in league 3 and then starts room R7, in that order, each once, and the
// matching screen shows the rival and counts down before the game.
// The lobby tour's shop in the screen's text picture, picked by the bottom bar's Shop button once
// the entry's popups are closed: once its list is answered, each product's deposit amount, its
// price on its deposit button and its bonuses stand on the lobby's tab container; the run logs no
// error and no missing sound data.
TEST_F(StartupE2eTest, TheLobbyToursShopShowsItsProductsByAmountAndPriceInTheScreensPicture) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_Notice_Close", "--tap",
                 "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close", "--tap",
                 "Button_Event_Close", "--tap", "Button_Close", "--tap", "Btn_Shop"});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  std::string picture;
  bool atEnd = false;
  bool lobbyShown = false;
  for (const std::string& line : Lines(run.log)) {
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    EXPECT_EQ(line.find("Not Found Sound Data Code"), std::string::npos) << line;
    if (line == "screen: AppState_Lobby entered") lobbyShown = true;
    if (line == "screen: end of run") atEnd = true;
    if (atEnd && line.rfind("| ", 0) == 0) picture += line.substr(2) + "\n";
  }
  EXPECT_TRUE(lobbyShown) << run.log;
  const std::string container = "  window Container_UI_Lobby_Tab(Clone)\n";
  const std::size_t tabs = picture.find(container);
  ASSERT_NE(tabs, std::string::npos) << picture;
  EXPECT_EQ(picture.find("    \"$5\"\n"
                         "    [Product_UI_Shop_101/Button_Deposit] \"$5\"\n"
                         "    \"$1\"\n"
                         "    \"20%\"\n"
                         "    \"$10\"\n"
                         "    [Product_UI_Shop_102/Button_Deposit] \"$10\"\n"
                         "    \"50\"\n"
                         "    \"$25\"\n"
                         "    [Product_UI_Shop_103/Button_Deposit] \"$25\"\n"
                         "    \"$5\"\n",
                         tabs),
            tabs + container.size())
      << picture;
  // The bottom bar's Shop button switched the lobby to the Shop tab, which asked for its list
  // again: once at lobby entry, once when picked.
  EXPECT_NE(picture.find("  window Bottom_Common_Menu(Clone)\n    [Btn_Shop] \"Shop\""),
            std::string::npos)
      << picture;
  EXPECT_NE(run.log.find("\nclient_headless: lobby current Shop; "), std::string::npos)
      << run.LastLine();
  const std::vector<std::string> calls = Calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) {
                            return Method(call) == "/IShopService/GetProduct_ShopList";
                          }),
            2);
}

// The lobby tour's $10 product bought through the payment method popup: the bottom bar's Shop
// button, the product's deposit button, the terms toggle, then PayPal. A checkout the gateway pays
// sends the purchase once and the top bar's amounts rise by the answer's reward ($12 and 250 gems
// to $22 and 300); one the gateway refuses sends nothing, leaves them as they were and shows the
// failure box.
TEST_F(StartupE2eTest, TheLobbyToursPurchaseRaisesTheTopBarsAmountsOnlyWhenTheGatewayPays) {
  struct Case {
    const char* payment;
    size_t purchases;
    const char* gems;
    const char* cash;
  };
  const std::vector<Case> cases = {{"PayPal=pay", 1, "\"300\"", "\"$22\""},
                                   {"PayPal=fail", 0, "\"250\"", "\"$12\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payment);
    StartStandin({"--scenario", "lobby-tour"});
    // The notice, the tour's and the cash mine's popups, the event popup and the attendance
    // calendar the lobby opens at entry are closed first, as a player does. The cases share the
    // data folder, so the tour's and the mine's popups, shown once a day, open in the first only.
    std::vector<std::string> args = {"--show",  "--settle", "--payment",
                                     c.payment, "--tap",    "Button_Notice_Close"};
    if (&c == &cases.front()) {
      args.insert(args.end(),
                  {"--tap", "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close"});
    }
    args.insert(args.end(), {"--tap", "Button_Event_Close", "--tap", "Button_Close", "--tap",
                             "Btn_Shop", "--tap", "Product_UI_Shop_102/Button_Deposit", "--tap",
                             "Toggle_Terms", "--tap", "Button_PayPal"});
    const ClientRun run = RunClient(args);
    ASSERT_EQ(run.code, 0) << run.LastLine();
    std::string before;
    std::string picture;
    std::string* into = nullptr;
    for (const std::string& line : Lines(run.log)) {
      EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
      // The popup is open once its terms toggle is tapped, and nothing is paid yet.
      if (line == "screen: after tap Toggle_Terms") into = &before;
      if (line == "screen: after tap Button_PayPal") into = nullptr;
      if (line == "screen: end of run") into = &picture;
      if (into && line.rfind("| ", 0) == 0) *into += line.substr(2) + "\n";
    }
    EXPECT_NE(before.find("[Button_Gem] \"250\"\n    [Button_Cash] \"$12\"\n"), std::string::npos)
        << before;
    EXPECT_NE(before.find("window Popup_UI_Shop_Payment(Clone)"), std::string::npos) << before;
    EXPECT_NE(picture.find(std::string("[Button_Gem] ") + c.gems + "\n    [Button_Cash] " + c.cash +
                           "\n"),
              std::string::npos)
        << picture;
    EXPECT_EQ(picture.find("window Popup_UI_Shop_Payment(Clone)") == std::string::npos,
              c.purchases == 1)
        << picture;
    if (c.purchases == 0) {
      EXPECT_NE(picture.find("  window Box_UI_MessageOk2(Clone)\n    \"Error\"\n    \"An unknown "
                             "error occurred.\"\n"),
                std::string::npos)
          << picture;
    }
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(static_cast<size_t>(std::count_if(calls.begin(), calls.end(),
                                                [](const std::string& call) {
                                                  return Method(call) ==
                                                         "/ICashService/PaymentPurchase";
                                                })),
              c.purchases);
  }
}

TEST_F(StartupE2eTest, TheLeagueGameScenarioEntersTheVersusLeagueFromItsCardAndStartsItsRoom) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run =
      RunClient({"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"}, "AppState_Game");
  ASSERT_EQ(run.code, 0) << run.LastLine();
  const std::size_t card = run.log.find("client: tap List_UI_Lobby_League_3\n");
  const std::size_t popup = run.log.find("[Popup_UI_League_Reward(Clone)] OnOpen");
  const std::size_t enter = run.log.find("client: tap Button_Enter_Cash\n");
  ASSERT_NE(card, std::string::npos);
  ASSERT_NE(enter, std::string::npos);
  EXPECT_LT(card, popup);
  EXPECT_LT(popup, enter);
  // The matching screen shows the own card and the rival's, and counts down 3, 2, 1.
  std::vector<std::string> matching;
  for (const std::string& line : Lines(run.log)) {
    if (line.rfind("Matching: timer ", 0) == 0 && line.find("timer ;") == std::string::npos)
      matching.push_back(line);
  }
  EXPECT_EQ(matching, (std::vector<std::string>{"Matching: timer 3; cards (own),Rival",
                                                "Matching: timer 2; cards (own),Rival",
                                                "Matching: timer 1; cards (own),Rival"}));
  const std::vector<std::string> states = run.States();
  EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
            (std::vector<std::string>{"AppState_Lobby", "AppState_LoadGame", "AppState_Game"}));

  const std::vector<std::string> calls = Calls();
  std::vector<std::string> methods;
  for (const std::string& call : calls) methods.push_back(Method(call));
  const auto match = std::find(methods.begin(), methods.end(), "/ILobbyService/Match");
  const auto start = std::find(methods.begin(), methods.end(), "/ILobbyService/GameStart");
  ASSERT_NE(match, methods.end());
  ASSERT_NE(start, methods.end());
  EXPECT_LT(match, start);
  EXPECT_NE(calls[static_cast<std::size_t>(match - methods.begin())].find("args=[3, "),
            std::string::npos)
      << calls[static_cast<std::size_t>(match - methods.begin())];
  EXPECT_NE(calls[static_cast<std::size_t>(start - methods.begin())].find("args=\"R7\""),
            std::string::npos)
      << calls[static_cast<std::size_t>(start - methods.begin())];
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "/ILobbyService/Match"), 1);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "/ILobbyService/GameStart"), 1);
  // The lobby stays quiet while it waits: one league list refresh at most before the game.
  EXPECT_LE(std::count(methods.begin(), methods.end(), "/ILobbyService/GetLeagueList"), 1);
}

// The cash league's entry reads the device's location: a phone whose location service is off,
// or whose player refused the permission, stays in the lobby behind the location box and the
// stand-in receives no match; the shipped profile, at an allowed place, enters (above).
TEST_F(StartupE2eTest, TheCashLeagueIsNotEnteredWithoutTheDevicesLocation) {
  std::string profile = ReadText(Content() / "devices" / "phone_portrait.json");
  const std::size_t section = profile.find(",\n  \"location\"");
  ASSERT_NE(section, std::string::npos);
  const std::string withoutLocation = profile.substr(0, section) + "\n}\n";
  std::string refused = profile;
  const std::size_t located = refused.find("\"Located\"");
  ASSERT_NE(located, std::string::npos);
  refused.replace(located, 9, "\"PermissionDenied\"");
  struct Case {
    const char* name;
    std::string profile;
  };
  StartStandin({"--scenario", "league-game"});
  for (const Case& c :
       {Case{"no location service", withoutLocation}, Case{"permission refused", refused}}) {
    SCOPED_TRACE(c.name);
    const fs::path device = folder_.Path() / (std::string(c.name) + ".json");
    std::ofstream(device) << c.profile;
    // The entry's answer is the refusal: the run ends once the screen has settled after it.
    const ClientRun run =
        RunClient({"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--settle"},
                  "AppState_Lobby", device);
    EXPECT_EQ(run.code, 0) << run.LastLine();
    EXPECT_NE(run.LastLine().find("last state AppState_Lobby;"), std::string::npos)
        << run.LastLine();
    EXPECT_NE(run.LastLine().find("open boxes [error_popup_title]"), std::string::npos)
        << run.LastLine();
    EXPECT_NE(run.log.find("cash content is not allowed"), std::string::npos);
    for (const std::string& call : Calls()) {
      EXPECT_NE(Method(call), "/ILobbyService/Match") << "no match without the location";
    }
  }
}

// The league game played to its end: the versus league entered from its card, the Rozed board
// opened from the content's Rozed bundle and played until its clock runs out, the result
// popup's OK back to the lobby, where the room's leaderboard popup (from the content's common
// prefab bundle) opens and is closed, after which the victory banner slides in to (0, -230) and
// its Collect makes the Result tab current with room R7 listed first. The calls come in this
// order: the match in league 3, the start and the end of room R7, the second cash lobby, the
// wallet and the gem lobby's lite record (either order), the tour as the banner opens. A won
// game brings no winners' tip, and no line logs an error.
TEST_F(StartupE2eTest,
       TheLeagueGamePlayedToItsEndReturnsToTheLobbyWhoseVictoryBannerCollectsToTheResults) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run =
      RunClient({"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
                 "Button_Rozed_Result_OK", "--tap", "Button_Leaderboard_Close", "--tap",
                 "Notice_UI_Victory/Collect"});
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  std::string shown;
  std::vector<std::string> errors;
  for (const std::string& line : Lines(run.log)) {
    if (line.find("[error]") != std::string::npos) errors.push_back(line);
    if (line.rfind("client_headless: lobby ", 0) == 0) shown = line;
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_NE(run.log.find("Notice GAME_WIN: shown at (0, -230)\n"), std::string::npos);
  EXPECT_EQ(shown,
            "client_headless: lobby current Result; gems 1.01K; cash $5.50; categories Free[2] "
            "Versus[3]; "
            "banners Mission_Event:11; results R7#1");
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 4, states.end()),
            (std::vector<std::string>{"AppState_LoadGame", "AppState_Game", "AppState_LoadLobby",
                                      "AppState_Lobby"}));
  // The taps in order, the result's OK after the game's end, the Collect after the lobby's return.
  const std::size_t ok = run.log.find("client: tap Button_Rozed_Result_OK\n");
  const std::size_t leaderboard = run.log.find("[Popup_UI_Leaderboard(Clone)] OnOpen\n");
  const std::size_t close = run.log.find("client: tap Button_Leaderboard_Close\n");
  const std::size_t collect = run.log.find("client: tap Notice_UI_Victory/Collect\n");
  ASSERT_NE(ok, std::string::npos);
  ASSERT_NE(leaderboard, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  ASSERT_NE(collect, std::string::npos);
  EXPECT_LT(ok, leaderboard);
  EXPECT_LT(leaderboard, close);
  EXPECT_LT(close, collect);

  const std::vector<std::string> calls = Calls();
  std::vector<std::string> methods;
  for (const std::string& call : calls) methods.push_back(Method(call));
  auto find = [&](std::vector<std::string>::const_iterator from, const std::string& method,
                  const std::string& args) {
    for (auto it = from; it != methods.cend(); ++it) {
      if (*it == method &&
          calls[static_cast<std::size_t>(it - methods.cbegin())].find(args) != std::string::npos)
        return it;
    }
    return methods.cend();
  };
  const auto match = find(methods.cbegin(), "/ILobbyService/Match", "args=[3, ");
  ASSERT_NE(match, methods.cend());
  const auto start = find(match, "/ILobbyService/GameStart", "args=\"R7\"");
  ASSERT_NE(start, methods.cend());
  const auto end = find(start, "/ILobbyService/GameEnd", "args=[\"R7\", ");
  ASSERT_NE(end, methods.cend()) << ReadText(StandinLog());
  const auto lobby = find(end, "/ILobbyService/LobbyEnter", "args=2");
  ASSERT_NE(lobby, methods.cend());
  const auto wallet = find(lobby, "/ILobbyService/GetMyWallet", "");
  const auto lite = find(lobby, "/ILobbyService/LobbyEnter_Lite", "args=1");
  ASSERT_NE(wallet, methods.cend());
  ASSERT_NE(lite, methods.cend());
  const auto tour = find(std::max(wallet, lite), "/ILobbyService/Info_Corvel_Tour", "");
  EXPECT_NE(tour, methods.cend());
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "/ILobbyService/GameEnd"), 1);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "/ILobbyService/GetWinnersTip"), 0);
}

// A game end the server never received: the first run plays the versus league's room R7 while
// the stand-in refuses every game end, so the client sends it once, shows the network box, goes
// back to the lobby and keeps the end reserved on disk. A second run on the same data folder,
// against a new stand-in that knows R7 is still in progress (as a real server would), resends the
// reserved end on the enter-game check's road (game in progress, resume, reserved end) exactly
// once, with the same arguments, and the reserve file goes once the server accepted it.
TEST_F(StartupE2eTest, AGameEndTheServerRefusedIsDeliveredOnceByTheNextStartAndThenForgotten) {
  const fs::path rooms = folder_.Path() / "rooms.txt";
  const fs::path reserve = Data() / "Message_LocalData" / "ReserveData";
  StartStandin({"--scenario", "league-game", "--status", "/ILobbyService/GameEnd=14", "--rooms",
                rooms.string()});
  ExpectFaultLine("[error] Status(StatusCode=\"14\", Detail=\"scripted status\")",
                  "the first run's game end is answered with an unavailable status");
  // The refusal's box stands over the result screen until the player closes it.
  const ClientRun first =
      RunClient({"--answer", "System_Network_Error_Title=ok", "--tap", "List_UI_Lobby_League_3",
                 "--tap", "Button_Enter_Cash", "--tap", "Button_Rozed_Result_OK"});
  ASSERT_EQ(first.code, 0) << first.LastLine();
  EXPECT_NE(first.log.find("client: box \"System_Network_Error_Title\""), std::string::npos);
  std::vector<std::string> firstEnds;
  for (const std::string& call : Calls()) {
    if (Method(call) == "/ILobbyService/GameEnd") firstEnds.push_back(call);
  }
  ASSERT_EQ(firstEnds.size(), 1u) << ReadText(StandinLog());
  EXPECT_NE(firstEnds[0].find("args=[\"R7\", "), std::string::npos) << firstEnds[0];
  ASSERT_TRUE(fs::exists(reserve)) << "the refused end stays reserved";

  standin_.reset();
  StartStandin({"--scenario", "league-game", "--rooms", rooms.string()});
  const ClientRun second = RunClient();
  ASSERT_EQ(second.code, 0) << second.LastLine();
  std::vector<std::string> methods;
  std::vector<std::string> ends;
  for (const std::string& call : Calls()) {
    methods.push_back(Method(call));
    if (methods.back() == "/ILobbyService/GameEnd") ends.push_back(call);
  }
  ASSERT_EQ(ends.size(), 1u) << ReadText(StandinLog());
  // The same end, now answered: only the stand-in's status suffix told the two apart.
  const std::string refused = firstEnds[0].substr(0, firstEnds[0].rfind(" -> status 14"));
  EXPECT_EQ(ends[0], refused);
  const auto progress =
      std::find(methods.begin(), methods.end(), "/ILobbyService/GetGame_In_Progress");
  const auto resume = std::find(methods.begin(), methods.end(), "/ILobbyService/GameResume");
  const auto end = std::find(methods.begin(), methods.end(), "/ILobbyService/GameEnd");
  const auto lobby = std::find(methods.begin(), methods.end(), "/ILobbyService/LobbyEnter");
  EXPECT_LT(progress, resume);
  EXPECT_LT(resume, end);
  EXPECT_LT(end, lobby);
  EXPECT_FALSE(fs::exists(reserve)) << "an accepted end leaves nothing reserved";
  EXPECT_EQ(ReadText(rooms), "") << "the room is over for the server too";
  EXPECT_EQ(second.States().back(), "AppState_Lobby");
  for (const std::string& line : Lines(second.log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;

  // A third start finds nothing in progress and sends no end.
  standin_.reset();
  StartStandin({"--scenario", "league-game", "--rooms", rooms.string()});
  const ClientRun third = RunClient();
  ASSERT_EQ(third.code, 0) << third.LastLine();
  for (const std::string& call : Calls()) EXPECT_NE(Method(call), "/ILobbyService/GameEnd") << call;
}

// The app dies the moment the server has accepted its game end, before any of the end's
// callbacks ran (as a phone may kill it there): nothing stays reserved on disk, and the next
// start on the same data sends no second end, so the server hears of the game once in all
// and its prize shows at most once.
TEST_F(StartupE2eTest, AnAppKilledRightAfterItsGameEndWasAcceptedSendsNoSecondEndAtTheNextStart) {
  const fs::path rooms = folder_.Path() / "rooms.txt";
  const fs::path reserve = Data() / "Message_LocalData" / "ReserveData";
  auto gameEnds = [this] {
    std::size_t count = 0;
    for (const std::string& call : Calls()) count += Method(call) == "/ILobbyService/GameEnd";
    return count;
  };
  auto prizesShown = [](const ClientRun& run) {
    std::size_t count = 0;
    for (const std::string& line : Lines(run.log))
      count += line.rfind("Notice ", 0) == 0 && line.find(": shown at (") != std::string::npos;
    return count;
  };
  StartStandin({"--scenario", "league-game", "--rooms", rooms.string()});
  const ClientRun first =
      RunClient({"--die-at-log", "ReqGameEndInternal: the server accepted the end of room R7",
                 "--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"});
  ASSERT_EQ(first.code, 137) << first.LastLine();
  ASSERT_EQ(gameEnds(), 1u) << ReadText(StandinLog());
  EXPECT_FALSE(fs::exists(reserve)) << "the accepted end was still reserved when the app died";
  EXPECT_EQ(ReadText(rooms), "") << "the room is over for the server";

  standin_.reset();
  StartStandin({"--scenario", "league-game", "--rooms", rooms.string()});
  const ClientRun second = RunClient();
  ASSERT_EQ(second.code, 0) << second.LastLine();
  EXPECT_EQ(gameEnds(), 0u) << "a second end was sent";
  EXPECT_EQ(second.States().back(), "AppState_Lobby");
  EXPECT_LE(prizesShown(first) + prizesShown(second), 1u);
  for (const std::string& line : Lines(second.log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// A patch address serving no manifest: the data box shows its shipped text, and its no ends
// the run in the quit state.
TEST_F(StartupE2eTest, APatchAddressWithoutAManifestShowsTheDataBoxWhoseNoQuits) {
  const fs::path empty = folder_.Path() / "no-bundles";
  fs::create_directories(empty);
  StartStandin({"--bundles", empty.string()});
  const ClientRun run = RunClient({"--answer", "System_Data_Title=no"});
  ASSERT_TRUE(run.code.has_value()) << "the client did not end in time";
  ASSERT_FALSE(ShippedText("System_Data_Downloading_Fail_Text").empty());
  EXPECT_NE(run.log.find("client: box \"System_Data_Title\": " +
                         ShippedText("System_Data_Downloading_Fail_Text")),
            std::string::npos)
      << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
  EXPECT_NE(run.LastLine().find("last state AppState_Quit"), std::string::npos) << run.LastLine();
  EXPECT_EQ(Served(), std::vector<std::string>{}) << ReadText(StandinLog());
  const std::vector<std::string> states = run.States();
  EXPECT_EQ(std::count(states.begin(), states.end(), "AppState_ResourcePreload"), 0);
}

// The text as lower-case hex, as the protected store writes its keys.
std::string Hex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

TEST_F(StartupE2eTest, AFinishedRunLeavesTheCatalogueSavedAndTheSessionOnlyInTheProtectedStore) {
  StartStandin();
  const ClientRun run = RunClient();
  ASSERT_EQ(run.code, 0) << run.LastLine();
  // The catalogue: version 7 and the five items, in the build type's file.
  std::vector<fs::path> catalogues;
  for (const auto& entry : fs::directory_iterator(Data() / "Message_LocalData")) {
    if (entry.path().filename().string().rfind("Container_Item_Data_", 0) == 0)
      catalogues.push_back(entry.path());
  }
  ASSERT_EQ(catalogues.size(), 1u);
  const std::string catalogue = ReadText(catalogues[0]);
  ASSERT_GE(catalogue.size(), 3u);
  EXPECT_EQ(catalogue.substr(0, 3), std::string("\x92\x07\x95"));  // [7, [five items]]
  const std::string build = catalogues[0].filename().string().substr(20);
  // The session key and the login record sit in the protected store under the package id and
  // build type, sealed; the plain settings hold neither.
  const std::string store = ReadText(Data() / "protected_store.txt");
  for (const char* key : {".SessionKeyV2", ".LoginPlatform"}) {
    EXPECT_NE(store.find(Hex("com.corvel.client." + build + key)), std::string::npos) << key;
  }
  EXPECT_EQ(store.find(Hex("GUEST|K")), std::string::npos);
  EXPECT_EQ(store.find("GUEST|K"), std::string::npos);
  const std::string settings = ReadText(Data() / "stored_settings.txt");
  EXPECT_FALSE(settings.empty());
  for (const char* secret : {"SessionKeyV2", "LoginPlatform", "GUEST|K"}) {
    EXPECT_EQ(settings.find(secret), std::string::npos) << secret;
  }
}

TEST_F(StartupE2eTest, ASecondStartSkipsTheWelcomeCheckAndAsksForTheSavedCatalogue) {
  StartStandin();
  const ClientRun first = RunClient();
  ASSERT_EQ(first.code, 0) << first.LastLine();
  const std::size_t firstCalls = Calls().size();
  const ClientRun second = RunClient();
  ASSERT_EQ(second.code, 0) << second.LastLine();
  const std::vector<std::string> calls = Calls();
  ASSERT_GT(calls.size(), firstCalls + 2);
  const std::vector<std::string> again(calls.begin() + static_cast<std::ptrdiff_t>(firstCalls),
                                       calls.end());
  EXPECT_EQ(Method(again[0]), "/IAccountService/GetBase_Metadata_Item");
  EXPECT_NE(again[0].find("args=\"7\""), std::string::npos) << again[0];
  EXPECT_EQ(Method(again[1]), "/IAccountService/SigninLastDevice");
  // A returning guest signs in with (GUEST, "") rather than the welcome answer's key.
  EXPECT_NE(again[1].find("\", 0, \"\", ["), std::string::npos) << again[1];
  for (const std::string& call : again)
    EXPECT_NE(Method(call), "/IAccountService/CheckBack_Welcome") << call;
}

// The item catalogue file a run leaves in the data folder: its version and number of items.
struct SavedCatalogue {
  int32_t version = -1;
  uint32_t items = 0;
  bool listed = false;
};

SavedCatalogue ReadSavedCatalogue(const fs::path& data) {
  SavedCatalogue saved;
  for (const auto& entry : fs::directory_iterator(data / "Message_LocalData")) {
    if (entry.path().filename().string().rfind("Container_Item_Data_", 0) != 0) continue;
    const std::string text = ReadText(entry.path());
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    eng::MessagePackReader reader{std::span<const uint8_t>(bytes)};
    if (reader.ReadArrayHeader() != 2) return saved;
    saved.version = reader.ReadInt32();
    if (reader.TryReadNil()) return saved;
    saved.listed = true;
    saved.items = reader.ReadArrayHeader();
  }
  return saved;
}

// The server answers an unchanged catalogue with its new version and no list: the file keeps
// the items under that version, so the next start still has them and asks for that version.
TEST_F(StartupE2eTest, ACatalogueAnswerWithoutAListKeepsTheSavedItemsInTheFileForTheNextStarts) {
  StartStandin({"--scenario", "catalogue-unchanged"});
  struct Expected {
    const char* asked;  // the version the start asks for
    int32_t saved;      // the version the file holds after it
  };
  for (const Expected& run : {Expected{"0", 7}, Expected{"7", 9}, Expected{"9", 9}}) {
    SCOPED_TRACE(run.asked);
    const std::size_t before = Calls().size();
    const ClientRun client = RunClient();
    ASSERT_EQ(client.code, 0) << client.LastLine();
    EXPECT_EQ(client.States().back(), "AppState_Lobby");
    const std::vector<std::string> calls = Calls();
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(Method(calls[before]), "/IAccountService/GetBase_Metadata_Item");
    EXPECT_NE(calls[before].find(std::string("args=\"") + run.asked + "\""), std::string::npos)
        << calls[before];
    const SavedCatalogue saved = ReadSavedCatalogue(Data());
    EXPECT_EQ(saved.version, run.saved);
    EXPECT_TRUE(saved.listed) << "the file holds a list, not nil";
    EXPECT_EQ(saved.items, 5u) << "the five default items of the first answer";
  }
}

struct GatewayFailure {
  const char* name;
  std::vector<std::string> flags;  // client flags: the box's answer, or the box as the goal
  const char* goal;                // the state the run aims at ("" for the box as the goal)
  int exitCode;
  const char* lastState;
  const char* openBoxes;
};

void PrintTo(const GatewayFailure& c, std::ostream* out) {
  *out << c.name;
}

class GatewayFailureE2eTest : public StartupE2eTest,
                              public ::testing::WithParamInterface<GatewayFailure> {};

// Left unanswered, the network error box holds the start-up in the connection check (the run
// ends once it stands on a settled screen); answered, the start-up quits, non-zero.
TEST_P(GatewayFailureE2eTest, AGatewayNamingPortZeroStopsTheStartUpAtItsBoxWithoutAGameServerCall) {
  const GatewayFailure& c = GetParam();
  StartStandin({"--gateway-port", "0"});
  const ClientRun run = RunClient(c.flags, c.goal);
  ASSERT_TRUE(run.code.has_value()) << "the client did not end in time";
  EXPECT_EQ(*run.code, c.exitCode) << run.LastLine();
  // The box shows the shipped text, not its key.
  ASSERT_FALSE(ShippedText("System_Network_Error_Text06").empty());
  EXPECT_NE(run.log.find("client: box \"System_Network_Error_Title\": " +
                         ShippedText("System_Network_Error_Text06")),
            std::string::npos)
      << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
  EXPECT_NE(run.LastLine().find(std::string("last state ") + c.lastState), std::string::npos)
      << run.LastLine();
  EXPECT_NE(run.LastLine().find(std::string("open boxes [") + c.openBoxes + "]"), std::string::npos)
      << run.LastLine();
  EXPECT_TRUE(Calls().empty()) << ReadText(StandinLog());
}

INSTANTIATE_TEST_SUITE_P(Startup, GatewayFailureE2eTest,
                         ::testing::Values(GatewayFailure{"Unanswered",
                                                          {"--until-window", "Box_UI_MessageOk2"},
                                                          "",
                                                          0,
                                                          "AppState_ConnectionCheck",
                                                          "System_Network_Error_Title"},
                                           GatewayFailure{
                                               "Answered",
                                               {"--answer", "System_Network_Error_Title=ok"},
                                               "AppState_Lobby",
                                               3,
                                               "AppState_Quit",
                                               ""}),
                         [](const ::testing::TestParamInfo<GatewayFailure>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
