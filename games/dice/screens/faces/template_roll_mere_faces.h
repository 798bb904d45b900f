// The plus game's face screens as object templates, each one layout for every device with the
// parts its controller and elements read, every button at its own share of the screen:
// - the die-face preview (a row of eight face buttons per player, "Close");
// - the face wheel page (pivot, spin-mode, claim and first-game button groups, "KeepOne",
//   "KeepBoth", "FtueKeepOne", the claims' "DicePreview" and "Scorecard", the third plus
//   game's preview layout with "FtueDicePreview" and "FtueScorecard", both avatars and
//   pointers, the hub, the collect hint, the auto-replace animation and the next-unlock text)
//   and the wheel's segment;
// - the unlock popup (title, description, "Close", the info picture, the die, the wild effect
//   and the how-to animations);
// - the face customisation screen (the header, "Submit", the original and both replacement
//   rows of eight face buttons, the slider and the ghost slider, the header faces and their
//   check marks, the hint banner, and the completion's dummy die).
// The match world registers them and names them in its template paths.
#pragma once

namespace eng {
class SceneObject;
}

namespace Rollmere {
class Button_Roll_Mere_Die_Face;
class Definitions_Roll_Mere_Lazy_Loading;
}  // namespace Rollmere

namespace Rollmere::Template_Roll_Mere_Faces {

// The names the templates are registered under (the segment under the engine's template
// names, which the animation parameters' wheelSegmentTemplate names).
inline constexpr const char* PreviewName = "UI/Dice/Faces/Preview";
inline constexpr const char* WheelName = "UI/Dice/Faces/Wheel";
inline constexpr const char* UnlockName = "UI/Dice/Faces/Unlock";
inline constexpr const char* CustomizationName = "UI/Dice/Faces/Customization";
inline constexpr const char* WheelSegmentName = "Dice/WheelSegment";

// A face button with its button, value, background, wild overlay and dimmer.
Button_Roll_Mere_Die_Face* FaceButton(eng::SceneObject* parent, const char* name, float x, float y,
                                      float w, float h);

// New objects, each with its controller at the root.
eng::SceneObject* BuildPreview();
eng::SceneObject* BuildWheel();
eng::SceneObject* BuildWheelSegment();
eng::SceneObject* BuildUnlock();
eng::SceneObject* BuildCustomization();

// Registers every builder under its name; registering again replaces them.
void Register();
// Names the registered templates in the template paths.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths);

}  // namespace Rollmere::Template_Roll_Mere_Faces
