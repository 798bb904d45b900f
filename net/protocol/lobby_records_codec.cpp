// The codec plans of the league records, compiled here once for every file that writes or
// reads them (the rest of the header's records are in lobby_answers_codec.cpp).
#include "net/protocol/lobby_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Free_Entry);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Spin_And_Go);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Free_Roll);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::League);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::League_Quick_Result);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::LeagueAds);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Contents);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::NoticeRoom);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::InviteInfo);
