// The five-dice session of the tests, compiled once for the test executable.
#include "games/session/dice/tests/yacht_session_fixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "foundation/save/message_pack_save.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "netclient/calls/tests/calls_fixture.h"

namespace yacht_session_test {

// Builds the session the five-dice tests run in and supplies the small steps they share. SetUp
// wires the network wrapper to the loopback server, gives one game implementation to both the
// context and the test host, and installs hooks that create the instance and record lobby calls. A
// test then connects if it needs the server, registers its answers, starts a match and drives
// frames, reading results back from the server's request list, the save folder and the counters.
rt::DateTime TestServerClock::GetCurrentTime() {
  return now;
}

// Returns the same value as GetCurrentTime, with no zone offset, so a test moves both times by
// setting one field.
rt::DateTime TestServerClock::GetCurrentTimePST() {
  return now;
}

// Reads from the implementation that the context also holds, so the instance and the context work
// on the same match data.
std::shared_ptr<Ya::GameData> TestHost::HeldGameData() {
  return _impl->YachtGameData;
}

std::shared_ptr<Ya::Data_Initialize> TestHost::CreateData_Initialize() {
  return Corvel::App::YachtGameImpl::CreateData_Initialize();
}

std::unique_ptr<G::ITimer> TestHost::MakeTimer(bool isReplay) {
  if (isReplay) return std::make_unique<Corvel::App::Timer_Replay>();
  return std::make_unique<Corvel::App::GameTimer>();
}

void TestHost::ExitGame() {
  // Counted before the callback runs, so the callback already sees the new number.
  ++exits;
  if (onExit) onExit();
}

void TestHost::ReloadGame() {
  ++reloads;
}

YachtSessionRun::YachtSessionRun() = default;
YachtSessionRun::~YachtSessionRun() = default;

void YachtSessionRun::SetUp() {
  // The base match world comes first, since the session is laid over its driver, frames and board.
  MatchRun::SetUp();
  data = std::make_shared<calls_testing::CallsClientData>();
  app = std::make_shared<calls_testing::CallsAppState>();
  kit = std::make_shared<calls_testing::CallsUiKit>();
  plugins = std::make_shared<calls_testing::CallsPlugins>();
  environment = wrapper_testing::InstallLoopback(data, app, kit, plugins, server.Port());
  Corvel::Util::FoundationPorts::SetServerClock(clock);
  // Answers every method for which a test has registered nothing, so unrelated calls still get a
  // reply.
  server.SetDefaultHandler([](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = {0xC0};
    return reply;
  });
  impl = std::make_shared<Corvel::App::YachtGameImpl>();
  host = std::make_shared<TestHost>(impl);
  Context().SetGameImpl(impl);
  // Runs at each entry, live or replay, and points the fixture at the newest instance. The host is
  // reused, so its exit count carries over from one entry to the next.
  G::Context_Game::SetEnterGameHook([this] {
    ++entered;
    instance = eng::ObjPtr<YachtInstance>(YachtInstance::Create({}, host));
  });
  G::Context_Game::SetLobbyTabHook([this](bool keep) { lobbyTabs.push_back(keep); });
}

G::Context_Game& YachtSessionRun::Context() {
  return G::Context_Game::Instance();
}

void YachtSessionRun::Connect() {
  auto* wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance();
  wrapper->Connect();
  // A failure here returns only from Connect; the test itself goes on unless it checks.
  ASSERT_TRUE(wrapper->IsValid());
}

std::shared_ptr<S::GameStart> YachtSessionRun::StartRecord(rt::DateTime expireDate) {
  auto start = std::make_shared<S::GameStart>();
  start->roomId = "R1";
  // MinValue serves as "not given" and becomes the clock's time plus 30 minutes, so 12:00 gives
  // 12:30. A test that wants an expired room must pass some other past date.
  start->expireDate =
      expireDate == rt::DateTime::MinValue() ? clock->now.AddMinutes(30) : expireDate;
  start->gameOption = std::make_shared<S::GameOption>();
  start->gameOption->option = rt::Dictionary<rt::NStr, rt::NStr>();
  start->gameOption->option->Add(rt::NStr("yacht_bot_seed"), rt::NStr("2"));
  start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(
      {S::QUEST_GAME_ATTAIN::PENTROLL_BONUS, S::QUEST_GAME_ATTAIN::PENTROLL_FULLHOUSE,
       S::QUEST_GAME_ATTAIN::PENTROLL_THREEOFAKIND});
  return start;
}

void YachtSessionRun::StartMatch(S::LEAGUE_CATEGORY category, rt::DateTime expireDate) {
  Context().StartMatch(category, nullptr, StartRecord(expireDate));
}

std::filesystem::path YachtSessionRun::File(const char* name) const {
  return std::filesystem::path(eng::Application::persistentDataPath()) / "Message_LocalData" /
         Save_Message_Pack_Local::Instance().FileName(name, false);
}

bool YachtSessionRun::Exists(const char* name) const {
  return std::filesystem::exists(File(name));
}

// Returns copies in the order of the server's list, so a result does not change when later
// requests arrive.
std::vector<testing_support::RpcRequest> YachtSessionRun::Received(
    const std::string& method) const {
  std::vector<testing_support::RpcRequest> found;
  for (auto& request : server.Requests()) {
    if (request.method == method) found.push_back(request);
  }
  return found;
}

void YachtSessionRun::Answer(const std::string& method, std::vector<uint8_t> body) {
  // The body is captured by value, because the handler outlives this call and may answer many
  // times.
  server.Handle(method, [body](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = body;
    return reply;
  });
}

void YachtSessionRun::SettleSend() {
  // The wait ends at once when nothing is being sent, and running out of time is not reported.
  // Call it after the action that sends, then check the received requests.
  frames->TickUntilWithin([] { return !G::Context_Game::Instance().IsSendingGameEnd(); }, 20.0);
}

// Null until the enter hook has run, so tests assert it before use.
YachtInstance* YachtSessionRun::Instance() const {
  return instance.Get();
}

std::shared_ptr<Rollmere::Popup_Roll_Mere_Display_Score> YachtSessionRun::ScorePopup() const {
  return ui->displayScorePopup();
}

void YachtInstanceTest::StartDealtMatch(S::LEAGUE_CATEGORY category) {
  StartMatch(category);
  ASSERT_TRUE(Instance());
  ASSERT_TRUE(frames->TickUntil([this] { return driver->IsGameInProgress(); }, 50));
}

int32_t YachtInstanceTest::TimeMs() const {
  return Instance()->GetYachtGame()->GetGameCache()->TimeMs;
}

void YachtInstanceTest::DropInstance() {
  // Does nothing when there is no instance; the frame that follows is ticked either way.
  if (Instance()) eng::DestroyImmediate(Instance()->GetSceneObject());
  frames->Tick(1);
}

void YachtInstanceTest::EndWith(int32_t score, int32_t coach, bool isExit, bool isTimeOut) {
  // Taken by reference, so the new snapshot lands in the game itself. A fresh object keeps fields
  // of an earlier result from leaking in, and it must be in place before the popup is shown.
  auto& info = Instance()->GetYachtGame()->ScoreInfo;
  info = std::make_shared<Ya::YachtGameScore>();
  info->Score = score;
  info->CoachScore = coach;
  Instance()->DisplayEndGameScorePop(isExit, false, isTimeOut);
}

}  // namespace yacht_session_test
