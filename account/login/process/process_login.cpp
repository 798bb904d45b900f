/*
 * Runs the client's login flow: it starts the provider plugins, picks the silent sign-in or the
 * welcome-back path, and puts provider logins and popups in front of the server requests that
 * ManageAccount sends. Login_Platform wraps the provider plugins, and Process_Login combines it
 * with ManageAccount and the screens. Sign-in and account state is read back from
 * Manager_Client_Info, so several flows ignore a popup's outcome and look there instead. An
 * observer on the login account logs out provider sessions the account is not connected to. Login
 * needs the plugins initialized first, which both RunLogin and Login_Platform::Login see to.
 */
#include "account/login/process/process_login.h"

#include "account/login/process/login_ports.h"
#include "account/login/screens/process_login_screens.h"
#include "data/client/client_ports.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/items/item_helper.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/when_all.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/plugins_provider.h"

namespace Corvel::Account {

using Shared::LOGIN_PLATFORM_TYPE;

namespace process_login {

using LP = ::Corvel::Account::Login_Platform;

// Null when the plugin provider is not up, and possibly for a type without a plugin, so callers
// test the result before using it.
std::shared_ptr<Plugins::ILoginPlugin> PluginOf(LOGIN_PLATFORM_TYPE type) {
  if (!Plugins::PluginsProvider::IsValidInstance()) return nullptr;
  return Plugins::PluginsProvider::Instance()->GetLoginPlugin(type);
}

// Owns the single instance. The reset hook is registered once, on the first call, and empties the
// pointer so that the next Instance() builds a fresh object. The name does not clash with the
// Shared namespace used around it, because a name before :: is looked up only among namespaces and
// types.
std::unique_ptr<Process_Login>& Shared() {
  static std::unique_ptr<Process_Login> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  return instance;
}

// Lets the data layer ask which logins are offered. It keeps no Process_Login of its own but
// resolves the instance on each query, so it stays usable after a static reset; a query can
// therefore be what creates the instance.
class LoginPlatformSupportPort final : public Data::ILoginPlatformSupport {
 public:
  bool IsSupportedLogin_PlatformType(LOGIN_PLATFORM_TYPE platform) override {
    return Process_Login::Instance().IsSupportedLogin_PlatformType(platform);
  }
};

}  // namespace process_login

bool Login_Platform::IsSupportLoginPlatform(LOGIN_PLATFORM_TYPE type) {
  const auto plugin = process_login::PluginOf(type);
  return plugin && plugin->IsSupportLogin();
}

bool Login_Platform::IsLoggedIn(LOGIN_PLATFORM_TYPE type) {
  const auto plugin = process_login::PluginOf(type);
  return plugin && plugin->IsLoggedIn();
}

namespace process_login {

// The logins backed by a provider SDK. Start-up, the full logout and the connected-account check
// all walk this list; a type added here also needs its case in TryGetLastLoginInfo and
// IsSupportedLogin_PlatformType, whose defaults answer false.
constexpr LOGIN_PLATFORM_TYPE kProviders[] = {
    LOGIN_PLATFORM_TYPE::FACEBOOK, LOGIN_PLATFORM_TYPE::GOOGLE, LOGIN_PLATFORM_TYPE::APPLE};

// Both parameters are taken by value and so live in the coroutine frame: the plugin stays alive
// until LogoutAsync ends, even when the caller has dropped the task.
eng::task::Task<void> LogoutPlugin(std::shared_ptr<Plugins::ILoginPlugin> plugin,
                                   std::string warning) {
  eng::Log::Write(eng::LogLevel::Warning, warning);
  co_await plugin->LogoutAsync();
}

}  // namespace process_login

// Completes once all three providers have gone through their own start and stale-session check.
eng::task::Task<void> Login_Platform::Initialize() {
  std::vector<eng::task::Task<void>> all;
  for (LOGIN_PLATFORM_TYPE type : process_login::kProviders) all.push_back(Initialize(type));
  return eng::task::WhenAll(std::move(all));
}

eng::task::Task<void> Login_Platform::Initialize(LOGIN_PLATFORM_TYPE type) {
  auto plugin = process_login::PluginOf(type);
  if (!plugin) co_return;
  // A provider the build offers is started first: its SDK session (or the user it keeps on
  // the device) is only known then, and a login before it would be refused as not started.
  if (plugin->IsSupportLogin() && !plugin->IsInitialized()) co_await plugin->InitializeAsync();
  if (!plugin->IsLoggedIn()) co_return;
  // A provider session survives only if the stored last login status names that provider. With a
  // live Google session and a status that holds only Apple, Google is logged out below.
  if (Data::Manager_Client_Info::Instance().Info_User_Local().IsLastLoginStatusContains(type))
    co_return;
  co_await process_login::LogoutPlugin(plugin,
                                       "Login_Platform.Initialize Logout " + rt::ToString(type));
}

// Gives the provider's user id, or an empty string when there is no plugin or the login did not
// succeed; callers treat empty as refused or cancelled.
eng::task::Task<std::string> Login_Platform::Login(LOGIN_PLATFORM_TYPE type) {
  auto plugin = process_login::PluginOf(type);
  if (!plugin) co_return std::string();
  // This starts all the providers, not just the requested one, so it can also log out sessions
  // that the last login status does not name.
  if (!plugin->IsInitialized()) co_await Initialize();
  const auto result = co_await plugin->LoginAsync();
  co_return result && result->IsSuccess() ? plugin->LoginUserId() : std::string();
}

// Not a coroutine: the plugin is looked up during the call itself, and a missing plugin gives a
// task that is already complete, so callers can await or forget the result either way.
eng::task::Task<void> Login_Platform::Logout(LOGIN_PLATFORM_TYPE type) {
  auto plugin = process_login::PluginOf(type);
  if (!plugin) return eng::task::CompletedTask();
  return process_login::LogoutPlugin(plugin, "Login_Platform.Logout Logout " + rt::ToString(type));
}

// Starts the three logouts without waiting; a provider may still be logged in when this returns.
void Login_Platform::Logout() {
  for (LOGIN_PLATFORM_TYPE type : process_login::kProviders) eng::task::Forget(Logout(type));
}

// Type is filled from the stored login even when the answer is false, and RunLogin relies on that.
// The answer only says whether key is usable for a silent sign-in.
bool Login_Platform::TryGetLastLoginInfo(LOGIN_PLATFORM_TYPE& type, std::string& key) {
  Data::Manager_Client_Info::Instance().Info_User_Local().GetLastLoginInfo(type, key);
  switch (type) {
    case LOGIN_PLATFORM_TYPE::GUEST:
      // A guest signs in without a key, so whatever was stored is dropped and the empty key still
      // counts as found.
      key.clear();
      return true;
    case LOGIN_PLATFORM_TYPE::PHONE:
    case LOGIN_PLATFORM_TYPE::EMAIL:
      return !key.empty();
    case LOGIN_PLATFORM_TYPE::APPLE:
    case LOGIN_PLATFORM_TYPE::GOOGLE:
    case LOGIN_PLATFORM_TYPE::FACEBOOK: {
      auto plugin = process_login::PluginOf(type);
      // The stored key is replaced by the id the plugin reports now. Without a plugin or a user id
      // the key ends up empty and the login counts as not found.
      key = plugin ? plugin->LoginUserId() : std::string();
      return !key.empty();
    }
    default:
      return false;
  }
}

// Builds the instance on first use and again after a static reset. A reset destroys the object, so
// fetch it anew rather than keeping the reference.
Process_Login& Process_Login::Instance() {
  auto& instance = process_login::Shared();
  if (!instance) instance = std::make_unique<Process_Login>();
  return *instance;
}

// Forwards account changes to its owner through a plain pointer, which the destructor clears. The
// changed record is ignored, since OnLoginAccountChanged reads the current account itself.
class Process_Login::AccountWatch final
    : public Data::IObserverGeneric<rt::Ref<Shared::Info_Account>> {
 public:
  explicit AccountWatch(Process_Login* owner) : owner_(owner) {}
  void OnChanged(const rt::Ref<Shared::Info_Account>&) override {
    if (owner_) owner_->OnLoginAccountChanged();
  }
  Process_Login* owner_;
};

Process_Login::Process_Login(SettingsSource source) : source_(std::move(source)) {
  // Without a given source the settings come from the Settings_Login singleton. The source is
  // called at each support check, so the settings object is not held between checks.
  if (!source_) source_ = [] { return Settings_Login::Instance(); };
  watch_ = std::make_shared<AccountWatch>(this);
  Data::Manager_Client_Info::Instance().Info_User_Login_Account().AddObserver(watch_);
}

Process_Login::~Process_Login() {
  // The watch may still be held by a notification in progress: it forgets its owner.
  watch_->owner_ = nullptr;
  // At teardown the client data may already be gone, so the observer is removed only while that
  // instance is valid.
  if (Data::Manager_Client_Info::IsValidInstance()) {
    Data::Manager_Client_Info::Instance().Info_User_Login_Account().RemoveObserver(watch_);
  }
}

// A type passes two gates: the build must offer it and the login settings must allow it. Phone and
// e-mail need no plugin and face only the second; guest and unknown types are refused outright,
// and missing settings refuse everything.
bool Process_Login::IsSupportedLogin_PlatformType(LOGIN_PLATFORM_TYPE type) const {
  bool offered = false;
  switch (type) {
    case LOGIN_PLATFORM_TYPE::PHONE:
    case LOGIN_PLATFORM_TYPE::EMAIL:
      offered = true;
      break;
    case LOGIN_PLATFORM_TYPE::APPLE:
    case LOGIN_PLATFORM_TYPE::GOOGLE:
    case LOGIN_PLATFORM_TYPE::FACEBOOK:
      offered = IsSupportedPlatform(type);
      break;
    default:
      return false;
  }
  if (!offered) return false;
  const std::shared_ptr<Settings_Login> settings = source_();
  return settings && settings->IsSupported(type);
}

eng::task::Task<void> Process_Login::Login(bool openBack_Welcome) {
  return RunLogin(_manageAccount, openBack_Welcome);
}

// Works on the shared ManageAccount instead of the Process_Login object, so a reset of the
// instance during an await does not pull the state from under it. The sign-in itself is started
// and not awaited: the returned task ends before the player is signed in.
eng::task::Task<void> Process_Login::RunLogin(std::shared_ptr<ManageAccount> manage,
                                              bool openBack_Welcome) {
  co_await process_login::LP::Initialize();
  // Clears the completed flag before any path below can start a sign-in that would set it again.
  manage->StartSignInProcess();
  if (!Data::Manager_Client_Info::Instance().Info_User_Local().HasSignedIn()) {
    eng::task::Forget(manage->Back_Welcome(openBack_Welcome));
    co_return;
  }
  // MAX stands for no type until the stored login has been read.
  LOGIN_PLATFORM_TYPE type = LOGIN_PLATFORM_TYPE::MAX;
  std::string key;
  const bool found = process_login::LP::TryGetLastLoginInfo(type, key);
  // Checked before found on purpose: a provider can lack a user id at this point, which makes
  // found false, yet still deliver one through the login below. The stored key serves only types
  // without a supported plugin, such as an e-mail login.
  if (process_login::LP::IsSupportLoginPlatform(type)) {
    const std::string userId = co_await process_login::LP::Login(type);
    if (userId.empty()) {
      LoginPorts::Logout();
    } else {
      eng::task::Forget(manage->AutoSignIn(type, userId));
    }
  } else if (found) {
    eng::task::Forget(manage->AutoSignIn(type, key));
  } else {
    LoginPorts::Logout();
  }
}

namespace process_login {

// A newer policy text is stored; otherwise a stored text of another version than the
// accepted one is fetched again.
template <class Container>
void UpdatePolicy(const std::shared_ptr<Container>& container, const Shared::Policy& policy,
                  int32_t accepted, bool isTou) {
  // Example with accepted version 3: an answer with version 4 is saved at once; an answer with
  // version 0 while the container holds 2 fetches the text again; version 0 with 3 already held
  // does nothing.
  if (!container) return;
  if (policy.version != 0) {
    container->Save(policy.version, policy.text);
    return;
  }
  if (container->Version() == accepted) return;
  eng::Log::Write(eng::LogLevel::Info,
                  rt::Format(isTou ? "Process_Login.UpdatePolicyTOU : {0} -> {1}"
                                   : "Process_Login.UpdatePolicyPP : {0} -> {1}",
                             container->Version(), accepted));
  // The container and flag are passed as parameters, not captured. The lambda object dies at the
  // end of this statement while its coroutine may still be waiting, and captures would die with
  // it; parameters are kept in the coroutine frame.
  eng::task::Forget([](std::shared_ptr<Container> target, bool tou) -> eng::task::Task<void> {
    auto current =
        co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetTOUORPP(tou);
    if (current) target->Save(current->version, current->text);
  }(container, isTou));
}

}  // namespace process_login

eng::task::Task<void> Process_Login::TermsOfAgreeProcess() {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  auto& info = Data::Manager_Client_Info::Instance();
  const rt::Ref<Shared::Response_Login> login =
      info.Info_User_Account() ? info.Info_User_Account()->Get() : nullptr;
  if (!login) {
    eng::Log::Write(eng::LogLevel::Error, "Process_Login.TermsOfAgreeProcess accountInfo null");
    co_return;
  }
  // Both versions are copied before the request, so the comparisons below use what the player had
  // accepted when it was sent, even if the account changes meanwhile.
  const int32_t touVersion = login->TOUVersion;
  const int32_t ppVersion = login->PPVersion;
  auto answer = co_await Wrapper::Instance()->GetTOUNPP(touVersion, ppVersion);
  auto& versions = Data::Manager_Version_Data::Instance();
  // Each policy part that arrived is stored on its own, before the success check, so one missing
  // part does not hold back the other.
  if (answer && answer->TOU)
    process_login::UpdatePolicy(versions.Container_TOU_Data(), *answer->TOU, touVersion, true);
  if (answer && answer->PP)
    process_login::UpdatePolicy(versions.Container_PP_Data(), *answer->PP, ppVersion, false);
  if (!answer || !answer->IsSuccess()) co_return;
  // Acceptance is sent for the pair, so both parts must be present from here on.
  if (!answer->TOU || !answer->PP) {
    eng::Log::Write(eng::LogLevel::Error,
                    "Process_Login.TermsOfAgreeProcess TOUNPP response invalid");
    co_return;
  }
  // Zero for both means there is nothing new to accept. If only one is new, say terms 5 and
  // privacy 0, the flow goes on and sends 5 and 0.
  if (answer->TOU->version == 0 && answer->PP->version == 0) co_return;
  // Accepted on the player's behalf; the held account may have changed while the answer came.
  if (auto account = Data::Manager_Client_Info::Instance().Info_User_Account())
    account->Apply(answer);
  eng::task::Forget(Wrapper::Instance()->AcceptTOUNPP(answer->TOU->version, answer->PP->version));
}

// Clears the sign-in flag in ManageAccount and, on request, starts the provider logouts without
// waiting. The held account record is not touched here.
void Process_Login::Logout(bool withPlatform) {
  if (withPlatform) process_login::LP::Logout();
  _manageAccount->Logout();
}

bool Process_Login::IsSignIn() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account && account->IsSignIn();
}

namespace process_login {

bool IsMember() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account && account->IsMember();
}

bool IsProvider(LOGIN_PLATFORM_TYPE type) {
  return type == LOGIN_PLATFORM_TYPE::APPLE || type == LOGIN_PLATFORM_TYPE::GOOGLE ||
         type == LOGIN_PLATFORM_TYPE::FACEBOOK;
}

// Obtains the provider's user id first and then signs in with the caller's parameters wrapped
// around that id. Types without a supported plugin go to the server with their parameters
// unchanged. An empty id answers false and no request is sent.
eng::task::Task<bool> ProviderSignIn(std::shared_ptr<ManageAccount> manage,
                                     std::shared_ptr<const IIn_Account_Sign> param) {
  if (!param) co_return false;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  if (!LP::IsSupportLoginPlatform(type)) co_return co_await manage->SignIn(param);
  std::string userId = co_await LP::Login(type);
  if (userId.empty()) co_return false;
  co_return co_await manage->SignIn(
      std::make_shared<LP::In_Account_Sign>(param, std::move(userId)));
}

// Same order as ProviderSignIn: the provider login comes first, and without a user id the account
// is left as it is.
eng::task::Task<bool> ProviderPlatformAdd(std::shared_ptr<ManageAccount> manage,
                                          std::shared_ptr<const IPlatform_Account_Add> param) {
  if (!param) co_return false;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  if (!LP::IsSupportLoginPlatform(type)) co_return co_await manage->Platform_Add(param);
  std::string userId = co_await LP::Login(type);
  if (userId.empty()) co_return false;
  co_return co_await manage->Platform_Add(
      std::make_shared<LP::Platform_Account_Add>(param, std::move(userId)));
}

// Register returns no result, so success is read from the account state once it has finished.
eng::task::Task<bool> RegisterThenSignedIn(eng::task::Task<void> registering) {
  co_await std::move(registering);
  co_return Process_Login::IsSignIn();
}

// The wallet is refreshed after the operation whether it succeeded or not, and the operation's own
// result is passed on.
eng::task::Task<bool> ThenUpdateWallet(eng::task::Task<bool> operation) {
  const bool result = co_await std::move(operation);
  LoginPorts::UpdateWallet();
  co_return result;
}

// A popup closes the same way after a sign-in or a cancel, so the answer comes from the account
// state. A player who was already signed in therefore gets true even after closing it unused.
eng::task::Task<bool> ThenSignedIn(eng::task::Task<void> popup) {
  co_await std::move(popup);
  co_return Process_Login::IsSignIn();
}

// Fills the local profile with a random nickname, avatar and ceremony before the guest screen
// opens; nothing is registered on the server here.
eng::task::Task<void> RunOpenRegister() {
  const std::string nickname =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetRandomNickName();
  Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(
      nickname, Item::ProfileData::Create(Item::ItemHelper::GetDefaultRandomAvatar(), 0, 0,
                                          ManageAccount::GetRandomCeremonyIndex(), 0, nullptr, ""));
  co_await Process_Login_Screens::OpenGuestLogin(false);
}

// Enters the lobby again for an account that is now a member. The lobby type is read once before
// the request and reused, so the answer is applied under the type it was asked for. A lost or
// failed answer leaves the client data unchanged.
eng::task::Task<void> RunAfterSaveAccount() {
  if (!IsMember()) co_return;
  auto& info = Data::Manager_Client_Info::Instance();
  const Shared::LOBBY_CLASSIFICATION_TYPE lobbyType =
      info.Info_User_Local().LobbyClassificationType();
  auto lobby =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->LobbyEnter(lobbyType);
  if (!lobby || lobby->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  Data::Manager_Client_Info::Instance().Apply(lobby, lobbyType);
  LoginPorts::ReserveLobbyEventPopups(static_cast<int32_t>(lobbyType));
}

// Two steps must both be passed: the warning and the e-mail entry. Declining the first or
// returning an empty e-mail ends the flow with no request.
eng::task::Task<void> RunOpenUnregist(std::shared_ptr<ManageAccount> manage) {
  if (!co_await Process_Login_Screens::OpenUnregistWarning()) co_return;
  const std::string email = co_await Process_Login_Screens::OpenUnregist();
  if (!email.empty()) eng::task::Forget(manage->Unregist(email));
}

eng::task::Task<void> RunOpenAccountSetting(eng::task::Task<bool> member,
                                            std::vector<UIBase*> owners) {
  // Only waits for the member data; its result is ignored, so the settings screen opens even when
  // the fetch failed.
  co_await std::move(member);
  co_await Process_Login_Screens::OpenAccountSetting(std::move(owners));
}

}  // namespace process_login

eng::task::Task<void> Process_Login::OpenConnectedAccounts(std::vector<UIBase*> owners) {
  return Process_Login_Screens::OpenConnectedAccounts(std::move(owners));
}
eng::task::Task<void> Process_Login::OpenPersonalInfo(std::vector<UIBase*> owners) {
  return Process_Login_Screens::OpenPersonalInfo(std::move(owners));
}
eng::task::Task<void> Process_Login::OpenAccountSetting(std::vector<UIBase*> owners) {
  return process_login::RunOpenAccountSetting(GetMemberInfo(), std::move(owners));
}
eng::task::Task<std::string> Process_Login::OpenFindPassword() {
  return Process_Login_Screens::OpenFindPassword();
}

eng::task::Task<void> Process_Login::OpenUnregist() {
  return process_login::RunOpenUnregist(_manageAccount);
}

eng::task::Task<void> Process_Login::OpenWelcomeback(rt::Ref<Shared::Back_Welcome> welcome) {
  return Process_Login_Screens::OpenWelcomeback(std::move(welcome));
}
eng::task::Task<void> Process_Login::OpenChangeProfile() {
  return Process_Login_Screens::OpenChangeProfile();
}
eng::task::Task<void> Process_Login::OpenVerifyEmail(std::vector<UIBase*> owners) {
  return Process_Login_Screens::OpenVerifyEmail(std::move(owners));
}
eng::task::Task<void> Process_Login::OpenUnregistComplete(rt::DateTime unregTime) {
  return Process_Login_Screens::OpenUnregistComplete(unregTime);
}
void Process_Login::ClearUI() {
  Process_Login_Screens::ClearUI();
}

// Inside Process_Login this method hides the class of the same name, which is why member code
// reaches the class through the LP alias. An unsupported type gives an empty id, the same as a
// failed login.
eng::task::Task<std::string> Process_Login::Login_Platform(LOGIN_PLATFORM_TYPE type) {
  if (!process_login::LP::IsSupportLoginPlatform(type)) return eng::task::FromResult(std::string());
  return process_login::LP::Login(type);
}

void Process_Login::PlatformLogout(LOGIN_PLATFORM_TYPE type) {
  if (process_login::LP::IsSupportLoginPlatform(type))
    eng::task::Forget(process_login::LP::Logout(type));
}

eng::task::Task<bool> Process_Login::SignIn(std::shared_ptr<const IIn_Account_Sign> param) {
  return process_login::ProviderSignIn(_manageAccount, std::move(param));
}

eng::task::Task<bool> Process_Login::Platform_Add(
    std::shared_ptr<const IPlatform_Account_Add> param) {
  return process_login::ProviderPlatformAdd(_manageAccount, std::move(param));
}

// Unlike Platform_Add, no provider login runs here: the parameters go on as given, so they must
// already hold what the server needs.
eng::task::Task<bool> Process_Login::Platform_AddFirst(
    std::shared_ptr<const IFirst_Account_Add_Platform> param) {
  if (!param) return eng::task::FromResult(false);
  return _manageAccount->Platform_AddFirst(std::move(param));
}

eng::task::Task<bool> Process_Login::SignUp(std::shared_ptr<const IAccountSignUp> param) {
  if (!param) return eng::task::FromResult(false);
  return _manageAccount->SignUp(std::move(param));
}

eng::task::Task<bool> Process_Login::Register(std::shared_ptr<const IAccountRegister> param) {
  return process_login::RegisterThenSignedIn(_manageAccount->Register(std::move(param)));
}

eng::task::Task<bool> Process_Login::ChangeProfile(std::shared_ptr<const IAccountProfile> param) {
  return process_login::ThenUpdateWallet(_manageAccount->ChangeProfile(std::move(param)));
}

eng::task::Task<bool> Process_Login::ChangeCeremony(std::shared_ptr<const ICeremonyProfile> param) {
  return process_login::ThenUpdateWallet(_manageAccount->ChangeCeremony(std::move(param)));
}

// Asks the server only when no member record is held; otherwise the task is already complete with
// true, and the held record is not refreshed.
eng::task::Task<bool> Process_Login::GetMemberInfo() {
  if (Data::Manager_Client_Info::Instance().Info_User_Member().Get())
    return eng::task::FromResult(true);
  return _manageAccount->GetMemberInfo();
}

eng::task::Task<void> Process_Login::AfterSaveAccountProcess() {
  return process_login::RunAfterSaveAccount();
}

eng::task::Task<void> Process_Login::OpenRegister() {
  return process_login::RunOpenRegister();
}

eng::task::Task<bool> Process_Login::OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose,
                                                rt::Ref<Shared::Back_Welcome> welcomeBackData) {
  return process_login::ThenSignedIn(Process_Login_Screens::OpenSignIn(
      reloadLobby, useSignUp, useClose, std::move(welcomeBackData)));
}

eng::task::Task<bool> Process_Login::OpenSignUp() {
  // Refused before anything opens.
  auto popup = Process_Login_Screens::OpenSignUp(process_login::IsMember());
  return process_login::ThenSignedIn(std::move(popup));
}

eng::task::Task<void> Process_Login::OpenSaveAccount(bool emailOnly) {
  return Process_Login_Screens::OpenSaveAccount(emailOnly, process_login::IsMember());
}

// Requires an account with e-mail connected. This is not a coroutine, so the exception is thrown
// at the call itself and not when the task is awaited.
eng::task::Task<void> Process_Login::OpenChangePassword(std::vector<UIBase*> owners) {
  if (!Data::Manager_Client_Info::Instance().Info_User_Login_Account().IsPlatformConnected(
          LOGIN_PLATFORM_TYPE::EMAIL)) {
    throw rt::InvalidOperationException("The account has no e-mail connected.");
  }
  return Process_Login_Screens::OpenChangePassword(std::move(owners));
}

eng::task::Task<void> Process_Login::OpenFirstChangeProfile() {
  return Process_Login_Screens::OpenGuestLogin(true);
}

eng::task::Task<bool> Process_Login::OpenUnregistCancel(LOGIN_PLATFORM_TYPE type,
                                                        rt::DateTime unregTime, std::string ulid) {
  // The callback holds ManageAccount, not this object, so the popup can still send the
  // cancellation after the Process_Login instance has been reset.
  std::shared_ptr<ManageAccount> manage = _manageAccount;
  return Process_Login_Screens::OpenUnregistCancel(
      unregTime, [manage, type, ulid]() { return manage->UnregistCancel(type, ulid); });
}

// Runs on each change of the login account and drops provider sessions that do not belong to it.
// If Facebook and Apple are logged in on the device and the account has only Apple connected,
// Facebook is logged out and Apple stays.
void Process_Login::OnLoginAccountChanged() {
  const auto& login = Data::Manager_Client_Info::Instance().Info_User_Login_Account();
  for (LOGIN_PLATFORM_TYPE type : process_login::kProviders) {
    if (!process_login::LP::IsLoggedIn(type) || login.IsPlatformConnected(type)) continue;
    eng::Log::Write(eng::LogLevel::Warning,
                    "Process_Login.CheckAndLogoutPlatform Logout " + rt::ToString(type));
    eng::task::Forget(process_login::LP::Logout(type));
  }
}

// Must run before the data layer asks for login support, since it installs the port that answers
// those questions.
void RegisterClientDataPorts() {
  Data::ClientPorts::SetLoginPlatformSupport(
      std::make_shared<process_login::LoginPlatformSupportPort>());
}

}  // namespace Corvel::Account
