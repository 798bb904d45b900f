/*
 * Takes the promotion code from the fan-page link through a check, a redeem and a collect effect,
 * and completes the event on each path. HandleAsync filters first: a refused link, a code already
 * visited and a badly formed code end without a server call. ShowRewardPopup runs only after a
 * successful check. Its bool says whether the server answered, not whether the player gained
 * anything, and it decides whether the code is marked as visited.
 */
#include "app/event_handlers/rewards/fan_page_handlers.h"

#include <utility>

#include "app/event_handlers/registry/handler_registration.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/reward_fan_page_link.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Outgame::Event {

namespace fan_page_handlers {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
}

void RegisterFanPageHandlers() {
  RegisterHandlerByEventName<Handler_Reward_Fan_Page>(Reward_Fan_Page::kClassName);
}

bool Handler_Reward_Fan_Page::IsValidRewardCode(const std::string& code) {
  return Plugins::Deeplink::Reward_Fan_PageLink::IsWellFormedCode(code);
}

void Handler_Reward_Fan_Page::Handle(const std::shared_ptr<Reward_Fan_Page>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Reward_Fan_Page::HandleAsync(
    std::shared_ptr<Handler_Reward_Fan_Page> self, std::shared_ptr<Reward_Fan_Page> target) {
  const Plugins::Deeplink::Reward_Fan_PageLink link =
      co_await Plugins::Deeplink::Reward_Fan_PageLink::GetData();
  // The same key serves the CanVisitDeepLinkCode test here and the VisitDeepLinkCode mark at the
  // end; with different keys the mark would not be found again.
  const std::string key = link.Key();
  // A refused link reaches nothing: not the visited codes nor the server.
  if (link.Refused) {
    self->SetComplete(target);
    co_return;
  }
  if (!Data::Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
          key, link.Code)) {
    self->SetComplete(target);
    co_return;
  }
  // A code the server never answered for stays open, so a later lobby entry of this run tries it
  // again.
  bool answered = true;
  // A badly formed code skips the server but leaves answered true, so it is marked as visited and
  // not looked at again.
  if (IsValidRewardCode(link.Code)) {
    auto response =
        co_await fan_page_handlers::Wrapper::Instance()->CheckPromoCode(rt::NStr(link.Code));
    if (!response) {
      answered = false;
    } else if (response->errorCode == Shared::ErrorCode::SUCCESS) {
      answered = co_await ShowRewardPopup(
          link.Code,
          std::vector<Shared::ItemTypeValue>(response->rewards.begin(), response->rewards.end()));
    } else {
      // A refusal is still an answer: the player sees the error once and the code is then marked
      // as visited.
      co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    }
  }
  if (answered)
    Data::Manager_Client_Info::Instance().Info_Runtime_Static().VisitDeepLinkCode(key, link.Code);
  self->SetComplete(target);
}

eng::task::Task<bool> Handler_Reward_Fan_Page::ShowRewardPopup(
    std::string code, std::vector<Shared::ItemTypeValue> rewards) {
  // Asked before the redeem, because the negated result goes out with it: when canGet is false,
  // UsePromoCode is sent true as its second argument.
  const bool canGet = co_await UIKit::OutgameDriverPort::Get().CanGetRewardProcess(rewards);
  auto response =
      co_await fan_page_handlers::Wrapper::Instance()->UsePromoCode(rt::NStr(code), !canGet);
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    // The check may succeed and the redeem still be refused; returning true closes the code after
    // the error box.
    co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM,
                                                             {}, {}, true);
    co_return true;
  }
  if (response->rewards.empty()) co_return true;
  // The bonus shows what the redeem granted, never what the check merely offered.
  co_await UIKit::OutgameDriverPort::Get().FanpageBonusReward(
      std::vector<Shared::ItemTypeValue>(response->rewards.begin(), response->rewards.end()));
  UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT");
  Data::Manager_Client_Info::Instance().Apply(response);
  co_await UIKit::OutgameDriverPort::Get().Reward_Collect(UIKit::RewardData::Create(*response));
  co_return true;
}

}  // namespace Corvel::Outgame::Event
