// Every record's array length is the highest key of the record and its bases plus one; the
// table holds the lengths the layouts state. (The codec writes that length: see the fixtures.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace {

namespace S = Corvel::Shared;

struct Layout {
  std::string described_name;
  int described_length = 0;
};

struct LayoutRow {
  const char* name;
  int length;
  std::function<Layout()> measure;
};

template <class T>
LayoutRow Row(const char* name, int length) {
  return {name, length, [] {
            Layout layout;
            layout.described_name = std::string(rt::RecordInfo<T>().name);
            int highest = -1;
            rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
              if (!m.IsIgnored() && m.Key().IsNumber())
                highest = std::max(highest, m.Key().Number());
            });
            layout.described_length = highest + 1;
            return layout;
          }};
}

TEST(RecordLayoutTest, EveryRecordHasTheArrayLengthOfItsLayout) {
  const LayoutRow rows[] = {
      // account
      Row<S::Response_Login>("Response_Login", 107),
      Row<S::Info_Account>("Info_Account", 4),
      Row<S::BlockInfo>("BlockInfo", 4),
      Row<S::DeviceInfo>("DeviceInfo", 14),
      Row<S::Data_Conversion>("Data_Conversion", 3),
      Row<S::Payment_Operator>("Payment_Operator", 3),
      Row<S::Receive_Operator_Payment>("Receive_Operator_Payment", 107),
      Row<S::MemberInfo>("MemberInfo", 107),
      Row<S::Back_Welcome>("Back_Welcome", 107),
      Row<S::Links_External>("Links_External", 107),
      Row<S::Platform_Add>("Platform_Add", 107),
      Row<S::Verify_Email>("Verify_Email", 107),
      Row<S::Request_Auth_Code>("Request_Auth_Code", 107),
      Row<S::Response_Item_Base>("Response_Item_Base", 107),
      Row<S::Base_Metadata_Item>("Base_Metadata_Item", 8),
      Row<S::Policy>("Policy", 107),
      Row<S::Response_TOU_And_PP>("Response_TOU_And_PP", 107),
      // cash
      Row<S::Ready_Purchase>("Ready_Purchase", 107),
      Row<S::Limit_Purchase>("Limit_Purchase", 3),
      Row<S::Reward_Product>("Reward_Product", 107),
      Row<S::Purchase_Write>("Purchase_Write", 107),
      Row<S::Ready_Paypal>("Ready_Paypal", 107),
      Row<S::Transaction>("Transaction", 3),
      Row<S::History_Transaction>("History_Transaction", 107),
      Row<S::Info_Withdrawal>("Info_Withdrawal", 107),
      Row<S::Data_Current_Withdrawal>("Data_Current_Withdrawal", 2),
      Row<S::Ready_Withdrawal>("Ready_Withdrawal", 107),
      Row<S::Info_Purchase>("Info_Purchase", 5),
      Row<S::Result_Withdrawal>("Result_Withdrawal", 107),
      // quest
      Row<S::Mission_Quest>("Mission_Quest", 15),
      Row<S::QuestSubs>("QuestSubs", 11),
      Row<S::Seasonal_Quest>("Seasonal_Quest", 13),
      Row<S::Rewards_Quest_Seasonal>("Rewards_Quest_Seasonal", 3),
      Row<S::Chapter_Quest_Season>("Chapter_Quest_Season", 3),
      Row<S::Subs_Quest_Season>("Subs_Quest_Season", 12),
      Row<S::Progress_Quest>("Progress_Quest", 9),
      Row<S::LobbyQuest>("LobbyQuest", 107),
      Row<S::Complete_Lobby_Quest>("Complete_Lobby_Quest", 107),
      Row<S::Complete_Lobby_Seasonal>("Complete_Lobby_Seasonal", 107),
      // minigame
      Row<S::Component_Gacha>("Component_Gacha", 202),
      Row<S::Component_Roulette>("Component_Roulette", 202),
      Row<S::Component_Lucky_Card>("Component_Lucky_Card", 202),
      Row<S::Component_Fruit_Slice>("Component_Fruit_Slice", 202),
      Row<S::Component_Bumble_Bee>("Component_Bumble_Bee", 202),
      Row<S::Base_Res_Minigame_Component>("Base_Res_Minigame_Component", 201),
      Row<S::Roulette_Res_Minigame_Component>("Roulette_Res_Minigame_Component", 201),
      Row<S::Card_Res_Minigame_Component_Lucky>("Card_Res_Minigame_Component_Lucky", 201),
      Row<S::Bee_Res_Minigame_Component_Bumble>("Bee_Res_Minigame_Component_Bumble", 201),
      Row<S::Slice_Res_Minigame_Component_Fruit>("Slice_Res_Minigame_Component_Fruit", 201),
      Row<S::Gacha_Res_Minigame_Play>("Gacha_Res_Minigame_Play", 107),
      Row<S::Bee_Res_Minigame_Play_Bumble>("Bee_Res_Minigame_Play_Bumble", 107),
      Row<S::Slice_Res_Minigame_Start_Fruit>("Slice_Res_Minigame_Start_Fruit", 107),
      Row<S::Slice_Res_Minigame_Clear_Fruit>("Slice_Res_Minigame_Clear_Fruit", 107),
      Row<S::Info_Minigame>("Info_Minigame", 4),
      // event
      Row<S::Mission_Event>("Mission_Event", 31),
      Row<S::Reward_Multi_Event_Round_Goal>("Reward_Multi_Event_Round_Goal", 3),
      Row<S::Roulette_Event_Mission>("Roulette_Event_Mission", 10),
      Row<S::Kind_Event_Mission_Roulette>("Kind_Event_Mission_Roulette", 4),
      Row<S::Spin_Event_Mission_Roulette>("Spin_Event_Mission_Roulette", 107),
      Row<S::LobbyEvent>("LobbyEvent", 107),
      Row<S::UserEvents>("UserEvents", 107),
      Row<S::Complete_Lobby_Event>("Complete_Lobby_Event", 107),
      Row<S::RaffleInfo>("RaffleInfo", 4),
      Row<S::Ticket_Raffle>("Ticket_Raffle", 2),
      Row<S::Tickets_Raffle>("Tickets_Raffle", 107),
      Row<S::Result_Raffle_Winner>("Result_Raffle_Winner", 6),
      Row<S::Reward_Claim_Raffle>("Reward_Claim_Raffle", 107),
      Row<S::Info_Raffle_Claim>("Info_Raffle_Claim", 10),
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
  EXPECT_EQ(std::size(rows), 108u + 20u + 20u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Layout layout = row.measure();
    EXPECT_EQ(layout.described_name, std::string("Corvel.Shared.") + row.name);
    EXPECT_EQ(layout.described_length, row.length);
  }
}

struct EnumRow {
  const char* name;
  std::size_t count;
  const char* last_name;
  int32_t last_value;
  std::size_t described_count;
  std::string described_last;
};

// Its member count and the name of its highest value, as the enum describes them.
template <class E>
EnumRow EnumRowOf(const char* name, std::size_t count, const char* last_name, int32_t last_value) {
  return {name,
          count,
          last_name,
          last_value,
          rt::EnumInfoOf<E>().count,
          rt::ToString(static_cast<E>(last_value))};
}

TEST(RecordLayoutTest, EveryEnumHasItsMembers) {
  const EnumRow rows[] = {
      EnumRowOf<S::INVENTORY>("INVENTORY", 6, "MAX", 5),
      EnumRowOf<S::ITEM_TYPE>("ITEM_TYPE", 2, "COLLECTION", 1),
      EnumRowOf<S::LOGIN_PLATFORM_TYPE>("LOGIN_PLATFORM_TYPE", 7, "MAX", 6),
      EnumRowOf<S::PLATFORM_TYPE>("PLATFORM_TYPE", 2, "IOS", 1),
      EnumRowOf<S::TutorialStep>("TutorialStep", 5, "MISSION_TAB_TUTORIAL", 5),
      EnumRowOf<S::PURCHASE_TYPE>("PURCHASE_TYPE", 9, "APPLE_USBANK", 8),
      EnumRowOf<S::PURCHASEDETAIL_TYPE>("PURCHASEDETAIL_TYPE", 7, "PURCHASE_POPUP_CLOSE", 6),
      EnumRowOf<S::PURCHASEDETAIL_RESULT>("PURCHASEDETAIL_RESULT", 3, "FAILURE", 2),
      EnumRowOf<S::CREDITCARD_TYPE>("CREDITCARD_TYPE", 14, "Visa", 13),
      EnumRowOf<S::WITHDRAWAL_TYPE>("WITHDRAWAL_TYPE", 5, "CHECK", 4),
      EnumRowOf<S::WITHDRAWAL_STATUS>("WITHDRAWAL_STATUS", 10, "CANCEL", 9),
      EnumRowOf<S::TRANSACTION_TYPE>("TRANSACTION_TYPE", 58, "CUSTOM_GIFT", 57),
      EnumRowOf<S::EVENT_GOAL_TYPE>("EVENT_GOAL_TYPE", 20, "ROULETTE", 300),
      EnumRowOf<S::LOG_EVENT_TYPE>("LOG_EVENT_TYPE", 9, "WIN_PRIZE", 9),
      EnumRowOf<S::QUEST_TYPE>("QUEST_TYPE", 6, "SEASONAL", 10),
      EnumRowOf<S::QUEST_GOAL_TYPE>("QUEST_GOAL_TYPE", 54, "YACHT_FOUR_SAME", 302),
      EnumRowOf<S::QuestSubMissionType>("QuestSubMissionType", 2, "Seasonal", 1),
      EnumRowOf<S::SCENE_ID>("SCENE_ID", 4, "RESULTS", 3),
      EnumRowOf<S::RAFFLE_REWARD_TYPE>("RAFFLE_REWARD_TYPE", 3, "OFFLINE", 2),
      EnumRowOf<S::MINIGAME_ID>("MINIGAME_ID", 7, "BUMBLEBEE_7_19", 6),
      EnumRowOf<S::MINIGAME_TYPE>("MINIGAME_TYPE", 5, "FRUITSLICE", 4),
      EnumRowOf<S::MINIGAME_RULE>("MINIGAME_RULE", 5, "FRUITSLICE", 4),
      EnumRowOf<S::GACHA_INIT_POSITION>("GACHA_INIT_POSITION", 2, "TOP", 1),
      EnumRowOf<S::GACHA_EFFECT_TYPE>("GACHA_EFFECT_TYPE", 2, "TWINKLE", 1),
      EnumRowOf<S::BUMBLEBEE_COMPONENT_TYPE>("BUMBLEBEE_COMPONENT_TYPE", 4, "CASH", 3),
      EnumRowOf<S::GPS_CERT_LOCATION>("GPS_CERT_LOCATION", 6, "GEM_SPINNGO", 5),
      EnumRowOf<S::VIP_UNLOCK_TYPE>("VIP_UNLOCK_TYPE", 2, "LEVELUP", 1),
      EnumRowOf<S::CASH_BOUNCE_BACK_CLAIM_TYPE>("CASH_BOUNCE_BACK_CLAIM_TYPE", 2, "DEPOSIT", 1),
      EnumRowOf<S::ADS_CATEGORY>("ADS_CATEGORY", 1, "ADS_FREE_ENTRY", 0),
      EnumRowOf<S::PlayerStatus>("PlayerStatus", 6, "VERIFICATION_IN_PROGRESS", 5),
      EnumRowOf<S::GameRoomStatus>("GameRoomStatus", 7, "INVALID_GAME", 6),
      EnumRowOf<S::TUTORIAL_TYPE>("TUTORIAL_TYPE", 2, "T2", 2),
      EnumRowOf<S::QUEST_GAME_ATTAIN>("QUEST_GAME_ATTAIN", 65, "PENTROLL_FOUR_SAME_6", 412),
  };
  EXPECT_EQ(std::size(rows), 28u + 5u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.described_count, row.count);
    EXPECT_EQ(row.described_last, row.last_name);
  }
}

}  // namespace
