// The game context tests' shared set-up, compiled once for the test executable.
#include "games/session/common/tests/context_game_end_fixture.h"

namespace context_game_end_fixture {

std::shared_ptr<Corvel::GameLogic::Common::ICorvelModule> RecordingImpl::GetModule() {
  return nullptr;
}

void RecordingImpl::Reset() {
  ++resets;
}

void RecordingImpl::SetReplayData(const S::GameData& shared) {
  // 0xC1 is a byte MessagePack never uses, so it marks undecodable data. The empty check must come
  // first, as Items()[0] needs an element, and the throw leaves replay unchanged.
  if (!shared.gameData.empty() && shared.gameData.Items()[0] == 0xC1)
    throw rt::InvalidOperationException("bad data");
  replay = shared;
}

void RecordingImpl::SetData_Continue(const std::string& roomId) {
  // Throws before recording, so continued lists only the rooms whose save was accepted.
  if (badLocal) throw rt::InvalidOperationException("bad save");
  continued.push_back(roomId);
}

bool RecordingImpl::IsExistLocalData(const std::string&) {
  return hasLocal;
}

void RecordingImpl::Save(const std::string& roomId) {
  saved.push_back(roomId);
}

void RecordingImpl::SetGameData(const S::GameData&, bool) {}

std::shared_ptr<S::GameData> RecordingImpl::SharedGameData() const {
  return nullptr;
}

std::shared_ptr<S::GameStart> StartRecord(const char* room) {
  auto start = std::make_shared<S::GameStart>();
  start->roomId = room;
  start->expireDate = rt::DateTime(2026, 12, 31, 23, 0, 0);
  return start;
}

S::Game_In_Progress InProgress(LEAGUE_CATEGORY category) {
  S::Game_In_Progress progress;
  progress.roomId = kRoom;
  progress.league_category = static_cast<int32_t>(category);
  return progress;
}

rt::Ref<S::GameData> SomeGameData() {
  // The end tests compare these values in the request body, as [2,3,bin:010203]; changing them
  // breaks that comparison.
  return std::make_shared<S::GameData>(
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({1, 2, 3})));
}

void ContextGameEndTest::SetUp() {
  eng::RunConfig config;
  config.data_folder = folder_.Path().string();
  eng::Application::Configure(config);
  impl = std::make_shared<RecordingImpl>();
  Context().SetGameImpl(impl);
  // Both hooks capture this fixture and only record the call, which lets a test check that a game
  // was entered or that nothing was.
  G::Context_Game::SetEnterGameHook([this] { ++entered; });
  G::Context_Game::SetLobbyTabHook([this](bool keep) { lobbyTabs.push_back(keep); });
}

G::Context_Game& ContextGameEndTest::Context() {
  return G::Context_Game::Instance();
}

fs::path ContextGameEndTest::File(const char* name) const {
  // The store supplies the file name, so tests pass only the logical name, such as ReserveData.
  return folder_.Path() / "Message_LocalData" /
         Save_Message_Pack_Local::Instance().FileName(name, false);
}

bool ContextGameEndTest::Exists(const char* name) const {
  return fs::exists(File(name));
}

std::vector<testing_support::RpcRequest> ContextGameEndTest::Received(
    const std::string& path) const {
  std::vector<testing_support::RpcRequest> found;
  for (auto& request : server.Requests()) {
    // Request methods start with a slash and callers leave it out: "ILobbyService/GameEnd" matches
    // "/ILobbyService/GameEnd".
    if (request.method == "/" + path) found.push_back(request);
  }
  return found;
}

void ContextGameEndTest::StartMatchIn(LEAGUE_CATEGORY category) {
  Context().StartMatch(category, nullptr, StartRecord());
}

void ContextGameEndTest::RequestEnd(Outcome& outcome, int32_t score, bool skip) {
  G::MissionAttrMap missions{rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>()};
  // This single entry appears as {409:1} in the expected body, while the empty result map passed
  // below appears as {} and not as nil.
  missions->Add(S::QUEST_GAME_ATTAIN::PENTROLL_FOUR_SAME_3, 1);
  // The callbacks hold outcome by reference, so it must outlive the send; tests call Settle or
  // tick the driver before it leaves scope.
  Context().RequestGameEnd(
      score, SomeGameData(), G::ResultAttrMap{rt::Dictionary<int32_t, int32_t>()}, missions,
      [&outcome] { ++outcome.completed; },
      [&outcome](const std::optional<G::Info_World_Record>& world,
                 const G::Info_Personal_Record& personal) {
        ++outcome.records;
        outcome.world = world;
        outcome.personal = personal;
      },
      skip, false, [&outcome] { ++outcome.failed; });
}

void ContextGameEndTest::Settle() {
  // Stops when no end is being sent or after 20 seconds. The wait's result is not passed on, so
  // tests check the outcome afterwards.
  driver.TickUntilWithin([&] { return !Context().IsSendingGameEnd(); }, 20.0);
}

}  // namespace context_game_end_fixture
