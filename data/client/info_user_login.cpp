#include "data/client/info_user_login.h"

#include "data/client/client_ports.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/tables/manager_table_data.h"

namespace Corvel::Data {

using Shared::LOGIN_PLATFORM_TYPE;

void Info_User_Login_Account::OnChanged(rt::Ref<Shared::Info_Account> oldValue,
                                        rt::Ref<Shared::Info_Account> newValue) {
  (void)oldValue;
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Login_Account::Apply(const rt::Ref<Shared::Response_Login>& response) {
  if (response) Apply(response->accountInfo);
}
void Info_User_Login_Account::Apply(const rt::Ref<Shared::Platform_Add>& response) {
  if (response) Apply(response->accountInfo);
}
void Info_User_Login_Account::Apply(const rt::Ref<Shared::Verify_Email>& response) {
  if (response) Apply(response->accountInfo);
}

void Info_User_Login_Account::ApplyChangedEmail(const std::string& email) {
  const rt::Ref<Shared::Info_Account> account = Get();
  if (!account || account->loginStatus.size() <= 2) return;
  std::vector<rt::NStr> keys = account->loginStatus.Items();
  keys[static_cast<std::size_t>(LOGIN_PLATFORM_TYPE::EMAIL)] = email;
  account->loginStatus = rt::NList<rt::NStr>(std::move(keys));
  account->VerifyEmail = email;
  Apply(account);
}

std::vector<std::string> Info_User_Login_Account::GetLoginStatus() const {
  std::vector<std::string> keys;
  if (!Get()) return keys;
  for (const auto& key : Get()->loginStatus) keys.push_back(key.Value());
  return keys;
}

std::string Info_User_Login_Account::GetLogin_PlatformKey(LOGIN_PLATFORM_TYPE platform) const {
  if (!Get()) return {};
  const auto index = static_cast<int32_t>(platform);
  if (index < 0 || index >= Get()->loginStatus.Count()) return {};
  return Get()->loginStatus.Items()[static_cast<std::size_t>(index)].Value();
}

ConnectionStatus Info_User_Login_Account::GetPlatformConnectionStatus() const {
  bool anyLinked = false;
  bool allLinked = true;
  for (const LOGIN_PLATFORM_TYPE platform :
       {LOGIN_PLATFORM_TYPE::EMAIL, LOGIN_PLATFORM_TYPE::PHONE, LOGIN_PLATFORM_TYPE::FACEBOOK,
        LOGIN_PLATFORM_TYPE::GOOGLE, LOGIN_PLATFORM_TYPE::APPLE}) {
    if (!ClientPorts::IsSupportedLogin_PlatformType(platform)) continue;
    if (IsPlatformConnected(platform)) {
      anyLinked = true;
    } else {
      allLinked = false;
    }
  }
  if (allLinked) return ConnectionStatus::All;
  return anyLinked ? ConnectionStatus::Partial : ConnectionStatus::Nothing;
}

std::string Info_User_Login_Account::VerifiedEmail() const {
  return Get() ? Get()->VerifyEmail.Value() : std::string();
}

void Info_User_Member::OnChanged(rt::Ref<Shared::MemberInfo> oldValue,
                                 rt::Ref<Shared::MemberInfo> newValue) {
  (void)oldValue;
  AnnounceToObservers(std::move(newValue));
}

FillStatus Info_User_Member::GetFillStatus() const {
  const auto& member = Get();
  if (!member) return FillStatus::Nothing;
  int filled = 0;
  int empty = 0;
  for (const rt::NStr* field :
       {&member->FirstName, &member->LastName, &member->Address1, &member->City, &member->State,
        &member->ZipCode, &member->CountryCode}) {
    if (field->empty()) {
      ++empty;
    } else {
      ++filled;
    }
  }
  if (empty == 0) return FillStatus::All;
  return filled == 0 ? FillStatus::Nothing : FillStatus::Partial;
}

namespace {
bool ConstantIsSet(const char* key) {
  const auto& constants = Manager_Table_Data::Instance().Container_Constant_Data();
  return constants && constants->GetInt(key, 0) != 0;
}
}  // namespace

bool Info_User_Tutorial::IsExistLobbyTutorialIndex() {
  return ConstantIsSet(TutorialIndex_League);
}
bool Info_User_Tutorial::IsExistMissionTutorialIndex() {
  return ConstantIsSet(TutorialIndex_Mission);
}

bool Info_User_Tutorial::CanEnterLobbyTutorialLeague() {
  const auto& leagues = Manager_Client_Info::Instance().LeagueContainer();
  return leagues && leagues->GetLobbyTutorialLeagueInfo() != nullptr;
}

}  // namespace Corvel::Data
