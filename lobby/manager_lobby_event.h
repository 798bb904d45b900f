// The lobby's event area as far as it reaches beyond its views: the multi-round events as the
// player last saw them (the value a gauge starts from), and the earned tour-point notice.
// What it remembers lives until ClearCachedInfo (logout, another account).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lobby_event_banner_type.h"
#include "foundation/core/singleton.h"
#include "net/protocol/event_records.h"

namespace Corvel::Outgame::LobbyEvent {

// Told when the event banner list opens and closes (the tab container stops paging meanwhile).
class ILobbyEventBannerListPopupListener {
 public:
  virtual ~ILobbyEventBannerListPopupListener() = default;
  virtual void OnOpenBannerListPopup() = 0;
  virtual void OnCloseBannerListPopup() = 0;
};

class Manager_Lobby_Event : public ::Util::Runtime::Singleton<Manager_Lobby_Event> {
 public:
  // Forgets the remembered multi-round events.
  void ClearCachedInfo();
  // Lets go of the event area's views (none are made yet).
  void ReleaseEventUi() { _bannerListListeners.clear(); }

  // The banner list's listeners: added once each, not owned; a listener must remove itself
  // before it goes.
  void AddBannerListPopupListener(ILobbyEventBannerListPopupListener* listener);
  void RemoveBannerListPopupListener(ILobbyEventBannerListPopupListener* listener);
  // Tells the listeners, in the order they were added, that the banner list opened or closed.
  void NotifyBannerListPopup(bool opened);

  // Refreshes the lobby's event area, from the cached client data when useCached, then calls
  // onComplete (when given). The area's views come later; until then it counts the refreshes.
  void Refresh(bool useCached, std::function<void()> onComplete);
  int32_t RefreshCount() const { return _refreshCount; }

  // Remembers the record under its event index, replacing an earlier one; nothing for none.
  void SetLastMission_EventInfo(const Shared::Mission_Event* eventMission);
  // The remembered record of that event, or none.
  std::shared_ptr<const Shared::Mission_Event> GetLastMission_EventInfo(int32_t eventIndex) const;
  // The value a gauge starts from for the current record, measured against the record last
  // remembered for its event; the first call for an event remembers the current record.
  int32_t GetLastMission_EventValue(const Shared::Mission_Event& curMission_Event);

  // Replaces the scheduled earned tour-point notice with one picked for this game from the
  // notification table, when that entry is enabled. Nothing for a value below 1 or when no
  // entry fits; nothing either while local notifications are not initialised.
  void ReserveEarnCorvelPointNotice(int32_t earnValue);

 public:
  // The asset id of a banner's template: "UI_Lobby_Event_Banner_{resource name}" among the
  // built-in screen templates; empty when there is none.
  static std::string GetLobbyEventBannerGuid(Data::LobbyEventBannerType type, const std::string& resourceName);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Lobby_Event>;
  Manager_Lobby_Event() = default;

  std::map<int32_t, std::shared_ptr<const Shared::Mission_Event>> _lastMission_EventInfos;
  std::vector<ILobbyEventBannerListPopupListener*> _bannerListListeners;
  int32_t _refreshCount = 0;
};

}  // namespace Corvel::Outgame::LobbyEvent
