// The names, paths and asset keys of the lobby event assets: the server sends a resource name
// with each event, product, tour or mine, and its banner, gauge, popup and icon follow from
// fixed patterns under the event bundle. An empty key means there is no such asset, and
// callers then show nothing.
#pragma once

#include <cstdint>
#include <string>

#include "data/lobby_event_banner_type.h"
#include "net/protocol/event_records.h"

namespace Corvel::Outgame::LobbyEvent {

// The tour's popups.
enum class CorvelTourPopupType : int32_t {
  None = 0,
  Leaderboard = 1,
  Result = 2,
  Entry = 3,
  LastRanking = 4
};

class Helper_Lobby_Event_Resource {
 public:
  static constexpr const char* EventPrefabPath = "Assets/Bundles/Common/Prefab_Bundle/Event_Bundle";
  static constexpr const char* NoticePopupPrefabPathRoot =
      "Assets/Bundles/{0}/UI/Common_Bundle/Prefab/";
  static constexpr const char* LobbyListEventCurrencyIconFullPath =
      "Assets/Bundles/Common/Texture_Bundle/EventRepeatMission_Bundle/MultiEvent_{0}_Bundle/"
      "Icon_Event_Icon_Lobby.png";
  static constexpr const char* LobbyListEventCurrencyIconBgFullPath =
      "Assets/Bundles/Common/Texture_Bundle/EventRepeatMission_Bundle/MultiEvent_{0}_Bundle/"
      "Bg_Event_Icon_Lobby_Icon.png";
  static constexpr const char* BaseCurrencyEffectName = "UI_Event_Point_Effect_{0}";
  static constexpr const char* BaseGaugePrefabName = "UI_LobbyEvent_MultiEvent_Gauge_{0}";
  static constexpr const char* BaseGaugeName = BaseGaugePrefabName;
  static constexpr const char* BaseBannerPrefabName = "UI_LobbyEvent_Banner_{0}_{1}";
  static constexpr const char* BaseMissionPopupPrefabName = "UI_Event_Mission_Popup_{0}";
  static constexpr const char* BaseMultiEventPopupPrefabName = "UI_MultiEvent_Popup_{0}";
  static constexpr const char* BaseProductPopupPrefabName = "UI_Special_Product_Popup_{0}";
  static constexpr const char* BaseMultiEventCompleteRoundPopupPrefabName =
      "UI_MultiEvent_Popup_{0}_Complete_Round";
  static constexpr const char* PrizesRankingBannerPrefabName = "UI_LobbyEvent_Banner_PrizesRanking";
  static constexpr const char* SpecialProductBannerPrefabName =
      "UI_LobbyEvent_Banner_SpecialProduct_{0}";
  static constexpr const char* CashMineBannerPrefabName = "UI_LobbyEvent_Banner_CashMine";
  static constexpr const char* PrizesRankingLeaderboardPopupPrefabName =
      "UI_Event_PrizesRanking_LB_PopUp";
  static constexpr const char* PrizesRankingEntryPopupPrefabName =
      "UI_Event_PrizesRanking_Entry_Popup";
  static constexpr const char* PrizesRankingLastRankingPopupPrefabName =
      "UI_Event_PrizesRanking_LastRanking";

  // The asset key of the full path, asked of the loader; "" when it does not know it.
  static std::string GetResourceGuid(const std::string& fullPath);
  // The key of the event template of that name under EventPrefabPath; "" for an empty name
  // or before the loader exists.
  static std::string GetEventPrefabGuid(const std::string& templateName);
  static std::string GetEventPrefabPath(const std::string& templateName);
  static std::string GetBannerPrefabName(Data::LobbyEventBannerType type,
                                         const std::string& resourceName);
  static std::string GetBannerPrefabPath(Data::LobbyEventBannerType type,
                                         const std::string& resourceName);
  static std::string GetBannerGuid(Data::LobbyEventBannerType type,
                                   const std::string& resourceName);
  // The first two "_"-separated pieces of the name.
  static std::string GetBannerResourceNamePostfix(const std::string& resourceName);
  static std::string GetGaugeGuid(const std::string& resourceName);
  static std::string GetCurrencyEffectGuid(const std::string& resourceName);
  static std::string GetMission_EventPopupGuid(Shared::EVENT_GOAL_TYPE eventType,
                                               const std::string& resourceName);
  static std::string GetMultiEventCompleteRoundPopupGuid(const std::string& resourceName);
  static std::string GetSpecialProductPopupGuid(const std::string& resourceName);
  // "" for a type without a popup, without asking the loader.
  static std::string GetCorvelTourPopupGuid(CorvelTourPopupType popupType);
  // The notice popup's path (not a key), after the build's game code.
  static std::string GetNoticePopup();
  static void GetLobbyEventCurrencyIconSpriteGuid(const std::string& resourceName,
                                                  std::string& iconSpriteGuid,
                                                  std::string& bgSpriteGuid);
};

}  // namespace Corvel::Outgame::LobbyEvent
