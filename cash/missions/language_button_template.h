// The side menu's language button as the client ships it: the language's name and its mark
// while it is the current language; a tap switches to it.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Templates {

// The template name the side menu instantiates its language buttons by.
inline constexpr const char* LanguageButtonName = "Botton_SelectLanguage";

eng::SceneObject* LanguageButton();

}  // namespace Corvel::Templates
