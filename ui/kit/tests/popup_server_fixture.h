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
#include "netclient/calls/tests/calls_fixture.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_server_fixture {

struct FakeOutgame final : Corvel::UIKit::IOutgameFlowPort {
  bool canGetReward = true;
  std::vector<std::string> calls;
  std::function<void()> onCollect;
  eng::task::Task<bool> CanGetRewardProcess(
      std::vector<Corvel::Shared::ItemTypeValue> rewards) override;
  void ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) override;
  eng::task::Task<void> Reward_Collect(Corvel::UIKit::RewardData reward) override;
  void OpenVIP() override;
  // Answered by advertGate when set (a test hands it the out-game driver's gate), else false.
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) override;
  std::function<eng::task::Task<bool>(int32_t)> advertGate;
};

class PopupServerTest : public window_stack_fixture::WindowStackTest {
 public:
  PopupServerTest();
  ~PopupServerTest() override;
  void SetUp() override;

  void Connect();

  // The method answers the record; every request's body is kept as text.
  template <class T>
  void Answer(const std::string& method, const T& record) {
    const std::vector<uint8_t> body = eng::MessagePackSerializer::Serialize(record);
    server_.Handle("/" + method, [this, method, body](const testing_support::RpcRequest& request) {
      Record(method, request);
      return testing_support::RpcReply{0, "", body};
    });
  }
  void Fail(const std::string& method, int status);

  // Ticks until the condition holds, answering every box with OK and recording its message;
  // at most `seconds` of real time (the loopback server answers on its own threads).
  bool TickUntil(const std::function<bool()>& condition, double seconds = 20.0);
  // Ticks, answering every box with OK, until the screen has settled: no game-server call in
  // flight and no box open on ten frames in a row; at most `seconds` of real time.
  bool Settle(double seconds = 20.0);
  // Waits, no frame passing, until every call the client has sent since it connected has
  // reached the server and been handled (not for answers the server holds back); at most
  // `seconds` of real time.
  bool Arrived(double seconds = 20.0);

  // The bodies the method received, as text (the server's handlers run on its own threads).
  std::vector<std::string> Requests(const std::string& method);
  void ClearRequests();
  void Record(const std::string& method, const testing_support::RpcRequest& request);

  std::shared_ptr<wrapper_testing::FakeClientData> data_;
  std::shared_ptr<wrapper_testing::FakeAppState> app_;
  std::shared_ptr<wrapper_testing::FakePlugins> plugins_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_;
  std::shared_ptr<FakeOutgame> outgame_;
  std::mutex requestsMutex_;
  std::map<std::string, std::vector<std::string>> requests_;
  std::vector<std::string> boxes_;
  // The channel's and the server's counts at the connection.
  std::size_t sentAtConnect_ = 0;
  std::size_t requestsAtConnect_ = 0;
  // Last, so it is destroyed first: its handlers, which run on its own threads, record into
  // the members above until it has stopped.
  testing_support::LoopbackRpcServer server_;
};

}  // namespace popup_server_fixture
