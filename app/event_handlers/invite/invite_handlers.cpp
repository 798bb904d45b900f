/*
 * Runs the invitation rewards and a few smaller lobby events. Both reward handlers read the invite
 * info from the lobby data, open the same popup and wait for it to close before completing their
 * event. The reward request is not theirs: the popup's buttons start it as a detached task, which
 * removes the popup when done. Membership is noted before the popup opens and compared once the
 * reward is applied, so that a guest who became a member in between raises the after-sign-up
 * event.
 */
#include "app/event_handlers/invite/invite_handlers.h"

#include <utility>
#include <vector>

#include "account/invite/popup_ui_invite_reward.h"
#include "account/login/process/process_login.h"
#include "app/event_handlers/registry/handler_registration.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/object.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_seasonal_ui.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/plugins/invite_reward_link.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/box_ui_message.h"

namespace Corvel::Outgame::Event {

namespace invite_handlers {

using Account::Popup_UI_Invite_Reward;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using RewardList = std::vector<Shared::ItemTypeValue>;

// An account that is not loaded counts as a guest.
bool IsMember() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account && account->IsMember();
}

// Null both when the lobby data is not loaded and when it carries no invite info; the two reward
// handlers then complete without a popup.
rt::Ref<Shared::InviteInfo> InviteInfo() {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  return lobby ? lobby->inviteInfo : nullptr;
}

// Returns once the player has answered the box, or at once when no box could be made.
eng::task::Task<void> ShowErrorBox(Shared::ErrorCode code) {
  auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->Result();
}

// Taking or giving up a reward, run by the popup's buttons and awaited by no one: the
// request behind a touch blocker, then (taken, and granted) the sound, the rewards applied
// and their collect effects queued, the after-sign-up flow for a guest now a member; the
// popup is removed at the end in every case. The popup is held weakly: it may go meanwhile.
eng::task::Task<void> OnProcessReward(eng::ObjPtr<Popup_UI_Invite_Reward> popup, bool inviter,
                                      std::string code, bool giveUp, bool wasMember) {
  // Declared outside the inner block so that the answer outlives the touch blocker.
  rt::Ref<Shared::Reward_Promo> response;
  {
    // The blocker is released at the end of this block, before the error box opens, since the
    // player must be able to touch that box.
    UIKit::Block_Indicator blocker("OnProcessReward");
    // The inviter's request needs no code, while the invitee's sends the one from the link. Giving
    // up is a request too, made through the same calls with the flag set.
    if (inviter) {
      response = co_await Wrapper::Instance()->GetReferralReward(giveUp);
    } else {
      response = co_await Wrapper::Instance()->UsePromoCode(rt::NStr(code), giveUp);
    }
  }
  // A null answer or a reward given up goes straight to removing the popup, with no error box.
  if (response && !giveUp) {
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      co_await ShowErrorBox(response->errorCode);
    } else {
      UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT", 1.0f);
      // The answer must be applied before the membership test below, which reads the client data
      // again.
      Data::Manager_Client_Info::Instance().Apply(response);
      UIKit::OutgameDriverPort::Get().ReserveCollectCurrencyProcess(
          RewardList(response->rewards.begin(), response->rewards.end()), response->changedCurrency,
          response->changedLevel, response->changedItem);
      // A guest (wasMember false) for whom IsMember() is now true raises the event; someone who
      // was already a member does not, whatever the reward was.
      if (!wasMember && IsMember() && Manager_Event::IsValidInstance()) {
        Manager_Event::Instance()->RaiseEvent(std::make_shared<Account_Post_Save>());
      }
    }
  }
  // The popup may have been closed during the awaits above, so it is tested before it is used.
  if (popup) popup->Remove();
}

// Builds the action of one popup button. The code is captured by value because the button is
// pressed long after the caller's string may be gone, and the raw popup pointer is wrapped before
// the task first suspends.
Popup_UI_Invite_Reward::RewardCallback ProcessCallback(bool inviter, std::string code,
                                                       bool wasMember, bool giveUp) {
  return [inviter, code = std::move(code), wasMember, giveUp](Popup_UI_Invite_Reward* popup) {
    eng::task::Forget(OnProcessReward(eng::ObjPtr<Popup_UI_Invite_Reward>(popup), inviter, code,
                                      giveUp, wasMember));
  };
}

// The popup on the base layer with its parameters, or none.
Popup_UI_Invite_Reward* OpenRewardPopup(bool inviter, const std::string& code,
                                        const RewardList& rewards, int32_t count, bool wasMember) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  params.Set("IsInviter", rt::Box(inviter));
  // The popup gets its own shared, read-only copy of the list, so it does not depend on the
  // caller's vector.
  params.Set("Reward", rt::Box(std::make_shared<const RewardList>(rewards)));
  params.Set("Count", rt::Box(count));
  // Both buttons come from the same builder; the last argument tells taking the reward (false)
  // from giving it up (true).
  params.Set("GetRewardCallback", rt::Box(ProcessCallback(inviter, code, wasMember, false)));
  params.Set("GiveUpRewardCallback", rt::Box(ProcessCallback(inviter, code, wasMember, true)));
  return ui->Add<Popup_UI_Invite_Reward>(prefabs->Popup_UI_Invite_Reward, eUILayer::BASE, &params);
}

// Opens the popup and waits until it has closed.
eng::task::Task<void> ShowRewardPopup(bool inviter, std::string code, RewardList rewards,
                                      int32_t count, bool wasMember) {
  // When no popup could be opened there is nothing to wait for, and the calling handler goes on to
  // complete its event.
  if (auto* popup = OpenRewardPopup(inviter, code, rewards, count, wasMember))
    co_await popup->Await();
}

}  // namespace invite_handlers

// Each handler is registered under its event's own kClassName, so no name is spelled out here.
void RegisterInviteHandlers() {
  RegisterHandlerByEventName<Handler_Reward_Invitee>(Reward_Invitee::kClassName);
  RegisterHandlerByEventName<Handler_Reward_Inviter>(Reward_Inviter::kClassName);
  RegisterHandlerByEventName<Handler_Account_Post_Save>(Account_Post_Save::kClassName);
  RegisterHandlerByEventName<Handler_Popup_Reserve_Recommend_Push>(
      Popup_Reserve_Recommend_Push::kClassName);
  RegisterHandlerByEventName<Handler_Pooling_Start_In_Game_Notice>(
      Pooling_Start_In_Game_Notice::kClassName);
  // A victory banner refreshes the tour info without waiting for it.
  Lobby::Notice_UI_Victory::SetTourRefresh(
      [] { eng::task::Forget(UIKit::OutgameDriverPort::Get().GetInfo_Corvel_Tour(nullptr)); });
}

bool Handler_Reward_Invitee::IsValidInviteCode(const std::string& code,
                                               const Shared::InviteInfo& inviteInfo) {
  return !code.empty() && code != inviteInfo.myInviteCode.Value();
}

void Handler_Reward_Invitee::Handle(const std::shared_ptr<Reward_Invitee>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

// False stands for two cases: no answer at all, which shows nothing, and a refusal, whose box has
// been closed by then.
eng::task::Task<bool> Handler_Reward_Invitee::CheckUsableInviteCode(std::string code) {
  auto response = co_await invite_handlers::Wrapper::Instance()->CheckPromoCode(rt::NStr(code));
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await invite_handlers::ShowErrorBox(response->errorCode);
    co_return false;
  }
  co_return true;
}

eng::task::Task<void> Handler_Reward_Invitee::HandleAsync(
    std::shared_ptr<Handler_Reward_Invitee> self, std::shared_ptr<Reward_Invitee> target) {
  // Read before the popup opens, as taking the reward may change it.
  self->_isMember = invite_handlers::IsMember();
  const rt::Ref<Shared::InviteInfo> inviteInfo = invite_handlers::InviteInfo();
  // A player who has already used a code is done here, before the link is even read.
  if (!inviteInfo || inviteInfo->myPromoUsed) {
    self->SetComplete(target);
    co_return;
  }
  const Plugins::Deeplink::InviteRewardLink link =
      co_await Plugins::Deeplink::InviteRewardLink::GetData();
  // Key and code together identify a visited link, both in the test below and when it is marked at
  // the end.
  const std::string key = link.Key();
  auto& runtime = Data::Manager_Client_Info::Instance().Info_Runtime_Static();
  // A refused link (a field that is no well-formed value) is neither sent nor visited.
  if (link.Refused || !runtime.CanVisitDeepLinkCode(key, link.Code)) {
    self->SetComplete(target);
    co_return;
  }
  // The local test comes first, so an empty code or the player's own costs no server request.
  if (IsValidInviteCode(link.Code, *inviteInfo) && co_await CheckUsableInviteCode(link.Code)) {
    // The rewards shown are those carried by the link; the server's check yields just yes or no.
    // The count is 1, as an invitee is rewarded for a single code.
    co_await invite_handlers::ShowRewardPopup(false, link.Code, link.Rewards, 1, self->_isMember);
  }
  // Handled, usable or not: the same code is not offered again in this run.
  Data::Manager_Client_Info::Instance().Info_Runtime_Static().VisitDeepLinkCode(key, link.Code);
  self->SetComplete(target);
}

void Handler_Reward_Inviter::Handle(const std::shared_ptr<Reward_Inviter>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Reward_Inviter::HandleAsync(
    std::shared_ptr<Handler_Reward_Inviter> self, std::shared_ptr<Reward_Inviter> target) {
  self->_isMember = invite_handlers::IsMember();
  const rt::Ref<Shared::InviteInfo> inviteInfo = invite_handlers::InviteInfo();
  // With a count of 0 the event completes without a popup. A count of 3 opens one popup that is
  // given the 3, not three popups.
  if (inviteInfo && inviteInfo->rewardReferralCount >= 1) {
    co_await invite_handlers::ShowRewardPopup(
        true, std::string(),
        invite_handlers::RewardList(inviteInfo->rewardsReferral.begin(),
                                    inviteInfo->rewardsReferral.end()),
        inviteInfo->rewardReferralCount, self->_isMember);
  }
  self->SetComplete(target);
}

void Handler_Account_Post_Save::Handle(const std::shared_ptr<Account_Post_Save>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Account_Post_Save::HandleAsync(
    std::shared_ptr<Handler_Account_Post_Save> self, std::shared_ptr<Account_Post_Save> target) {
  // The account was saved by the login screens: their process re-enters the lobby as a member
  // and reserves its event popups again.
  co_await Account::Process_Login::Instance().AfterSaveAccountProcess();
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Recommend_Push::Handle(
    const std::shared_ptr<Popup_Reserve_Recommend_Push>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Recommend_Push::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Recommend_Push> self,
    std::shared_ptr<Popup_Reserve_Recommend_Push> target) {
  co_await UIKit::OutgameDriverPort::Get().OpenPopup_Recommend_Push();
  self->SetComplete(target);
}

void Handler_Pooling_Start_In_Game_Notice::Handle(
    const std::shared_ptr<Pooling_Start_In_Game_Notice>& target) {
  // Nothing is awaited here, so the event is completed directly, without a coroutine.
  Lobby::Manager_In_Game_Notice::Instance().StartPooling();
  SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
