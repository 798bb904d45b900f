// The definitions' side of the call table: the generic path every table method takes and the
// macro that writes a method's body from its row. Included only by the call definitions.
#pragma once

#include <type_traits>

#include "engine/core/object.h"
#include "engine/runtime/exception.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Client::Network::calls_detail {

using Wrapper = Wrapper_Magic_Onion_Service;
using WrapperRef = eng::ObjPtr<Wrapper>;

// The wrapper a request operation was made by, when it runs; it may have gone meanwhile.
inline Wrapper& Alive(const WrapperRef& self) {
  Wrapper* wrapper = self.Get();
  if (!wrapper)
    throw rt::NullReferenceException("The network wrapper is gone; the call was not sent.");
  return *wrapper;
}

// The service clients of the wrapper's current connection; each fails without one.
inline std::shared_ptr<Shared::IAccountService> ServiceAccount(const WrapperRef& self) {
  return Alive(self).GetAccountService();
}
inline std::shared_ptr<Shared::ICashService> ServiceCash(const WrapperRef& self) {
  return Alive(self).GetCashService();
}
inline std::shared_ptr<Shared::IShopService> ServiceShop(const WrapperRef& self) {
  return Alive(self).GetShopService();
}
inline std::shared_ptr<Shared::ILobbyService> ServiceLobby(const WrapperRef& self) {
  return Alive(self).GetLobbyService();
}

eng::task::Task<void> PushTokenStep();

}  // namespace Corvel::Client::Network::calls_detail

namespace Corvel::Client::Network {

template <class T>
eng::task::Task<rt::Ref<T>> Wrapper_Magic_Onion_Service::Send(
    CallId id, std::function<eng::task::Task<rt::Ref<T>>()> operation, Block_IndicatorType block) {
  const CallRow& row = Row(id);
  std::function<eng::task::Task<void>()> preStep;
  if (row.PushTokenStep()) preStep = &calls_detail::PushTokenStep;
  return Request<T>(std::move(operation), std::move(preStep), block, std::string(row.method));
}

}  // namespace Corvel::Client::Network

// One method's body. The request operation is the capture record: it holds every argument as
// passed and a handle to the wrapper (never the wrapper itself), and reads the service client
// of the current connection when Request runs it.
#define CALLS_DEFINE(Method, Svc, Operation, Response, Indicator, Flags, Params, Sent)      \
  eng::task::Task<rt::Ref<Shared::Response>> Wrapper_Magic_Onion_Service::Method Params {   \
    [[maybe_unused]] const std::string attribution = AttributionFor(Flags);                 \
    const calls_detail::WrapperRef self(this);                                              \
    return Send<Shared::Response>(                                                          \
        CallId::Method, [=]() { return calls_detail::Service##Svc(self)->Operation Sent; }, \
        Indicator);                                                                         \
  }
