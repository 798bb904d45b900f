// The start-up states on the real frame loop, from the first state to the lobby, against a
// loopback HTTP gateway and a loopback game server: the real network wrapper, client data,
// sign-in process, message boxes and event queue, on a fresh data folder. The lobby's start
// events are in startup_road_events_test.cpp, the signed-in session's in
// startup_road_session_test.cpp.
#include <gtest/gtest.h>

#include "app/state/tests/startup_road_fixture.h"
#include "engine/input/input.h"
#include "ui/kit/popups/poup_ui_update.h"

namespace {

using namespace startup_road_fixture;

// Runs the whole start-up on the fixture's default answers. Recording handlers stand in for the
// nine start events, and afterwards the test compares the state order, the gateway post, the game
// server's calls and their headers, the handled events and the log.
TEST_F(StartupRoadTest, AFreshDataFolderSignsInAsTheReturningGuestAndReachesTheLobby) {
  // Each handler factory captures this pointer by value, so the list lives as long as any
  // registered factory does, even past the end of the test body.
  auto handled = std::make_shared<std::vector<std::string>>();
  for (const char* name : {"Event_Level_Up", "Reward_Attendance", "Reward_Invitee",
                           "Reward_Fan_Page", "Reward_Inviter", "Pooling_Start_In_Game_Notice",
                           "Complete_Achieve", "Start_Rolling", "VIPNotice"}) {
    // A handler is found by its full class name, here the prefix plus the event, such as
    // "Corvel.Outgame.Event.Handler_VIPNotice". Registering before Start puts the recorders in
    // place before the lobby can queue anything.
    Ev::Manager_Event::RegisterHandlerClass(
        std::string("Corvel.Outgame.Event.Handler_") + name,
        [handled] { return std::make_shared<RecordingHandler>(handled); });
  }
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << "stopped in " << CurrentName() << "\n"
                                                << Problems() << Calls();
  // Entering the lobby does not mean that its events have been handled; they follow over later
  // frames. The five extra ticks give an unwanted tenth event time to arrive and break the exact
  // comparison below.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 9; }, 10)) << handled->size();
  driver_.Tick(5);

  // The whole list is compared, so a state entered twice, skipped or out of turn fails here even
  // though the lobby was reached.
  EXPECT_EQ(states_, (std::vector<std::string>{"AppState_Initialize", "AppState_ConnectionCheck",
                                               "AppState_Patch", "AppState_ResourcePreload",
                                               "AppState_Login", "AppState_CheckEnterGame",
                                               "AppState_LoadLobby", "AppState_Lobby"}));
  // The gateway was asked once, as JSON, with the request's fields in order.
  const auto posts = http_.Requests();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
  // A position of 0 means that the body opens with this field, which a mere presence check would
  // not show.
  EXPECT_EQ(posts[0].body.find("{\"BuildType\":"), 0u) << posts[0].body;
  for (const char* field :
       {"\"AppVersion\":", "\"osType\":\"aos\"", "\"GameType\":", "\"deviceID\":"}) {
    EXPECT_NE(posts[0].body.find(field), std::string::npos) << field;
  }

  const std::vector<std::string> calls = CallPaths();
  // Eleven is 5 calls in fixed order, 2 preloads, the game-in-progress query, the lobby entry and
  // 2 calls after it. The check guards the iterator offsets below, and the exact comparison of the
  // tail then rules out a twelfth call.
  ASSERT_GE(calls.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{
                "/IAccountService/GetBase_Metadata_Item", "/IAccountService/CheckBack_Welcome",
                "/IAccountService/SigninLastDevice", "/IAccountService/GetTOUNPP",
                "/IAccountService/GetExtanalLinks"}));
  // The two preloads go out together, as do the wallet and the other lobby kind's leagues.
  std::vector<std::string> preload(calls.begin() + 5, calls.begin() + 7);
  // Calls sent together may reach the server in either order, so this pair is sorted before it is
  // compared; without the sort the test would depend on timing. The pair after the lobby entry is
  // treated the same way.
  std::sort(preload.begin(), preload.end());
  EXPECT_EQ(preload, (std::vector<std::string>{"/ILobbyService/GetInfo_Exchange",
                                               "/ILobbyService/VipInfo"}));
  EXPECT_EQ(calls[7], "/ILobbyService/GetGame_In_Progress");
  EXPECT_EQ(calls[8], "/ILobbyService/LobbyEnter");
  std::vector<std::string> after(calls.begin() + 9, calls.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, (std::vector<std::string>{"/ILobbyService/GetMyWallet",
                                             "/ILobbyService/LobbyEnter_Lite"}));

  // No session key before the sign-in; the server's key on every call from the terms on.
  const auto requests = rpc_.Requests();
  // Indexes 0 to 2 are the catalogue, the welcome-back query and the sign-in, which go out before
  // a key exists. Index 3, the terms call, is the first that must carry "S".
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i].method);
    EXPECT_EQ(requests[i].Header("sessionkey"), i < 3 ? "" : "S");
    EXPECT_FALSE(requests[i].Header("clientversion").empty());
  }
  // Version 7 shows that the catalogue answer was taken in. The restart tests further down expect
  // this same number to be sent back to the server.
  EXPECT_EQ(Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Version(), 7);
  // The recorder writes an event's argument in parentheses, so the attendance entry reads
  // differently from the name it was registered under.
  EXPECT_EQ(*handled, (std::vector<std::string>{"Event_Level_Up", "Reward_Attendance(today)",
                                                "Reward_Invitee", "Reward_Fan_Page",
                                                "Reward_Inviter", "Pooling_Start_In_Game_Notice",
                                                "Complete_Achieve", "Start_Rolling", "VIPNotice"}));
  for (const char* step : {"### AddEvent:Intro_Set_SDK", "### AddEvent:Intro_ConnectionCheck",
                           "### AddEvent:Intro_Patch", "### AddEvent:Intro_ResourcePreload",
                           "### AddEvent:Intro_Login", "### AddEvent:Intro_CheckEnterGame",
                           "### AddEvent:Intro_CheckEnterGame_Exit",
                           "### AddEvent:Intro_load_lobby", "### AddEvent:Lobby"}) {
    EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, step)) << step;
  }
  EXPECT_FALSE(eng::Application::quitRequested());
}

// An optional update opens the same box with its No button and close button: OK opens the
// update page and asks again, No goes on with the start-up.
TEST_F(StartupRoadTest, AnOptionalUpdateOffersTheUpdateBoxWithNoAndGoesOnAfterNo) {
  // The extra text begins with a comma because it continues the gateway's JSON object. The quote
  // that closes the link's value comes from the second literal, so the two pieces must stay
  // together.
  AnswerGateway(200, Gateway(rpc_.Port(), std::string(R"(,"appUpdate":false,"appUpdateURL":")") +
                                              "https://store.example.com/app\""));
  Start();
  // Waits for an open update box and returns null when none comes in time. It uses EXPECT because
  // a gtest ASSERT returns without a value, which a lambda returning a pointer does not allow; the
  // callers therefore assert on the result themselves.
  auto openBox = [&] {
    Corvel::UI::Poup_UI_Update* box = nullptr;
    EXPECT_TRUE(driver_.TickUntilWithin(
        [&] {
          // Boxes of other classes are passed over by the cast, and IsOpen leaves out a listed box
          // that is no longer open, so the second search cannot settle on the box just answered if
          // it has closed.
          for (auto* open : Corvel::UIKit::Manager_UI_Popup::OpenBoxes())
            if (auto* update = dynamic_cast<Corvel::UI::Poup_UI_Update*>(open))
              if (update->IsOpen()) box = update;
          return box != nullptr;
        },
        15));
    return box;
  };
  Corvel::UI::Poup_UI_Update* box = openBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsRequired());
  EXPECT_TRUE(box->UseClose());
  ASSERT_NE(box->_noButtonRoot.Get(), nullptr);
  EXPECT_TRUE(box->_noButtonRoot->ActiveSelf());
  box->PressOk();
  driver_.TickFor(2.5);  // past the link-opening delay
  // Comparing the whole list shows that one press of OK opened the link once, not merely that it
  // was opened.
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://store.example.com/app"});
  // A second box after OK shows that opening the store page did not count as passing the update
  // question. Only the No pressed below lets the run reach the patch state.
  box = openBox();
  ASSERT_NE(box, nullptr);
  box->PressNo();
  ASSERT_TRUE(TickUntilState("AppState_Patch", 15)) << "stopped in " << CurrentName();
}

}  // namespace

namespace {

using namespace startup_road_fixture;

// One gateway reply that gives no usable game server address, through its status, its body or its
// lateness.
struct GatewayCase {
  const char* name;
  int status;
  std::string body;  // "{PORT}" stands for the game server's port
  // How long the reply is held back, in milliseconds. The 3000 of the last case far exceeds the
  // half second the test allows the gateway, while 0 answers at once.
  int delayMs;
};

class GatewayFailureTest : public StartupRoadTest,
                           public ::testing::WithParamInterface<GatewayCase> {};

// Every case must end the same way: the network box, the quit state once it is dismissed, and
// neither a patch state nor a game server call. A new kind of unusable reply therefore needs just
// another row in the table.
TEST_P(GatewayFailureTest,
       UnusableConnectionDataShowsTheNetworkBoxThenQuitsWithoutAGameServerCall) {
  const GatewayCase& c = GetParam();
  // The parameter is constant and shared, so the port is filled into a copy.
  std::string body = c.body;
  // The loopback server's port is known only at run time, so the table carries a six-character
  // mark. With port 50051, "Port":{PORT} becomes "Port":50051; a body without the mark goes out
  // unchanged.
  if (const auto at = body.find("{PORT}"); at != std::string::npos)
    body.replace(at, 6, std::to_string(rpc_.Port()));
  AnswerGateway(c.status, body, c.delayMs);
  // A silent gateway is given up on after the configured time.
  N::Settings_Network::Instance()->_gatewayTimeoutSeconds = 0.5;
  Start();
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  // The assignment inside the predicate keeps the very box that ended the wait, so no second
  // search is needed. The same pattern serves the other waits for boxes and popups.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 15))
      << CurrentName() << "\n"
      << Problems();
  // The test strings show a key in angle brackets, so this checks which text was chosen and not
  // its wording.
  EXPECT_EQ(box->MessageText(), "<System_Network_Error_Text06>");
  EXPECT_EQ(CurrentName(), "AppState_ConnectionCheck");
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  // The quit state is entered first and the application's quit request may follow some frames
  // later, so each has its own wait.
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  EXPECT_EQ(rpc_.RequestCount(), 0u);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Patch"), 0);
}

// ServerError and NoAnswerInTime carry a complete address with the real port, so just the status
// 500 or the delay can make them fail. A client that ignored either would reach the game server
// and break the count of zero calls.
INSTANTIATE_TEST_SUITE_P(
    Gateway, GatewayFailureTest,
    ::testing::Values(GatewayCase{"PortZero", 200, R"({"Addr":"127.0.0.1","Port":0})", 0},
                      GatewayCase{"EmptyObject", 200, "{}", 0},
                      GatewayCase{"ServerError", 500, R"({"Addr":"127.0.0.1","Port":{PORT}})", 0},
                      GatewayCase{"NotJson", 200, "<html>", 0},
                      GatewayCase{"NoAnswerInTime", 200, R"({"Addr":"127.0.0.1","Port":{PORT}})",
                                  3000}),
    [](const ::testing::TestParamInfo<GatewayCase>& info) { return std::string(info.param.name); });

// The gateway's reply holds a usable port as well as the maintenance flag, so the flag alone must
// keep the run from connecting.
TEST_F(StartupRoadTest, MaintenanceShowsItsDescriptionThenEndsTheRunWithoutConnectingOrPatching) {
  AnswerGateway(200, Gateway(rpc_.Port(),
                             R"(,"Server_Check":true,"ServerCheck_Description":"Back at noon")"));
  Start();
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return (box = OpenBox("SERVER_Maintenance_title")) != nullptr; }, 15));
  // The expected text has no angle brackets: the server's description is shown as it came and is
  // not looked up as a string key.
  EXPECT_EQ(box->MessageText(), "Back at noon");
  EXPECT_FALSE(box->UseClose());
  // The back key does not pass the maintenance box: it stays open and the run waits on it.
  EXPECT_FALSE(box->IsBackButton());
  // The back key is tried twice, once on the box directly and once as injected input that needs
  // frames to be processed. Both have to leave the box open.
  EXPECT_FALSE(box->PressBack());
  eng::Input::InjectBack();
  driver_.Tick(5);
  // Comparing the pointer, and not just finding a box with this title, shows that the box was not
  // closed and opened again in between.
  ASSERT_EQ(OpenBox("SERVER_Maintenance_title"), box);
  EXPECT_EQ(CurrentName(), "AppState_ConnectionCheck");
  EXPECT_FALSE(eng::Application::quitRequested());
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  // A few frames after the quit request give a late state change or call the chance to show up in
  // the checks below.
  driver_.Tick(5);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Patch"), 0);
  EXPECT_EQ(rpc_.RequestCount(), 0u);
  EXPECT_TRUE(N::Settings_Network::Instance()->PatchURL().empty());
}

// Goes through the prompt with a link that may be opened and with one that may not. Each link gets
// two rounds of pressing OK, and the run must stay at the connection check in both cases.
TEST_F(StartupRoadTest, ARequiredUpdateOpensOnlyAnHttpsOrStoreLinkAndAsksAgainForEver) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case& c :
       {Case{"https://store.example.com/app", true}, Case{"javascript:alert(1)", false}}) {
    SCOPED_TRACE(c.url);
    // Opened links are gathered in one list for the whole application, so it is emptied for each
    // case; otherwise the count at the end would include the previous link.
    eng::Application::ClearOpenedURLs();
    AnswerGateway(200, Gateway(rpc_.Port(), std::string(R"(,"appUpdate":true,"appUpdateURL":")") +
                                                c.url + "\""));
    // The first case starts the machine and the second restarts the one already running. The new
    // gateway answer is set above this branch so that the restarted run asks for it.
    if (!Machine().CurrentState()) {
      Start();
    } else {
      // The prompt left open by the state being left is answered once it is gone: nothing opens.
      std::vector<eng::ObjPtr<Corvel::UIKit::Box_UI_Message2Core>> stale;
      // The boxes must be gathered before the restart, while they are still listed. They are kept
      // as ObjPtr because the restart may destroy them, and the cast below turns a null pointer
      // into null, which the check skips.
      for (auto* open : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) stale.emplace_back(open);
      App::AppUpdater_State::Restart();
      driver_.Tick(3);
      for (auto& box : stale) {
        if (auto* ok = dynamic_cast<Corvel::UIKit::Ok_UI_Message_Box_2Core*>(box.Get()))
          ok->PressOk();
      }
      driver_.TickFor(2.5);
      eng::Application::ClearOpenedURLs();
    }
    // The second round is what proves that the prompt comes back after OK, whether or not the link
    // was opened.
    for (int round = 0; round < 2; ++round) {
      // The update box, required: neither its No button nor its close button shows.
      Corvel::UI::Poup_UI_Update* box = nullptr;
      ASSERT_TRUE(driver_.TickUntilWithin(
          [&] {
            auto open = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
            // back() on an empty list is undefined, hence the check. The last box is taken as the
            // newest, and a box of another class gives null, so the wait goes on.
            if (!open.empty()) box = dynamic_cast<Corvel::UI::Poup_UI_Update*>(open.back());
            return box != nullptr;
          },
          15));
      EXPECT_TRUE(box->IsRequired());
      EXPECT_FALSE(box->UseClose());
      ASSERT_NE(box->_noButtonRoot.Get(), nullptr);
      EXPECT_FALSE(box->_noButtonRoot->ActiveSelf());
      box->PressOk();
      driver_.TickFor(2.5);  // past the link-opening delay
    }
    // One link for each of the two rounds makes 2 for the allowed link; the refused one must leave
    // the list empty.
    EXPECT_EQ(eng::Application::openedURLs().size(), c.opened ? 2u : 0u);
    EXPECT_EQ(CurrentName(), "AppState_ConnectionCheck");
    EXPECT_EQ(rpc_.RequestCount(), 0u);
  }
}

}  // namespace

namespace {

using namespace startup_road_fixture;

// Runs the start-up twice on one data folder and looks at what the second run sends, since that
// shows what the first one stored.
TEST_F(StartupRoadTest, ARestartSignsInWithTheStoredGuestLoginAndAsksForTheSavedCatalogueVersion) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // The lobby's last calls of the first run have come in.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  // This count splits the requests into the two runs. It has to be taken after the first run's
  // last calls have arrived, or a late one would be read as the second run's first request.
  const std::size_t firstRun = rpc_.RequestCount();
  App::AppUpdater_State::Restart();
  // The machine is still in the lobby when the restart is asked for. Waiting for the first state
  // beforehand makes the next wait mean a second arrival there.
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const auto requests = rpc_.Requests();
  std::vector<RpcRequest> second(requests.begin() + static_cast<std::ptrdiff_t>(firstRun),
                                 requests.end());
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[0].method, "/IAccountService/GetBase_Metadata_Item");
  // The catalogue version saved by the first run, as text: "7".
  EXPECT_TRUE(HasBytes(second[0].body, {0xa1, '7'}));
  EXPECT_EQ(second[1].method, "/IAccountService/SigninLastDevice");
  // A guest signs in again with an empty key, not the welcome-back answer's.
  EXPECT_TRUE(HasBytes(second[1].body, {0x00, 0xa0}));
  // In MessagePack 0xa1 opens a string of one character, so these two bytes would mean that the
  // key "K" was sent after all.
  EXPECT_FALSE(HasBytes(second[1].body, {0xa1, 'K'}));
  for (const RpcRequest& request : second)
    EXPECT_NE(request.method, "/IAccountService/CheckBack_Welcome");
}

}  // namespace

namespace {

using namespace startup_road_fixture;

TEST_F(StartupRoadTest, OfflineAtStartTheNetworkBoxComesBackAfterEachDismissalUntilOnline) {
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  Start();
  // Two dismissals while offline must each bring the box back. In the third round the network
  // returns before OK is pressed; in the other order the check could run offline again and a
  // fourth box would block the wait below.
  for (int round = 0; round < 3; ++round) {
    Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), "<System_Network_Error_Text01>");
    EXPECT_EQ(CurrentName(), "AppState_Initialize");
    if (round == 2)
      eng::Application::SetInternetReachability(
          eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    box->PressOk();
  }
  ASSERT_TRUE(TickUntilState("AppState_ConnectionCheck", 5));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "### AddEvent:Intro_Set_SDK"));
}

TEST_F(StartupRoadTest, TheStateMachineDestroyedFromInsideABoxAnswerEndsTheRunQuietly) {
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  Start();
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 5));
  // With the network back, the answer would normally move the run on. If it stayed offline, an
  // unchanged list of states would prove nothing, because the box would simply return.
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  const std::size_t changes = states_.size();
  // The machine goes while the box is still delivering its answer, so whatever resumes after that
  // answer has to cope with its owner being gone.
  box->SetOnOk([] { eng::DestroyImmediate(App::AppUpdater_State::Instance()->GetSceneObject()); });
  box->PressOk();
  driver_.Tick(20);
  // The running task list finished without a machine to move: nothing more was entered.
  EXPECT_EQ(states_.size(), changes);
  // No gateway request confirms that the connection check did not begin without the machine.
  EXPECT_EQ(http_.RequestCount(), 0u);
}

}  // namespace

namespace {

using namespace startup_road_fixture;

TEST_F(StartupRoadTest, OfflineAtTheConnectionCheckShowsTheErrorBoxThenQuitsWithoutAsking) {
  Start();
  // The network is cut only once this state is entered. Cutting it earlier would stop the run at
  // the first state's own offline box, which is a different path.
  ASSERT_TRUE(TickUntilState("AppState_ConnectionCheck", 5));
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 5));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# Check Internet: NotReachable"));
  // Outside live builds the network text follows the general one in parentheses.
  const bool live =
      ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live;
  EXPECT_EQ(box->MessageText(),
            live ? "<Unknown_Error>" : "<Unknown_Error>(<System_Network_Error_Text06>)");
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  // The gateway count matters as well as the game server's: the offline check must come before the
  // first request, not after one has failed.
  EXPECT_EQ(http_.RequestCount(), 0u);
  EXPECT_EQ(rpc_.RequestCount(), 0u);
}

}  // namespace

namespace {

using namespace startup_road_fixture;

TEST_F(LaterFailureTest, ACatalogueAnswerWithAnErrorCodeKeepsTheSavedCatalogueAndStartUpGoesOn) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  Sh::Response_Item_Base refused;
  refused.errorCode = static_cast<Sh::ErrorCode>(1);
  // The refused answer carries version 9 with an empty list. If its error code were ignored, the
  // version would read 9, so the 7 expected at the end shows that the first run's catalogue was
  // kept.
  refused.itemBaseVersion = 9;
  refused.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
  Answer("IAccountService/GetBase_Metadata_Item", refused);
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // One call for each run: the restarted run did ask, and so really received the refusal.
  EXPECT_EQ(CallsTo("/IAccountService/GetBase_Metadata_Item").size(), 2u);
  EXPECT_EQ(Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Version(), 7);
}

// The server answers an unchanged catalogue with its version and no list: the saved file keeps
// the catalogue under that version, so the start after it still has every item and asks for
// the new version.
TEST_F(LaterFailureTest, ACatalogueAnswerWithoutAListKeepsTheSavedItemsOnDiskForTheNextStart) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  Sh::Response_Item_Base unchanged;
  // The list is left unset, which differs from the empty list of the refused answer above: here it
  // means that nothing has changed, and the error code stays at its default.
  unchanged.itemBaseVersion = 9;
  Answer("IAccountService/GetBase_Metadata_Item", unchanged);
  // Two restarts are needed. Run 2 asks with 7, is told 9 and saves; run 3 asks with 9, which
  // shows that the save of run 2 held both the new version and the items.
  for (int run = 2; run <= 3; ++run) {
    SCOPED_TRACE(run);
    App::AppUpdater_State::Restart();
    ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
    ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
    driver_.Tick(5);
    const auto& items = Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data();
    EXPECT_EQ(items->Version(), 9);
    EXPECT_EQ(items->Count(), 5);
    // The item is asserted before it is dereferenced. Its id shows that lookups still work on the
    // kept items, beyond their number being right.
    ASSERT_TRUE(items->GetDefaultItem(Sh::INVENTORY::AVATAR));
    EXPECT_EQ(items->GetDefaultItem(Sh::INVENTORY::AVATAR)->Id(), kFirstItem);
  }
  const std::vector<RpcRequest> asked = CallsTo("/IAccountService/GetBase_Metadata_Item");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(HasBytes(asked[1].body, {0xa1, '7'}));
  EXPECT_TRUE(HasBytes(asked[2].body, {0xa1, '9'}));
}

TEST_F(LaterFailureTest,
       AnUnknownAccountAtSignInShowsTheErrorBoxThenLogsOutAndAsksTheWelcomeBackQueryAgain) {
  Sh::Response_Login unknown;
  unknown.errorCode = Sh::ErrorCode::NOT_FOUND_ACCOUNT;
  // The replies are used in order: the first sign-in is refused, and the one after the logout
  // succeeds.
  AnswerInTurn("IAccountService/SigninLastDevice", {Reply(unknown), Reply(SignedIn())});
  Start();
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 15))
      << CurrentName() << "\n"
      << Problems() << Calls();
  // The code's own text (the test strings echo its key).
  EXPECT_EQ(box->MessageText(), "<NOT_FOUND_ACCOUNT>");
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const std::vector<std::string> calls = CallPaths();
  // The catalogue appears once because the logout leads back to the sign-in state and not to the
  // first state. The terms are missing between the two sign-ins, as a refused sign-in goes no
  // further.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{
                "/IAccountService/GetBase_Metadata_Item", "/IAccountService/CheckBack_Welcome",
                "/IAccountService/SigninLastDevice", "/IAccountService/CheckBack_Welcome",
                "/IAccountService/SigninLastDevice"}));
  const auto login = std::find(states_.begin(), states_.end(), "AppState_Login");
  ASSERT_NE(login, states_.end());
  EXPECT_EQ(std::vector<std::string>(login, login + 3),
            (std::vector<std::string>{"AppState_Login", "AppState_Logout", "AppState_Login"}));
}

TEST_F(LaterFailureTest, ARefusedLobbyEntryReleasesTheBlockerAndRunsStartUpAgainAsTheStoredGuest) {
  Sh::LobbyInfo refused;
  refused.errorCode = static_cast<Sh::ErrorCode>(50);
  // The first lobby entry is refused and the second gets a default answer, so the run can finish
  // on its second pass.
  AnswerInTurn("ILobbyService/LobbyEnter", {Reply(refused), Reply(Sh::LobbyInfo{})});
  Start();
  ASSERT_TRUE(TickUntilState("AppState_LoadLobby")) << CurrentName() << "\n"
                                                    << Problems() << Calls();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 10)) << CurrentName() << "\n"
                                                         << Problems() << Calls();
  // Checked on reaching the first state again: an indicator still shown by then would have
  // outlived the lobby entry that needed it.
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Initialize"), 2);
  // The lobby call is made twice but the lobby state is entered once, so the refusal was caught in
  // the loading state.
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Lobby"), 1);
  const auto signIns = CallsTo("/IAccountService/SigninLastDevice");
  ASSERT_EQ(signIns.size(), 2u);
  // The first sign-in uses the key from the welcome-back answer and the second the stored guest
  // login with an empty key. That is why the welcome-back query is counted just once below.
  EXPECT_FALSE(GuestWithEmptyKey(signIns[0]));
  EXPECT_TRUE(GuestWithEmptyKey(signIns[1]));
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
  EXPECT_EQ(CallsTo("/ILobbyService/LobbyEnter").size(), 2u);
}

TEST_F(LaterFailureTest,
       AnUnauthenticatedTermsCallSignsInAgainKeepingTheSessionWithoutTheWelcomeScreen) {
  // The first terms call fails with status 16, which is UNAUTHENTICATED in gRPC. The second reply
  // is built by a lambda called on the spot, with both policies present.
  AnswerInTurn("IAccountService/GetTOUNPP", {RpcReply{16, "unauthenticated", {}}, Reply([] {
                                               Sh::Response_TOU_And_PP terms;
                                               terms.TOU = rt::New<Sh::Policy>();
                                               terms.PP = rt::New<Sh::Policy>();
                                               return terms;
                                             }())});
  std::vector<bool> welcomeFlags;
  bool sessionKeptAtLogout = false;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous,
            const std::shared_ptr<St::Base_App_State>& next) {
    // The cast gives null for any other state, so one flag is recorded per sign-in, in order of
    // entry: true for the first, false for the one after the logout.
    if (auto login = std::dynamic_pointer_cast<St::AppState_Login>(next))
      welcomeFlags.push_back(login->CheckBackWelcome());
    // Seen as the logout is left: its work is done.
    if (previous && previous->TypeName() == "AppState_Logout" && next) {
      // The stored session must be read at this moment. By the time the lobby is reached the
      // second sign-in could have written "S" again and hidden a deletion.
      sessionKeptAtLogout = eng::ProtectedStore::Shared().GetString(SessionName()) == "S";
    }
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const auto login = std::find(states_.begin(), states_.end(), "AppState_Login");
  ASSERT_NE(login, states_.end());
  EXPECT_EQ(std::vector<std::string>(login, states_.end()),
            (std::vector<std::string>{"AppState_Login", "AppState_Logout", "AppState_Login",
                                      "AppState_CheckEnterGame", "AppState_LoadLobby",
                                      "AppState_Lobby"}));
  EXPECT_EQ(welcomeFlags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sessionKeptAtLogout);
  const auto signIns = CallsTo("/IAccountService/SigninLastDevice");
  ASSERT_EQ(signIns.size(), 2u);
  EXPECT_TRUE(GuestWithEmptyKey(signIns[1]));
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
}

TEST_F(LaterFailureTest,
       TheLobbysLogoutDeletesTheStoredLoginAndTheNextSignInAsksTheWelcomeBackQuery) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  auto& store = eng::ProtectedStore::Shared();
  // Both values must exist before the logout, or finding them gone afterwards would prove nothing.
  ASSERT_EQ(store.GetString(SessionName()), "S");
  ASSERT_EQ(store.GetString(LoginPlatformName()), "GUEST|K|||||");
  // What the store's files hold once the logout has done its work, before the next sign-in.
  std::optional<bool> sessionLeft, loginLeft;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous,
            const std::shared_ptr<St::Base_App_State>&) {
    // Fills the two optionals on the change out of the logout state. Had that change never come
    // they would stay empty and fail the comparison with false, which a plain bool could not tell
    // apart.
    if (!previous || previous->TypeName() != "AppState_Logout") return;
    // A second store opened on the same folder reads what was written to disk, so a deletion made
    // only in the shared store's memory would not pass.
    const eng::ProtectedStore onDisk(folder_.Path().string());
    sessionLeft = onDisk.HasKey(SessionName());
    loginLeft = onDisk.HasKey(LoginPlatformName());
  });
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  const std::size_t firstRun = rpc_.RequestCount();
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(sessionLeft, std::optional<bool>(false));
  EXPECT_EQ(loginLeft, std::optional<bool>(false));
  const auto requests = rpc_.Requests();
  ASSERT_GT(requests.size(), firstRun + 1);
  // Unlike a restart, the logout goes straight to the sign-in, so the first new call is the
  // welcome-back query and not the catalogue. Its empty session key shows that the old one is no
  // longer sent.
  EXPECT_EQ(requests[firstRun].method, "/IAccountService/CheckBack_Welcome");
  EXPECT_EQ(requests[firstRun].Header("sessionkey"), "");
  EXPECT_EQ(requests[firstRun + 1].method, "/IAccountService/SigninLastDevice");
  // find stops at the first lobby, so the comparison covers everything entered from there on, up
  // to the second arrival.
  const auto lobby = std::find(states_.begin(), states_.end(), "AppState_Lobby");
  EXPECT_EQ(std::vector<std::string>(lobby, states_.end()),
            (std::vector<std::string>{"AppState_Lobby", "AppState_Logout", "AppState_Login",
                                      "AppState_CheckEnterGame", "AppState_LoadLobby",
                                      "AppState_Lobby"}));
}

}  // namespace

namespace {

using namespace startup_road_fixture;

// The time's-up form as the player sees it: the time's-up view on, the pause view off.
void ExpectTimeUpForm(const Corvel::Game::Popup_Continue_Game& popup) {
  EXPECT_TRUE(popup.IsTimeOut());
  // These pointers are dereferenced below, so a null one must stop the helper. An ASSERT here
  // returns from this function alone; the calling test runs on and is marked as failed.
  ASSERT_NE(popup.goTimesUp.Get(), nullptr);
  ASSERT_NE(popup.goGamePause.Get(), nullptr);
  EXPECT_TRUE(popup.goTimesUp.Get()->ActiveSelf());
  EXPECT_FALSE(popup.goGamePause.Get()->ActiveSelf());
}

TEST_F(LaterFailureTest,
       AResumedGameTheServerCallsForfeitedEndsWithNothingShowsTheTimeUpFormThenTheLobby) {
  InstallWindowAssets();
  Sh::Game_In_Progress progress;
  progress.roomId = rt::NStr("R1");
  progress.league_category = 1;
  Answer("ILobbyService/GetGame_In_Progress", progress);
  Sh::GameResume resume;
  resume.isForfeited = true;
  Answer("ILobbyService/GameResume", resume);
  // A default end answer carries no result, which is the case where the time's-up form is shown.
  Answer("ILobbyService/GameEnd", Sh::GameEnd{});
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20))
      << CurrentName() << "\n"
      << Problems() << Calls();
  ExpectTimeUpForm(*popup);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  // The forfeit end went out before the popup: room R1, score 0, no data, no continues, no counts.
  const auto ends = CallsTo("/ILobbyService/GameEnd");
  ASSERT_EQ(ends.size(), 1u);
  // In MessagePack 0x96 opens an array of six: 0xa2 'R' '1' is the room, 0x00 the score, 0xc0 the
  // absent data, 0x00 the continues, and the last two 0xc0 the absent counts.
  EXPECT_TRUE(HasBytes(ends[0].body, {0x96, 0xa2, 'R', '1', 0x00, 0xc0, 0x00, 0xc0, 0xc0}))
      << ends[0].body.size();
  const std::vector<std::string> calls = CallPaths();
  const auto resumed = std::find(calls.begin(), calls.end(), "/ILobbyService/GameResume");
  ASSERT_NE(resumed, calls.end());
  // The neighbours of the resume call are checked, so no other call may slip in between the query,
  // the resume and the end.
  EXPECT_EQ(*(resumed - 1), "/ILobbyService/GetGame_In_Progress");
  EXPECT_EQ(*(resumed + 1), "/ILobbyService/GameEnd");
  // Ten frames without an answer show that the state waits for the confirmation and does not move
  // on by itself.
  driver_.Tick(10);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  popup->OnClickConfirm();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(OpenContinuePopup(), nullptr);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_LoadGame"), 0);
}

TEST_F(LaterFailureTest, AForfeitedGameAlarmAtSignInShowsTheTimeUpFormWithNoGameInProgress) {
  InstallWindowAssets();
  Sh::Response_Login login = SignedIn();
  Sh::Alarm_Ingame alarm;
  alarm.id = 1;
  alarm.alarmType = Sh::NoticeType::GAME_FORFEITED;  // its start time long past
  login.alarms.push_back(alarm);
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20))
      << CurrentName() << "\n"
      << Problems() << Calls();
  ExpectTimeUpForm(*popup);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  // The game-in-progress query must wait behind the popup: no call while it is open, and exactly
  // one after the confirmation.
  EXPECT_TRUE(CallsTo("/ILobbyService/GetGame_In_Progress").empty());
  popup->OnClickConfirm();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(CallsTo("/ILobbyService/GetGame_In_Progress").size(), 1u);
  EXPECT_TRUE(CallsTo("/ILobbyService/GameResume").empty());
  EXPECT_TRUE(CallsTo("/ILobbyService/GameEnd").empty());
}

}  // namespace

namespace {

using namespace startup_road_fixture;

// Picks which side of the wait disappears first.
struct TeardownCase {
  const char* name;
  bool destroyMachine;  // else the popup goes
};

class TimeUpTeardownTest : public LaterFailureTest,
                           public ::testing::WithParamInterface<TeardownCase> {};

// The check waits on the popup: the machine or the popup destroyed meanwhile ends the wait
// without touching what is gone.
TEST_P(TimeUpTeardownTest, WhatGoesWhileTheTimeUpFormIsOpenEndsTheWaitSafely) {
  InstallWindowAssets();
  Sh::Response_Login login = SignedIn();
  Sh::Alarm_Ingame alarm;
  alarm.id = 1;
  alarm.alarmType = Sh::NoticeType::GAME_FORFEITED;
  login.alarms.push_back(alarm);
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20))
      << Calls();
  // Taken while the popup is open, so any state entered after the machine is gone would raise the
  // count.
  const std::size_t changes = states_.size();
  if (GetParam().destroyMachine) {
    eng::DestroyImmediate(Machine().GetSceneObject());
    driver_.Tick(3);
    // The popup outlives the machine here, so its confirmation answers a wait whose owner no
    // longer exists. Nothing may be entered or asked as a result.
    popup->OnClickConfirm();
    driver_.Tick(20);
    EXPECT_EQ(states_.size(), changes);
    EXPECT_TRUE(CallsTo("/ILobbyService/GetGame_In_Progress").empty());
  } else {
    // Losing the popup counts as the end of the wait just as a confirmation does: the run goes on,
    // asks once for a game in progress and reaches the lobby.
    eng::DestroyImmediate(popup->GetSceneObject());
    ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
    EXPECT_EQ(CallsTo("/ILobbyService/GetGame_In_Progress").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Teardown, TimeUpTeardownTest,
                         ::testing::Values(TeardownCase{"MachineDestroyed", true},
                                           TeardownCase{"PopupDestroyed", false}),
                         [](const ::testing::TestParamInfo<TeardownCase>& info) {
                           // This becomes the suffix of the test's name. Google Test accepts only
                           // letters, digits and underscores there, and the names must differ
                           // within the suite, so a new case needs a name of that kind.
                           return std::string(info.param.name);
                         });

}  // namespace
