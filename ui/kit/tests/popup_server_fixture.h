// Popups that call the game server, on the window stack: the wrapper connected to a loopback
// game server with the kit's boxes and indicator behind it, the neighbours' ports filled by
// recording fakes, and the out-game driver's port played by a recording fake.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_server_fixture {

struct FakeOutgame final : Corvel::UIKit::IOutgameFlowPort {
  bool canGetReward = true;
  std::vector<std::string> calls;
  std::function<void()> onCollect;
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Corvel::Shared::ItemTypeValue> rewards) override {
    calls.push_back("CanGetRewardProcess(" + std::to_string(rewards.size()) + ")");
    co_return canGetReward;
  }
  void ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) override {
    calls.push_back("ReserveCollectCurrencyProcess(" + std::to_string(reward.Rewards.size()) + ")");
  }
  eng::task::Task<void> Reward_Collect(Corvel::UIKit::RewardData reward) override {
    calls.push_back("Reward_Collect(" + std::to_string(reward.Rewards.size()) +
                    (reward.IsSequential ? ", sequential" : "") + (reward.IsTransparent ? ", transparent" : "") + ")");
    if (onCollect) onCollect();
    co_return;
  }
  void OpenVIP() override { calls.push_back("OpenVIP"); }
  // Answered by advertGate when set (a test hands it the out-game driver's gate), else false.
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) override {
    calls.push_back("ShowRewardedAdOrWaitingPopup(" + std::to_string(placement) + ")");
    if (!advertGate) co_return false;
    co_return co_await advertGate(placement);
  }
  std::function<eng::task::Task<bool>(int32_t)> advertGate;
};

class PopupServerTest : public window_stack_fixture::WindowStackTest {
 public:
  void SetUp() override {
    WindowStackTest::SetUp();
    namespace N = Corvel::Client::Network;
    data_ = std::make_shared<wrapper_testing::FakeClientData>();
    app_ = std::make_shared<wrapper_testing::FakeAppState>();
    plugins_ = std::make_shared<wrapper_testing::FakePlugins>();
    environment_ = std::make_shared<wrapper_testing::LoopbackEnvironment>();
    environment_->port = server_.Port();
    N::NetworkPorts::SetClientData(data_);
    N::NetworkPorts::SetAppState(app_);
    N::NetworkPorts::SetUiKit(std::make_shared<wrapper_testing::FakeUiKit>());
    N::NetworkPorts::SetPlugins(plugins_);
    N::Settings_Network::SetEnvironment(environment_);
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    eng::Application::SetIdentifier("com.corvel.test");
    GeneratedClientInitializer::Register();
    Corvel::UIKit::RegisterNetworkPorts();
    outgame_ = std::make_shared<FakeOutgame>();
    Corvel::UIKit::OutgameFlowPort::Set(outgame_);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<wrapper_testing::EchoStrings>());
  }

  void Connect() { Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance()->Connect(); }

  // The method answers the record; every request's body is kept as text.
  template <class T>
  void Answer(const std::string& method, const T& record) {
    const std::vector<uint8_t> body = eng::MessagePackSerializer::Serialize(record);
    server_.Handle("/" + method, [this, method, body](const testing_support::RpcRequest& request) {
      Record(method, request);
      return testing_support::RpcReply{0, "", body};
    });
  }
  void Fail(const std::string& method, int status) {
    server_.Handle("/" + method, [this, method, status](const testing_support::RpcRequest& request) {
      Record(method, request);
      return testing_support::RpcReply{status, "refused", {}};
    });
  }

  // Ticks until the condition holds, answering every box with OK and recording its message;
  // at most `seconds` of real time (the loopback server answers on its own threads).
  bool TickUntil(const std::function<bool()>& condition, double seconds = 20.0) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < give_up) {
      for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
        boxes_.push_back(box->MessageText());
        box->PressOk();
      }
      if (condition()) return true;
      driver_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  // The bodies the method received, as text (the server's handlers run on its own threads).
  std::vector<std::string> Requests(const std::string& method) {
    std::lock_guard<std::mutex> lock(requestsMutex_);
    return requests_[method];
  }
  void ClearRequests() {
    std::lock_guard<std::mutex> lock(requestsMutex_);
    requests_.clear();
  }
  void Record(const std::string& method, const testing_support::RpcRequest& request) {
    std::lock_guard<std::mutex> lock(requestsMutex_);
    requests_[method].push_back(calls_testing::Render(request.body));
  }

  std::shared_ptr<wrapper_testing::FakeClientData> data_;
  std::shared_ptr<wrapper_testing::FakeAppState> app_;
  std::shared_ptr<wrapper_testing::FakePlugins> plugins_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_;
  std::shared_ptr<FakeOutgame> outgame_;
  std::mutex requestsMutex_;
  std::map<std::string, std::vector<std::string>> requests_;
  std::vector<std::string> boxes_;
  // Last, so it is destroyed first: its handlers, which run on its own threads, record into
  // the members above until it has stopped.
  testing_support::LoopbackRpcServer server_;
};

}  // namespace popup_server_fixture
