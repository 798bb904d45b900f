// The bingo-ball event's main popup as the client ships it: the event's title, the prize pool,
// the trophy counts, the time left and the estimated win (each a caption over its value, which
// nothing fills yet), the five letters' lists of ball lines, and the rank, gift-box and close
// buttons; and the rankings popup the rank button opens, with its rows. The builder makes a fresh
// tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Scripts::Event::RozedBall::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* BingoballMainName = "UI_Event_Bingoball_Main";
inline constexpr const char* BingoballRankButtonName = "Button_Bingoball_Rank";
inline constexpr const char* BingoballGiftBoxButtonName = "Button_Bingoball_GiftBox";
inline constexpr const char* BingoballCloseButtonName = "Button_Bingoball_Close";
// The ball lines each letter's list holds.
inline constexpr int BingoballLinesPerLetter = 3;

eng::SceneObject* BingoballMainPopup();

// The rankings popup the main popup's rank button opens, its rows and its pull indicator: the
// resource names (below "UI/Prefabs/") and the GUIDs of the content's resource map the popup's
// tabs name them by.
inline constexpr const char* BingoballRankingName = "UI_Event_Bingoball_Ranking";
inline constexpr const char* BingoballRankingRowName = "UI_Event_Bingoball_Ranking_List";
inline constexpr const char* BingoballRankingTopName = "UI_Event_Bingoball_Ranking_Top_";
inline constexpr const char* BingoballRankingRefreshName = "UI_Event_Bingoball_Ranking_Refresh";
inline constexpr const char* BingoballRankingRowGuid = "bingoball-ranking-row";
inline constexpr const char* BingoballRankingTopGuid = "bingoball-ranking-top-";
inline constexpr const char* BingoballRankingRefreshGuid = "bingoball-ranking-refresh";
inline constexpr const char* BingoballRankingCloseButtonName = "Button_Bingoball_Ranking_Close";

// The rankings popup: its title, the daily and total toggles, each tab's prize pool, pull-to-
// refresh list and own-rank place, the total tab's podium of three, and the close button.
eng::SceneObject* BingoballRankingPopup();
// A ranking row: rank, avatar, nickname, trophies and cash, named after its template.
eng::SceneObject* BingoballRankingRow(const std::string& name);
// What a pulled list shows past its first row.
eng::SceneObject* BingoballRankingRefresh();

}  // namespace Scripts::Event::RozedBall::Templates
