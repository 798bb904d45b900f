// The codec plans of the base answer and its server values, compiled here once for every file that
// writes or reads them.
#include "net/protocol/base_response.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Values_Server_Setting);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::AlarmData);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Alarm_Ingame);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::RedDotInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Base_Response);
