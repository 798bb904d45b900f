// The rate-us prompts as the client ships them: the first question (a yes-or-no box with the
// game's name), the store prompt and the feedback form. Each builder makes a fresh tree; whoever
// registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Account::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* RateUsPopupName = "Popup_UI_Rate_Us";
inline constexpr const char* RateUsOpenPopupName = "Popup_UI_Rate_Us_Open";
inline constexpr const char* RateUsCsPopupName = "Popup_UI_Rate_Us_CS";

// The question: its title, text, the game's name and "Button_Rate_Us_Yes" / "Button_Rate_Us_No".
eng::SceneObject* RateUsPopup();
// The store prompt: the game's name, "Button_Rate_Us_Store" and the close button.
eng::SceneObject* RateUsOpenPopup();
// The feedback form: "Input_Rate_Us_Feedback", "Button_Rate_Us_Submit" and the close button.
eng::SceneObject* RateUsCsPopup();

}  // namespace Corvel::Account::Templates
