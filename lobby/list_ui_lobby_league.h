// One league banner of the lobby's league list. Its buttons report to the list's listener,
// which is held weakly: a listener that has gone hears nothing. Filled with a league, the
// banner names its object "List_UI_Lobby_League_<league id>", binds its eight controllers
// (list_ui_lobby_league_controllers.h; made on first use) and shows the play button,
// background and badge exactly when the lock does not show. It keeps the league's end timer
// on real time and starts its own removal when the league ends, through the background's
// removal: the listener hears OnStartRemove, then, after the remove clip and what is left of
// the remove delay, OnRemove. Enabled again, the timer restarts with the time left to the
// league's end. While enabled it follows the lobby's spin-and-go button event (when the lobby
// shows that button) and redraws a spin-and-go league's play button on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/info/league_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/tasks/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_event_data.h"
#include "lobby/list_ui_lobby_league_controllers.h"
#include "lobby/lobby_tab_listeners.h"
#include "ui/kit/widgets/layout_ui_fold.h"

namespace eng {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace eng

class GradientController;

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Shared {
struct ItemTypeValue;
}

namespace Corvel::Lobby {

namespace LeagueList {
class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnStartRemove(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnRemove(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_EnterGame(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_OpenLeaguePopup(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnUnlock(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_CreateRoom(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
  virtual void OnClicked_JoinRoom(const std::shared_ptr<Data::LeagueInfo>& league) = 0;
};

// The prize a league's banner shows: a spin-and-go league's up-to reward, else its prize pool;
// none without a league.
const Shared::ItemTypeValue* GetShownPrize(const Data::LeagueInfo* league);

// What the league rules popup goes on to after the rules: nothing, or a friends room.
enum class RulesCommand : int32_t { None = 0, CreateRoom = 1, JoinRoom = 2 };

// One shown league group: the banner template, the listener, the player's level and the
// group's leagues (copied).
struct GroupData {
  std::string PrefabGuid;
  std::weak_ptr<IEventListener> Listener;
  int32_t UserLevel = 0;
  std::vector<std::shared_ptr<Data::LeagueInfo>> LeagueInfoList;
  Data::LeagueType LeagueType = Data::LeagueType::Cash;
  Data::LeagueGroup Group = Data::LeagueGroup::Max;

  static GroupData Create(std::string prefabGuid, Data::LeagueType leagueType,
                          Data::LeagueGroup group,
                          const std::vector<std::shared_ptr<Data::LeagueInfo>>& leagues,
                          std::weak_ptr<IEventListener> listener, int32_t userLevel);
};

// One banner's record in a category's fold layout.
struct BannerData final : UI::Component::FoldLayout::IItemData {
  std::string Prefab;
  std::shared_ptr<Data::LeagueInfo> LeagueInfo;
  std::weak_ptr<IEventListener> Listener;
  int32_t UserLevel = 0;
  bool IsUnderRemove = false;

  std::string PrefabGuid() const override { return Prefab; }
  static BannerData Create(const GroupData& group, std::shared_ptr<Data::LeagueInfo> league);
};

}  // namespace LeagueList

class List_UI_Lobby_League : public eng::Cloneable<List_UI_Lobby_League>,
                             public eng::IPointerClickHandler,
                             public ILobbyTabOnReleasedListener,
                             public UI::Component::FoldLayout::IItem {
 public:
  static constexpr const char* NamePrefix = "List_UI_Lobby_League";

  // The least time from the start of the removal to the removal.
  float _removeDelayTime = 1.0f;
  // The card's uniform scale in a folded stack and in an unfolded list, eased by their curves
  // over the fold layout's move (a curve of fewer than two keys: at once).
  float _foldScale = 1.0f;
  float _unfoldScale = 1.0f;
  eng::AnimationCurve _foldScaleCurve;
  eng::AnimationCurve _unfoldScaleCurve;
  // The prize's currency icon and texts, coloured by the prize's type (cash or other).
  eng::ObjPtr<eng::Image> _iconRozedImage;
  std::shared_ptr<eng::Sprite> _iconRozedCash;
  std::shared_ptr<eng::Sprite> _iconRozedGem;
  eng::ObjPtr<GradientController> PrizeText;
  eng::ObjPtr<eng::Label> GameDescText;
  eng::ObjPtr<eng::Label> GamePlayerText;

  // Binds the league; a card marked for removal keeps showing it without an end timer.
  void SetData(std::shared_ptr<Corvel::Data::LeagueInfo> league,
               std::weak_ptr<LeagueList::IEventListener> listener, int32_t userLevel,
               bool isUnderRemove = false);
  // The lock shows (a locked card ignores taps); never without controllers.
  bool IsLocked() const;
  bool IsUnderRemove() const { return _isUnderRemove; }
  // The shown league changes without a redraw.
  void UpdateLeagueInfo(std::shared_ptr<Corvel::Data::LeagueInfo> league);
  void SetUserLevel(int32_t level);
  // A spin-and-go league's play button redraws itself.
  void RefreshPlayButtonInfo();
  // Both leagues forgotten, each controller reset.
  void ResetData();
  bool CanUnlock(int32_t newUserLevel);
  // Shows the play button, runs the lock's unlock to its end, then shows the background and
  // the badge unless the lock still shows. Ends early when the card goes meanwhile.
  eng::task::Task<void> coUnlock(int32_t newUserLevel);
  void DebugStatus();
  // The lobby tab was left: each controller pauses.
  void OnReleased() override;
  // The card's controllers (made on first use); none without a controller factory.
  const LeagueList::BannerControllers* Controllers();
  bool FollowsSpinGoButton() const { return _spinGoSubscription != 0; }
  // The end timer's duration computed at the last binding, seconds (0 without one).
  float WaitForRemoveTimeSec() const { return _waitForRemoveTimeSec; }
  bool IsEndTimerRunning() const { return _coRemoveTimer.IsRunning(); }
  // A tap: the positive sound, the list's haptic and the league popup; nothing while locked or
  // marked for removal.
  void OnPointerClick(eng::PointerEventData& data) override;
  const std::shared_ptr<Corvel::Data::LeagueInfo>& League() const { return _league; }
  int32_t UserLevel() const { return _userLevel; }

  // As an item of a category's fold layout: a banner record binds its league.
  eng::LayoutRect* RectTransform() const override;
  const UI::Component::FoldLayout::IItemData* Data() const override { return _itemData.get(); }
  void SetData(const UI::Component::FoldLayout::IItemData& data) override;
  void OnCreate() override { _foldMoveComplete = true; }
  // Scales the card to its folded or unfolded size over the move; an unfold starting at rest
  // starts from the folded size.
  void OnStartMove(bool fold, float duration) override;
  void OnCompleteMove() override { _foldMoveComplete = true; }
  // The scale stays where the move had taken it.
  void OnCancelMove() override;
  // The scale jumps to the end of its move, then the card forgets its league.
  void OnRelease() override;
  // No fold or unfold move runs.
  bool FoldMoveComplete() const { return _foldMoveComplete; }

  void OnClicked_EnterGame();
  void OnClicked_OpenLeaguePopup();
  // Starts the removal: OnStartRemove now, OnRemove after the clip and the rest of the delay.
  void StartRemove();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<LeagueList::IEventListener> Listener() const { return _listener.lock(); }
  void ShowPrize();
  void BindControllers();
  void FollowSpinGoButton(bool follow);
  void StartEndTimer(double seconds);
  eng::task::Task<void> EndTimer(double seconds);
  eng::task::Task<void> Removing();
  class Relay;

  std::shared_ptr<Corvel::Data::LeagueInfo> _league;
  std::shared_ptr<const LeagueList::BannerData> _itemData;
  std::shared_ptr<Corvel::Data::LeagueInfo> _oldLeague;
  std::weak_ptr<LeagueList::IEventListener> _listener;
  int32_t _userLevel = 0;
  bool _isUnderRemove = false;
  bool _removed = false;
  float _waitForRemoveTimeSec = 0.0f;
  rt::DateTime _endTimeUtc;
  eng::task::Routine _coRemoveTimer;
  eng::task::Routine _coRemove;
  LeagueList::BannerControllers _controllers;
  bool _controllersMade = false;
  bool _foldMoveComplete = true;
  // What the controllers report to: the listener, with the card noting its removal first.
  std::shared_ptr<Relay> _relay;
  int _spinGoSubscription = 0;
};

}  // namespace Corvel::Lobby
