// The facade layer: what the plug-in provider creates by type and hands out. A facade holds
// one implementation object and forwards every call to it; its routine forms wait for the
// implementation's routine. Each facade (in the plug-in headers) creates its implementation
// in its constructor. A facade may be dropped while a task or routine of it is under way:
// the implementation is held until that ends. Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "services/plugins/plugin_impl.h"

namespace Plugins {

class BasePlugin : public virtual IPlugin {
 public:
  void SetImpl(std::shared_ptr<Impl::PluginImpl> impl) { impl_ = std::move(impl); }
  const std::shared_ptr<Impl::PluginImpl>& impl() const { return impl_; }

  // Each call holds the implementation until it returns (and a task or routine until it
  // ends): a caller may drop the facade from inside an answer.
  bool IsSupported() override { return Keep()->IsSupported(); }
  bool IsInitialized() override { return Keep()->IsInitialized(); }
  void Initialize(ResultCallback callback) override { Keep()->Initialize(std::move(callback)); }
  eng::task::Task<ResultPtr> InitializeAsync() override {
    auto keep = Keep();
    return Hold(keep, keep->InitializeAsync());
  }
  eng::task::Task<void> InitializeCoroutine(ResultCallback callback) override {
    auto keep = Keep();
    return Hold(keep, keep->InitializeCoroutine(std::move(callback)));
  }
  void Register(PluginArgs args) override { Keep()->Register(std::move(args)); }
  eng::task::Task<ResultPtr> CommandAsync(std::string command) override {
    auto keep = Keep();
    return Hold(keep, keep->CommandAsync(std::move(command)));
  }

 protected:
  // The implementation seen as one of its further interfaces.
  std::shared_ptr<Impl::PluginImpl> Keep() const { return impl_; }
  // The held implementation seen as one of its further interfaces.
  template <class I>
  static I& As(const std::shared_ptr<Impl::PluginImpl>& keep) {
    return dynamic_cast<I&>(*keep);
  }
  template <class T>
  static eng::task::Task<T> Hold(std::shared_ptr<Impl::PluginImpl> keep, eng::task::Task<T> inner) {
    (void)keep;  // held until the inner task ends
    if constexpr (std::is_void_v<T>) {
      co_await inner;
    } else {
      co_return co_await inner;
    }
  }

 private:
  std::shared_ptr<Impl::PluginImpl> impl_;
};

class BaseLoginPlugin : public BasePlugin, public virtual ILoginPlugin {
 public:
  bool IsSupportLogin() override { return As<ILoginPlugin>(Keep()).IsSupportLogin(); }
  bool IsLoggedIn() override { return As<ILoginPlugin>(Keep()).IsLoggedIn(); }
  std::shared_ptr<ILoginUser> LoginUser() override { return As<ILoginPlugin>(Keep()).LoginUser(); }
  void Login(ResultCallback callback) override {
    As<ILoginPlugin>(Keep()).Login(std::move(callback));
  }
  eng::task::Task<ResultPtr> LoginAsync() override {
    auto keep = Keep();
    return Hold(keep, As<ILoginPlugin>(keep).LoginAsync());
  }
  eng::task::Task<void> LoginCoroutine(ResultCallback callback) override {
    auto keep = Keep();
    return Hold(keep, As<ILoginPlugin>(keep).LoginCoroutine(std::move(callback)));
  }
  void Logout(ResultCallback callback) override {
    As<ILoginPlugin>(Keep()).Logout(std::move(callback));
  }
  eng::task::Task<ResultPtr> LogoutAsync() override {
    auto keep = Keep();
    return Hold(keep, As<ILoginPlugin>(keep).LogoutAsync());
  }
  eng::task::Task<void> LogoutCoroutine(ResultCallback callback) override {
    auto keep = Keep();
    return Hold(keep, As<ILoginPlugin>(keep).LogoutCoroutine(std::move(callback)));
  }
  void Update() override { As<ILoginPlugin>(Keep()).Update(); }
};

}  // namespace Plugins
