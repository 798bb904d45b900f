// The lobby's results tab: the player's rooms in a current section (a prize to collect, a
// refund to take, an ad refund to claim, a game still ranked) and a completed section, in a
// recycling list. Pulling the list down reloads it from the server; pulling it up past its end
// asks for the next page of older rooms. Taps shortly after a drag are ignored.
//
// The scroll controller owns the gestures (refresh and append points, holding the content at
// the indicator while a request runs); the list component owns the rows' data, the server
// requests and the tab events. The list's frame routines end with it; the rows and the
// containers reach it only through a forwarder that drops calls once it is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/tasks/routine.h"
#include "foundation/ui/pull_refresh_scroll_view_controller.h"
#include "lobby/lobby_tab_listeners.h"
#include "outgame/process_outgame.h"
#include "tournaments/results/component_ui_tournaments_result.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace eng {
class Button;
class Label;
class ScrollView;
}  // namespace eng

namespace Corvel::UI::Results {

using RoomList = std::vector<std::shared_ptr<Shared::Info_Game_Room_Result>>;

// A section title: data item 0 is a boxed bool, true for the completed section.
class Title_UI_Tournaments_Result : public InfinityCell {
 public:
  eng::ObjPtr<eng::Label> TitleText;
  eng::ObjPtr<eng::SceneObject> CurrentTitle, CompleteTitle;

  void SetData(const CellDatas& datas) override;
  void SetTitleRibbon(bool isComplete);
  void SetTitle(bool isComplete);
};

class Controller_UI_Results_Infinity_Scroll_View : public PullRefreshScrollViewController,
                                                   public Lobby::ILobbyTabOnReleasedListener,
                                                   public Lobby::ILobbyTabOnReselectedListener {
 public:
  static constexpr float AppendRequestOffset = 10.0f;

  Controller_UI_Results_Infinity_Scroll_View() { _appendRequestOffset = AppendRequestOffset; }

  void Set(const RoomList* currentList, const RoomList* completedList,
           const Component_UI_Tournaments_Result::ListenerRef& listener, int32_t maxCountPerPage);
  void EndScrollCallback(Action action);

  void AddChild() override;
  void AddChildList(int32_t startIndex, const RoomList& infoList);

  void OnReleased() override;
  void OnReselected() override;

  void BeginAppending();
  void SetAppendState(bool canAppend) { _canAppend = canAppend; }
  void ResetPosition();
  bool CanAppendScrollPosition() const override;
  // A screen-size change while enabled: Layout, then the content's x at the refresh stop's.
  void OnScreenSizeChanged();

  bool CanAppend() const { return _canAppend; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Past the end, a list holding at least a page asks for the next one.
  void OnEndDragWithoutRefresh() override;

 private:
  const RoomList* _currentList = nullptr;
  const RoomList* _completedList = nullptr;
  Component_UI_Tournaments_Result::ListenerRef _listener;
  bool _canAppend = true;
  int32_t _maxCountPerPage = 200;
  bool _screenSubscribed = false;
  // The authored size of each row template, read once from a fresh copy.
  std::map<const eng::ObjectTemplate*, eng::Vector2> _templateSizes;
  eng::Vector2 TemplateSize(const CellAsset& asset);
};

class List_UI_Tournaments_Result : public eng::Behaviour,
                                   public Lobby::ILobbyTabOnInitListener,
                                   public Lobby::ILobbyTabOnSelectingListener,
                                   public Lobby::ILobbyTabOnSelectedListener,
                                   public Lobby::ILobbyTabOnReleasedListener,
                                   public Lobby::ILobbyTabOnReselectedListener {
 public:
  using AppendState = Outgame::Process_Outgame::Result_Game_RoomListAppendState;

  eng::ObjPtr<Controller_UI_Results_Infinity_Scroll_View> ResultsScroll;
  // Hands sideways drags on the list to the lobby's page scroll.
  eng::ObjPtr<::Corvel::UIKit::Manager_UI_Scroll_Conflict> ScManager;
  eng::ObjPtr<eng::SceneObject> CollectAllRoot;
  eng::ObjPtr<eng::Button> CollectAllButton;

  List_UI_Tournaments_Result();
  ~List_UI_Tournaments_Result() override;

  void Init(eng::ScrollView* parentScrollRect);
  // The results tab is set up: Init with its page scroll.
  void OnTabInit(eng::ScrollView* parentScrollRect) override { Init(parentScrollRect); }
  // Reloads the list from the server; onBeginRefresh, when given, runs to its end first.
  void Refresh(std::function<eng::task::Task<void>()> onBeginRefresh = {});
  void OnRefresh(bool refresh);
  void SetResultListUI(bool resetPosition);
  void AppendResultListUi(AppendState appendState);
  void SetCollectAllState();
  void OnClickCollectAll();

  void OnClickReward_Collect(std::string roomId, bool checkLocation,
                             Shared::TUTORIAL_TYPE tutorialType);
  void OnClickReward_Collect(int32_t leagueId, std::string roomId, bool checkLocation,
                             Shared::TUTORIAL_TYPE tutorialType, bool watchedAds,
                             std::function<void(bool)> onCollected);
  void OnClickOpenLeaderboard(std::string roomId);
  void OnClickRefund(std::string roomId, bool checkLocation);
  void OnClickAdRefund(std::string roomId, bool checkLocation);
  void OnChangedResults();
  void OnChangedAlarm(const rt::Ref<Shared::Alarm_Ingame>& alarm);

  void StartScrolling();
  void ReserveStopScrolling();
  bool IsScrolling() const { return _isScrolling; }
  void ResetScrollState();
  void UpdateReserveStopScrolling(float deltaTime);

  void OnSelecting() override;
  void OnSelected() override;
  void OnReleased() override;
  void OnReselected() override;

  const RoomList& CurrentList() const { return _currentList; }
  const RoomList& CompletedList() const { return _completedList; }
  bool ActiveCollectAll() const { return _activeCollectAll; }

 protected:
  void Update() override;

 private:
  class Forwarder;
  void OnRefreshScroll();
  void OnAppendScroll();
  void OnRefreshReady();
  void FillLists();
  // Registers with the result and alarm containers, once while observing.
  void StartObserving();
  void StartAfterGestureDelay(bool append);
  std::function<void(bool)> RefreshOnComplete();
  static eng::task::Task<void> CoAfterGesture(eng::ObjPtr<List_UI_Tournaments_Result> self,
                                              bool append);
  static eng::task::Task<void> CoRefresh(eng::ObjPtr<List_UI_Tournaments_Result> self,
                                         std::function<eng::task::Task<void>()> onBeginRefresh);
  static eng::task::Task<void> ReloadDataAsync(eng::ObjPtr<List_UI_Tournaments_Result> self);
  static eng::task::Task<void> CoCollectAllState(eng::ObjPtr<List_UI_Tournaments_Result> self);
  static eng::task::Task<void> ProcAdRefund(eng::ObjPtr<List_UI_Tournaments_Result> self,
                                            std::string roomId, bool checkLocation);

  std::shared_ptr<Forwarder> _forwarder;
  eng::ObjPtr<eng::ScrollView> _parentScrollRect;
  bool _checkLocation = false;
  bool _needRefresh = false;
  bool _activeCollectAll = false;
  bool _isScrolling = false;
  bool _reserveStopScrolling = false;
  float _scrollAfterDelay = 1.0f;
  float _stopScrollElapsedTime = 0.0f;
  bool _observing = false;
  RoomList _currentList;
  RoomList _completedList;
  eng::task::Routine _coRefresh, _coAppend, _coBeginStartScroll;
};

}  // namespace Corvel::UI::Results
