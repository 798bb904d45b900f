// The user's game room results: the last result page the server sent, a flat list of its
// results, and the split of that list into what the player can act on now, what is still
// pending and what is done.
//
// The flat list shares the results of the held page: a change made to a result handed out
// (or by SetCollect) is a change of the held page. Appending a further page builds a new held
// page from the old one, so results handed out earlier stay valid.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/date_time.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::Data {

using GameRoomResultRef = std::shared_ptr<Shared::Info_Game_Room_Result>;

// What a closed room's ad-paid refund depends on outside the results: the league's ad
// settings and the player's remaining ad refunds. The client info manager answers them; a
// question without an answer is false.
struct GameRoomAdRefundQuestions {
  std::function<bool(int32_t leagueId)> leagueAdRefundAvailable;
  std::function<bool()> hasAdRefund;
};

class Container_Game_Room_Result_Info
    : public UserInfo<rt::Ref<Shared::List_Game_Room_Result_Info>> {
 public:
  using Page = rt::Ref<Shared::List_Game_Room_Result_Info>;
  static constexpr int32_t kDefaultMaxCountPerPage = 200;

  Container_Game_Room_Result_Info();

  void SetAdRefundQuestions(GameRoomAdRefundQuestions questions) {
    _adRefund = std::move(questions);
  }

  using UserInfo::Apply;
  // Makes the flat list these results, in order; an absent or empty list leaves it empty.
  // Nobody is told.
  void Apply(const std::vector<GameRoomResultRef>* results);
  // Adds the next page's results after the held ones and takes its finTimeType and finTime.
  // Nothing for an absent or empty page. Without a held page the next page becomes the held
  // one. Nobody is told.
  void Append(const Page& next);

  const std::vector<GameRoomResultRef>& Container() const { return _container; }
  int32_t LastFinType() const;
  rt::DateTime LastFinTime() const;
  int32_t MaxCountPerPage() const;

  // Empties the flat list; the held page stays.
  void Clear() override { _container.clear(); }
  void Reset() { Clear(); }

  // The first held result of that room: a prize waiting becomes collected (CLOSE), a refund
  // waiting becomes FAILED_TO_FIND; then the page is applied again and the observers told.
  void SetCollect(const rt::NStr& roomId);
  GameRoomResultRef GetData(const rt::NStr& roomId) const;

  // A closed room, not refunded nor collected, of a league with ad refunds while the player
  // has ad refunds left.
  bool CheckCanAdRefund(const Shared::Info_Game_Room_Result& result) const;

  // Adds to the caller's lists: the current list holds collectable and refundable rooms (older
  // first, prizes before refunds), then ad-refundable closed rooms, then pending rooms (ranked
  // first by rank, unranked last, newest first); the completed list the rest in list order.
  // With cashBan set, cash games are left out of both.
  void GetList_Game_Room_Result_Info(bool cashBan, std::vector<GameRoomResultRef>& current,
                                     std::vector<GameRoomResultRef>& completed);
  int GetCollectableCount() const;
  std::vector<GameRoomResultRef> GetList_Game_Room_Result_InfoWinOrLose() const;

  // Whether the room's result is decided (won or lost): its status is NONE, CLOSE or COLLECT.
  // False for the other states and for no result.
  static bool IsDecidedWinOrLose(const Shared::Info_Game_Room_Result* result) {
    if (!result) return false;
    switch (result->gameRoomStatus) {
      case Shared::GameRoomStatus::NONE:
      case Shared::GameRoomStatus::CLOSE:
      case Shared::GameRoomStatus::COLLECT:
        return true;
      default:
        return false;
    }
  }

 protected:
  void OnChanged(Page previous, Page current) override;

 private:
  void Rebuild(const Page& page);

  std::vector<GameRoomResultRef> _container;
  std::vector<GameRoomResultRef> _cachedPendingList;
  std::vector<GameRoomResultRef> _cachedAdRefundList;
  GameRoomAdRefundQuestions _adRefund;
};

}  // namespace Corvel::Data
