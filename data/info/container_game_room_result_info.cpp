/*
 * Keeps a held result page and the flat list of its results in step, and sorts that list into
 * lists for the results screen. A page that is applied reaches OnChanged, which rebuilds the flat
 * list and then announces; Append bypasses the announcement and rebuilds by itself. SetCollect
 * edits the held page and applies it again. The queries by room or status read the flat list,
 * while the paging values come from the held page.
 */
#include "data/info/container_game_room_result_info.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/info/league_containers.h"

namespace Corvel::Data {

using Shared::GameRoomStatus;

Container_Game_Room_Result_Info::Container_Game_Room_Result_Info() {
  _container.reserve(kDefaultMaxCountPerPage);
}

void Container_Game_Room_Result_Info::OnChanged(Page /*previous*/, Page current) {
  // The flat list must be rebuilt first, since observers may read it while they are being told.
  Rebuild(current);
  AnnounceToObservers(std::move(current));
}

void Container_Game_Room_Result_Info::Rebuild(const Page& page) {
  const auto shared = page ? ShareRecords(page, page->gameRoomResultInfoList) : nullptr;
  Apply(shared.get());
}

void Container_Game_Room_Result_Info::Apply(const std::vector<GameRoomResultRef>* results) {
  _container.clear();
  if (!results || results->empty()) return;
  if (_container.capacity() < results->size()) _container.reserve(results->capacity());
  _container.insert(_container.end(), results->begin(), results->end());
}

void Container_Game_Room_Result_Info::Append(const Page& next) {
  if (!next || next->gameRoomResultInfoList.empty()) return;
  const Page& held = Get();
  if (!held) {
    // The results screen asks for a further page only after a first one; should one come
    // first anyway, it stands as the held page.
    Set(next);
    Rebuild(next);
    return;
  }
  // A new held page, so that results of the old one handed out stay where they are.
  auto extended = std::make_shared<Shared::List_Game_Room_Result_Info>(*held);
  std::vector<Shared::Info_Game_Room_Result>& list = extended->gameRoomResultInfoList.Mutable();
  // A held page of 200 results and a next page of 50 give a held page of 250, older page first.
  list.insert(list.end(), next->gameRoomResultInfoList.begin(), next->gameRoomResultInfoList.end());
  // LastFinType and LastFinTime now answer from the newest page; maxCount stays that of the page
  // held before.
  extended->finTimeType = next->finTimeType;
  extended->finTime = next->finTime;
  Set(extended);
  // Built from the whole held page, so results that Clear took out of the flat list come back
  // here.
  Rebuild(extended);
}

int32_t Container_Game_Room_Result_Info::LastFinType() const {
  return Get() ? Get()->finTimeType : 0;
}
rt::DateTime Container_Game_Room_Result_Info::LastFinTime() const {
  return Get() ? Get()->finTime : rt::DateTime::MinValue();
}
int32_t Container_Game_Room_Result_Info::MaxCountPerPage() const {
  return Get() ? Get()->maxCount : kDefaultMaxCountPerPage;
}

void Container_Game_Room_Result_Info::SetCollect(const rt::NStr& roomId) {
  // Held by value, so the page being walked stays alive even if an observer replaces it during the
  // Apply below.
  const Page held = Get();
  if (!held || held->gameRoomResultInfoList.IsNull()) return;
  for (Shared::Info_Game_Room_Result& result : held->gameRoomResultInfoList.Mutable()) {
    if (result.room_id != roomId) continue;
    if (result.gameRoomStatus == GameRoomStatus::REFUND) {
      result.gameRoomStatus = GameRoomStatus::FAILED_TO_FIND;
    } else if (result.gameRoomStatus == GameRoomStatus::COLLECT) {
      result.gameRoomStatus = GameRoomStatus::CLOSE;
    } else {
      // The search ends at the first result of the room; in any other status nothing changes and
      // nobody is told.
      return;
    }
    UserInfo::Apply(held);
    return;
  }
}

GameRoomResultRef Container_Game_Room_Result_Info::GetData(const rt::NStr& roomId) const {
  for (const GameRoomResultRef& result : _container) {
    if (result->room_id == roomId) return result;
  }
  return nullptr;
}

bool Container_Game_Room_Result_Info::CheckCanAdRefund(
    const Shared::Info_Game_Room_Result& result) const {
  if (result.gameRoomStatus != GameRoomStatus::CLOSE) return false;
  if (result.IsRefunded()) return false;
  // Calling an empty std::function throws, so each question is tested for being set before it is
  // asked.
  if (!_adRefund.leagueAdRefundAvailable || !_adRefund.leagueAdRefundAvailable(result.league_id))
    return false;
  if (!_adRefund.hasAdRefund || !_adRefund.hasAdRefund()) return false;
  return !result.hasCollected;
}

void Container_Game_Room_Result_Info::GetList_Game_Room_Result_Info(
    bool cashBan, std::vector<GameRoomResultRef>& current,
    std::vector<GameRoomResultRef>& completed) {
  // The two work lists are members that keep their capacity between calls, so they must be emptied
  // before each split.
  _cachedPendingList.clear();
  _cachedAdRefundList.clear();
  for (const GameRoomResultRef& result : _container) {
    if (cashBan && result->IsCashGame()) continue;
    switch (result->gameRoomStatus) {
      case GameRoomStatus::COLLECT:
      case GameRoomStatus::REFUND:
        current.push_back(result);
        break;
      case GameRoomStatus::PENDING:
        _cachedPendingList.push_back(result);
        break;
      default:
        // Closed rooms arrive here along with the statuses not named above; the check refuses all
        // but CLOSE, so the others go to completed.
        if (CheckCanAdRefund(*result)) {
          _cachedAdRefundList.push_back(result);
        } else {
          completed.push_back(result);
        }
        break;
    }
  }
  // Sorts everything in current, including what the caller passed in, so it has to run before the
  // ad-refundable and pending rooms are appended.
  std::stable_sort(current.begin(), current.end(),
                   [](const GameRoomResultRef& a, const GameRoomResultRef& b) {
                     if (a->gameRoomStatus != b->gameRoomStatus)
                       return a->gameRoomStatus < b->gameRoomStatus;
                     return a->ended_at < b->ended_at;
                   });
  // Rooms not ranked yet come after the ranked ones.
  const auto rankOf = [](const GameRoomResultRef& r) {
    // A rank below 1 becomes the largest int32_t: ranks 0, 3, 1 sort as 1, 3, 0.
    return r->rank < 1 ? std::numeric_limits<int32_t>::max() : r->rank;
  };
  std::stable_sort(_cachedPendingList.begin(), _cachedPendingList.end(),
                   [&rankOf](const GameRoomResultRef& a, const GameRoomResultRef& b) {
                     if (rankOf(a) != rankOf(b)) return rankOf(a) < rankOf(b);
                     return a->ended_at > b->ended_at;
                   });
  current.insert(current.end(), _cachedAdRefundList.begin(), _cachedAdRefundList.end());
  current.insert(current.end(), _cachedPendingList.begin(), _cachedPendingList.end());
}

// Counts the same groups that the split puts ahead of the pending rooms, cash games included; a
// change to those groups has to be made in both places.
int Container_Game_Room_Result_Info::GetCollectableCount() const {
  int count = 0;
  for (const GameRoomResultRef& result : _container) {
    const GameRoomStatus status = result->gameRoomStatus;
    if (status == GameRoomStatus::COLLECT || status == GameRoomStatus::REFUND ||
        (status == GameRoomStatus::CLOSE && CheckCanAdRefund(*result))) {
      ++count;
    }
  }
  return count;
}

std::vector<GameRoomResultRef>
Container_Game_Room_Result_Info::GetList_Game_Room_Result_InfoWinOrLose() const {
  std::vector<GameRoomResultRef> decided;
  for (const GameRoomResultRef& result : _container) {
    if (IsDecidedWinOrLose(result.get())) decided.push_back(result);
  }
  return decided;
}

}  // namespace Corvel::Data
