// The codec plans of the VIP records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/vip_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Benefits_Vip);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::VipInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Vip_Tier_Down);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Mileage_Received_Vip);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Exchange);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Payback_User);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Payback_Personal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Cash_Mine);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::CashMine);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Member_Cash_Mine);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Members_Cash_Mine);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Collect_Cash_Mine);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back_Pot);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim);
