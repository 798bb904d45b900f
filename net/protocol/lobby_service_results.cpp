// Prizes, refunds and room results.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;

// Forwards the prize, refund and room result calls to the members of core_ with the same names,
// each with options_ and a single request value. A lone roomId is moved in bare, two arguments go
// in an Args pack, and the two calls without parameters send Wire::Nil. The four collect calls
// share the Collect record as their answer.
auto LobbyServiceClient::Collect(rt::NStr roomId) -> Answer<Shared::Collect> {
  return core_->Collect.Invoke(options_, std::move(roomId));
}

// Adding watchAds changes the request from the bare string of Collect to a pack of two values, so
// the two operations are not interchangeable.
auto LobbyServiceClient::Collect_V2(rt::NStr roomId, bool watchAds) -> Answer<Shared::Collect> {
  return core_->Collect_V2.Invoke(options_, Args<rt::NStr, bool>(std::move(roomId), watchAds));
}

auto LobbyServiceClient::CollectAll() -> Answer<Shared::Collect> {
  return core_->CollectAll.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::PreCollectAll() -> Answer<Shared::Collect> {
  return core_->PreCollectAll.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::Refund(rt::NStr roomId) -> Answer<Shared::Refund> {
  return core_->Refund.Invoke(options_, std::move(roomId));
}

auto LobbyServiceClient::RefundByAd(rt::NStr roomId) -> Answer<Shared::AdRefund> {
  return core_->RefundByAd.Invoke(options_, std::move(roomId));
}

// Here leagueId comes before roomId in the pack, while Detail_Game_Room_Result puts roomId first.
auto LobbyServiceClient::Elo_Game_Room_Avg(int32_t leagueId, rt::NStr roomId)
    -> Answer<Shared::Elo_Game_Room_Avg> {
  return core_->Elo_Game_Room_Avg.Invoke(options_,
                                         Args<int32_t, rt::NStr>(leagueId, std::move(roomId)));
}

// finTime is passed on as given; no time zone conversion or range check happens here.
auto LobbyServiceClient::Result_Game_Room(int32_t finTimeType, rt::DateTime finTime)
    -> Answer<Shared::List_Game_Room_Result_Info> {
  return core_->Result_Game_Room.Invoke(options_,
                                        Args<int32_t, rt::DateTime>(finTimeType, finTime));
}

auto LobbyServiceClient::Detail_Game_Room_Result(rt::NStr roomId, int32_t paging)
    -> Answer<Shared::Detail_Game_Room_Result> {
  return core_->Detail_Game_Room_Result.Invoke(options_,
                                               Args<rt::NStr, int32_t>(std::move(roomId), paging));
}

auto LobbyServiceClient::Result_Game_RoomNoticeCompleted(rt::NStr roomId)
    -> Answer<Shared::Base_Response> {
  return core_->Result_Game_RoomNoticeCompleted.Invoke(options_, std::move(roomId));
}

}  // namespace Corvel::Shared
