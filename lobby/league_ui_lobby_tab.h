// The lobby's league tab: the event area, a switch between the gem and the cash leagues and
// the league list grouped by category, in one vertical scroll view that refreshes when pulled
// down. The tab asks the server for nothing but the light lobby record; it drives its two
// elements (the event area and the league list) and serialises their refreshes, so that each
// refreshes at most once at a time. While the tab is current the league list refreshes every
// "Outgame_League_Refresh_Time" seconds (3000 without the constant) and at each daily league
// reset; everything refreshes after a pull, a league-type switch, a level-up and a return to
// the application. Refresh continuations are detached and, once the tab is gone, leave its
// elements alone (a caller's completion still runs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/object_application_event.h"
#include "data/info/league_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/dictionary.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "lobby/league_tab_element.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/base_response.h"
#include "ui/kit/currency_gauge_targets.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace eng {
class Button;
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace Corvel::UI::Component {
class Rolling_UITMP;
class Scroll_UI_Move;
class View_UI_Refresh_Scroll;
}  // namespace Corvel::UI::Component

namespace Corvel::Lobby {

class League_UI_Lobby;

// One group's heading view in the league list.
class Category_UI_League_Group : public eng::Cloneable<Category_UI_League_Group> {
 public:
  Data::LeagueGroup Group = Data::LeagueGroup::Tutorial;
};

class League_UI_Lobby_Tab : public eng::Cloneable<League_UI_Lobby_Tab, Base_UI_Lobby_Tab>,
                            public Outgame::IUp_Post_LevelProcess,
                            public ILeagueTabElement,
                            public ILeagueTabRefreshListener,
                            public App::IApplicationEvent {
 public:
  // Set in the template.
  eng::ObjPtr<eng::LayoutRect> LeagueUiRoot;
  eng::ObjPtr<eng::ScrollView> ScrollView;
  eng::ObjPtr<eng::Button> GemButton;
  eng::ObjPtr<eng::Button> CashButton;
  eng::ObjPtr<UI::Component::View_UI_Refresh_Scroll> RefreshScrollView;
  eng::ObjPtr<UI::Component::Scroll_UI_Move> MoveScrollView;
  std::vector<eng::ObjPtr<eng::SceneObject>> _GemLeagueLockObjs;
  std::vector<eng::ObjPtr<eng::SceneObject>> _CashLeagueLockObjs;
  // The gem and cash switch looks, a radio pair.
  eng::ObjPtr<eng::SceneObject> GemButtonRoot;
  eng::ObjPtr<eng::SceneObject> CashButtonRoot;
  eng::ObjPtr<UI::Component::Rolling_UITMP> _RollingText;

  // As a tab.
  void Init() override;
  void OnSelected(LobbyTab::SelectType selectType) override;
  void OnReleased() override;
  void OnReselected() override;
  void OnUpdate(float deltaTime) override;
  void OnChangedInfo_Account() override;
  // The tab's page mostly in view again while the ticker is paused: it rolls on; mostly out of
  // view: the ticker stops.
  void OnTransitionSelecting() override;
  void OnTransitionReleasing() override;

  // As the element standing for all elements.
  void SetLeagueType(Data::LeagueType type) override;
  void SetRefreshListener(ILeagueTabRefreshListener* listener) override;
  void RefreshUI() override;
  eng::task::Task<void> RefreshTask() override;
  void ReadyToResume() override {}
  bool IsRefreshing() const override { return _isRefreshing; }
  void SetIsRefreshing(bool isRefreshing) override;

  // As every element's refresh listener.
  void RefreshAll(std::function<void()> onComplete) override;
  void Refresh(ILeagueTabElement* element, std::function<void()> onComplete) override;
  void ReadyToAppResume() override;

  // The application's life cycle: a return refreshes everything.
  int32_t Order() const override { return _order; }
  void SetOrder(int32_t order) override { _order = order; }
  void ApplicationFocus(bool) override {}
  void ApplicationPause(bool isPause) override;
  void ApplicationQuit() override {}

  // Refreshes the league list element, when there is one.
  void RefreshLeague(std::function<void()> onComplete);
  League_UI_Lobby* LeagueList() const;
  const std::vector<ILeagueTabElement*>& ElementContainer() const { return _elementContainer; }
  // The rect of the shown category view of that group under the tab, or none.
  eng::LayoutRect* FindGroupCategory(Data::LeagueGroup group) const;
  void ScrollToTop(bool lerp);
  void ResetLeagueRefreshTime() { _leagueRefreshLeftTime = _leagueRefreshInterval; }
  // Counts the frame off the time left; whether it had already run out.
  bool CheckLeagueRefreshTime(float deltaTime);
  // Whether a daily league reset not yet acted on has passed.
  bool CheckLeagueResetTime();
  float LeagueRefreshLeftTime() const { return _leagueRefreshLeftTime; }

  // The league type applied last (after a locked switch gave way to the other type).
  Data::LeagueType LeagueType() const { return _leagueType; }
  // Told each time the applied type changes.
  eng::UIEvent<Data::LeagueType>& OnLeagueTypeChanged() { return _onLeagueTypeChanged; }

  void OnClicked_GemButton();
  void OnClicked_CashButton();
  // Shows the switch of the type and ends the touch block of a switch tap. In the mission
  // tutorial the switch keeps its look, but the block still ends.
  void SetButtons(Data::LeagueType leagueType);
  // The touch block of a switch tap ("Disabler_Add_Touch"; it ends by itself at the indicator's
  // expiry), and its removal.
  void Disabler_Add_Touch();
  void RemoveDisabler_Touch();
  bool HasTouchBlock() const { return _touchDisabler != nullptr; }
  void UpdateCurrency();

  // Pull to refresh.
  void OnScrollBeginDrag();
  void OnScrollDrag(bool canHold);
  void OnScrollHoldForRefresh();

  // The tab-wide refresh, then onComplete (also when the tab goes meanwhile).
  void OnUp_Post_LevelProcess(std::function<void()> onComplete) override;
  // The broadcast ticker: other players' first places, withdrawals and VIP rank-ups, each
  // rolled once. The tab hears the alarm container only while it is the current tab.
  // Starts working through the queued lines unless the ticker already does.
  void StartRollingQueueUpdate();
  int RollingStarts() const { return _rollingStarts; }
  // Turns an alarm into a queued line; alarms too old, queued already or shown before are
  // ignored.
  void SetBroadCasting(const Shared::Alarm_Ingame& alarm);
  void OnBroadCastingContains(int64_t id);
  void OnBroadCastingHalfComplete(int64_t id);
  void OnBroadCastingComplete(int64_t /*id*/) {}
  // The sentence an alarm rolls as; "" for none (a type not announced, an unreadable tier).
  static std::string BroadCastingText(const Shared::Alarm_Ingame& alarm);
  bool IsRollingAlarm(int64_t id) const { return _rollingAlarms.ContainsKey(id); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void InitEvent();
  void InitLeague();
  void InitButtons();
  void InitScrollView();
  void InitScManager();
  void OnSelectedElements();
  void OnReleasedElements();
  void Listen(bool on);
  void ListenAlarms(bool on);
  class AlarmObserver;
  // The element's owner when it is a component (none for the event manager, which stays).
  bool ElementAlive(ILeagueTabElement* element) const;
  static eng::task::Task<void> RunRefresh(eng::ObjPtr<League_UI_Lobby_Tab> self,
                                          ILeagueTabElement* element, eng::task::Task<void> refresh,
                                          std::function<void()> onComplete);

  std::vector<ILeagueTabElement*> _elementContainer;
  eng::ObjPtr<League_UI_Lobby> _leagueList;
  float _leagueRefreshInterval = 3000.0f;
  float _leagueRefreshLeftTime = 3000.0f;
  rt::DateTime _lastLeagueResetTime;
  bool _isSelected = false;
  bool _useCachedData = false;
  bool _canHold = false;
  bool _isRefreshing = false;
  bool _isRefreshedBeforeOnSelected = false;
  bool _listening = false;
  bool _initialised = false;
  std::shared_ptr<UIKit::Disabler_Touch> _touchDisabler;
  int32_t _order = 0;
  Data::LeagueType _leagueType = Data::LeagueType::Cash;
  eng::UIEvent<Data::LeagueType> _onLeagueTypeChanged;
  int _rollingStarts = 0;
  rt::Dictionary<int64_t, Shared::Alarm_Ingame> _rollingAlarms;
  std::shared_ptr<AlarmObserver> _alarmObserver;
};

}  // namespace Corvel::Lobby
