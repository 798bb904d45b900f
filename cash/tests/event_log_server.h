// The log server of the client's event reports, on loopback HTTP: it hands out a log key at
// start-up and keeps every event report, read back as "key value value2" lines.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "testing/servers/loopback_http_server.h"

namespace event_log_server {

class EventLogServer {
 public:
  // Points the network settings at this server and starts the reports (the key arrives soon).
  void Start() {
    http_.Handle("POST", "/init", [](const testing_support::HttpServerRequest&) {
      return Json(R"({"log_key":"K1"})");
    });
    http_.Handle("POST", "/event",
                 [](const testing_support::HttpServerRequest&) { return Json("{}"); });
    auto settings = Corvel::Client::Network::Settings_Network::Instance();
    settings->_initLogDataUrl = http_.BaseUrl() + "/init";
    settings->_eventLogDataUrl = http_.BaseUrl() + "/event";
    Corvel::Client::Network::Wrapper_Web_Request::Instance()->RequestInitLog_Insert();
  }
  // The reports the server has received, in arrival order.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& request : http_.Requests()) {
      if (request.path != "/event") continue;
      events.push_back(Field(request.body, "event_key") + " " + Field(request.body, "event_value") +
                       " " + Field(request.body, "event_value2"));
    }
    return events;
  }
  // The wrapper goes before the server, so no send is left on its way.
  void Stop() {
    if (Corvel::Client::Network::Wrapper_Web_Request::IsValidInstance()) {
      eng::DestroyImmediate(
          Corvel::Client::Network::Wrapper_Web_Request::Instance()->GetSceneObject());
    }
  }

 private:
  static testing_support::HttpServerReply Json(std::string body) {
    testing_support::HttpServerReply reply;
    reply.status = 200;
    reply.content_type = "application/json";
    reply.body = std::move(body);
    return reply;
  }
  // A string field of the flat JSON body; "null" for a null one.
  static std::string Field(const std::string& body, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const auto at = body.find(key);
    if (at == std::string::npos) return "?";
    const auto start = at + key.size();
    if (body.compare(start, 4, "null") == 0) return "null";
    const auto end = body.find('"', start + 1);
    return body.substr(start + 1, end - start - 1);
  }

  testing_support::LoopbackHttpServer http_;
};

}  // namespace event_log_server
