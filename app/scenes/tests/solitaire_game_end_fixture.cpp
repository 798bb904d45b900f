// The Solitaire game-end tests' shared set-up, compiled once for the test executable.
#include "app/scenes/tests/solitaire_game_end_fixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/scenes/shells/scene_registration.h"
#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_render.h"

namespace solitaire_game_end_fixture {

SolitaireGameEndTest::SolitaireGameEndTest() = default;
SolitaireGameEndTest::~SolitaireGameEndTest() = default;

void SolitaireGameEndTest::SetUp() {
  AddSceneAssets();
  // A fatal assertion inside AddSceneAssets returns only from that method, so SetUp has to stop
  // itself here.
  if (HasFatalFailure()) return;

  // The shells' start-up registrations; the hooks they set are the test's own below.
  Corvel::App::RegisterSceneShells();
  // One object serves both the maker and the context: the maker hands out this same impl_ on each
  // call and does not build a new one.
  impl_ = std::make_shared<Corvel::App::SolitaireGameImpl>();
  G::Context_Game::SetGameImplMaker([impl = impl_] { return impl; });
  Context().SetGameImpl(impl_);
  G::Context_Game::SetEnterGameHook([this] { ++entered_; });
  G::Context_Game::SetLobbyTabHook([](bool) {});
  // An empty function, so asking for the pause popup opens nothing over the game under test.
  G::Object_Continue_Game::Instance()->showPausePopup = [](const rt::DateTime&,
                                                           G::Popup_Continue_Game::IListener*) {};
  G::SolitaireInstance::SetExitGameInput([this] { ++exits_; });
  Corvel::Data::Manager_Client_Info::Instance().GameInfo().GameType = S::GameType::SOLITAIRE;
  Connected();
  auto start = std::make_shared<S::GameStart>();
  start->roomId = kRoom;
  // AddSceneAssets lists league 77 only, so a lookup of 4242 finds nothing.
  start->leagueId = 4242;  // no league entry
  start->expireDate = rt::DateTime(2027, 1, 1);
  start->gameOption = rt::New<S::GameOption>();
  start->gameOption->gameValues = rt::NList<int32_t>(kGameValues);
  // ExpectOneGameEnd looks for these two values again as the mission keys of the sent game end.
  start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(std::vector<S::QUEST_GAME_ATTAIN>{
      static_cast<S::QUEST_GAME_ATTAIN>(200), static_cast<S::QUEST_GAME_ATTAIN>(203)});
  Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, start);
  // The enter hook must have run once by the time StartMatch returns; no frame is ticked in
  // between.
  ASSERT_EQ(entered_, 1);
}

void SolitaireGameEndTest::TearDown() {
  // The pointer is null when a test stopped before its scene loaded, and then there is nothing to
  // destroy.
  if (instance_) eng::DestroyImmediate(instance_->GetSceneObject());
}

G::Context_Game& SolitaireGameEndTest::Context() {
  return G::Context_Game::Instance();
}

fs::path SolitaireGameEndTest::DataFolder() const {
  return folder_.Path() / "data";
}

fs::path SolitaireGameEndTest::PackageFolder() const {
  return folder_.Path() / "package";
}

bool SolitaireGameEndTest::Exists(const char* name) const {
  return fs::exists(DataFolder() / "Message_LocalData" /
                    Save_Message_Pack_Local::Instance().FileName(name, false));
}

std::vector<testing_support::RpcRequest> SolitaireGameEndTest::Received(
    const std::string& path) const {
  std::vector<testing_support::RpcRequest> found;
  for (auto& request : server.Requests()) {
    // Recorded methods begin with a slash, so "ILobbyService/GameEnd" matches
    // "/ILobbyService/GameEnd". The result holds copies in the order of arrival and is empty when
    // nothing matches.
    if (request.method == "/" + path) found.push_back(request);
  }
  return found;
}

void SolitaireGameEndTest::Settle() {
  // The result of the wait is dropped, so a send still running at the limit shows up only in the
  // checks that follow.
  driver.TickUntilWithin([&] { return !Context().IsSendingGameEnd(); }, 20.0);
}

void SolitaireGameEndTest::Template(const std::string& guid, const std::string& name,
                                    std::function<eng::SceneObject*()> builder) {
  packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
}

void SolitaireGameEndTest::WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // An output stream does not create missing folders, so they are made first. Binary mode keeps
  // the bytes unchanged on platforms that translate line ends.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool SolitaireGameEndTest::LoadGameScene() {
  // Tracks the game of the scene loaded before and turns null once that game is destroyed. Without
  // it, a replay load could accept the old match on the first tick, since that game already has a
  // board screen. On a first load it is null from the start.
  const eng::ObjPtr<G::SolitaireInstance> previous(G::SolitaireInstance::Current());
  Corvel::App::Base_P_2_E_Scene::LoadNextScene(
      Corvel::App::SceneGuid(Corvel::App::eSceneEntry::Game));
  const bool loaded = driver.TickUntil(
      [&] {
        G::SolitaireInstance* current = G::SolitaireInstance::Current();
        return !previous && current && current->Render();
      },
      60);
  // Set even when the wait timed out, so TearDown can still destroy a half-started game. It may be
  // null then; check the returned flag before using it.
  instance_ = G::SolitaireInstance::Current();
  return loaded;
}

}  // namespace solitaire_game_end_fixture
