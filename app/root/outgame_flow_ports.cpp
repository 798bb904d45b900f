#include "app/root/outgame_flow_ports.h"

#include <memory>
#include <utility>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/login/screens/process_login_screens.h"
#include "appcore/scenes/defines.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/tasks/forget.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_lobby_event_popup.h"
#include "lobby/popup_menu.h"
#include "outgame/outgame_driver_port_fill.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "services/open_url.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"

namespace Corvel::App {

namespace outgame_flow_ports {

class KitOutgameFlow final : public UIKit::IOutgameFlowPort {
 public:
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards) override {
    return Outgame::Process_Outgame::Instance().CanGetRewardProcess(std::move(rewards));
  }
  // The driver queues the collect display of the rewards with the changed records, which
  // give the counters their values at its end (the new balance, not the amount added) and
  // the level-up that follows.
  void ReserveCollectCurrencyProcess(UIKit::RewardData reward) override {
    if (reward.Rewards.empty()) return;
    Outgame::Process_Outgame::ReserveCollectCurrencyProcess(reward.Rewards, reward.Currency_Info,
                                                            reward.InfoLevel, reward.InfoItem,
                                                            reward.StartTransform);
  }
  eng::task::Task<void> Reward_Collect(UIKit::RewardData reward) override {
    return Outgame::Process_Outgame::Instance().Reward_Collect(std::move(reward));
  }
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) override {
    return Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(placement);
  }
  // The lounge opens through the driver's flow: the VIP record and the tier-down warning are
  // fetched first, and a player the programme is still locked for gets no lounge.
  void OpenVIP() override {
    eng::task::Forget(Outgame::Process_Outgame::Instance().OpenVIP({}, {}));
  }
  void OpenVIPFrom(std::vector<eng::ObjPtr<UIKit::UICorvel>> owners) override {
    eng::task::Forget(Outgame::Process_Outgame::Instance().OpenVIP({}, std::move(owners)));
  }
};

class LoginOutgame final : public Account::ILoginOutgamePort {
 public:
  void OpenHelpCS() override { UIKit::Manager_UI_Popup::GetHelpPopup(); }
  void UpdateWallet() override {
    eng::task::Forget(Outgame::Process_Outgame::Instance().UpdateWallet());
  }
  void ReserveLobbyEventPopups(int32_t lobbyType) override {
    Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_Event(
        static_cast<Shared::LOBBY_CLASSIFICATION_TYPE>(lobbyType));
  }
  // The legal pages open in the browser, at the deployment's addresses.
  void OpenTermsTOUPopup() override { Plugins::OpenUrl::Open(Defines::termsOfServiceURL()); }
  void OpenTermsPPPopup() override { Plugins::OpenUrl::Open(Defines::privacyPoliceURL()); }
  void RestartRedDots() override {
    if (auto* dots = RedDot::Helper_Red_Dot::Instance()) dots->Init();
  }
  void OpenExternalLink(const std::string& key) override {
    Outgame::Process_Outgame::Instance().OpenExternalLink(key);
  }
};

// The side menu's flows that live above the lobby: e-mail verification, rate-us, the game
// guide and the fan page; the rest are the menu's own.
class SideMenuFlows final : public Lobby::PopupMenu::Flows {
 public:
  void OpenVerifyEmail() override {
    eng::task::Forget(Account::Process_Login_Screens::OpenVerifyEmail({}));
  }
  void RateUs() override {
    eng::task::Forget(Outgame::Process_Outgame::Instance().RateUsProcess());
  }
  void OpenHowToPlay() override {
    const auto paths = Path_Outgame_Prefab::Instance();
    if (!paths || paths->Popup_UI_Game_Guide.empty() || !UIManager::IsValidInstance() ||
        !ResourcesLoader::IsValidInstance()) {
      return;
    }
    std::string guid = ResourcesLoader::Instance()->GetPathToGUID(paths->Popup_UI_Game_Guide);
    if (guid.empty()) guid = paths->Popup_UI_Game_Guide;
    if (auto* guide = UIManager::Instance()->Add<UI::Popup_UI_Game_Guide>(guid, eUILayer::BASE))
      guide->ShowTotorial(true);
  }
  void OpenFanPage() override { Outgame::Process_Outgame::OpenFanPagePopup(); }
  void OpenInvite() override {
    eng::task::Forget(Outgame::Process_Outgame::Instance().OpenInvitePopup());
  }
  void OpenChangeProfile() override {
    eng::task::Forget(Account::Process_Login_Screens::OpenChangeProfile());
  }
  rt::Event<>* RateUsComplete() override {
    return &Outgame::Process_Outgame::Instance().OnRateUsComplete;
  }
};

}  // namespace outgame_flow_ports

void RegisterOutgameFlowPorts() {
  // The quests', the account screens' and the event queue's calls into the driver.
  Outgame::InstallOutgameDriverPort();
  UIKit::OutgameFlowPort::Set(std::make_shared<outgame_flow_ports::KitOutgameFlow>());
  Lobby::PopupMenu::SetFlows(std::make_shared<outgame_flow_ports::SideMenuFlows>());
  Account::LoginPorts::SetOutgame(std::make_shared<outgame_flow_ports::LoginOutgame>());
  // A level-up shown may open a quest category: its unlock badge listens.
  RedDot::Helper_Red_Dot::SetLevelUpCompleteSource(
      [] { return &Outgame::Process_Outgame::Instance().OnLevelUpComplete; });
}

}  // namespace Corvel::App
