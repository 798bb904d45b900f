// The prizes ranking's leaderboard: a tour's ranking with the player's own row pinned in a
// banner while it is out of view; while the tour runs a progress description, after its end
// the player's rank and prize and the button that claims the prize (or closes). Opened with
// the tour id as "EventIndex".
//
// Its requests may answer after the popup has closed: such answers are dropped (the flows'
// own data updates still apply), so a closed popup's objects are never changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "lobby/manager_corvel_tour.h"
#include "outgame/process_outgame.h"
#include "tournaments/results/prizes_ranking_list.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::UI::Popup {

class Popup_UI_Prizes_Ranking_Leaderboard : public Popup_UI_Base_Event {
 public:
  static constexpr int32_t MyRankingUiVisibleMinRank = 5;

  eng::ObjPtr<eng::SceneObject> ProgressingRoot, ResultRoot;
  eng::ObjPtr<eng::Label> TitleText;
  eng::ObjPtr<eng::SceneObject> TitleGemIcon, TitleCashIcon;
  eng::ObjPtr<eng::Label> ProgressDescText, RankText, RewardText;
  eng::ObjPtr<eng::SceneObject> RewardFxRoot;
  eng::ObjPtr<Results::Controller_UI_Prizes_Ranking_Infinity_Scroll_View> ScrollViewController;
  eng::ObjPtr<Results::Banner_UI_Prizes_Ranking_My_Ranking> MyRankingBanner;
  eng::ObjPtr<eng::Label> ClaimButtonText;
  // The collect button's click sound, which follows the layout: positive for a prize to claim.
  eng::ObjPtr<UIKit::Player_UI_Sound> ClaimButtonPlayer_Sound;
  eng::ObjPtr<eng::Label> TournamentIdText;
  std::string ExistRewardSoundCode = "S_LEADERBOARD_STARWIN";
  std::string NonExistRewardSoundCode = "S_LEADERBOARD_LOSE";

  bool IsBackButton() const override { return true; }
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  bool OnBackButton() override;
  void Init(int32_t tourId) override;
  void OpenInfoPopup() override;
  void OnClickCollect() override;

  void SetLayout(Lobby::CorvelTourState state, Shared::ENTRY_FEE_TYPE entryFeeType);
  void SetTourIdText(int32_t tourId);
  // Puts the tour id, as a decimal number, on the device clipboard; nothing without the id text.
  void OnClickCopyTournamentId();
  void SetLeaderboardUI(const Outgame::Process_Outgame::TourRanking& rankInfoList);
  void SetResultInfo(const Results::TourRankRef& myRankInfo);
  void UpdateState();
  void RequestRefreshTourInfo();
  // The list's pull-to-refresh: after 0.5 s the ranking is asked for again; a failed or empty
  // answer stops refreshing and moves the content back.
  void OnRefreshScroll();
  void OnRefreshReady();
  bool IsRequestRefresh() const { return _requestRefresh; }
  Lobby::CorvelTourState State() const { return _state; }

 private:
  // Binds a completion to this showing of the popup: dropped once the popup is gone or closed.
  template <class F>
  auto WhileShown(F action);
  void RequestLeaderboard();
  void EndRequestRefresh();
  static eng::task::Task<void> CoRefreshScroll(
      eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> self);

  Lobby::CorvelTourState _state = Lobby::CorvelTourState::None;
  int32_t _tourId = 0;
  Shared::ENTRY_FEE_TYPE _entryFeeType = Shared::ENTRY_FEE_TYPE::NONE;
  bool _requestRefresh = false;
  // Counts the popup's showings; a completion keeps the one it was made in.
  uint64_t _showing = 0;
  bool _shown = false;
  eng::task::Routine _coRefreshScroll;
};

}  // namespace Corvel::UI::Popup
