// The quest tab's object templates as the client ships them: the tab's page holding the quest
// list, the list (its category buttons and the page root), a category button, the normal
// category's page (its progress gauge, main reward icon and goal rows) and a goal row. Each
// builder makes a fresh, not yet initialised tree; whoever registers it decides its resource
// path and GUID (the composition root from the content's resource map, tests from their own).
#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace Corvel::Quest::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* QuestTabName = "Quest_UI_Lobby_Tab";
inline constexpr const char* QuestRowName = "Renewal_UI_Quest_Sub_Component";
inline constexpr const char* NormalPageName = "Page_UI_Quest_Normal_Tab";
inline constexpr const char* CategoryButtonName = "Button_UI_Quest_Category_Tab";

// A child of parent laid out by a rectangle of its own.
eng::SceneObject* Child(const char* name, eng::SceneObject* parent);
template <class T>
T* ChildWith(const char* name, eng::SceneObject* parent) {
  return Child(name, parent)->AddComponent<T>();
}

// A goal row: its gauge and texts, the reward pieces, the collect ("Collect"), shortcut ("Go")
// and double-reward ("Ad") buttons, the reward animator with its "Progress", "Received" and
// "ClickComplete" states (0.1 s each) and one background per place in a list ("BgTop",
// "BgMiddle", "BgBottom", "BgSingle"), each with its normal and seasonal reward pieces.
eng::SceneObject* QuestRow();
// The normal category's page: the progress part (the main goal text, the gauge, the rows made
// from rowGuid and the main reward icon with its "Collect_Main" button and animator, whose
// complete clip calls for the complete sound) and the closed part (complete or locked).
eng::SceneObject* NormalPage(const std::string& rowGuid);
// A category button: on and off texts, the lock and new marks and the remaining-time timer.
eng::SceneObject* CategoryButton();
// The quest list: the pages' root ("Pages", a page made from pageGuid), the collect-all button
// and the category buttons ("Tabs", each made from buttonGuid), any of which may be off.
eng::SceneObject* QuestList(const std::string& pageGuid, const std::string& buttonGuid);
// The page: a Quest_UI_Lobby_Tab over its parent holding the quest list under its lists' root.
eng::SceneObject* QuestTab(const std::string& pageGuid, const std::string& buttonGuid);

}  // namespace Corvel::Quest::Templates
