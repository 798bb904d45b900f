#include "data/manager_client_info.h"

namespace Corvel::Data {

std::string ClientInfoSignedInAccount::AccountUlid() {
  const auto& account = Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

void Manager_Client_Info::Reset() {
  info_user_account_.reset();
  info_user_local_.reset();
  session_key_.clear();
  alarms_.clear();
  red_dots_.clear();
  reset_time_ = {};
  server_setting_ = std::make_unique<Corvel::Data::Info_Server_Setting>();
  info_matched_game_ = std::make_unique<Corvel::Data::Info_Matched_Game>();
  info_user_friend_battle_ = {};
}

Corvel::Data::Info_Runtime_Static& Manager_Client_Info::Info_Runtime_Static() {
  if (!info_runtime_static_) {
    info_runtime_static_ = std::make_unique<Corvel::Data::Info_Runtime_Static>([this] {
      return info_user_account_ ? info_user_account_->accountUlid : std::string();
    });
  }
  return *info_runtime_static_;
}

std::string ClientInfoNetworkData::GetSessionKey() { return Manager_Client_Info::Instance().GetSessionKey(); }
void ClientInfoNetworkData::Reset() { Manager_Client_Info::Instance().Reset(); }
Shared::GameType ClientInfoNetworkData::GetGameType() { return Manager_Client_Info::Instance().GameType(); }
std::string ClientInfoNetworkData::GetDeviceId() { return DeviceInfo::GetDeviceId(); }
rt::Ref<Shared::DeviceInfo> ClientInfoNetworkData::GetDeviceInfo() { return DeviceInfo::GetDeviceInfo(); }
void ClientInfoNetworkData::ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) {
  Manager_Client_Info::Instance().Apply(alarms);
}
void ClientInfoNetworkData::ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) {
  Manager_Client_Info::Instance().Apply(redDots);
}
void ClientInfoNetworkData::ApplyResetTime(int32_t nextMidnightRemainSec) {
  Manager_Client_Info::Instance().ResetTime().Apply(nextMidnightRemainSec);
}
void ClientInfoNetworkData::ApplyServerSetting(const rt::Ref<Shared::Values_Server_Setting>& values) {
  Manager_Client_Info::Instance().ServerSetting().Apply(values);
}

void RegisterNetworkPorts() {
  Corvel::Client::Network::NetworkPorts::SetClientData(std::make_shared<ClientInfoNetworkData>());
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<ClientInfoSignedInAccount>());
}

}  // namespace Corvel::Data
