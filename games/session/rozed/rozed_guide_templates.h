// The Rozed guides as the client ships them. The pattern guide: the guide's heading, a frame in
// which each winning pattern's picture slides in over the last, the pattern's title below and
// the OK that closes the guide. The item guide (the league tutorial's item tooltip): a picture
// and an icon for each of the four items, of which only the item's own show, its description
// and tip, and the OK that closes it (which ends the game's pause for it). Each builder makes a
// fresh tree; the Rozed screens register them under their asset paths in the game's prefab
// bundle.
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
inline constexpr const char* ItemGuideOkName = "Button_Item_Guide_OK";
// The board's item slots, each with the guide's open and close animations, and their length.
inline constexpr int ItemGuideSlots = 2;
inline constexpr float ItemGuideAnimSeconds = 0.2f;

eng::SceneObject* PatternGuide();
// The item guide; its item pictures are named "<item>Picture" and "<item>Icon" ("ChoicePicture").
eng::SceneObject* ItemGuide();

}  // namespace Corvel::Game::Rozed::Templates
