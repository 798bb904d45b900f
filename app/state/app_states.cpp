#include "app/state/app_states.h"

namespace Corvel::App::State {

// The task lists are filled as each state's work lands; an empty list moves on at once.
void AppState_Initialize::RegisterTasks() {}
void AppState_Initialize::MoveToSuccessState() { SetNext(Make<AppState_ConnectionCheck>()); }

void AppState_ConnectionCheck::RegisterTasks() {}
void AppState_ConnectionCheck::MoveToSuccessState() { SetNext(Make<AppState_Patch>()); }

void AppState_Patch::RegisterTasks() {}
void AppState_Patch::MoveToSuccessState() { SetNext(Make<AppState_ResourcePreload>()); }

void AppState_ResourcePreload::RegisterTasks() {}
void AppState_ResourcePreload::MoveToSuccessState() { SetNext(Make<AppState_Login>(true)); }

void AppState_Login::RegisterTasks() {}
void AppState_Login::MoveToSuccessState() { SetNext(Make<AppState_CheckEnterGame>()); }
void AppState_Login::OnLogout() { SetNextWithCancel(Make<AppState_Logout>(true)); }

void AppState_CheckEnterGame::RegisterTasks() {}
void AppState_CheckEnterGame::MoveToSuccessState() {
  if (_loadGameScene) {
    SetNext(Make<AppState_LoadGame>());
  } else {
    SetNext(Make<AppState_LoadLobby>(false));
  }
}

void AppState_LoadLobby::RegisterTasks() {}
void AppState_LoadLobby::MoveToSuccessState() { SetNext(Make<AppState_Lobby>()); }

void AppState_LoadGame::RegisterTasks() {}
void AppState_LoadGame::MoveToSuccessState() { SetNext(Make<AppState_Game>()); }

void AppState_Game::RegisterTasks() {}
void AppState_Game::OnEnterGame() { SetNextWithCancel(Make<AppState_Game>()); }
void AppState_Game::OnExitGame() { SetNext(Make<AppState_LoadLobby>(true)); }
void AppState_Game::OnReloadGame() {
  SetAllowChangeToSelf(true);
  SetNextWithCancel(Make<AppState_Game>());
}

void AppState_Lobby::RegisterTasks() {}
void AppState_Lobby::OnLogout() { SetNextWithCancel(Make<AppState_Logout>(true)); }
void AppState_Lobby::OnEnterGame() { SetNextWithCancel(Make<AppState_LoadGame>()); }
void AppState_Lobby::OnReloadLobby() { SetNextWithCancel(Make<AppState_CheckEnterGame>()); }

void AppState_Logout::RegisterTasks() {}
void AppState_Logout::MoveToSuccessState() { SetNext(Make<AppState_Login>(false)); }

void AppState_Quit::RegisterTasks() {}

}  // namespace Corvel::App::State
