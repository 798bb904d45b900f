// The content tables: ceremonies (titles, emojis, special badges), local notifications with
// their target levels and delays, seasonal periods and the assets they swap in, and the
// scripted tutorial steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/table_containers.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/time_span.h"

namespace Corvel::Data {

RT_FLAGS_ENUM(eCeremonyType, int32_t,
              (Ceremony, 1)(Emoji, 2)(Special, 4)(SeasonalMission, 8)(SpecialAll, 14))

struct Data_Ceremony {
  int32_t Index = 0;
  eCeremonyType Type = static_cast<eCeremonyType>(0);
  std::string LocalizeKey;

  int32_t DataKey() const { return Index; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Ceremony;
    v.Type(rt::RecordType("Corvel.Data.Data_Ceremony"));
    v.Member(rt::Field("Index", &R::Index));
    v.Member(rt::Field("Type", &R::Type));
    v.Member(rt::Field("LocalizeKey", &R::LocalizeKey));
  }
};

struct Data_Local_Notification {
  RT_NESTED_ENUM(
      eNotificationType, int32_t,
      (ContinueGame, 100000000)(GameTIP, 100000001)(GameResult, 100000002)(Wallet, 100000003)(
          DailyBonus, 100000004)(TimeGift, 100000005)(QKTour, 100000006)(Invite, 100000007)(
          Register, 100000008)(WithDraw, 100000009)(LocationCheck, 100000010)(GetPrize, 100000011)(
          EventLeague, 100000012)(SpecialOffer, 100000013)(MultiMission_Event, 100000014)(
          InfiniteFieldRefresh, 100000015)(SpinFieldRefresh, 100000016))

  int32_t ID = 0;
  eNotificationType NotificationType = eNotificationType::ContinueGame;
  std::string Code;
  // "lowest,highest" (inclusive); empty for every level.
  std::string TARGET_USER_GROUPS_ID;
  std::string TITLE;
  std::string SHORT_MSG;
  std::string IntervalTime;
  bool Repeat = false;
  bool Enable = false;

  bool IsTargetGroup(int32_t level) const;
  // [d.]hh:mm[:ss[.fraction]], or a bare number of days; none when it does not read.
  std::optional<rt::TimeSpan> GetIntervalTime() const;

  int32_t DataKey() const { return ID; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Local_Notification;
    v.Type(rt::RecordType("Corvel.Data.Data_Local_Notification"));
    v.Member(rt::Field("ID", &R::ID));
    v.Member(rt::Field("NotificationType", &R::NotificationType));
    v.Member(rt::Field("Code", &R::Code));
    v.Member(rt::Field("TARGET_USER_GROUPS_ID", &R::TARGET_USER_GROUPS_ID));
    v.Member(rt::Field("TITLE", &R::TITLE));
    v.Member(rt::Field("SHORT_MSG", &R::SHORT_MSG));
    v.Member(rt::Field("IntervalTime", &R::IntervalTime));
    v.Member(rt::Field("Repeat", &R::Repeat));
    v.Member(rt::Field("Enable", &R::Enable));
  }
};

struct Key_Local_Notification_Data {
  int32_t ID = 0;
  std::string Code;
  friend bool operator==(const Key_Local_Notification_Data&,
                         const Key_Local_Notification_Data&) = default;
};

struct Data_Seasonal_Define {
  int32_t Index = 0;
  std::string SeasonalCode;
  int32_t UtcHourOffset = 0;
  // Both exclusive, written as times of the period's own zone (UTC + UtcHourOffset).
  rt::DateTime StartDate;
  rt::DateTime EndDate;

  // Whether the server's UTC time, shifted by the offset, lies strictly inside the period;
  // false (logged) when there is no server clock.
  bool IsActivated() const;

  int32_t DataKey() const { return Index; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Seasonal_Define;
    v.Type(rt::RecordType("Corvel.Data.Data_Seasonal_Define"));
    v.Member(rt::Field("Index", &R::Index));
    v.Member(rt::Field("SeasonalCode", &R::SeasonalCode));
    v.Member(rt::Field("UtcHourOffset", &R::UtcHourOffset));
    v.Member(rt::Field("StartDate", &R::StartDate));
    v.Member(rt::Field("EndDate", &R::EndDate));
  }
};

struct Key_Seasonal_Asset_Data {
  std::string SeasonalCode;
  std::string UIKey;
  friend bool operator==(const Key_Seasonal_Asset_Data&, const Key_Seasonal_Asset_Data&) = default;
  std::string ToString() const { return "(" + SeasonalCode + ", " + UIKey + ")"; }
};

struct Data_Seasonal_Asset {
  std::string SeasonalCode;
  std::string UIKey;
  std::string PrefabKey;
  bool Inactive = false;

  Key_Seasonal_Asset_Data DataKey() const { return {SeasonalCode, UIKey}; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Seasonal_Asset;
    v.Type(rt::RecordType("Corvel.Data.Data_Seasonal_Asset"));
    v.Member(rt::Field("SeasonalCode", &R::SeasonalCode));
    v.Member(rt::Field("UIKey", &R::UIKey));
    v.Member(rt::Field("PrefabKey", &R::PrefabKey));
    v.Member(rt::Field("Inactive", &R::Inactive));
  }
};

struct Key_Tutorial_Data {
  int32_t Index = 0;
  int32_t Step = 0;
  friend bool operator==(const Key_Tutorial_Data&, const Key_Tutorial_Data&) = default;
  std::string ToString() const {
    return "(" + std::to_string(Index) + ", " + std::to_string(Step) + ")";
  }
};

struct Data_Tutorial {
  int32_t Index = 0;
  // 1 upwards within its tutorial; set when the record is added.
  int32_t Step = 0;
  std::string Condition;
  std::string ConditionValue;
  std::string Command;
  std::string CommandValue;
  std::string EventLog;

  Key_Tutorial_Data DataKey() const { return {Index, Step}; }
  template <class V>
  static void Describe(V& v) {
    using R = Data_Tutorial;
    v.Type(rt::RecordType("Corvel.Data.Data_Tutorial"));
    v.Member(rt::Field("Index", &R::Index));
    v.Member(rt::Field("Step", &R::Step));
    v.Member(rt::Field("Condition", &R::Condition));
    v.Member(rt::Field("ConditionValue", &R::ConditionValue));
    v.Member(rt::Field("Command", &R::Command));
    v.Member(rt::Field("CommandValue", &R::CommandValue));
    v.Member(rt::Field("EventLog", &R::EventLog));
  }
};

}  // namespace Corvel::Data

template <>
struct std::hash<Corvel::Data::Key_Seasonal_Asset_Data> {
  std::size_t operator()(const Corvel::Data::Key_Seasonal_Asset_Data& key) const noexcept {
    return std::hash<std::string>{}(key.SeasonalCode) * 31u ^ std::hash<std::string>{}(key.UIKey);
  }
};
template <>
struct std::hash<Corvel::Data::Key_Tutorial_Data> {
  std::size_t operator()(const Corvel::Data::Key_Tutorial_Data& key) const noexcept {
    return std::hash<int64_t>{}((static_cast<int64_t>(key.Index) << 32) ^
                                static_cast<uint32_t>(key.Step));
  }
};

namespace Corvel::Data {

class Container_Ceremony_Data : public Container_Base_Table_Data<int32_t, Data_Ceremony> {
 public:
  std::string TableFileName() const override { return "Data_Ceremony.json"; }
  // In table order, the ceremonies whose type flags all lie within one of the given types.
  std::vector<Record> GetData_Ceremony(const std::vector<eCeremonyType>& types) const;
  // Of the type's ceremonies the one with that index, else the first; null when the type has
  // none.
  Record GetMigration(int32_t index, eCeremonyType type) const;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Ceremony>& records) override;
};

class Container_Local_Notification
    : public Container_Base_Table_Data<int32_t, Data_Local_Notification> {
 public:
  std::string TableFileName() const override { return "Data_Local_Notification.json"; }
  // One of the entries of the group and game (codes compared lower-cased) that target the
  // user's level, each with the same chance; null when none does or before the client info
  // manager exists.
  Record GetRandomNotificationData(Data_Local_Notification::eNotificationType groupID,
                                   const std::string& gameCode) const;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Local_Notification>& records) override;
};

class Container_Seasonal_Define_Data
    : public Container_Base_Table_Data<int32_t, Data_Seasonal_Define> {
 public:
  std::string TableFileName() const override { return "Data_Seasonal_Define.json"; }
  // The first record with that seasonal code, or null.
  Record GetDataByCode(const std::string& code) const;
  void Clear() override;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Seasonal_Define>& records) override;
  void OnAddData(const int32_t& key, const Record& value) override;

 private:
  rt::Dictionary<std::string, Record> _codeDataPairs;
};

class Container_Seasonal_Asset_Data
    : public Container_Base_Table_Data<Key_Seasonal_Asset_Data, Data_Seasonal_Asset> {
 public:
  std::string TableFileName() const override { return "Data_Seasonal_Asset.json"; }

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Seasonal_Asset>& records) override;
};

class Container_Tutorial_Data : public Container_Base_Table_Data<Key_Tutorial_Data, Data_Tutorial> {
 public:
  std::string TableFileName() const override { return "Data_Tutorial.json"; }
  // The tutorial's steps in order, or null when it has none.
  const std::vector<Record>* GetDataList(int32_t index) const {
    return _indexDataListPair.Find(index);
  }
  void Clear() override;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Tutorial>& records) override;
  // Numbers the step within its run of records of the same tutorial; the key is ignored.
  void Add(const Key_Tutorial_Data& key, const Record& value) override;

 private:
  rt::Dictionary<int32_t, std::vector<Record>> _indexDataListPair;
  int32_t tempIndex = 0;
  int32_t tempStep = 0;
};

}  // namespace Corvel::Data
