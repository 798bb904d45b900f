// A connected wrapper over the loopback game server, with the neighbours' ports filled by
// recording fakes and the frame loop on a fake clock (0.1 s steps).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/shop_products.h"
#include "net/wire/generated_client_initializer.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/call_safety.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_rpc_server.h"

namespace wrapper_testing {

namespace N = Corvel::Client::Network;
namespace S = Corvel::Shared;

struct FakeClientData final : N::IClientDataPort {
  std::string sessionKey;
  S::GameType gameType = S::GameType::SOLITAIRE;
  int resets = 0;
  int alarmsApplied = 0;
  std::vector<int32_t> resetTimes;
  std::string GetSessionKey() override;
  void Reset() override;
  S::GameType GetGameType() override;
  std::string GetDeviceId() override;
  bool alarmsFail = false;
  void ApplyAlarms(const std::vector<S::Alarm_Ingame>&) override;
  void ApplyRedDots(const std::vector<S::RedDotInfo>&) override;
  void ApplyResetTime(int32_t seconds) override;
  void ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) override;
};

struct FakeAppState final : N::IAppStatePort {
  int relogins = 0, restarts = 0, quits = 0;
  std::string scene = "LobbyScene";
  std::vector<std::pair<rt::DateTime, rt::DateTime>> stamps;
  std::function<void()> onRelogin, onRestart;
  void Relogin() override;
  void Restart() override;
  void ApplicationQuit() override;
  std::string ActiveSceneName() override;
  void SetMidnightRemainSec(int32_t) override;
  void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) override;
  eng::Color SendColor() override;
};

struct FakeUiKit final : N::IUiKitPort {
  std::vector<N::MessageBox> boxes;
  struct Span {
    std::string caller;
    double added = 0, removed = -1;
  };
  std::vector<Span> indicators;
  std::function<void(const N::MessageBox&)> onBox;
  eng::task::Task<void> ShowMessageBox(N::MessageBox box) override;
  int AddIndicator(N::IndicatorOption, std::string caller) override;
  void RemoveIndicator(int id) override;
  int Open() const;
};

struct FakePlugins final : N::IPluginsPort {
  std::vector<std::pair<std::string, std::string>> keys;
  void SetCustomKey(std::string key, std::string value) override;
  void LogException(const std::exception&) override;
  std::vector<std::string> userIds;
  std::string appsflyerId = "af-77";
  std::function<void(std::string)> pendingAdvertisingId;
  int advertisingRequests = 0;
  void SetUserId(std::string id) override;
  std::string GetDeviceID() override;
  void RequestAdvertisingId(std::function<void(std::string)> answer) override;
};

struct LoopbackEnvironment final : N::INetworkEnvironment {
  std::string host = "127.0.0.1";
  int32_t port = 0;
  bool ssl = false;
  std::string GameServerAddr() override;
  int32_t GameServerPort() override;
  bool UseSSL() override;
  std::string GatewayDataUrl() override;
};

struct EchoStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

inline const char* kSpecialOffers = "IShopService/GetSpecialProductList";
// A withdrawal changes money: the per-call table never marks it safe to repeat.
inline const char* kWithdraw = "ICashService/Withdraw";

// Hands the wrapper its four ports and a loopback environment on the server's port, reachable
// over the local network, with the generated client's records registered; returns the
// environment.
std::shared_ptr<LoopbackEnvironment> InstallLoopback(std::shared_ptr<N::IClientDataPort> data,
                                                     std::shared_ptr<N::IAppStatePort> app,
                                                     std::shared_ptr<N::IUiKitPort> ui,
                                                     std::shared_ptr<N::IPluginsPort> plugins,
                                                     int port);

// No call of the connected wrapper's game-server channel in flight (sent and its answer not
// yet delivered); true without a channel.
bool NoCallInFlight();
// The calls the connected wrapper's game-server channel has sent since it was made (0 without
// one): the loopback server has seen them all once its request count reaches this.
std::size_t CallsSent();

std::vector<uint8_t> OffersBody(S::ErrorCode code = S::ErrorCode::SUCCESS, bool withTimes = true);

class WrapperFixture : public ::testing::Test {
 protected:
  WrapperFixture();
  ~WrapperFixture() override;

  N::Wrapper_Magic_Onion_Service* Connected();

  // One call of the special offers (safe to repeat) or of a withdrawal (never marked).
  template <class T>
  rt::Ref<T> Call(std::function<eng::task::Task<rt::Ref<T>>()> start) {
    auto task = N::Wrapper_Magic_Onion_Service::Request<T>(
        std::move(start), nullptr, N::Block_IndicatorType::Default, "GetSpecialProductList");
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }
  rt::Ref<S::special_product_list> CallOffers();
  rt::Ref<S::Result_Withdrawal> CallWithdraw();
  void Answer(const std::string& method, testing_support::RpcReply reply);
  void Fail(const std::string& method, int status);

  testing_support::LoopbackRpcServer server;
  testing_support::FrameDriver driver;
  std::shared_ptr<FakeClientData> data;
  std::shared_ptr<FakeAppState> app;
  std::shared_ptr<FakeUiKit> ui;
  std::shared_ptr<FakePlugins> plugins;
  std::shared_ptr<LoopbackEnvironment> environment;
};

}  // namespace wrapper_testing
