// Start-up milestones and user events reported to the log server over HTTP POST with JSON
// bodies. Reports wait in two bounded queues until the log server has handed out a log key
// (in its answer to the "App_Start" report); then each frame sends at most one of each kind,
// oldest first. Reports are never retried. The endpoints must be https unless they are on
// this machine. Logs name the report and its size, never the device or advertising ids.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"

namespace eng {
class CurlHttpClient;
}

namespace Corvel::Client::Network {

struct Body_Init_Log_Request {
  std::string log_key;
  std::string game_type;
  std::string build_type;
  std::string client_version;
  std::string status;
  std::string device_id;
  std::string idfa;
  std::string idfv;
  std::string gaid;
  std::string device;
  std::string platform = "AOS";
  std::string att_status;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Body_Init_Log_Request"));
    v.Member(rt::Field("log_key", &Body_Init_Log_Request::log_key));
    v.Member(rt::Field("game_type", &Body_Init_Log_Request::game_type));
    v.Member(rt::Field("build_type", &Body_Init_Log_Request::build_type));
    v.Member(rt::Field("client_version", &Body_Init_Log_Request::client_version));
    v.Member(rt::Field("status", &Body_Init_Log_Request::status));
    v.Member(rt::Field("device_id", &Body_Init_Log_Request::device_id));
    v.Member(rt::Field("idfa", &Body_Init_Log_Request::idfa));
    v.Member(rt::Field("idfv", &Body_Init_Log_Request::idfv));
    v.Member(rt::Field("gaid", &Body_Init_Log_Request::gaid));
    v.Member(rt::Field("device", &Body_Init_Log_Request::device));
    v.Member(rt::Field("platform", &Body_Init_Log_Request::platform));
    v.Member(rt::Field("att_status", &Body_Init_Log_Request::att_status));
  }
};
RT_JSON_DECLARE(Body_Init_Log_Request)

struct Data_Init_Log {
  rt::NStr log_key;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Data_Init_Log"));
    v.Member(rt::Field("log_key", &Data_Init_Log::log_key));
  }
};
RT_JSON_DECLARE(Data_Init_Log)

struct Body_Web_Event_Log_Request {
  std::string appsflyer_id;
  std::string device_id;
  rt::NStr account_ulid;
  std::string build_type;
  std::string event_key;
  rt::NStr event_value;
  rt::NStr event_value2;
  rt::NStr event_value3;
  rt::NStr event_value4;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Body_Web_Event_Log_Request"));
    v.Member(rt::Field("appsflyer_id", &Body_Web_Event_Log_Request::appsflyer_id));
    v.Member(rt::Field("device_id", &Body_Web_Event_Log_Request::device_id));
    v.Member(rt::Field("account_ulid", &Body_Web_Event_Log_Request::account_ulid));
    v.Member(rt::Field("build_type", &Body_Web_Event_Log_Request::build_type));
    v.Member(rt::Field("event_key", &Body_Web_Event_Log_Request::event_key));
    v.Member(rt::Field("event_value", &Body_Web_Event_Log_Request::event_value));
    v.Member(rt::Field("event_value2", &Body_Web_Event_Log_Request::event_value2));
    v.Member(rt::Field("event_value3", &Body_Web_Event_Log_Request::event_value3));
    v.Member(rt::Field("event_value4", &Body_Web_Event_Log_Request::event_value4));
  }
};
RT_JSON_DECLARE(Body_Web_Event_Log_Request)

class Wrapper_Web_Request final : public ::Util::Runtime::SingletonMono<Wrapper_Web_Request> {
 public:
  // The most reports of each kind kept waiting; the oldest goes when a new one would exceed it.
  static constexpr std::size_t kMaxQueued = 64;
  // The most bytes of a log endpoint's answer (a log key, or nothing); a longer one is refused
  // as "Response body exceeds the size limit of <n> bytes" and read as no answer.
  static constexpr uint64_t kMaxAnswerBytes = 64 * 1024;

  // Sends "App_Start" at once with an empty key, without waiting.
  void RequestInitLog_Insert();
  // Queues a start-up tag (asking for the advertising id first when it is not known).
  void RequestInitLog(std::string eventTag);
  // Queues an event report built from the current client data.
  void RequestEventLog(std::string key, rt::NStr value = {}, rt::NStr value2 = {},
                       rt::NStr value3 = {}, rt::NStr value4 = {});

  const std::string& LogKey() const;
  const std::string& AdvertisingId() const;
  std::size_t QueuedInitLogs() const;
  std::size_t QueuedEventLogs() const;
  // The event reports waiting to be sent, oldest first (all of them while no log key is known).
  const std::deque<Body_Web_Event_Log_Request>& WaitingEventLogs() const;

  void Update() override;

  // State shared with the sends in flight, which outlive the object if it goes first.
  struct SendState;

 protected:
  void AwakeInternal() override;

 private:
  std::shared_ptr<SendState> state_;
};

// The schemes a log endpoint may use: https only, plus http for this machine's addresses.
std::vector<std::string> LogEndpointSchemes(const std::string& url);

}  // namespace Corvel::Client::Network
