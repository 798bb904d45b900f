// The start-up gateway's request and answer, as JSON records (member names are the keys, in
// this order).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/tasks/task.h"

namespace eng {
class IHttpClient;
}

namespace Corvel::Client::Network {

struct Body_Gateway_Request {
  std::string BuildType;
  std::string AppVersion;
  std::string osType;
  std::string GameType;
  std::string deviceID;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Body_Gateway_Request"));
    v.Member(rt::Field("BuildType", &Body_Gateway_Request::BuildType));
    v.Member(rt::Field("AppVersion", &Body_Gateway_Request::AppVersion));
    v.Member(rt::Field("osType", &Body_Gateway_Request::osType));
    v.Member(rt::Field("GameType", &Body_Gateway_Request::GameType));
    v.Member(rt::Field("deviceID", &Body_Gateway_Request::deviceID));
  }
};
RT_JSON_DECLARE(Body_Gateway_Request)

struct Data_Gateway {
  std::string Addr;
  int32_t Port = 0;
  std::string Name;
  std::string patch_url;
  bool rng_mark = false;
  bool Server_Check = false;
  std::string ServerCheck_Description;
  bool appUpdate = false;
  std::string appUpdateURL;
  int32_t patch_version = 0;
  int32_t client_version = 0;
  bool isTester = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Client.Network.Data_Gateway"));
    v.Member(rt::Field("Addr", &Data_Gateway::Addr));
    v.Member(rt::Field("Port", &Data_Gateway::Port));
    v.Member(rt::Field("Name", &Data_Gateway::Name));
    v.Member(rt::Field("patch_url", &Data_Gateway::patch_url));
    v.Member(rt::Field("rng_mark", &Data_Gateway::rng_mark));
    v.Member(rt::Field("Server_Check", &Data_Gateway::Server_Check));
    v.Member(rt::Field("ServerCheck_Description", &Data_Gateway::ServerCheck_Description));
    v.Member(rt::Field("appUpdate", &Data_Gateway::appUpdate));
    v.Member(rt::Field("appUpdateURL", &Data_Gateway::appUpdateURL));
    v.Member(rt::Field("patch_version", &Data_Gateway::patch_version));
    v.Member(rt::Field("client_version", &Data_Gateway::client_version));
    v.Member(rt::Field("isTester", &Data_Gateway::isTester));
  }
};
RT_JSON_DECLARE(Data_Gateway)

// The most bytes of the gateway's answer (a few hundred bytes of addresses and flags).
inline constexpr uint64_t kMaxGatewayAnswerBytes = 256 * 1024;

// Posts the start-up connection request to the gateway as JSON and reads its answer; empty
// when the gateway cannot be reached, refuses, answers more than kMaxGatewayAnswerBytes
// ("Response body exceeds the size limit of <n> bytes") or something unreadable (logged, by
// the answer's status and size, never its body). The gateway is asked over https only, unless
// it is on this machine. An answer that has not come within timeoutSeconds (0: no limit)
// counts as none.
eng::task::Task<std::optional<Data_Gateway>> RequestGateway(std::shared_ptr<eng::IHttpClient> http,
                                                            std::string url,
                                                            Body_Gateway_Request body,
                                                            double timeoutSeconds = 0);

}  // namespace Corvel::Client::Network
