#include "testing/servers/loopback_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace loopback_http_server_detail {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace loopback_http_server_detail

std::string HttpServerRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (loopback_http_server_detail::SameIgnoringCase(key, name)) return value;
  }
  return "";
}

struct LoopbackHttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler> handlers;
  std::vector<HttpServerRequest> requests;
  std::atomic<bool> stopping{false};

  void Serve(const httplib::Request& raw, httplib::Response& response) {
    HttpServerRequest request{raw.method, raw.path, {}, raw.body, raw.target};
    for (const auto& [key, value] : raw.headers) request.headers.emplace_back(key, value);
    Handler handler;
    {
      std::lock_guard lock(mutex);
      requests.push_back(request);
      auto found = handlers.find({raw.method, raw.path});
      if (found != handlers.end()) handler = found->second;
    }
    if (!handler) {
      response.status = 404;
      response.set_content("not found", "text/plain");
      return;
    }
    HttpServerReply reply;
    try {
      reply = handler(request);
    } catch (const std::exception& failure) {
      reply.status = 500;
      reply.body = failure.what();
    }
    if (reply.silent) {
      while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return;
    }
    if (reply.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delay_ms));
    response.status = reply.status;
    for (const auto& [key, value] : reply.headers) response.set_header(key, value);
    if (reply.stream_fill && reply.endless_chunked) {
      auto fill = reply.stream_fill;
      response.set_chunked_content_provider(
          reply.content_type, [this, fill](size_t offset, httplib::DataSink& sink) {
            if (stopping) return false;
            std::vector<uint8_t> chunk(64 * 1024);
            fill(offset, chunk);
            return sink.write(reinterpret_cast<const char*>(chunk.data()), chunk.size());
          });
    } else if (reply.stream_fill) {
      auto fill = reply.stream_fill;
      const uint64_t stall_after = reply.stall_after;
      const int trickle_ms = reply.trickle_ms;
      response.set_content_provider(
          reply.stream_length, reply.content_type,
          [this, fill, stall_after, trickle_ms](size_t offset, size_t length,
                                                httplib::DataSink& sink) {
            if (trickle_ms > 0 && offset < stall_after) {
              std::vector<uint8_t> one(1);
              fill(offset, one);
              if (!sink.write(reinterpret_cast<const char*>(one.data()), 1)) return false;
              const auto next =
                  std::chrono::steady_clock::now() + std::chrono::milliseconds(trickle_ms);
              while (!stopping && sink.is_writable() && std::chrono::steady_clock::now() < next)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
              return !stopping;
            }
            if (offset >= stall_after) {
              // Nothing more: wait for the client to go or the server to stop.
              while (!stopping && sink.is_writable())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
              return false;
            }
            const uint64_t allowed = std::min<uint64_t>(length, stall_after - offset);
            std::vector<uint8_t> chunk(std::min<uint64_t>(allowed, 64 * 1024));
            fill(offset, chunk);
            return sink.write(reinterpret_cast<const char*>(chunk.data()), chunk.size());
          });
    } else {
      response.set_content(reply.body, reply.content_type);
    }
  }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
  auto route = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->Serve(request, response);
  };
  impl_->server.Get(".*", route);
  impl_->server.Post(".*", route);
  impl_->server.Put(".*", route);
  impl_->server.Delete(".*", route);
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("loopback HTTP server failed to bind");
  impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
  impl_->stopping = true;
  impl_->server.stop();
  impl_->thread.join();
}

int LoopbackHttpServer::Port() const {
  return impl_->port;
}

std::string LoopbackHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void LoopbackHttpServer::Handle(const std::string& method, const std::string& path,
                                Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers[{method, path}] = std::move(handler);
}

std::vector<HttpServerRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

}  // namespace testing_support
