#include "net/protocol/shop_service.h"

#include "net/wire/unary_method.h"

namespace Corvel::Shared {

struct ShopServiceClient::ClientCore {
  explicit ClientCore(const eng::MessagePackSerializerOptions& serializer)
      : GetProduct_ShopList(kServiceName, "GetProduct_ShopList", serializer),
        GetSpecialProductList(kServiceName, "GetSpecialProductList", serializer) {}

  Corvel::Wire::UnaryMethod<Corvel::Wire::Nil, rt::Ref<dashboard_shop_product_list>>
      GetProduct_ShopList;
  Corvel::Wire::UnaryMethod<Corvel::Wire::Nil, rt::Ref<special_product_list>> GetSpecialProductList;
};

ShopServiceClient::ShopServiceClient(Corvel::Wire::ClientOptions options,
                                     const eng::MessagePackSerializerOptions& serializer)
    : options_(std::move(options)), core_(std::make_shared<const ClientCore>(serializer)) {}

ShopServiceClient::ShopServiceClient(Corvel::Wire::ClientOptions options,
                                     std::shared_ptr<const ClientCore> core)
    : options_(std::move(options)), core_(std::move(core)) {}

ShopServiceClient::~ShopServiceClient() = default;

std::shared_ptr<ShopServiceClient> ShopServiceClient::Clone(
    Corvel::Wire::ClientOptions options) const {
  return std::shared_ptr<ShopServiceClient>(new ShopServiceClient(std::move(options), core_));
}

eng::task::Task<rt::Ref<dashboard_shop_product_list>> ShopServiceClient::GetProduct_ShopList() {
  return core_->GetProduct_ShopList.Invoke(options_, Corvel::Wire::Nil{});
}

eng::task::Task<rt::Ref<special_product_list>> ShopServiceClient::GetSpecialProductList() {
  return core_->GetSpecialProductList.Invoke(options_, Corvel::Wire::Nil{});
}

ReplayServiceClient::ReplayServiceClient(Corvel::Wire::ClientOptions options,
                                         const eng::MessagePackSerializerOptions&)
    : options_(std::move(options)) {}

std::shared_ptr<ReplayServiceClient> ReplayServiceClient::Clone(
    Corvel::Wire::ClientOptions options) const {
  return std::make_shared<ReplayServiceClient>(std::move(options),
                                               eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::Shared
