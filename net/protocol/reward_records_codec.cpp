// The codec plans of the reward records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/reward_records.h"

#include "engine/net/message_pack_serializer.h"

// This macro supplies the plans that the header merely declares. The nineteen entries follow the
// header's extern list in the same order, which makes a missing one easy to spot.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Attendance_Basic);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Basic_Attendance);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::PushReward);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Rate);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Daily);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Ad_View);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Promo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Reward_Level_Up);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Res_Claim_Gift_Reward);
// Notice and GEOInfo are the two records here without a Base_Response part; they are registered in
// the same way as the responses.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Notice);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::NoticeList);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::NoticeInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Profile_Res_User);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Info_User_GEO);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::GEOInfo);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::MyWallet);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Account_Unreg);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Response_User_Item);
// Its plan covers three keyed members; the ignored ones are described but do not travel.
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::WinnersTip);
