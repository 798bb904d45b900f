// The seasonal skins of the platform screens: the current season, re-evaluated at every
// scene entry, and the listeners that re-apply their look when it changes; the lobby's common
// seasonal screen. The in-game notices of the lobby.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/content_tables.h"
#include "foundation/core/singleton.h"

namespace Corvel::Lobby {

// Told when the current season changes: the previous and the new season rows (either may be
// absent).
class ISeasonalListener {
 public:
  virtual ~ISeasonalListener() = default;
  virtual void OnChanged(const Data::Data_Seasonal_Define* oldValue, const Data::Data_Seasonal_Define* newValue) = 0;
};

// Which season is current (the first active row of the season table) and who to tell when it
// changes. Seasonal looks are held back inside tutorial games.
class Manager_Seasonal_UI : public ::Util::Runtime::Singleton<Manager_Seasonal_UI> {
 public:
  using Row = std::shared_ptr<const Data::Data_Seasonal_Define>;

  // At the logo scene: takes the active season.
  void Init();
  bool IsInitialized() const { return _initialized; }
  // At every scene entry: takes the active season again.
  void OnSceneChanged();
  int SceneChanges() const { return _sceneChanges; }

  // The first active row in table order; none when no row is active.
  Row GetActivatedData() const;
  // Makes the row current and tells every listener, unless it is current already.
  void SetCurrenctData(Row selectedData);
  // The row of that code, or none for a code not in the table.
  void SetSeasonalCode(const std::string& code);
  const Row& GetSeasonalData() const { return SeasonalData; }
  bool IsActivated() const { return _isActive; }

  void AddListener(ISeasonalListener* listener);
  void RemoveListener(ISeasonalListener* listener);
  void OnChanged(const Row& oldValue, const Row& newValue);

  // The application's state change: entering a game holds seasonal looks back in tutorials;
  // leaving one lets them through again. Both flags may hold at once.
  void OnChange(bool currentIsGame, bool nextIsGame);
  // False in a tutorial or a tutorial league.
  static bool CheckActive();
  void SetActive(bool active);

  // The asset path of the lobby's common seasonal screen when set here; otherwise the
  // seasonal settings' one.
  std::string CommonLobby;
  // Opens the common seasonal screen on the base layer; false without one.
  bool OpenCommonLobby();

  Row SeasonalData;

 private:
  friend class ::Util::Runtime::Singleton<Manager_Seasonal_UI>;
  Manager_Seasonal_UI() = default;

  std::vector<ISeasonalListener*> _container;
  bool _isActive = true;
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
