/*
 * Runs HTTP transfers on a libcurl multi handle without blocking: Send configures an easy handle
 * and registers it, and Poll moves the transfers on and completes those that ended. During a
 * transfer curl's callbacks get a raw CurlOperation pointer and record headers, byte counts and
 * stop flags in it; Classify then turns the flags and curl's code into a result and an error text.
 * The running map keeps each operation alive until it leaves the multi handle. Transfers advance
 * only inside Poll, so a client must be attached to the frame loop or polled by hand.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/net_activity.h"
#include "engine/platform/link_address.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng {
namespace http_client_detail {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// The failure of a body past the request's limit, the same for every reader of answers.
long StallSeconds(const HttpRequest& request) {
  // Whole seconds, rounded up and kept between 1 and a year: 0.2 gives 1 and 2.5 gives 3. A 0
  // would switch curl's low-speed check off. Send and Classify both use this value, so the limit
  // set and the limit reported agree.
  return static_cast<long>(std::clamp(std::ceil(request.stall_seconds), 1.0, 365.0 * 24 * 3600));
}

std::string TooLargeText(uint64_t limit) {
  return "Response body exceeds the size limit of " + std::to_string(limit) + " bytes";
}

// State of one transfer, shared by the caller, the running map and curl's callbacks. It owns the
// easy handle and the header list.
class CurlOperation final : public HttpOperation {
 public:
  // Must stay in place for the whole transfer: curl reads the body straight from this buffer and
  // does not copy it.
  HttpRequest request;
  std::function<void(HttpOperation&)> done;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  std::map<std::string, std::string> response_headers;
  std::string status_line;
  uint64_t content_length = 0;
  uint64_t received = 0;
  double upload_now = 0;
  double upload_total = 0;
  bool finished = false;
  // When a byte last arrived (or the transfer started), for telling a stall from a time-out.
  std::chrono::steady_clock::time_point last_data = std::chrono::steady_clock::now();
  // This flag and too_large record why OnData stopped the transfer, since curl reports the same
  // write error for both.
  bool handler_refused = false;
  bool too_large = false;
  bool aborted = false;
  // Why the transfer was refused before it started, or ended by its client going away
  // (aborted is set with it); empty for a plain Abort.
  std::string refusal;
  HttpResult result = HttpResult::InProgress;
  long response_code = 0;
  std::string effective_url;
  std::string error;
  // Held from the moment the transfer joins the multi handle until it leaves it.
  std::optional<NetActivity::Ticket> in_flight;

  // The easy handle must have left the multi handle by now; Finish and the client's destructor
  // both remove it before they let go of the operation.
  ~CurlOperation() override {
    if (header_list) curl_slist_free_all(header_list);
    if (easy) curl_easy_cleanup(easy);
  }

  bool IsDone() const override { return finished; }
  HttpResult Result() const override { return result; }
  long ResponseCode() const override { return response_code; }
  std::string EffectiveUrl() const override { return effective_url; }
  const std::string& Error() const override { return error; }
  std::string ResponseHeader(const std::string& name) const override {
    auto found = response_headers.find(Lower(name));
    return found == response_headers.end() ? std::string() : found->second;
  }
  // A handler's own estimate wins unless it is negative. Otherwise it is received over announced
  // length, so 300 of 1200 bytes gives 0.25, and an unknown length stays at 0 until the transfer
  // succeeds.
  float DownloadProgress() const override {
    if (finished && result == HttpResult::Success) return 1.0f;
    float handler_progress = request.download_handler->GetProgress();
    if (handler_progress >= 0) return handler_progress;
    if (content_length == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / content_length));
  }
  float UploadProgress() const override {
    // With no body there is nothing to measure, so this jumps from 0 to 1 when the transfer ends,
    // even if it failed.
    if (request.body.empty()) return finished ? 1.0f : 0.0f;
    return upload_total <= 0 ? 0.0f : static_cast<float>(upload_now / upload_total);
  }
  uint64_t DownloadedBytes() const override { return received; }
  DownloadHandler& Handler() const override { return *request.download_handler; }
  // Sets only a flag. The transfer ends in Poll, or through OnData or OnProgress while curl is
  // running, so the callback does not run from inside this call.
  void Abort() override { aborted = true; }
};

// Called by curl once for each header line. Returning anything but the full size would make curl
// end the transfer, so lines without a colon are passed over as handled.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* op = static_cast<CurlOperation*>(user);
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or a 100 Continue) replaces the headers seen so far.
    op->status_line = Trim(line);
    op->response_headers.clear();
    return size * count;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  std::string name = Lower(Trim(line.substr(0, colon)));
  std::string value = Trim(line.substr(colon + 1));
  if (name == "content-length") {
    // Covers a length that is no number or too large for the type, and also standard exceptions
    // from the handler, which must not unwind through curl's C code.
    try {
      op->content_length = std::stoull(value);
      op->request.download_handler->ReceiveContentLengthHeader(op->content_length);
    } catch (const std::exception&) {
    }
  }
  // Names are stored in lower case to match the lookup in ResponseHeader. A repeated header keeps
  // only its last value.
  op->response_headers[name] = value;
  return size * count;
}

// Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, so each return
// of 0 below is a deliberate stop.
size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* op = static_cast<CurlOperation*>(user);
  size_t length = size * count;
  if (op->aborted) return 0;
  const uint64_t limit = op->request.max_body_bytes;
  // Tested before the handler sees the block: with a limit of 1000 and 900 received, a block of
  // 100 passes and one of 200 is refused whole. A limit of 0 means none.
  if (limit != 0 && op->received + length > limit) {
    op->too_large = true;
    return 0;
  }
  // Starts as false so that a handler that throws counts as one that refused the data.
  bool keep = false;
  CatchAndLog([&] {
    keep = op->request.download_handler->ReceiveData(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), length));
  });
  if (!keep) {
    op->handler_refused = true;
    return 0;
  }
  op->received += length;
  op->last_data = std::chrono::steady_clock::now();
  return length;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t upload_total, curl_off_t upload_now) {
  auto* op = static_cast<CurlOperation*>(user);
  op->upload_total = static_cast<double>(upload_total);
  op->upload_now = static_cast<double>(upload_now);
  // A nonzero return makes curl end the transfer, which lets an abort take effect even while no
  // body data arrives.
  return op->aborted ? 1 : 0;
}

std::string ReasonText(const CurlOperation& op) {
  if (!op.status_line.empty()) return op.status_line;
  return "HTTP/1.1 " + std::to_string(op.response_code);
}

// Turns the way a transfer ended into result and error. The response code and final address are
// read first, so they are kept for failures that come after the server answered.
void Classify(CurlOperation& op, CURLcode code) {
  curl_easy_getinfo(op.easy, CURLINFO_RESPONSE_CODE, &op.response_code);
  if (op.response_code > 0) {
    const char* landed = nullptr;
    if (curl_easy_getinfo(op.easy, CURLINFO_EFFECTIVE_URL, &landed) == CURLE_OK && landed)
      op.effective_url = landed;
  }
  // Comes before curl's code, because an aborted transfer can end with several different codes
  // depending on which callback noticed the flag.
  if (op.aborted) {
    op.result = HttpResult::ConnectionError;
    op.error = op.refusal.empty() ? "Request aborted" : op.refusal;
    return;
  }
  switch (code) {
    case CURLE_OK:
      // For curl any complete answer is a success, so HTTP errors are told apart here: 304 counts
      // as Success, 404 as ProtocolError.
      if (op.response_code >= 400) {
        op.result = HttpResult::ProtocolError;
        op.error = ReasonText(op);
      } else {
        op.result = HttpResult::Success;
      }
      return;
    // curl gives this code when the announced length is over the limit; a body that outgrows the
    // limit while arriving comes through the too_large case below.
    case CURLE_FILESIZE_EXCEEDED:
      op.result = HttpResult::DataProcessingError;
      op.error = TooLargeText(op.request.max_body_bytes);
      return;
    case CURLE_WRITE_ERROR:
      if (op.too_large) {
        op.result = HttpResult::DataProcessingError;
        op.error = TooLargeText(op.request.max_body_bytes);
        return;
      }
      if (op.handler_refused) {
        op.result = HttpResult::DataProcessingError;
        op.error = "Download handler refused the data";
        return;
      }
      break;
    case CURLE_OPERATION_TIMEDOUT:
      op.result = HttpResult::ConnectionError;
      op.error = "Request timeout";
      // curl uses one code for both limits, so the time since the last byte decides. With a stall
      // limit of 10 s, silence for 12 s reads as a stall, while a byte 3 s ago means the overall
      // time ran out.
      if (op.request.stall_seconds > 0 && std::chrono::steady_clock::now() - op.last_data >=
                                              std::chrono::seconds(StallSeconds(op.request))) {
        op.error =
            "Request stalled: no data for " + std::to_string(StallSeconds(op.request)) + " s";
      }
      return;
    case CURLE_COULDNT_CONNECT:
      op.result = HttpResult::ConnectionError;
      op.error = "Cannot connect to destination host";
      return;
    case CURLE_COULDNT_RESOLVE_HOST:
      op.result = HttpResult::ConnectionError;
      op.error = "Cannot resolve destination host";
      return;
    default:
      break;
  }
  op.result = HttpResult::ConnectionError;
  op.error = curl_easy_strerror(code);
}

void Complete(const std::shared_ptr<CurlOperation>& op, CURLcode code) {
  Classify(*op, code);
  op->finished = true;
  // The handler sees the end of its content before anyone looks at the result.
  if (op->result == HttpResult::Success) {
    CatchAndLog([&] { op->request.download_handler->CompleteContent(); });
  }
  // Moved out first, so the callback runs at most once and what it captured is released when this
  // function returns, even if the caller keeps the operation.
  auto done = std::move(op->done);
  if (done) CatchAndLog([&] { done(*op); });
}

// Limits the transfer and its redirects to the schemes; false for a list the stack refuses.
bool RestrictSchemes(CURL* easy, const std::vector<std::string>& schemes) {
  std::string list;
  for (const std::string& scheme : schemes) {
    // The entries are joined with commas, so one holding a comma would count as two: "http,file"
    // would admit file as well.
    if (scheme.empty() || scheme.find(',') != std::string::npos) return false;
    if (!list.empty()) list += ',';
    list += Lower(scheme);
  }
#if LIBCURL_VERSION_NUM >= 0x075500
  return curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, list.c_str()) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, list.c_str()) == CURLE_OK;
#else
  // Older curl versions take a bit mask instead of names. Only http and https are mapped, and any
  // other scheme makes the whole list fail.
  long mask = 0;
  for (const std::string& scheme : schemes) {
    const std::string name = Lower(scheme);
    if (name == "http") {
      mask |= CURLPROTO_HTTP;
    } else if (name == "https") {
      mask |= CURLPROTO_HTTPS;
    } else {
      return false;
    }
  }
  return curl_easy_setopt(easy, CURLOPT_PROTOCOLS, mask) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, mask) == CURLE_OK;
#endif
}

void GlobalInit() {
  // curl's global setup belongs to the process, so all clients share this one flag.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace http_client_detail

struct CurlHttpClient::Impl {
  CURLM* multi = nullptr;
  // Turned off by the destructor: a completion may destroy the client from inside Poll.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // Keyed by easy handle because curl's completion messages name the transfer that way. The shared
  // pointer keeps an operation alive when the caller drops its own.
  std::map<CURL*, std::shared_ptr<http_client_detail::CurlOperation>> running;
  int phase_callback = 0;

  // Takes a running transfer off the multi handle and completes it (unknown handles are
  // ignored). The completion may destroy the client: nothing of it is touched after.
  void Finish(CURL* easy, CURLcode code) {
    auto found = running.find(easy);
    if (found == running.end()) return;
    // A copy, not a reference: erasing the entry could otherwise destroy the operation before it
    // is completed.
    auto op = found->second;
    curl_multi_remove_handle(multi, easy);
    running.erase(found);
    op->in_flight.reset();
    http_client_detail::Complete(op, code);
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
  http_client_detail::GlobalInit();
  impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  *impl_->alive = false;
  // The callback captures this client's bare pointer, so it must be gone before the client is.
  if (impl_->phase_callback != 0) Engine::RemovePhaseCallback(impl_->phase_callback);
  std::vector<std::shared_ptr<http_client_detail::CurlOperation>> orphans;
  for (auto& [easy, op] : impl_->running) {
    curl_multi_remove_handle(impl_->multi, easy);
    op->in_flight.reset();
    op->aborted = true;
    op->refusal = "Request aborted: the HTTP client was destroyed";
    orphans.push_back(op);
  }
  impl_->running.clear();
  curl_multi_cleanup(impl_->multi);
  if (orphans.empty()) return;
  // Ended on the frame loop like every completion, so the callers' clean-up runs.
  task::FrameScheduler::Post(FramePhase::Initialization, [orphans = std::move(orphans)] {
    // Classify sees the aborted flag first, so the text in refusal is reported rather than this
    // code. Each operation still owns its easy handle, which Classify queries.
    for (const auto& op : orphans) http_client_detail::Complete(op, CURLE_ABORTED_BY_CALLBACK);
  });
}

// Starts a transfer and returns at once. A refused request is registered like any other with
// aborted already set, so the caller learns of it through the callback in a Poll and not through
// the return value.
std::shared_ptr<HttpOperation> CurlHttpClient::Send(HttpRequest request,
                                                    std::function<void(HttpOperation&)> done) {
  using http_client_detail::CurlOperation;
  auto op = std::make_shared<CurlOperation>();
  op->request = std::move(request);
  op->done = std::move(done);
  // The callbacks and progress methods use the handler without a null test, so there must always
  // be one.
  if (!op->request.download_handler)
    op->request.download_handler = std::make_shared<DownloadHandlerBuffer>();

  CURL* easy = curl_easy_init();
  op->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, op->request.url.c_str());
  // Keeps curl from using signals for its time-outs, which does not mix with a program that runs
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, op->request.follow_redirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  if (op->request.max_body_bytes != 0) {
    // Refuses an announced length at once; the write callback checks what actually arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(op->request.max_body_bytes));
  }
  // The address the checks above this read is the one sent: a URL they could not read (user
  // info, a backslash, an encoded host) goes nowhere, and no redirect may bring user info.
  curl_easy_setopt(easy, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
  if (!ReadLink(op->request.url)) {
    const std::string scheme = LinkScheme(op->request.url);
    const auto& allowed = op->request.allowed_schemes;
    const bool schemeAllowed =
        allowed.empty() ||
        std::any_of(allowed.begin(), allowed.end(), [&scheme](const std::string& name) {
          return http_client_detail::Lower(name) == scheme;
        });
    op->refusal =
        schemeAllowed ? "URL refused: no plain scheme://host address" : "Unsupported protocol";
    op->aborted = true;
  }
  if (!op->request.allowed_schemes.empty() &&
      !http_client_detail::RestrictSchemes(easy, op->request.allowed_schemes)) {
    // Never run with the defaults in place of a list that could not be applied.
    op->refusal = "Unsupported protocol";
    op->aborted = true;
  }
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE,
                   static_cast<long>(std::max<std::size_t>(op->request.receive_buffer_size, 1024)));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &http_client_detail::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, op.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &http_client_detail::OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, op.get());
  // Despite the name, this 0 is what switches progress calls on; without it OnProgress would not
  // run.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &http_client_detail::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, op.get());
  if (op->request.timeout_seconds > 0) {
    // At least 1 ms: curl reads 0 as "no timeout".
    double ms = std::clamp(op->request.timeout_seconds * 1000.0, 1.0, 365.0 * 24 * 3600 * 1000);
    // Rounded up, so 2.0004 s becomes 2001 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(ms)));
  }
  if (op->request.stall_seconds > 0) {
    // Less than a byte a second for that long: nothing arrives.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, http_client_detail::StallSeconds(op->request));
  }
  const std::string& method = op->request.method;
  if (method == "POST" || method == "PUT" || !op->request.body.empty()) {
    // Every request with a body goes through curl's POST path; for PUT and the like the method
    // word is replaced further down.
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, op->request.body.data());
    // The size is given explicitly because the body may contain zero bytes, at which curl would
    // otherwise stop measuring.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(op->request.body.size()));
  }
  if (method == "HEAD") {
    // Tells curl not to wait for a body. Changing only the method word to HEAD would leave it
    // expecting one.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method != "GET" && method != "POST") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  // No "Expect: 100-continue" round trip before a body.
  op->header_list = curl_slist_append(op->header_list, "Expect:");
  for (const auto& [name, value] : op->request.headers) {
    // curl copies the string, so the temporary may go away at once.
    op->header_list = curl_slist_append(op->header_list, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, op->header_list);

  curl_multi_add_handle(impl_->multi, easy);
  op->in_flight.emplace();
  impl_->running[easy] = op;
  return op;
}

void CurlHttpClient::Poll() {
  // Copied to the stack because impl_ itself is gone once a completion has destroyed the client.
  std::shared_ptr<bool> alive = impl_->alive;
  // Aborted transfers leave the multi handle and complete in this poll, one at a time: those
  // still running when a completion destroys the client are ended by its destructor.
  std::vector<CURL*> aborted;
  // Collected first, since Finish erases from this map and a completion may add to it by calling
  // Send.
  for (auto& [easy, op] : impl_->running) {
    if (op->aborted) aborted.push_back(easy);
  }
  for (CURL* easy : aborted) {
    impl_->Finish(easy, CURLE_ABORTED_BY_CALLBACK);
    if (!*alive) return;
  }
  int still_running = 0;
  curl_multi_perform(impl_->multi, &still_running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Both values are read before Finish runs, because the message is no longer valid once its
    // handle leaves the multi handle.
    impl_->Finish(message->easy_handle, message->data.result);
    if (!*alive) return;
  }
}

// Includes aborted and refused transfers that still wait for a Poll to complete them.
int CurlHttpClient::ActiveTransfers() const {
  return static_cast<int>(impl_->running.size());
}

void CurlHttpClient::AttachToFrameLoop() {
  // A second call changes nothing, so the client is polled once per frame however often it is
  // attached.
  if (impl_->phase_callback != 0) return;
  impl_->phase_callback = Engine::AddPhaseCallback(FramePhase::Initialization, [this] { Poll(); });
}

// Fills an empty slot with a client that polls itself, and later calls share it. A client already
// in the slot is returned as it is, without being attached to the frame loop here.
std::shared_ptr<IHttpClient> ClientOrFrameLoopCurl(std::shared_ptr<IHttpClient>& slot) {
  if (!slot) {
    auto curl = std::make_shared<CurlHttpClient>();
    curl->AttachToFrameLoop();
    slot = std::move(curl);
  }
  return slot;
}

}  // namespace eng
