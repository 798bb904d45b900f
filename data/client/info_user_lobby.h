// The records behind the lobby's daily and repeatable rewards: the last lobby record, the
// attendance book with its day turn, the daily time bonus, the rewarded-ad reward with its
// counter, and the ad refund counters. Countdowns the server sends become dates on the server
// clock when a record is applied, so screens only compare dates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"

namespace Corvel::Data {

// Announces every applied lobby record.
class Info_User_Lobby : public UserInfo<rt::Ref<Shared::LobbyInfo>> {
 public:
  using UserInfo::Apply;
  // The held record's countdowns take the claim's values in place; nobody is told, and
  // nothing happens without a held record.
  void Apply(const rt::Ref<Shared::Reward_Daily>& reward);
  void Apply(const rt::Ref<Shared::Reward_Ad_View>& reward);
  // The player's own invitation code; "" without a lobby record or invitation record.
  std::string InviteCode() const;

 protected:
  void OnChanged(rt::Ref<Shared::LobbyInfo> oldValue, rt::Ref<Shared::LobbyInfo> newValue) override;
};

// The attendance book. Reset and AttendanceResetTime change silently; an empty book keeps the
// held one.
class Info_User_Attendance : public UserInfo<rt::Ref<Shared::Attendance_Basic>> {
 public:
  // The day has turned since the book was applied.
  bool Reset = false;
  // When the day turns; the minimum date until a book is applied.
  rt::DateTime AttendanceResetTime = rt::DateTime::MinValue();

  // The lobby's book, with the day turn the lobby answer counts down.
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobby);
  // A book of its own (the claim answer), with its own day turn.
  void Apply(rt::Ref<Shared::Attendance_Basic> book) override;
};

// Announces every applied record; ResetTimeUtc is when the time bonus is ready again.
class Info_User_Daily_Reward : public UserInfo<rt::Ref<Shared::Reward_Daily>> {
 public:
  using UserInfo::Apply;
  rt::DateTime ResetTimeUtc = rt::DateTime::MinValue();
  // The lobby's countdown, into the held record (a new one when none is held).
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobby);

 protected:
  void OnChanged(rt::Ref<Shared::Reward_Daily> oldValue,
                 rt::Ref<Shared::Reward_Daily> newValue) override;
};

// Announces every applied record. UserRewards is the lobby's reward for watching an ad; the
// ad-watch answer applied through the cell leaves it as it is.
class Info_User_Ad_View_Reward : public UserInfo<rt::Ref<Shared::Reward_Ad_View>> {
 public:
  using UserInfo::Apply;
  rt::DateTime ResetTimeUtc = rt::DateTime::MinValue();
  int32_t RemainCount = 0;
  rt::NList<Shared::ItemTypeValue> UserRewards;
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobby);

 protected:
  void OnChanged(rt::Ref<Shared::Reward_Ad_View> oldValue,
                 rt::Ref<Shared::Reward_Ad_View> newValue) override;
};

// Nobody is told.
class Info_User_Ad_Refund : public UserInfo<rt::Ref<Shared::AdRefundInfo>> {
 public:
  // A refund record is held and refunds are left today.
  bool HasAdRefund() const { return Get() && Get()->refundCount < Get()->refundMax; }
};

}  // namespace Corvel::Data
