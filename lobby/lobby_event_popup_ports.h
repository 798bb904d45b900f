// What the lobby's event popups and banner descriptions ask of the screens above the lobby: the
// event and tour entry popups (their classes live above it), the gem-to-cash roulette, the cash
// mine's popup and mining gauge, the cash-back choose-bonus and receive popups and the mini-game
// offer's trigger. The composition root fills the slots; a slot left empty logs and
// does nothing (the trigger answers not due).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/info/lobby_event_banner.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Shared {
struct ItemTypeValue;
}

namespace Corvel::Outgame::LobbyEvent {

// The popup classes the lobby opens by asset key.
enum class LobbyEventPopupClass : int32_t {
  // The event, mission and offer popups' common class.
  BaseEvent = 0,
  // The prize-ranking tour's entry popup.
  TourEntry = 1,
};

// The open list of every event banner, as the lobby's event area holds it (the window stack
// ticks the list itself).
class ILobbyEventBannerList {
 public:
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;
  virtual ~ILobbyEventBannerList() = default;
  // Still open and shown.
  virtual bool IsActive() const = 0;
  // Rebuilds the list with that banner first.
  virtual void Refresh(std::vector<InfoRef>& banners, Data::LobbyEventBannerType selectedType,
                       int32_t selectedIndex) = 0;
  // Closes the list (its close callback runs).
  virtual void Close() = 0;
};

class LobbyEventPopupPorts {
 public:
  // What the banner list tells its opener: a picture tap and its closing.
  struct BannerListCallbacks {
    std::function<void(const ILobbyEventBannerList::InfoRef&)> onClick;
    std::function<void()> onClose;
  };
  // Opens the banner list popup on the base layer; none when it cannot be opened. The handle
  // lets go of the popup when dropped.
  using BannerListOpener =
      std::function<std::shared_ptr<ILobbyEventBannerList>(BannerListCallbacks callbacks)>;
  static void SetBannerListOpener(BannerListOpener opener);
  static std::shared_ptr<ILobbyEventBannerList> OpenBannerList(BannerListCallbacks callbacks);

  // Opens the popup of that class from the key on the base layer unless one of its class is open.
  using PopupOpener = std::function<void(LobbyEventPopupClass popupClass, const std::string& guid,
                                         const UIParams& param)>;
  using IndexOpener = std::function<void(int32_t index)>;
  // Whether the mini-game offer is due; a due trigger starts counting games anew.
  using Trigger = std::function<bool()>;

  static void SetPopupOpener(PopupOpener opener);
  static void SetRouletteOpener(IndexOpener opener);
  static void SetCashMineOpener(IndexOpener opener);
  static void SetMiniGameTrigger(Trigger trigger);
  // The cash mine's mining gauge: slider and percentage text for current of max points, and
  // the prize the mine shares out (none leaves the prize as it is). Each part may be absent.
  struct CashMineGaugeParts {
    eng::Slider* slider = nullptr;
    eng::Label* text = nullptr;
    UIKit::Amount_UI_Currency* prize = nullptr;
  };
  using CashMineGauge = std::function<void(const CashMineGaugeParts& parts, int32_t current,
                                           int32_t max, const Shared::ItemTypeValue* prize)>;
  static void SetCashMineGauge(CashMineGauge gauge);
  // Opens the cash-back choose-bonus (choose true) or receive popup of the offer; not awaited.
  using CashbackOpener = std::function<void(bool choose, int32_t paybackId)>;
  static void SetCashbackOpener(CashbackOpener opener);

  static void OpenPopup(LobbyEventPopupClass popupClass, const std::string& guid,
                        const UIParams& param);
  static void OpenRoulette(int32_t eventIndex);
  static void OpenCashMine(int32_t mineIndex);
  static bool TakeMiniGameTrigger();
  static void SetCashMineGaugeValues(const CashMineGaugeParts& parts, int32_t current, int32_t max,
                                     const Shared::ItemTypeValue* prize);
  static void OpenCashbackPopup(bool choose, int32_t paybackId);
};

}  // namespace Corvel::Outgame::LobbyEvent
