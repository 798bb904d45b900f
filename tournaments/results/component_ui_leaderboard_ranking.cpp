/*
 * Binds one leaderboard record to a row and reports ceremony and replay events to a listener.
 * SetData is the entry point: it stores and draws the record first, then takes the listener,
 * because the ceremony check reads the stored record. Update repeats that check while the row
 * lives. The record is held by shared pointer, so changes made to it elsewhere affect the ceremony
 * check at once, but the widgets change only on the next bind. The listener is held weakly, and
 * its events are dropped once it is gone.
 */
#include "tournaments/results/component_ui_leaderboard_ranking.h"

#include <utility>

#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/fx/shine_effect.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::UI::Results {

namespace leaderboard_ranking {

using Shared::GameRoomStatus;
using Shared::PlayerStatus;

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Serves components such as labels and buttons by switching the scene object they sit on. For a
// scene object pointer the compiler prefers the plain overload above.
template <class T>
void SetActive(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void Show(const eng::ObjPtr<eng::Label>& label, const char* key) {
  if (!label) return;
  label->GetSceneObject()->SetActive(true);
  label->SetText(Util::FoundationPorts::GetString(key));
}

}  // namespace leaderboard_ranking

// NONE counts as finished here, along with CLOSE and COLLECT.
bool Component_UI_Leaderboard_Ranking::IsCompleteGameRoom(Shared::GameRoomStatus status) {
  using Shared::GameRoomStatus;
  return status == GameRoomStatus::NONE || status == GameRoomStatus::CLOSE ||
         status == GameRoomStatus::COLLECT;
}

// A tied first place gets no ceremony, nor does rank 1 in a room that is still running.
bool Component_UI_Leaderboard_Ranking::IsCeremony() const {
  return _resultInfo && IsCompleteGameRoom(_resultInfo->GameRoomStatus) && !_resultInfo->IsTie &&
         _resultInfo->rank == 1;
}

// The record's own IsCeremony flag ends the ceremony: once it is set, both the enter call and the
// per-frame calls stop. This class only reads the flag.
bool Component_UI_Leaderboard_Ranking::CeremonyDue() const {
  return _resultInfo && !_resultInfo->IsCeremony && IsCeremony();
}

// Slot 0 carries the record and slot 1, if present, the listener. An empty list changes nothing,
// and a missing or mistyped slot 1 keeps the previous listener.
void Component_UI_Leaderboard_Ranking::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  InfinityCell::SetData(datas);
  SetRankingInfo(datas[0]);
  if (datas.size() > 1) {
    if (auto listener = datas[1].TryGetShared<IListener>()) {
      // Stored before the enter call, which stays the last step so that no member is touched after
      // it.
      _listener = listener;
      // The listener may recycle or destroy the row.
      if (CeremonyDue()) listener->OnCeremonyEnter(this);
    }
  }
}

void Component_UI_Leaderboard_Ranking::Update() {
  if (!CeremonyDue()) return;
  if (auto listener = _listener.lock()) listener->OnCeremonyUpdate(this);
}

void Component_UI_Leaderboard_Ranking::SetRankingInfo(const rt::Box& info) {
  // A box holding another type is ignored, and the row keeps its earlier record.
  if (auto result = info.TryGetShared<Info_UI_Leaderboard_Result>()) SetRankingInfo(result);
}

void Component_UI_Leaderboard_Ranking::SetRankingInfo(const ResultRef& resultInfo) {
  if (!resultInfo) return;
  _resultInfo = resultInfo;
  const Info_UI_Leaderboard_Result& result = *resultInfo;
  // Copied at bind time, so a later click sends the values the row was drawn with.
  _rankingInfo = {result.replayIndex.Value(), result.nickname.Value(), result.score};
  _roomId = result.RoomId;
  SetBg(result.IsMe);
  SetAvatar(resultInfo);
  SetDescText(result.PlayerStatus);
  _isCompleteGame = IsCompleteGameRoom(result.GameRoomStatus);
  // Comes before SetWinnerFx because it enables or disables the shine component that SetWinnerFx
  // then plays or stops.
  SetRanking(_isCompleteGame, result.IsTie, result.rank);
  // Only the player's own row gets this effect. Unlike the ceremony, it does not exclude a tie.
  SetWinnerFx(result.IsMe && _isCompleteGame && result.rank == 1);
  // Computed without regard to the room state: the ribbon can show in a running room while the
  // amount stays hidden until the room is finished.
  const bool prizeWon = result.prizeGem >= 1 || result.prizeCash > rt::Decimal::Zero;
  SetRankingPrizeRibbon(prizeWon);
  if (_isCompleteGame) {
    SetPrize(result.prizeGem, result.prizeCash);
  } else {
    // Zero amounts clear the prize that a reused row may still show.
    SetPrize(0, rt::Decimal::Zero);
  }
  SetScore(result.PlayerStatus, result.score);
  SetName(result.nickname.Value());
  SetShowReplayButton(result.GameRoomStatus, result.PlayerStatus, prizeWon,
                      result.replayIndex.Value());
  if (ShowReplayButton) {
    // The handler holds an object pointer and tests it on click, since the row may be gone by
    // then.
    eng::ObjPtr<Component_UI_Leaderboard_Ranking> self(this);
    Util::Extension::SetOnClickListener(ShowReplayButton.Get(), [self] {
      if (self) self->OnClickShowReplay();
    });
  }
}

void Component_UI_Leaderboard_Ranking::SetBg(bool isMe) {
  SetIsMe(isMe);
  if (BgImage) BgImage->SetSprite(isMe ? MyRankingBgSprite : NormalRankingBgSprite);
  if (PrizeBgImage) PrizeBgImage->SetSprite(isMe ? MyPrizeBgSprite : NormalPrizeBgSprite);
  leaderboard_ranking::SetActive(PlayerBgFxRoot, isMe);
}

void Component_UI_Leaderboard_Ranking::SetAvatar(const ResultRef& resultInfo) {
  if (!Avatar || !resultInfo) return;
  // The old photo and listener are dropped before the new record is set, so a reused row does not
  // carry them over to the next player.
  Avatar->ClearCustomPhoto();
  Avatar->SetListener({});
  Avatar->Set(std::static_pointer_cast<Shared::Result_Game_Room>(resultInfo));
}

void Component_UI_Leaderboard_Ranking::SetDescText(Shared::PlayerStatus playerStatus) {
  using namespace leaderboard_ranking;
  // Everything is hidden first, so each case below only switches on what its status needs.
  SetActive(DescTextRoot, false);
  SetActive(SearchIconRoot, false);
  SetActive(FailedToFindIconRoot, false);
  SetActive(PlayingDescText, false);
  SetActive(NotPlayingDescText, false);
  if (playerStatus == PlayerStatus::NONE) return;
  SetActive(DescTextRoot, true);
  switch (playerStatus) {
    case PlayerStatus::NOW_PLAYING:
      Show(PlayingDescText, "leaderboard_popup_rank_nowplaying_text");
      break;
    case PlayerStatus::PAUSED:
      Show(PlayingDescText, "leaderboard_popup_rank_paused_text");
      break;
    case PlayerStatus::SEARCHING_FOR_OPPONENT:
      Show(NotPlayingDescText, "leaderboard_popup_rank_search_text");
      SetActive(SearchIconRoot, true);
      break;
    case PlayerStatus::FAILED_TO_FIND:
      Show(NotPlayingDescText, "leaderboard_popup_rank_fail_text");
      SetActive(FailedToFindIconRoot, true);
      break;
    case PlayerStatus::VERIFICATION_IN_PROGRESS:
      Show(PlayingDescText, "leaderboard_popup_rank_verification_text");
      break;
    default:
      break;
  }
}

// During verification the score is shown together with the status text; while playing, paused or
// searching it is hidden.
void Component_UI_Leaderboard_Ranking::SetScore(Shared::PlayerStatus playerStatus, int32_t score) {
  const bool shown = playerStatus == Shared::PlayerStatus::NONE ||
                     playerStatus == Shared::PlayerStatus::VERIFICATION_IN_PROGRESS;
  leaderboard_ranking::SetActive(ScoreRoot, shown);
  if (shown && ScoreText) ScoreText->SetText(std::to_string(score));
}

void Component_UI_Leaderboard_Ranking::SetName(const std::string& name) {
  leaderboard_ranking::SetActive(NameRoot, !name.empty());
  // Written even when empty, which clears the previous player's name from the label.
  if (NameText) NameText->SetText(name);
}

// The button needs a CLOSE or COLLECT room, a prize, a replay index and player status NONE. A room
// with status NONE counts as finished elsewhere but gets no button.
void Component_UI_Leaderboard_Ranking::SetShowReplayButton(Shared::GameRoomStatus gameRoomStatus,
                                                           Shared::PlayerStatus playerStatus,
                                                           bool existPrize,
                                                           const std::string& replayIndex) {
  using Shared::GameRoomStatus;
  bool shown = false;
  if (gameRoomStatus != GameRoomStatus::PENDING && existPrize && !replayIndex.empty()) {
    shown =
        (gameRoomStatus == GameRoomStatus::CLOSE || gameRoomStatus == GameRoomStatus::COLLECT) &&
        playerStatus == Shared::PlayerStatus::NONE;
  }
  leaderboard_ranking::SetActive(ShowReplayButton, shown);
}

void Component_UI_Leaderboard_Ranking::SetRanking(bool isCompleteGame, bool isTie, int32_t rank) {
  SetTie(isTie);
  // The flag is inverted: an unfinished room asks for the base badge only.
  SetRankingBadge(rank, !isCompleteGame);
}

// The base call writes the number, then this override decides what is visible. In a finished room
// rank 2 hides the number and enables the shine, while rank 5 shows "5" without shine. In an
// unfinished room NullText replaces the number.
void Component_UI_Leaderboard_Ranking::SetRankingBadge(int32_t ranking,
                                                       bool showBaseRankingBadgeOnly) {
  Component_UI_Base_Result::SetRankingBadge(ranking, showBaseRankingBadgeOnly);
  leaderboard_ranking::SetActive(RankingText, !showBaseRankingBadgeOnly && ranking > 3);
  leaderboard_ranking::SetActive(NullText, showBaseRankingBadgeOnly || ranking < 0);
  if (WinnerIconShiny) {
    WinnerIconShiny->SetEnabled(!showBaseRankingBadgeOnly && ranking >= 1 && ranking <= 3);
  }
}

void Component_UI_Leaderboard_Ranking::OnClickShowReplay() {
  // Locking keeps the listener alive for the length of the call.
  if (auto listener = _listener.lock())
    listener->OnClickShowReplay(_rankingInfo.ReplayId, _rankingInfo.Name, _rankingInfo.Score);
}

}  // namespace Corvel::UI::Results
