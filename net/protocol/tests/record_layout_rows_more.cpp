// The layout rows of the reward, tour, vip, lobby and leagues, game rooms records.
#include <vector>

#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tests/record_layout_rows.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace record_layout_rows {

namespace S = Corvel::Shared;

// Builds the second part of the layout table in the same form as FirstRows, with each row holding
// an expected name and length and a deferred measurement of the type itself. A type has to appear
// as the template argument and again as text, so a renamed record needs both changed. Keys may be
// sparse, which makes some lengths large: League_Quick_Result at 1001 has its highest key at 1000,
// and Payback_User at 53 ends at key 52 with unused slots between. Such gaps are written as nil,
// so the length is also the size of the array the record serializes to.
std::vector<LayoutRow> SecondRows() {
  return {
      // reward
      Row<S::Attendance_Basic>("Attendance_Basic", 107),
      Row<S::Reward_Basic_Attendance>("Reward_Basic_Attendance", 107),
      Row<S::PushReward>("PushReward", 107),
      Row<S::Reward_Rate>("Reward_Rate", 107),
      Row<S::Reward_Daily>("Reward_Daily", 107),
      Row<S::Reward_Ad_View>("Reward_Ad_View", 107),
      Row<S::Reward_Promo>("Reward_Promo", 107),
      Row<S::Reward_Level_Up>("Reward_Level_Up", 107),
      Row<S::Res_Claim_Gift_Reward>("Res_Claim_Gift_Reward", 107),
      Row<S::NoticeList>("NoticeList", 107),
      Row<S::Notice>("Notice", 5),
      Row<S::NoticeInfo>("NoticeInfo", 107),
      Row<S::Profile_Res_User>("Profile_Res_User", 107),
      Row<S::Info_User_GEO>("Info_User_GEO", 107),
      Row<S::GEOInfo>("GEOInfo", 13),
      Row<S::MyWallet>("MyWallet", 107),
      Row<S::Account_Unreg>("Account_Unreg", 107),
      Row<S::Response_User_Item>("Response_User_Item", 107),
      Row<S::WinnersTip>("WinnersTip", 107),
      // tour
      Row<S::dashboard_corvel_tour>("dashboard_corvel_tour", 13),
      Row<S::Info_Corvel_Tour>("Info_Corvel_Tour", 107),
      Row<S::tb_corvel_tour>("tb_corvel_tour", 17),
      Row<S::Detail_Corvel_Tour>("Detail_Corvel_Tour", 107),
      Row<S::Reward_Corvel_Tour>("Reward_Corvel_Tour", 107),
      // vip
      Row<S::VipInfo>("VipInfo", 107),
      Row<S::Benefits_Vip>("Benefits_Vip", 55),
      Row<S::Info_Vip_Tier_Down>("Info_Vip_Tier_Down", 107),
      Row<S::Mileage_Received_Vip>("Mileage_Received_Vip", 107),
      Row<S::Info_Exchange>("Info_Exchange", 107),
      Row<S::Payback_User>("Payback_User", 53),
      Row<S::Payback_Personal>("Payback_Personal", 107),
      Row<S::CashMine>("CashMine", 107),
      Row<S::Info_Cash_Mine>("Info_Cash_Mine", 17),
      Row<S::Members_Cash_Mine>("Members_Cash_Mine", 107),
      Row<S::Member_Cash_Mine>("Member_Cash_Mine", 5),
      Row<S::Collect_Cash_Mine>("Collect_Cash_Mine", 107),
      Row<S::Info_Res_Vip_Cash_Bounce_Back>("Info_Res_Vip_Cash_Bounce_Back", 107),
      Row<S::Info_Res_Vip_Cash_Bounce_Back_Pot>("Info_Res_Vip_Cash_Bounce_Back_Pot", 107),
      Row<S::Info_Res_Vip_Cash_Bounce_Back_Next_Pot>("Info_Res_Vip_Cash_Bounce_Back_Next_Pot", 107),
      Row<S::Pot_Res_Vip_Cash_Bounce_Back_Claim>("Pot_Res_Vip_Cash_Bounce_Back_Claim", 107),
      // lobby and leagues
      Row<S::LobbyInfo>("LobbyInfo", 107),
      Row<S::Lite_Lobby_Info>("Lite_Lobby_Info", 107),
      Row<S::Contents>("Contents", 2),
      Row<S::NoticeRoom>("NoticeRoom", 2),
      Row<S::InviteInfo>("InviteInfo", 7),
      Row<S::League>("League", 124),
      Row<S::LeagueAds>("LeagueAds", 5),
      Row<S::League_Quick_Result>("League_Quick_Result", 1001),
      Row<S::ListLeague>("ListLeague", 107),
      Row<S::League_Res_Quick_Result>("League_Res_Quick_Result", 107),
      Row<S::Info_Free_Entry>("Info_Free_Entry", 10),
      Row<S::Info_Spin_And_Go>("Info_Spin_And_Go", 3),
      Row<S::Component_Spin_And_Go_Roulette>("Component_Spin_And_Go_Roulette", 3),
      Row<S::Result_Spin_And_Go>("Result_Spin_And_Go", 3),
      Row<S::Components_Res_Spin_And_Go>("Components_Res_Spin_And_Go", 107),
      Row<S::Winners_Res_Spin_And_Go_Top>("Winners_Res_Spin_And_Go_Top", 107),
      Row<S::Result_Res_Spin_And_Go>("Result_Res_Spin_And_Go", 107),
      Row<S::Info_Free_Roll>("Info_Free_Roll", 3),
      Row<S::MatchInfo>("MatchInfo", 107),
      Row<S::League_Res_Ads_For_Free_Entry>("League_Res_Ads_For_Free_Entry", 107),
      // game rooms
      Row<S::Game_In_Progress>("Game_In_Progress", 107),
      Row<S::GameResume>("GameResume", 107),
      Row<S::GameStart>("GameStart", 107),
      Row<S::GameOption>("GameOption", 2),
      Row<S::GameData>("GameData", 3),
      Row<S::Detail_Game_Room_Result>("Detail_Game_Room_Result", 107),
      Row<S::GameEnd>("GameEnd", 107),
      Row<S::Result_Game_Room>("Result_Game_Room", 15),
      Row<S::Info_Game_Room_Result>("Info_Game_Room_Result", 22),
      Row<S::List_Game_Room_Result_Info>("List_Game_Room_Result_Info", 107),
      Row<S::Elo_Game_Room_Avg>("Elo_Game_Room_Avg", 107),
      Row<S::Collect>("Collect", 107),
      Row<S::Refund>("Refund", 107),
      Row<S::AdRefund>("AdRefund", 107),
      Row<S::AdRefundInfo>("AdRefundInfo", 2),
      Row<S::Data_Game_Replay>("Data_Game_Replay", 107),
      Row<S::Complete_Res_Tutorial>("Complete_Res_Tutorial", 107),
      Row<S::Update_Res_Tutorial>("Update_Res_Tutorial", 107),
      Row<S::Player>("Player", 1),
      Row<S::mpLargePacket>("mpLargePacket", 3),
  };
}

}  // namespace record_layout_rows
