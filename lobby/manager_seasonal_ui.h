// The seasonal skins of the platform screens: the current season, re-evaluated at every
// scene entry, and the listeners that re-apply their look when it changes; the lobby's common
// seasonal screen. The in-game notices of the lobby.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/content_tables.h"
#include "engine/core/object.h"
#include "engine/sdk/notification_sdk.h"
#include "foundation/core/singleton.h"
#include "lobby/notice_ui_victory.h"
#include "ui/kit/windows/base_ui_top_notice.h"

namespace Corvel::Lobby {

// Told when the current season changes: the previous and the new season rows (either may be
// absent).
class ISeasonalListener {
 public:
  virtual ~ISeasonalListener() = default;
  virtual void OnChanged(const Data::Data_Seasonal_Define* oldValue,
                         const Data::Data_Seasonal_Define* newValue) = 0;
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

// The in-game notices of the lobby: the victory banner, the common banner and the VIP top
// notice, opened on the base layer when the lobby is built. Push messages whose body matches
// a VIP pattern of the top notice settings show the VIP notice, through the event queue.
class Manager_In_Game_Notice : public ::Util::Runtime::Singleton<Manager_In_Game_Notice> {
 public:
  // Hears the push plug-in's messages (once, however often it runs), then opens the three
  // banners (each when its template path is set) and keeps them.
  void Init();
  int Inits() const { return _inits; }
  // The action the victory banner's collect raises with the results tab.
  template <class F>
  void AddVictoryNoticeAction(F action) {
    _victoryAction = std::move(action);
    HookVictoryAction();
  }
  // Moves the lobby to the notice's tab; false without an action.
  bool MoveToTab(int tab);
  // Starts the polling of the common and then the victory banner.
  void StartPooling();
  int Poolings() const { return _poolings; }
  // A received push message: logged, then matched against the VIP patterns on the event queue.
  void OnReceive(const void* sender, const eng::sdk::NotificationSdk::Message& message);
  // Top notice settings that replace the shared settings asset; without either no VIP notice
  // shows.
  void SetTopNoticeSettings(std::shared_ptr<const UIKit::Setting_Top_Notice> settings) {
    _topNotice = std::move(settings);
  }

  Notice_UI_Victory* VictoryNotice() const { return _uiVictoryNotice.Get(); }
  Notice_UI_Victory* CommonNotice() const { return _uiCommonNotice.Get(); }
  UIKit::Base_UI_Top_Notice* VIPNotice() const { return _uiVIPNotice.Get(); }

 private:
  friend class ::Util::Runtime::Singleton<Manager_In_Game_Notice>;
  Manager_In_Game_Notice() = default;
  void HookVictoryAction();
  void ShowVIP(const std::string& body);

  int _inits = 0;
  int _poolings = 0;
  std::function<void(int)> _victoryAction;
  eng::ObjPtr<Notice_UI_Victory> _uiVictoryNotice;
  eng::ObjPtr<Notice_UI_Victory> _uiCommonNotice;
  eng::ObjPtr<UIKit::Base_UI_Top_Notice> _uiVIPNotice;
  eng::ObjPtr<Notice_UI_Victory> _hooked;
  std::shared_ptr<const UIKit::Setting_Top_Notice> _topNotice;
  std::weak_ptr<eng::sdk::NotificationSdk> _pushSource;
  int _pushListener = 0;
};

}  // namespace Corvel::Lobby
