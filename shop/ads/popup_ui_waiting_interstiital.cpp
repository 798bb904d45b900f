/*
 * Opening and showing meet in the window's parameters: the port writes the placement and the
 * count, and OnEnter reads them back. OnEnter then starts ShowAd as a detached task, which counts
 * _showCount down to zero, sets the result and removes the popup. The opener holds only the result
 * task, so closing the window is what lets it go on.
 */
#include "shop/ads/popup_ui_waiting_interstiital.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/ui/ui_manager.h"
#include "services/manager_advertisement.h"

namespace Corvel::UI::Popup {

void Popup_UI_Waiting_Interstiital::OnEnter() {
  UICorvelPopupT<bool>::OnEnter();
  _placement = GetParam<Plugins::InterstitialAdPlacement>(PLACEMENT);
  InitResult();
  _showCount = GetParam<int32_t>(SHOWCOUNT);
  // ShowAd runs at once up to its first wait, so the placement, the count and the false result
  // must all be in place before this call.
  eng::task::Forget(ShowAd(eng::ObjPtr<Popup_UI_Waiting_Interstiital>(this), EntryCount()));
}

eng::task::Task<void> Popup_UI_Waiting_Interstiital::ShowAd(
    eng::ObjPtr<Popup_UI_Waiting_Interstiital> popup, uint64_t entry) {
  // The stack files a window only after its OnEnter: a popup with nothing to show closes on
  // the next task run, not from inside OnEnter, where closing would be lost.
  if (popup && popup->_showCount < 1) co_await eng::task::Yield();
  while (popup && popup->IsEntry(entry) && popup->_showCount >= 1) {
    const Plugins::InterstitialAdPlacement placement = popup->_placement;
    // A failed interstitial does not stop the sequence.
    co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(placement);
    // The popup may have gone or been shown again during the wait; without this check the
    // decrement would hit the count of the new showing.
    if (!popup || !popup->IsEntry(entry)) co_return;
    --popup->_showCount;
    co_await eng::task::NextFrame();
  }
  if (!popup || !popup->IsEntry(entry)) co_return;
  popup->SetResult(true);
  popup->Remove();
}

WaitingInterstitialPopupPort::WaitingInterstitialPopupPort(std::function<std::string()> guidSource)
    : guidSource_(std::move(guidSource)) {
  if (!guidSource_) {
    // The catalogue is looked up at each Open, not here; without a catalogue the GUID is empty.
    guidSource_ = [] {
      const auto paths = App::Path_Outgame_Prefab::Instance();
      return paths ? paths->Popup_UI_Waiting_Interstiital : std::string();
    };
  }
}

eng::task::Task<bool> WaitingInterstitialPopupPort::Open(Plugins::InterstitialAdPlacement placement,
                                                         int32_t showCount) {
  UIParams params;
  params.Set(Popup_UI_Waiting_Interstiital::PLACEMENT, placement);
  params.Set(Popup_UI_Waiting_Interstiital::SHOWCOUNT, showCount);
  auto* popup = UIManager::Instance()->Add<Popup_UI_Waiting_Interstiital>(guidSource_(),
                                                                          eUILayer::BASE, &params);
  if (!popup) return eng::task::FromResult(false);
  return popup->GetResultAsync();
}

void RegisterClientDataPorts() {
  Data::ClientPorts::SetWaitingInterstitialPopup(std::make_shared<WaitingInterstitialPopupPort>());
}

}  // namespace Corvel::UI::Popup
