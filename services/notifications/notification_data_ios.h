// The notification data of the iOS build (the Android build never makes it): one payload
// in the shape the iOS notification service carries, whose alert holds the title and body
// and whose category and type name the local-notification type of the notification's id.
//
//   iOS::iOSNotificationData data;
//   std::string json = data.Serialize(notification);
//   // {"aps":{"alert":{"title":"Gift","subtitle":null,"body":"Come
//   back"},"category":"TimeGift"},"type":"TimeGift"}
#pragma once

#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "services/notifications/notification_platform.h"

namespace CorvelNotification::iOS {

struct Alert {
  rt::NStr title;
  rt::NStr subtitle;
  rt::NStr body;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("CorvelNotification.iOS.Alert"));
    v.Member(rt::Field("title", &Alert::title));
    v.Member(rt::Field("subtitle", &Alert::subtitle));
    v.Member(rt::Field("body", &Alert::body));
  }
};
RT_JSON_DECLARE(Alert)

struct Aps {
  Alert alert;
  rt::NStr category;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("CorvelNotification.iOS.Aps"));
    v.Member(rt::Field("alert", &Aps::alert));
    v.Member(rt::Field("category", &Aps::category));
  }
};
RT_JSON_DECLARE(Aps)

struct Payload {
  Aps aps;
  rt::NStr type;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("CorvelNotification.iOS.Payload"));
    v.Member(rt::Field("aps", &Payload::aps));
    v.Member(rt::Field("type", &Payload::type));
  }
};
RT_JSON_DECLARE(Payload)

class iOSNotificationData final : public INotificationData {
 public:
  std::string Title() const override { return payload_.aps.alert.title; }
  void SetTitle(std::string title) override { payload_.aps.alert.title = std::move(title); }
  std::string Body() const override { return payload_.aps.alert.body; }
  void SetBody(std::string body) override { payload_.aps.alert.body = std::move(body); }
  std::string Category() const override { return payload_.aps.category; }
  void SetCategory(std::string category) override { payload_.aps.category = std::move(category); }
  std::string Type() const override { return payload_.type; }
  void SetType(std::string type) override { payload_.type = std::move(type); }
  // Takes the notification's title and body; category and type become the name of the
  // local-notification type whose value is its id (the number for an undefined value, null
  // without an id). The payload's JSON text.
  std::string Serialize(const IGameNotification& gameNotification) override;
  // Replaces the payload with the one the text holds; an empty text changes nothing. A text
  // that is not a payload throws (rt::JsonReaderException or JsonSerializationException).
  void Deserialize(const std::string& data) override;

  const Payload& payload() const { return payload_; }

 private:
  Payload payload_;
};

}  // namespace CorvelNotification::iOS
