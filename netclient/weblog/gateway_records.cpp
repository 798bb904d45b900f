/*
 * Sends the gateway request as a coroutine and turns each failure it handles into an empty result,
 * with an error in the log. The record is written to JSON, posted under scheme, time and size
 * limits, and the answer's text is parsed back into a record. The HTTP client is taken by value,
 * so the coroutine holds it until the answer has been read.
 */
#include "netclient/weblog/gateway_records.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/json_record.h"
#include "netclient/weblog/wrapper_web_request.h"

namespace Corvel::Client::Network {

RT_JSON_DEFINE(Body_Gateway_Request)
RT_JSON_DEFINE(Data_Gateway)

eng::task::Task<std::optional<Data_Gateway>> RequestGateway(std::shared_ptr<eng::IHttpClient> http,
                                                            std::string url,
                                                            Body_Gateway_Request body,
                                                            double timeoutSeconds) {
  eng::HttpRequest request;
  request.method = "POST";
  // Copied, not moved, because the url is used again for the schemes and the log line.
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}};
  const std::string json = ToJson(body).ToString();
  request.body.assign(json.begin(), json.end());
  request.allowed_schemes = LogEndpointSchemes(url);
  // A negative limit is treated like 0, which means no limit.
  request.timeout_seconds = timeoutSeconds > 0 ? timeoutSeconds : 0;
  request.max_body_bytes = kMaxGatewayAnswerBytes;
  // Only scheme and host are logged, so a path or query in the url stays out of the log.
  eng::Log::Write(eng::LogLevel::Info,
                  "[NetworkManager] Request ConnectionData : " + eng::LinkSchemeAndHost(url));
  auto operation = co_await eng::SendAsync(*http, std::move(request));
  if (operation->Result() != eng::HttpResult::Success) {
    eng::Log::Write(eng::LogLevel::Error, "[Gateway] Request Error : " + operation->Error());
    co_return std::nullopt;
  }
  // Another kind of handler gives null here, which then counts as 0 bytes and an empty text.
  auto* buffer = dynamic_cast<eng::DownloadHandlerBuffer*>(&operation->Handler());
  eng::Log::Write(eng::LogLevel::Info,
                  "[Gateway] Received : status " + std::to_string(operation->ResponseCode()) +
                      ", " + std::to_string(buffer ? buffer->Data().size() : 0) + " bytes");
  // Covers both parsing and filling the record, so an exception from either becomes an empty
  // result and does not reach the awaiting caller.
  try {
    Data_Gateway answer;
    FromJson(rt::Json::Parse(buffer ? buffer->Text() : std::string()), answer);
    co_return answer;
  } catch (const std::exception& failure) {
    eng::Log::Write(eng::LogLevel::Error,
                    std::string("[Gateway] Unreadable answer : ") + failure.what());
    co_return std::nullopt;
  }
}

}  // namespace Corvel::Client::Network
