// The codec plans of the account records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/account_records.h"

#include "engine/net/message_pack_serializer.h"

// The list matches the ENG_MESSAGE_PACK_EXTERN_RECORD lines of account_records.h, record for
// record and in the same order. A new record needs a line in both places, because the header's
// line only announces a plan that this file supplies.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_Account);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::BlockInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Payment_Operator);
// This record nests Info_Account, BlockInfo and Payment_Operator, and each of them has its own
// line above.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Response_Login);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::DeviceInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Data_Conversion);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Receive_Operator_Payment);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::MemberInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Back_Welcome);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Links_External);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Platform_Add);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Verify_Email);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Request_Auth_Code);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Base_Metadata_Item);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Response_Item_Base);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Policy);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Response_TOU_And_PP);
