// The lounge's unlock texts: the localised text of the current VIP record's unlock condition,
// with the condition's value, read from the client data's VIP record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"
#include "shop/vip/vip_unlock_texts.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::Shared::VIP_TIER;
using Corvel::VIP::UnlockTexts;

// A clock that stands still, so no result depends on the day the test runs. The PST time is a
// fixed eight hours behind: 08:00 UTC gives 00:00 on the same date.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now{2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc};
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

class VipUnlockTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
  }
  // The client data is reached through a static instance; without the reset, the record applied
  // here could carry over into another test.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  std::shared_ptr<FixedServerClock> clock_ = std::make_shared<FixedServerClock>();
  testing_support::TempDataFolder folder_;
};

TEST_F(VipUnlockTextsTest, TheUnlockTextsFollowTheCurrentRecordsCondition) {
  struct Case {
    const char* condition;  // null: no condition
    const char* text;
    const char* tooltip;
  };
  // The expected texts show the key and its argument, not a translation: "PLAY:5" gives the PLAY
  // key with 5. "0" also selects PLAY, whereas SPIN and the lower-case "play" end up at LEVELUP. A
  // condition without a value, or none at all, gives empty texts.
  const std::vector<Case> cases = {
      {"PLAY:5", "@lobby_top_vip_banner_unlock_PLAY,5,",
       "@lobby_top_vip_banner_unlock_PLAY_tooltip,5,"},
      {"LEVELUP:20", "@lobby_top_vip_banner_unlock_LEVELUP,20,",
       "@lobby_top_vip_banner_unlock_LEVELUP_tooltip,20,"},
      {"0:3", "@lobby_top_vip_banner_unlock_PLAY,3,",
       "@lobby_top_vip_banner_unlock_PLAY_tooltip,3,"},
      {"SPIN:7", "@lobby_top_vip_banner_unlock_LEVELUP,7,",
       "@lobby_top_vip_banner_unlock_LEVELUP_tooltip,7,"},
      {"play:7", "@lobby_top_vip_banner_unlock_LEVELUP,7,",
       "@lobby_top_vip_banner_unlock_LEVELUP_tooltip,7,"},
      {"PLAY", "", ""},
      {nullptr, "", ""},
  };
  Corvel::Data::Info_User_Vip& vip = Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip();
  // Asked before the first Apply, when the client data has no record to read.
  EXPECT_EQ(UnlockTexts::GetVIPUnlockLocalText(), "") << "no record yet";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition ? c.condition : "(none)");
    auto record = rt::New<Corvel::Shared::VipInfo>();
    // The tier is the same in each case, so differences come from the condition alone.
    record->VipTier = VIP_TIER::LOCK;
    // A null entry leaves the condition unset; a std::string must not be built from a null
    // pointer.
    if (c.condition) record->tierUnlockCondition = std::string(c.condition);
    // Makes this the current record, which the two calls without an argument read.
    vip.Apply(record);
    EXPECT_EQ(UnlockTexts::GetVIPUnlockLocalText(), c.text);
    EXPECT_EQ(UnlockTexts::GetVIPUnlockToolTipText(), c.tooltip);
    EXPECT_EQ(UnlockTexts::GetVIPUnlockLocalText(record), c.text) << "the record given";
  }
}

}  // namespace
