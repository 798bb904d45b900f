// How service clients are created: providers answer "a factory for interface T, or none";
// a chain asks its providers in order. The process-wide defaults start as providers that
// build nothing (not chains); the client registration at load replaces them with chains.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/net/message_pack_resolver.h"
#include "net/wire/client_options.h"

namespace Corvel::Wire {

template <class T>
using ClientFactory =
    std::function<std::shared_ptr<T>(ClientOptions, const eng::MessagePackSerializerOptions&)>;

class IClientFactoryProvider {
 public:
  virtual ~IClientFactoryProvider() = default;
  // A ClientFactory<T> of the asked interface, or nullptr.
  virtual const void* TryGetFactory(std::type_index service) const = 0;

  template <class T>
  bool TryGetFactory(ClientFactory<T>& factory) const {
    const void* found = TryGetFactory(typeid(T));
    factory = found ? *static_cast<const ClientFactory<T>*>(found) : ClientFactory<T>{};
    return found != nullptr;
  }
};

// Streaming hubs: the service defines none, but the role exists in the provider chain.
class IStreamingHubClientFactoryProvider {
 public:
  virtual ~IStreamingHubClientFactoryProvider() = default;
  virtual const void* TryGetFactory(std::type_index hub, std::type_index receiver) const = 0;
};

class ClientFactoryProviderChain final : public IClientFactoryProvider {
 public:
  explicit ClientFactoryProviderChain(
      std::vector<std::shared_ptr<const IClientFactoryProvider>> providers)
      : providers_(std::move(providers)) {}
  const std::vector<std::shared_ptr<const IClientFactoryProvider>>& Providers() const {
    return providers_;
  }
  const void* TryGetFactory(std::type_index service) const override;
  using IClientFactoryProvider::TryGetFactory;

 private:
  std::vector<std::shared_ptr<const IClientFactoryProvider>> providers_;
};

class StreamingHubClientFactoryProviderChain final : public IStreamingHubClientFactoryProvider {
 public:
  explicit StreamingHubClientFactoryProviderChain(
      std::vector<std::shared_ptr<const IStreamingHubClientFactoryProvider>> providers)
      : providers_(std::move(providers)) {}
  const std::vector<std::shared_ptr<const IStreamingHubClientFactoryProvider>>& Providers() const {
    return providers_;
  }
  const void* TryGetFactory(std::type_index hub, std::type_index receiver) const override;

 private:
  std::vector<std::shared_ptr<const IStreamingHubClientFactoryProvider>> providers_;
};

// The process-wide defaults (reset between tests).
class ClientFactoryProviders {
 public:
  static std::shared_ptr<const IClientFactoryProvider> Default();
  static void SetDefault(std::shared_ptr<const IClientFactoryProvider> provider);
  static std::shared_ptr<const IStreamingHubClientFactoryProvider> HubDefault();
  static void SetHubDefault(std::shared_ptr<const IStreamingHubClientFactoryProvider> provider);
};

[[noreturn]] void ThrowNoClientFactory(const char* interface_name);

// A new client of interface T from the default provider; fails with
// rt::InvalidOperationException when no provider knows T.
template <class T>
std::shared_ptr<T> CreateClient(ClientOptions options,
                                const eng::MessagePackSerializerOptions& serializer) {
  ClientFactory<T> factory;
  if (!ClientFactoryProviders::Default()->TryGetFactory<T>(factory)) {
    ThrowNoClientFactory(typeid(T).name());
  }
  return factory(std::move(options), serializer);
}

}  // namespace Corvel::Wire
