// Makes the generated service clients available: one provider, appended once to the
// process-wide client-factory and hub-factory chains at load, that builds the client of each
// service interface. The system defines no streaming hub, so hub requests always fail.
#pragma once

#include <memory>
#include <typeindex>

#include "net/wire/client_factory_provider.h"
#include "net/wire/generated_formatter_resolver.h"

class GeneratedClientFactoryProvider final
    : public Corvel::Wire::IClientFactoryProvider,
      public Corvel::Wire::IStreamingHubClientFactoryProvider {
 public:
  const void* TryGetFactory(std::type_index service) const override;
  const void* TryGetFactory(std::type_index hub, std::type_index receiver) const override;
  using Corvel::Wire::IClientFactoryProvider::TryGetFactory;
};

// The factory of one service interface, or null for an interface the service does not have.
template <class T>
struct ClientFactoryCache {
  static const Corvel::Wire::ClientFactory<T>* Factory() {
    return static_cast<const Corvel::Wire::ClientFactory<T>*>(
        GeneratedClientFactoryProvider().TryGetFactory(typeid(T)));
  }
};

class GeneratedClientInitializer {
 public:
  GeneratedClientInitializer() = delete;

  static const GeneratedFormatterResolver& Resolver() {
    return GeneratedFormatterResolver::Instance();
  }
  static std::shared_ptr<const Corvel::Wire::IClientFactoryProvider> ClientFactoryProvider();
  static std::shared_ptr<const Corvel::Wire::IStreamingHubClientFactoryProvider>
  HubFactoryProvider();

  // Runs once at load, just before the first scene.
  static void Register();
  // True when this call registered the provider; false when it had been registered before.
  static bool TryRegisterProviderFactory();
};
