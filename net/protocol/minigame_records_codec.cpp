// The codec plans of the mini-game records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/minigame_records.h"

#include "engine/net/message_pack_serializer.h"

// Each line defines the codec plan of one record, and the fifteen lines pair one for one, in the
// same order, with the extern declarations at the end of minigame_records.h. A new record needs a
// line in both places: with the extern line alone, its plan is declared but not defined here. The
// full serializer header is included here, while the records header includes the record plan
// header.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Gacha);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Roulette);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Lucky_Card);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Fruit_Slice);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Component_Bumble_Bee);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Base_Res_Minigame_Component);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Roulette_Res_Minigame_Component);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Card_Res_Minigame_Component_Lucky);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Bee_Res_Minigame_Component_Bumble);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Slice_Res_Minigame_Component_Fruit);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Gacha_Res_Minigame_Play);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Bee_Res_Minigame_Play_Bumble);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Slice_Res_Minigame_Start_Fruit);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Slice_Res_Minigame_Clear_Fruit);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Minigame);
