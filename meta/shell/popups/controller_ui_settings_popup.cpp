/*
 * Keeps the stored game options, the sound manager's volumes and the haptics in step with the
 * switches of the settings popup. A switch handler compares the new value with the stored option,
 * changes the shared options object, passes the change on to sound, haptics or the bubble game,
 * and saves. On the way back, the controller's Show fills the switches of the made layouts from
 * the same options and wires their keep-playing buttons. The end-game action is set separately,
 * through SetEndGame. Both go through SettingsLayouts, so layouts that are not on screen are set
 * up as well.
 */
#include "meta/shell/popups/controller_ui_settings_popup.h"

#include <memory>

#include "appcore/services/manager_game_option.h"
#include "appcore/services/manager_haptic.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace ZVM::Shell {

namespace controller_ui_settings_popup {

// The callers change the returned object in place; Save then stores what the manager holds, so a
// change without a following Save is not written by this code.
std::shared_ptr<Corvel::Data_Game_Option> Options() {
  return Corvel::Manager_Game_Option::Instance()->GameOption();
}

void Save() {
  Corvel::Manager_Game_Option::Instance()->SaveGameOption();
}

// Writes the volume twice: into the options, where it is saved, and into the sound manager, where
// it is heard. The channel number is cast straight to Data::Sound, so both enums must number these
// channels alike.
void SetChannel(Corvel::Data_Game_Option& options, Corvel::SoundChannel channel, float volume) {
  const auto index = static_cast<std::size_t>(channel);
  // A shorter list is grown up to the channel. With one entry stored and channel index 3, the size
  // becomes 4, entries 1 and 2 are filled with 0 and entry 3 then gets the volume.
  if (options.SoundVolume.size() <= index) options.SoundVolume.resize(index + 1, 0.0f);
  options.SoundVolume[index] = volume;
  Corvel::UIKit::Manager_Sound::Instance().SetVolume(static_cast<Corvel::Data::Sound>(channel),
                                                     volume);
}

// A layout without this switch is skipped.
void Show(const eng::ObjPtr<Corvel::UI::Slider_UI_Toggle>& toggle, bool on) {
  if (Corvel::UI::Slider_UI_Toggle* view = toggle.Get()) view->SetToggleValue(on);
}

}  // namespace controller_ui_settings_popup

void Elements_UI_Settings_Popup::SetToggles() {
  namespace d = controller_ui_settings_popup;
  const std::shared_ptr<Corvel::Data_Game_Option> options = d::Options();
  d::Show(_toggleBGM, options->BGM);
  d::Show(_toggleSFX, options->SFX);
  // With haptics the switch shows the stored value and is unlocked again, since an earlier call
  // may have locked it.
  if (Game::Manager_Haptic::Instance().Supported) {
    d::Show(_toggleVIBRATE, options->VIBRATE);
    if (_toggleVIBRATE) _toggleVIBRATE->SetInteractable(true);
    return;
  }
  // Without haptics the stored value is overwritten, not just hidden, so other readers of the
  // options see vibration off too. The save happens even when the option was off before.
  d::Show(_toggleVIBRATE, false);
  if (_toggleVIBRATE) _toggleVIBRATE->SetInteractable(false);
  options->VIBRATE = false;
  d::Save();
}

void Elements_UI_Settings_Popup::SwitchBgm(bool on) {
  namespace d = controller_ui_settings_popup;
  const std::shared_ptr<Corvel::Data_Game_Option> options = d::Options();
  // Tested before anything is written, so a repeated event for the same value causes no log line,
  // volume change or save.
  if (options->BGM == on) return;
  KVX::KVXLogger::Log(on ? "BGM On" : "BGM Off");
  options->BGM = on;
  // The flag drives the switch and the volume drives the sound; both change together, before the
  // one save.
  d::SetChannel(*options, Corvel::SoundChannel::Bgm, on ? 1.0f : 0.0f);
  d::Save();
}

void Elements_UI_Settings_Popup::SwitchSfx(bool on) {
  namespace d = controller_ui_settings_popup;
  const std::shared_ptr<Corvel::Data_Game_Option> options = d::Options();
  if (options->SFX == on) return;
  KVX::KVXLogger::Log(on ? "SFX On" : "SFX Off");
  options->SFX = on;
  // The single effects switch covers three channels, effects, interface and voice, which go to
  // full volume or to none together. Music has its own switch.
  for (const Corvel::SoundChannel channel :
       {Corvel::SoundChannel::Sfx, Corvel::SoundChannel::UI, Corvel::SoundChannel::Voice}) {
    d::SetChannel(*options, channel, on ? 1.0f : 0.0f);
  }
  d::Save();
}

void Elements_UI_Settings_Popup::SwitchVibrate(bool on) {
  namespace d = controller_ui_settings_popup;
  const std::shared_ptr<Corvel::Data_Game_Option> options = d::Options();
  if (options->VIBRATE == on) return;
  KVX::KVXLogger::Log(on ? "VIBRATE On" : "VIBRATE Off");
  options->VIBRATE = on;
  Game::Manager_Haptic& haptics = Game::Manager_Haptic::Instance();
  if (on) {
    // Haptics are switched on before the sample is played, so the player feels the new setting at
    // once. Switching off plays nothing.
    haptics.SetOn();
    d::Save();
    haptics.PlayHapticData(kVibrationHaptic);
  } else {
    haptics.SetOff();
  }
  d::Save();
}

void Elements_UI_Settings_Popup::SwitchBubblePattern(bool on) {
  namespace d = controller_ui_settings_popup;
  const std::shared_ptr<Corvel::Data_Game_Option> options = d::Options();
  if (options->BUBBLE_PATTERN == on) return;
  KVX::KVXLogger::Log(on ? "BUBBLE_PATTERN On" : "BUBBLE_PATTERN Off");
  options->BUBBLE_PATTERN = on;
  // Told after the option is stored: a listener may close this popup.
  d::Save();
  Corvel::UI::Popup_UI_Settings::NotifyBubblePatternChanged(on);
}

// The base class handles the fields it declares, such as the close button; the fields added by
// this class follow here.
void Elements_UI_Settings_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Paginated_Popup::RemapReferences(remap);
  remap.Remap(_toggleBGM);
  remap.Remap(_toggleSFX);
  remap.Remap(_toggleVIBRATE);
  remap.Remap(_btnPlayOn);
  remap.Remap(_btnEndGame);
}

Elements_UI_Settings_Popup* Controller_UI_Settings_Popup::elementsUISettingsPopup() {
  // A popup made from a multi-layout template shows one of its made layouts; the template's
  // own layouts among its children are never on screen.
  if (auto* shown = dynamic_cast<Elements_UI_Settings_Popup*>(currentlyDisplayedElement()))
    return shown;
  // The search, which includes inactive children, runs while the kept handle is empty. The layout
  // on screen is asked for first on each call, so it wins over the kept one.
  if (!_elementsUISettingsPopup) {
    _elementsUISettingsPopup =
        GetSceneObject()->GetComponentInChildren<Elements_UI_Settings_Popup>(true);
  }
  return _elementsUISettingsPopup.Get();
}

// Made layouts of another type are left out by the cast. The fallback adds at most one entry, and
// the list is empty when there is no settings view at all, in which case Show and SetEndGame do
// nothing.
std::vector<eng::ObjPtr<Elements_UI_Settings_Popup>>
Controller_UI_Settings_Popup::SettingsLayouts() {
  std::vector<eng::ObjPtr<Elements_UI_Settings_Popup>> layouts;
  for (const auto& made : GetInstancedLayouts()) {
    if (auto* layout = dynamic_cast<Elements_UI_Settings_Popup*>(made.Get()))
      layouts.emplace_back(layout);
  }
  if (layouts.empty()) {
    if (Elements_UI_Settings_Popup* elements = elementsUISettingsPopup())
      layouts.emplace_back(elements);
  }
  return layouts;
}

void Controller_UI_Settings_Popup::Show() {
  for (const eng::ObjPtr<Elements_UI_Settings_Popup>& layout : SettingsLayouts()) {
    Elements_UI_Settings_Popup* elements = layout.Get();
    if (elements == nullptr) continue;
    elements->SetToggles();
    if (KVX::KVXTMPButton* playOn = elements->_btnPlayOn.Get()) {
      // Old listeners go first, so calling Show again does not make one tap close the popup twice.
      playOn->OnClick().RemoveAllListeners();
      playOn->OnClick().AddListener(rt::Delegate<void()>([layout] {
        if (Elements_UI_Settings_Popup* shown = layout.Get()) {
          // Pressing the close button in code runs its own listeners, which end in the
          // controller's OnCloseButtonPressed. A locked close button therefore holds back keep
          // playing as well.
          if (KVX::KVXTMPButton* close = shown->GetCloseButton()) close->OnClick().Invoke();
        }
      }));
    }
  }
}

// Each layout gets its own copy of the action, and a later call replaces the earlier one. An empty
// action leaves a button that does nothing. The popup is not closed from here; that is left to the
// action.
void Controller_UI_Settings_Popup::SetEndGame(Action action) {
  for (const eng::ObjPtr<Elements_UI_Settings_Popup>& layout : SettingsLayouts()) {
    Elements_UI_Settings_Popup* elements = layout.Get();
    if (elements == nullptr || !elements->_btnEndGame) continue;
    elements->_btnEndGame->OnClick().RemoveAllListeners();
    elements->_btnEndGame->OnClick().AddListener(rt::Delegate<void()>([action] {
      if (action) action();
    }));
  }
}

}  // namespace ZVM::Shell
