// The codec plans of the shared values, compiled here once for every file that writes or reads
// them.
#include "net/protocol/shared_values.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Currency_Info);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::ItemTypeValue);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::InfoLevel);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::ChangeItem);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::InfoItem);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::UserItem);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::UserInventory);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::UserInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Profile_User);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Winner_Spin_And_Go_Top);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Conditions);
