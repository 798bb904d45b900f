// The shop and replay services and their generated clients. Each client method sends one
// unary call ("IShopService/GetSpecialProductList") and yields the decoded response record,
// or null when the server answered nil. A call that fails below the response (a gRPC status
// other than OK) fails its task with Corvel::Wire::RpcException; a body that does not decode
// fails it with eng::MessagePackException.
#pragma once

#include <memory>

#include "engine/net/message_pack_resolver.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shop_products.h"
#include "net/wire/client_options.h"

namespace Corvel::Shared {

class IShopService {
 public:
  static constexpr const char* kServiceName = "IShopService";
  virtual ~IShopService() = default;
  virtual eng::task::Task<rt::Ref<dashboard_shop_product_list>> GetProduct_ShopList() = 0;
  virtual eng::task::Task<rt::Ref<special_product_list>> GetSpecialProductList() = 0;
};

// Declares no operations: replay data comes through the lobby service.
class IReplayService {
 public:
  static constexpr const char* kServiceName = "IReplayService";
  virtual ~IReplayService() = default;
};

class ShopServiceClient final : public IShopService {
 public:
  // One method descriptor per operation, in the interface's order; built once per client
  // and shared by its clones.
  struct ClientCore;

  ShopServiceClient(Corvel::Wire::ClientOptions options,
                    const eng::MessagePackSerializerOptions& serializer);
  ~ShopServiceClient() override;

  // A client with other options that shares this one's descriptors.
  std::shared_ptr<ShopServiceClient> Clone(Corvel::Wire::ClientOptions options) const;
  const Corvel::Wire::ClientOptions& Options() const { return options_; }
  const std::shared_ptr<const ClientCore>& Core() const { return core_; }

  eng::task::Task<rt::Ref<dashboard_shop_product_list>> GetProduct_ShopList() override;
  eng::task::Task<rt::Ref<special_product_list>> GetSpecialProductList() override;

 private:
  ShopServiceClient(Corvel::Wire::ClientOptions options, std::shared_ptr<const ClientCore> core);

  Corvel::Wire::ClientOptions options_;
  std::shared_ptr<const ClientCore> core_;
};

class ReplayServiceClient final : public IReplayService {
 public:
  ReplayServiceClient(Corvel::Wire::ClientOptions options,
                      const eng::MessagePackSerializerOptions& serializer);

  std::shared_ptr<ReplayServiceClient> Clone(Corvel::Wire::ClientOptions options) const;
  const Corvel::Wire::ClientOptions& Options() const { return options_; }

 private:
  Corvel::Wire::ClientOptions options_;
};

}  // namespace Corvel::Shared
