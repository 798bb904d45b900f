/*
 * Fetches a room's result detail for a callback and plays the collection of cash mine pickaxes,
 * each as a coroutine that ends once its last popup or effect is done.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/collect_ui_currency.h"

namespace Corvel::Outgame {

// The callback, if given, runs once: with the detail on success, or with null when the answer is
// lost or refused. Only a refusal also shows an error box.
eng::task::Task<void> Process_Outgame::GetDetail_Game_Room_Result(
    std::string roomId, int32_t paging,
    std::function<void(rt::Ref<Shared::Detail_Game_Room_Result>)> onComplete) {
  using Client::Network::Block_IndicatorType;
  using Client::Network::Wrapper_Magic_Onion_Service;
  auto response = co_await Wrapper_Magic_Onion_Service::Instance()->Detail_Game_Room_Result(
      rt::NStr(roomId), Block_IndicatorType::Default, paging);
  if (response && response->errorCode != Shared::ErrorCode::SUCCESS) {
    auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode);
    // Null is reported before the wait, so the caller does not hang on the player closing the box.
    if (onComplete) onComplete(nullptr);
    co_await box->Result();
    co_return;
  }
  if (onComplete) onComplete(std::move(response));
}

eng::task::Task<void> Process_Outgame::CollectCashMinePickaxe(int32_t index, int32_t pickaxeCount) {
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  const auto mine = mines ? mines->GetData(index) : nullptr;
  // A mine the client does not know has nothing to fly into.
  if (!mine) co_return;
  // The count is copied before the first wait, so the effect and the alarm check use the same
  // number even if the mine's record changes meanwhile.
  const int32_t held = mine->myPickax;
  co_await UIKit::Collect_UI_Currency::Add(UIKit::CurrencyInfo::Create(
      App::CurrencyEffectType::CashMine, rt::Decimal(pickaxeCount), rt::Decimal(held)));
  co_await ShowMaxPickaxeAlarmPopup(held);
}

}  // namespace Corvel::Outgame
