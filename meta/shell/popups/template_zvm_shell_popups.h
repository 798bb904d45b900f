// The shell's popups as object templates, for a game's template paths:
// - the in-game settings popup ("Music", "Sound" and "Vibration" switches, "KeepPlaying",
//   "EndGame" and "Close");
// - the paged popup of a game's pages, and that of its help pages (a welcome, how to play),
//   whose next and close buttons flash;
// - the play menu (its header, the column its buttons are made in, "Cancel", and the button
//   template, an icon and a localised label, waiting switched off);
// - the toast system, which the features fill with their own toasts, and the basic toast (the
//   clickable strip with its label and icon);
// - the badge the shell puts on buttons;
// - the winning animation (its clips' player, the header and subheader texts with their
//   shadows and backs);
// - the gender picker (a text and an image button for each of the two forms of the player's
//   title, over the picker's own dimmer).
// Every button sits at its own share of its popup, so a touch at its centre lands on it.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace ZVM::Shell {
class Definitions_ZVM_Standard_Lazy_Loading;
}

namespace ZVM::Shell::Template_ZVM_Shell_Popups {

inline constexpr const char* SettingsPopupName = "UI/Shell/SettingsPopup";
inline constexpr const char* PlayMenuName = "UI/Shell/PlayMenu";
inline constexpr const char* ToastSystemName = "UI/Shell/Toasts";
inline constexpr const char* BasicToastName = "UI/Shell/BasicToast";
inline constexpr const char* BadgeName = "UI/Shell/Badge";
inline constexpr const char* VictoryName = "UI/Shell/Victory";
inline constexpr const char* HintBannerName = "UI/Shell/HintBanner";
inline constexpr const char* GenderPickerName = "UI/Shell/GenderPicker";

// The asset path that loads the template registered under the name.
std::string AssetPath(const char* name);

eng::SceneObject* BuildSettingsPopup();
// The hint banner: a strip with its text ("Hint") across the board, which takes no touches.
eng::SceneObject* BuildHintBanner();
eng::SceneObject* BuildPlayMenu();
// A paged popup ("Header", "Close", "Prev", "Next", the page count and dots) whose pages show
// the texts of the keys, in order, each over a picture; a null key leaves its text empty (the
// header's, or a page of a picture alone).
eng::SceneObject* BuildPaged(const char* name, const char* headerKey, const char* const* pageKeys,
                             int pages);
// The same as a game's help pages (a welcome, how to play): the next and close buttons carry
// the flashers that draw the eye to them while the pages must be read to their end.
eng::SceneObject* BuildHelpPaged(const char* name, const char* headerKey,
                                 const char* const* pageKeys, int pages);
eng::SceneObject* BuildToastSystem();
eng::SceneObject* BuildBasicToast();
eng::SceneObject* BuildBadge();
eng::SceneObject* BuildVictory();
// "ButtonFemale", "ButtonMale" (the text buttons), "ButtonImageFemale", "ButtonImageMale" and
// "Dimmer".
eng::SceneObject* BuildGenderPicker();

// Registers every builder under its name; registering again replaces them.
void Register();
// Names the registered templates in the shell's template paths (the settings popup is a
// game's own path: it is not among them).
void SetPaths(Definitions_ZVM_Standard_Lazy_Loading& paths);

}  // namespace ZVM::Shell::Template_ZVM_Shell_Popups
