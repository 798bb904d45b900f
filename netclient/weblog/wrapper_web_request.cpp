#include "netclient/weblog/wrapper_web_request.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "foundation/core/util.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::Client::Network {

RT_JSON_DEFINE(Body_Init_Log_Request)
RT_JSON_DEFINE(Data_Init_Log)
RT_JSON_DEFINE(Body_Web_Event_Log_Request)

struct Wrapper_Web_Request::SendState {
  std::string logKey;
  std::string advertisingId;
  std::deque<std::string> initLogQueue;
  std::deque<Body_Web_Event_Log_Request> webEventLogDatas;
  std::shared_ptr<eng::CurlHttpClient> http;
};

namespace {

void Info(const std::string& text) {
  eng::Log::Write(eng::LogLevel::Info, text);
}

std::string DeviceId() {
  auto data = NetworkPorts::ClientData();
  return data ? data->GetDeviceId() : std::string();
}

template <class T>
void PushBounded(std::deque<T>& queue, T value, const char* kind) {
  if (queue.size() >= Wrapper_Web_Request::kMaxQueued) {
    queue.pop_front();
    eng::Log::Write(eng::LogLevel::Warning, std::string("[Wrapper_Web_Request] ") + kind +
                                                " queue full: the oldest report was dropped");
  }
  queue.push_back(std::move(value));
}

eng::HttpRequest PostJson(const std::string& url, const std::string& json) {
  eng::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}};
  request.body.assign(json.begin(), json.end());
  request.allowed_schemes = LogEndpointSchemes(url);
  request.max_body_bytes = Wrapper_Web_Request::kMaxAnswerBytes;
  return request;
}

// Sends one report (label "InitLog" or "RequestEventLog" names it in the log); what it needs
// is held here, so the object may go while it waits. Logs the report's tag and size, not
// its body, which carries the device and advertising ids, and the answer's status and size,
// not its text. An answer past the limit is none ("").
eng::task::Task<std::string> Post(std::shared_ptr<Wrapper_Web_Request::SendState> state,
                                  std::string url, std::string json, std::string tag,
                                  std::string label) {
  Info("[Wrapper_Web_Request] Body : " + tag + " (" + std::to_string(json.size()) + " bytes)");
  Info("[Wrapper_Web_Request] Request " + label + " : " + eng::LinkSchemeAndHost(url));
  auto http = state->http;
  auto operation = co_await eng::SendAsync(*http, PostJson(url, json));
  if (operation->Result() != eng::HttpResult::Success) {
    eng::Log::Write(eng::LogLevel::Error,
                    "[Wrapper_Web_Request] Request " + label + " Error : " + operation->Error());
  }
  auto* buffer = dynamic_cast<eng::DownloadHandlerBuffer*>(&operation->Handler());
  std::string answer = buffer ? buffer->Text() : std::string();
  Info("[Wrapper_Web_Request] " + label + " Received : status " +
       std::to_string(operation->ResponseCode()) + ", " + std::to_string(answer.size()) + " bytes");
  if (operation->Result() == eng::HttpResult::DataProcessingError) co_return std::string();
  co_return answer;
}

eng::task::Task<void> SendInitLog(std::shared_ptr<Wrapper_Web_Request::SendState> state,
                                  std::string eventTag, std::string logKey, std::string adid) {
  try {
    Body_Init_Log_Request body;
    body.log_key = std::move(logKey);
    body.game_type = rt::u16::ToLowerInvariant(rt::ToString(NetworkPorts::GameType()));
    body.build_type = ::Util::Runtime::Util::GetBuildType();
    body.client_version = eng::Application::version();
    body.status = eventTag;
    body.device_id = DeviceId();
    body.gaid = adid;
    body.device = eng::DeviceInfo::deviceModel();
    if (auto plugins = NetworkPorts::Plugins()) {
      plugins->SetUserId(body.device_id);
      plugins->SetCustomKey("gaid", adid);
    }
    const std::string url = Settings_Network::Instance()->GetInitLogURL();
    std::string answer = co_await Post(state, url, ToJson(body).ToString(), eventTag, "InitLog");
    Data_Init_Log data;
    FromJson(rt::Json::Parse(answer), data);
    state->logKey = data.log_key.IsNull() ? std::string() : std::string(data.log_key.Value());
  } catch (const std::exception& failure) {
    Info(failure.what());
  }
}

eng::task::Task<void> SendEventLog(std::shared_ptr<Wrapper_Web_Request::SendState> state,
                                   Body_Web_Event_Log_Request body) {
  try {
    const std::string url = Settings_Network::Instance()->GetEventLogURL();
    (void)co_await Post(state, url, ToJson(body).ToString(), body.event_key, "RequestEventLog");
  } catch (const std::exception& failure) {
    Info(failure.what());
  }
}

}  // namespace

std::vector<std::string> LogEndpointSchemes(const std::string& url) {
  if (eng::IsLoopbackLinkHost(eng::LinkHost(url))) return {"https", "http"};
  return {"https"};
}

void Wrapper_Web_Request::AwakeInternal() {
  state_ = std::make_shared<SendState>();
  state_->http = std::make_shared<eng::CurlHttpClient>();
  state_->http->AttachToFrameLoop();
}

const std::string& Wrapper_Web_Request::LogKey() const {
  return state_->logKey;
}
const std::string& Wrapper_Web_Request::AdvertisingId() const {
  return state_->advertisingId;
}
std::size_t Wrapper_Web_Request::QueuedInitLogs() const {
  return state_->initLogQueue.size();
}
std::size_t Wrapper_Web_Request::QueuedEventLogs() const {
  return state_->webEventLogDatas.size();
}
const std::deque<Body_Web_Event_Log_Request>& Wrapper_Web_Request::WaitingEventLogs() const {
  return state_->webEventLogDatas;
}

void Wrapper_Web_Request::RequestInitLog_Insert() {
  eng::task::Forget(SendInitLog(state_, "App_Start", "", ""));
}

void Wrapper_Web_Request::RequestInitLog(std::string eventTag) {
  if (state_->advertisingId.empty()) {
    if (auto plugins = NetworkPorts::Plugins()) {
      plugins->RequestAdvertisingId([weak = std::weak_ptr<SendState>(state_)](std::string id) {
        if (auto state = weak.lock()) state->advertisingId = std::move(id);
      });
    }
  }
  PushBounded(state_->initLogQueue, std::move(eventTag), "InitLog");
}

void Wrapper_Web_Request::RequestEventLog(std::string key, rt::NStr value, rt::NStr value2,
                                          rt::NStr value3, rt::NStr value4) {
  Body_Web_Event_Log_Request body;
  auto plugins = NetworkPorts::Plugins();
  body.appsflyer_id = plugins ? plugins->GetDeviceID() : std::string();
  body.device_id = DeviceId();
  const std::string ulid = Corvel::Util::FoundationPorts::AccountUlid();
  if (!ulid.empty()) body.account_ulid = ulid;
  body.build_type = ::Util::Runtime::Util::GetBuildType();
  body.event_key = std::move(key);
  body.event_value = std::move(value);
  body.event_value2 = std::move(value2);
  body.event_value3 = std::move(value3);
  body.event_value4 = std::move(value4);
  PushBounded(state_->webEventLogDatas, std::move(body), "EventLog");
}

void Wrapper_Web_Request::Update() {
  auto state = state_;
  if (state->logKey.empty()) return;
  if (!state->initLogQueue.empty()) {
    std::string tag = std::move(state->initLogQueue.front());
    state->initLogQueue.pop_front();
    eng::task::Forget(SendInitLog(state, std::move(tag), state->logKey, state->advertisingId));
  }
  if (!state->logKey.empty() && !state->webEventLogDatas.empty()) {
    Body_Web_Event_Log_Request body = std::move(state->webEventLogDatas.front());
    state->webEventLogDatas.pop_front();
    eng::task::Forget(SendEventLog(state, std::move(body)));
  }
}

}  // namespace Corvel::Client::Network
