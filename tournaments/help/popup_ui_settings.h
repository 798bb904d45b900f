// The settings popup of the lobby and the game menus: switches music, effects, vibration and
// the bubble shooter's patterned bubbles, storing each choice at once in the game options.
// The opener chooses the rows through the parameters and may add a how-to-play row and an
// end-game row with callbacks of its own.
//
// A bubble game screen that shows patterned bubbles listens for the pattern switch while it is
// open (AddBubblePatternListener) and redraws its bubbles when told.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class SceneObject;
class Toggle;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Settings : public UIKit::UICorvelPopup {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* PARAM_CONTENTS_SFX = "PARAM_CONTENTS_SFX";
  static constexpr const char* PARAM_CONTENTS_BGM = "PARAM_CONTENTS_BGM";
  static constexpr const char* PARAM_CONTENTS_VIBRATE = "PARAM_CONTENTS_VIBRATE";
  static constexpr const char* PARAM_CONTENTS_HOWTOPLAY_CALLBACK =
      "PARAM_CONTENTS_HOWTOPLAY_CALLBACK";
  static constexpr const char* PARAM_GAME_END_CALLBACK = "PARAM_GAME_END_CALLBACK";
  static constexpr const char* PARAM_BUBBLE_PATTERN = "PARAM_BUBBLE_PATTERN";
  // The text-link kind that runs the how-to-play callback.
  static constexpr const char* kLinkHowToPlay = "OpenSettingPopupHowToPlay";
  static constexpr const char* kVibrateConfirmHaptic = "UI_Common_Settings_PopUp_Bivration";

  // Set on the template.
  eng::ObjPtr<eng::Toggle> _toggleBGM, _toggleSFX, _toggleVIBRATE, _bubblePattern;
  eng::ObjPtr<eng::SceneObject> goSFX, goBGM, goVIBRATE, goHOWTOPLAY, goGameEnd, goBubblePattern;

  void OnEnter() override;
  void OnExit() override;
  // Removes the popup, then the base handling.
  bool OnBackButton() override;

  void OnClicked_BGM_ON() { SwitchBgm(true); }
  void OnClicked_BGM_OFF() { SwitchBgm(false); }
  void OnClicked_SFX_ON() { SwitchSfx(true); }
  void OnClicked_SFX_OFF() { SwitchSfx(false); }
  void OnClicked_VIBRATE_ON() { SwitchVibrate(true); }
  void OnClicked_VIBRATE_OFF() { SwitchVibrate(false); }
  void OnClicked_Bubble_Pattern_On() { SwitchBubblePattern(true); }
  void OnClicked_Bubble_Pattern_Off() { SwitchBubblePattern(false); }
  void OnClicked_GameEnd();
  // A pressed text link (the popup's links reach it while it is open): the button sound for any
  // kind; the how-to-play callback for its kind.
  void OnClicked_HowToPlay(const std::string& linkKind);
  // The how-to-play button: opens the game guide on the base layer without its tutorial button.
  void OnClicked_HowToPlay();

  // Told of every change of the stored pattern option, with the new value; returns an id for
  // removal. Listeners may remove themselves or others while told.
  static int AddBubblePatternListener(std::function<void(bool)> listener);
  static void RemoveBubblePatternListener(int id);
  // Tells every listener of a change of the pattern option to on (the in-game settings popup
  // changes it too).
  static void NotifyBubblePatternChanged(bool on);

 private:
  void ApplyRow(const char* key, const eng::ObjPtr<eng::SceneObject>& row);
  // The text-link callback registered while the popup is open: the link kind by its name.
  void OnTextLink(UI::Component::eTextLinkType type);
  void SwitchBgm(bool on);
  void SwitchSfx(bool on);
  void SwitchVibrate(bool on);
  void SwitchBubblePattern(bool on);

  Callback _Action_HowToPlay;
  Callback _Action_GameEnd;
};

}  // namespace Corvel::UI
