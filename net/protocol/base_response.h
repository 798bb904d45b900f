// The base of every answer of the game server: the outcome code and the side data the server
// attaches to each answer (alarms, badge counts, its clock, the next daily reset and its
// client settings). Derived responses share its array: their own keys sit below 100.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/error_code.h"

namespace Corvel::Shared {

RT_ENUM(NoticeType, int32_t,
        (NONE, 0)(GAME_WIN, 1)(GAME_FORFEITED, 2)(GAME_END, 3)(GAME_1ST_WINNER,
                                                               4)(WITHDRAW_COMPLETE, 5)(VIP_TIER_UP,
                                                                                        6))

RT_ENUM(RedDotType, int32_t,
        (NONE, 0)(GAME_RESULT, 1)(QUEST_COMPLETE, 2)(ACHIEVE_COMPLETE, 3)(VIP_OFFER_COUNT, 50)(
            VIP_DEC_NOTICE, 51)(VIP_ATTENDANCE_CHANGE, 52)(VIP_UNLOCK, 53)(VIP_EXCHANGE, 54)(
            VIP_WARNING_TIER_DOWN, 55)(VIP_CASH_BOUNCE_BACK, 56)(VIP_EXCLUSIVE_AVATAR, 57)(
            VIP_EXCLUSIVE_FRAME, 58)(VIP_AMBASSADOR, 59)(VIP_CASH_BOUNCE_BACK_RATE, 60))

// Server-controlled client settings; values of 0 or below make the client use its own
// data-table constants instead.
struct Values_Server_Setting {
  int32_t QuickResultRequestSec = 0;
  int32_t QuickResultRequestPeriodSec = 0;
  int32_t QuickResultToastAFK = 0;
  int32_t BroadcastingCorrectionSec = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Values_Server_Setting"));
    v.Member(
        rt::Field("QuickResultRequestSec", &Values_Server_Setting::QuickResultRequestSec).Key(0));
    v.Member(rt::Field("QuickResultRequestPeriodSec",
                       &Values_Server_Setting::QuickResultRequestPeriodSec)
                 .Key(1));
    v.Member(rt::Field("QuickResultToastAFK", &Values_Server_Setting::QuickResultToastAFK).Key(2));
    v.Member(
        rt::Field("BroadcastingCorrectionSec", &Values_Server_Setting::BroadcastingCorrectionSec)
            .Key(3));
  }
};

// Parameters of a broadcast: the two arguments of its localised text.
struct AlarmData {
  int64_t redDotResults = 0;
  rt::NList<rt::NStr> templateValues;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.AlarmData"));
    v.Member(rt::Field("redDotResults", &AlarmData::redDotResults).Key(0));
    v.Member(rt::Field("templateValues", &AlarmData::templateValues).Key(1));
  }
};

struct Alarm_Ingame {
  int64_t id = 0;
  NoticeType alarmType = NoticeType::NONE;
  rt::NStr text;
  rt::DateTime startTime;
  rt::Ref<AlarmData> data;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Alarm_Ingame"));
    v.Member(rt::Field("id", &Alarm_Ingame::id).Key(0));
    v.Member(rt::Field("alarmType", &Alarm_Ingame::alarmType).Key(1));
    v.Member(rt::Field("text", &Alarm_Ingame::text).Key(2));
    v.Member(rt::Field("startTime", &Alarm_Ingame::startTime).Key(3));
    v.Member(rt::Field("data", &Alarm_Ingame::data).Key(4));
  }
};

struct RedDotInfo {
  RedDotType reddotType = RedDotType::NONE;
  int32_t reddot = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.RedDotInfo"));
    v.Member(rt::Field("reddotType", &RedDotInfo::reddotType).Key(0));
    v.Member(rt::Field("reddot", &RedDotInfo::reddot).Key(1));
  }
};

struct Base_Response {
  static constexpr int32_t kNextMidnightNotSupplied = -1;

  ErrorCode errorCode = ErrorCode::SUCCESS;
  // Never null: a new record starts with empty lists and a nil on the wire reads as empty.
  std::vector<Alarm_Ingame> alarms;
  std::vector<RedDotInfo> redDots;
  rt::DateTime serverTimeUTC;
  rt::DateTime serverTimePST;
  int32_t nextMidnightRemainSec = kNextMidnightNotSupplied;

  const rt::Ref<Values_Server_Setting>& SettingValues() const { return settingValues_; }
  void SetSettingValues(rt::Ref<Values_Server_Setting> value) { settingValues_ = std::move(value); }

  // SUCCESS: the operation took effect; any other code is a refusal.
  bool IsSuccess() const { return errorCode == ErrorCode::SUCCESS; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Base_Response"));
    v.Member(rt::Field("errorCode", &Base_Response::errorCode).Key(100));
    v.Member(rt::Field("alarms", &Base_Response::alarms).Key(101));
    v.Member(rt::Field("redDots", &Base_Response::redDots).Key(102));
    v.Member(rt::Field("serverTimeUTC", &Base_Response::serverTimeUTC).Key(103));
    v.Member(rt::Field("serverTimePST", &Base_Response::serverTimePST).Key(104));
    v.Member(rt::Field("nextMidnightRemainSec", &Base_Response::nextMidnightRemainSec).Key(105));
    v.Member(rt::Property("SettingValues", &Base_Response::SettingValues,
                          &Base_Response::SetSettingValues)
                 .Key(106));
  }

 private:
  rt::Ref<Values_Server_Setting> settingValues_;
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in base_response_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Values_Server_Setting);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::AlarmData);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Alarm_Ingame);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::RedDotInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Base_Response);
