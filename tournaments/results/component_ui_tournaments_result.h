// One room of the player's tournament results: rank and prize, entry fee, how long ago it
// ended, its player count and state, the action its state allows (collect, refund, ad refund,
// friend invitation) and the button that opens the room leaderboard. The collect of a room
// whose league asks for a collect advert waits for the advert first; the row may be recycled
// or destroyed meanwhile, and the collect then stops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "lobby/lobby_tab_listeners.h"
#include "net/protocol/game_room_records.h"
#include "tournaments/results/component_ui_base_result.h"

namespace eng {
class Button;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Results {

class Component_UI_Tournaments_Result : public Component_UI_Base_Result,
                                        public Lobby::ILobbyTabOnReleasedListener {
 public:
  enum class eAnimationClip : int32_t { Paused = 0 };

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickReward_Collect(std::string roomId, bool checkLocation,
                                       Shared::TUTORIAL_TYPE tutorialType) = 0;
    // onCollected hears whether the server granted the collect.
    virtual void OnClickReward_Collect(int32_t leagueId, std::string roomId, bool checkLocation,
                                       Shared::TUTORIAL_TYPE tutorialType, bool watchedAds,
                                       std::function<void(bool)> onCollected) = 0;
    virtual void OnClickOpenLeaderboard(std::string roomId) = 0;
    virtual void OnClickRefund(std::string roomId, bool checkLocation) = 0;
    virtual void OnClickAdRefund(std::string roomId, bool checkLocation) = 0;
  };
  // The listener as a row's second data item.
  using ListenerRef = std::shared_ptr<IListener>;
  using ResultRef = std::shared_ptr<Shared::Info_Game_Room_Result>;

  eng::ObjPtr<eng::LayoutRect> ResultRoot;
  eng::ObjPtr<eng::Label> TournamentsDateText, TournamentsMemberCountText;
  eng::ObjPtr<eng::Button> Reward_CollectButton;
  eng::ObjPtr<eng::Label> ResultDescText;
  eng::ObjPtr<eng::Button> RefundButton;
  eng::ObjPtr<eng::SceneObject> AdIcon;
  eng::ObjPtr<eng::SceneObject> AdRefundContainer;
  eng::ObjPtr<eng::Button> AdRefundButton;
  eng::ObjPtr<eng::Label> AdRefundText;
  eng::ObjPtr<eng::SceneObject> CollectBgRoot, ReceivedBgRoot;
  eng::ObjPtr<eng::SceneObject> PendingProgressGauge;
  eng::ObjPtr<eng::LayoutRect> _IconEntryFee;
  eng::ObjPtr<eng::Label> EntryFeeDescText;
  Info_UI_Result_Entry_Fee EntryFeeInfo;
  eng::ObjPtr<eng::Button> FriendsInviteButton;
  eng::ObjPtr<UIKit::Amount_UI_Currency> FriendsInviteRewardAmount;
  eng::ObjPtr<eng::Button> OpenLeaderboardButton;
  eng::ObjPtr<eng::SceneObject> CorvelTourPointRoot;
  eng::ObjPtr<eng::Label> CorvelTourPointText;

  void SetData(const CellDatas& datas) override;
  void SetRankingBadge(int32_t ranking, bool showBaseRankingBadgeOnly) override;
  void OnReleased() override;

  void SetInfo_Game_Room_Result(const ResultRef& resultInfo);
  void SetTournamentsInfo(Shared::GameRoomStatus status, rt::DateTime endedTime,
                          int32_t memberCount, Shared::LEAGUE_CATEGORY category);
  void SetEntryFeeDesc(Shared::TUTORIAL_TYPE tutorialType, Shared::LEAGUE_CATEGORY category,
                       bool existEntryFee);
  void SetEntryFee(int32_t gem, const rt::Decimal& cash) {
    EntryFeeInfo.SetEntryFeeText(gem, cash);
  }
  void SetResultDesc(Shared::LEAGUE_CATEGORY leagueCategory, Shared::GameRoomStatus gameRoomStatus,
                     int32_t gem, const rt::Decimal& cash, int32_t memberCount,
                     int32_t roomCapacity, bool canAdRefund);
  void SetCorvelTourPoint(int32_t corvelTourPoint);
  void SetFriendsInviteButton();
  void SetListener(const ListenerRef& listener) { _listener = listener; }

  static bool IsCompleteGameRoom(Shared::GameRoomStatus status);
  static bool IsCompleteRoomStatus(Shared::GameRoomStatus status) {
    return IsCompleteGameRoom(status);
  }

  void OnClickOpenLeaderboard();
  void OnClickReward_Collect();
  void OnClickRefund();
  void OnClickAdRefund();
  void OnClickFriendsInvite();

  const ResultRef& infoGameRoomResult() const { return _info; }

 private:
  static eng::task::Task<void> OnClickReward_CollectTask(
      eng::ObjPtr<Component_UI_Tournaments_Result> self);
  // The collect count and the win missions of a collect.
  // Counts a granted collect for the account; the row may be gone by the time the server answers.
  static std::function<void(bool)> CountCollectOnSuccess(int32_t rank);
  void PauseAnimations();

  ResultRef _info;
  std::string _roomId;
  bool _checkLocation = false;
  Shared::TUTORIAL_TYPE _tutorialType = Shared::TUTORIAL_TYPE::NONE;
  std::weak_ptr<IListener> _listener;
};

}  // namespace Corvel::UI::Results
