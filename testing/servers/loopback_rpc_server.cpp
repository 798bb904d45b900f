#include "testing/servers/loopback_rpc_server.h"

#include <grpcpp/alarm.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace loopback_rpc_server_detail {

enum class Stage { Requested, Reading, Delaying, Finishing };

struct CallState {
  grpc::GenericServerContext context;
  grpc::GenericServerAsyncReaderWriter stream{&context};
  grpc::ByteBuffer request;
  grpc::Alarm alarm;
  RpcReply reply;
  Stage stage = Stage::Requested;
  bool finished = false;
};

std::vector<uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
  std::vector<uint8_t> bytes;
  std::vector<grpc::Slice> slices;
  if (!buffer.Dump(&slices).ok()) return bytes;
  for (const auto& slice : slices) bytes.insert(bytes.end(), slice.begin(), slice.end());
  return bytes;
}

}  // namespace loopback_rpc_server_detail

std::string RpcRequest::Header(const std::string& key) const {
  for (const auto& [name, value] : metadata) {
    if (name == key) return value;
  }
  return "";
}

struct LoopbackRpcServer::Impl {
  using CallState = loopback_rpc_server_detail::CallState;
  using Stage = loopback_rpc_server_detail::Stage;

  grpc::AsyncGenericService service;
  std::unique_ptr<grpc::ServerCompletionQueue> queue;
  std::unique_ptr<grpc::Server> server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::map<std::string, Handler> handlers;
  Handler default_handler = [](const RpcRequest&) {
    return RpcReply{
        static_cast<int>(eng::RpcStatusCode::Unimplemented), "no handler", {}, 0, false};
  };
  std::vector<RpcRequest> requests;
  // Handlers started and not yet returned (counted with the request, under mutex).
  std::size_t handlers_running = 0;

  // Owned here so calls that never finish are freed after the queue is drained.
  std::list<std::unique_ptr<CallState>> calls;

  // Set, under request_mutex, before the server shuts down: from then on no call is requested,
  // so none is ever requested on a queue that has been shut down.
  std::mutex request_mutex;
  bool stopping = false;

  // The queue is shut down by the serving thread itself, when this alarm fires: a call's next
  // step (its read, its answer, its delay) is only ever started there, and starting one on a
  // queue already shut down is a fault in grpc, so the thread must know when it has been.
  grpc::Alarm stop_alarm;
  bool queue_shut_down = false;  // serving thread only

  void RequestNext() {
    std::lock_guard lock(request_mutex);
    if (stopping) return;
    calls.push_back(std::make_unique<CallState>());
    auto* call = calls.back().get();
    service.RequestCall(&call->context, &call->stream, queue.get(), queue.get(), call);
  }

  void Finish(CallState* call) {
    call->stage = Stage::Finishing;
    // Left unanswered: the call is freed with the others once the queue is drained.
    if (queue_shut_down) return;
    if (call->reply.status_code == 0) {
      grpc::Slice slice(call->reply.body.data(), call->reply.body.size());
      grpc::ByteBuffer buffer(&slice, 1);
      call->stream.WriteAndFinish(buffer, grpc::WriteOptions(), grpc::Status::OK, call);
    } else {
      call->stream.Finish(
          grpc::Status(static_cast<grpc::StatusCode>(call->reply.status_code), call->reply.message),
          call);
    }
  }

  void Answer(CallState* call) {
    RpcRequest request;
    request.method = call->context.method();
    for (const auto& [key, value] : call->context.client_metadata()) {
      std::string name(key.data(), key.size());
      if (name.rfind("grpc-", 0) == 0 || name == "user-agent") continue;
      request.metadata.emplace_back(std::move(name), std::string(value.data(), value.size()));
    }
    request.body = loopback_rpc_server_detail::ToBytes(call->request);
    Handler handler;
    {
      std::lock_guard lock(mutex);
      requests.push_back(request);
      ++handlers_running;
      auto found = handlers.find(request.method);
      handler = found != handlers.end() ? found->second : default_handler;
    }
    try {
      call->reply = handler(request);
    } catch (const std::exception& failure) {
      call->reply =
          RpcReply{static_cast<int>(eng::RpcStatusCode::Internal), failure.what(), {}, 0, false};
    }
    {
      std::lock_guard lock(mutex);
      --handlers_running;
    }
    if (call->reply.never_answer) return;
    if (call->reply.delay_ms > 0 && !queue_shut_down) {
      call->stage = Stage::Delaying;
      call->alarm.Set(
          queue.get(),
          std::chrono::system_clock::now() + std::chrono::milliseconds(call->reply.delay_ms), call);
      return;
    }
    Finish(call);
  }

  void Run() {
    void* tag;
    bool ok;
    while (queue->Next(&tag, &ok)) {
      if (tag == &stop_alarm) {
        queue_shut_down = true;
        queue->Shutdown();
        continue;
      }
      auto* call = static_cast<CallState*>(tag);
      switch (call->stage) {
        case Stage::Requested:
          if (!ok || queue_shut_down) break;  // shutting down
          RequestNext();
          call->stage = Stage::Reading;
          call->stream.Read(&call->request, call);
          break;
        case Stage::Reading:
          if (!ok) {
            call->finished = true;
            break;
          }
          Answer(call);
          break;
        case Stage::Delaying:
          if (ok) {
            Finish(call);
          } else {
            call->finished = true;
          }
          break;
        case Stage::Finishing:
          call->finished = true;
          break;
      }
      calls.remove_if([](const auto& owned) { return owned->finished; });
    }
  }
};

LoopbackRpcServer::LoopbackRpcServer() : impl_(std::make_unique<Impl>()) {
  grpc::ServerBuilder builder;
  builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &impl_->port);
  builder.RegisterAsyncGenericService(&impl_->service);
  impl_->queue = builder.AddCompletionQueue();
  impl_->server = builder.BuildAndStart();
  if (!impl_->server || impl_->port == 0)
    throw std::runtime_error("loopback gRPC server failed to start");
  impl_->RequestNext();
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

LoopbackRpcServer::~LoopbackRpcServer() {
  {
    std::lock_guard lock(impl_->request_mutex);
    impl_->stopping = true;
  }
  impl_->server->Shutdown(std::chrono::system_clock::now());
  impl_->stop_alarm.Set(impl_->queue.get(), std::chrono::system_clock::now(), &impl_->stop_alarm);
  impl_->thread.join();
}

int LoopbackRpcServer::Port() const {
  return impl_->port;
}

std::string LoopbackRpcServer::Target() const {
  return "127.0.0.1:" + std::to_string(impl_->port);
}

void LoopbackRpcServer::Handle(const std::string& method, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers[method] = std::move(handler);
}

void LoopbackRpcServer::SetDefaultHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->default_handler = std::move(handler);
}

std::vector<RpcRequest> LoopbackRpcServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::size_t LoopbackRpcServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

std::size_t LoopbackRpcServer::HandlersRunning() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->handlers_running;
}

}  // namespace testing_support
