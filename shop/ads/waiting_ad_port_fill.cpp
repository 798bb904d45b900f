/*
 * Opens the waiting popup for the out-game flows and awaits its answer. Once installed, the shared
 * port object turns a placement into popup parameters, adds the popup and suspends until the
 * popup's result completes.
 */
#include "shop/ads/waiting_ad_port_fill.h"

#include <memory>
#include <optional>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"
#include "outgame/shop_flow_port.h"
#include "shop/ads/popup_ui_waiting_advertisement.h"

namespace Corvel::UI::Popup {

namespace {

class WaitingAdPopup final : public Outgame::IWaitingAdPort {
 public:
  eng::task::Task<std::optional<bool>> ShowWaitingAdPopup(int32_t placement) override {
    const auto prefabs = App::Path_Outgame_Prefab::Instance();
    const std::string guid = prefabs ? prefabs->Popup_UI_Waiting_Advertisement : std::string();
    UIParams params;
    params.Set(Popup_UI_Waiting_Advertisement::PLACEMENT, rt::Box(placement));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Waiting_Advertisement>(guid, eUILayer::BASE, &params);
    // An empty optional means that no popup opened, which callers can tell apart from false, a
    // popup that ended without a watched video.
    if (!popup) co_return std::nullopt;
    const bool watched = co_await popup->GetResultAsync();
    co_return watched;
  }
};

}  // namespace

void InstallWaitingAdPort() {
  Outgame::WaitingAdPort::Set(std::make_shared<WaitingAdPopup>());
}

}  // namespace Corvel::UI::Popup
