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
#include "net/settings/settings_network.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wrapper/call_safety.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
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
  std::string GetSessionKey() override { return sessionKey; }
  void Reset() override { ++resets; }
  S::GameType GetGameType() override { return gameType; }
  std::string GetDeviceId() override { return "device-0001"; }
  bool alarmsFail = false;
  void ApplyAlarms(const std::vector<S::Alarm_Ingame>&) override {
    if (alarmsFail) throw std::runtime_error("alarm list rejected");
    ++alarmsApplied;
  }
  void ApplyRedDots(const std::vector<S::RedDotInfo>&) override {}
  void ApplyResetTime(int32_t seconds) override { resetTimes.push_back(seconds); }
  void ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) override {}
};

struct FakeAppState final : N::IAppStatePort {
  int relogins = 0, restarts = 0, quits = 0;
  std::string scene = "LobbyScene";
  std::vector<std::pair<rt::DateTime, rt::DateTime>> stamps;
  std::function<void()> onRelogin, onRestart;
  void Relogin() override {
    ++relogins;
    if (onRelogin) onRelogin();
  }
  void Restart() override {
    ++restarts;
    if (onRestart) onRestart();
  }
  void ApplicationQuit() override { ++quits; }
  std::string ActiveSceneName() override { return scene; }
  void SetMidnightRemainSec(int32_t) override {}
  void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) override { stamps.emplace_back(utc, pst); }
  eng::Color SendColor() override { return eng::Color(0, 1, 0, 1); }
};

struct FakeUiKit final : N::IUiKitPort {
  std::vector<N::MessageBox> boxes;
  struct Span {
    std::string caller;
    double added = 0, removed = -1;
  };
  std::vector<Span> indicators;
  std::function<void(const N::MessageBox&)> onBox;
  eng::task::Task<void> ShowMessageBox(N::MessageBox box) override {
    boxes.push_back(box);
    if (onBox) onBox(boxes.back());
    return eng::task::Task<void>::CompletedTask();
  }
  int AddIndicator(N::IndicatorOption, std::string caller) override {
    indicators.push_back({std::move(caller), eng::Time::TimeSinceStart()});
    return static_cast<int>(indicators.size());
  }
  void RemoveIndicator(int id) override { indicators.at(id - 1).removed = eng::Time::TimeSinceStart(); }
  int Open() const {
    int open = 0;
    for (const auto& span : indicators) open += span.removed < 0;
    return open;
  }
};

struct FakePlugins final : N::IPluginsPort {
  std::vector<std::pair<std::string, std::string>> keys;
  void SetCustomKey(std::string key, std::string value) override { keys.emplace_back(key, value); }
  void LogException(const std::exception&) override {}
  std::vector<std::string> userIds;
  std::string appsflyerId = "af-77";
  std::function<void(std::string)> pendingAdvertisingId;
  int advertisingRequests = 0;
  void SetUserId(std::string id) override { userIds.push_back(std::move(id)); }
  std::string GetDeviceID() override { return appsflyerId; }
  void RequestAdvertisingId(std::function<void(std::string)> answer) override {
    ++advertisingRequests;
    pendingAdvertisingId = std::move(answer);
  }
};

struct LoopbackEnvironment final : N::INetworkEnvironment {
  std::string host = "127.0.0.1";
  int32_t port = 0;
  bool ssl = false;
  std::string GameServerAddr() override { return host; }
  int32_t GameServerPort() override { return port; }
  bool UseSSL() override { return ssl; }
  std::string GatewayDataUrl() override { return "https://gateway.invalid/connect"; }
};

struct EchoStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

inline const char* kSpecialOffers = "IShopService/GetSpecialProductList";
// A withdrawal changes money: the per-call table never marks it safe to repeat.
inline const char* kWithdraw = "ICashService/Withdraw";

inline std::vector<uint8_t> OffersBody(S::ErrorCode code = S::ErrorCode::SUCCESS, bool withTimes = true) {
  S::special_product_list list;
  list.errorCode = code;
  list.nextMidnightRemainSec = 120;
  if (withTimes) {
    list.serverTimeUTC = rt::DateTime(2026, 12, 30, 10, 0, 0);
    list.serverTimePST = rt::DateTime(2026, 12, 30, 2, 0, 0);
  } else {
    list.serverTimeUTC = rt::DateTime(2026, 12, 30, 10, 0, 0);
  }
  return eng::MessagePackSerializer::Serialize(list);
}

class WrapperFixture : public ::testing::Test {
 protected:
  WrapperFixture() : driver(0.1) {
    data = std::make_shared<FakeClientData>();
    app = std::make_shared<FakeAppState>();
    ui = std::make_shared<FakeUiKit>();
    plugins = std::make_shared<FakePlugins>();
    environment = std::make_shared<LoopbackEnvironment>();
    environment->port = server.Port();
    N::NetworkPorts::SetClientData(data);
    N::NetworkPorts::SetAppState(app);
    N::NetworkPorts::SetUiKit(ui);
    N::NetworkPorts::SetPlugins(plugins);
    N::Settings_Network::SetEnvironment(environment);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<EchoStrings>());
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    eng::Application::SetIdentifier("com.corvel.test");
    GeneratedClientInitializer::Register();
    N::CallSafety::MarkSafeToRepeat(kSpecialOffers);
  }

  N::Wrapper_Magic_Onion_Service* Connected() {
    auto* wrapper = N::Wrapper_Magic_Onion_Service::Instance();
    wrapper->Connect();
    EXPECT_TRUE(wrapper->IsValid());
    return wrapper;
  }

  // One call of the special offers (safe to repeat) or of a withdrawal (never marked).
  template <class T>
  rt::Ref<T> Call(std::function<eng::task::Task<rt::Ref<T>>()> start) {
    auto task = N::Wrapper_Magic_Onion_Service::Request<T>(std::move(start), nullptr,
                                                           N::Block_IndicatorType::Default, "GetSpecialProductList");
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }
  rt::Ref<S::special_product_list> CallOffers() {
    return Call<S::special_product_list>([] { return N::Wrapper_Magic_Onion_Service::Instance()->GetShopService()->GetSpecialProductList(); });
  }
  rt::Ref<S::Result_Withdrawal> CallWithdraw() {
    return Call<S::Result_Withdrawal>(
        [] { return N::Wrapper_Magic_Onion_Service::Instance()->GetCashService()->Withdraw(rt::Decimal(5)); });
  }
  void Answer(const std::string& method, testing_support::RpcReply reply) {
    server.Handle("/" + method, [reply](const testing_support::RpcRequest&) { return reply; });
  }
  void Fail(const std::string& method, int status) { Answer(method, testing_support::RpcReply{status, "refused", {}}); }

  testing_support::LoopbackRpcServer server;
  testing_support::FrameDriver driver;
  std::shared_ptr<FakeClientData> data;
  std::shared_ptr<FakeAppState> app;
  std::shared_ptr<FakeUiKit> ui;
  std::shared_ptr<FakePlugins> plugins;
  std::shared_ptr<LoopbackEnvironment> environment;
};

}  // namespace wrapper_testing
