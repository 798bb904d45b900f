// The result leaderboard of one game room, opened on the base layer and set up with the
// room's result detail by Init. Opened after a game or for a room the player has not seen,
// it may come without its close mark: then the back key does not close it.
//
//   auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>(guid, eUILayer::BASE);
//   popup->Init(detail, hideCloseButton, onCollectComplete, onClose, true, openedByGameEnd);
//   co_await popup->Await();
//
// The popup lists the room's players ranked (ties marked, unranked players last, the player's
// own entry first among its rank, placeholders for seats still searching), lays itself out by
// the room's status, pins the player's own row under the list from rank 5 on, plays the
// leaderboard sound when it changes, and reloads the room on a pull (page 1) or appends the
// next page at the list's end. Its bottom buttons collect the prize or the refund (through
// the opener's collect callback, under the Param "CollectCallback"), play the league again,
// watch the spin-and-go advert, show the pending tooltip, and copy the room id.
//
// The popup keeps onCollectComplete and onClose for the flows that collect its prize; it never
// calls them itself. Its tasks and sequences hold the popup by a liveness handle and stop when
// it is gone or has exited.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tasks/task.h"
#include "net/protocol/game_room_records.h"
#include "tournaments/leaderboard/info_ui_leaderboard_result.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace eng {
class Animator;
class Button;
class Component;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Shared {
struct Mission_Event;
}

namespace Corvel::UIKit {
class Player_UI_Sound;
}

namespace Corvel::Account {
class Message_UI_Ceremony;
}

namespace Corvel::UI::Results {
class Component_UI_Leaderboard_Ranking;
}

namespace Corvel::UI {
class Controller_UI_Leaderboard_Infinity_Scroll_View;
class Popup_UI_Tool_Tip;
}  // namespace Corvel::UI

namespace Corvel::UI::Popup {

class Banner_UI_Leaderboard_My_Ranking;

class Popup_UI_Leaderboard : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { CollectCallback = 0 };
  static constexpr const char* CollectCallbackParam = "CollectCallback";
  using CollectCallback = std::function<void(UIKit::UICorvelPopup*)>;
  using Entries = std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>>;

  static constexpr int32_t DefaultTitleTrophyVisibleMinRank = 3;
  static constexpr int32_t MyRankingUiVisibleMinRank = 5;
  // The touch blocker held while the open-time steps run.
  static constexpr const char* TouchDisablerName = "Disabler_Add_Touch";

  // Set in the asset; every part may be missing.
  eng::ObjPtr<eng::LayoutRect> PopupRoot;
  eng::ObjPtr<eng::SceneObject> RewardFxRoot;
  eng::ObjPtr<eng::Label> TitleText, _DescriptionText;
  eng::ObjPtr<eng::SceneObject> InvalidGameBottomDesc;
  eng::ObjPtr<Controller_UI_Leaderboard_Infinity_Scroll_View> LeaderboardScrollViewController;
  eng::ObjPtr<Banner_UI_Leaderboard_My_Ranking> MyRankingBanner;
  eng::ObjPtr<eng::Button> InfoPopupButton, OkButton;
  // The window's close mark.
  eng::ObjPtr<eng::SceneObject> CloseWindowButton;
  eng::ObjPtr<eng::Button> CollectButton, RefundButton;
  std::vector<eng::ObjPtr<eng::SceneObject>> RefundAdsObjs;
  eng::ObjPtr<eng::Label> AdRefundCountText;
  eng::ObjPtr<eng::SceneObject> AdIcon;
  eng::ObjPtr<eng::Button> CloseButton, PlayAgainButton, PlayAgainPendingButton;
  eng::ObjPtr<eng::SceneObject> VipBenefitRoot;
  eng::ObjPtr<eng::Button> FreeEntryPlayAgainButton;
  eng::ObjPtr<Component_Corvel_Timer> FreeEntryCoolTimerText;
  eng::ObjPtr<eng::SceneObject> FreeEntryAdPlayRoot, FreeEntryPlayAgainTextRoot;
  eng::ObjPtr<eng::SceneObject> FreeRollButtonRoot;
  eng::ObjPtr<eng::Button> FreeRollFreeButton, FreeRollGemButton, FreeRollCashButton;
  eng::ObjPtr<eng::Label> FreeRollFreePlayText;
  eng::ObjPtr<Component_Corvel_Timer> FreeRollFreeTimer;
  eng::ObjPtr<eng::Label> FreeRollGemPlayText;
  eng::ObjPtr<Component_Corvel_Timer> FreeRollGemTimer;
  eng::ObjPtr<eng::Label> FreeRollCashPlayText;
  eng::ObjPtr<Component_Corvel_Timer> FreeRollCashTimer;
  eng::ObjPtr<eng::Label> OkButtonText;
  eng::ObjPtr<UIKit::Player_UI_Sound> OkButtonPlayer_Sound;
  eng::ObjPtr<eng::Label> RoomIdText;
  eng::ObjPtr<eng::SceneObject> SpinGoBtn, SpinGoWatchAd;
  eng::ObjPtr<eng::Button> SpinGoCashButton;
  eng::ObjPtr<Component_Corvel_Timer> CashTimer, SpinGoCashTimer;
  eng::ObjPtr<Popup_UI_Tool_Tip> PendingToolTip;
  // The winner's ceremony over the first-ranked row.
  eng::ObjPtr<Account::Message_UI_Ceremony> _ceremonyMessage;
  // The ceremony's opening animation: the state played on the animator as the message shows.
  eng::ObjPtr<eng::Animator> CeremonyAnim;
  std::string CeremonyOpenAnimKey;
  eng::Vector2 _ceremonyOffset;
  // The parent of the event gauge of a multi-round event's league.
  eng::ObjPtr<eng::SceneObject> EventGaugeRoot;
  float _ceremonyFadeOutDeley = 3.0f;
  float _ceremonyFadeOutDuration = 1.0f;

  // resetPosition scrolls the list back to its top.
  void Init(rt::Ref<Shared::Detail_Game_Room_Result> detail, bool hideClosebutton,
            std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
            bool resetPosition, bool openedByGameEnd);
  // The game-end answer a leaderboard is about to be filled from: Init with the same record
  // also collects the pickaxes the game gained (after the event points, before the ceremony).
  static void NoteGameEnd(const rt::Ref<Shared::GameEnd>& gameEnd);
  // A made-up finished room of the given results (the tutorial's).
  void InitTutorial(Shared::GameRoomStatus gameRoomStatus,
                    const std::vector<Shared::Result_Game_Room>& results);
  // Keeps the changed record and recomputes the bottom buttons only.
  void ApplyChangedDetail_Game_Room_Result(rt::Ref<Shared::Detail_Game_Room_Result> detail);
  // The pull-down reload and the next page, each after its start step (none: one frame).
  using StartStep = std::function<eng::task::Task<void>()>;
  void Refresh(StartStep onBeginRefresh);
  void Append(StartStep onBeginAppend);

  // The close mark and the bottom close: closes the popup.
  void OnClickClose() { Remove(); }
  // Nothing while the touch blocker holds; else closes the popup (with the base's sound) only
  // while the close mark is shown.
  bool OnBackButton() override;
  void OnClickOk();
  void OnClickRefund();
  void OnClickPlayAgain();
  void OnClickedPendingButton();
  void OnClickSpinGoWatachAd();
  void OpenInfoPopup();
  void OnClickCopyRoomId();
  void OnClickShowReplay(std::string replayIndex, std::string name, int32_t score);
  // A winner's row still owed its ceremony reports itself when drawn and on every frame.
  void OnCeremonyEnter(Results::Component_UI_Leaderboard_Ranking* row);
  void OnCeremonyUpdate(Results::Component_UI_Leaderboard_Ranking* row);
  // Shows the ceremony of the reported winner, if any, and fades it out after its delay.
  void ShowCeremony();
  // The list's drag: an unfaded ceremony fades at once.
  void OnBeginDrag();

  const rt::Ref<Shared::Detail_Game_Room_Result>& Detail() const { return _detail; }
  const rt::Ref<Shared::Detail_Game_Room_Result>& Detail_Game_Room_Result() const {
    return _detail;
  }
  bool IsCloseButtonHidden() const { return _hideCloseButton; }
  const std::function<void()>& OnClose() const { return _onClose; }
  const std::function<void(bool)>& OnCollectComplete() const { return _onCollectComplete; }
  bool OpenedByGameEnd() const { return _openedByGameEnd; }
  bool CheckLocation() const { return _checkLocation; }
  bool SkipCollect() const { return _skipCollect; }
  bool CanPlayAgain() const { return _canPlayAgain; }
  // What a granted collect of the room counts: one more league collect, and for the player's
  // own first place the win missions. Holds no popup: it may run after the popup is gone.
  static std::function<void()> CountCollect(const rt::Ref<Shared::Detail_Game_Room_Result>& detail);
  bool IsActivateDisabler_Touch() const { return _touchDisabler != nullptr; }
  // The entries the list shows, in order.
  const Entries& LeaderboardResultInfoList() const { return *_entries; }
  // The league earns points of a running multi-round event.
  bool IsEventLeague() const { return _isEventLeague; }
  int32_t MasterEventIndex() const { return _masterEventIndex; }
  // The event gauge made under EventGaugeRoot, or none.
  eng::Component* EventGauge() const { return _eventGauge.Get(); }
  // The reward rank: the record's lastRewardRank, or 3 without one or below 1.
  int32_t GetTitleTrophyVisibleMinRank() const;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnOpen() override;
  void OnDestroy() override;

 private:
  class RowListener;
  struct Sequence;

  std::shared_ptr<Info_UI_Leaderboard_Result> CreateLeaderboardResultInfo(
      const Shared::Result_Game_Room* result, rt::DateTime now) const;
  void SetLeaderboardResultInfoList();
  void AddLeaderboardResultInfo(const Shared::Detail_Game_Room_Result& page, bool checkTies);
  void SetTieRankList(const Shared::Detail_Game_Room_Result& page, bool checkTies);
  bool IsTieRank(int32_t rank) const;
  void SortEntries();
  void CreateDummyLeaderboardResultInfoList();
  void SetUILayout();
  void SetEventGaugeUI();
  void AddEventGaugeComponent(const Shared::Mission_Event& mission);
  void RefreshEventGaugeUI(const Shared::Mission_Event* mission);
  std::shared_ptr<const Shared::Mission_Event> EventMission() const;
  void SetMyRankingUI();
  void PlaySoundEffect();
  void SetLeaderboardResultListUI(bool resetPosition);
  void SetBottomButtons();
  bool AdRefundPossible() const;
  void SetPlayAgainButtons();
  void SetFreeEntryButton();
  void SetFreeRollBtn();
  void SetSpinGoBtn();
  bool HasCollectCallback() const;
  void InvokeCollectCallback();
  void RemoveTouchDisabler();
  void RemoveToolTip();
  void OnRefreshRequested();
  void OnAppendRequested();

  static eng::task::Task<void> AfterPopupOpenProcess(
      eng::ObjPtr<Popup_UI_Leaderboard> self, std::shared_ptr<UIKit::Disabler_Touch> blocker);
  static eng::task::Task<void> LayoutNextFrame(eng::ObjPtr<Popup_UI_Leaderboard> self);
  using PageCompletion = std::function<void(rt::Ref<Shared::Detail_Game_Room_Result>)>;
  static PageCompletion RefreshCompletion(eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id);
  static PageCompletion AppendCompletion(eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id);
  static eng::task::Task<void> RefreshSequence(eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id,
                                               StartStep start);
  static eng::task::Task<void> AppendSequence(eng::ObjPtr<Popup_UI_Leaderboard> self, uint64_t id,
                                              StartStep start);
  static eng::task::Task<void> CollectTask(eng::ObjPtr<Popup_UI_Leaderboard> self,
                                           bool skipCollect);
  static eng::task::Task<void> AdRefundTask(eng::ObjPtr<Popup_UI_Leaderboard> self);
  static eng::task::Task<void> SpinGoAdTask(eng::ObjPtr<Popup_UI_Leaderboard> self);

  rt::Ref<Shared::Detail_Game_Room_Result> _detail;
  std::function<void(bool)> _onCollectComplete;
  std::function<void()> _onClose;
  bool _hideCloseButton = false;
  bool _openedByGameEnd = false;
  bool _canPlayAgain = false, _checkLocation = false, _skipCollect = false;
  std::shared_ptr<Data::LeagueInfo> _leagueInfo;
  std::string _myUlid;
  std::string _pauseTimeKey;
  int32_t _pauseTimeValue = 0;
  std::vector<int32_t> _tieRankList;
  std::set<int32_t> _tieScoreCheck;
  std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
  std::string _preLeaderboardSound;
  std::shared_ptr<Info_UI_Leaderboard_Result> _myRankInfo;
  std::shared_ptr<RowListener> _rowListener;
  std::shared_ptr<UIKit::Disabler_Touch> _touchDisabler;
  int32_t _dragListener = 0;
  // The running refresh or append sequence; a new one, or the exit, ends the one before.
  uint64_t _sequence = 0;
  std::shared_ptr<Info_UI_Leaderboard_Result> _rankWinCeremony;
  void HideCeremony();
  void EndCeremony();
  // A collect, refund or advert press whose task still runs: further presses are ignored.
  bool _actionRunning = false;
  // The last page asked for did not arrive.
  bool _appendFailed = false;
  bool _isEventLeague = false;
  int32_t _masterEventIndex = 0;
  eng::ObjPtr<eng::Component> _eventGauge;
  // (mine index, pickaxes) of the game-end answer the popup was filled from.
  std::vector<std::tuple<int32_t, int32_t>> _mineGainPickax;
};

}  // namespace Corvel::UI::Popup
