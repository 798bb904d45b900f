// The one door through which the client sends calls to the game server: it owns the
// connection (one gRPC channel and the service clients) and runs every unary call through
// Request (indicator, log, the filter chain with its headers and retries, the data every
// answer carries, the common error codes). The failure handlers that the retry filter uses
// live here too. Request and the handlers never touch the wrapper object, so a completion
// may destroy the wrapper or replace its connection from inside.
#pragma once

#include <cstddef>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/ref.h"
#include "engine/runtime/type_name.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"
#include "net/protocol/account_service.h"
#include "net/protocol/base_response.h"
#include "net/protocol/cash_service.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/shop_service.h"
#include "net/wire/client_options.h"
#include "net/wire/rpc_exception.h"
#include "netclient/wrapper/network_ports.h"

namespace eng {
class GrpcChannel;
}

namespace Corvel::Client::Network {

enum class Block_IndicatorType : int32_t { None = 0, Default = 1, Clean = 2, Dim = 3 };

struct HandleRpcResult {
  bool NeedRetry = true;
};

// One connection: the channel and the four service clients over it.
class ServiceConnector {
 public:
  // The largest answer the game server's channel takes, in bytes.
  static constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;

  ServiceConnector();
  ~ServiceConnector();
  ServiceConnector(const ServiceConnector&) = delete;
  ServiceConnector& operator=(const ServiceConnector&) = delete;

  // Builds the channel from the network settings (when there is none) and each missing
  // client. Plain text to a host other than loopback is refused in live builds (no channel,
  // an error logged) and allowed with a warning elsewhere.
  void Connect();
  // Starts the channel's orderly shutdown without waiting; the clients' retry filters stop
  // sending. The fields stay.
  void Shutdown();
  bool IsValid() const;

  const std::shared_ptr<eng::GrpcChannel>& GetChannel() const { return _channel; }
  const std::shared_ptr<Shared::IAccountService>& GetAccountService() const {
    return _accountService;
  }
  const std::shared_ptr<Shared::ILobbyService>& GetLobbyService() const { return _lobbyService; }
  const std::shared_ptr<Shared::IShopService>& GetShopService() const { return _shopService; }
  const std::shared_ptr<Shared::ICashService>& GetCashService() const { return _cashService; }

  // The filters of one client, outermost first: headers, then retries.
  std::vector<std::shared_ptr<Corvel::Wire::IClientFilter>> GetClientFilter() const;
  // What every client of this connection is created with.
  Corvel::Wire::ClientOptions MakeClientOptions() const;

 private:
  std::shared_ptr<eng::GrpcChannel> _channel;
  std::shared_ptr<Shared::IAccountService> _accountService;
  std::shared_ptr<Shared::ILobbyService> _lobbyService;
  std::shared_ptr<Shared::IShopService> _shopService;
  std::shared_ptr<Shared::ICashService> _cashService;
  std::shared_ptr<std::atomic<bool>> closed_;
};

class Wrapper_Magic_Onion_Service final
    : public ::Util::Runtime::SingletonMono<Wrapper_Magic_Onion_Service> {
 public:
  // Connection.
  void Connect();
  bool IsValid() const;
  std::shared_ptr<eng::GrpcChannel> GetChannel() const;
  // These fail with rt::NullReferenceException without a connected client.
  std::shared_ptr<Shared::IAccountService> GetAccountService() const;
  std::shared_ptr<Shared::ILobbyService> GetLobbyService() const;
  std::shared_ptr<Shared::IShopService> GetShopService() const;
  std::shared_ptr<Shared::ICashService> GetCashService() const;
  const std::shared_ptr<ServiceConnector>& Connector() const { return _serviceConnector; }

  // Read on every call: the application's version and the client data's device identifier.
  static std::string ClientVersion();
  static std::string DeviceId();
  static std::string SessionKey() { return NetworkPorts::SessionKey(); }
  static Shared::GameType GameType() { return NetworkPorts::GameType(); }

  // Call pipeline. `request` starts the call; `preRequest` (optional) runs first.
  template <class T>
  static eng::task::Task<rt::Ref<T>> Request(std::function<eng::task::Task<rt::Ref<T>>()> request,
                                             std::function<eng::task::Task<void>()> preRequest,
                                             Block_IndicatorType block, std::string caller) {
    auto indicator = GetServiceBlock_Indicator(block);
    if (preRequest) co_await preRequest();
    BeginRequest(caller);
    rt::Ref<T> response;
    std::exception_ptr failure;
    try {
      response = co_await request();
      HandleAlrams(response.get());
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) LogRequestFailure(failure);
    co_await HandleCommonError(response.get(), rt::TypeName<T>());
    co_return response;
  }

  static std::unique_ptr<IndicatorEntry> GetServiceBlock_Indicator(Block_IndicatorType blockType);
  // Applies the data every answer carries; nothing for an empty response.
  static void HandleAlrams(const Shared::Base_Response* response);
  // Reacts to the codes 40, 110 and 130; nothing for an empty response.
  static eng::task::Task<void> HandleCommonError(const Shared::Base_Response* response,
                                                 std::string typeName);

  // Failure handlers. allowRetry: the operation is safe to repeat; when it is not, the
  // answer is never NeedRetry and no silent wait precedes the popup.
  static eng::task::Task<HandleRpcResult> HandleRpcException(Corvel::Wire::RpcException rex,
                                                             bool allowRetry = true);
  static eng::task::Task<void> HandleException(std::exception_ptr e);
  static eng::task::Task<void> NetworkCheck(std::function<void()> complete);
  static bool IsNetworkEnvironment();
  static eng::task::Task<void> ShowKickUserPopup();
  static eng::task::Task<void> ShowWrongClientVersionPopup();
  // The error message box with a message key ("error_popup_title", "error_popup_button").
  static eng::task::Task<void> ShowErrorBox(std::string messageKey);

#include "netclient/calls/per_call_methods.inc"

 protected:
  // Marks the table's reads safe to repeat (MarkSafeCalls), so that the retry filter treats a
  // call alike whichever calls ran before it.
  void AwakeInternal() override;
  void OnDestroy() override;

 private:
  static void BeginRequest(const std::string& caller);
  static void LogRequestFailure(std::exception_ptr failure);

  std::shared_ptr<ServiceConnector> _serviceConnector;
};

}  // namespace Corvel::Client::Network
