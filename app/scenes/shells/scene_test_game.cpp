/*
 * Starts a chosen game straight from a test scene, without the lobby or the matching scene. The
 * button handlers lead to StartMatch or StartTutorial, which set the game code, create the
 * implementation, fill the game context and load the game scene. A false return means that no
 * scene load was requested. The context is changed only after every check has passed, though the
 * game code is written before them.
 */
#include "app/scenes/shells/scene_test_game.h"

#include "app/scenes/shells/object_scene_scriptable.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "framework/core/base/debug_log.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"

namespace Corvel::App {

namespace {

// These strings serve twice: Start matches them against the scene object's name, and SetGameCode
// stores them as the game code.
const char* GameName(Scene_Test_Game::GameType type) {
  switch (type) {
    case Scene_Test_Game::GameType::Rozed:
      return "Rozed";
    case Scene_Test_Game::GameType::Solitaire:
      return "Solitaire";
    case Scene_Test_Game::GameType::Bubble:
      return "Bubble";
    case Scene_Test_Game::GameType::Yacht:
      return "Yacht";
  }
  return "";
}

}  // namespace

void Scene_Test_Game::Start() {
  Data::Manager_Table_Data::Instance().Load();
  const std::string& name = GetSceneObject()->Name();
  for (GameType type : {GameType::Rozed, GameType::Solitaire, GameType::Bubble, GameType::Yacht}) {
    // The match is exact and case-sensitive. If none fits, Game stays empty and each start handler
    // returns false.
    if (name == GameName(type)) Game = type;
  }
  if (!Game) DebugLog::LogError("Scene_Test_Game: " + name + " is not a game");
}

bool Scene_Test_Game::SetGameCode() const {
  if (!Game) return false;
  BuildScript::Settings_Game::Instance()->Code = GameName(*Game);
  return true;
}

std::optional<std::string> Scene_Test_Game::GetInputFieldString() const {
  eng::SceneObject* field = eng::SceneObject::FindInWorld("InputField");
  auto* label = field ? field->GetComponentInChildren<eng::Label>(true) : nullptr;
  // A missing field, a missing label and an empty text all count as "no record given", which is
  // not an error for a normal match.
  if (!label || label->Text().empty()) return std::nullopt;
  return label->Text();
}

std::shared_ptr<Shared::GameData> Scene_Test_Game::GetSharedGameData(const std::string& text) {
  try {
    // Decoding sits inside the try as well, so a Base64 error and a MessagePack error both end in
    // the log and a null result.
    const std::vector<uint8_t> bytes = KVX::KVXUtil::FromBase64(text);
    return std::make_shared<Shared::GameData>(
        eng::MessagePackSerializer::Deserialize<Shared::GameData>(bytes));
  } catch (const std::exception& failure) {
    DebugLog::LogError(std::string("Scene_Test_Game: the game record does not read: ") +
                       failure.what());
    return nullptr;
  }
}

bool Scene_Test_Game::StartMatch(bool replay) {
  // Must come first, because CreateForCurrentGame picks the implementation by the current game
  // code.
  if (!SetGameCode()) return false;
  Data::Manager_Client_Info::Instance().Reset();
  auto impl = Factory_Game_Impl::CreateForCurrentGame();
  if (!impl) return false;
  std::shared_ptr<Shared::GameData> record;
  if (auto text = GetInputFieldString()) {
    record = GetSharedGameData(*text);
    // Text that does not read stops here, before any scene load.
    if (!record) return false;
  }
  try {
    if (replay) {
      // A replay cannot run without a record, while a normal match can: it then starts with the
      // implementation as created.
      if (!record) return false;
      impl->SetReplayData(*record);
    } else if (record) {
      impl->SetGameData(*record, true);
    }
  } catch (const std::exception& failure) {
    // The context has not been touched yet, so after a failure it still holds its earlier
    // implementation and mode.
    DebugLog::LogError(std::string("Scene_Test_Game: the game data does not read: ") +
                       failure.what());
    return false;
  }
  Game::Context_Game& context = Game::Context_Game::Instance();
  context.SetGameImpl(impl);
  if (replay) {
    context.SetMode(std::make_shared<Game::Replay>());
  } else {
    context.SetMode(std::make_shared<Game::Match>(Shared::LEAGUE_CATEGORY::BASIC, nullptr));
  }
  LoadGameScene();
  return true;
}

bool Scene_Test_Game::StartTutorial(bool league) {
  if (!SetGameCode()) return false;
  auto impl = Factory_Game_Impl::CreateForCurrentGame();
  if (!impl) return false;
  // A tutorial takes no record from the input field; the implementation is reset instead.
  impl->Reset();
  Game::Context_Game& context = Game::Context_Game::Instance();
  context.SetGameImpl(impl);
  // The league tutorial runs as a Match with its own category, the plain one as a Tutorial mode,
  // so code that asks the context for a Match finds one only in the first case.
  if (league) {
    context.SetMode(
        std::make_shared<Game::Match>(Shared::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, nullptr));
  } else {
    context.SetMode(Game::Tutorial::CreateTutorial(false));
  }
  LoadGameScene();
  return true;
}

bool Scene_Test_Game::OnClickStart() {
  return StartMatch(false);
}
bool Scene_Test_Game::OnClickReplay() {
  return StartMatch(true);
}
bool Scene_Test_Game::OnClickTutorial() {
  return StartTutorial(false);
}
bool Scene_Test_Game::OnClickTutorialLeague() {
  return StartTutorial(true);
}

void Scene_Test_Game::LoadGameScene() {
  LoadNextScene(SceneGuid(eSceneEntry::Game));
}

}  // namespace Corvel::App
