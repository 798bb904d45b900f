// The bingo-ball event's main popup as the client ships it: the event's title, the prize pool,
// the trophy counts, the time left and the estimated win (each a caption over its value, which
// nothing fills yet), the five letters' lists of ball lines, and the rank, gift-box and close
// buttons. The builder makes a fresh tree; whoever registers it decides its resource path and
// GUID.
#pragma once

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

}  // namespace Scripts::Event::RozedBall::Templates
