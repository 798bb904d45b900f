/*
 * Feeds one lobby record to the attendance, daily bonus and ad reward cells and turns the seconds
 * left into dates by adding them to the server's current time. Overloads taking a lobby record
 * copy its fields into the cell's own record and pass that to UserInfo::Apply. For the two reward
 * cells the date is set in OnChanged, so lobby answers and claim answers share one path.
 */
#include "data/client/info_user_lobby.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

namespace info_user_lobby {
rt::DateTime ServerNow() {
  return Corvel::Util::FoundationPorts::CurrentServerTime();
}
}  // namespace info_user_lobby

void Info_User_Lobby::Apply(const rt::Ref<Shared::Reward_Daily>& reward) {
  const rt::Ref<Shared::LobbyInfo>& held = Get();
  if (!reward || !held) return;
  held->dailyRewardRemainSec = reward->dailyRewardRemainSec;
}

void Info_User_Lobby::Apply(const rt::Ref<Shared::Reward_Ad_View>& reward) {
  const rt::Ref<Shared::LobbyInfo>& held = Get();
  if (!reward || !held) return;
  held->adViewRemainCount = reward->adViewRemainCount;
  held->adViewRemainSec = reward->adViewRemainSec;
}

std::string Info_User_Lobby::InviteCode() const {
  const rt::Ref<Shared::LobbyInfo>& held = Get();
  if (!held || !held->inviteInfo) return std::string();
  return held->inviteInfo->myInviteCode;
}

void Info_User_Lobby::OnChanged(rt::Ref<Shared::LobbyInfo>, rt::Ref<Shared::LobbyInfo> newValue) {
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Attendance::Apply(const rt::Ref<Shared::LobbyInfo>& lobby) {
  if (!lobby) return;
  UserInfo::Apply(lobby->getAttandance);
  Reset = false;
  AttendanceResetTime = info_user_lobby::ServerNow().AddSeconds(lobby->nextMidnightRemainSec);
}

void Info_User_Attendance::Apply(rt::Ref<Shared::Attendance_Basic> book) {
  if (!book) return;
  // Read before the move below, which leaves book without its record.
  const int32_t remainSec = book->nextMidnightRemainSec;
  UserInfo::Apply(std::move(book));
  Reset = false;
  AttendanceResetTime = info_user_lobby::ServerNow().AddSeconds(remainSec);
}

void Info_User_Daily_Reward::Apply(const rt::Ref<Shared::LobbyInfo>& lobby) {
  if (!lobby) return;
  // Reusing the held record keeps its other fields; only the countdown is overwritten.
  rt::Ref<Shared::Reward_Daily> record = Get() ? Get() : rt::New<Shared::Reward_Daily>();
  record->dailyRewardRemainSec = lobby->dailyRewardRemainSec;
  UserInfo::Apply(std::move(record));
}

void Info_User_Daily_Reward::OnChanged(rt::Ref<Shared::Reward_Daily>,
                                       rt::Ref<Shared::Reward_Daily> newValue) {
  // With 3600 seconds left at 10:00 server time this gives 11:00. It is set before announcing, so
  // observers already see the new date.
  ResetTimeUtc = info_user_lobby::ServerNow().AddSeconds(newValue->dailyRewardRemainSec);
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Ad_View_Reward::Apply(const rt::Ref<Shared::LobbyInfo>& lobby) {
  if (!lobby) return;
  // Set before UserInfo::Apply, so observers told during that call find the new rewards.
  UserRewards = lobby->adViewReward;
  rt::Ref<Shared::Reward_Ad_View> record = Get() ? Get() : rt::New<Shared::Reward_Ad_View>();
  record->adViewRemainCount = lobby->adViewRemainCount;
  record->adViewRemainSec = lobby->adViewRemainSec;
  UserInfo::Apply(std::move(record));
}

void Info_User_Ad_View_Reward::OnChanged(rt::Ref<Shared::Reward_Ad_View>,
                                         rt::Ref<Shared::Reward_Ad_View> newValue) {
  ResetTimeUtc = info_user_lobby::ServerNow().AddSeconds(newValue->adViewRemainSec);
  RemainCount = newValue->adViewRemainCount;
  AnnounceToObservers(std::move(newValue));
}

}  // namespace Corvel::Data
