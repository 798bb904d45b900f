// The driver's small lobby flows: the photo from the phone's gallery and the invitation popup.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "net/protocol/lobby_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "services/device_utilities.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace lobby_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
}  // namespace lobby_flows

// Calls onAdsId, if set, once on each way out: with the advert id on success and with 0 on a
// failure. Only a refusal from the server shows a box here; a missing answer ends without one.
eng::task::Task<bool> Process_Outgame::CanEnterFreeEntryLeague(
    int32_t leagueId, std::function<void(int64_t)> onAdsId) {
  if (!co_await flow_steps::ServerReachable("CanEnterFreeEntryLeague")) {
    if (onAdsId) onAdsId(0);
    co_return false;
  }
  auto response = co_await lobby_flows::Wrapper::Instance()->AdsForFreeEntryLeague(leagueId);
  if (!response) {
    if (onAdsId) onAdsId(0);
    co_return false;
  }
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    // The caller hears of the missing advert before the box is shown.
    if (onAdsId) onAdsId(0);
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    if (box) co_await box->GetResultAsync();
    co_return false;
  }
  // Nothing of the answer is applied: the advert id is all the caller needs.
  if (onAdsId) onAdsId(response->adsId);
  co_return true;
}

// A plain function that starts the pick and returns. onLoadComplete is called only with a picture
// that has loaded, so a caller must not wait for it: a denied permission or a cancelled pick never
// reaches it.
void Process_Outgame::LoadGallery(
    std::function<void(std::shared_ptr<eng::Texture2D>)> onLoadComplete) {
  Plugins::Gallery gallery;
  if (gallery.IsPermissionDenied()) {
    // Where the device has no settings page to open, the box can only tell the player about the
    // permission; otherwise the one below offers the way there.
    if (!gallery.CanOpenPermissionSettings()) {
      auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
      if (!box) return;
      box->SetTitleLocalizeKey("image_popup_permission_title");
      box->SetMessageLocalizeKey("image_popup_permission_text");
      box->SetOkButtonLocalizeKey("image_popup_button");
      box->Forget();
      return;
    }
    auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
    if (!box) return;
    box->SetTitleLocalizeKey("image_popup_permission_title");
    box->SetMessage(Util::FoundationPorts::GetStringFormat(
        "image_popup_permission_setting_text",
        Corvel::Util::Util::GetGameName(Util::FoundationPorts::GameCode())));
    box->SetOkButtonLocalizeKey("image_popup_permission_allow_button");
    box->SetNoButtonLocalizeKey("image_popup_permission_deny_button");
    // The settings page belongs to the device, not to this gallery object.
    box->SetOnOk([] { Plugins::Gallery().OpenPermissionSettings(); });
    // The box is not waited for, and the pick does not go on after the settings page: the player
    // has to start it again.
    box->Forget();
    return;
  }
  // The state is read again right after the request. If the permission is denied or still has to
  // be asked for, the function ends without opening the gallery.
  if (gallery.ShouldAskPermission()) {
    gallery.RequestPermission();
    if (gallery.IsPermissionDenied() || gallery.ShouldAskPermission()) return;
  }
  eng::Log::Info("Gallery Read Permission Granted!");
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // Both sizes fall back to 0 when the constants are not loaded or do not hold the key.
  const int32_t width = constants ? constants->GetInt("Outgame_Photo_Width", 0) : 0;
  const int32_t height = constants ? constants->GetInt("Outgame_Photo_Height", 0) : 0;
  // A cancelled pick (or a file that does not load) is not reported.
  gallery.LoadCroppedTexture(
      width, height,
      [onLoadComplete = std::move(onLoadComplete)](std::shared_ptr<eng::Texture2D> picture) {
        if (picture && onLoadComplete) onLoadComplete(std::move(picture));
      });
}

// Gathers the invitation's code, rewards and code limit from the held lobby record and waits until
// the popup closes. Without a lobby record or its invite part nothing opens.
eng::task::Task<void> Process_Outgame::OpenInvitePopup() {
  const auto lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || !lobby->inviteInfo) co_return;
  // Refers into the lobby record, so it is good only as long as lobby holds it.
  const Shared::InviteInfo& invite = *lobby->inviteInfo;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIParams params;
  params.Set("InviteCode", rt::Box(invite.myInviteCode.Value()));
  // The rewards are copied into a vector of their own, which the popup can keep when the lobby
  // record changes.
  params.Set("Reward", rt::Box(std::make_shared<const std::vector<Shared::ItemTypeValue>>(
                           invite.rewardsInvite.begin(), invite.rewardsInvite.end())));
  params.Set("MaxInviteCount", rt::Box(invite.maxCodeCount));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(
      prefabs ? prefabs->Popup_UI_Invite : std::string(), eUILayer::BASE, &params);
  // A popup that does not open is only logged; the player sees nothing and the flow ends normally.
  if (!popup) {
    eng::Log::Error("Process_Outgame.OpenInvitePopup: the popup cannot be opened");
    co_return;
  }
  co_await popup->Await();
}

}  // namespace Corvel::Outgame
