/*
 * Passes the bar's presses, queries and frames on to the elements object of a replay popup that
 * Open finds or builds on the bar's own scene object. Each call looks the elements up anew through
 * Elements(), so nothing here holds a raw pointer between frames. Until Open has run, presses do
 * nothing and queries give fixed fallbacks. The bar keeps its own copy of the speed ratios, which
 * Open hands to the popup and reads back afterwards.
 */
#include "games/session/replay/bar_ui_replay_control.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "meta/shell/popups/controller_ui_replay_game_popup.h"

namespace Corvel::Game {

namespace bar_ui_replay_control {

// A static string, because the Shown getters return references that must outlive the call even
// when there are no elements.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace bar_ui_replay_control

std::vector<int32_t> Bar_UI_Replay_Control::ParseSpeedRatios(std::string_view text) {
  return ZVM::Shell::Elements_UI_RePlayGame_Popup::ParseSpeedRatios(text);
}

ZVM::Shell::Elements_UI_RePlayGame_Popup* Bar_UI_Replay_Control::Elements() const {
  ZVM::Shell::Controller_UI_RePlayGame_Popup* popup = _popup.Get();
  return popup != nullptr ? popup->replayGame() : nullptr;
}

void Bar_UI_Replay_Control::Open(IListener* listener) {
  // A second Open reuses the kept popup; otherwise one already on the scene object is taken before
  // a new one is added.
  if (!_popup) {
    _popup = GetSceneObject()->GetComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
    if (!_popup)
      _popup = GetSceneObject()->AddComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
  }
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = _popup->replayGame();
  if (elements == nullptr) {
    elements = eng::SceneObject::Create("RePlayGame", GetSceneObject())
                   ->AddComponent<ZVM::Shell::Elements_UI_RePlayGame_Popup>();
    // The views are copied only when the elements are made here, so a view set on the bar later
    // does not reach existing elements.
    elements->Slider = Slider;
    elements->TimeText = TimeText;
    elements->PauseText = PauseText;
    elements->RatioText = RatioText;
    elements->PauseIcon = PauseIcon;
    elements->PlayIcon = PlayIcon;
  }
  elements->ReplayTimeScaleArray = ReplayTimeScaleArray;
  // Show runs code that may destroy this bar. The weak pointer is a local and is tested first,
  // since _popup is itself a member of the bar.
  const eng::ObjPtr<Bar_UI_Replay_Control> self(this);
  _popup->Show(listener);
  if (!self || !_popup) return;
  // Show may replace the list: with {1, 2, 4, 8} handed in and a constant of "1,3,6", the bar ends
  // up holding {1, 3, 6}.
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* shown = Elements())
    ReplayTimeScaleArray = shown->ReplayTimeScaleArray;
}

int32_t Bar_UI_Replay_Control::NextRatio(int32_t ratio) const {
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements())
    return elements->GetNextRatio(ratio);
  // Without elements the bar's own list answers: in {1, 2, 4, 8}, 2 leads to 4, and 3, which is
  // not listed, leads to 1.
  return ZVM::Shell::Elements_UI_RePlayGame_Popup::NextRatioIn(ReplayTimeScaleArray, ratio);
}

void Bar_UI_Replay_Control::OnClickPause() {
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements()) elements->OnClickPause();
}

void Bar_UI_Replay_Control::OnClickSpeed() {
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements()) elements->OnClickSpeed();
}

void Bar_UI_Replay_Control::OnClickBackToFront() {
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements())
    elements->OnClickBackToFront();
}

void Bar_UI_Replay_Control::OnClickExit() {
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements())
    elements->ShowExitConfirmPopup();
}

bool Bar_UI_Replay_Control::OnBackButton() {
  OnClickExit();
  // The key is consumed even when there are no elements and so no box appears.
  return true;
}

bool Bar_UI_Replay_Control::IsPaused() const {
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements();
  return elements != nullptr && elements->IsPaused();
}

int32_t Bar_UI_Replay_Control::Ratio() const {
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements();
  // Without elements the ratio reads as 1, in line with IsPaused giving false, since 0 stands for
  // a paused game.
  return elements != nullptr ? elements->Ratio() : 1;
}

const std::string& Bar_UI_Replay_Control::ShownRatio() const {
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements();
  return elements != nullptr ? elements->ShownRatio() : bar_ui_replay_control::Empty();
}

const std::string& Bar_UI_Replay_Control::ShownTime() const {
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements();
  return elements != nullptr ? elements->ShownTime() : bar_ui_replay_control::Empty();
}

const std::string& Bar_UI_Replay_Control::ShownPause() const {
  ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements();
  return elements != nullptr ? elements->ShownPause() : bar_ui_replay_control::Empty();
}

void Bar_UI_Replay_Control::OnRemoveCallback() {
  // The manager can be gone by the time the bar is removed, so it is checked before Instance() is
  // used.
  if (!UIManager::IsValidInstance()) return;
  if (TransparentInputBG* background = UIManager::Instance()->InputBg())
    background->SetParent(GetSceneObject(), false, true);
}

void Bar_UI_Replay_Control::OnUpdate(float deltaTime) {
  // The base update may destroy the bar, and Elements() reads a member, so the bar's life is
  // checked in between.
  const eng::ObjPtr<Bar_UI_Replay_Control> self(this);
  UIBase::OnUpdate(deltaTime);
  if (!self) return;
  if (ZVM::Shell::Elements_UI_RePlayGame_Popup* elements = Elements()) elements->UpdateReplay();
}

}  // namespace Corvel::Game
