/*
 * Opens, replaces and closes the connection to the game server, and supplies the steps that
 * surround each call and the reactions to its failure. The wrapper holds one ServiceConnector at a
 * time, whose clients share a channel and a closed flag; reconnecting shuts the old connector down
 * and puts a new one in its place. A caller takes a client from a getter and passes the call to
 * Request, which logs it, applies the data in the answer and then reacts to its error code. The
 * app, the client data and the message boxes are reached through NetworkPorts at the moment of
 * use, so these steps need no wrapper object.
 */
#include "netclient/wrapper/wrapper_magic_onion_service.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/grpc_channel.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/core/extension.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/client_factory_provider.h"
#include "netclient/filters/filter_authentication.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/filter_post_request.h"

namespace Corvel::Client::Network {

namespace {

using Corvel::Util::FoundationPorts;

// Rethrows to recover the exception's type. Handlers are tried in order, so rt::Exception stands
// first and its ToString text wins over what(). The pointer must not be null, since rethrowing a
// null one is undefined.
std::string FailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const rt::Exception& e) {
    return e.ToString();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Does nothing without plugins, and swallows what does not derive from std::exception, because
// LogException is given a std::exception here. Nothing of the rethrown failure itself escapes to
// the caller.
void LogToCrashReport(std::exception_ptr failure) {
  auto plugins = NetworkPorts::Plugins();
  if (!plugins) return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    plugins->LogException(e);
  } catch (...) {
  }
}

// Fills only an empty slot, so a repeated Connect keeps the clients that callers may already hold.
template <class T>
void CreateIfEmpty(std::shared_ptr<T>& client, const Corvel::Wire::ClientOptions& options) {
  if (!client) {
    client = Corvel::Wire::CreateClient<T>(options, eng::MessagePackSerializerOptions::Default());
  }
}

// A plain function, so that it can be handed to NetworkCheck as its completion. The app is looked
// up when it runs, which may be long after the failure that asked for it.
void Relogin() {
  if (auto app = NetworkPorts::AppState()) app->Relogin();
}

// Resets the client data and waits for the network, then relogs; only with a session key.
eng::task::Task<void> ResetAndRelogin() {
  if (NetworkPorts::SessionKey().empty()) co_return;
  if (auto data = NetworkPorts::ClientData()) data->Reset();
  co_await Wrapper_Magic_Onion_Service::NetworkCheck(&Relogin);
}

}  // namespace

// ---- connection ----

ServiceConnector::ServiceConnector() : closed_(std::make_shared<std::atomic<bool>>(false)) {}

// Does not set closed_. Whoever drops a connector calls Shutdown first, as the wrapper does in
// Connect and OnDestroy.
ServiceConnector::~ServiceConnector() = default;

std::vector<std::shared_ptr<Corvel::Wire::IClientFilter>> ServiceConnector::GetClientFilter()
    const {
  // Each call makes a new pair of filters, so no two clients share a filter object, but each retry
  // filter is given the same closed_ flag. One store in Shutdown therefore reaches the filters of
  // all four clients.
  return {std::make_shared<Filter_Authentication>(),
          std::make_shared<Filter_Post_Request>(closed_)};
}

Corvel::Wire::ClientOptions ServiceConnector::MakeClientOptions() const {
  Corvel::Wire::ClientOptions options;
  // The channel must exist by now; Connect calls this only after creating it or finding it in
  // place.
  options.Invoker = _channel;
  options.CallOptions.timeout_seconds = Settings_Network::Instance()->_callTimeoutSeconds;
  return options;
}

void ServiceConnector::Connect() {
  if (!_channel) {
    auto settings = Settings_Network::Instance();
    const bool ssl = settings->UseSSL();
    // The server the start-up recorded (from the gateway), else the environment's.
    const bool recorded = !settings->_gameServerAddr.empty();
    // Host and port come from the same source: a recorded address brings its recorded port, and an
    // empty one switches both to the environment's values. Testing them separately could pair one
    // server's host with another's port.
    const std::string host = recorded ? settings->_gameServerAddr : settings->GameServerAddr();
    const int32_t port = recorded ? settings->_gameServerPort : settings->GameServerPort();
    if (!ssl) {
      if (!PlainTextAllowed(host, ::Util::Runtime::Util::GetEnumBuildType())) {
        eng::Log::Write(
            eng::LogLevel::Error,
            rt::Format("[Connect To Server] Plain text refused for {0}: a live build connects "
                       "to other hosts over TLS only.",
                       host));
        // Leaves the channel and clients of a new connector null, so IsValid is false and the
        // wrapper's getters throw.
        return;
      }
      if (!IsLoopbackHost(host)) {
        eng::Log::Write(
            eng::LogLevel::Warning,
            rt::Format("[Connect To Server] Plain text to {0}: calls travel unencrypted.", host));
      }
    }
    eng::GrpcChannelOptions options;
    options.target = host + ":" + std::to_string(port);
    options.insecure = !ssl;
    // The game server's largest answers (a lobby with its leagues and events) stay well under
    // this; what passes it is refused by the channel and ends the call with the error box.
    options.max_answer_bytes = kMaxAnswerBytes;
    // options is spent after this move; the log line below reads host and port instead.
    _channel = std::make_shared<eng::GrpcChannel>(std::move(options));
    _channel->AttachToFrameLoop();
    eng::Log::Write(eng::LogLevel::Info, rt::Format("[Connect To Server] URL: {0}:{1}, SSL: {2}",
                                                    host, port, ssl ? "True" : "False"));
  }
  // The options are built even when the client exists and are then dropped. Each client gets its
  // own filters over the shared channel.
  CreateIfEmpty(_accountService, MakeClientOptions().WithFilters(GetClientFilter()));
  CreateIfEmpty(_lobbyService, MakeClientOptions().WithFilters(GetClientFilter()));
  CreateIfEmpty(_shopService, MakeClientOptions().WithFilters(GetClientFilter()));
  CreateIfEmpty(_cashService, MakeClientOptions().WithFilters(GetClientFilter()));
}

void ServiceConnector::Shutdown() {
  // The flag is set before the channel closes, so a call that fails because of the shutdown finds
  // it already set and is not sent again. Nothing here clears it: a closed connector is replaced,
  // not reopened.
  closed_->store(true);
  if (_channel) _channel->Shutdown();
}

bool ServiceConnector::IsValid() const {
  // Checks only that the objects exist, not that the server answers. It stays true after Shutdown,
  // which keeps the fields.
  return _channel && _accountService && _lobbyService && _shopService && _cashService;
}

void Wrapper_Magic_Onion_Service::Connect() {
  if (_serviceConnector) {
    // Kept alive by the call-outs below should one of them reach back here.
    auto old = std::move(_serviceConnector);
    old->Shutdown();
  }
  // Built in a local and stored when finished. After a replacement began, _serviceConnector is
  // null until then, so a getter called in between throws instead of handing out a client of the
  // closed connection. A refused connection is stored too, with a null channel.
  auto connector = std::make_shared<ServiceConnector>();
  connector->Connect();
  _serviceConnector = std::move(connector);
}

std::string Wrapper_Magic_Onion_Service::ClientVersion() {
  return eng::Application::version();
}

std::string Wrapper_Magic_Onion_Service::DeviceId() {
  auto data = NetworkPorts::ClientData();
  return data ? data->GetDeviceId() : std::string();
}

bool Wrapper_Magic_Onion_Service::IsValid() const {
  return _serviceConnector && _serviceConnector->IsValid();
}

std::shared_ptr<eng::GrpcChannel> Wrapper_Magic_Onion_Service::GetChannel() const {
  return _serviceConnector ? _serviceConnector->GetChannel() : nullptr;
}

namespace {
// Shared by the four getters, which pass the ServiceConnector getter to use as a member pointer.
// The result is a copy of the shared pointer, so the caller keeps its client even if the wrapper
// then reconnects or is destroyed.
template <class T>
std::shared_ptr<T> RequireClient(const std::shared_ptr<ServiceConnector>& connector,
                                 const std::shared_ptr<T>& (ServiceConnector::*getter)() const) {
  // No connector, or one whose connection was refused: there is no client to call.
  const std::shared_ptr<T>* client = connector ? &((*connector).*getter)() : nullptr;
  if (!client || !*client) throw rt::NullReferenceException("The game server is not connected.");
  return *client;
}
}  // namespace

std::shared_ptr<Shared::IAccountService> Wrapper_Magic_Onion_Service::GetAccountService() const {
  return RequireClient(_serviceConnector, &ServiceConnector::GetAccountService);
}
std::shared_ptr<Shared::ILobbyService> Wrapper_Magic_Onion_Service::GetLobbyService() const {
  return RequireClient(_serviceConnector, &ServiceConnector::GetLobbyService);
}
std::shared_ptr<Shared::IShopService> Wrapper_Magic_Onion_Service::GetShopService() const {
  return RequireClient(_serviceConnector, &ServiceConnector::GetShopService);
}
std::shared_ptr<Shared::ICashService> Wrapper_Magic_Onion_Service::GetCashService() const {
  return RequireClient(_serviceConnector, &ServiceConnector::GetCashService);
}

void Wrapper_Magic_Onion_Service::AwakeInternal() {
  MarkSafeCalls();
}

void Wrapper_Magic_Onion_Service::OnDestroy() {
  // Closes the connection so that calls in flight end now; they do not hold the wrapper and would
  // otherwise go on without it.
  if (_serviceConnector) _serviceConnector->Shutdown();
  SingletonMono::OnDestroy();
}

// ---- call pipeline ----

std::unique_ptr<IndicatorEntry> Wrapper_Magic_Onion_Service::GetServiceBlock_Indicator(
    Block_IndicatorType blockType) {
  // The caller owns the entry and decides how long it lives. Request keeps it until the coroutine
  // ends, which includes the handling of a common error.
  switch (blockType) {
    case Block_IndicatorType::Default:
      return std::make_unique<IndicatorEntry>(IndicatorOption::Default,
                                              "GetServiceBlock_Indicator");
    case Block_IndicatorType::Clean:
      return std::make_unique<IndicatorEntry>(IndicatorOption::Clean, "GetServiceBlock_Indicator");
    case Block_IndicatorType::Dim:
      return std::make_unique<IndicatorEntry>(IndicatorOption::Dim, "GetServiceBlock_Indicator");
    // None, or a value outside the enum, gives null; Request holds that without ever using it.
    default:
      return nullptr;
  }
}

void Wrapper_Magic_Onion_Service::BeginRequest(const std::string& caller) {
  auto app = NetworkPorts::AppState();
  const eng::Color sendColor = app ? app->SendColor() : eng::Color(1, 1, 1, 1);
  // The time is argument {1} but is printed first: caller "GetShop" at 12.5 seconds gives
  // "[Request] [12.5]Req GetShop ". Without an app the colour is white.
  eng::Log::Write(eng::LogLevel::Info,
                  ::Util::Runtime::Extension::SetColorTag(
                      rt::Format("[Request] [{1}]Req {0} ", caller,
                                 static_cast<float>(eng::Time::RealtimeSinceStartup())),
                      sendColor));
  NetworkPorts::SetCustomKey("request", caller);
}

// Ends the failure's journey: Request logs it here and goes on with an empty response instead of
// rethrowing. The pointer must not be null; Request checks that before calling.
void Wrapper_Magic_Onion_Service::LogRequestFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const rt::InvalidOperationException& e) {
    eng::Log::Write(eng::LogLevel::Warning, "Request InvalidOperationException : " + e.ToString());
  } catch (...) {
    eng::Log::Write(eng::LogLevel::Error, FailureText(std::current_exception()));
  }
}

void Wrapper_Magic_Onion_Service::HandleAlrams(const Shared::Base_Response* response) {
  if (!response) return;
  if (auto data = NetworkPorts::ClientData()) {
    data->ApplyAlarms(response->alarms);
    data->ApplyRedDots(response->redDots);
    // The client data receives this value even when it is the "not supplied" marker; only the app
    // below is spared it.
    data->ApplyResetTime(response->nextMidnightRemainSec);
    data->ApplyServerSetting(response->SettingValues());
  }
  if (auto app = NetworkPorts::AppState()) {
    if (response->nextMidnightRemainSec != Shared::Base_Response::kNextMidnightNotSupplied) {
      app->SetMidnightRemainSec(response->nextMidnightRemainSec);
    }
    // A default DateTime counts as not supplied. Both times must be present, so an answer with
    // only one of them leaves the app's time stamp alone.
    if (response->serverTimeUTC != rt::DateTime() && response->serverTimePST != rt::DateTime()) {
      app->SetTimeStamp(response->serverTimeUTC, response->serverTimePST);
    }
  }
}

eng::task::Task<void> Wrapper_Magic_Onion_Service::HandleCommonError(
    const Shared::Base_Response* response, std::string typeName) {
  // Empty after a failed call, whose failure has been dealt with before this point.
  if (!response) co_return;
  // The response is read only up to the first co_await; from then on the copies in code and
  // errorBox serve.
  const Shared::ErrorCode code = response->errorCode;
  NetworkPorts::SetCustomKey("response", std::move(typeName));
  NetworkPorts::SetCustomKey("response_error", rt::ToString(code));
  MessageBox errorBox("error_popup_title", "", "error_popup_button");
  errorBox.errorCode = static_cast<int32_t>(code);
  // Codes without a case show no box here. The response still goes back to the caller of Request,
  // who can read its errorCode.
  switch (code) {
    case Shared::ErrorCode::SERVICE_NOT_RUNNING:
      co_await NetworkPorts::ShowMessageBox(errorBox);
      // The app is looked up after the box has closed, since it may have gone while the user was
      // reading.
      if (auto app = NetworkPorts::AppState()) app->ApplicationQuit();
      break;
    case Shared::ErrorCode::INVALID_SESSION_KEY:
      co_await NetworkPorts::ShowMessageBox(errorBox);
      co_await ResetAndRelogin();
      break;
    case Shared::ErrorCode::KICK_USER:
      co_await ShowKickUserPopup();
      co_await ResetAndRelogin();
      break;
    default:
      break;
  }
}

// ---- failure handlers ----

bool Wrapper_Magic_Onion_Service::IsNetworkEnvironment() {
  // Tells whether the device has a network, not whether the game server can be reached over it.
  return eng::Application::internetReachability() != eng::NetworkReachability::NotReachable;
}

// Repeats box, pause and check until the network is back, with no limit on the rounds. Two failed
// checks mean two boxes and two pauses before complete runs; with a network at the start, complete
// runs at once and no box appears.
eng::task::Task<void> Wrapper_Magic_Onion_Service::NetworkCheck(std::function<void()> complete) {
  const double pause = Settings_Network::Instance()->_internetCheckWaitingTime;
  while (!IsNetworkEnvironment()) {
    co_await NetworkPorts::ShowMessageBox(MessageBox(
        "System_Network_Error_Title", FoundationPorts::GetString("System_Network_Error_Text01")));
    // Lives to the end of the round, so it covers the pause and is gone before the next box opens.
    IndicatorEntry indicator(IndicatorOption::Default, "NetworkCheck");
    co_await eng::task::Delay(pause);
  }
  // Comes last because the completion may tear down the wrapper or its connection. A null one
  // means that the caller only wants to wait.
  if (complete) complete();
}

eng::task::Task<void> Wrapper_Magic_Onion_Service::ShowKickUserPopup() {
  MessageBox box("kickban_popup_title", FoundationPorts::GetString("kickban_popup_Text"));
  box.closeButton = false;
  co_await NetworkPorts::ShowMessageBox(std::move(box));
}

eng::task::Task<void> Wrapper_Magic_Onion_Service::ShowWrongClientVersionPopup() {
  const char* key = "server_version_error_text";
  // Two game types have their own text; the others use the general key set above.
  switch (GameType()) {
    case Shared::GameType::SOLITAIRE:
      key = "server_version_error_text_pentroll";
      break;
    case Shared::GameType::BUBBLE:
      key = "server_version_error_text_bubble";
      break;
    default:
      break;
  }
  MessageBox box("System_Network_Error_Title", FoundationPorts::GetString(key));
  box.closeButton = false;
  box.forceUpdateTip = true;
  co_await NetworkPorts::ShowMessageBox(std::move(box));
}

eng::task::Task<void> Wrapper_Magic_Onion_Service::ShowErrorBox(std::string messageKey) {
  co_await NetworkPorts::ShowMessageBox(MessageBox(
      "error_popup_title", FoundationPorts::GetString(messageKey), "error_popup_button"));
}

namespace {

// The status as the generic box shows it: its number in live builds, its name elsewhere.
std::string StatusText(int code) {
  // Status 13, for example, becomes "13" in a live build and the enum's name for it elsewhere.
  if (::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live) {
    return std::to_string(code);
  }
  return rt::ToString(static_cast<Shared::ServiceStatusCode>(code));
}

// "The connection was lost (status)".
MessageBox NetworkLostBox(int code) {
  // Shows the number in each build type, unlike StatusText: code 14 puts "(14)" after the text.
  return MessageBox(
      "System_Network_Error_Title",
      rt::Format("{0}({1})", FoundationPorts::GetString("System_Network_Error_Text07"), code));
}

eng::task::Task<void> ShowNetworkLost(int code) {
  co_await NetworkPorts::ShowMessageBox(NetworkLostBox(code));
  // In the logo scene the app logs in again once the network is back, whether or not there is a
  // session key; elsewhere this only waits, and the caller decides about a retry.
  if (NetworkPorts::AppState() && NetworkPorts::AppState()->ActiveSceneName() == "LogoScene") {
    co_await Wrapper_Magic_Onion_Service::NetworkCheck(&Relogin);
  } else {
    co_await Wrapper_Magic_Onion_Service::NetworkCheck(nullptr);
  }
}

}  // namespace

// Returns whether the call may be sent again, after the user has seen what the status requires.
// The exception is taken by value because the coroutine outlives the caller's full expression, and
// a reference could dangle across the awaits.
eng::task::Task<HandleRpcResult> Wrapper_Magic_Onion_Service::HandleRpcException(
    Corvel::Wire::RpcException rex, bool allowRetry) {
  HandleRpcResult result;
  eng::Log::Write(eng::LogLevel::Error, rex.Message());
  if (auto plugins = NetworkPorts::Plugins()) plugins->LogException(rex);
  const int code = rex.StatusCode();
  switch (static_cast<Shared::ServiceStatusCode>(code)) {
    case Shared::ServiceStatusCode::Unknown:
    case Shared::ServiceStatusCode::Unavailable:
      if (allowRetry) {
        {
          // The inner block ends the indicator before ShowNetworkLost can open a box. If the
          // network is there after the wait, no box appears and the answer is to retry.
          auto indicator = GetServiceBlock_Indicator(Block_IndicatorType::Default);
          co_await eng::task::Delay(Settings_Network::Instance()->_networkCheckWaitingTime);
        }
        if (!IsNetworkEnvironment()) co_await ShowNetworkLost(code);
      } else if (!IsNetworkEnvironment()) {
        co_await ShowNetworkLost(code);
      } else {
        // Not sent again: the user learns that the operation may not have gone through.
        co_await NetworkPorts::ShowMessageBox(NetworkLostBox(code));
      }
      break;
    case Shared::ServiceStatusCode::Unauthenticated:
      // Sending the same call again would not help: the session has to be renewed first. The
      // Kicked and WrongClientVersion cases refuse the retry as well.
      result.NeedRetry = false;
      co_await ResetAndRelogin();
      break;
    case Shared::ServiceStatusCode::Kicked:
      result.NeedRetry = false;
      co_await ShowKickUserPopup();
      co_await ResetAndRelogin();
      break;
    case Shared::ServiceStatusCode::WrongClientVersion:
      result.NeedRetry = false;
      co_await ShowWrongClientVersionPopup();
      if (auto app = NetworkPorts::AppState()) app->ApplicationQuit();
      break;
    default:
      // NeedRetry keeps its initial true, so with allowRetry the call may be sent again once the
      // user has closed the box.
      co_await NetworkPorts::ShowMessageBox(MessageBox(
          "System_Network_Error_Title",
          rt::Format("{0}({1})", FoundationPorts::GetString("Unknown_Error"), StatusText(code)),
          "error_popup_button"));
      break;
  }
  // Has the last word for the cases that leave NeedRetry true: Unknown, Unavailable and the
  // default.
  if (!allowRetry) result.NeedRetry = false;
  co_return result;
}

eng::task::Task<void> Wrapper_Magic_Onion_Service::HandleException(std::exception_ptr e) {
  eng::Log::Write(eng::LogLevel::Warning, FailureText(e));
  LogToCrashReport(e);
  std::string message = FoundationPorts::GetString("Unknown_Error");
  // Only builds other than live show the failure's own text in the box, in brackets after the
  // general message. The log above receives it in each build.
  if (::Util::Runtime::Util::GetEnumBuildType() != ::Util::Runtime::Util::eBuildType::Live) {
    message += "(" + FailureText(e) + ")";
  }
  co_await NetworkPorts::ShowMessageBox(
      MessageBox("error_popup_title", std::move(message), "error_popup_button"));
}

}  // namespace Corvel::Client::Network
