// The call table's rows, and the methods whose bodies are their own: the random nickname and
// the deprecated sign-in.
#include <optional>

#include "engine/core/log.h"
#include "net/wire/rpc_exception.h"
#include "netclient/calls/per_call_send.h"
#include "netclient/wrapper/call_safety.h"

namespace Corvel::Client::Network {

namespace {

// CALLS_ROW pastes a row's service word onto CALLS_SERVICE_ and lets adjacent literals join, so
// ILobbyService, a slash and CollectAll become the one path "ILobbyService/CollectAll".
#define CALLS_SERVICE_Account "IAccountService"
#define CALLS_SERVICE_Cash "ICashService"
#define CALLS_SERVICE_Shop "IShopService"
#define CALLS_SERVICE_Lobby "ILobbyService"
#define CALLS_ROW(Method, Service, Operation, Indicator, Flags)                                    \
  Wrapper_Magic_Onion_Service::CallRow{#Method, CALLS_SERVICE_##Service "/" #Operation, Indicator, \
                                       Flags},

using W = Wrapper_Magic_Onion_Service;
using Ind = Block_IndicatorType;
constexpr uint8_t kOnce = W::kOnce;
constexpr uint8_t kRepeat = W::kRepeat;
constexpr uint8_t kSignIn = W::kSignIn;

// Row() indexes this array by CallId, so the rows must stand in the order of the enumerators. A
// row has no call's arguments at hand, so Caller(...) becomes the kCallerIndicator marker here.
constexpr W::CallRow kRows[] = {
#define Caller(parameter) W::kCallerIndicator
#define CALL(Method, Service, Operation, Response, Indicator, Flags, Params, Sent) \
  CALLS_ROW(Method, Service, Operation, Indicator, Flags)
#define OWN(Method, Service, Operation, Indicator, Flags) \
  CALLS_ROW(Method, Service, Operation, Indicator, Flags)
#include "netclient/calls/per_call_table.def"
#undef CALL
#undef OWN
#undef Caller
};

#undef CALLS_ROW
#undef CALLS_SERVICE_Account
#undef CALLS_SERVICE_Cash
#undef CALLS_SERVICE_Shop
#undef CALLS_SERVICE_Lobby

// The nickname call, holding a handle to the wrapper, never the wrapper: the wrapper may go
// while the call waits.
eng::task::Task<std::string> RandomNickName(calls_detail::WrapperRef self) {
  // A handler cannot co_await, so failures are carried out of the try block and handled below,
  // after the indicator's scope has closed.
  std::optional<Corvel::Wire::RpcException> rex;
  std::exception_ptr other;
  std::string name;
  {
    IndicatorEntry indicator(IndicatorOption::Clean, "GetRandomNickName");
    try {
      auto client = calls_detail::ServiceAccount(self);
      // A nil answer ends up as the empty string, the same as an empty name.
      const rt::NStr text = co_await client->GetRandomNickName();
      name = text.Value();
    } catch (const Corvel::Wire::RpcException& e) {
      rex = e;
    } catch (...) {
      other = std::current_exception();
    }
  }
  if (rex) {
    (void)co_await W::HandleRpcException(*rex);
    co_return std::string();
  }
  if (other) {
    co_await W::HandleException(other);
    co_return std::string();
  }
  co_return name;
}

}  // namespace

std::span<const W::CallRow> Wrapper_Magic_Onion_Service::CallTable() {
  return kRows;
}

const W::CallRow& Wrapper_Magic_Onion_Service::Row(CallId id) {
  // There is no range check: the id must be one of the table's own.
  return kRows[static_cast<std::size_t>(id)];
}

void Wrapper_Magic_Onion_Service::MarkSafeCalls() {
  for (const CallRow& row : kRows) {
    // Marks go by path, not by method name, so a raw call through a service client is covered as
    // well.
    if (row.SafeToRepeat()) CallSafety::MarkSafeToRepeat(std::string(row.path));
  }
}

rt::Ref<Shared::DeviceInfo> Wrapper_Magic_Onion_Service::DeviceInfo() {
  auto data = NetworkPorts::ClientData();
  return data ? data->GetDeviceInfo() : rt::New<Shared::DeviceInfo>();
}

std::string Wrapper_Magic_Onion_Service::AttributionFor(uint8_t flags) {
  // Only rows flagged kSignIn ask the plug-ins; CALLS_DEFINE runs this at the call, before the
  // push-token step.
  if ((flags & kSignIn) == 0) return std::string();
  auto plugins = NetworkPorts::Plugins();
  return plugins ? plugins->GetLastAppOpenAttribution() : std::string();
}

eng::task::Task<void> calls_detail::PushTokenStep() {
  auto plugins = NetworkPorts::Plugins();
  // Without a plug-ins port the step counts as done, and the request follows with no token made.
  return plugins ? plugins->CreatePushToken() : eng::task::CompletedTask();
}

eng::task::Task<std::string> Wrapper_Magic_Onion_Service::GetRandomNickName() {
  return RandomNickName(calls_detail::WrapperRef(this));
}

eng::task::Task<rt::Ref<Shared::Response_Login>> Wrapper_Magic_Onion_Service::SignIn(bool) {
  // This is no coroutine, so it throws at the call itself and no task is ever returned.
  throw rt::NotImplementedException("Deprecated");
}

}  // namespace Corvel::Client::Network
