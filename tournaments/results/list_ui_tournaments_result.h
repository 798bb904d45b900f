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
#include "foundation/ui/infinity_scroll_view.h"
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

class Controller_UI_Results_Infinity_Scroll_View : public InfinityScrollViewController,
                                                   public eng::IBeginDragHandler,
                                                   public eng::IDragHandler,
                                                   public eng::IEndDragHandler,
                                                   public Lobby::ILobbyTabOnReleasedListener,
                                                   public Lobby::ILobbyTabOnReselectedListener {
 public:
  using Action = std::function<void()>;
  static constexpr float AppendRequestOffset = 10.0f;

  eng::ObjPtr<eng::LayoutRect> _refreshIndicator;
  eng::ObjPtr<eng::LayoutRect> _appendIndicator;

  void Set(const RoomList* currentList, const RoomList* completedList,
           const Component_UI_Tournaments_Result::ListenerRef& listener, int32_t maxCountPerPage);
  void RefreshScrollCallback(Action action) { _refreshScrollCallback = std::move(action); }
  void AppendScrollCallback(Action action) { _appendScrollCallback = std::move(action); }
  void BeginDragScrollCallback(Action action) { _beginDragScrollCallback = std::move(action); }
  void EndDragScrollCallback(Action action) { _endDragScrollCallback = std::move(action); }
  void RefreshReadyCallback(Action action) { _refreshReadyCallback = std::move(action); }
  void EndScrollCallback(Action action);

  void AddChild() override;
  void AddChildList(int32_t startIndex, const RoomList& infoList);

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;
  void OnReleased() override;
  void OnReselected() override;

  void BeginRefreshing();
  void StopRefreshing();
  void BeginAppending();
  void StopAppending();
  void SetAppendState(bool canAppend) { _canAppend = canAppend; }
  void ForceStopScrollMovement(bool stop);
  void MoveCenter(bool resetPosition);
  void MoveAfterAppend();
  void ResetPosition();
  void Clear(bool destroy);
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>* GetDraws() const;
  eng::Vector2 GetRefreshStopPos() const { return _refreshStopPos; }
  eng::Vector2 GetAppendStopPos() const { return _appendStopPos; }
  eng::Vector2 GetAppentRequestPos() const { return _appendRequestPos; }
  bool CanRefreshScrollPosition() const;
  bool CanAppendScrollPosition() const;
  // Lays the indicators out and computes the stop and request positions (the controller's
  // start, and every screen-size change).
  void Layout();
  // A screen-size change while enabled: Layout, then the content's x at the refresh stop's.
  void OnScreenSizeChanged();

  bool IsRefreshing() const { return _isRefreshing; }
  bool IsAppending() const { return _isAppending; }
  bool CanAppend() const { return _canAppend; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  eng::ScrollView* Scroll() const;
  eng::LayoutRect* ContentRect() const;
  eng::Vector2 ContentPosition() const;
  void SetContentPosition(eng::Vector2 position);
  float ContentX() const;
  void ComputeRefreshStop();
  void ComputeAppendPositions();
  void Run(const Action& action);

  const RoomList* _currentList = nullptr;
  const RoomList* _completedList = nullptr;
  Component_UI_Tournaments_Result::ListenerRef _listener;
  Action _refreshScrollCallback, _beginDragScrollCallback, _endDragScrollCallback, _appendScrollCallback,
      _refreshReadyCallback;
  bool _isRefreshing = false, _isAppending = false, _isDragging = false;
  eng::Vector2 _refreshStopPos, _appendStopPos, _appendRequestPos, _lastAppendStopPos, _dragStartPosRatio;
  bool _invokeRefreshReady = false;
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

  void OnClickReward_Collect(std::string roomId, bool checkLocation, Shared::TUTORIAL_TYPE tutorialType);
  void OnClickReward_Collect(int32_t leagueId, std::string roomId, bool checkLocation,
                             Shared::TUTORIAL_TYPE tutorialType, bool watchedAds);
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
  void StartAfterGestureDelay(bool append);
  std::function<void(bool)> RefreshOnComplete();
  static eng::task::Task<void> CoAfterGesture(eng::ObjPtr<List_UI_Tournaments_Result> self, bool append);
  static eng::task::Task<void> CoRefresh(eng::ObjPtr<List_UI_Tournaments_Result> self,
                                         std::function<eng::task::Task<void>()> onBeginRefresh);
  static eng::task::Task<void> ReloadDataAsync(eng::ObjPtr<List_UI_Tournaments_Result> self);
  static eng::task::Task<void> CoCollectAllState(eng::ObjPtr<List_UI_Tournaments_Result> self);
  static eng::task::Task<void> ProcAdRefund(eng::ObjPtr<List_UI_Tournaments_Result> self, std::string roomId,
                                            bool checkLocation);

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
