/*
 * Fills one recycled row of the results list from a room record and turns its button presses into
 * listener calls. SetData receives the boxed room and listener, and SetInfo_Game_Room_Result then
 * derives the cash sums and completeness once and hands them to the setters that draw the row. The
 * room id, location flag, tutorial type and record are stored on the way, because the click
 * handlers run later and read them from the row. Collecting is the one action with a flow of its
 * own: it may wait for an advert before it reaches the listener.
 */
#include "tournaments/results/component_ui_tournaments_result.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "appcore/services/manager_time.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_containers.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "outgame/process_outgame.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::UI::Results {

namespace tournaments_result {

using Shared::GameRoomStatus;
using Shared::LEAGUE_CATEGORY;

// The collect advert's placement.
constexpr int32_t kCollectAdPlacement = 12;

// Accepts an unset reference, so a template may leave out a part. For scene objects this overload
// wins over the template below, which would ask the object for GetSceneObject().
void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the scene object that carries the component, not the component itself, so a hidden
// button or label also hides what sits under it.
template <class T>
void SetActive(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void SetText(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
std::string Localized(std::string_view key) {
  return Util::FoundationPorts::GetString(key);
}

// Real and bonus cash count as one amount in this row: a prize of 0 real and 0.50 bonus is still a
// cash prize of 0.50 for the ribbon, the texts and the location flag.
rt::Decimal CashOf(const rt::Decimal& real, const rt::Decimal& bonus) {
  return real + bonus;
}

}  // namespace tournaments_result

// Decides which rooms have a final ranking. NONE, CLOSE and COLLECT do; PENDING, REFUND and the
// two error states do not, so those get neither the rank text nor the winner effect.
bool Component_UI_Tournaments_Result::IsCompleteGameRoom(Shared::GameRoomStatus status) {
  using Shared::GameRoomStatus;
  return status == GameRoomStatus::NONE || status == GameRoomStatus::CLOSE ||
         status == GameRoomStatus::COLLECT;
}

// Expects the room record as the first item and, optionally, the listener as the second, the order
// in which the scroll controller adds them. An empty list leaves the row untouched, and an item of
// another type is skipped, which keeps the earlier value.
void Component_UI_Tournaments_Result::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  InfinityCell::SetData(datas);
  if (auto info = datas[0].TryGetShared<Shared::Info_Game_Room_Result>())
    SetInfo_Game_Room_Result(info);
  if (datas.size() > 1) {
    if (auto listener = datas[1].TryGetShared<IListener>()) _listener = listener;
  }
  namespace Ext = Util::Extension;
  // The click handlers hold this checked reference rather than a bare this, so a click that
  // arrives after the row is destroyed does nothing.
  eng::ObjPtr<Component_UI_Tournaments_Result> self(this);
  auto bind = [&self](const eng::ObjPtr<eng::Button>& button,
                      void (Component_UI_Tournaments_Result::*handler)()) {
    if (!button) return;
    Ext::SetOnClickListener(button.Get(), [self, handler] {
      if (self) (self.Get()->*handler)();
    });
  };
  bind(OpenLeaderboardButton, &Component_UI_Tournaments_Result::OnClickOpenLeaderboard);
  bind(Reward_CollectButton, &Component_UI_Tournaments_Result::OnClickReward_Collect);
  bind(RefundButton, &Component_UI_Tournaments_Result::OnClickRefund);
  bind(FriendsInviteButton, &Component_UI_Tournaments_Result::OnClickFriendsInvite);
  bind(AdRefundButton, &Component_UI_Tournaments_Result::OnClickAdRefund);
  // Has to come last: the texts and the parts switched on above decide the height, and the layout
  // must be settled before the row's size is read.
  if (ResultRoot) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(ResultRoot.Get());
}

// Draws the whole row from one record. A null record changes nothing, so the row keeps showing the
// room it had.
void Component_UI_Tournaments_Result::SetInfo_Game_Room_Result(const ResultRef& resultInfo) {
  if (!resultInfo) return;
  const Shared::Info_Game_Room_Result& info = *resultInfo;
  _info = resultInfo;
  _roomId = info.room_id.Value();
  _tutorialType = info.tutorialType;
  const auto category = static_cast<Shared::LEAGUE_CATEGORY>(info.category);
  SetTournamentsInfo(info.gameRoomStatus, info.ended_at, info.capacity, category);
  SetTie(false);
  const bool complete = IsCompleteGameRoom(info.gameRoomStatus);
  SetRankingBadge(info.rank, complete);
  // First place counts only once the ranking is final: rank 1 in a PENDING room gets no effect.
  SetWinnerFx(complete && info.rank == 1);
  const rt::Decimal prizeCash =
      tournaments_result::CashOf(info.prize_real_cash, info.prize_bonus_cash);
  const rt::Decimal feeCash =
      tournaments_result::CashOf(info.entry_fee_real_cash, info.entry_fee_bonus_cash);
  // Kept for the later clicks, which pass it on with the room id. Cash on either side is enough: a
  // fee of 1.00 without a prize sets it, while a gem fee with a gem prize leaves it false.
  _checkLocation = prizeCash > rt::Decimal::Zero || feeCash > rt::Decimal::Zero;
  SetRankingPrizeRibbon(info.prize_gem >= 1 || prizeCash > rt::Decimal::Zero);
  const bool hasEntryFee = info.entry_fee_gem >= 1 || feeCash > rt::Decimal::Zero;
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  // Without the results container no advert refund is offered.
  const bool canAdRefund = results && results->CheckCanAdRefund(info);
  SetEntryFeeDesc(info.tutorialType, category, hasEntryFee);
  EntryFeeInfo.SetEntryFeeText(info.entry_fee_gem, feeCash);
  SetPrize(info.prize_gem, prizeCash);
  SetResultDesc(category, info.gameRoomStatus, info.prize_gem, prizeCash, info.memberCount,
                info.capacity, canAdRefund);
  SetCorvelTourPoint(info.getStar);
  // Must follow SetResultDesc, which first hides the invite button and shows it again for the
  // states it describes. This call then has the last word, going by the invite codes that remain.
  if (category == Shared::LEAGUE_CATEGORY::FRIENDS) SetFriendsInviteButton();
}

// In a complete room rank 4 shows its text and rank 3 does not; in a room that is not complete,
// rank 7 shows none either.
void Component_UI_Tournaments_Result::SetRankingBadge(int32_t ranking,
                                                      bool showBaseRankingBadgeOnly) {
  Component_UI_Base_Result::SetRankingBadge(ranking, showBaseRankingBadgeOnly);
  // Here the flag tells a complete room: ranks 1 to 3 are told by the badge alone.
  tournaments_result::SetActive(RankingText, showBaseRankingBadgeOnly && ranking > 3);
}

void Component_UI_Tournaments_Result::SetTournamentsInfo(Shared::GameRoomStatus status,
                                                         rt::DateTime endedTime,
                                                         int32_t memberCount,
                                                         Shared::LEAGUE_CATEGORY category) {
  using namespace tournaments_result;
  // Free rolls have no player limit, so they show a fixed text in place of the number.
  SetText(TournamentsMemberCountText,
          category == LEAGUE_CATEGORY::FREE_ROLL
              ? Localized("lobby_league_banner_freeroll_players_unlimited")
              : std::to_string(memberCount));
  // A pending room has no end to measure from, so it returns before the clock is read.
  if (status == GameRoomStatus::PENDING) {
    SetText(TournamentsDateText, Localized("results_banner_time_ongoing"));
    return;
  }
  Game::Manager_Time& clock = Game::Manager_Time::Instance();
  const rt::TimeSpan since = clock.GetCurrentTime() - endedTime;
  if (since.TotalHours() < 1.0) {
    // Raised to at least 1, so a room that ended 20 seconds ago, or slightly ahead of the local
    // clock, reads as 1 minute. 59.9 minutes is floored to 59.
    const int minutes = static_cast<int>(std::floor(std::max(since.TotalMinutes(), 1.0)));
    SetText(TournamentsDateText,
            Util::FoundationPorts::GetStringFormat("results_banner_time_min", minutes));
  } else if (since.TotalHours() < 24.0) {
    // Here the hours run from 1 to 23. 1.9 hours is floored to 1 and takes the singular text; 2.0
    // takes the plural one.
    const int hours = static_cast<int>(std::floor(since.TotalHours()));
    SetText(TournamentsDateText,
            Util::FoundationPorts::GetStringFormat(
                hours > 1 ? "results_banner_time_hours" : "results_banner_time_hour", hours));
  } else {
    // From 24 hours on the row shows a date. The invariant culture keeps its form the same
    // whatever the device's language.
    SetText(TournamentsDateText,
            clock.UTC2PST(endedTime).ToString("MM-dd-yyyy", rt::Culture::Invariant()));
  }
}

// Chooses between the fee icon with its amount and a descriptive text. The tutorial test comes
// first and so overrides the category; a category without a case here keeps the icon.
void Component_UI_Tournaments_Result::SetEntryFeeDesc(Shared::TUTORIAL_TYPE tutorialType,
                                                      Shared::LEAGUE_CATEGORY category,
                                                      bool existEntryFee) {
  using namespace tournaments_result;
  // Starts from the plain fee look, since a recycled row may still carry the text of its previous
  // room.
  SetActive(EntryFeeDescText, false);
  SetActive(_IconEntryFee, true);
  auto describe = [this](const char* key) {
    SetActive(_IconEntryFee, false);
    SetActive(EntryFeeDescText, true);
    SetText(EntryFeeDescText, Localized(key));
  };
  if (tutorialType == Shared::TUTORIAL_TYPE::T2) {
    describe("results_banner_tutorial_text");
  } else if (category == LEAGUE_CATEGORY::FRIENDS) {
    describe("lobby_league_banner_friends_entry");
  } else if (category == LEAGUE_CATEGORY::FREE_ENTRY) {
    describe("lobby_league_banner_freegame_entry_free");
  } else if (category == LEAGUE_CATEGORY::FREE_ROLL) {
    // A free roll can still charge a fee. With one, the icon stays as for a paid room; without
    // one, the text replaces it.
    if (existEntryFee) {
      SetActive(_IconEntryFee, true);
    } else {
      describe("lobby_league_banner_freeroll_entry");
    }
  }
}

// Shows the one action or message that fits the room's state. A new state needs its own case,
// since the default leaves the row without button or text.
void Component_UI_Tournaments_Result::SetResultDesc(Shared::LEAGUE_CATEGORY leagueCategory,
                                                    Shared::GameRoomStatus gameRoomStatus,
                                                    int32_t gem, const rt::Decimal& cash,
                                                    int32_t memberCount, int32_t roomCapacity,
                                                    bool canAdRefund) {
  using namespace tournaments_result;
  // Everything optional is switched off first, because the cases below only switch parts on.
  // Without this a recycled row could keep, say, the refund button of its previous room.
  SetActive(Reward_CollectButton, false);
  SetActive(ResultDescText, false);
  SetActive(RefundButton, false);
  SetActive(FriendsInviteButton, false);
  SetActive(PendingProgressGauge, false);
  SetActive(AdRefundContainer, false);
  const bool friends = leagueCategory == LEAGUE_CATEGORY::FRIENDS;
  // Friend rooms drop the text passed in and show the invitation text and button instead,
  // whichever state asked for a description.
  auto describe = [this, friends](const std::string& text) {
    SetActive(ResultDescText, true);
    SetText(ResultDescText, friends ? Localized("results_banner_friend_invite") : text);
    if (friends) SetActive(FriendsInviteButton, true);
  };
  auto showBackground = [this](bool received) {
    SetActive(ReceivedBgRoot, received);
    SetActive(CollectBgRoot, !received);
  };
  switch (gameRoomStatus) {
    case GameRoomStatus::CLOSE: {
      // A closed room with a prize has been paid out, so it takes the received background and no
      // message. Without a prize it gets the losing text.
      if (gem > 0 || cash > rt::Decimal::Zero) {
        showBackground(true);
      } else {
        describe(Localized("results_banner_lose_text"));
      }
      // Independent of the branch above. The label shows refunds counted against the maximum, such
      // as "(1 / 3)", and "(0 / 0)" while the user's refund record is absent.
      if (canAdRefund) {
        SetActive(AdRefundContainer, true);
        const auto& refund = Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Get();
        SetText(AdRefundText, rt::Format("({0} / {1})", refund ? refund->refundCount : 0,
                                         refund ? refund->refundMax : 0));
      }
      break;
    }
    case GameRoomStatus::COLLECT:
      SetActive(Reward_CollectButton, true);
      // The same two conditions decide in OnClickReward_CollectTask whether an advert is shown, so
      // the icon and the click should change together.
      SetActive(AdIcon,
                leagueCategory != LEAGUE_CATEGORY::FREE_ENTRY &&
                    Data::Manager_Client_Info::Instance().Info_User_Local().NeedLeagueCollectAd());
      showBackground(false);
      break;
    case GameRoomStatus::PENDING: {
      std::string text = Localized("results_banner_pending_text");
      // With 3 of 10 players in, the count is appended to the pending text. Free rolls have no
      // limit to count against.
      if (leagueCategory != LEAGUE_CATEGORY::FREE_ROLL) {
        text += Util::FoundationPorts::GetStringFormat("results_banner_pending_member_count_text",
                                                       memberCount, roomCapacity);
      }
      describe(text);
      if (!friends) SetActive(PendingProgressGauge, true);
      break;
    }
    case GameRoomStatus::FAILED_TO_FIND:
    case GameRoomStatus::INVALID_GAME:
      describe(Localized("results_banner_invalid_text"));
      break;
    case GameRoomStatus::REFUND:
      SetActive(RefundButton, true);
      break;
    default:
      break;
  }
}

// Zero or negative points hide the whole block, and the old number stays in the hidden label.
void Component_UI_Tournaments_Result::SetCorvelTourPoint(int32_t corvelTourPoint) {
  tournaments_result::SetActive(CorvelTourPointRoot, corvelTourPoint > 0);
  if (corvelTourPoint > 0)
    tournaments_result::SetText(CorvelTourPointText, std::to_string(corvelTourPoint));
}

// Overrides the button state left by SetResultDesc: it shows with at least one invite code left
// and hides with none. While the lobby data has no invite info, that earlier state stands. The
// amount displayed is the first invite reward.
void Component_UI_Tournaments_Result::SetFriendsInviteButton() {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || !lobby->inviteInfo) return;
  const Shared::InviteInfo& invite = *lobby->inviteInfo;
  const bool shown = invite.remainCodeCount >= 1;
  tournaments_result::SetActive(FriendsInviteButton, shown);
  if (shown && !invite.rewardsInvite.empty() && FriendsInviteRewardAmount) {
    FriendsInviteRewardAmount->Set(&*invite.rewardsInvite.begin());
  }
}

void Component_UI_Tournaments_Result::OnClickFriendsInvite() {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || !lobby->inviteInfo) return;
  // Checked again at the click, because the codes may have run out since the row was drawn. In
  // that case the button is disabled and a message explains why.
  if (lobby->inviteInfo->remainCodeCount > 0) {
    eng::task::Forget(Outgame::Process_Outgame::Instance().OpenInvitePopup());
    return;
  }
  if (FriendsInviteButton) Util::Extension::SetButtonEnable(FriendsInviteButton.Get(), false, true);
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("error_invite_limit_over", "", eUILayer::SYSTEM,
                                                 nullptr, nullptr, true);
}

// The row holds its listener weakly, so here and in the other handlers a click is dropped once the
// listener is gone.
void Component_UI_Tournaments_Result::OnClickOpenLeaderboard() {
  if (auto listener = _listener.lock()) listener->OnClickOpenLeaderboard(_roomId);
}

void Component_UI_Tournaments_Result::OnClickRefund() {
  if (auto listener = _listener.lock()) listener->OnClickRefund(_roomId, _checkLocation);
}

void Component_UI_Tournaments_Result::OnClickAdRefund() {
  if (auto listener = _listener.lock()) listener->OnClickAdRefund(_roomId, _checkLocation);
}

// Starts the task detached and gives it a checked reference, since the row can disappear while an
// advert plays.
void Component_UI_Tournaments_Result::OnClickReward_Collect() {
  eng::task::Forget(OnClickReward_CollectTask(eng::ObjPtr<Component_UI_Tournaments_Result>(this)));
}

// The returned callback captures the rank alone, so it works without the row and its record. A
// refused collect counts nothing, a granted one raises the league collect count, and first place
// also advances the two win missions.
std::function<void(bool)> Component_UI_Tournaments_Result::CountCollectOnSuccess(int32_t rank) {
  return [rank](bool collected) {
    if (!collected) return;
    Data::Info_User_Local& keys = Data::Manager_Client_Info::Instance().Info_User_Local();
    keys.SetLeagueCollectCount(keys.LeagueCollectCount() + 1);
    // Rank 0 and below mark a room without a ranking: only first place is a win.
    if (rank != 1) return;
    if (Manager_CashMission* missions = Manager_CashMission::Instance()) {
      missions->UpdateCashMission(CashMissionType::ClaimWinReward, 1, false);
      missions->UpdateCashMission(CashMissionType::ClaimWinRewardDaily, 1, false);
    }
  };
}

// Static, with the row passed in as a checked reference: after the wait for the advert, members
// may be touched only once that reference has been tested again.
eng::task::Task<void> Component_UI_Tournaments_Result::OnClickReward_CollectTask(
    eng::ObjPtr<Component_UI_Tournaments_Result> self) {
  if (!self || !self->_info) co_return;
  const int32_t roomLeagueId = self->_info->league_id;
  const std::shared_ptr<Data::LeagueExtensionInfo> adsInfo =
      Data::Helper_League_Info::GetLeagueAdsInfo(roomLeagueId);
  // A league without advert info collects at once, under the league id of the room's own record.
  if (!adsInfo) {
    if (auto listener = self->_listener.lock()) {
      listener->OnClickReward_Collect(roomLeagueId, self->_roomId, self->_checkLocation,
                                      self->_tutorialType, false,
                                      CountCollectOnSuccess(self->_info->rank));
    }
    co_return;
  }
  const bool freeEntry = static_cast<Shared::LEAGUE_CATEGORY>(self->_info->category) ==
                         Shared::LEAGUE_CATEGORY::FREE_ENTRY;
  if (!freeEntry && Data::Manager_Client_Info::Instance().Info_User_Local().NeedLeagueCollectAd()) {
    const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
        tournaments_result::kCollectAdPlacement);
    // Stops when the advert was not watched or the row was destroyed meanwhile. Nothing has been
    // sent at this point, so the reward stays uncollected.
    if (!watched || !self) co_return;
  }
  if (auto listener = self->_listener.lock()) {
    listener->OnClickReward_Collect(adsInfo->Id(), self->_roomId, self->_checkLocation,
                                    self->_tutorialType, false,
                                    CountCollectOnSuccess(self->_info->rank));
  }
}

// Reached through the scroll controller, which passes the tab's release on to the drawn cells.
void Component_UI_Tournaments_Result::OnReleased() {
  PauseAnimations();
}

void Component_UI_Tournaments_Result::PauseAnimations() {
  for (Holder_Animation_Clip* holder :
       GetSceneObject()->GetComponentsInChildren<Holder_Animation_Clip>(true)) {
    // The clip name matches the enumerator in eAnimationClip, so the two should be renamed
    // together.
    holder->Play("Paused");
  }
}

}  // namespace Corvel::UI::Results
