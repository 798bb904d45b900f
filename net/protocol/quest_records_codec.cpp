// The codec plans of the quest records, compiled here once for every file that writes or reads
// them.
#include "net/protocol/quest_records.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::QuestSubs);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Mission_Quest);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Rewards_Quest_Seasonal);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Chapter_Quest_Season);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Subs_Quest_Season);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Seasonal_Quest);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Progress_Quest);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::LobbyQuest);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Complete_Lobby_Quest);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::Complete_Lobby_Seasonal);
