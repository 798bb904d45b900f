#include "framework/services/kvx_networking_manager.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include "engine/graphics/texture2d.h"
#include "engine/net/download_handler_file.h"
#include "engine/net/http_client.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/guid.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/utf16.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_server_time_manager.h"

namespace KVX::Networking {

namespace kvx_networking_manager_detail {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void Escape(std::string_view piece, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : piece) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
}

// Piece boundaries must not split a UTF-8 sequence, or the escaped bytes would still be
// the same but a code point would straddle two calls of a real escaper; keep them whole.
std::size_t PieceEnd(std::string_view text, std::size_t start, std::size_t maxLength) {
  std::size_t end = start + maxLength;
  if (end >= text.size()) return text.size();
  while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end == start ? start + maxLength : end;
}

std::shared_ptr<eng::IHttpClient>& SharedClient() {
  static std::shared_ptr<eng::IHttpClient> client;
  static const bool registered = rt::StaticReset::Register([] { client.reset(); });
  (void)registered;
  return client;
}

struct BodyLimits {
  uint64_t response = KVXNetworkingManager::DEFAULT_MAX_RESPONSE_BYTES;
  uint64_t image = KVXNetworkingManager::DEFAULT_MAX_IMAGE_BYTES;
};

BodyLimits& Limits() {
  static BodyLimits limits;
  static const bool registered = rt::StaticReset::Register([] { limits = BodyLimits{}; });
  (void)registered;
  return limits;
}

std::optional<std::string> VerbOf(KVXRESTMethod method) {
  switch (method) {
    case KVXRESTMethod::GET:
      return "GET";
    case KVXRESTMethod::POST:
      return "POST";
    case KVXRESTMethod::PUT:
      return "PUT";
    case KVXRESTMethod::DELETE:
      return "DELETE";
    case KVXRESTMethod::HEAD:
      return "HEAD";
  }
  return std::nullopt;
}

std::string JoinUrl(const std::string& base, const std::string& request) {
  if (request.empty()) return base;
  const bool baseSlash = !base.empty() && base.back() == '/';
  const bool requestSlash = request.front() == '/';
  if (baseSlash && requestSlash) return base + request.substr(1);
  if (!baseSlash && !requestSlash) return base + "/" + request;
  return base + request;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string UserAgent() {
  try {
    return KVXUtil::GetUserAgentString();
  } catch (const std::exception&) {
    return std::string();  // no Android side to ask
  }
}

constexpr std::string_view kNotInitialized = "KVXNetworkingManager is not initialized";
constexpr std::string_view kInvalidToken =
    "Corvelgames AppToken is invalid and cannot be refreshed";

}  // namespace kvx_networking_manager_detail

namespace detail = kvx_networking_manager_detail;

std::string HttpStatusCodeName(KVXHttpStatusCode code) {
  static const std::map<int32_t, std::string_view> names = {
      {100, "Continue"},
      {101, "SwitchingProtocols"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "NonAuthoritativeInformation"},
      {204, "NoContent"},
      {205, "ResetContent"},
      {206, "PartialContent"},
      {300, "MultipleChoices"},
      {301, "MovedPermanently"},
      {302, "Found"},
      {303, "SeeOther"},
      {304, "NotModified"},
      {305, "UseProxy"},
      {307, "TemporaryRedirect"},
      {308, "PermanentRedirect"},
      {400, "BadRequest"},
      {401, "Unauthorized"},
      {402, "PaymentRequired"},
      {403, "Forbidden"},
      {404, "NotFound"},
      {405, "MethodNotAllowed"},
      {406, "NotAcceptable"},
      {407, "ProxyAuthenticationRequired"},
      {408, "RequestTimeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "LengthRequired"},
      {412, "PreconditionFailed"},
      {413, "RequestEntityTooLarge"},
      {414, "RequestUriTooLong"},
      {415, "UnsupportedMediaType"},
      {416, "RequestedRangeNotSatisfiable"},
      {417, "ExpectationFailed"},
      {426, "UpgradeRequired"},
      {429, "TooManyRequests"},
      {500, "InternalServerError"},
      {501, "NotImplemented"},
      {502, "BadGateway"},
      {503, "ServiceUnavailable"},
      {504, "GatewayTimeout"},
      {505, "HttpVersionNotSupported"},
  };
  const auto found = names.find(static_cast<int32_t>(code));
  return found != names.end() ? std::string(found->second)
                              : std::to_string(static_cast<int32_t>(code));
}

std::string_view ResponseStatusName(KVXResponseStatus status) {
  switch (status) {
    case KVXResponseStatus::None:
      return "None";
    case KVXResponseStatus::Completed:
      return "Completed";
    case KVXResponseStatus::Error:
      return "Error";
    case KVXResponseStatus::TimedOut:
      return "TimedOut";
    case KVXResponseStatus::Aborted:
      return "Aborted";
  }
  return "None";
}

KVXRESTResponse::KVXRESTResponse(std::string argErrorMessage)
    : errorMessage(std::move(argErrorMessage)),
      responseStatus(KVXResponseStatus::Error),
      statusCode(KVXHttpStatusCode::Unauthorized) {}

std::string KVXRESTResponse::ToString() const {
  std::string text(!errorMessage.IsNull() ? RESPONSE_STRING_ERROR_FORMAT : RESPONSE_STRING_FORMAT);
  text = detail::ReplaceAll(std::move(text), "{0}", ResponseStatusName(responseStatus));
  text = detail::ReplaceAll(std::move(text), "{1}", HttpStatusCodeName(statusCode));
  text = detail::ReplaceAll(std::move(text), "{2}", targetUrl);
  if (!errorMessage.IsNull()) {
    text = detail::ReplaceAll(std::move(text), "{3}", errorMessage.Value());
    return detail::ReplaceAll(std::move(text), "{4}", content);
  }
  return detail::ReplaceAll(std::move(text), "{3}", content);
}

void KVXRESTRequest::Cancel() {
  const std::shared_ptr<eng::HttpOperation> operation = restRequest;
  onCompleteCallBack = nullptr;
  CleanUp();
  if (operation && !operation->IsDone()) operation->Abort();
}

void KVXRESTRequest::OnRequestComplete(const KVXRESTResponse& argResponse) {
  // The handler may drop the last reference to this request: hold it for the call.
  const std::shared_ptr<KVXRESTRequest> self = shared_from_this();
  const RESTResponseHandler handler = std::move(onCompleteCallBack);
  onCompleteCallBack = nullptr;
  if (handler) handler(argResponse);
  CleanUp();
}

void KVXRESTRequest::CleanUp() {
  onCompleteCallBack = nullptr;
  isPending_ = false;
  restRequest.reset();
}

std::string KVXNetworkAppTokenAppIdentityIDs::secretKey() const {
  std::string key = rt::u16::FromUtf16LeBytes(paidIdentifiers.secretKeyArray);
  std::transform(key.begin(), key.end(), key.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return key;
}

void KVXNetworkAppTokenAppIdentityIDs::OnValidate() {
  const auto lower = [](std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
  };
  for (KVXIdentityIDs* ids : {&freeIdentifiers, &paidIdentifiers}) {
    lower(ids->gameID);
    lower(ids->appID);
    lower(ids->appVersionID);
    lower(ids->appSharedKey);
  }
}

bool KVXNetworkAppToken::IsOwnHost(std::string_view url) const {
  const std::string host = eng::LinkHost(url);
  if (host.empty()) return false;
  if (host == eng::LinkHost(appIdentityBaseUrl.value().Value())) return true;
  return std::any_of(tokenHosts.begin(), tokenHosts.end(), [&host](const std::string& own) {
    return eng::LinkHost("https://" + own) == host;
  });
}

bool KVXNetworkAppToken::IsTokenValid(rt::DateTime argCurTime) const {
  return !currentToken.empty() && argCurTime < tokenExpiration;
}

void KVXNetworkAppToken::InitializeFromJson(std::string_view argJsonText) {
  try {
    const rt::Json json = rt::Json::Parse(argJsonText);
    const std::string token = json["token"].AsString();
    const rt::DateTime expiresAt = rt::DateTime::Parse(json["expiresAt"].AsString());
    currentToken = token;
    tokenExpiration = expiresAt.AddMinutes(-1);
  } catch (const std::exception&) {
    currentToken.clear();
  }
}

std::string KVXNetworkAppToken::GenerateIdentitySignature(const std::string& hashKey,
                                                          const std::vector<std::string>& content) {
  std::string joined;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (i > 0) joined += ',';
    joined += content[i];
  }
  const std::vector<uint8_t> key = rt::u16::ToUtf16LeBytes(hashKey);
  const std::vector<uint8_t> data = rt::u16::ToUtf16LeBytes(joined);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  static const unsigned char kNoKey = 0;
  HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), data.data(),
       data.size(), digest, &length);
  return KVXUtil::ToBase64(std::span<const uint8_t>(digest, length));
}

void KVXNetworkAppToken::GetTokenAsync(rt::DateTime argCurTime, TokenCallback argCallback) {
  if (!argCallback) return;
  if (IsTokenValid(argCurTime)) {
    argCallback(currentToken);
    return;
  }
  pendingRefreshCallbacks.push_back(std::move(argCallback));
  if (pendingRefreshRequest) return;
  const std::string nonce = rt::Guid::NewGuid().ToString();
  const std::string signature = GenerateIdentitySignature(
      identityIDs.secretKey(),
      {identityIDs.appID(), identityIDs.semanticVersion(), identityIDs.appSharedKey(), nonce});
  using Type = KVXRESTParameter::KVXParameterType;
  const KVXRESTParameters parameters = {
      {"applicationId", identityIDs.appID(), Type::QueryString},
      {"semanticVersion", identityIDs.semanticVersion(), Type::QueryString},
      {"sharedKey", identityIDs.appSharedKey(), Type::QueryString},
      {"nonce", nonce, Type::QueryString},
      {"signature", signature, Type::QueryString},
  };
  // The token's manager may be gone when the answer arrives: then nobody waits for it.
  const std::weak_ptr<KVXNetworkAppToken> self = weak_from_this();
  pendingRefreshRequest = KVXNetworkingManager::ExecuteRESTRequest(
      KVXRESTMethod::GET, appIdentityBaseUrl.value().Value(),
      appIdentityAppTokenRequest.value().Value(),
      [self](const KVXRESTResponse& response) {
        if (const std::shared_ptr<KVXNetworkAppToken> token = self.lock())
          token->HandleTokenRefreshResonse(response);
      },
      parameters, KVXNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
}

void KVXNetworkAppToken::HandleTokenRefreshResonse(const KVXRESTResponse& argResponse) {
  const bool refreshed = argResponse.statusCode == KVXHttpStatusCode::OK;
  if (refreshed) InitializeFromJson(argResponse.content);
  std::vector<TokenCallback> callbacks = std::move(pendingRefreshCallbacks);
  pendingRefreshCallbacks.clear();
  // After a failed refresh the waiting calls fail as without a token: the previous one has expired.
  const std::string token = refreshed ? currentToken : std::string();
  // The request wrapper is held by the client's completion while this runs, and this token
  // by the caller; a callback may destroy the manager owning it, so nothing of it is read
  // after the first one runs.
  pendingRefreshRequest.reset();
  for (const TokenCallback& callback : callbacks) callback(token);
}

void KVXNetworkingManager::SetHttpClient(std::shared_ptr<eng::IHttpClient> client) {
  detail::SharedClient() = std::move(client);
}

uint64_t KVXNetworkingManager::MaxResponseBytes() {
  return detail::Limits().response;
}
void KVXNetworkingManager::SetMaxResponseBytes(uint64_t bytes) {
  detail::Limits().response = bytes == 0 ? DEFAULT_MAX_RESPONSE_BYTES : bytes;
}
uint64_t KVXNetworkingManager::MaxImageBytes() {
  return detail::Limits().image;
}
void KVXNetworkingManager::SetMaxImageBytes(uint64_t bytes) {
  detail::Limits().image = bytes == 0 ? DEFAULT_MAX_IMAGE_BYTES : bytes;
}

std::shared_ptr<eng::IHttpClient> KVXNetworkingManager::HttpClient() {
  std::shared_ptr<eng::IHttpClient>& client = detail::SharedClient();
  if (!client) {
    auto curl = std::make_shared<eng::CurlHttpClient>();
    curl->AttachToFrameLoop();
    client = std::move(curl);
  }
  return client;
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::ExecuteAsyncRESTRequest(
    KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
    RESTResponseHandler argOnResponse, const KVXRESTParameters& argParameters,
    int32_t argTimeOutSeconds) {
  return ExecuteRESTRequest(argMethod, argBaseURL, argRequest, std::move(argOnResponse),
                            argParameters, argTimeOutSeconds);
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::ExecuteAsyncRESTRequest(
    KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
    RESTResponseHandler argOnResponse, const KVXRESTParameterMap& argParameters,
    int32_t argTimeOutSeconds) {
  return ExecuteRESTRequest(argMethod, argBaseURL, argRequest, std::move(argOnResponse),
                            argParameters, argTimeOutSeconds);
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::ExecuteRESTRequest(
    KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
    RESTResponseHandler argOnResponse, const KVXRESTParameterMap& argParameters,
    int32_t argTimeOutSeconds) {
  return ExecuteRESTRequest(argMethod, argBaseURL, argRequest, std::move(argOnResponse),
                            DictionaryToRestParameters(argParameters), argTimeOutSeconds);
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::ExecuteRESTRequest(
    KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
    RESTResponseHandler argOnResponse, const KVXRESTParameters& argParameters,
    int32_t argTimeOutSeconds) {
  using Type = KVXRESTParameter::KVXParameterType;
  eng::HttpRequest request;
  if (const std::string agent = detail::UserAgent(); !agent.empty())
    request.headers.emplace_back("user-agent", agent);
  std::string url = detail::JoinUrl(argBaseURL, argRequest);
  bool firstQuery = true;
  std::optional<std::string> bodyType;
  for (const KVXRESTParameter& parameter : argParameters) {
    switch (parameter.type) {
      case Type::HttpHeader:
        request.headers.emplace_back(parameter.name, parameter.value);
        break;
      case Type::QueryString:
        url += firstQuery ? "?" : "&";
        firstQuery = false;
        url += UrlEncode(parameter.name) + "=" + UrlEncode(parameter.value);
        break;
      case Type::UploadData:
        if (argMethod != KVXRESTMethod::POST) break;
        request.body.assign(parameter.value.begin(), parameter.value.end());
        bodyType = parameter.name;
        break;
    }
  }
  request.url = url;
  request.allowed_schemes = eng::FetchSchemesFor(url);
  // The application token is for the service's own hosts: a redirect elsewhere is not followed
  // with it (the answer is the redirect itself).
  request.follow_redirects =
      std::none_of(argParameters.begin(), argParameters.end(), [](const KVXRESTParameter& p) {
        return p.type == Type::HttpHeader && p.name == "ApplicationToken";
      });
  request.timeout_seconds = argTimeOutSeconds < 0 ? 0.0 : static_cast<double>(argTimeOutSeconds);
  if (const std::optional<std::string> verb = detail::VerbOf(argMethod)) {
    request.method = *verb;
  } else {
    KVXLogger::LogError("KVXNetworkingManager - Unable to convert verb: " +
                        std::to_string(static_cast<int32_t>(argMethod)));
    request.method = "";
  }
  request.download_handler = std::make_shared<eng::DownloadHandlerBuffer>();
  request.max_body_bytes = MaxResponseBytes();
  if (bodyType) request.headers.emplace_back("Content-Type", *bodyType);

  auto wrapper = std::make_shared<KVXRESTRequest>(std::move(argOnResponse));
  // The completion holds the wrapper, so a handler that drops every other reference to it
  // still finishes on a live object.
  wrapper->restRequest = HttpClient()->Send(std::move(request), [wrapper, url, argParameters](
                                                                    eng::HttpOperation& operation) {
    if (!wrapper->IsPending()) return;  // cancelled
    KVXRESTResponse response;
    response.targetUrl = url;
    // A body cut off at the limit is no answer: none of it is handed on.
    const bool cutOff = operation.Result() == eng::HttpResult::DataProcessingError;
    if (operation.Result() == eng::HttpResult::Success) {
      response.responseStatus = KVXResponseStatus::Completed;
    } else {
      // A body past the limit: "Response body exceeds the size limit of <n> bytes".
      response.errorMessage = operation.Error();
      response.responseStatus = KVXResponseStatus::Error;
      if (cutOff) {
        KVXLogger::LogError("KVXNetworkingManager - answer of " + eng::LinkSchemeAndHost(url) +
                            " refused: " + std::string(response.errorMessage.Value()));
      }
    }
    if (const auto* buffer = dynamic_cast<const eng::DownloadHandlerBuffer*>(&operation.Handler());
        buffer && !cutOff) {
      response.content = buffer->Text();
    }
    response.statusCode = static_cast<KVXHttpStatusCode>(operation.ResponseCode());
    response.SetRequestedParameters(argParameters);
    wrapper->OnRequestComplete(response);
  });
  return wrapper;
}

void KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
    KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
    RESTResponseHandler argOnResponse, const KVXRESTParameters& argParameters,
    int32_t argTimeOutSeconds) {
  KVXNetworkingManager* manager = instance().Get();
  if (manager == nullptr || !manager->corvelgamesNetworkAppToken) {
    if (argOnResponse) argOnResponse(KVXRESTResponse(std::string(detail::kNotInitialized)));
    return;
  }
  KVXServerTimeManager* serverTime = KVXServerTimeManager::instance().Get();
  const rt::DateTime now = serverTime != nullptr ? serverTime->currentTime() : KVXDateTime::Now();
  const std::shared_ptr<KVXNetworkAppToken> token = manager->corvelgamesNetworkAppToken;
  const std::string target = detail::JoinUrl(argBaseURL, argRequest);
  if (!token->IsOwnHost(target)) {
    // Trackers and other addresses from remote configuration: the token is the system's
    // credential and goes to the system's own hosts only.
    KVXLogger::LogWarning("KVXNetworkingManager - Request to " + eng::LinkSchemeAndHost(target) +
                          " sent without the application token: not one of the service's hosts");
    ExecuteRESTRequest(argMethod, argBaseURL, argRequest, argOnResponse, argParameters,
                       argTimeOutSeconds);
    return;
  }
  token->GetTokenAsync(now, [argMethod, argBaseURL, argRequest, argOnResponse, argParameters,
                             argTimeOutSeconds](const std::string& value) {
    if (value.empty()) {
      if (argOnResponse) argOnResponse(KVXRESTResponse(std::string(detail::kInvalidToken)));
      return;
    }
    KVXRESTParameters parameters;
    parameters.reserve(argParameters.size() + 1);
    parameters.emplace_back("ApplicationToken", value,
                            KVXRESTParameter::KVXParameterType::HttpHeader);
    parameters.insert(parameters.end(), argParameters.begin(), argParameters.end());
    ExecuteRESTRequest(argMethod, argBaseURL, argRequest, argOnResponse, parameters,
                       argTimeOutSeconds);
  });
}

KVXRESTParameters KVXNetworkingManager::DictionaryToRestParameters(
    const KVXRESTParameterMap& argParameters) {
  KVXRESTParameters parameters;
  parameters.reserve(argParameters.size());
  for (const auto& [name, value] : argParameters) {
    parameters.emplace_back(name, value, KVXRESTParameter::KVXParameterType::QueryString);
  }
  return parameters;
}

std::string KVXNetworkingManager::UrlEncode(const rt::NStr& text) {
  if (text.IsNullOrEmpty()) return std::string();
  const std::string_view value = text.Value();
  std::string out;
  out.reserve(value.size() * 3 / 2);
  if (value.size() < MAX_ESCAPE_LENGTH) {
    detail::Escape(value, out);
    return out;
  }
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t end = detail::PieceEnd(value, start, MAX_ESCAPE_LENGTH - 1);
    detail::Escape(value.substr(start, end - start), out);
    start = end;
  }
  return out;
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::DownloadImageUrlToFile(
    const std::string& argUrl, const std::string& argFilepath,
    std::function<void(bool)> argCallback) {
  eng::HttpRequest request;
  request.url = argUrl;
  request.allowed_schemes = eng::FetchSchemesFor(argUrl);
  request.timeout_seconds = DEFAULT_TIME_OUT_SECONDS;
  request.max_body_bytes = MaxImageBytes();
  request.download_handler = std::make_shared<eng::DownloadHandlerFile>(argFilepath);
  auto wrapper = std::make_shared<KVXRESTRequest>(nullptr);
  wrapper->restRequest = HttpClient()->Send(
      std::move(request),
      [wrapper, callback = std::move(argCallback)](eng::HttpOperation& operation) {
        if (!wrapper->IsPending()) return;  // cancelled
        const auto* file = dynamic_cast<const eng::DownloadHandlerFile*>(&operation.Handler());
        const bool succeeded =
            operation.Result() == eng::HttpResult::Success && file != nullptr && file->Completed();
        wrapper->CleanUp();
        if (callback) callback(succeeded);
      });
  return wrapper;
}

std::shared_ptr<KVXRESTRequest> KVXNetworkingManager::DownloadImageUrlToTexture(
    const std::string& argUrl, bool argReadWrite,
    std::function<void(std::shared_ptr<eng::Texture2D>)> argCallback) {
  eng::HttpRequest request;
  request.url = argUrl;
  request.allowed_schemes = eng::FetchSchemesFor(argUrl);
  request.timeout_seconds = DEFAULT_TIME_OUT_SECONDS;
  request.max_body_bytes = MaxImageBytes();
  request.download_handler = std::make_shared<eng::DownloadHandlerBuffer>();
  auto wrapper = std::make_shared<KVXRESTRequest>(nullptr);
  wrapper->restRequest = HttpClient()->Send(
      std::move(request), [wrapper, argReadWrite, url = argUrl,
                           callback = std::move(argCallback)](eng::HttpOperation& operation) {
        if (!wrapper->IsPending()) return;  // cancelled
        std::shared_ptr<eng::Texture2D> texture;
        const auto* buffer = dynamic_cast<const eng::DownloadHandlerBuffer*>(&operation.Handler());
        if (operation.Result() == eng::HttpResult::Success && buffer != nullptr) {
          auto loaded = std::make_shared<eng::Texture2D>(2, 2);
          std::string error = "not a picture";
          if (loaded->LoadImage(buffer->Data(), !argReadWrite, &error)) {
            texture = std::move(loaded);
          } else {
            KVXLogger::LogWarning("KVXNetworkingManager - image of " + eng::LinkSchemeAndHost(url) +
                                  " refused: " + error);
          }
        }
        wrapper->CleanUp();
        if (callback) callback(std::move(texture));
      });
  return wrapper;
}

std::string KVXNetworkingManager::CalcServerSignatureFromDictionary(
    const std::vector<std::pair<std::string, rt::NStr>>& dict, bool includeEncodedValues,
    const rt::NStr& salt) {
  std::vector<const std::pair<std::string, rt::NStr>*> sorted;
  sorted.reserve(dict.size());
  for (const auto& entry : dict) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string text;
  bool first = true;
  for (const auto* entry : sorted) {
    if (entry->second.IsNull()) {
      KVXLogger::LogError(
          "The following dictionary value for the Server Signature is null and cannot be "
          "encoded: " +
          entry->first);
      continue;
    }
    if (includeEncodedValues) {
      if (!first) text += "&";
      text += entry->first + "=" + UrlEncode(entry->second);
    } else {
      text += UrlEncode(entry->second);
    }
    first = false;
  }
  if (!salt.IsNullOrEmpty()) text += salt.Value();
  return KVXUtil::CalcMD5(text);
}

std::string KVXNetworkingUtil::SetQueryParameter(const std::string& argUrlString,
                                                 const std::string& argParameterName,
                                                 const std::string& argValue) {
  const std::size_t fragmentAt = argUrlString.find('#');
  const std::string fragment =
      fragmentAt == std::string::npos ? std::string() : argUrlString.substr(fragmentAt);
  const std::string withoutFragment = argUrlString.substr(0, fragmentAt);
  const std::size_t queryAt = withoutFragment.find('?');
  const std::string path = withoutFragment.substr(0, queryAt);
  const std::string query =
      queryAt == std::string::npos ? std::string() : withoutFragment.substr(queryAt + 1);
  const std::string encodedName = KVXNetworkingManager::UrlEncode(argParameterName);
  const std::string pair = encodedName + "=" + KVXNetworkingManager::UrlEncode(argValue);
  std::string rebuilt;
  bool replaced = false;
  std::size_t start = 0;
  while (start <= query.size() && !query.empty()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    const std::string name = piece.substr(0, piece.find('='));
    if (!piece.empty()) {
      if (!rebuilt.empty()) rebuilt += "&";
      if (name == encodedName || name == argParameterName) {
        if (!replaced)
          rebuilt += pair;
        else
          rebuilt.pop_back();
        replaced = true;
      } else {
        rebuilt += piece;
      }
    }
    start = end + 1;
  }
  if (!replaced) rebuilt += (rebuilt.empty() ? "" : "&") + pair;
  return path + "?" + rebuilt + fragment;
}

}  // namespace KVX::Networking
