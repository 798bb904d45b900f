#include "lobby/manager_seasonal_ui.h"

#include <algorithm>

#include "app/services/debug_log.h"
#include "data/tables/manager_table_data.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "lobby/settings_seasonal.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Lobby {

namespace {
std::string CodeOf(const Manager_Seasonal_UI::Row& row) { return row ? row->SeasonalCode : std::string(); }
}  // namespace

void Manager_Seasonal_UI::Init() {
  _initialized = true;
  SetCurrenctData(GetActivatedData());
}

void Manager_Seasonal_UI::OnSceneChanged() {
  ++_sceneChanges;
  SetCurrenctData(GetActivatedData());
}

Manager_Seasonal_UI::Row Manager_Seasonal_UI::GetActivatedData() const {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Seasonal_Define_Data();
  if (!table) return nullptr;
  for (const auto& row : table->GetValueList()) {
    if (row && row->IsActivated()) return row;
  }
  return nullptr;
}

void Manager_Seasonal_UI::SetCurrenctData(Row selectedData) {
  if (selectedData == SeasonalData) return;
  Row old = SeasonalData;
  SeasonalData = selectedData;
  DebugLog::Log("[Manager_Seasonal_UI] OnChaged (" + CodeOf(old) + ")=>(" + CodeOf(selectedData) + ")");
  OnChanged(old, selectedData);
}

void Manager_Seasonal_UI::SetSeasonalCode(const std::string& code) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Seasonal_Define_Data();
  SetCurrenctData(table ? table->GetDataByCode(code) : nullptr);
}

void Manager_Seasonal_UI::AddListener(ISeasonalListener* listener) {
  if (!listener || std::find(_container.begin(), _container.end(), listener) != _container.end()) return;
  _container.push_back(listener);
}

void Manager_Seasonal_UI::RemoveListener(ISeasonalListener* listener) {
  // Cleared rather than erased: a walk in progress keeps its places.
  std::replace(_container.begin(), _container.end(), listener, static_cast<ISeasonalListener*>(nullptr));
}

void Manager_Seasonal_UI::OnChanged(const Row& oldValue, const Row& newValue) {
  // By index: a listener may add or remove listeners (itself included) meanwhile.
  for (size_t i = 0; i < _container.size(); ++i) {
    if (ISeasonalListener* listener = _container[i]) listener->OnChanged(oldValue.get(), newValue.get());
  }
  _container.erase(std::remove(_container.begin(), _container.end(), nullptr), _container.end());
}

void Manager_Seasonal_UI::OnChange(bool currentIsGame, bool nextIsGame) {
  if (nextIsGame) SetActive(CheckActive());
  if (currentIsGame) SetActive(true);
}

bool Manager_Seasonal_UI::CheckActive() {
  const Game::Context_Game& context = Game::Context_Game::Instance();
  return !(context.IsTutorial() || context.IsTutorialLeague());
}

void Manager_Seasonal_UI::SetActive(bool active) {
  DebugLog::Log(std::string("[Manager_Seasonal_UI] SetActive (") + (active ? "True" : "False") + ")");
  _isActive = active;
}

bool Manager_Seasonal_UI::OpenCommonLobby() {
  std::string path = CommonLobby;
  if (path.empty()) {
    if (auto settings = Settings_Seasonal::Load()) path = settings->CommonLobby;
  }
  if (path.empty() || !ResourcesLoader::IsValidInstance()) return false;
  std::string guid = ResourcesLoader::Instance()->GetPathToGUID(path);
  if (guid.empty()) guid = path;
  return UIManager::Instance()->Add<UIKit::UICorvel>(guid, eUILayer::BASE) != nullptr;
}

bool Manager_In_Game_Notice::MoveToTab(int tab) {
  // Copied: the action may replace itself or tear down the lobby.
  std::function<void(int)> action = _victoryAction;
  if (!action) return false;
  action(tab);
  return true;
}

}  // namespace Corvel::Lobby
