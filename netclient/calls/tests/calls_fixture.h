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
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/servers/message_pack_text.h"

namespace calls_testing {

namespace N = Corvel::Client::Network;
namespace S = Corvel::Shared;
using W = N::Wrapper_Magic_Onion_Service;

// A request body as compact text (testing/servers/message_pack_text.h).

std::string Render(const std::vector<uint8_t>& body);

struct CallsClientData final : N::IClientDataPort {
  std::string deviceId = "dev-1";
  std::function<std::string()> pushToken;
  int deviceInfos = 0;
  std::string GetSessionKey() override;
  void Reset() override;
  S::GameType GetGameType() override;
  std::string GetDeviceId() override;
  // The record carries only what the tests look for: the push token held when it is built.
  rt::Ref<S::DeviceInfo> GetDeviceInfo() override;
  void ApplyAlarms(const std::vector<S::Alarm_Ingame>&) override;
  void ApplyRedDots(const std::vector<S::RedDotInfo>&) override;
  void ApplyResetTime(int32_t) override;
  void ApplyServerSetting(const rt::Ref<S::Values_Server_Setting>&) override;
};

struct CallsAppState final : N::IAppStatePort {
  int relogins = 0, restarts = 0, quits = 0;
  void Relogin() override;
  void Restart() override;
  void ApplicationQuit() override;
  std::string ActiveSceneName() override;
  void SetMidnightRemainSec(int32_t) override;
  void SetTimeStamp(const rt::DateTime&, const rt::DateTime&) override;
  eng::Color SendColor() override;
};

struct CallsUiKit final : N::IUiKitPort {
  struct Entry {
    N::IndicatorOption option;
    std::string caller;
    bool removed = false;
  };
  std::vector<Entry> indicators;
  std::vector<N::MessageBox> boxes;
  eng::task::Task<void> ShowMessageBox(N::MessageBox box) override;
  int AddIndicator(N::IndicatorOption option, std::string caller) override;
  void RemoveIndicator(int id) override;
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
  void SetCustomKey(std::string key, std::string value) override;
  void LogException(const std::exception&) override;
  void SetUserId(std::string) override;
  std::string GetDeviceID() override;
  void RequestAdvertisingId(std::function<void(std::string)>) override;
  eng::task::Task<void> CreatePushToken() override;
  std::string GetPushToken() override;
  std::string GetLastAppOpenAttribution() override;
  std::string LastRequestKey() const;

 private:
  static eng::task::Task<void> Step(CallsPlugins* self);
};

class CallsFixture : public ::testing::Test {
 protected:
  CallsFixture();
  ~CallsFixture() override;

  W* Connected();

  // Runs the frame loop until the task has ended; its result (or failure) then.
  template <class T>
  T Await(eng::task::Task<T> task) {
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }

  void Answer(const std::string& path, std::vector<uint8_t> body);
  void Fail(const std::string& path, int status);

  testing_support::LoopbackRpcServer server;
  testing_support::FrameDriver driver;
  std::shared_ptr<CallsClientData> data;
  std::shared_ptr<CallsAppState> app;
  std::shared_ptr<CallsUiKit> ui;
  std::shared_ptr<CallsPlugins> plugins;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment;
};

}  // namespace calls_testing
