// The codec plans of the game room results, refunds, replays and tutorials, compiled here once for
// every file that writes or reads them.
#include "net/protocol/game_room_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Result_Game_Room);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Detail_Game_Room_Result);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GameEnd);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Game_Room_Result);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::List_Game_Room_Result_Info);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Elo_Game_Room_Avg);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Collect);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Refund);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::AdRefundInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::AdRefund);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Data_Game_Replay);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Complete_Res_Tutorial);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Update_Res_Tutorial);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Player);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::mpLargePacket);
