// The lobby's object templates as the client ships them: the league tab's page (event node,
// gem and cash switch, pull-to-refresh view and league list), a league category with its fold
// stack, shadow cards and their animator states, a league card, the event banner strip and an
// event banner with its remaining-time box and closing alarm.
// Each builder makes a fresh, not yet initialised tree; whoever registers it decides its
// resource path and GUID (the composition root from the content's resource map, tests from
// their own map). The templates that name others take those GUIDs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appcore/scenes/lobby_tab_type.h"
#include "net/protocol/base_response.h"

namespace eng {
class Behaviour;
class SceneObject;
}  // namespace eng

namespace Corvel::Lobby::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* LeagueTabName = "League_UI_Lobby_Tab";
inline constexpr const char* LeagueCategoryName = "Category_UI_Lobby_League";
inline constexpr const char* LeagueCardName = "List_UI_Lobby_League";
inline constexpr const char* BroadcastTickerItemName = "Text_UI_Rolling_Broadcast";
// The indicator shown above the league list while it is pulled down, and its GUID in the
// content's resource map.
inline constexpr const char* LeagueRefreshIndicatorName = "UI_Lobby_League_Refresh";
inline constexpr const char* LeagueRefreshIndicatorGuid = "1b6b0c17000000000000000000000003";
// The league tab's scrolling list, which a drag pulls down.
inline constexpr const char* LeagueScrollName = "Scroll_League";
inline constexpr const char* EventBannerStripName = "Container_UI_Lobby_Event_Banner";
// An event's built-in banner is "UI_Lobby_Event_Banner_" followed by its resource name.
inline constexpr const char* EventBannerNamePrefix = "UI_Lobby_Event_Banner_";
// The event banner's picture (the banner list) and its button (the event's popup).
inline constexpr const char* EventBannerImageName = "Button_Event_Banner_Image";
inline constexpr const char* EventBannerButtonName = "Button_Event_Banner_Open";
inline constexpr const char* VictoryNoticeName = "Notice_UI_Victory";
inline constexpr const char* CommonNoticeName = "UICommonNotice";
// The banners' titles.
inline constexpr const char* VictoryNoticeTitle = "Victory!";
inline constexpr const char* CommonNoticeTitle = "Notice";
// The matching screen and its player card, by their builder names (the client ships them in a
// bundle of templates naming these builders).
inline constexpr const char* MatchingScreenName = "Matching_UI_Common";
inline constexpr const char* MatchingCardName = "List_Common_Matching";

// The fold animator's state names of a category.
inline constexpr const char* FoldCompleteState = "FoldComplete";
inline constexpr const char* UnfoldCompleteState = "UnfoldComplete";
inline constexpr const char* FoldIdleState = "FoldIdle";
inline constexpr const char* UnfoldIdleState = "UnfoldIdle";

// The league tab's page: a League_UI_Lobby_Tab with its switch buttons and roots, the cash lock
// mark, and its list: a vertical scroll view of 1000 by 1400 ("Scroll_League") whose content is
// the event node ("LeagueUiRoot", 2400 high from the view's top) holding the league list, which
// takes its categories and cards from the two GUIDs. The view is pulled down to refresh (its
// indicator from refreshGuid) and moved back to its top by code.
eng::SceneObject* LeagueTab(const std::string& categoryGuid, const std::string& cardGuid,
                            const std::string& refreshGuid = LeagueRefreshIndicatorGuid);
// The pull indicator: a "Refreshing..." line of 1000 by 100.
eng::SceneObject* LeagueRefreshIndicator();
// The league tab's broadcast ticker: a line of 1000 by 60 along the page's top whose rolling
// text takes its items from the GUID, set as the tab's rolling text.
void AddBroadcastTicker(eng::SceneObject* page, const std::string& itemGuid);
// One line of the ticker: a text as wide as its message.
eng::SceneObject* BroadcastTickerItem();
// A category: a fold stack of 200 wide whose banners are 100 high, title, group icon, banner
// title, fold and unfold buttons, two shadow cards reaching 150 below the stack's top and their
// animator with a looping start state and the four fold states.
eng::SceneObject* LeagueCategory();
// A league card of 200 by 100.
eng::SceneObject* LeagueCard();
// The banner strip of 1000 by 400: refresh icon, banner area with a sideways snapping page view
// of 1000 by 300 whose content stretches over it, and the indicator's node.
eng::SceneObject* EventBannerStrip();
// An event banner: completion mark, remaining-time box and text, and the closing alarm's
// animator ("Idle", "Alarm").
eng::SceneObject* EventBanner();

// An in-game notice banner of 800 by 200 hanging from the top of the screen, for the notices of
// its kind (GAME_WIN for the victory banner, NONE for the common one): a moving root holding the
// Collect button and the notice text.
eng::SceneObject* NoticeBanner(const std::string& name, Shared::NoticeType type);

// The matching screen: the timer, searching and player texts, the own card's node, the countdown
// ring (made by addRing on the "Ring" object it is given; none without it) and, for each room
// size, a slot set "Slots<size>" of one slot per opponent with the animator's state of that
// name.
eng::SceneObject* MatchingScreen(
    const std::vector<int>& roomSizes,
    const std::function<eng::Behaviour*(eng::SceneObject& ring)>& addRing);
// A player card: highlight, avatar, name and searching texts.
eng::SceneObject* MatchingCard();

// The quick-match panel: a moving root 400 below its shown place, sliding in and out over half a
// second, holding the offer card with its time text, gauge, group text, prize icon and close
// button (the card's controllers build their own parts under it when first asked).
inline constexpr const char* MatchPanelName = "League_UI_LobbyMatch";
eng::SceneObject* MatchPanel();

// The tab container over the whole screen: a sideways scroll area, its content stretched over
// it, and the snapping page view that pages the tabs built into that content.
inline constexpr const char* TabContainerName = "Container_UI_Lobby_Tab";
eng::SceneObject* TabContainer();

// The bottom tab bar along the foot of the screen, 200 high: the toggle group and one button of
// 250 by 150 per tab type, left to right Shop, Result, League and Quest, named as a scripted tap
// takes them ("Btn_Shop", "Btn_Result", "Btn_League", "Btn_Quest"). Each button carries its
// toggle, its label ("Text") and the lock image of its type ("Lock", hidden); all but League
// carry the count badge of their node of the badge tree ("RedDot" holding its "Count" text,
// hidden while the node's subtree is clear).
inline constexpr const char* BottomBarName = "Bottom_Common_Menu";
inline constexpr const char* BottomBarButtonPrefix = "Btn_";
// The badge node a tab's button shows ("RedDotRoot/TabNavigator/<Type>"); "" for League.
std::string BottomBarBadgePath(eLobbyTabType type);
eng::SceneObject* BottomBar();

}  // namespace Corvel::Lobby::Templates
