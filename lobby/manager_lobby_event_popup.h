// Which lobby-event popups the player is shown on entering the lobby: it never opens them
// itself but reserves them, one event per popup at the back of the default event queue, whose
// handlers open them in turn. It remembers which popups were opened in this session (with an
// optional cool time) so that a popup is not reserved again too soon; ClearCachedInfo
// (logout, another account) forgets them.
//
// It also opens what a tap on a lobby banner or gauge opens.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/info/lobby_event_banner.h"
#include "engine/runtime/date_time.h"
#include "foundation/core/singleton.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/manager_corvel_tour.h"
#include "net/protocol/event_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

enum class LobbyEventPopupType : int32_t {
  None = 0,
  Mission_Event = 1,
  SpecialProduct = 2,
  Back_Personal_Cash = 3,
  EventRoulette = 4,
  CashMine = 5,
  MiniGame = 6,
};

}  // namespace Corvel::Data

namespace Corvel::Outgame::LobbyEvent {

class Manager_Lobby_Event_Popup : public ::Util::Runtime::Singleton<Manager_Lobby_Event_Popup> {
 public:
  // The lobby's popups for that lobby kind, at the back of the queue after whatever it holds, in
  // this order: notices, tours, the cash mine, event missions, special products, cash-back
  // offers, the VIP bounce-back, roulettes, the mini-game offer. Nothing while the lobby
  // tutorial is due; a cash-banned player gets the notices only.
  void Popup_Reserve_Lobby_Event(Shared::LOBBY_CLASSIFICATION_TYPE lobbyClassificationType);
  // Today's notices, once per account in a run ("NOTICE_DATA" holds the notice).
  void ReserveNoticePopup();
  // Each running offer not sold out whose popup does not count as opened under its cool time.
  void Popup_Reserve_Special_Product();
  void Popup_Reserve_Special_ProductEvent(int32_t productId, const std::string& resourceName,
                                          int32_t coolTime, bool raiseEventFirst,
                                          bool ignoreOpenedCheck);
  // The VIP cash bounce-back once per pot received.
  void ReserveVipCashBounceBack();
  // The mini-game offer once its trigger is due.
  void Popup_Reserve_Event_Mini_Game();
  // The tour's leaderboard, at the head of the queue.
  void Popup_Reserve_Corvel_Tour_Leaderboard(int32_t tourId);

  // What a tap on a lobby banner opens: offers their popup by resource name, a tour its entry
  // popup or leaderboard, a roulette or mine its screen, an event mission its popup.
  void OpenBannerPopup(const std::shared_ptr<Data::ILobbyEventBannerInfo>& bannerInfo);
  // The mission's or multi-round event's popup {"EventIndex": index}; nothing for none.
  void OpenEventPopup(const Shared::Mission_Event* eventMission);
  void OpenSpecialProductPopup(int32_t productId, const std::string& resourceName);
  // A tour not entered: its entry popup; a started one: its leaderboard at the queue's head; an
  // unknown or unstarted one: nothing.
  void OpenCorvelTourLeaderboardPopup(int32_t tourId);
  // Opens the popup of class T on the base layer unless one is open there or the key is empty.
  // Not recorded as opened.
  template <class T>
  static T* OpenPopupInternal(const std::string& guid, const UIParams& param) {
    UIManager* ui = UIManager::Instance();
    if (!ui || guid.empty() || ui->GetUIBase<T>(eUILayer::BASE)) return nullptr;
    return ui->Add<T>(guid, eUILayer::BASE, &param);
  }
  // The running tours' popups: the entry popup of a tour not entered (once a day), the last
  // ranking of a finished one with a reward, else its leaderboard.
  void ReserveCorvelTourNoticePopup();
  // The first unreceived mine: its result once complete, else its event popup while it runs
  // (once a day).
  void ReserveCashMinePopup();
  // A cash-back popup per offer not yet opened in this run (the queue keeps one at a time).
  void ReservePersonalCashbackPopup(bool skipShortCut);
  // A roulette popup per roulette event not yet opened in this run.
  void Popup_Reserve_Event_Roulette();
  static CorvelTourPopupType GetCorvelTourNoticePopupByState(Lobby::CorvelTourState tourState);
  // {"EventIndex": index}
  static UIParams MakeBaseEventPopupParam(int32_t index);
  // One popup for each running event mission of every lobby that may be shown (in the missions'
  // order: larger order first, then earlier start).
  void ReserveMission_EventPopup();
  // Whether the mission's popup may be reserved: not for a multi-round event whose grand prize
  // is collected nor for another event completed and collected, nor once opened this session.
  bool CanReserveMission_EventPopup(const Shared::Mission_Event& eventMission) const;
  // Queues one event mission's popup, at the head or at the back of the queue.
  void Popup_Reserve_Lobby_EventEvent(int32_t eventIndex, bool autoClose, bool raiseEventFirst,
                                      bool ignoreOpenedCheck);

  // Records the popup as opened now (server time), also again for an index already recorded, so
  // that a cool time counts from the last opening. The first opening of a special product or
  // bundle is reported to the server (once).
  void SetOpenedPopup(Data::LobbyEventPopupType targetType, int32_t index);
  void SendReservedOpenedProductPopupLog(int32_t index);
  // Whether the popup counts as opened: once recorded, for ever with cool time 0, never with
  // cool time 1, otherwise for that many minutes.
  bool IsOpenedPopup(Data::LobbyEventPopupType targetType, int32_t index,
                     int32_t coolTimeMin) const;
  // Forgets every popup opened in this run (not the daily list).
  void ClearCachedInfo();

 private:
  friend class ::Util::Runtime::Singleton<Manager_Lobby_Event_Popup>;
  Manager_Lobby_Event_Popup() = default;

  std::map<Data::LobbyEventPopupType, std::map<int32_t, rt::DateTime>> _openedPopupList;

 public:
  // The popups shown once a day, kept per account in the stored settings under
  // "TodayOpenedPopup" as the Pacific date ("MM-dd-yyyy"), ";" and the day's keys joined by
  // "_"; keys of another day count as not opened, and the first addition on a new day drops
  // them. Logout leaves the list alone.
  static constexpr const char* LocalSaveTodayOpenedPopup = "TodayOpenedPopup";
  static bool IsTodayOpenedPopup(const std::string& popupTypeKey);
  static void SaveTodayOpenedPopup(const std::string& popupTypeKey);
  // The saved value split at ";"; nothing with fewer than two parts.
  static std::optional<std::vector<std::string>> GetLocalSaveOpenedPopupInfo();
  // "{tour id}|{entry-fee type}|{tour popup type}", e.g. "7|GEM|Entry".
  static std::string GetCorvelTourPopupSaveKey(int32_t id, Shared::ENTRY_FEE_TYPE entryFeeType,
                                               int32_t popupType);
  // "CashMine|{mine index}".
  static std::string GetCashMinePopupSaveKey(int32_t id);
  void SaveTodayOpenedCorvelTourPopup(int32_t tourId, Shared::ENTRY_FEE_TYPE entryFeeType,
                                      int32_t popupType);
  bool IsTodayOpenedCorvelTourPopup(int32_t tourId, Shared::ENTRY_FEE_TYPE entryFeeType,
                                    int32_t popupType) const;
  void SaveTodayOpenedCashMinePopup(int32_t mineIndex);
  bool IsTodayOpenedCashMinePopup(int32_t mineIndex) const;
};

}  // namespace Corvel::Outgame::LobbyEvent
