// The layout rows of the account, cash, quest, minigame, event records.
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

// Builds the first part of the layout table, pairing each record type with the name and array
// length expected of it. Row stores those expectations next to a function that, only when called,
// walks the members the record describes and returns the highest numeric key plus one. The length
// is therefore not a member count: Limit_Purchase at 3 ends at key 2, and 107 means the highest
// key is 106, where the response base ends. Filling a gap between keys leaves a length alone,
// while a member with a higher key needs its row changed here.
std::vector<LayoutRow> FirstRows() {
  return {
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
  };
}

}  // namespace record_layout_rows
