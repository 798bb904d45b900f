// Web requests as the client's code sees them: a request with a streaming download handler,
// progress while it runs, and one completion delivered on the polling (main) thread. The
// handler's CompleteContent runs before the completion callback, so code that examines the
// result can rely on the content having been handled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Receives the body as it arrives, in chunks of at most the request's receive buffer size.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;
  virtual void ReceiveContentLengthHeader(uint64_t content_length) { (void)content_length; }
  // Returning false aborts the transfer.
  virtual bool ReceiveData(std::span<const uint8_t> data) = 0;
  // The whole body has arrived (not called when the transfer fails or is aborted).
  virtual void CompleteContent() {}
  // 0 to 1; a negative value lets the request compute it from the length header.
  virtual float GetProgress() const { return -1.0f; }
};

// Keeps the body in memory: for small answers (JSON, texts, images).
class DownloadHandlerBuffer : public DownloadHandler {
 public:
  bool ReceiveData(std::span<const uint8_t> data) override {
    data_.insert(data_.end(), data.begin(), data.end());
    return true;
  }
  const std::vector<uint8_t>& Data() const { return data_; }
  std::string Text() const { return std::string(data_.begin(), data_.end()); }

 private:
  std::vector<uint8_t> data_;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::vector<uint8_t> body;
  // Seconds for the whole transfer; 0 waits for ever.
  double timeout_seconds = 0;
  // Seconds the transfer may go without receiving a byte before it ends with a
  // ConnectionError "Request stalled: no data for <n> s" (whole seconds, at least 1); 0: no
  // such limit. Unlike timeout_seconds it bounds a slow but steady transfer of any length.
  double stall_seconds = 0;
  // Defaults to a DownloadHandlerBuffer.
  std::shared_ptr<DownloadHandler> download_handler;
  std::size_t receive_buffer_size = 4096;
  // URL schemes the transfer may use, for the address itself and for every redirect it
  // follows ("https", "http"; letter case ignored). Empty: the HTTP stack's defaults. A
  // disallowed scheme ends the transfer with a ConnectionError before anything is sent to
  // that address; so does a name the stack does not know.
  std::vector<std::string> allowed_schemes;
  // Most body bytes accepted; 0: no limit. A longer body (announced or received) ends the
  // transfer with a DataProcessingError "Response body exceeds the size limit of <n> bytes".
  uint64_t max_body_bytes = 0;
  // Whether a redirect is followed. A request carrying a credential in its headers turns it
  // off: the stack would send those headers on to whatever host the redirect names.
  bool follow_redirects = true;
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class HttpOperation {
 public:
  virtual ~HttpOperation() = default;
  virtual bool IsDone() const = 0;
  virtual HttpResult Result() const = 0;
  // HTTP status of the answer; 0 when none arrived.
  virtual long ResponseCode() const = 0;
  // Empty on success; the reason otherwise ("HTTP/1.1 500 Internal Server Error",
  // "Cannot connect to destination host", "Request timeout", "Request aborted", ...).
  virtual const std::string& Error() const = 0;
  virtual std::string ResponseHeader(const std::string& name) const = 0;
  // The address the answer came from: the request's own, or the one its redirects ended on;
  // "" while none has been reached (and from operations that cannot tell).
  virtual std::string EffectiveUrl() const { return {}; }
  virtual float DownloadProgress() const = 0;
  virtual float UploadProgress() const = 0;
  virtual uint64_t DownloadedBytes() const = 0;
  virtual DownloadHandler& Handler() const = 0;
  // Ends the transfer; the completion runs with "Request aborted" on the next poll.
  virtual void Abort() = 0;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  // Starts the transfer; `done` runs once, from Poll().
  virtual std::shared_ptr<HttpOperation> Send(HttpRequest request,
                                              std::function<void(HttpOperation&)> done) = 0;
  // Moves every transfer on and delivers completions; never blocks.
  virtual void Poll() = 0;
};

// libcurl's multi interface, polled once per frame once attached.
class CurlHttpClient final : public IHttpClient {
 public:
  CurlHttpClient();
  // Ends the transfers still running: their completions run on the frame loop, in the next
  // run of the Initialization phase (never inside the destructor), with ConnectionError and
  // "Request aborted: the HTTP client was destroyed".
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpOperation> Send(HttpRequest request,
                                      std::function<void(HttpOperation&)> done) override;
  void Poll() override;
  int ActiveTransfers() const;
  void AttachToFrameLoop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The client held in slot; when it holds none, a libcurl client polled by the frame loop is made
// there first. For services whose client a test may set and that otherwise make their own.
std::shared_ptr<IHttpClient> ClientOrFrameLoopCurl(std::shared_ptr<IHttpClient>& slot);

}  // namespace eng
