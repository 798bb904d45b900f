#include "net/wire/client_factory_provider.h"

#include <string>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Wire {
namespace client_factory_provider_detail {

// The framework's initial defaults: single providers that build nothing.
class EmptyProvider final : public IClientFactoryProvider {
 public:
  const void* TryGetFactory(std::type_index) const override { return nullptr; }
  using IClientFactoryProvider::TryGetFactory;
};

class EmptyHubProvider final : public IStreamingHubClientFactoryProvider {
 public:
  const void* TryGetFactory(std::type_index, std::type_index) const override { return nullptr; }
};

struct Defaults {
  std::shared_ptr<const IClientFactoryProvider> clients = std::make_shared<EmptyProvider>();
  std::shared_ptr<const IStreamingHubClientFactoryProvider> hubs =
      std::make_shared<EmptyHubProvider>();
};

Defaults& Current() {
  static Defaults defaults;
  static const bool registered = rt::StaticReset::Register([] { defaults = Defaults{}; });
  (void)registered;
  return defaults;
}

}  // namespace client_factory_provider_detail

const void* ClientFactoryProviderChain::TryGetFactory(std::type_index service) const {
  for (const auto& provider : providers_) {
    if (const void* factory = provider->TryGetFactory(service)) return factory;
  }
  return nullptr;
}

const void* StreamingHubClientFactoryProviderChain::TryGetFactory(std::type_index hub,
                                                                  std::type_index receiver) const {
  for (const auto& provider : providers_) {
    if (const void* factory = provider->TryGetFactory(hub, receiver)) return factory;
  }
  return nullptr;
}

std::shared_ptr<const IClientFactoryProvider> ClientFactoryProviders::Default() {
  return client_factory_provider_detail::Current().clients;
}

void ClientFactoryProviders::SetDefault(std::shared_ptr<const IClientFactoryProvider> provider) {
  client_factory_provider_detail::Current().clients = std::move(provider);
}

std::shared_ptr<const IStreamingHubClientFactoryProvider> ClientFactoryProviders::HubDefault() {
  return client_factory_provider_detail::Current().hubs;
}

void ClientFactoryProviders::SetHubDefault(
    std::shared_ptr<const IStreamingHubClientFactoryProvider> provider) {
  client_factory_provider_detail::Current().hubs = std::move(provider);
}

void ThrowNoClientFactory(const char* interface_name) {
  throw rt::InvalidOperationException(std::string("No client factory is registered for ") +
                                      interface_name);
}

}  // namespace Corvel::Wire
