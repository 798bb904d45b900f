// An HTTP server on 127.0.0.1 with an ephemeral port for tests: routes by method and path
// to handlers, can answer late, stream large bodies without holding them and fail on
// purpose, and records every request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct HttpServerRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The request target as sent: the path with its query.
  std::string target;

  // The value of a header (names compared ignoring case), or "".
  std::string Header(const std::string& name) const;
};

struct HttpServerReply {
  int status = 200;
  std::string content_type = "application/octet-stream";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  int delay_ms = 0;
  // When set, the body is `stream_length` bytes produced piece by piece: fill(offset, out)
  // writes the bytes starting at `offset` into `out`.
  uint64_t stream_length = 0;
  std::function<void(uint64_t offset, std::span<uint8_t> out)> stream_fill;
  // With stream_fill: after this many bytes of the body the server sends nothing more and
  // holds the connection open until the client leaves or the server stops.
  uint64_t stall_after = UINT64_MAX;
  // With stream_fill: the body goes chunked, with no length announced, and stream_length
  // is not used: it runs on until the client leaves or the server stops.
  bool endless_chunked = false;
  // With stream_fill (and a length): the body goes one byte at a time, trickle_ms apart: a
  // server that never stalls and yet takes as long as it likes.
  int trickle_ms = 0;
  // Nothing at all is sent, not even the status line: the connection is taken and held until
  // the server stops (a server that accepts and never answers).
  bool silent = false;
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpServerReply(const HttpServerRequest&)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>".
  std::string BaseUrl() const;
  // Handlers run on the server's threads; unknown routes answer 404.
  void Handle(const std::string& method, const std::string& path, Handler handler);
  std::vector<HttpServerRequest> Requests() const;
  std::size_t RequestCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
