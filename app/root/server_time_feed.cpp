#include "app/root/server_time_feed.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/date_time.h"
#include "framework/services/kvx_server_time_manager.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::App {

namespace server_time_feed_detail {

using Client::Network::IAppStatePort;

class ServerTimeFeedingAppState final : public IAppStatePort {
 public:
  explicit ServerTimeFeedingAppState(std::shared_ptr<IAppStatePort> inner)
      : inner_(std::move(inner)) {}

  void Relogin() override { inner_->Relogin(); }
  void Restart() override { inner_->Restart(); }
  void ApplicationQuit() override { inner_->ApplicationQuit(); }
  std::string ActiveSceneName() override { return inner_->ActiveSceneName(); }
  void SetMidnightRemainSec(int32_t seconds) override { inner_->SetMidnightRemainSec(seconds); }
  void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) override {
    inner_->SetTimeStamp(utc, pst);
    // The framework's clock keeps local time, as the device's clock reads it.
    if (KVX::KVXServerTimeManager* clock = KVX::KVXServerTimeManager::instance().Get()) {
      clock->SetServerTime(rt::DateTime(utc.Ticks(), rt::DateTimeKind::Utc).ToLocalTime());
    }
  }
  eng::Color SendColor() override { return inner_->SendColor(); }

 private:
  std::shared_ptr<IAppStatePort> inner_;
};

}  // namespace server_time_feed_detail

void InstallServerTimeFeed() {
  using server_time_feed_detail::ServerTimeFeedingAppState;
  std::shared_ptr<Client::Network::IAppStatePort> current =
      Client::Network::NetworkPorts::AppState();
  if (!current || std::dynamic_pointer_cast<ServerTimeFeedingAppState>(current)) return;
  Client::Network::NetworkPorts::SetAppState(
      std::make_shared<ServerTimeFeedingAppState>(std::move(current)));
}

}  // namespace Corvel::App
