// A connected wrapper over the loopback game server for the per-call methods: the neighbours'
// ports are recording fakes (the indicator's option, the push-token step, the attribution
// text, the device information), the frame loop runs on a fake clock in 0.1 s steps, and each
// request's body is read back as text, independently of the client's codec.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tasks/frame_waits.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "testing/servers/message_pack_text.h"

namespace calls_testing {

namespace N = Corvel::Client::Network;
namespace S = Corvel::Shared;
using W = N::Wrapper_Magic_Onion_Service;

// A request body as compact text (testing/servers/message_pack_text.h).

inline std::string Render(const std::vector<uint8_t>& body) { return testing_support::RenderMessagePack(body); }

struct CallsClientData final : N::IClientDataPort {
  std::string deviceId = "dev-1";
  std::function<std::string()> pushToken;
  int deviceInfos = 0;
  std::string GetSessionKey() override { return "key-1"; }
  void Reset() override {}
  S::GameType GetGameType() override { return S::GameType::SOLITAIRE; }
  std::string GetDeviceId() override { return deviceId; }
  // The record carries only what the tests look for: the push token held when it is built.
  rt::Ref<S::DeviceInfo> GetDeviceInfo() override {
    ++deviceInfos;
    auto info = rt::New<S::DeviceInfo>();
    info->pushToken = pushToken ? pushToken() : std::string();
    return info;
  }
  void ApplyAlarms(const std::vector<S::Alarm_Ingame>&) override {}
  void ApplyRedDots(const std::vector<S::RedDotInfo>&) override {}
  void ApplyResetTime(int32_t) override {}
  void ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) override {}
};

struct CallsAppState final : N::IAppStatePort {
  int relogins = 0, restarts = 0, quits = 0;
  void Relogin() override { ++relogins; }
  void Restart() override { ++restarts; }
  void ApplicationQuit() override { ++quits; }
  std::string ActiveSceneName() override { return "LobbyScene"; }
  void SetMidnightRemainSec(int32_t) override {}
  void SetTimeStamp(const rt::DateTime&, const rt::DateTime&) override {}
  eng::Color SendColor() override { return eng::Color(1, 1, 1, 1); }
};

struct CallsUiKit final : N::IUiKitPort {
  struct Entry {
    N::IndicatorOption option;
    std::string caller;
    bool removed = false;
  };
  std::vector<Entry> indicators;
  std::vector<N::MessageBox> boxes;
  eng::task::Task<void> ShowMessageBox(N::MessageBox box) override {
    boxes.push_back(std::move(box));
    return eng::task::CompletedTask();
  }
  int AddIndicator(N::IndicatorOption option, std::string caller) override {
    indicators.push_back({option, std::move(caller)});
    return static_cast<int>(indicators.size());
  }
  void RemoveIndicator(int id) override { indicators.at(id - 1).removed = true; }
};

// The plug-ins: the push-token step takes `pushDelay` seconds of game time and then holds
// `nextToken`, unless a token is held already; `attribution` is the last app-open text.
struct CallsPlugins final : N::IPluginsPort {
  std::vector<std::pair<std::string, std::string>> keys;
  std::string token;
  std::string nextToken = "push-1";
  double pushDelay = 0;
  bool pushFails = false;
  int pushSteps = 0;
  std::string attribution = "attr-1";
  std::function<void()> onPushStep;
  void SetCustomKey(std::string key, std::string value) override { keys.emplace_back(key, value); }
  void LogException(const std::exception&) override {}
  void SetUserId(std::string) override {}
  std::string GetDeviceID() override { return "af-1"; }
  void RequestAdvertisingId(std::function<void(std::string)>) override {}
  eng::task::Task<void> CreatePushToken() override {
    ++pushSteps;
    if (onPushStep) onPushStep();
    return Step(this);
  }
  std::string GetPushToken() override { return token; }
  std::string GetLastAppOpenAttribution() override { return attribution; }
  std::string LastRequestKey() const {
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
      if (it->first == "request") return it->second;
    }
    return {};
  }

 private:
  static eng::task::Task<void> Step(CallsPlugins* self) {
    if (!self->token.empty()) co_return;
    if (self->pushDelay > 0) co_await eng::task::Delay(self->pushDelay);
    if (self->pushFails) throw std::runtime_error("push service unavailable");
    self->token = self->nextToken;
  }
};

class CallsFixture : public ::testing::Test {
 protected:
  CallsFixture() : driver(0.1) {
    data = std::make_shared<CallsClientData>();
    app = std::make_shared<CallsAppState>();
    ui = std::make_shared<CallsUiKit>();
    plugins = std::make_shared<CallsPlugins>();
    data->pushToken = [plugins = plugins] { return plugins->token; };
    environment = std::make_shared<wrapper_testing::LoopbackEnvironment>();
    environment->port = server.Port();
    N::NetworkPorts::SetClientData(data);
    N::NetworkPorts::SetAppState(app);
    N::NetworkPorts::SetUiKit(ui);
    N::NetworkPorts::SetPlugins(plugins);
    N::Settings_Network::SetEnvironment(environment);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<wrapper_testing::EchoStrings>());
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();
    // Unless a test says otherwise, every operation is answered with nil.
    server.SetDefaultHandler([](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = {0xC0};
      return reply;
    });
  }

  W* Connected() {
    auto* wrapper = W::Instance();
    wrapper->Connect();
    EXPECT_TRUE(wrapper->IsValid());
    return wrapper;
  }

  // Runs the frame loop until the task has ended; its result (or failure) then.
  template <class T>
  T Await(eng::task::Task<T> task) {
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }

  void Answer(const std::string& path, std::vector<uint8_t> body) {
    server.Handle("/" + path, [body](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = body;
      return reply;
    });
  }
  void Fail(const std::string& path, int status) {
    server.Handle("/" + path, [status](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{status, "refused", {}};
    });
  }

  testing_support::LoopbackRpcServer server;
  testing_support::FrameDriver driver;
  std::shared_ptr<CallsClientData> data;
  std::shared_ptr<CallsAppState> app;
  std::shared_ptr<CallsUiKit> ui;
  std::shared_ptr<CallsPlugins> plugins;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment;
};

}  // namespace calls_testing
