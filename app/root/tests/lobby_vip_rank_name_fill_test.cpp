// The rank name port the start-up installs for the lobby: the league tab's rank-up line shows
// the rank's name styled by the VIP settings asset (its font and material around the
// localised name), and no name for a rank the settings do not style.
#include "app/root/lobby_vip_rank_name_fill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_vip_rank_name_port.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"

namespace lobby_vip_rank_name_fill_test {

using namespace vip_lounge_fixture;

class LobbyVipRankNameFillTest : public VipLoungeTest {
 protected:
  void TearDown() override {
    Corvel::Lobby::LobbyVipRankNamePort::Install(nullptr);
    VipLoungeTest::TearDown();
  }
  static std::string RankUpLine(const std::string& tier) {
    S::Alarm_Ingame alarm;
    alarm.id = 1;
    alarm.alarmType = S::NoticeType::VIP_TIER_UP;
    alarm.data = std::make_shared<S::AlarmData>();
    std::vector<rt::NStr> texts{rt::NStr(std::string("Ace7")), rt::NStr(tier)};
    alarm.data->templateValues = rt::NList<rt::NStr>(texts);
    return Corvel::Lobby::League_UI_Lobby_Tab::BroadCastingText(alarm);
  }
};

TEST_F(LobbyVipRankNameFillTest, TheRankUpLineShowsTheRankNameInTheSettingsPlainStyle) {
  tables_->texts["broadcasting_vip_rankup_text"] = "{0} reached {1}";
  tables_->texts["vip_rank_gold"] = "Gold";
  tables_->texts["vip_rank_rainbow"] = "Rainbow";
  StartWithSettings();
  Corvel::App::InstallLobbyVipRankNamePort();
  const std::string ace = eng::RichText::NoParse("Ace7");
  EXPECT_EQ(RankUpLine("GOLD"),
            ace +
                " reached <voffset=-12><size=100%><sprite=\"Noneatlas_Icon_Sprite_Asset\" "
                "name=\"Gold_VIP_Icon_Rank_S\"></size></voffset> "
                "<font=\"VIP_Gold\" material=\"VIP_Gold_Plain\">Gold</font>")
      << "the NotGlow name font of the rank";
  EXPECT_EQ(RankUpLine("RAINBOW"),
            ace +
                " reached <voffset=-12><size=100%><sprite=\"Noneatlas_Icon_Sprite_Asset\" "
                "name=\"Rainbow_VIP_Icon_Rank_S\"></size></voffset> ")
      << "a rank without a name font shows its icon only";
}

}  // namespace lobby_vip_rank_name_fill_test
