#include "engine/net/grpc_channel.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <list>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/net_activity.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng {
namespace grpc_channel_detail {

struct Call {
  grpc::ClientContext context;
  grpc::ByteBuffer response;
  grpc::Status status;
  std::unique_ptr<grpc::GenericClientAsyncResponseReader> reader;
  std::function<void(RpcResult)> done;
  // Until the call is delivered or its channel goes away.
  NetActivity::Ticket in_flight;
};

std::vector<uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
  std::vector<uint8_t> bytes;
  std::vector<grpc::Slice> slices;
  if (!buffer.Dump(&slices).ok()) return bytes;
  bytes.reserve(buffer.Length());
  for (const auto& slice : slices) bytes.insert(bytes.end(), slice.begin(), slice.end());
  return bytes;
}

}  // namespace grpc_channel_detail

struct GrpcChannel::Impl {
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<grpc::GenericStub> stub;
  grpc::CompletionQueue queue;
  std::list<std::unique_ptr<grpc_channel_detail::Call>> calls;
  // Taken from the front one at a time, so those a callback leaves behind stay here.
  std::deque<std::pair<std::function<void(RpcResult)>, RpcResult>> refused;
  bool shut_down = false;
  std::size_t sent = 0;
  int phase_callback = 0;
  // Turned off by the destructor: a callback may destroy the channel from inside Poll.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  void Deliver(grpc_channel_detail::Call* call, bool ok) {
    RpcResult result;
    if (!ok) {
      result.status = {static_cast<int>(RpcStatusCode::Cancelled), "call was not completed"};
    } else {
      result.status = {static_cast<int>(call->status.error_code()), call->status.error_message()};
      if (call->status.ok()) result.body = grpc_channel_detail::ToBytes(call->response);
    }
    auto done = std::move(call->done);
    calls.remove_if([call](const auto& owned) { return owned.get() == call; });
    CatchAndLog([&] { done(std::move(result)); });
  }
};

GrpcChannel::GrpcChannel(GrpcChannelOptions options) : impl_(std::make_unique<Impl>()) {
  std::shared_ptr<grpc::ChannelCredentials> credentials;
  if (options.insecure) {
    credentials = grpc::InsecureChannelCredentials();
  } else {
    grpc::SslCredentialsOptions ssl;
    ssl.pem_root_certs = options.root_certificates;
    credentials = grpc::SslCredentials(ssl);
  }
  grpc::ChannelArguments arguments;
  arguments.SetMaxReceiveMessageSize(static_cast<int>(
      std::min<std::size_t>(options.max_answer_bytes, std::numeric_limits<int>::max())));
  impl_->channel = grpc::CreateCustomChannel(options.target, credentials, arguments);
  impl_->stub = std::make_unique<grpc::GenericStub>(impl_->channel);
}

GrpcChannel::~GrpcChannel() {
  *impl_->alive = false;
  if (impl_->phase_callback != 0) Engine::RemovePhaseCallback(impl_->phase_callback);
  for (auto& call : impl_->calls) call->context.TryCancel();
  impl_->queue.Shutdown();
  void* tag;
  bool ok;
  // Drain so grpc releases every call before the queue goes away.
  while (impl_->queue.Next(&tag, &ok)) {
  }
  // Every call not yet delivered ends Cancelled on the frame loop, as on a real channel
  // going away, so the callers' clean-up runs; refused calls keep their own answer.
  std::vector<std::pair<std::function<void(RpcResult)>, RpcResult>> orphans;
  for (auto& call : impl_->calls) {
    if (!call->done) continue;
    orphans.emplace_back(std::move(call->done),
                         RpcResult{{static_cast<int>(RpcStatusCode::Cancelled),
                                    "call cancelled: the channel was destroyed"},
                                   {}});
  }
  for (auto& refused : impl_->refused) orphans.push_back(std::move(refused));
  if (orphans.empty()) return;
  task::FrameScheduler::Post(FramePhase::Initialization, [orphans = std::move(orphans)]() mutable {
    // Each callback owns its part only: one may destroy whatever it likes meanwhile.
    for (auto& [done, result] : orphans) CatchAndLog([&] { done(std::move(result)); });
  });
}

void GrpcChannel::InvokeUnary(const std::string& method, std::vector<uint8_t> request,
                              const RpcCallOptions& options, std::function<void(RpcResult)> done) {
  if (impl_->shut_down) {
    // Delivered on the next poll, like every other completion.
    RpcResult refused{{static_cast<int>(RpcStatusCode::Unavailable), "channel is shut down"}, {}};
    impl_->refused.emplace_back(std::move(done), std::move(refused));
    return;
  }
  auto call = std::make_unique<grpc_channel_detail::Call>();
  call->done = std::move(done);
  for (const auto& [key, value] : options.metadata) call->context.AddMetadata(key, value);
  if (options.timeout_seconds > 0) {
    // A year is "for ever" and keeps the conversion to microseconds in range.
    double seconds = std::min(options.timeout_seconds, 365.0 * 24 * 3600);
    call->context.set_deadline(std::chrono::system_clock::now() +
                               std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
  }
  grpc::Slice slice(request.data(), request.size());
  grpc::ByteBuffer buffer(&slice, 1);
  auto* raw = call.get();
  impl_->calls.push_back(std::move(call));
  ++impl_->sent;
  raw->reader = impl_->stub->PrepareUnaryCall(&raw->context, method, buffer, &impl_->queue);
  raw->reader->StartCall();
  raw->reader->Finish(&raw->response, &raw->status, raw);
}

void GrpcChannel::Poll() {
  std::shared_ptr<bool> alive = impl_->alive;
  // Those refused during this poll wait for the next one.
  for (auto count = impl_->refused.size(); count > 0; --count) {
    auto [done, result] = std::move(impl_->refused.front());
    impl_->refused.pop_front();
    CatchAndLog([&] { done(std::move(result)); });
    // The rest were handed to the frame loop by the destructor.
    if (!*alive) return;
  }
  for (;;) {
    void* tag = nullptr;
    bool ok = false;
    // A deadline in the past polls without waiting; "now" would be rounded up to the next
    // millisecond and block the frame for up to that long on every poll.
    auto state = impl_->queue.AsyncNext(&tag, &ok, gpr_inf_past(GPR_CLOCK_MONOTONIC));
    if (state != grpc::CompletionQueue::GOT_EVENT) return;
    impl_->Deliver(static_cast<grpc_channel_detail::Call*>(tag), ok);
    if (!*alive) return;
  }
}

void GrpcChannel::Shutdown() {
  impl_->shut_down = true;
  for (auto& call : impl_->calls) call->context.TryCancel();
}

int GrpcChannel::PendingCalls() const {
  return static_cast<int>(impl_->calls.size() + impl_->refused.size());
}

std::size_t GrpcChannel::CallsSent() const {
  return impl_->sent;
}

void GrpcChannel::AttachToFrameLoop() {
  if (impl_->phase_callback != 0) return;
  impl_->phase_callback = Engine::AddPhaseCallback(FramePhase::Initialization, [this] { Poll(); });
}

}  // namespace eng
