// The help screens as the client ships them: the settings popup with its music, effects,
// vibration, how-to-play, end-game and bubble-pattern rows; the help centre with its category,
// question and answer pages and its two row templates; the paged game guide; the common guide
// (title and scrolling description) and the lobby events' static guide. Each builder makes a
// fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* SettingsPopupName = "Popup_UI_Settings";
inline constexpr const char* HelpPopupName = "Popup_UI_Help";
inline constexpr const char* HelpCategoryRowName = "Cell_UI_Help_Category";
inline constexpr const char* HelpQuestionRowName = "Cell_UI_Help_Question";
inline constexpr const char* HelpQuestionFooterRowName = "Cell_UI_Help_Question_Footer";
inline constexpr const char* GameGuidePopupName = "Popup_UI_Game_Guide";
inline constexpr const char* CommonGuidePopupName = "Popup_UI_Common_Guide";
inline constexpr const char* LobbyEventGuidePopupName = "Popup_UI_Lobby_Event_Guide";

// Each row ("BGM", "SFX", "VIBRATE", "BubblePattern") holds its toggle and an "On" and an "Off"
// button; "HOWTOPLAY" and "GameEnd" hold one button each ("Button_HowToPlay",
// "Button_GameEnd"). The SFX row is shown, the bubble-pattern row hidden, as the template has
// them; the opener's keys decide the rest.
eng::SceneObject* SettingsPopup();
// The help centre: its title, home and search rows, the three pages and the vote buttons of the
// answer ("Button_Help_Yes", "Button_Help_No"); rows come from the GUIDs, a question list's
// footer from the third when one is given.
eng::SceneObject* HelpPopup(const std::string& categoryRowGuid, const std::string& questionRowGuid,
                            const std::string& questionFooterRowGuid = {});
// A category row (a button with its title), a question row (a button with its question and
// support link) and the question list's footer (its text with the support link).
eng::SceneObject* HelpCategoryRow();
eng::SceneObject* HelpQuestionRow();
eng::SceneObject* HelpQuestionFooterRow();
// The game guide: its title, the snapping page list with page dots, the "Next", "Last" and
// "Tutorial" buttons.
eng::SceneObject* GameGuidePopup();
// The common guide: "Title", the scrolling "Desc" and the close button.
eng::SceneObject* CommonGuidePopup();
// The lobby events' guide: its fixed text and the close button.
eng::SceneObject* LobbyEventGuidePopup();

}  // namespace Corvel::UI::Templates
