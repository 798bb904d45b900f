// One unary call to the loopback game server through the wrapper (its pipeline, both
// filters and the shop client, polled by the frame loop), beside the same call made raw
// through grpc++'s generic stub in the same run.
#include <benchmark/benchmark.h>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/net/grpc_channel.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/shop_products.h"
#include "net/wire/generated_client_initializer.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/call_safety.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

namespace N = Corvel::Client::Network;
namespace S = Corvel::Shared;

// The reply every server in these runs gives. The two times name one moment, 10:00 UTC being 02:00
// PST, eight hours behind.
std::vector<uint8_t> Offers() {
  S::special_product_list list;
  list.nextMidnightRemainSec = 120;
  list.serverTimeUTC = rt::DateTime(2026, 12, 30, 10, 0, 0);
  list.serverTimePST = rt::DateTime(2026, 12, 30, 2, 0, 0);
  return eng::MessagePackSerializer::Serialize(list);
}

// A server of its own for each benchmark run. The offers are serialized once, as the handler is
// registered, and the lambda keeps the bytes, so no timed call pays for building them. Status 0 is
// gRPC's OK.
struct Loopback {
  Loopback() {
    server.Handle("/IShopService/GetSpecialProductList",
                  [body = Offers()](const testing_support::RpcRequest&) {
                    return testing_support::RpcReply{0, "", body};
                  });
  }
  testing_support::LoopbackRpcServer server;
};

// Points the wrapper at the loopback server. UseSSL is false because the server is reached in
// plain text; port stays 0 until the benchmark sets it.
struct Environment final : N::INetworkEnvironment {
  int32_t port = 0;
  std::string GameServerAddr() override { return "127.0.0.1"; }
  int32_t GameServerPort() override { return port; }
  bool UseSSL() override { return false; }
  std::string GatewayDataUrl() override { return ""; }
};

void BM_WrapperCall(benchmark::State& state) {
  Loopback loopback;
  // The repetitions run this function again in the same process, so it starts and ends with a
  // reset engine world.
  eng::Engine::ResetWorld();
  auto environment = std::make_shared<Environment>();
  // The port is known only once the server exists, and it has to be in place before Connect.
  environment->port = loopback.server.Port();
  N::Settings_Network::SetEnvironment(environment);
  GeneratedClientInitializer::Register();
  N::CallSafety::MarkSafeToRepeat("IShopService/GetSpecialProductList");
  auto* wrapper = N::Wrapper_Magic_Onion_Service::Instance();
  wrapper->Connect();
  auto shop = wrapper->GetShopService();
  for (auto _ : state) {
    // One request is in flight at a time. The 1/60 is only the step handed to Tick: nothing here
    // sleeps between ticks, so the loop spins and the result isn't rounded up to whole frames.
    auto task = N::Wrapper_Magic_Onion_Service::Request<S::special_product_list>(
        [shop] { return shop->GetSpecialProductList(); }, nullptr, N::Block_IndicatorType::Default,
        "GetSpecialProductList");
    while (!task.IsCompleted()) eng::Engine::Tick(1.0 / 60.0);
    if (!task.GetResult()) state.SkipWithError("the call failed");
  }
  // The environment names a port whose server ends with this function, so it is withdrawn before
  // the return.
  N::Settings_Network::SetEnvironment(nullptr);
  eng::Engine::ResetWorld();
}
// Wall time is what counts here, as this thread's CPU time would leave out any waiting for the
// reply. Only the aggregates of the five repetitions are printed.
BENCHMARK(BM_WrapperCall)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The engine's channel alone, polled by the frame loop: what the wrapper adds is the
// difference between this and BM_WrapperCall.
void BM_EngineChannelCall(benchmark::State& state) {
  Loopback loopback;
  eng::Engine::ResetWorld();
  eng::GrpcChannel channel(eng::GrpcChannelOptions{loopback.server.Target(), true, ""});
  channel.AttachToFrameLoop();
  // MessagePack's nil, one byte, as the request body.
  const std::vector<uint8_t> nil = {0xC0};
  for (auto _ : state) {
    // The callback writes to this local by reference, so the iteration must not end before it has
    // run.
    bool done = false;
    channel.InvokeUnary("/IShopService/GetSpecialProductList", nil, {},
                        [&](eng::RpcResult) { done = true; });
    while (!done) eng::Engine::Tick(1.0 / 60.0);
  }
  eng::Engine::ResetWorld();
}
BENCHMARK(BM_EngineChannelCall)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawGenericStubCall(benchmark::State& state) {
  Loopback loopback;
  auto channel = grpc::CreateChannel(loopback.server.Target(), grpc::InsecureChannelCredentials());
  grpc::GenericStub stub(channel);
  const auto body = Offers();
  grpc::CompletionQueue queue;
  for (auto _ : state) {
    // A ClientContext serves a single call, so each iteration makes a new one.
    grpc::ClientContext context;
    grpc::Slice slice(body.data(), body.size());
    grpc::ByteBuffer request(&slice, 1), response;
    auto call =
        stub.PrepareUnaryCall(&context, "/IShopService/GetSpecialProductList", request, &queue);
    call->StartCall();
    grpc::Status status;
    // With one call outstanding the tag needs no checking. The response and status must live until
    // the queue hands the tag back.
    call->Finish(&response, &status, reinterpret_cast<void*>(1));
    void* tag = nullptr;
    bool ok = false;
    // Next blocks until the call finishes, so the thread waits without polling.
    queue.Next(&tag, &ok);
    if (!status.ok()) state.SkipWithError("the call failed");
  }
  // A completion queue must be shut down and drained before it is destroyed; Next returns false
  // once it is empty.
  queue.Shutdown();
  void* tag;
  bool ok;
  while (queue.Next(&tag, &ok)) {
  }
}
BENCHMARK(BM_RawGenericStubCall)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The same raw call, its completion queue polled without blocking as a frame loop polls it:
// the floor under any call that the frame loop completes.
void BM_RawGenericStubPolledCall(benchmark::State& state) {
  Loopback loopback;
  auto channel = grpc::CreateChannel(loopback.server.Target(), grpc::InsecureChannelCredentials());
  grpc::GenericStub stub(channel);
  const auto body = Offers();
  grpc::CompletionQueue queue;
  for (auto _ : state) {
    grpc::ClientContext context;
    grpc::Slice slice(body.data(), body.size());
    grpc::ByteBuffer request(&slice, 1), response;
    auto call =
        stub.PrepareUnaryCall(&context, "/IShopService/GetSpecialProductList", request, &queue);
    call->StartCall();
    grpc::Status status;
    call->Finish(&response, &status, reinterpret_cast<void*>(1));
    void* tag = nullptr;
    bool ok = false;
    // A deadline of now makes AsyncNext return at once when nothing is ready, so this loop spins
    // until the event comes.
    while (queue.AsyncNext(&tag, &ok, std::chrono::system_clock::now()) !=
           grpc::CompletionQueue::GOT_EVENT) {
    }
    if (!status.ok()) state.SkipWithError("the call failed");
  }
  // Shut down and drained as in the blocking benchmark, for the same reason.
  queue.Shutdown();
  void* tag;
  bool ok;
  while (queue.Next(&tag, &ok)) {
  }
}
BENCHMARK(BM_RawGenericStubPolledCall)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
