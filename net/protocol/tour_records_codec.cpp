// The codec plans of the tour records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/tour_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::dashboard_corvel_tour);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Corvel_Tour);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::tb_corvel_tour);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Detail_Corvel_Tour);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Corvel_Tour);
