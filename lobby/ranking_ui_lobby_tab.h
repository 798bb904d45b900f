// The lobby's results tab: hosts the finished tournaments' results list and hands it the tab
// steps it listens to (set up with the page scroll, selecting, selected, released, reselected).
// The list is the one in the tab's template, else one made from the out-game template
// "List_UI_Tournaments_Result".
#pragma once

#include "lobby/lobby_menus.h"

namespace Corvel::Lobby {

class Ranking_UI_Lobby_Tab : public eng::Cloneable<Ranking_UI_Lobby_Tab, Base_UI_Lobby_Tab> {
 public:
  void Init() override;
  void OnSelecting() override;
  void OnSelected(LobbyTab::SelectType selectType) override;
  void OnReleased() override;
  void OnReselected() override;
  void OnChangedInfo_Account() override { OnSelected(LobbyTab::SelectType::Script); }

  // The hosted list, or none.
  eng::Component* TournamentsResultList() const { return _uiTournamentsResultList.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // A list made from the out-game template under parent; none without one.
  static eng::Component* MakeList(eng::SceneObject* parent);
  template <class Listener>
  Listener* ListAs() const {
    return dynamic_cast<Listener*>(_uiTournamentsResultList.Get());
  }

  eng::ObjPtr<eng::Component> _uiTournamentsResultList;
};

}  // namespace Corvel::Lobby
