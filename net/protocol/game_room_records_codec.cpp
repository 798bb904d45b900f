// The codec plans of the game room records (start, resume, game data), compiled here once for every
// file that writes or reads them (the rest of the header's records are in
// game_room_results_codec.cpp).
#include "net/protocol/game_room_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Game_In_Progress);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GameOption);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GameResume);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GameStart);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GameData);
