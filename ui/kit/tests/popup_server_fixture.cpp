/*
 * Runs popups against a loopback game server and keeps what was asked of the server and of the
 * out-game port. SetUp installs the fakes and ports, and Connect then opens the channel and notes
 * the call counts that Arrived measures from, so Connect comes before Arrived. Handlers run on the
 * server's threads and store request bodies under requestsMutex_, while the test thread drives
 * frames. TickUntil and Settle press OK on the boxes they find open and keep their messages in
 * boxes_, so a flow waiting on a box can go on.
 */
#include "ui/kit/tests/popup_server_fixture.h"

#include "testing/thread_gate.h"

namespace popup_server_fixture {

eng::task::Task<bool> FakeOutgame::CanGetRewardProcess(
    std::vector<Corvel::Shared::ItemTypeValue> rewards) {
  // Only the number of rewards is kept, so two rewards read "CanGetRewardProcess(2)".
  calls.push_back("CanGetRewardProcess(" + std::to_string(rewards.size()) + ")");
  co_return canGetReward;
}

void FakeOutgame::ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) {
  calls.push_back("ReserveCollectCurrencyProcess(" + std::to_string(reward.Rewards.size()) + ")");
}

eng::task::Task<void> FakeOutgame::Reward_Collect(Corvel::UIKit::RewardData reward) {
  // The flags appear only when set: two rewards shown in sequence give "Reward_Collect(2,
  // sequential)", and without either flag "Reward_Collect(2)".
  calls.push_back("Reward_Collect(" + std::to_string(reward.Rewards.size()) +
                  (reward.IsSequential ? ", sequential" : "") +
                  (reward.IsTransparent ? ", transparent" : "") + ")");
  // The hook runs after the call is recorded, so it can already find this collect in calls, and
  // before the task completes.
  if (onCollect) onCollect();
  co_return;
}

void FakeOutgame::OpenVIP() {
  calls.push_back("OpenVIP");
}

eng::task::Task<bool> FakeOutgame::ShowRewardedAdOrWaitingPopup(int32_t placement) {
  calls.push_back("ShowRewardedAdOrWaitingPopup(" + std::to_string(placement) + ")");
  if (!advertGate) co_return false;
  co_return co_await advertGate(placement);
}

PopupServerTest::PopupServerTest() = default;
PopupServerTest::~PopupServerTest() = default;

void PopupServerTest::SetUp() {
  WindowStackTest::SetUp();
  namespace N = Corvel::Client::Network;
  data_ = std::make_shared<wrapper_testing::FakeClientData>();
  app_ = std::make_shared<wrapper_testing::FakeAppState>();
  plugins_ = std::make_shared<wrapper_testing::FakePlugins>();
  environment_ = wrapper_testing::InstallLoopback(
      data_, app_, std::make_shared<wrapper_testing::FakeUiKit>(), plugins_, server_.Port());
  eng::Application::SetIdentifier("com.corvel.test");
  Corvel::UIKit::RegisterNetworkPorts();
  // The port and the fixture share this object, so a test reads the calls and changes the answers
  // through outgame_.
  outgame_ = std::make_shared<FakeOutgame>();
  Corvel::UIKit::OutgameFlowPort::Set(outgame_);
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<wrapper_testing::EchoStrings>());
}

void PopupServerTest::Connect() {
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance()->Connect();
  // Baselines for Arrived: calls and requests made up to this point are not waited for.
  sentAtConnect_ = wrapper_testing::CallsSent();
  requestsAtConnect_ = server_.RequestCount();
}

bool PopupServerTest::Arrived(double seconds) {
  return testing_support::WaitUntil(
      [this] {
        const std::size_t sent = wrapper_testing::CallsSent();
        // With 5 calls sent at the connection and 7 now, the server must have counted 2 more
        // requests. A count below the baseline cannot be subtracted in an unsigned type, so in
        // that case only the running handlers are waited for.
        const bool all = sent < sentAtConnect_ ||
                         server_.RequestCount() - requestsAtConnect_ >= sent - sentAtConnect_;
        return all && server_.HandlersRunning() == 0;
      },
      seconds);
}

void PopupServerTest::Fail(const std::string& method, int status) {
  // The handler outlives this call, so it holds its own copies of the method and status. It
  // records before refusing, which lets a test see the body of a failed call too.
  server_.Handle("/" + method, [this, method, status](const testing_support::RpcRequest& request) {
    Record(method, request);
    return testing_support::RpcReply{status, "refused", {}};
  });
}

bool PopupServerTest::TickUntil(const std::function<bool()>& condition, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < give_up) {
    for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
      boxes_.push_back(box->MessageText());
      box->PressOk();
    }
    // Tested after the boxes are answered and before the tick, so a condition that already holds
    // costs no frame.
    if (condition()) return true;
    driver_.Tick();
    // Yields real time to the server's threads, which answer independently of the frames driven
    // here.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last tick may have met the condition just as the time ran out, so it is tested once more.
  return condition();
}

bool PopupServerTest::Settle(double seconds) {
  return driver_.TickUntilSteady(
      [this] {
        bool answered = false;
        for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
          boxes_.push_back(box->MessageText());
          box->PressOk();
          answered = true;
        }
        // A pass that answered a box does not count as steady, since the OK press may start
        // further work.
        return !answered && wrapper_testing::NoCallInFlight();
      },
      10, seconds);
}

std::vector<std::string> PopupServerTest::Requests(const std::string& method) {
  std::lock_guard<std::mutex> lock(requestsMutex_);
  // A method that received nothing yields an empty list. The copy is made while the lock is held,
  // so the caller can read it while handlers go on recording.
  return requests_[method];
}

void PopupServerTest::ClearRequests() {
  std::lock_guard<std::mutex> lock(requestsMutex_);
  requests_.clear();
}

void PopupServerTest::Record(const std::string& method,
                             const testing_support::RpcRequest& request) {
  // Called from the handlers on the server's threads, hence the lock shared with Requests and
  // ClearRequests.
  std::lock_guard<std::mutex> lock(requestsMutex_);
  requests_[method].push_back(calls_testing::Render(request.body));
}

}  // namespace popup_server_fixture
