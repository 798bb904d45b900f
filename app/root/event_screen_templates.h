// The lobby event screens the event queue and the lobby open by their names under the event
// bundle (the .prefab files of content/'s event bundle name these builders): the prizes
// ranking's leaderboard and its pinned row, the repeat event's mission popup with its mission
// list ("UI_Event_Mission_Popup_Repeat") and the level-up event's
// ("UI_Event_Mission_Popup_LevelUp").
#pragma once

namespace Corvel::App {

void RegisterEventScreenTemplates();

}  // namespace Corvel::App
