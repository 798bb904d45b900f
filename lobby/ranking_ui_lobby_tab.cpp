/*
 * Settles on one list during Init, then passes the tab's later steps on to it. Each step runs the
 * base tab's version first and then casts the list to the one listener interface for that step. A
 * list without that interface, or no list at all, just skips the step, since the cast gives null.
 */
#include "lobby/ranking_ui_lobby_tab.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/scene_object.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/lobby_tab_listeners.h"

namespace Corvel::Lobby {

namespace {
// The first component under root that listens to the tab's selection.
eng::Component* FindList(eng::SceneObject* root) {
  // Depth first: a match on root itself wins over its children, and only the selected-step
  // interface counts as a match.
  if (!root) return nullptr;
  for (eng::Component* component : root->GetComponents<eng::Component>()) {
    if (dynamic_cast<ILobbyTabOnSelectedListener*>(component)) return component;
  }
  for (eng::SceneObject* child : root->Children()) {
    if (eng::Component* found = FindList(child)) return found;
  }
  return nullptr;
}
}  // namespace

void Ranking_UI_Lobby_Tab::Init() {
  Base_UI_Lobby_Tab::Init();
  eng::SceneObject* object = GetSceneObject();
  if (!_uiTournamentsResultList) {
    // The search starts at the children, so a listener on the tab's own object is not taken for
    // the list.
    for (eng::SceneObject* child : object->Children()) {
      if (eng::Component* found = FindList(child)) {
        _uiTournamentsResultList = found;
        break;
      }
    }
  }
  if (!_uiTournamentsResultList) _uiTournamentsResultList = MakeList(object);
  if (auto* list = ListAs<ILobbyTabOnInitListener>()) list->OnTabInit(ParentScrollRect());
}

eng::Component* Ranking_UI_Lobby_Tab::MakeList(eng::SceneObject* parent) {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || paths->List_UI_Tournaments_Result.empty() || !ResourcesLoader::IsValidInstance())
    return nullptr;
  // A template that throws a standard exception leaves the tab without a list instead of breaking
  // Init.
  try {
    return FindList(ResourcesLoader::Instance()->InstantiateByPath<eng::SceneObject>(
        paths->List_UI_Tournaments_Result, parent));
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Ranking_UI_Lobby_Tab::OnSelecting() {
  Base_UI_Lobby_Tab::OnSelecting();
  if (auto* list = ListAs<ILobbyTabOnSelectingListener>()) list->OnSelecting();
}

void Ranking_UI_Lobby_Tab::OnSelected(LobbyTab::SelectType selectType) {
  eng::ObjPtr<Ranking_UI_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnSelected(selectType);
  // The base step may destroy this tab; the handle then reads null and the list field must not be
  // touched.
  if (!self) return;
  if (auto* list = ListAs<ILobbyTabOnSelectedListener>()) list->OnSelected();
}

void Ranking_UI_Lobby_Tab::OnReleased() {
  Base_UI_Lobby_Tab::OnReleased();
  if (auto* list = ListAs<ILobbyTabOnReleasedListener>()) list->OnReleased();
}

void Ranking_UI_Lobby_Tab::OnReselected() {
  Base_UI_Lobby_Tab::OnReselected();
  if (auto* list = ListAs<ILobbyTabOnReselectedListener>()) list->OnReselected();
}

void Ranking_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Lobby_Tab::RemapReferences(remap);
  remap.Remap(_uiTournamentsResultList);
}

}  // namespace Corvel::Lobby
