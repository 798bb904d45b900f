/*
 * Runs a developer scene that turns a recorded game into a replay or a new match. A press on an
 * ItemComponent goes to its listener, and ReplayScene answers by decoding the record into the game
 * context and then calling the hook that loads the game scene. The hooks and the last field texts
 * sit in one static state shared by all instances, so they outlast a single visit to the scene.
 */
#include "games/session/replay/replay_scene.h"

#include <span>

#include "appcore/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/session/common/context_game.h"

namespace Corvel::Game {

namespace replay_scene {

struct Kept {
  std::string lastRoomId, lastUlid;
  std::function<void()> loadGameScene;
  std::function<bool(const std::string&)> setGameCode;
};

Kept& State() {
  static Kept kept;
  // The static initialiser registers the reset once, on the first call. A reset also clears both
  // hooks, so they must be installed again afterwards.
  static const bool registered = rt::StaticReset::Register([] { kept = Kept{}; });
  (void)registered;
  return kept;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has to leave here, as substr would throw for npos. For " ab " first is 1 and last
  // is 2, which gives two characters, "ab".
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void LoadGameScene() {
  // Called through a copy, so the running function survives if the hook is replaced or the state
  // is reset meanwhile.
  const std::function<void()> load = State().loadGameScene;
  if (load) load();
}

}  // namespace replay_scene

ReplayScene::ReplayScene() = default;

void ReplayScene::SetLoadGameSceneHook(std::function<void()> load) {
  replay_scene::State().loadGameScene = std::move(load);
}

void ReplayScene::SetGameCodeHook(std::function<bool(const std::string&)> set) {
  replay_scene::State().setGameCode = std::move(set);
}

void ReplayScene::Start() {
  if (eng::InputField* room = InputRoom.Get())
    room->SetTextWithoutNotify(replay_scene::State().lastRoomId);
  if (eng::InputField* user = InputUlid.Get())
    user->SetTextWithoutNotify(replay_scene::State().lastUlid);
  Manager_Localize::Instance().LoadBasicData();
  Manager_Localize::Instance().LoadBundleData();
  Data::Manager_Table_Data::Instance().Load();
}

void ReplayScene::SetGameCode(const std::string& gameType) {
  const std::function<bool(const std::string&)> set = replay_scene::State().setGameCode;
  // A missing hook and a refused name end the same way, before the client information is reset.
  if (!set || !set(gameType)) {
    eng::Log::Error("ReplayScene: the game code cannot be set to " + gameType);
    return;
  }
  Data::Manager_Client_Info::Instance().Reset();
}

void ReplayScene::OnClickClearCache() {
  eng::Log::Info("OnClickClearCache");
  eng::StoredSettings::Shared().DeleteAll();
}

std::string ReplayScene::GetInputValues() {
  eng::InputField* room = InputRoom.Get();
  eng::InputField* user = InputUlid.Get();
  // Returning here leaves the texts kept from an earlier call as they were.
  if (!room || !user || room->text().empty() || user->text().empty()) return {};
  auto& kept = replay_scene::State();
  kept.lastRoomId = replay_scene::Trim(room->text());
  kept.lastUlid = replay_scene::Trim(user->text());
  // Fields holding " 12 " and "u7" give "12_u7".
  return kept.lastRoomId + "_" + kept.lastUlid;
}

void ReplayScene::SetContext(const std::string& base64, std::shared_ptr<IGameImpl> impl,
                             bool isReplay) {
  // Decoding comes before any change, so a record that raises leaves the context's mode and
  // implementation alone. The bytes need a name because the span only views them.
  const std::vector<uint8_t> bytes = KVX::KVXUtil::FromBase64(base64);
  const auto shared =
      eng::MessagePackSerializer::Deserialize<Shared::GameData>(std::span<const uint8_t>(bytes));
  std::shared_ptr<IMode> mode;
  if (isReplay) {
    // A null implementation skips the data but is still handed to the context below.
    if (impl) impl->SetReplayData(shared);
    mode = std::make_shared<Game::Replay>();
  } else {
    if (impl) impl->SetGameData(shared, true);
    mode = std::make_shared<Game::Match>(Shared::LEAGUE_CATEGORY::BASIC, nullptr);
  }
  Context_Game& context = Context_Game::Instance();
  context.SetMode(std::move(mode));
  context.SetGameImpl(std::move(impl));
}

void ReplayScene::OnPlay(int32_t, const std::string& base64) {
  SetContext(base64, Context_Game::MakeGameImpl(), false);
  // The context must be complete before the load, since the hook may bring up the game scene at
  // once.
  replay_scene::LoadGameScene();
}

void ReplayScene::OnReplay(int32_t score, const std::string& base64) {
  eng::Log::Warning("GameScore : " + std::to_string(score));
  SetContext(base64, Context_Game::MakeGameImpl(), true);
  replay_scene::LoadGameScene();
}

void ItemComponent::Init(IListener* listener, int32_t score, std::string base64) {
  _listener = listener;
  auto* object = dynamic_cast<eng::Object*>(listener);
  // An empty object pointer alone is ambiguous: the listener may never have been an engine object,
  // or it may have been destroyed. The flag tells the two apart for Listener(). A null listener
  // leaves it false, and the presses then do nothing.
  _listenerIsObject = object != nullptr;
  _listenerObject = eng::ObjPtr<eng::Object>(object);
  _score = score;
  _base64 = std::move(base64);
  if (eng::Label* label = Text.Get()) label->SetText(std::to_string(score));
}

ItemComponent::IListener* ItemComponent::Listener() const {
  // The raw pointer would dangle once the engine object is destroyed, so it is given out only
  // while the weak one still holds.
  if (_listenerIsObject && !_listenerObject) return nullptr;
  return _listener;
}

// Copies: the listener may load another scene, which destroys this entry.
void ItemComponent::OnClickPlay() {
  const int32_t score = _score;
  const std::string base64 = _base64;
  if (IListener* listener = Listener()) listener->OnPlay(score, base64);
}

void ItemComponent::OnClickReplay() {
  // Taken before the call, as in OnClickPlay: OnReplay receives the record by reference, and a
  // reference to the member would dangle if this entry were destroyed during the call.
  const int32_t score = _score;
  const std::string base64 = _base64;
  if (IListener* listener = Listener()) listener->OnReplay(score, base64);
}

}  // namespace Corvel::Game
