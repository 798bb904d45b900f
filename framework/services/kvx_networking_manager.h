// The framework's HTTP calls: one static entry point that builds a request from a verb, a
// base URL, a path and typed parameters (headers, query parameters, a POST body), sends it
// on the engine's HTTP client and hands a KVXRESTResponse to the caller's handler when the
// transfer ends. Calls to the maker's own services first obtain a short-lived application
// token from the identity service and carry it in the "ApplicationToken" header. Nothing is
// retried: every request is sent once and the caller judges a failure.
//
// Handlers run on the main thread, from the HTTP client's poll. A handler may cancel its
// request, drop every reference to it or destroy the manager: nothing of the request or the
// manager is touched after it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace eng {
class IHttpClient;
class HttpOperation;
class Texture2D;
}  // namespace eng

namespace KVX::Networking {

enum class KVXRESTMethod : int32_t { GET = 0, POST = 1, PUT = 2, DELETE = 3, HEAD = 4 };
enum class KVXResponseStatus : int32_t {
  None = 0,
  Completed = 1,
  Error = 2,
  TimedOut = 3,
  Aborted = 4
};

// The standard HTTP status codes by number; 0 when no answer arrived.
enum class KVXHttpStatusCode : int32_t {
  None = 0,
  Continue = 100,
  SwitchingProtocols = 101,
  OK = 200,
  Created = 201,
  Accepted = 202,
  NonAuthoritativeInformation = 203,
  NoContent = 204,
  ResetContent = 205,
  PartialContent = 206,
  MultipleChoices = 300,
  MovedPermanently = 301,
  Found = 302,
  SeeOther = 303,
  NotModified = 304,
  UseProxy = 305,
  TemporaryRedirect = 307,
  PermanentRedirect = 308,
  BadRequest = 400,
  Unauthorized = 401,
  PaymentRequired = 402,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  NotAcceptable = 406,
  ProxyAuthenticationRequired = 407,
  RequestTimeout = 408,
  Conflict = 409,
  Gone = 410,
  LengthRequired = 411,
  PreconditionFailed = 412,
  RequestEntityTooLarge = 413,
  RequestUriTooLong = 414,
  UnsupportedMediaType = 415,
  RequestedRangeNotSatisfiable = 416,
  ExpectationFailed = 417,
  UpgradeRequired = 426,
  TooManyRequests = 429,
  InternalServerError = 500,
  NotImplemented = 501,
  BadGateway = 502,
  ServiceUnavailable = 503,
  GatewayTimeout = 504,
  HttpVersionNotSupported = 505,
};

// The member name of a status code; its number for codes without one.
std::string HttpStatusCodeName(KVXHttpStatusCode code);
std::string_view ResponseStatusName(KVXResponseStatus status);

struct KVXRESTParameter {
  enum class KVXParameterType : int32_t { HttpHeader = 0, UploadData = 1, QueryString = 2 };

  KVXRESTParameter() = default;
  KVXRESTParameter(std::string argName, std::string argValue, KVXParameterType argType)
      : name(std::move(argName)), value(std::move(argValue)), type(argType) {}

  std::string name;
  // The text form of the value, as sent.
  std::string value;
  KVXParameterType type = KVXParameterType::QueryString;
};

using KVXRESTParameters = std::vector<KVXRESTParameter>;
// Names with their values in the caller's order.
using KVXRESTParameterMap = std::vector<std::pair<std::string, std::string>>;

struct KVXRESTResponse {
  static constexpr std::string_view RESPONSE_STRING_FORMAT =
      "[Response]:{0}\n[Status]:{1}\n[URL]:{2}\n[Content]:{3}";
  static constexpr std::string_view RESPONSE_STRING_ERROR_FORMAT =
      "[Response]:{0}\n[Status]:{1}\n[URL]:{2}\n[Error]:{3}\n[Content]:{4}";

  KVXRESTResponse() = default;
  // A local failure, made without a transfer: no content, status Error, 401.
  explicit KVXRESTResponse(std::string argErrorMessage);

  std::string content;
  rt::NStr errorMessage;
  KVXResponseStatus responseStatus = KVXResponseStatus::None;
  KVXHttpStatusCode statusCode = KVXHttpStatusCode::None;
  std::string targetUrl;

  const KVXRESTParameters& requestedParameters() const { return requestedParameters_; }
  void SetRequestedParameters(KVXRESTParameters parameters) {
    requestedParameters_ = std::move(parameters);
  }

  std::string ToString() const;

 private:
  KVXRESTParameters requestedParameters_;
};

using RESTResponseHandler = std::function<void(const KVXRESTResponse& argResponse)>;

class KVXINetworkRequest {
 public:
  virtual ~KVXINetworkRequest() = default;
  virtual bool IsPending() const = 0;
  virtual void Cancel() = 0;
};

class KVXRESTRequest final : public KVXINetworkRequest,
                             public std::enable_shared_from_this<KVXRESTRequest> {
 public:
  explicit KVXRESTRequest(RESTResponseHandler argOnComplete)
      : onCompleteCallBack(std::move(argOnComplete)) {}

  bool IsPending() const override { return isPending_; }
  // Aborts the transfer; the handler is dropped, so a cancelled request does not report.
  void Cancel() override;
  // Calls the handler, if any, then cleans up.
  void OnRequestComplete(const KVXRESTResponse& argResponse);
  void CleanUp();

  std::shared_ptr<eng::HttpOperation> restRequest;
  RESTResponseHandler onCompleteCallBack;

 private:
  bool isPending_ = true;
};

// One identity record of the app (configuration of the deployment, never logged).
struct KVXIdentityIDs {
  std::string gameID;
  std::string appID;
  std::string appName;
  std::string appVersionID;
  std::string appSharedKey;
  std::string semanticVersion;
  // The signing secret as UTF-16 little-endian bytes.
  std::vector<uint8_t> secretKeyArray;
};

struct KVXNetworkAppTokenAppIdentityIDs {
  KVXIdentityIDs freeIdentifiers;
  KVXIdentityIDs paidIdentifiers;

  const std::string& gameID() const { return paidIdentifiers.gameID; }
  const std::string& appID() const { return paidIdentifiers.appID; }
  const std::string& semanticVersion() const { return paidIdentifiers.semanticVersion; }
  const std::string& appSharedKey() const { return paidIdentifiers.appSharedKey; }
  const std::vector<uint8_t>& secretKeyBytes() const { return paidIdentifiers.secretKeyArray; }
  const KVXIdentityIDs& GetIdentityForApp() const { return paidIdentifiers; }
  // secretKeyArray read as UTF-16 little-endian, in lower case.
  std::string secretKey() const;
  // What the asset tools run when the asset changes: the ids and shared keys in lower case.
  void OnValidate();
};

// The application token of the maker's services: fetched from the identity service, reused
// until one minute before the expiry the service gives, then refreshed on the next call. At
// most one refresh is in flight; callers arriving meanwhile wait for it. Owned by a
// shared_ptr (the refresh in flight holds it).
class KVXNetworkAppToken : public std::enable_shared_from_this<KVXNetworkAppToken> {
 public:
  using TokenCallback = std::function<void(const std::string& token)>;

  KVXNetworkAppTokenAppIdentityIDs identityIDs;
  KVXPlatformSchemeStrings appIdentityBaseUrl;
  KVXPlatformSchemeStrings appIdentityAppTokenRequest;
  // The service's own hosts besides the identity service's ("api.example.com"): the only
  // ones a request carries the token to.
  std::vector<std::string> tokenHosts;
  std::string currentToken;
  rt::DateTime tokenExpiration;
  std::vector<TokenCallback> pendingRefreshCallbacks;
  std::shared_ptr<KVXRESTRequest> pendingRefreshRequest;

  // Calls back with a valid token at once, else after the refresh (with the token it left,
  // which after a failed refresh is the previous one, possibly expired, or "").
  void GetTokenAsync(rt::DateTime argCurTime, TokenCallback argCallback);
  // Whether url's host is the identity service's or one of tokenHosts (letter case ignored).
  bool IsOwnHost(std::string_view url) const;
  // A token is set and argCurTime is earlier than tokenExpiration.
  bool IsTokenValid(rt::DateTime argCurTime) const;
  void ClearToken() { currentToken.clear(); }
  // {"token": ..., "expiresAt": ...}; the token is emptied when it cannot be read.
  void InitializeFromJson(std::string_view argJsonText);
  // HMAC-SHA256 under the UTF-16LE bytes of hashKey of the UTF-16LE bytes of the contents
  // joined with ",", as padded Base64.
  static std::string GenerateIdentitySignature(const std::string& hashKey,
                                               const std::vector<std::string>& content);

 private:
  void HandleTokenRefreshResonse(const KVXRESTResponse& argResponse);
};

class KVXNetworkingManager : public KVXSingletonManagerBehaviour<KVXNetworkingManager> {
 public:
  static constexpr int32_t DEFAULT_TIME_OUT_SECONDS = 60;
  static constexpr int32_t INFINITE_TIME_OUT = -1;
  // Maximum length the platform's data-string escaper takes in one call; longer texts are
  // encoded in pieces of one less than this.
  static constexpr std::size_t MAX_ESCAPE_LENGTH = 32767;

  // Absent: the maker's services cannot be called.
  std::shared_ptr<KVXNetworkAppToken> corvelgamesNetworkAppToken;

  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // The most bytes of a REST answer's body, and of a downloaded image. The maker's services
  // answer a few kilobytes (the largest data file the client ships is under 50 KB) and its
  // pictures stay well under a megabyte: the defaults hold them many times over. A longer body
  // ends its request as an Error "Response body exceeds the size limit of <n> bytes", with no
  // content (an image: no file, no texture). 0 sets the default back.
  static constexpr uint64_t DEFAULT_MAX_RESPONSE_BYTES = 4u * 1024 * 1024;
  static constexpr uint64_t DEFAULT_MAX_IMAGE_BYTES = 16u * 1024 * 1024;
  static uint64_t MaxResponseBytes();
  static void SetMaxResponseBytes(uint64_t bytes);
  static uint64_t MaxImageBytes();
  static void SetMaxImageBytes(uint64_t bytes);

  // The client every request goes through; by default one on libcurl polled by the frame
  // loop, made when first needed.
  static void SetHttpClient(std::shared_ptr<eng::IHttpClient> client);
  static std::shared_ptr<eng::IHttpClient> HttpClient();

  static std::shared_ptr<KVXRESTRequest> ExecuteAsyncRESTRequest(
      KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
      RESTResponseHandler argOnResponse = nullptr, const KVXRESTParameters& argParameters = {},
      int32_t argTimeOutSeconds = DEFAULT_TIME_OUT_SECONDS);
  static std::shared_ptr<KVXRESTRequest> ExecuteAsyncRESTRequest(
      KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
      RESTResponseHandler argOnResponse, const KVXRESTParameterMap& argParameters,
      int32_t argTimeOutSeconds = DEFAULT_TIME_OUT_SECONDS);
  static std::shared_ptr<KVXRESTRequest> ExecuteRESTRequest(KVXRESTMethod argMethod,
                                                            const std::string& argBaseURL,
                                                            const std::string& argRequest,
                                                            RESTResponseHandler argOnResponse,
                                                            const KVXRESTParameters& argParameters,
                                                            int32_t argTimeOutSeconds);
  static std::shared_ptr<KVXRESTRequest> ExecuteRESTRequest(
      KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
      RESTResponseHandler argOnResponse, const KVXRESTParameterMap& argParameters,
      int32_t argTimeOutSeconds);
  // Obtains the app token (at the server time when there is a server time manager), then
  // sends the request with it as the first parameter, header "ApplicationToken".
  static void ExecuteAsyncCorvelgamesRESTRequest(
      KVXRESTMethod argMethod, const std::string& argBaseURL, const std::string& argRequest,
      RESTResponseHandler argOnResponse, const KVXRESTParameters& argParameters = {},
      int32_t argTimeOutSeconds = DEFAULT_TIME_OUT_SECONDS);

  // One QueryString parameter per entry; empty for an empty map.
  static KVXRESTParameters DictionaryToRestParameters(const KVXRESTParameterMap& argParameters);

  // "" for a null or empty text; otherwise the text percent-encoded as a URI data string
  // (RFC 3986): letters, digits and "-", ".", "_", "~" kept, every other byte of the UTF-8
  // text as %XX with upper-case hexadecimal digits.
  static std::string UrlEncode(const rt::NStr& text);

  // Streams the body into the file (whole or not at all); the callback hears whether the
  // transfer succeeded.
  static std::shared_ptr<KVXRESTRequest> DownloadImageUrlToFile(
      const std::string& argUrl, const std::string& argFilepath,
      std::function<void(bool)> argCallback);

  // Downloads the URL as an image texture, kept readable by the program when argReadWrite;
  // the callback gets the texture, or none when the transfer failed or the body is no image.
  static std::shared_ptr<KVXRESTRequest> DownloadImageUrlToTexture(
      const std::string& argUrl, bool argReadWrite,
      std::function<void(std::shared_ptr<eng::Texture2D>)> argCallback);

  // MD5 (lower-case hex) of the sorted parameters ("k=v&k=v", values encoded; or the encoded
  // values alone) followed by the salt. A null value is logged by its key and left out.
  static std::string CalcServerSignatureFromDictionary(
      const std::vector<std::pair<std::string, rt::NStr>>& dict, bool includeEncodedValues = true,
      const rt::NStr& salt = rt::NStr());
};

class KVXNetworkingUtil {
 public:
  // The URL with the query parameter set to the value (replaced when present, else added).
  static std::string SetQueryParameter(const std::string& argUrlString,
                                       const std::string& argParameterName,
                                       const std::string& argValue);
};

}  // namespace KVX::Networking

namespace KVX {
using Networking::KVXNetworkingManager;
}  // namespace KVX
