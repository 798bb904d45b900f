/*
 * Implements the recording fakes that fill the wrapper's ports, and the fixture that ties them to
 * a loopback server. The fakes count or store what the wrapper hands them and return values that
 * tests set through public fields. InstallLoopback fills the static port slots and the network
 * environment; the fixture's helpers then script the server's replies and run calls against it.
 * Connected has to run before CallOffers or CallWithdraw can reach the server.
 */
#include "netclient/wrapper/tests/wrapper_fixture.h"

#include "engine/net/grpc_channel.h"

namespace wrapper_testing {

std::string FakeClientData::GetSessionKey() {
  return sessionKey;
}
void FakeClientData::Reset() {
  ++resets;
}
S::GameType FakeClientData::GetGameType() {
  return gameType;
}
std::string FakeClientData::GetDeviceId() {
  return "device-0001";
}
void FakeClientData::ApplyAlarms(const std::vector<S::Alarm_Ingame>&) {
  // Throws before the count rises, so alarmsApplied shows only the applications that finished.
  if (alarmsFail) throw std::runtime_error("alarm list rejected");
  ++alarmsApplied;
}
void FakeClientData::ApplyRedDots(const std::vector<S::RedDotInfo>&) {}
void FakeClientData::ApplyResetTime(int32_t seconds) {
  resetTimes.push_back(seconds);
}
void FakeClientData::ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) {}

void FakeAppState::Relogin() {
  ++relogins;
  // The counter rises before the hook runs, so a hook already sees its own relogin counted.
  if (onRelogin) onRelogin();
}
void FakeAppState::Restart() {
  ++restarts;
  if (onRestart) onRestart();
}
void FakeAppState::ApplicationQuit() {
  ++quits;
}
std::string FakeAppState::ActiveSceneName() {
  return scene;
}
void FakeAppState::SetMidnightRemainSec(int32_t) {}
void FakeAppState::SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) {
  stamps.emplace_back(utc, pst);
}
eng::Color FakeAppState::SendColor() {
  // Pure green, which the request log line is expected to show as #00ff00.
  return eng::Color(0, 1, 0, 1);
}

eng::task::Task<void> FakeUiKit::ShowMessageBox(N::MessageBox box) {
  boxes.push_back(box);
  // The hook runs before the caller resumes, so a change it makes, such as to reachability, is in
  // place when the box counts as answered. It receives a reference into boxes and must not add to
  // or clear that vector while using it.
  if (onBox) onBox(boxes.back());
  return eng::task::Task<void>::CompletedTask();
}
int FakeUiKit::AddIndicator(N::IndicatorOption, std::string caller) {
  indicators.push_back({std::move(caller), eng::Time::TimeSinceStart()});
  // Ids start at 1: the first entry sits at index 0 and gets id 1. Entries are never erased on
  // removal, so ids stay valid.
  return static_cast<int>(indicators.size());
}
void FakeUiKit::RemoveIndicator(int id) {
  // An id that was never handed out makes at() throw instead of writing outside the vector.
  indicators.at(id - 1).removed = eng::Time::TimeSinceStart();
}
int FakeUiKit::Open() const {
  int open = 0;
  // A span starts with removed at -1, so a negative value means still shown: -1, 4.2 and -1 count
  // as 2 open.
  for (const auto& span : indicators) open += span.removed < 0;
  return open;
}

void FakePlugins::SetCustomKey(std::string key, std::string value) {
  keys.emplace_back(key, value);
}
void FakePlugins::LogException(const std::exception&) {}
void FakePlugins::SetUserId(std::string id) {
  userIds.push_back(std::move(id));
}
std::string FakePlugins::GetDeviceID() {
  return appsflyerId;
}
void FakePlugins::RequestAdvertisingId(std::function<void(std::string)> answer) {
  ++advertisingRequests;
  // Held and not called, so a test decides when the answer arrives. A second request replaces a
  // pending one.
  pendingAdvertisingId = std::move(answer);
}

std::string LoopbackEnvironment::GameServerAddr() {
  return host;
}
int32_t LoopbackEnvironment::GameServerPort() {
  return port;
}
bool LoopbackEnvironment::UseSSL() {
  return ssl;
}
std::string LoopbackEnvironment::GatewayDataUrl() {
  return "https://gateway.invalid/connect";
}

std::string EchoStrings::GetString(std::string_view key) {
  // The key shows through: Unknown_Error comes back as <Unknown_Error>, so tests can tell which
  // text was chosen.
  return "<" + std::string(key) + ">";
}
std::shared_ptr<const rt::Culture> EchoStrings::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

std::vector<uint8_t> OffersBody(S::ErrorCode code, bool withTimes) {
  S::special_product_list list;
  list.errorCode = code;
  list.nextMidnightRemainSec = 120;
  if (withTimes) {
    list.serverTimeUTC = rt::DateTime(2026, 12, 30, 10, 0, 0);
    list.serverTimePST = rt::DateTime(2026, 12, 30, 2, 0, 0);
  } else {
    // The PST time keeps its default here, which the pipeline takes as not given.
    list.serverTimeUTC = rt::DateTime(2026, 12, 30, 10, 0, 0);
  }
  return eng::MessagePackSerializer::Serialize(list);
}

std::shared_ptr<LoopbackEnvironment> InstallLoopback(std::shared_ptr<N::IClientDataPort> data,
                                                     std::shared_ptr<N::IAppStatePort> app,
                                                     std::shared_ptr<N::IUiKitPort> ui,
                                                     std::shared_ptr<N::IPluginsPort> plugins,
                                                     int port) {
  auto environment = std::make_shared<LoopbackEnvironment>();
  environment->port = port;
  N::NetworkPorts::SetClientData(std::move(data));
  N::NetworkPorts::SetAppState(std::move(app));
  N::NetworkPorts::SetUiKit(std::move(ui));
  N::NetworkPorts::SetPlugins(std::move(plugins));
  N::Settings_Network::SetEnvironment(environment);
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  GeneratedClientInitializer::Register();
  return environment;
}

bool NoCallInFlight() {
  const auto channel = N::Wrapper_Magic_Onion_Service::Instance()->GetChannel();
  return !channel || channel->PendingCalls() == 0;
}

std::size_t CallsSent() {
  const auto channel = N::Wrapper_Magic_Onion_Service::Instance()->GetChannel();
  // Connect builds a new channel, so this count starts again from 0 after a reconnect.
  return channel ? channel->CallsSent() : 0;
}

WrapperFixture::WrapperFixture() : driver(0.1) {
  data = std::make_shared<FakeClientData>();
  app = std::make_shared<FakeAppState>();
  ui = std::make_shared<FakeUiKit>();
  plugins = std::make_shared<FakePlugins>();
  environment = InstallLoopback(data, app, ui, plugins, server.Port());
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<EchoStrings>());
  eng::Application::SetIdentifier("com.corvel.test");
  // The table is static and a test may have cleared it, so every fixture marks the offers again.
  N::CallSafety::MarkSafeToRepeat(kSpecialOffers);
}

WrapperFixture::~WrapperFixture() = default;

N::Wrapper_Magic_Onion_Service* WrapperFixture::Connected() {
  auto* wrapper = N::Wrapper_Magic_Onion_Service::Instance();
  wrapper->Connect();
  EXPECT_TRUE(wrapper->IsValid());
  return wrapper;
}

rt::Ref<S::special_product_list> WrapperFixture::CallOffers() {
  return Call<S::special_product_list>([] {
    // The service is fetched inside the callback, so a missing connection surfaces within Request,
    // which logs it and returns an empty result.
    return N::Wrapper_Magic_Onion_Service::Instance()->GetShopService()->GetSpecialProductList();
  });
}

rt::Ref<S::Result_Withdrawal> WrapperFixture::CallWithdraw() {
  return Call<S::Result_Withdrawal>([] {
    return N::Wrapper_Magic_Onion_Service::Instance()->GetCashService()->Withdraw(rt::Decimal(5));
  });
}

void WrapperFixture::Answer(const std::string& method, testing_support::RpcReply reply) {
  // The server knows methods by their path with a leading slash, while the constants and
  // CallSafety go without. The same reply answers every attempt until another is set.
  server.Handle("/" + method, [reply](const testing_support::RpcRequest&) { return reply; });
}

void WrapperFixture::Fail(const std::string& method, int status) {
  Answer(method, testing_support::RpcReply{status, "refused", {}});
}

}  // namespace wrapper_testing
