/*
 * Builds asset names from a resource name and turns them into loader keys. Most lookups format a
 * name pattern, pass it to GetEventPrefabGuid, which puts the event folder in front, and end in
 * GetResourceGuid. The currency icons skip the middle step because their patterns are already full
 * paths, and the notice popup stops at the path.
 */
#include "lobby/helper_lobby_event_resource.h"

#include "engine/runtime/format.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Outgame::LobbyEvent {

using Type = Data::LobbyEventBannerType;

std::string Helper_Lobby_Event_Resource::GetResourceGuid(const std::string& fullPath) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return loader ? loader->GetPathToGUID(fullPath) : std::string();
}

// The empty-name guard sees the formatted name, not the resource name. GetGaugeGuid with an empty
// resource name still asks the loader for "UI_LobbyEvent_MultiEvent_Gauge_".
std::string Helper_Lobby_Event_Resource::GetEventPrefabGuid(const std::string& templateName) {
  if (templateName.empty() || !ResourcesLoader::IsValidInstance()) return {};
  return GetResourceGuid(GetEventPrefabPath(templateName));
}

std::string Helper_Lobby_Event_Resource::GetEventPrefabPath(const std::string& templateName) {
  if (templateName.empty()) return {};
  return std::string(EventPrefabPath) + "/" + templateName;
}

// Tour and mine banners are single prefabs, so the resource name is ignored for them. In the
// default case the type's text becomes part of the asset name, so changing that text changes which
// prefab is looked up.
std::string Helper_Lobby_Event_Resource::GetBannerPrefabName(Type type,
                                                             const std::string& resourceName) {
  switch (type) {
    case Type::CorvelTour:
      return PrizesRankingBannerPrefabName;
    case Type::SpecialProduct:
    case Type::BundleOffer:
      // Products whose names differ only after the second "_" share a banner: "Summer_Pack_03" and
      // "Summer_Pack_04" both give "UI_LobbyEvent_Banner_SpecialProduct_Summer_Pack".
      return rt::Format(SpecialProductBannerPrefabName, GetBannerResourceNamePostfix(resourceName));
    case Type::CashMine:
      return CashMineBannerPrefabName;
    default:
      return rt::Format(BaseBannerPrefabName, rt::ToString(type), resourceName);
  }
}

std::string Helper_Lobby_Event_Resource::GetBannerPrefabPath(Type type,
                                                             const std::string& resourceName) {
  return GetEventPrefabPath(GetBannerPrefabName(type, resourceName));
}

std::string Helper_Lobby_Event_Resource::GetBannerGuid(Type type, const std::string& resourceName) {
  return GetEventPrefabGuid(GetBannerPrefabName(type, resourceName));
}

// For "Summer_Pack_03" the separators are at 6 and 11, so the first 11 characters, "Summer_Pack",
// come back. A name with fewer than two separators is returned whole.
std::string Helper_Lobby_Event_Resource::GetBannerResourceNamePostfix(
    const std::string& resourceName) {
  if (resourceName.empty()) return {};
  const size_t first = resourceName.find('_');
  if (first == std::string::npos) return resourceName;
  const size_t second = resourceName.find('_', first + 1);
  return second == std::string::npos ? resourceName : resourceName.substr(0, second);
}

std::string Helper_Lobby_Event_Resource::GetGaugeGuid(const std::string& resourceName) {
  return GetEventPrefabGuid(rt::Format(BaseGaugePrefabName, resourceName));
}

std::string Helper_Lobby_Event_Resource::GetCurrencyEffectGuid(const std::string& resourceName) {
  return GetEventPrefabGuid(rt::Format(BaseCurrencyEffectName, resourceName));
}

std::string Helper_Lobby_Event_Resource::GetMission_EventPopupGuid(
    Shared::EVENT_GOAL_TYPE eventType, const std::string& resourceName) {
  // Every goal type other than MULTI_EVENT falls back to the mission popup.
  const char* pattern = eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT
                            ? BaseMultiEventPopupPrefabName
                            : BaseMissionPopupPrefabName;
  return GetEventPrefabGuid(rt::Format(pattern, resourceName));
}

std::string Helper_Lobby_Event_Resource::GetMultiEventCompleteRoundPopupGuid(
    const std::string& resourceName) {
  return GetEventPrefabGuid(rt::Format(BaseMultiEventCompleteRoundPopupPrefabName, resourceName));
}

// Uses the full resource name, unlike the banner, so "Summer_Pack_03" has a popup of its own.
std::string Helper_Lobby_Event_Resource::GetSpecialProductPopupGuid(
    const std::string& resourceName) {
  return GetEventPrefabGuid(rt::Format(BaseProductPopupPrefabName, resourceName));
}

std::string Helper_Lobby_Event_Resource::GetCorvelTourPopupGuid(CorvelTourPopupType popupType) {
  switch (popupType) {
    case CorvelTourPopupType::Leaderboard:
    // The result view opens the same prefab as the leaderboard.
    case CorvelTourPopupType::Result:
      return GetEventPrefabGuid(PrizesRankingLeaderboardPopupPrefabName);
    case CorvelTourPopupType::Entry:
      return GetEventPrefabGuid(PrizesRankingEntryPopupPrefabName);
    case CorvelTourPopupType::LastRanking:
      return GetEventPrefabGuid(PrizesRankingLastRankingPopupPrefabName);
    default:
      return {};
  }
}

std::string Helper_Lobby_Event_Resource::GetNoticePopup() {
  const std::string code = Util::FoundationPorts::GameCode();
  // The root already ends in a slash. A game code "AB" gives
  // "Assets/Bundles/AB/UI/Common_Bundle/Prefab/UI_AB_Notice_Popup".
  return rt::Format(NoticePopupPrefabPathRoot, code) + "UI_" + code + "_Notice_Popup";
}

// Both outputs are overwritten, and either may be empty without the other. resourceName must not
// be the same string as iconSpriteGuid, which is written before the name is read again.
void Helper_Lobby_Event_Resource::GetLobbyEventCurrencyIconSpriteGuid(
    const std::string& resourceName, std::string& iconSpriteGuid, std::string& bgSpriteGuid) {
  iconSpriteGuid = GetResourceGuid(rt::Format(LobbyListEventCurrencyIconFullPath, resourceName));
  bgSpriteGuid = GetResourceGuid(rt::Format(LobbyListEventCurrencyIconBgFullPath, resourceName));
}

}  // namespace Corvel::Outgame::LobbyEvent
