// The interstitial popup: it plays a given number of interstitials one after the other, one
// frame apart, and then closes itself with the result true (false when it was closed or
// destroyed before). A failed interstitial still counts. The back key never closes it.
// Opened on the base layer with "PLACEMENT" (an InterstitialAdPlacement) and "SHOWCOUNT" (an
// int32_t); the opener awaits GetResultAsync, which answers after the close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/client/ad_placements.h"
#include "data/client/client_ports.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UI::Popup {

class Popup_UI_Waiting_Interstiital
    : public eng::Cloneable<Popup_UI_Waiting_Interstiital, UIKit::UICorvelPopupT<bool>> {
 public:
  static constexpr const char* PLACEMENT = "PLACEMENT";
  static constexpr const char* SHOWCOUNT = "SHOWCOUNT";

  void OnEnter() override;
  void OnExit() override { UICorvelPopupT<bool>::OnExit(); }
  bool OnBackButton() override { return false; }
  void InitResult() override { SetResult(false); }

  int32_t ShowCount() const { return _showCount; }
  Plugins::InterstitialAdPlacement Placement() const { return _placement; }

 private:
  // The sequence holds the popup by a liveness handle and its entry, never by this: a popup
  // closed or shown again meanwhile ends it.
  static eng::task::Task<void> ShowAd(eng::ObjPtr<Popup_UI_Waiting_Interstiital> popup,
                                      uint64_t entry);
  bool IsEntry(uint64_t entry) const { return IsOpened() && EntryCount() == entry; }

  Plugins::InterstitialAdPlacement _placement{};
  int32_t _showCount = 0;
};

// The client data's popup port: opens the popup from the out-game popup catalogue's entry on
// the base layer. guidSource gives the asset's GUID (the catalogue's unless given); a popup
// that cannot be opened answers false at once.
class WaitingInterstitialPopupPort final : public Data::IWaitingInterstitialPopup {
 public:
  explicit WaitingInterstitialPopupPort(std::function<std::string()> guidSource = {});
  eng::task::Task<bool> Open(Plugins::InterstitialAdPlacement placement,
                             int32_t showCount) override;

 private:
  std::function<std::string()> guidSource_;
};

void RegisterClientDataPorts();

}  // namespace Corvel::UI::Popup
