/*
 * Pins how the shared part of a response travels as a MessagePack array, from its default values
 * through exact bytes to a decoded record. The shared members sit at elements 100 to 106, which
 * leaves the lower positions to the records built on top. Some tests compare whole hex strings,
 * one sends side data through the serializer and back, and others feed shortened or nil-filled
 * arrays to fix what a reader accepts. The last test covers the names and numbers of the error
 * codes. The tests share no state, so their order does not matter.
 */
#include "net/protocol/base_response.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "testing/hex_bytes.h"

namespace {

using Corvel::Shared::Alarm_Ingame;
using Corvel::Shared::Base_Response;
using Corvel::Shared::ErrorCode;
using Corvel::Shared::NoticeType;
using Corvel::Shared::RedDotInfo;
using Corvel::Shared::RedDotType;
using Corvel::Shared::Values_Server_Setting;
using testing_support::FromHex;
using testing_support::Hex;

// A response without members of its own, as several operations answer.
struct EmptyResponse : Base_Response {
  // Naming the base is the whole description. The base's keys then decide the array length, so the
  // record takes 107 elements although it adds none itself.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.EmptyResponse").Base<Base_Response>());
  }
};

TEST(BaseResponseTest, NewRecordDefaults) {
  Base_Response response;
  EXPECT_EQ(response.errorCode, ErrorCode::SUCCESS);
  EXPECT_TRUE(response.alarms.empty());
  EXPECT_TRUE(response.redDots.empty());
  // The default is -1 rather than 0, so a value that was not sent can be told from a sent zero.
  EXPECT_EQ(response.nextMidnightRemainSec, -1);
  EXPECT_EQ(response.SettingValues(), nullptr);
  EXPECT_EQ(response.serverTimeUTC.Ticks(), 0);
}

TEST(BaseResponseTest, IsAnArrayOf107WithItsKeysAt100To106) {
  Base_Response response;
  response.errorCode = ErrorCode::INVALID_SESSION_KEY;
  response.serverTimeUTC = rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc);
  response.nextMidnightRemainSec = 3600;
  auto settings = rt::New<Values_Server_Setting>();
  settings->QuickResultRequestSec = 15;
  settings->QuickResultToastAFK = -1;
  response.SetSettingValues(settings);

  // 0x6B is 107: a hundred nils for elements 0 to 99, then the seven shared members. The dates
  // take two forms: 2024 fits the 32-bit timestamp, while the unset date lies before 1970 and
  // needs the 12-byte form with a negative 64-bit count of seconds.
  std::string expected = "DC 00 6B";
  for (int i = 0; i < 100; ++i) expected += " C0";
  expected +=
      " 6E"                                            // 100: errorCode 110
      " 90 90"                                         // 101, 102: empty lists, never nil
      " D6 FF 65 92 00 80"                             // 103: 2024-01-01T00:00:00Z
      " C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"  // 104: the unset date
      " CD 0E 10"                                      // 105: 3600
      " 94 0F 00 FF 00";                               // 106: the settings record
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(response)), expected);

  // Decodes the handwritten bytes, not the serializer's output, so a mistake made alike in writing
  // and reading would still show.
  auto back = eng::MessagePackSerializer::Deserialize<Base_Response>(FromHex(expected));
  EXPECT_EQ(back.errorCode, ErrorCode::INVALID_SESSION_KEY);
  EXPECT_EQ(back.nextMidnightRemainSec, 3600);
  EXPECT_EQ(back.serverTimeUTC, response.serverTimeUTC);
  ASSERT_NE(back.SettingValues(), nullptr);
  EXPECT_EQ(back.SettingValues()->QuickResultRequestSec, 15);
  EXPECT_EQ(back.SettingValues()->QuickResultToastAFK, -1);
}

TEST(BaseResponseTest, ADerivedRecordWithoutMembersIsStill107Elements) {
  // The reader moves forward one element per call, so the hundred nils must be consumed before the
  // error code at index 100 can be read, where SUCCESS is 0. A failed assertion prints the index
  // of the first element that is not nil.
  auto bytes = eng::MessagePackSerializer::Serialize(EmptyResponse{});
  eng::MessagePackReader reader(bytes);
  EXPECT_EQ(reader.ReadArrayHeader(), 107u);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(reader.TryReadNil()) << i;
  EXPECT_EQ(reader.ReadInt32(), 0);
}

TEST(BaseResponseTest, SideDataReadsBack) {
  Base_Response response;
  Alarm_Ingame alarm;
  // Larger than 4294967295, the highest unsigned 32-bit value, so an id cut to 32 bits would come
  // back different.
  alarm.id = 5000000000LL;
  alarm.alarmType = NoticeType::VIP_TIER_UP;
  alarm.text = "hello";
  alarm.data = rt::New<Corvel::Shared::AlarmData>();
  alarm.data->templateValues = rt::NList<rt::NStr>({"Ann", "GOLD"});
  response.alarms.push_back(alarm);
  response.redDots.push_back(RedDotInfo{RedDotType::VIP_EXCHANGE, 3});

  auto back = eng::MessagePackSerializer::Deserialize<Base_Response>(
      eng::MessagePackSerializer::Serialize(response));
  ASSERT_EQ(back.alarms.size(), 1u);
  EXPECT_EQ(back.alarms[0].id, 5000000000LL);
  EXPECT_EQ(back.alarms[0].alarmType, NoticeType::VIP_TIER_UP);
  EXPECT_EQ(back.alarms[0].text, "hello");
  ASSERT_NE(back.alarms[0].data, nullptr);
  EXPECT_EQ(back.alarms[0].data->templateValues[1], "GOLD");
  ASSERT_EQ(back.redDots.size(), 1u);
  EXPECT_EQ(back.redDots[0].reddotType, RedDotType::VIP_EXCHANGE);
  EXPECT_EQ(back.redDots[0].reddot, 3);
}

TEST(BaseResponseTest, NilListsReadAsEmptyAndShortArraysKeepDefaults) {
  // 103 elements: everything up to serverTimeUTC is there, alarms and redDots are nil.
  std::string hex = "DC 00 67";
  for (int i = 0; i < 100; ++i) hex += " C0";
  // 0x33 is 51, the number of INVALID_PARAM, at element 100. The two nils fill elements 101 and
  // 102.
  hex += " 33 C0 C0";
  auto back = eng::MessagePackSerializer::Deserialize<Base_Response>(FromHex(hex));
  EXPECT_EQ(back.errorCode, ErrorCode::INVALID_PARAM);
  EXPECT_TRUE(back.alarms.empty());
  EXPECT_TRUE(back.redDots.empty());
  EXPECT_EQ(back.nextMidnightRemainSec, -1);  // not sent: the constructor's value
  EXPECT_EQ(back.SettingValues(), nullptr);

  // Nil in place of the whole record, read through a Ref, gives a null pointer and not a record of
  // defaults.
  auto absent = eng::MessagePackSerializer::Deserialize<rt::Ref<Base_Response>>(FromHex("C0"));
  EXPECT_EQ(absent, nullptr);
}

TEST(BaseResponseTest, NilForTheErrorCodeFailsTheMessage) {
  // 0x65 is 101, so the last nil lands on element 100. The lists take nil as empty, but the error
  // code refuses it, so a missing result cannot pass for SUCCESS.
  std::string hex = "DC 00 65";
  for (int i = 0; i < 101; ++i) hex += " C0";
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<Base_Response>(FromHex(hex)),
               eng::MessagePackException);
}

TEST(ErrorCodeTest, NamesAndSparseNumbers) {
  struct Case {
    ErrorCode code;
    const char* name;
  } cases[] = {
      {ErrorCode::SUCCESS, "SUCCESS"},
      {ErrorCode::SERVICE_NOT_RUNNING, "SERVICE_NOT_RUNNING"},
      {ErrorCode::INVALID_SESSION_KEY, "INVALID_SESSION_KEY"},
      {ErrorCode::KICK_USER, "KICK_USER"},
      {ErrorCode::ALREADY_GET_Corvel_TOUR_REWARD, "ALREADY_GET_Corvel_TOUR_REWARD"},
      {ErrorCode::LEAGUE_CAN_NOT_REFUND, "LEAGUE_CAN_NOT_REFUND"},
      {static_cast<ErrorCode>(150), "150"},  // between groups: no name, still a refusal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::ToString(c.code), c.name);
  }
  // Counts the named codes, so adding or removing one means changing this number as well.
  EXPECT_EQ(rt::GetValues<ErrorCode>().size(), 195u);
  EXPECT_EQ(static_cast<int>(ErrorCode::LEAGUE_CAN_NOT_REFUND), 1309);
  EXPECT_EQ(static_cast<int>(Corvel::Shared::ServiceStatusCode::WrongClientVersion), 22);

  Base_Response refused;
  // 150 is above 127, the end of the one-byte integer form, so it is written as the prefix CC
  // followed by 0x96.
  refused.errorCode = static_cast<ErrorCode>(150);
  EXPECT_FALSE(refused.IsSuccess());
  // An unnamed code travels as its number and comes back unchanged.
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(refused.errorCode)), "CC 96");
}

}  // namespace
