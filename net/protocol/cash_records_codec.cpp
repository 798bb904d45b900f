// The codec plans of the cash records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/cash_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Limit_Purchase);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Ready_Purchase);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Product);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Purchase_Write);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Ready_Paypal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Transaction);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::History_Transaction);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Data_Current_Withdrawal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Withdrawal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Purchase);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Ready_Withdrawal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Result_Withdrawal);
