// The set-up of the results screens' tests: the window stack, the server clock at a fixed
// time, a signed-in account for the stored per-account keys, localised texts that show
// their key and filled values, a scripted advertising plug-in, and helpers that build rooms
// and apply them with a lobby answer.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/format.h"
#include "net/protocol/lobby_records.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace results_fixture {

namespace S = Corvel::Shared;

// "key" for a plain text, "key 1 2" for a text filled with 1 and 2.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override;
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

inline const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// An answer the loopback server holds back until the test releases it (at the latest when the
// hold goes).
class HeldAnswer {
 public:
  HeldAnswer() : released_(promise_.get_future().share()) {}
  ~HeldAnswer() { Release(); }
  HeldAnswer(const HeldAnswer&) = delete;
  HeldAnswer& operator=(const HeldAnswer&) = delete;
  void Release() {
    if (done_) return;
    done_ = true;
    promise_.set_value();
  }
  std::shared_future<void> Released() const { return released_; }

 private:
  std::promise<void> promise_;
  std::shared_future<void> released_;
  bool done_ = false;
};

class ResultsTest : public window_stack_fixture::WindowStackTest {
 protected:
  ResultsTest();
  ~ResultsTest() override;
  void SetUp() override;

  static S::Info_Game_Room_Result Room(const char* id, S::GameRoomStatus status, int32_t rank = 1);
  // Applies the rooms (and league 7's ad settings when asked) as the lobby answer does.
  static void ApplyLobby(const std::vector<S::Info_Game_Room_Result>& rooms, bool leagueAds = false,
                         int32_t remainInviteCodes = -1);
  static Corvel::Data::Info_User_Local& Keys();

  // The calls of the method (the service left out) the game server has received, once every
  // call the client has sent has reached it (no frame passes meanwhile).
  std::size_t Received(const std::string& method) const;
  // Frames until every answer on its way has been delivered to the client (calls the server
  // holds back stay on their way: not for those).
  bool Delivered(double seconds = 10.0);
  // The method's answer is the record, held until the hold is released.
  template <class T>
  void AnswerHeld(const std::string& method, const T& record,
                  const std::shared_ptr<HeldAnswer>& hold) {
    HoldBytes(method, testing_support::RpcScript::Bytes(record), hold);
  }
  void HoldBytes(const std::string& method, std::vector<uint8_t> body,
                 const std::shared_ptr<HeldAnswer>& hold);
  // Frames until the condition holds, the answers on their way arriving meanwhile.
  bool Until(const std::function<bool()>& condition, double seconds = 10.0);

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  // The game server of the results' flows, on loopback, scripted per method.
  testing_support::LoopbackRpcServer rpc_;
  std::shared_ptr<wrapper_testing::FakeClientData> data_;
  std::shared_ptr<wrapper_testing::FakeAppState> app_;
  std::shared_ptr<wrapper_testing::FakeUiKit> ui_;
  std::shared_ptr<wrapper_testing::FakePlugins> plugins_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_;
  std::unique_ptr<testing_support::RpcScript> script_;
  // The channel's and the server's counts when the test began.
  std::size_t sentAtStart_ = 0;
  std::size_t requestsAtStart_ = 0;
  // The running test, whose server ApplyLobby also scripts.
  static ResultsTest* current_;
};

}  // namespace results_fixture
