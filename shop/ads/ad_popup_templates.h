// The rewarded-advert popups as the client ships them: the offer of a rewarded advert, the
// waiting window while a rewarded advert loads, and the short window before an interstitial.
// Each builder makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* AdvertisementName = "Popup_UI_Advertisement";
inline constexpr const char* WaitingAdvertisementName = "Popup_UI_Waiting_Advertisement";
inline constexpr const char* WaitingInterstitialName = "Popup_UI_Waiting_Interstiital";

// The offer: its text, the reward's amount and "Button_Watch_Ad", and the close button.
eng::SceneObject* Advertisement();
// The waiting window: the countdown and description texts, and the failure's picture with the
// close button, shown together with the failure text.
eng::SceneObject* WaitingAdvertisement();
// The interstitial's window: its text.
eng::SceneObject* WaitingInterstitial();

}  // namespace Corvel::UI::Popup::Templates
