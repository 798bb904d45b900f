// The badges that reach the game server, over the loopback server: the tier-down notice's
// count is cleared there only while the VIP lounge is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "quests/reddot/helper_red_dot.h"

namespace red_dot_server_test {

using Corvel::RedDot::Helper_Red_Dot;
using Corvel::Shared::RedDotType;

// Starts closed; the test opens it through the shared pointer after the helper has received it.
class Lounge final : public Corvel::RedDot::IVipLoungeState {
 public:
  bool open = false;
  bool IsVipLoungeOpen() override { return open; }
};

class RedDotServerTest : public wrapper_testing::WrapperFixture {
 protected:
  RedDotServerTest() {
    // The reply is registered and the observers are attached before Connected(), so that no
    // request can meet a server without an answer.
    Answer("ILobbyService/ClearReddot",
           testing_support::RpcReply{
               0, "", eng::MessagePackSerializer::Serialize(Corvel::Shared::Base_Response{})});
    Helper_Red_Dot::SetVipLoungeState(lounge_);
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    Helper_Red_Dot::Instance()->RegisterObservers();
    Connected();
  }
  ~RedDotServerTest() override {
    Helper_Red_Dot::Instance()->UnregisterObservers();
    Helper_Red_Dot::SetVipLoungeState(nullptr);
  }
  // Goes through the client's container, so the helper reacts as an observer instead of being
  // called directly.
  static void ServerCount(RedDotType type, int32_t count) {
    Corvel::Shared::RedDotInfo info;
    info.reddotType = type;
    info.reddot = count;
    Corvel::Data::Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(
        std::vector<Corvel::Shared::RedDotInfo>{info});
  }
  std::size_t Clears() const {
    std::size_t n = 0;
    // The recorded method begins with a slash, unlike the name given to Answer.
    for (const auto& request : server.Requests())
      n += request.method == "/ILobbyService/ClearReddot" ? 1 : 0;
    return n;
  }
  std::shared_ptr<Lounge> lounge_ = std::make_shared<Lounge>();
};

TEST_F(RedDotServerTest, TheTierDownNoticeIsClearedOnTheServerOnlyInTheLounge) {
  ServerCount(RedDotType::VIP_DEC_NOTICE, 2);  // lounge closed
  // A second of frames gives an unwanted request time to arrive; an immediate check would miss one
  // still on its way.
  driver.TickFor(1.0);
  EXPECT_EQ(Clears(), 0u);

  lounge_->open = true;
  // The same count is sent again, so the open lounge is the only difference from the first step.
  ServerCount(RedDotType::VIP_DEC_NOTICE, 2);
  // The request is asynchronous, hence the wait of up to ten seconds.
  EXPECT_TRUE(driver.TickUntilWithin([&] { return Clears() == 1; }, 10.0));
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  ASSERT_FALSE(requests.back().body.empty());
  // MessagePack stores numbers from 0 to 127 in one byte, so 51 is readable as the last byte of
  // the body.
  EXPECT_EQ(requests.back().body.back(), 51);  // the type's number is the whole argument
}

}  // namespace red_dot_server_test
