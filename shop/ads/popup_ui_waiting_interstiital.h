// The interstitial popup: it plays a given number of interstitials one after the other, one
// frame apart, and then closes itself with the result true. The back key never closes it.
// Opened on the base layer with "PLACEMENT" (an InterstitialAdPlacement) and "SHOWCOUNT" (an
// int32_t); the opener awaits GetResultAsync.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/client/client_ports.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/ui/ui_base.h"
#include "services/ad_placements.h"

namespace Corvel::UI::Popup {

class Popup_UI_Waiting_Interstiital : public UIBase {
 public:
  static constexpr const char* PLACEMENT = "PLACEMENT";
  static constexpr const char* SHOWCOUNT = "SHOWCOUNT";

  bool IsPopup() const override { return true; }
  void OnEnter() override;
  // The result goes to the opener as the popup leaves the stack; the opener may close or
  // destroy anything from there, this popup included.
  void OnExit() override;
  bool OnBackButton() override { return false; }

  // Completes with the result when the popup leaves the stack (false unless it showed all).
  eng::task::Task<bool> GetResultAsync() const { return result_source_.Task(); }
  bool Result() const { return result_; }
  int32_t ShowCount() const { return _showCount; }
  Plugins::InterstitialAdPlacement Placement() const { return _placement; }

 protected:
  void OnDestroy() override;

 private:
  void InitResult() { result_ = false; }
  // The sequence holds the popup by a liveness handle, never by this.
  static eng::task::Task<void> ShowAd(eng::ObjPtr<Popup_UI_Waiting_Interstiital> popup);
  void Finish();

  Plugins::InterstitialAdPlacement _placement{};
  int32_t _showCount = 0;
  bool result_ = false;
  eng::task::TaskCompletionSource<bool> result_source_;
};

// The client data's popup port: opens the popup from the out-game popup catalogue's entry on
// the base layer. guidSource gives the asset's GUID (the catalogue's unless given); a popup
// that cannot be opened answers false at once.
class WaitingInterstitialPopupPort final : public Data::IWaitingInterstitialPopup {
 public:
  explicit WaitingInterstitialPopupPort(std::function<std::string()> guidSource = {});
  eng::task::Task<bool> Open(Plugins::InterstitialAdPlacement placement, int32_t showCount) override;

 private:
  std::function<std::string()> guidSource_;
};

void RegisterClientDataPorts();

}  // namespace Corvel::UI::Popup
