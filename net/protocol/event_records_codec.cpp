// The codec plans of the event records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/event_records.h"

#include "engine/net/message_pack_serializer.h"

// Instantiates the MessagePack codec for fourteen event record types, one macro line per type,
// with no logic of its own. Mission_Event is also the element type of Collect::changedEvents in
// game_room_records.h, so a change to its wire form reaches the collect answer as well as the
// event answers.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Multi_Event_Round_Goal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Ticket_Raffle);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::RaffleInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Mission_Event);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Kind_Event_Mission_Roulette);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Roulette_Event_Mission);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Spin_Event_Mission_Roulette);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Result_Raffle_Winner);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::LobbyEvent);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::UserEvents);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Complete_Lobby_Event);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Tickets_Raffle);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Claim_Raffle);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Raffle_Claim);
