/*
 * Starts and ends the game scenes. Each OnEnter runs the shared entry first, which releases the
 * loading window and begins listening to the state machine, then checks that a game implementation
 * exists and builds its own board or session. A start that fails goes through FailToLobby, which
 * leads out by AppUpdater_State::ExitGame. The listener in turn loads the scene that matches the
 * next state. The dice scene differs in that it builds its world on entry and starts the session
 * some updates later.
 */
#include "app/scenes/shells/game_scenes.h"

#include <typeinfo>

#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "foundation/ui/ui_manager.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/dice/yacht_instance.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::App {

namespace {

// What the five-dice instance asks of the application: the implementation's data, the two
// game clocks and the state machine's exit and reload.
class YachtSceneHost final : public Game::Yacht::IYachtInstanceHost {
 public:
  std::shared_ptr<GameLogic::Yacht::GameData> HeldGameData() override {
    // The typed lookup can come back empty, in which case the instance is told there is no held
    // data instead of reading through a null pointer.
    const auto impl = Game::Context_Game::Instance().GetGameImpl<YachtGameImpl>();
    return impl ? impl->YachtGameData : nullptr;
  }
  std::shared_ptr<GameLogic::Yacht::Data_Initialize> CreateData_Initialize() override {
    return YachtGameImpl::CreateData_Initialize();
  }
  std::unique_ptr<Game::ITimer> MakeTimer(bool isReplay) override {
    if (isReplay) return std::make_unique<Timer_Replay>();
    return std::make_unique<GameTimer>();
  }
  void ExitGame() override { AppUpdater_State::ExitGame(); }
  void ReloadGame() override { AppUpdater_State::ReloadGame(); }
};

}  // namespace

void Base_Game_Scene::OnEnter() {
  Base_P_2_E_Scene::OnEnter();
  // The default covers a missing constant table and is also handed to GetInt for the table lookup.
  int delayMs = DefaultLoadingReleaseDelayMs;
  if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
    delayMs = constants->GetInt("LoadingReleaseDelay", DefaultLoadingReleaseDelayMs);
  }
  // Started as a routine of this scene, so it ends with the scene. The delay is copied in because
  // the local is gone by the time the routine resumes.
  eng::task::StartRoutine(this, [this, delayMs] { return WaitReleaseLoadingUI(delayMs); });
  ::Game::TimeScaler::Instance().SetNormalTimeScale();
  AppUpdater_State::Instance()->AddAppStateChangeListener(this);
}

void Base_Game_Scene::OnExit() {
  ::Game::TimeScaler::Instance().SetNormalTimeScale();
  // The state machine may already be gone at shutdown, and then there is no list left to be
  // removed from.
  if (AppUpdater_State::IsValidInstance())
    AppUpdater_State::Instance()->RemoveAppStateChangeListener(this);
}

void Base_Game_Scene::ExitAndClear() {
  // The qualified name is essential. YachtScene::OnExit calls this method, so a plain virtual
  // OnExit() here would lead back to it and recurse without end.
  Base_Game_Scene::OnExit();
  if (UIManager::IsValidInstance()) UIManager::Instance()->Clear(true, nullptr);
}

void Base_Game_Scene::FailToLobby(const std::string& what) {
  // Only the first failure is logged and shown, so several failing steps do not stack message
  // boxes.
  if (_failed) return;
  _failed = true;
  eng::Log::Error("game: the game cannot start, back to the lobby: " + what);
  // The way out does not hang on the box: without it the game is left at once.
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("Unknown_Error");
  if (!box) {
    AppUpdater_State::ExitGame();
    return;
  }
  box->SetOnOk([] { AppUpdater_State::ExitGame(); });
  // Closing the box has to lead out just as OK does; otherwise the player would be left in a scene
  // with no running game.
  box->SetOnClose([] { AppUpdater_State::ExitGame(); });
}

// Has a side effect beyond the answer: on false the way back to the lobby has already been
// started, so callers just return.
bool Base_Game_Scene::HasGameImpl() {
  if (Game::Context_Game::Instance().GetGameImpl()) return true;
  const auto code = BuildScript::Settings_Game::Instance()->Code;
  FailToLobby("no game implementation for game code '" + code + "'");
  return false;
}

void Base_Game_Scene::OnChange(const std::shared_ptr<State::Base_App_State>& /*current*/,
                               const std::shared_ptr<State::Base_App_State>& next) {
  if (!next) return;
  // This compares the exact dynamic type, so a class derived from one of these states would not
  // match. States not named here load nothing, and a change to the game state loads the game scene
  // even from within a game, which makes a reload start afresh.
  const std::type_info& type = typeid(*next);
  if (type == typeid(State::AppState_Lobby)) {
    LoadNextScene(SceneGuid(eSceneEntry::Lobby));
  } else if (type == typeid(State::AppState_Logout) || type == typeid(State::AppState_Initialize)) {
    LoadNextScene(SceneGuid(eSceneEntry::Logo));
  } else if (type == typeid(State::AppState_Game)) {
    LoadNextScene(SceneGuid(eSceneEntry::Game));
  }
}

void RozedScene::OnEnter() {
  Base_Game_Scene::OnEnter();
  if (!HasGameImpl()) return;
  Game::RozedInstance::Create(this);
}

void BubbleScene::OnEnter() {
  Base_Game_Scene::OnEnter();
  if (!HasGameImpl()) return;
  std::string mainGame;
  auto settings = Game::BubbleGameSetting::Instance();
  // The screen's path comes from these settings, so without them there is nothing to open.
  if (!settings) {
    FailToLobby("the bubble game settings did not load");
    return;
  }
  mainGame = settings->BubbleMainGame;
  _bubbleMainGame = UIManager::Instance()->Add<UIBase>(mainGame, eUILayer::BASE);
  if (!_bubbleMainGame) {
    FailToLobby("the bubble game screen '" + mainGame + "' did not load");
    return;
  }
  // A live game is complete at this point; the control bar is added only for a replay.
  if (!Game::Context_Game::Instance().IsReplay()) return;
  std::string replayBar;
  if (auto paths = Path_System_Resource::Instance()) replayBar = paths->UIReplayController;
  if (auto* bar =
          UIManager::Instance()->Add<Game::Bar_UI_Replay_Control>(replayBar, eUILayer::BASE)) {
    // The game screen itself is the bar's listener, found by a cast because the screen is held
    // only as a UIBase.
    bar->Open(dynamic_cast<Game::Bar_UI_Replay_Control::IListener*>(_bubbleMainGame.Get()));
  }
}

void SolitaireScene::OnEnter() {
  Base_Game_Scene::OnEnter();
  if (!HasGameImpl()) return;
  Game::SolitaireInstance* instance = Game::SolitaireInstance::Create(
      {gameBoardObject, continueGamePopup, replayObject, rulesObject, resultObject, tutorialDeck});
  // Create only sets the instance up; whether the board could be loaded shows in Render's result.
  // On failure the instance's object is destroyed as well, so no session without a board stays in
  // the scene.
  if (!instance->Render()) {
    FailToLobby("the Solitaire board '" + gameBoardObject + "' did not load");
    eng::Destroy(instance->GetSceneObject());
  }
}

YachtScene::YachtScene() = default;
YachtScene::~YachtScene() {
  // Covers a scene destroyed without OnExit. After a normal exit the pointer is already empty, so
  // the world is not dropped twice.
  if (_world) _world->Drop();
}

void YachtScene::OnEnter() {
  Base_Game_Scene::OnEnter();
  if (!HasGameImpl()) return;
  Rollmere::World_Roll_Mere_Match::Options options;
  // The board's screens the match opens after its end go to the log (the results screen's
  // name among them), so a run shows how far the match's end got.
  options.boardRecorder = [](const std::string& line) {
    if (line.find("Results") != std::string::npos)
      eng::Log::Info("game: the dice screens: " + line);
  };
  // The whole dice app: its app manager with progression, leagues and the screens around the
  // board, saving into the data folder.
  options.composeApp = true;
  _world = std::make_unique<Rollmere::World_Roll_Mere_Match>(
      Rollmere::World_Roll_Mere_Match::Build(options));
  // The session does not start here: Update counts these frames down first, which gives the world
  // built above time to run.
  _framesToSession = Rollmere::World_Roll_Mere_Match::FirstFrames;
}

void YachtScene::Update() {
  // A negative count means idle. With a count of 3, the updates bring it to 2, 1 and 0, and the
  // third one starts the session.
  if (_framesToSession < 0 || --_framesToSession > 0) return;
  // Set to idle before the start, so the session is started once even if StartSession fails.
  _framesToSession = -1;
  StartSession();
}

void YachtScene::StartSession() {
  // The match runs on the dice screens' match driver: without one nothing would ever deal,
  // play or end the match.
  Rollmere::Logic_Roll_Mere_Game* driver = Rollmere::Logic_Roll_Mere_Game::instance().Get();
  if (!driver) {
    FailToLobby("the five-dice game's match driver and screens are not in the game scene");
    return;
  }
  // The dice app manager gives the driver its first update with the other managers'; a world
  // without it leaves that to the session's start.
  const auto* app = _world ? _world->diceApp.Get() : nullptr;
  if (app == nullptr || !app->FirstUpdatePerformed()) driver->DoFirstUpdate();
  // Creating the session can end this scene, so the pointer is tested before any member is touched
  // again, FailToLobby included.
  eng::ObjPtr<YachtScene> self(this);
  Game::Yacht::YachtInstance* instance = Game::Yacht::YachtInstance::Create(
      {continueGamePopup, replayObject, rulesObject, resultObject},
      std::make_shared<YachtSceneHost>());
  if (!self) return;
  if (!instance) FailToLobby("the five-dice session did not start");
}

void YachtScene::OnExit() {
  if (_world) {
    // The world is dropped and released before the shared exit clears the UI, and the empty
    // pointer then tells the destructor that nothing is left to do.
    _world->Drop();
    _world.reset();
  }
  ExitAndClear();
}

}  // namespace Corvel::App
