// The Rozed pattern guide as the client ships it: the guide's heading, a frame in which each
// winning pattern's picture slides in over the last, the pattern's title below and the OK that
// closes the guide. The builder makes a fresh tree; the Rozed screens register it under the
// guide's asset path in the game's prefab bundle.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Game::Rozed::Templates {

// The localisation keys of the patterns' titles: prefix + the pattern's number, from 1.
inline constexpr const char* PatternTitleKeyPrefix = "rozed_guide_pattern_title_";
// The patterns the guide shows, in order: a row, a column, a diagonal and the four corners.
inline constexpr int PatternCount = 4;
inline constexpr const char* PatternGuideOkName = "Button_Pattern_Guide_OK";

eng::SceneObject* PatternGuide();

}  // namespace Corvel::Game::Rozed::Templates
