// The seasonal quest page as the client ships it, opened from the quest list's
// "UI_Quest_Tab_Page_<resource>" (the "Seasonal" one serves every event the content ships no
// page of its own for): the point track at the top ("SeasonalReward": its viewport, the row of
// reward steps made from stepGuid, the point icon and text, where a claim's points fly, the gauge),
// and below it the chapters' root ("Chapters"), each chapter made from chapterGuid; the closed part
// (complete or locked) of every quest page. A chapter view lists its rows made from rowGuid, or its
// locked cover with the countdown, or its completed cover; a reward step shows its icons, each made
// from iconGuid, and its pointer text. Each builder makes a fresh, not yet initialised tree;
// whoever registers it decides its resource path and GUIDs.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Quest::Templates {

inline constexpr const char* SeasonalPageResource = "Seasonal";
inline constexpr const char* SeasonalPageName = "UI_Quest_Tab_Page_Seasonal";
inline constexpr const char* SeasonalChapterName = "Component_UI_Quest_Seasonal_Chapter";
inline constexpr const char* SeasonalRewardStepName = "Component_UI_Quest_Seasonal_Reward";
inline constexpr const char* SeasonalRewardIconName = "Icon_UI_Quest_Seasonal_Reward";

eng::SceneObject* SeasonalPage(const std::string& chapterGuid, const std::string& stepGuid);
eng::SceneObject* SeasonalChapter(const std::string& rowGuid);
eng::SceneObject* SeasonalRewardStep(const std::string& iconGuid);
eng::SceneObject* SeasonalRewardIcon();

}  // namespace Corvel::Quest::Templates
