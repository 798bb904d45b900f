// What the lobby's event popups and banner descriptions ask of the screens above the lobby: the
// event and tour entry popups (their classes live above it), the gem-to-cash roulette, the cash
// mine's popup and mining gauge, the cash-back choose-bonus and receive popups and the mini-game
// offer's trigger. The composition root fills the slots; a slot left empty logs and
// does nothing (the trigger answers not due).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ui/ui_base.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

namespace Corvel::Outgame::LobbyEvent {

// The popup classes the lobby opens by asset key.
enum class LobbyEventPopupClass : int32_t {
  // The event, mission and offer popups' common class.
  BaseEvent = 0,
  // The prize-ranking tour's entry popup.
  TourEntry = 1,
};

class LobbyEventPopupPorts {
 public:
  // Opens the popup of that class from the key on the base layer unless one of its class is open.
  using PopupOpener = std::function<void(LobbyEventPopupClass popupClass, const std::string& guid, const UIParams& param)>;
  using IndexOpener = std::function<void(int32_t index)>;
  // Whether the mini-game offer is due; a due trigger starts counting games anew.
  using Trigger = std::function<bool()>;

  static void SetPopupOpener(PopupOpener opener);
  static void SetRouletteOpener(IndexOpener opener);
  static void SetCashMineOpener(IndexOpener opener);
  static void SetMiniGameTrigger(Trigger trigger);
  // The cash mine's mining gauge: slider and percentage text for current of max points.
  using CashMineGauge = std::function<void(eng::Slider* slider, eng::Label* text, int32_t current, int32_t max)>;
  static void SetCashMineGauge(CashMineGauge gauge);
  // Opens the cash-back choose-bonus (choose true) or receive popup of the offer; not awaited.
  using CashbackOpener = std::function<void(bool choose, int32_t paybackId)>;
  static void SetCashbackOpener(CashbackOpener opener);

  static void OpenPopup(LobbyEventPopupClass popupClass, const std::string& guid, const UIParams& param);
  static void OpenRoulette(int32_t eventIndex);
  static void OpenCashMine(int32_t mineIndex);
  static bool TakeMiniGameTrigger();
  static void SetCashMineGaugeValues(eng::Slider* slider, eng::Label* text, int32_t current, int32_t max);
  static void OpenCashbackPopup(bool choose, int32_t paybackId);
};

}  // namespace Corvel::Outgame::LobbyEvent
