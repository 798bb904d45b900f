/*
 * Stands in for everything around the wrapper, so that a test can drive real calls to a loopback
 * server and see each side effect. The constructor makes the four fake ports and installs them
 * with the server's port; Connected() then connects the wrapper, which a test must do before it
 * expects a request to arrive. Answer and Fail replace the default nil reply for one path. The
 * fakes keep counters and lists that a test reads or clears directly, and the client data reads
 * its push token from the plug-ins fake.
 */
#include "netclient/calls/tests/calls_fixture.h"

namespace calls_testing {

std::string Render(const std::vector<uint8_t>& body) {
  return testing_support::RenderMessagePack(body);
}

std::string CallsClientData::GetSessionKey() {
  return "key-1";
}
void CallsClientData::Reset() {}
S::GameType CallsClientData::GetGameType() {
  return S::GameType::SOLITAIRE;
}
std::string CallsClientData::GetDeviceId() {
  return deviceId;
}
rt::Ref<S::DeviceInfo> CallsClientData::GetDeviceInfo() {
  ++deviceInfos;
  auto info = rt::New<S::DeviceInfo>();
  // Read when the record is built, so a record made before the push-token step ends carries the
  // older token.
  info->pushToken = pushToken ? pushToken() : std::string();
  return info;
}
void CallsClientData::ApplyAlarms(const std::vector<S::Alarm_Ingame>&) {}
void CallsClientData::ApplyRedDots(const std::vector<S::RedDotInfo>&) {}
void CallsClientData::ApplyResetTime(int32_t) {}
void CallsClientData::ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) {}

void CallsAppState::Relogin() {
  ++relogins;
}
void CallsAppState::Restart() {
  ++restarts;
}
void CallsAppState::ApplicationQuit() {
  ++quits;
}
std::string CallsAppState::ActiveSceneName() {
  return "LobbyScene";
}
void CallsAppState::SetMidnightRemainSec(int32_t) {}
void CallsAppState::SetTimeStamp(const rt::DateTime&, const rt::DateTime&) {}
eng::Color CallsAppState::SendColor() {
  return eng::Color(1, 1, 1, 1);
}

eng::task::Task<void> CallsUiKit::ShowMessageBox(N::MessageBox box) {
  boxes.push_back(std::move(box));
  return eng::task::CompletedTask();
}
int CallsUiKit::AddIndicator(N::IndicatorOption option, std::string caller) {
  indicators.push_back({option, std::move(caller)});
  // Ids start at 1 and are positions in the list: the first entry gets 1 and RemoveIndicator(1)
  // marks element 0. Entries are flagged, not erased, so later ids keep their place; clear the
  // list only while no indicator is up.
  return static_cast<int>(indicators.size());
}
void CallsUiKit::RemoveIndicator(int id) {
  indicators.at(id - 1).removed = true;
}

void CallsPlugins::SetCustomKey(std::string key, std::string value) {
  keys.emplace_back(key, value);
}
void CallsPlugins::LogException(const std::exception&) {}
void CallsPlugins::SetUserId(std::string) {}
std::string CallsPlugins::GetDeviceID() {
  return "af-1";
}
void CallsPlugins::RequestAdvertisingId(std::function<void(std::string)>) {}
eng::task::Task<void> CallsPlugins::CreatePushToken() {
  ++pushSteps;
  // The hook runs before the step's task exists, which lets a test destroy the wrapper inside this
  // very call.
  if (onPushStep) onPushStep();
  return Step(this);
}
std::string CallsPlugins::GetPushToken() {
  return token;
}
std::string CallsPlugins::GetLastAppOpenAttribution() {
  return attribution;
}
std::string CallsPlugins::LastRequestKey() const {
  // Searches from the newest entry back, as each request may add its own key.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    if (it->first == "request") return it->second;
  }
  return {};
}

eng::task::Task<void> CallsPlugins::Step(CallsPlugins* self) {
  if (!self->token.empty()) co_return;
  if (self->pushDelay > 0) co_await eng::task::Delay(self->pushDelay);
  // Checked after the delay, so a failing step can also fail late; the token then stays empty.
  if (self->pushFails) throw std::runtime_error("push service unavailable");
  self->token = self->nextToken;
}

CallsFixture::CallsFixture() : driver(0.1) {
  data = std::make_shared<CallsClientData>();
  app = std::make_shared<CallsAppState>();
  ui = std::make_shared<CallsUiKit>();
  plugins = std::make_shared<CallsPlugins>();
  // The closure shares ownership of the plug-ins and reads the token at each use, not now.
  data->pushToken = [plugins = plugins] { return plugins->token; };
  environment = wrapper_testing::InstallLoopback(data, app, ui, plugins, server.Port());
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<wrapper_testing::EchoStrings>());
  // Unless a test says otherwise, every operation is answered with nil.
  server.SetDefaultHandler([](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    // 0xC0 is MessagePack's nil, which the per-call methods return as an empty result.
    reply.body = {0xC0};
    return reply;
  });
}

CallsFixture::~CallsFixture() = default;

W* CallsFixture::Connected() {
  auto* wrapper = W::Instance();
  wrapper->Connect();
  EXPECT_TRUE(wrapper->IsValid());
  return wrapper;
}

void CallsFixture::Answer(const std::string& path, std::vector<uint8_t> body) {
  // Callers give the path as the table spells it, without the leading slash. The body is copied
  // into the handler, which outlives this call.
  server.Handle("/" + path, [body](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = body;
    return reply;
  });
}

void CallsFixture::Fail(const std::string& path, int status) {
  server.Handle("/" + path, [status](const testing_support::RpcRequest&) {
    return testing_support::RpcReply{status, "refused", {}};
  });
}

}  // namespace calls_testing
