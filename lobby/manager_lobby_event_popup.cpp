/*
 * Decides which lobby event popups are put in the event queue, and remembers which ones have been
 * opened. Popup_Reserve_Lobby_Event runs through the kinds of event in a fixed order; the steps
 * read client records, drop what is finished or already seen, and raise an event with
 * Event::Manager_Event. "Already seen" has two sources: a map in memory with the server time of
 * each opening, and a local save value that holds one PST date and the keys opened on that day.
 * Reserving a popup marks nothing in either, so the opening itself has to be recorded through
 * SetOpenedPopup or the SaveTodayOpened methods.
 */
#include "lobby/manager_lobby_event_popup.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/tasks/forget.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "framework/core/base/debug_log.h"
#include "lobby/manager_corvel_tour.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Outgame::LobbyEvent {

using Data::LobbyEventPopupType;

// The order of the calls is the order in which the events are raised. A player who can still get
// the lobby tutorial has nothing reserved.
void Manager_Lobby_Event_Popup::Popup_Reserve_Lobby_Event(Shared::LOBBY_CLASSIFICATION_TYPE) {
  auto& info = Data::Manager_Client_Info::Instance();
  if (info.Info_User_Tutorial().CanLobbyTutorial()) return;
  ReserveNoticePopup();
  // The ban is tested after the notice popup, so a banned player still gets notices but none of
  // the event popups below.
  if (info.Info_User_Block().IsCashBan()) return;
  ReserveCorvelTourNoticePopup();
  ReserveCashMinePopup();
  ReserveMission_EventPopup();
  Popup_Reserve_Special_Product();
  ReservePersonalCashbackPopup(true);
  ReserveVipCashBounceBack();
  Popup_Reserve_Event_Roulette();
  Popup_Reserve_Event_Mini_Game();
  DebugLog::Log("弹窗");
}

UIParams Manager_Lobby_Event_Popup::MakeBaseEventPopupParam(int32_t index) {
  UIParams params;
  params.Add("EventIndex", rt::Box(index));
  return params;
}

// Maps a tour state to the popup that suits it: not joined opens the entry, joined without a
// reward the leaderboard, a waiting reward the last ranking. Any other state gives None, which the
// caller skips.
CorvelTourPopupType Manager_Lobby_Event_Popup::GetCorvelTourNoticePopupByState(
    Lobby::CorvelTourState tourState) {
  switch (tourState) {
    case Lobby::CorvelTourState::NotParticipate:
      return CorvelTourPopupType::Entry;
    case Lobby::CorvelTourState::NotExistsReward:
      return CorvelTourPopupType::Leaderboard;
    case Lobby::CorvelTourState::ExistsReward:
      return CorvelTourPopupType::LastRanking;
    default:
      return CorvelTourPopupType::None;
  }
}

void Manager_Lobby_Event_Popup::ReserveCorvelTourNoticePopup() {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  const auto list = tours ? tours->GetInfo_Corvel_TourList() : nullptr;
  if (!list) return;
  for (const auto& tour : *list) {
    if (!tour) continue;
    const Lobby::CorvelTourState state = Lobby::Manager_Corvel_Tour::GetCorvelTourState(tour.get());
    const CorvelTourPopupType popupType = GetCorvelTourNoticePopupByState(state);
    if (popupType == CorvelTourPopupType::None) continue;
    // The once-a-day limit applies to the entry popup alone; the leaderboard and last ranking
    // popups are reserved on each pass.
    if (popupType == CorvelTourPopupType::Entry &&
        IsTodayOpenedCorvelTourPopup(tour->corvel_tour_id, tour->type,
                                     static_cast<int32_t>(popupType))) {
      continue;
    }
    auto event = std::make_shared<Event::Popup_Reserve_Corvel_Tour>();
    event->TourId = tour->corvel_tour_id;
    event->EntryFeeType = tour->type;
    event->PopupType = static_cast<int32_t>(popupType);
    event->IgnoreOpenedCheck = false;
    event->Guid = Helper_Lobby_Event_Resource::GetCorvelTourPopupGuid(popupType);
    event->Param = MakeBaseEventPopupParam(tour->corvel_tour_id);
    Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::ReserveCashMinePopup() {
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  const auto list = mines ? mines->GetInfo_Cash_MineList() : nullptr;
  // Just the first mine in the list is looked at, and a null first entry ends the step.
  if (!list || list->empty() || !list->front()) return;
  const auto& mine = list->front();
  if (mine->isReceived) return;
  // The end moment itself already counts as ended: with an end at 10:00, 09:59 is still open and
  // 10:00 is not.
  const bool ended = !(Util::FoundationPorts::CurrentServerTime() < mine->eventEndDate);
  // A complete mine whose prize has not been received gets the result popup, even after the end
  // date and with no daily limit. An unfinished one gets the event popup while it runs, at most
  // until it is recorded as opened today.
  if (mine->isComplete) {
    auto event = std::make_shared<Event::Popup_Reserve_Cash_Mine_Result>();
    event->MineIndex = mine->mineIdx;
    Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
  } else if (!ended && !IsTodayOpenedCashMinePopup(mine->mineIdx)) {
    auto event = std::make_shared<Event::Popup_Reserve_Cash_Mine_Event>();
    event->MineIndex = mine->mineIdx;
    Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::ReservePersonalCashbackPopup(bool skipShortCut) {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (!cashbacks) return;
  // A cool time of 0 means that a cashback recorded as opened is left out until ClearCachedInfo
  // empties the map.
  for (const auto& cashback : cashbacks->GetValueList()) {
    if (!cashback || IsOpenedPopup(LobbyEventPopupType::Back_Personal_Cash, cashback->paybackId, 0))
      continue;
    auto event = std::make_shared<Event::Back_Personal_Cash>();
    event->payBackId = cashback->paybackId;
    event->SkipShortCut = skipShortCut;
    // One waits in the queue at a time: the queue refuses the others.
    Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::Popup_Reserve_Event_Roulette() {
  const auto& roulettes = Data::Manager_Client_Info::Instance().Container_Event_Roulette_Info();
  if (!roulettes) return;
  for (const auto& roulette : roulettes->GetValueList()) {
    // Uses the same in-memory rule as the cashback: once recorded as opened, a roulette is not
    // reserved again before the map is cleared.
    if (!roulette || IsOpenedPopup(LobbyEventPopupType::EventRoulette, roulette->Index(), 0))
      continue;
    auto event = std::make_shared<Event::Popup_Reserve_Event_Roulette>();
    event->Eventindex = roulette->Index();
    Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::ReserveMission_EventPopup() {
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!missions) return;
  const auto masters = missions->GetMasterEventList(Shared::EVENT_GOAL_TYPE::_NONE,
                                                    Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  if (!masters) return;
  for (const auto& mission : *masters) {
    if (mission && CanReserveMission_EventPopup(*mission)) {
      Popup_Reserve_Lobby_EventEvent(mission->eventIndex, false, false, false);
    }
  }
}

// A multi-round event ends with its grand prize; other missions end when the target is reached and
// the prize received. At 10 of 10 with the prize not received, the mission is still reserved. Both
// kinds are left out once recorded as opened.
bool Manager_Lobby_Event_Popup::CanReserveMission_EventPopup(
    const Shared::Mission_Event& eventMission) const {
  if (eventMission.eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT) {
    if (eventMission.IsGrandPrizeCollected()) return false;
  } else if (eventMission.currentValue >= eventMission.targetValue && eventMission.isReceived) {
    return false;
  }
  return !IsOpenedPopup(LobbyEventPopupType::Mission_Event, eventMission.eventIndex, 0);
}

void Manager_Lobby_Event_Popup::Popup_Reserve_Lobby_EventEvent(int32_t eventIndex, bool autoClose,
                                                               bool raiseEventFirst,
                                                               bool ignoreOpenedCheck) {
  auto event = std::make_shared<Event::Popup_Reserve_Lobby_Event>();
  event->Eventindex = eventIndex;
  event->AutoClose = autoClose;
  event->IgnoreOpenedCheck = ignoreOpenedCheck;
  auto* events = Event::Manager_Event::Instance();
  // The event is moved into the queue, so exactly one branch may run and the pointer must not be
  // used afterwards.
  if (raiseEventFirst) {
    events->RaiseEventFirst(std::move(event));
  } else {
    events->RaiseEvent(std::move(event));
  }
}

void Manager_Lobby_Event_Popup::SetOpenedPopup(LobbyEventPopupType targetType, int32_t index) {
  const rt::DateTime now = Util::FoundationPorts::CurrentServerTime();
  auto& opened = _openedPopupList[targetType];
  // Must be read before the time is stored, because the assignment creates the entry and every
  // opening would then look like a repeat.
  const bool first = opened.find(index) == opened.end();
  // Each opening starts the cool time again; only the first one is reported.
  opened[index] = now;
  if (first && targetType == LobbyEventPopupType::SpecialProduct)
    SendReservedOpenedProductPopupLog(index);
}

// The index may name a single product or a bundle. Products are tried first, so an index present
// in both is reported as a product; one found in neither is not reported.
void Manager_Lobby_Event_Popup::SendReservedOpenedProductPopupLog(int32_t index) {
  auto& info = Data::Manager_Client_Info::Instance();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) return;
  const auto& products = info.Container_Special_Product_Info();
  if (products && products->GetData(index)) {
    // The call is started and not waited for, so the popup does not depend on the answer.
    eng::task::Forget(wrapper->ProductExposure(index));
    return;
  }
  const auto& bundles = info.Container_Special_Bundle_Offer_Info();
  const auto bundle = bundles ? bundles->GetData(index) : nullptr;
  if (!bundle) return;
  // For a sequential bundle, this becomes the product id of the first purchasable element: with 11
  // bought and 12 and 13 purchasable, it is 12. It stays 0 for other bundle types, or when no
  // element can be bought.
  int32_t sequential = 0;
  if (bundle->bundle_type == Shared::PRODUCT_BUNDLE_TYPE::SEQUENTIAL) {
    for (const Shared::bundle_element& element : bundle->bundleElement) {
      if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
      sequential = element.product_id;
      break;
    }
  }
  eng::task::Forget(wrapper->ProductBundleExposure(index, sequential));
}

// The cool time has two special values: 0 means opened once is opened for good, and 1 means an
// earlier opening does not count at all. Other values are minutes: with 30, a popup opened at
// 12:00 counts as opened at 12:29 and no longer at 12:30.
bool Manager_Lobby_Event_Popup::IsOpenedPopup(LobbyEventPopupType targetType, int32_t index,
                                              int32_t coolTimeMin) const {
  const auto kind = _openedPopupList.find(targetType);
  if (kind == _openedPopupList.end()) return false;
  const auto opened = kind->second.find(index);
  if (opened == kind->second.end()) return false;
  if (coolTimeMin == 0) return true;
  if (coolTimeMin == 1) return false;
  const double minutes =
      (Util::FoundationPorts::CurrentServerTime() - opened->second).TotalMinutes();
  return minutes < coolTimeMin;
}

// Empties the memory map alone. The keys in the local save stay, so the daily limits for tours and
// mines still hold.
void Manager_Lobby_Event_Popup::ClearCachedInfo() {
  _openedPopupList.clear();
}

// --- the popups opened today, stored per account ---

namespace today_opened_detail {

// Indexed by the number of the popup type, and the names become part of the saved keys. Reordering
// or renaming an entry would keep keys already saved today from matching.
constexpr const char* kTourPopupTypeNames[] = {"None", "Leaderboard", "Result", "Entry",
                                               "LastRanking"};

// The daily limit turns over at midnight PST, whereas cool times and the mine's end use
// CurrentServerTime.
rt::DateTime TodayPST() {
  return Util::FoundationPorts::CurrentServerTimePST();
}

std::string DateText(rt::DateTime day) {
  char text[16];
  // Month and day are padded to two digits because ParseDate expects ten characters with the
  // dashes at fixed places.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", day.Month(), day.Day(), day.Year());
  return text;
}

// "MM-dd-yyyy" and nothing else.
bool ParseDate(const std::string& text, int& year, int& month, int& day) {
  // Checking the length first keeps the fixed positions below inside the text, and the digit test
  // means std::stoi gets nothing it would throw on.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  month = std::stoi(text.substr(0, 2));
  day = std::stoi(text.substr(3, 2));
  year = std::stoi(text.substr(6, 4));
  // The day is not checked against the month. "02-31" passes here, but IsToday can never match it
  // with a real date.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsToday(const std::string& text) {
  int year = 0, month = 0, day = 0;
  // Text that is not a date counts as another day, so a damaged save value reads as nothing opened
  // today.
  if (!ParseDate(text, year, month, day)) return false;
  const rt::DateTime today = TodayPST();
  return year == today.Year() && month == today.Month() && day == today.Day();
}

// Keys are joined with '_', so a key must not contain one or it would be split and never found.
// The '|' inside the tour and mine keys has no meaning here. An empty text gives no keys at all.
std::vector<std::string> SplitKeys(const std::string& text) {
  std::vector<std::string> keys;
  if (text.empty()) return keys;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find('_', start);
    keys.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return keys;
    start = at + 1;
  }
}

}  // namespace today_opened_detail

std::optional<std::vector<std::string>> Manager_Lobby_Event_Popup::GetLocalSaveOpenedPopupInfo() {
  auto parts = Util::Util::GetLocalSaveValue(LocalSaveTodayOpenedPopup, ';');
  // The saved value has the form date;keys. With fewer than two parts it is treated as if nothing
  // had been saved, so callers can read parts 0 and 1 without another check.
  if (!parts || parts->size() < 2) return std::nullopt;
  return parts;
}

bool Manager_Lobby_Event_Popup::IsTodayOpenedPopup(const std::string& popupTypeKey) {
  const auto parts = GetLocalSaveOpenedPopupInfo();
  // Keys saved on an earlier day may still be stored, but they are ignored as soon as the date
  // differs.
  if (!parts || !today_opened_detail::IsToday((*parts)[0])) return false;
  for (const std::string& key : today_opened_detail::SplitKeys((*parts)[1])) {
    if (key == popupTypeKey) return true;
  }
  return false;
}

void Manager_Lobby_Event_Popup::SaveTodayOpenedPopup(const std::string& popupTypeKey) {
  const std::string today = today_opened_detail::DateText(today_opened_detail::TodayPST());
  const auto parts = GetLocalSaveOpenedPopupInfo();
  // The key is appended when the saved date is today and there are keys already: "D;a" becomes
  // "D;a_b". On a new day the value is replaced, giving "E;b", which drops the old keys. An empty
  // key list also takes the second path, so no stray '_' is written.
  if (parts && today_opened_detail::IsToday((*parts)[0]) &&
      !today_opened_detail::SplitKeys((*parts)[1]).empty()) {
    // A key recorded today already stays once: the list would otherwise grow with every opening.
    const std::vector<std::string> keys = today_opened_detail::SplitKeys((*parts)[1]);
    if (std::find(keys.begin(), keys.end(), popupTypeKey) != keys.end()) return;
    Util::Util::SetLocalSaveValue(LocalSaveTodayOpenedPopup,
                                  today + ";" + (*parts)[1] + "_" + popupTypeKey);
  } else {
    Util::Util::SetLocalSaveValue(LocalSaveTodayOpenedPopup, today + ";" + popupTypeKey);
  }
}

std::string Manager_Lobby_Event_Popup::GetCorvelTourPopupSaveKey(
    int32_t id, Shared::ENTRY_FEE_TYPE entryFeeType, int32_t popupType) {
  // The bound has to follow the size of the name table; a number outside 0 to 4 is saved as
  // "None".
  const char* type = popupType >= 0 && popupType <= 4
                         ? today_opened_detail::kTourPopupTypeNames[popupType]
                         : "None";
  // The popup type is part of the key, so having opened the entry popup of a tour does not count
  // for its leaderboard. Tour 12 with type 3 gives a key that starts with "12|" and ends with
  // "|Entry".
  return std::to_string(id) + "|" + std::string(rt::ToString(entryFeeType)) + "|" + type;
}

std::string Manager_Lobby_Event_Popup::GetCashMinePopupSaveKey(int32_t id) {
  // The prefix keeps mines apart from tours, whose keys begin with the tour id: mine 4 is saved as
  // "CashMine|4".
  return "CashMine|" + std::to_string(id);
}

void Manager_Lobby_Event_Popup::SaveTodayOpenedCorvelTourPopup(int32_t tourId,
                                                               Shared::ENTRY_FEE_TYPE entryFeeType,
                                                               int32_t popupType) {
  // Saving and asking must build the key through the same helper with the same three values, or
  // the limit would not be noticed.
  SaveTodayOpenedPopup(GetCorvelTourPopupSaveKey(tourId, entryFeeType, popupType));
}

bool Manager_Lobby_Event_Popup::IsTodayOpenedCorvelTourPopup(int32_t tourId,
                                                             Shared::ENTRY_FEE_TYPE entryFeeType,
                                                             int32_t popupType) const {
  return IsTodayOpenedPopup(GetCorvelTourPopupSaveKey(tourId, entryFeeType, popupType));
}

void Manager_Lobby_Event_Popup::SaveTodayOpenedCashMinePopup(int32_t mineIndex) {
  // Expects the mineIdx that ReserveCashMinePopup tests; another number would leave the event
  // popup free to be reserved again today.
  SaveTodayOpenedPopup(GetCashMinePopupSaveKey(mineIndex));
}

bool Manager_Lobby_Event_Popup::IsTodayOpenedCashMinePopup(int32_t mineIndex) const {
  return IsTodayOpenedPopup(GetCashMinePopupSaveKey(mineIndex));
}

}  // namespace Corvel::Outgame::LobbyEvent
