// The results tab's list as the client ships it: a vertical paging scroll view of 400 by 800
// with its pull-down and pull-up indicators, whose cells are a room row (with its collect and
// advert-refund buttons) and the two section titles.
// The list builder makes a fresh, not yet initialised tree; whoever registers it decides its
// resource path. The cells are registered by name with the engine's template registry.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Results {
class Component_UI_Base_Result;
}  // namespace Corvel::UI::Results

namespace Corvel::UI::Results::Templates {

// The resource name (below "UI/Prefabs/") the client registers the list under.
inline constexpr const char* ResultsListName = "List_UI_Tournaments_Result";
// The cells' template names.
inline constexpr const char* RoomRowName = "ResultRow";
inline constexpr const char* CurrentTitleName = "CurrentTitle";
inline constexpr const char* CompletedTitleName = "CompletedTitle";

inline constexpr float ViewWidth = 400.0f;
inline constexpr float ViewHeight = 800.0f;
inline constexpr float RowHeight = 100.0f;
inline constexpr float TitleHeight = 50.0f;
inline constexpr float IndicatorHeight = 60.0f;

// The parts every result row shows on `cell`: its rank badge and number (kept when the row has
// one), the tie mark, the own-row highlight, the winner effect, the prize ribbon and the gem
// and cash prize displays.
void ResultRowParts(Component_UI_Base_Result* row, eng::SceneObject* cell);

// Registers the room row and the two titles; registering again replaces them.
void RegisterResultsListCells();
// The list "List_UI_Tournaments_Result" with its scroll controller and indicators; its cells
// are the ones RegisterResultsListCells registers.
eng::SceneObject* ResultsList();

}  // namespace Corvel::UI::Results::Templates
