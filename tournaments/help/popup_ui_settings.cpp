/*
 * Shows the stored game options as toggles and applies each change to the option, the running
 * system and the saved data. OnEnter turns the parameters into visible rows and two callbacks,
 * then sets the toggles; OnExit drops the callbacks again. The four Switch methods share one
 * course: leave if the value is unchanged, write the option, pass it on to sound, haptics or
 * listeners, then save. The pattern listeners live in one static list, not in a popup, so they can
 * be added and told with no settings popup open.
 */
#include "tournaments/help/popup_ui_settings.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_game_option.h"
#include "appcore/services/manager_haptic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/ui_manager.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace {

// The id is kept beside each listener because std::function objects can't be compared with each
// other for removal.
struct PatternListeners {
  std::vector<std::pair<int, std::function<void(bool)>>> entries;
  int next = 0;
};

PatternListeners& Listeners() {
  static PatternListeners listeners;
  // The static initialiser registers the reset once, on the first call. The reset empties the list
  // and sets the counter back to 0, so ids start again at 1.
  static const bool registered = rt::StaticReset::Register([] { listeners = PatternListeners{}; });
  (void)registered;
  return listeners;
}

void SetToggle(const eng::ObjPtr<eng::Toggle>& toggle, bool on) {
  // Set without notifying, so that showing a stored value doesn't count as a press and run a
  // switch.
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

int Popup_UI_Settings::AddBubblePatternListener(std::function<void(bool)> listener) {
  PatternListeners& listeners = Listeners();
  // The counter is raised before use: the first listener gets 1, the second 2, and 0 is not an id
  // handed out from a fresh list. Removal does not lower the counter, so a removed id isn't given
  // to a later listener.
  listeners.entries.emplace_back(++listeners.next, std::move(listener));
  return listeners.next;
}

void Popup_UI_Settings::RemoveBubblePatternListener(int id) {
  // An id that is not in the list removes nothing, so removing twice does no harm.
  std::erase_if(Listeners().entries, [id](const auto& entry) { return entry.first == id; });
}

// Three outcomes: true shows the row, false hides it, and a missing key or a value that isn't a
// bool leaves it as the template has it.
void Popup_UI_Settings::ApplyRow(const char* key, const eng::ObjPtr<eng::SceneObject>& row) {
  if (!Params || !row) return;
  const rt::Box* value = Params->Find(key);
  if (!value) return;  // the template's visibility stays
  const bool* shown = value->TryGet<bool>();
  if (shown) row->SetActive(*shown);
}

void Popup_UI_Settings::OnEnter() {
  UICorvelPopup::OnEnter();
  // Removing first keeps a repeated entry from adding a second registration. Each call binds anew,
  // so this and the removal in OnExit rely on two binds of the same object and method being equal.
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Settings::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Settings::OnTextLink));
  ApplyRow(PARAM_CONTENTS_SFX, goSFX);
  ApplyRow(PARAM_CONTENTS_BGM, goBGM);
  ApplyRow(PARAM_CONTENTS_VIBRATE, goVIBRATE);
  _Action_HowToPlay = GetParam<Callback>(PARAM_CONTENTS_HOWTOPLAY_CALLBACK);
  // The callback itself decides the row: without one there is nothing to run, so the row is
  // hidden. The end-game row works the same way.
  if (goHOWTOPLAY) goHOWTOPLAY->SetActive(static_cast<bool>(_Action_HowToPlay));
  _Action_GameEnd = GetParam<Callback>(PARAM_GAME_END_CALLBACK);
  if (goGameEnd) goGameEnd->SetActive(static_cast<bool>(_Action_GameEnd));
  // Unlike the ApplyRow rows, this one is set on every entry, so the template's own visibility
  // does not survive.
  if (goBubblePattern) goBubblePattern->SetActive(GetParam<bool>(PARAM_BUBBLE_PATTERN));

  Manager_Game_Option* options = Manager_Game_Option::Instance();
  if (!options) return;
  const std::shared_ptr<Data_Game_Option> option = options->GameOption();
  SetToggle(_toggleBGM, option->BGM);
  SetToggle(_toggleSFX, option->SFX);
  SetToggle(_bubblePattern, option->BUBBLE_PATTERN);
  if (Game::Manager_Haptic::Instance().Supported) {
    SetToggle(_toggleVIBRATE, option->VIBRATE);
    if (_toggleVIBRATE) _toggleVIBRATE->SetInteractable(true);
  } else {
    // Without haptic support the toggle is locked at off and the stored choice is overwritten and
    // saved as well, so option and display agree. A stored true is therefore lost just by opening
    // the popup on such a device.
    SetToggle(_toggleVIBRATE, false);
    if (_toggleVIBRATE) _toggleVIBRATE->SetInteractable(false);
    option->VIBRATE = false;
    options->SaveGameOption();
  }
}

void Popup_UI_Settings::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Settings::OnTextLink));
  _Action_HowToPlay = nullptr;
  _Action_GameEnd = nullptr;
  UICorvelPopup::OnExit();
}

bool Popup_UI_Settings::OnBackButton() {
  eng::ObjPtr<Popup_UI_Settings> self(this);
  Remove();
  // The base only plays the back sound: nothing of the popup is needed for it.
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

void Popup_UI_Settings::SwitchBgm(bool on) {
  Manager_Game_Option* options = Manager_Game_Option::Instance();
  if (!options) return;
  const auto option = options->GameOption();
  if (option->BGM == on) return;
  eng::Log::Info(on ? "BGM On" : "BGM Off");
  option->BGM = on;
  const float volume = on ? 1.0f : 0.0f;
  // Makes sure the slot exists before it is indexed: a stored list of one volume grows to four,
  // the new ones at 1.0, while the first keeps its value.
  option->SoundVolume.resize(4, 1.0f);
  option->SoundVolume[static_cast<int>(SoundChannel::Bgm)] = volume;
  UIKit::Manager_Sound::Instance().SetVolume(Data::Sound::Bgm, volume);
  options->SaveGameOption();
}

void Popup_UI_Settings::SwitchSfx(bool on) {
  Manager_Game_Option* options = Manager_Game_Option::Instance();
  if (!options) return;
  const auto option = options->GameOption();
  if (option->SFX == on) return;
  eng::Log::Info(on ? "SFX On" : "SFX Off");
  option->SFX = on;
  const float volume = on ? 1.0f : 0.0f;
  option->SoundVolume.resize(4, 1.0f);
  // One switch drives three channels: turning effects off also mutes interface sounds and voices,
  // and leaves the music slot alone.
  for (SoundChannel channel : {SoundChannel::Sfx, SoundChannel::UI, SoundChannel::Voice}) {
    option->SoundVolume[static_cast<int>(channel)] = volume;
    // The cast goes by number, so SoundChannel and Data::Sound must keep the same values for these
    // channels.
    UIKit::Manager_Sound::Instance().SetVolume(static_cast<Data::Sound>(static_cast<int>(channel)),
                                               volume);
  }
  options->SaveGameOption();
}

void Popup_UI_Settings::SwitchVibrate(bool on) {
  Manager_Game_Option* options = Manager_Game_Option::Instance();
  if (!options) return;
  const auto option = options->GameOption();
  if (option->VIBRATE == on) return;
  eng::Log::Info(on ? "VIBRATE On" : "VIBRATE Off");
  option->VIBRATE = on;
  Game::Manager_Haptic& haptic = Game::Manager_Haptic::Instance();
  if (on) {
    // Haptics are switched on before the confirming pulse is requested; the other way round it
    // would be requested while they are still off. Switching off gives no pulse.
    haptic.SetOn();
    haptic.PlayHapticData(kVibrateConfirmHaptic);
  } else {
    haptic.SetOff();
  }
  options->SaveGameOption();
}

void Popup_UI_Settings::SwitchBubblePattern(bool on) {
  Manager_Game_Option* options = Manager_Game_Option::Instance();
  if (!options) return;
  const auto option = options->GameOption();
  if (option->BUBBLE_PATTERN == on) return;
  eng::Log::Info(on ? "BUBBLE_PATTERN On" : "BUBBLE_PATTERN Off");
  // Written before the listeners are told, so one that reads the option instead of its argument
  // sees the new value too.
  option->BUBBLE_PATTERN = on;
  NotifyBubblePatternChanged(on);
  options->SaveGameOption();
}

void Popup_UI_Settings::NotifyBubblePatternChanged(bool on) {
  // Listeners run from a copy: one may remove itself, another, or close the popup that told.
  const auto listeners = Listeners().entries;
  for (const auto& [id, listener] : listeners) {
    if (listener) listener(on);
  }
}

void Popup_UI_Settings::OnClicked_GameEnd() {
  // Called through a copy: the action may close the popup, and OnExit then clears the member,
  // which would destroy the function while it runs.
  Callback action = _Action_GameEnd;
  if (action) action();
}

void Popup_UI_Settings::OnClicked_HowToPlay(const std::string& linkKind) {
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  if (linkKind != kLinkHowToPlay) return;
  Callback action = _Action_HowToPlay;
  if (action) action();
}

void Popup_UI_Settings::OnTextLink(UI::Component::eTextLinkType type) {
  // The link kind is matched by its enumerator's name, so renaming that enumerator without
  // changing kLinkHowToPlay would leave the sound but stop the callback.
  OnClicked_HowToPlay(rt::ToString(type));
}

void Popup_UI_Settings::OnClicked_HowToPlay() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // The settings popup is not removed here. ShowTotorial follows Add, so it acts on the guide
  // already created; if Add gives null, nothing more happens.
  if (auto* guide = manager->Add<Popup_UI_Game_Guide>(paths->Popup_UI_Game_Guide, eUILayer::BASE)) {
    guide->ShowTotorial(false);
  }
}

}  // namespace Corvel::UI
