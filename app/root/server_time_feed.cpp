#include "app/root/server_time_feed.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "appcore/services/manager_time.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "framework/services/kvx_server_time_manager.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::App {

namespace server_time_feed_detail {

using Client::Network::IAppStatePort;

// Whether a server stamp has arrived in this run (until then the app core's clock runs from the
// device's).
bool& StampSeen() {
  static bool seen = false;
  static const bool registered = rt::StaticReset::Register([] { seen = false; });
  (void)registered;
  return seen;
}

// The framework's clock keeps local time, as the device's clock reads it.
rt::DateTime LocalOf(const rt::DateTime& utc) {
  return rt::DateTime(utc.Ticks(), rt::DateTimeKind::Utc).ToLocalTime();
}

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
    StampSeen() = true;
    if (KVX::KVXServerTimeManager* clock = KVX::KVXServerTimeManager::instance().Get()) {
      clock->SetServerTime(LocalOf(utc));
    }
  }
  eng::Color SendColor() override { return inner_->SendColor(); }

 private:
  std::shared_ptr<IAppStatePort> inner_;
};

}  // namespace server_time_feed_detail

void InstallServerTimeFeed() {
  using server_time_feed_detail::ServerTimeFeedingAppState;
  // A clock made after the stamps (the dice app's, composed when its game opens) starts from the
  // app core's server time rather than asking a time service of its own.
  KVX::KVXServerTimeManager::SetKnownServerTime([]() -> std::optional<rt::DateTime> {
    if (!server_time_feed_detail::StampSeen()) return std::nullopt;
    return server_time_feed_detail::LocalOf(Game::Manager_Time::Instance().GetCurrentTime());
  });
  std::shared_ptr<Client::Network::IAppStatePort> current =
      Client::Network::NetworkPorts::AppState();
  if (!current || std::dynamic_pointer_cast<ServerTimeFeedingAppState>(current)) return;
  Client::Network::NetworkPorts::SetAppState(
      std::make_shared<ServerTimeFeedingAppState>(std::move(current)));
}

}  // namespace Corvel::App
