// The codec plans of the lobby answers: the lobby state, the league lists, quick results,
// spin-and-go and matching, compiled here once for every file that writes or
// reads them.
#include "net/protocol/lobby_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::LobbyInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Lite_Lobby_Info);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::ListLeague);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::League_Res_Quick_Result);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Spin_And_Go_Roulette);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Result_Spin_And_Go);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Components_Res_Spin_And_Go);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Winners_Res_Spin_And_Go_Top);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Result_Res_Spin_And_Go);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::MatchInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::League_Res_Ads_For_Free_Entry);
