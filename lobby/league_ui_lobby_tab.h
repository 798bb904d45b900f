// The lobby's league tab: the league list of one league kind (cash or gem) with a category
// view per league group, scrolled by its move-scroll component.
#pragma once

#include <functional>

#include "data/info/league_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "lobby/lobby_menus.h"
#include "ui/kit/currency_gauge_targets.h"

namespace eng {
class LayoutRect;
}

namespace Corvel::UI::Component {
class Scroll_UI_Move;
}

namespace Corvel::Lobby {

// One group's heading view in the league list.
class Category_UI_League_Group : public eng::Cloneable<Category_UI_League_Group> {
 public:
  Data::LeagueGroup Group = Data::LeagueGroup::Tutorial;
};

class League_UI_Lobby_Tab : public eng::Cloneable<League_UI_Lobby_Tab, Base_UI_Lobby_Tab>,
                            public Outgame::IUp_Post_LevelProcess {
 public:
  eng::ObjPtr<UI::Component::Scroll_UI_Move> MoveScrollView;

  // The rect of the active category view of that group under the tab, or none.
  eng::LayoutRect* FindGroupCategory(Data::LeagueGroup group) const;
  // Switches the shown leagues; told to listeners only when the kind changes.
  void SetLeagueType(Data::LeagueType type);
  Data::LeagueType LeagueType() const { return _leagueType; }
  eng::UIEvent<Data::LeagueType>& OnLeagueTypeChanged() { return _onLeagueTypeChanged; }

  // Set in the template: the gem and cash switch looks, a radio pair.
  eng::ObjPtr<eng::SceneObject> GemButtonRoot;
  eng::ObjPtr<eng::SceneObject> CashButtonRoot;
  // Shows the switch of the type and ends the touch block of a switch tap. In the mission
  // tutorial the switch keeps its look, but the block still ends.
  void SetButtons(Data::LeagueType leagueType);
  // The touch block of a switch tap ("Disabler_Add_Touch"; it ends by itself at the indicator's
  // expiry), and its removal.
  void Disabler_Add_Touch();
  void RemoveDisabler_Touch();
  bool HasTouchBlock() const { return _touchDisabler != 0; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  Data::LeagueType _leagueType = Data::LeagueType::Cash;
  eng::UIEvent<Data::LeagueType> _onLeagueTypeChanged;
  int _touchDisabler = 0;

 public:
  // How the league lists are refreshed: set at start-up by the out-game flows.
  using RefreshLists = std::function<eng::task::Task<void>()>;
  static void SetRefreshLists(RefreshLists refresh);
  // Refreshes every league list, then calls onComplete (also when the tab goes meanwhile).
  void OnUp_Post_LevelProcess(std::function<void()> onComplete) override;
  // Starts the rolling notice text of the tab.
  void StartRollingQueueUpdate() { ++_rollingStarts; }
  int RollingStarts() const { return _rollingStarts; }

 private:
  int _rollingStarts = 0;
};

}  // namespace Corvel::Lobby
