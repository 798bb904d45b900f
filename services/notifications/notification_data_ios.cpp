/*
 * Builds the JSON payload for a notification from its title, body and id, and reads such text back
 * into the same payload_; the JSON member names come from the Describe methods of the three
 * records.
 */
#include "services/notifications/notification_data_ios.h"

#include "data/tables/content_tables.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/named_enum.h"

namespace CorvelNotification::iOS {

RT_JSON_DEFINE(Alert)
RT_JSON_DEFINE(Aps)
RT_JSON_DEFINE(Payload)

std::string iOSNotificationData::Serialize(const IGameNotification& gameNotification) {
  payload_.aps.alert.title = gameNotification.Title();
  // The subtitle is not touched, so one read by an earlier Deserialize is written out again.
  payload_.aps.alert.body = gameNotification.Body();
  rt::NStr type;
  if (const auto id = gameNotification.Id()) {
    using Kind = Corvel::Data::Data_Local_Notification::eNotificationType;
    type = rt::ToString(static_cast<Kind>(*id));
  }
  payload_.aps.category = type;
  payload_.type = type;
  return ToJson(payload_).ToString();
}

void iOSNotificationData::Deserialize(const std::string& data) {
  if (data.empty()) return;
  // Parsed into a fresh Payload first, so a throw leaves payload_ as it was.
  Payload read;
  FromJson(rt::Json::Parse(data), read);
  payload_ = std::move(read);
}

}  // namespace CorvelNotification::iOS
