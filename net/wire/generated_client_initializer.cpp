#include "net/wire/generated_client_initializer.h"

#include "engine/runtime/static_reset.h"
#include "net/protocol/account_service.h"
#include "net/protocol/cash_service.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/shop_service.h"

namespace generated_client_initializer_detail {

template <class Interface, class Client>
const void* FactoryOf() {
  static const Corvel::Wire::ClientFactory<Interface> factory =
      [](Corvel::Wire::ClientOptions options, const eng::MessagePackSerializerOptions& serializer) {
        return std::shared_ptr<Interface>(std::make_shared<Client>(std::move(options), serializer));
      };
  return &factory;
}

struct State {
  bool isRegistered = false;
  std::shared_ptr<GeneratedClientFactoryProvider> provider =
      std::make_shared<GeneratedClientFactoryProvider>();
};

State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

// The chain's providers plus `provider` at the end; a default that is not a chain is dropped.
template <class Provider, class Chain>
std::shared_ptr<const Chain> Appended(const std::shared_ptr<const Provider>& current,
                                      std::shared_ptr<const Provider> provider) {
  std::vector<std::shared_ptr<const Provider>> providers;
  if (const auto* chain = dynamic_cast<const Chain*>(current.get())) providers = chain->Providers();
  providers.push_back(std::move(provider));
  return std::make_shared<const Chain>(std::move(providers));
}

}  // namespace generated_client_initializer_detail

const void* GeneratedClientFactoryProvider::TryGetFactory(std::type_index service) const {
  namespace detail = generated_client_initializer_detail;
  namespace S = Corvel::Shared;
  if (service == typeid(S::IAccountService))
    return detail::FactoryOf<S::IAccountService, S::AccountServiceClient>();
  if (service == typeid(S::ICashService))
    return detail::FactoryOf<S::ICashService, S::CashServiceClient>();
  if (service == typeid(S::ILobbyService))
    return detail::FactoryOf<S::ILobbyService, S::LobbyServiceClient>();
  if (service == typeid(S::IReplayService))
    return detail::FactoryOf<S::IReplayService, S::ReplayServiceClient>();
  if (service == typeid(S::IShopService))
    return detail::FactoryOf<S::IShopService, S::ShopServiceClient>();
  return nullptr;
}

const void* GeneratedClientFactoryProvider::TryGetFactory(std::type_index, std::type_index) const {
  return nullptr;
}

std::shared_ptr<const Corvel::Wire::IClientFactoryProvider>
GeneratedClientInitializer::ClientFactoryProvider() {
  return generated_client_initializer_detail::Current().provider;
}

std::shared_ptr<const Corvel::Wire::IStreamingHubClientFactoryProvider>
GeneratedClientInitializer::HubFactoryProvider() {
  return generated_client_initializer_detail::Current().provider;
}

void GeneratedClientInitializer::Register() {
  (void)TryRegisterProviderFactory();
}

bool GeneratedClientInitializer::TryRegisterProviderFactory() {
  namespace detail = generated_client_initializer_detail;
  using Corvel::Wire::ClientFactoryProviders;
  auto& state = detail::Current();
  if (state.isRegistered) return false;
  state.isRegistered = true;
  ClientFactoryProviders::SetDefault(detail::Appended<Corvel::Wire::IClientFactoryProvider,
                                                      Corvel::Wire::ClientFactoryProviderChain>(
      ClientFactoryProviders::Default(), state.provider));
  ClientFactoryProviders::SetHubDefault(
      detail::Appended<Corvel::Wire::IStreamingHubClientFactoryProvider,
                       Corvel::Wire::StreamingHubClientFactoryProviderChain>(
          ClientFactoryProviders::HubDefault(), state.provider));
  return true;
}
