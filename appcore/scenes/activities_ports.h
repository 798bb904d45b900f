// What the activities ask of the lobby, the account screens and the touch blocker, which sit
// above this library: the libraries that own them fill these ports at start-up. An empty
// port answers as if its screen were not open (no bar: the current tab reads League; no
// league tab; a popup that is not there ends at once).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "appcore/scenes/lobby_tab_type.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/task.h"
#include "net/protocol/quest_records.h"

namespace Corvel::App {

class Edit_Open_Ceremony;

// The league kinds the league tab switches between.
RT_ENUM(ActivityLeagueType, int32_t, (Cash, 0)(Gem, 1))
// The decoration popup's inventory tabs.
RT_ENUM(ActivityInventory, int32_t,
        (AVATAR, 0)(BACKGROUND, 1)(BORDER, 2)(CEREMONY, 3)(CEREMONY_SPECIAL, 4))
// The ceremony edit popup's tabs.
RT_ENUM(ActivityCeremonyTab, int32_t, (Basic, 0)(Special, 1))

struct ActivityPorts {
  // Bottom_Common_Menu::MoveTo and GetCurrentTabType of the bar open on the base layer.
  std::function<void(Lobby::eLobbyTabType)> moveLobbyTab;
  std::function<Lobby::eLobbyTabType()> currentLobbyTab;
  // The league tab page of the lobby tab container on the base layer: a call that switches
  // its list to a league kind (and does nothing once the page is gone), or empty without one.
  std::function<std::function<void(ActivityLeagueType)>()> findLeagueTab;
  // The user's stored league kind (the local user keys).
  std::function<ActivityLeagueType()> storedLeagueType;
  // Quest_UI_Lobby_Tab::Tab_Change_Mission_Category on the open quest tab.
  std::function<void(Shared::QUEST_TYPE)> changeMissionCategory;
  // Info_User_Account::IsMember.
  std::function<bool()> isMember;
  // The account popups; each task ends when its popup has closed.
  std::function<eng::task::Task<void>(bool emailOnly)> openSaveAccount;
  std::function<eng::task::Task<void>()> openVerifyEmail;
  std::function<eng::task::Task<void>()> openChangeProfile;
  // Popup_UI_Common_Decoration_Select with "InitialInventory".
  std::function<eng::task::Task<void>(ActivityInventory)> openDecorationSelect;
  // Popup_UI_Ceremony_Edit with "SELECTED_LISTENER" (the activity), a copy of the user's
  // profile data as "PROFILE_DATA", and "TAB".
  std::function<eng::task::Task<void>(std::shared_ptr<Edit_Open_Ceremony>, ActivityCeremonyTab)>
      openCeremonyEdit;
  // Manager_Indicator::Add with the Clean option and the default expiry; Remove.
  std::function<int64_t(const char* caller)> addTouchBlocker;
  std::function<void(int64_t)> removeTouchBlocker;

  static ActivityPorts& Current();
};

}  // namespace Corvel::App
