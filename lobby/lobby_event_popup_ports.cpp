/*
 * Holds one process-wide set of callbacks, through which the lobby reaches popups and gauges that
 * live above it. A setter moves a callback into its slot; the matching opener copies it out and
 * calls the copy with its own arguments. An empty slot logs a warning and nothing opens, except
 * that the mini-game trigger answers false without a log. A static reset empties the slots, so the
 * setters have to run again after one.
 */
#include "lobby/lobby_event_popup_ports.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Outgame::LobbyEvent {

namespace lobby_event_popup_ports {

struct Slots {
  LobbyEventPopupPorts::PopupOpener popup;
  LobbyEventPopupPorts::IndexOpener roulette;
  LobbyEventPopupPorts::IndexOpener cashMine;
  LobbyEventPopupPorts::Trigger miniGame;
  LobbyEventPopupPorts::CashMineGauge cashMineGauge;
  LobbyEventPopupPorts::CashbackOpener cashback;
  LobbyEventPopupPorts::BannerListOpener bannerList;
};

// The slots are built on the first call, so setters may run at any point of start-up. The reset
// assigns empty slots in place, which keeps the returned reference valid.
Slots& Current() {
  static Slots slots;
  // Being a static, this registers the reset once, however often the slots are asked for.
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

void Missing(const char* what) {
  eng::Log::Warning(std::string("LobbyEventPopupPorts: no ") + what + " is set");
}

}  // namespace lobby_event_popup_ports

void LobbyEventPopupPorts::SetPopupOpener(PopupOpener opener) {
  lobby_event_popup_ports::Current().popup = std::move(opener);
}
void LobbyEventPopupPorts::SetRouletteOpener(IndexOpener opener) {
  lobby_event_popup_ports::Current().roulette = std::move(opener);
}
void LobbyEventPopupPorts::SetCashMineOpener(IndexOpener opener) {
  lobby_event_popup_ports::Current().cashMine = std::move(opener);
}
void LobbyEventPopupPorts::SetMiniGameTrigger(Trigger trigger) {
  lobby_event_popup_ports::Current().miniGame = std::move(trigger);
}

void LobbyEventPopupPorts::SetCashMineGauge(CashMineGauge gauge) {
  lobby_event_popup_ports::Current().cashMineGauge = std::move(gauge);
}
void LobbyEventPopupPorts::SetCashbackOpener(CashbackOpener opener) {
  lobby_event_popup_ports::Current().cashback = std::move(opener);
}

// Null parts and a null prize are passed on unchecked; coping with them is up to the gauge
// callback.
void LobbyEventPopupPorts::SetCashMineGaugeValues(const CashMineGaugeParts& parts, int32_t current,
                                                  int32_t max, const Shared::ItemTypeValue* prize) {
  const CashMineGauge gauge = lobby_event_popup_ports::Current().cashMineGauge;
  // Missing returns void, so a void method can warn and leave in one statement.
  if (!gauge) return lobby_event_popup_ports::Missing("cash mine gauge");
  gauge(parts, current, max, prize);
}

void LobbyEventPopupPorts::OpenCashbackPopup(bool choose, int32_t paybackId) {
  const CashbackOpener opener = lobby_event_popup_ports::Current().cashback;
  if (!opener) return lobby_event_popup_ports::Missing("cash-back popup opener");
  opener(choose, paybackId);
}

void LobbyEventPopupPorts::SetBannerListOpener(BannerListOpener opener) {
  lobby_event_popup_ports::Current().bannerList = std::move(opener);
}

// Null comes back both when no opener is set and when the opener itself returns none, so callers
// check the handle. With no opener the callbacks are dropped without being run, onClose included.
std::shared_ptr<ILobbyEventBannerList> LobbyEventPopupPorts::OpenBannerList(
    BannerListCallbacks callbacks) {
  const BannerListOpener opener = lobby_event_popup_ports::Current().bannerList;
  if (!opener) {
    lobby_event_popup_ports::Missing("banner list opener");
    return nullptr;
  }
  return opener(std::move(callbacks));
}

void LobbyEventPopupPorts::OpenPopup(LobbyEventPopupClass popupClass, const std::string& guid,
                                     const UIParams& param) {
  // A copy: the opener may replace the slots.
  const PopupOpener opener = lobby_event_popup_ports::Current().popup;
  if (!opener) return lobby_event_popup_ports::Missing("popup opener");
  opener(popupClass, guid, param);
}

void LobbyEventPopupPorts::OpenRoulette(int32_t eventIndex) {
  const IndexOpener opener = lobby_event_popup_ports::Current().roulette;
  if (!opener) return lobby_event_popup_ports::Missing("roulette opener");
  opener(eventIndex);
}

void LobbyEventPopupPorts::OpenCashMine(int32_t mineIndex) {
  const IndexOpener opener = lobby_event_popup_ports::Current().cashMine;
  if (!opener) return lobby_event_popup_ports::Missing("cash mine opener");
  opener(mineIndex);
}

// The test before the call matters, since calling an empty std::function throws. Asking may use up
// a due trigger, so a caller should ask once and keep the answer.
bool LobbyEventPopupPorts::TakeMiniGameTrigger() {
  const Trigger trigger = lobby_event_popup_ports::Current().miniGame;
  return trigger && trigger();
}

}  // namespace Corvel::Outgame::LobbyEvent
