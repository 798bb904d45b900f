// The seasonal skins of the platform screens: told of every scene change, set up once at
// start-up, and the seasonal decoration of the lobby.
#pragma once

#include <functional>
#include <string>

#include "foundation/core/singleton.h"

namespace Corvel::Lobby {

class Manager_Seasonal_UI : public ::Util::Runtime::Singleton<Manager_Seasonal_UI> {
 public:
  void Init() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }
  // The skins of the old scene's screens are gone with it.
  void OnSceneChanged() { ++_sceneChanges; }
  int SceneChanges() const { return _sceneChanges; }

  // The GUID of the current season's lobby decoration ("" outside a season).
  std::string CommonLobby;
  // Opens the decoration on the base layer; false outside a season or without the asset.
  bool OpenCommonLobby();

 private:
  friend class ::Util::Runtime::Singleton<Manager_Seasonal_UI>;
  Manager_Seasonal_UI() = default;

  bool _initialized = false;
  int _sceneChanges = 0;
};

// The in-game notices of the lobby: set up when the lobby is built, and the action a victory
// notice calls to move the lobby to a tab.
class Manager_In_Game_Notice : public ::Util::Runtime::Singleton<Manager_In_Game_Notice> {
 public:
  void Init() { ++_inits; }
  int Inits() const { return _inits; }
  template <class F>
  void AddVictoryNoticeAction(F action) {
    _victoryAction = std::move(action);
  }
  // Moves the lobby to the notice's tab; false without an action.
  bool MoveToTab(int tab);

 private:
  friend class ::Util::Runtime::Singleton<Manager_In_Game_Notice>;
  Manager_In_Game_Notice() = default;

  int _inits = 0;
  std::function<void(int)> _victoryAction;

 public:
  // Starts the rolling of the common and the victory notice banners that exist.
  void StartPooling() { ++_poolings; }
  int Poolings() const { return _poolings; }

 private:
  int _poolings = 0;
};

}  // namespace Corvel::Lobby
