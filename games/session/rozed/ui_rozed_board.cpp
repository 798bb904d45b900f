/*
 * Drives one card cell through its states. ChangeState records the new state at once, while the
 * look follows directly, through a clip whose event calls back into the cell, or, for Rozed, after
 * a pooled effect and a delay. Update counts down two independent timers, one for that delayed
 * look and one for the looping hint. Animated changes raise IsTipsAnim, which silences the hint
 * until SetNumber lowers it.
 */
#include "games/session/rozed/ui_rozed_board.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "foundation/core/manager_game_object_pool.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/widgets/game_widgets.h"

namespace Corvel::Game::Rozed {

std::string UI_Rozed_Board::GetGOName(int number) {
  return std::string(GoName) + "_" + std::to_string(number);
}

void UI_Rozed_Board::Open(IListener* listener) {
  _listener = listener;
  _state = State::Normal;
}

void UI_Rozed_Board::SetName(int number) {
  if (eng::SceneObject* object = GetSceneObject()) object->SetName(GetGOName(number));
}

void UI_Rozed_Board::SetNumber(int number) {
  // Lets the hint play again for the new number.
  IsTipsAnim = false;
  SetName(number);
  _number = number;
  const std::string text = std::to_string(number);
  for (const auto& label : Texts) {
    if (label) label->SetText(text);
  }
  if (Step1) Step1->SetNumber(number);
}

void UI_Rozed_Board::SetState(State next, bool immediately) {
  ChangeState(_state, next, immediately);
}

void UI_Rozed_Board::ChangeState(State current, State next, bool immediately) {
  // Set before any clip starts, because OnAnimationEvent accepts only events that name the current
  // state.
  _state = next;
  switch (next) {
    case State::Marking:
      immediately ? SetActiveState(State::Marking) : PlayAnim(AnimMarking);
      break;
    case State::Joker:
      immediately ? SetActiveState(State::Joker) : PlayAnim(AnimWild);
      break;
    case State::Rozed: {
      if (immediately) {
        SetActiveState(State::Rozed);
        break;
      }
      // Without an effect there is nothing to wait for, so the final look appears at once.
      if (!CreateRozedEffect(current)) {
        SetActiveState(State::Rozed);
        break;
      }
      // Only the look becomes Disable while the effect plays; _state is already Rozed.
      SetActiveState(State::Disable);
      const float seconds =
          ::Game::Rozed::GameData::RozedGameSetting::InstanceOrDefaults()->RozedTileRotateDelay;
      // A delay of 0.25 s becomes 250 ms, with fractions of a millisecond dropped. A zero delay
      // still counts as pending and ends in the next Update.
      _turnLeftMs = std::floor(seconds * 1000.0f);
      break;
    }
    // Normal and Disable change the state field only; the view stays until SetActiveState is
    // called.
    default:
      break;
  }
}

void UI_Rozed_Board::SetActiveState(State state) {
  // A state with no entry hides every view.
  for (const Transform_State& entry : Transform_States) {
    if (entry.view) entry.view->SetActive(entry.state == state);
  }
}

eng::SceneObject* UI_Rozed_Board::CreateRozedEffect(State current) {
  // The effect depends on the state being left: Rozed to Rozed has its own key, any other start
  // uses MarkToRozed.
  const std::string& key = current == State::Rozed ? RozedToRozed : MarkToRozed;
  auto* pool = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance();
  if (!pool || key.empty()) return nullptr;
  eng::Transform* effect = pool->Get<eng::Transform>(key);
  if (!effect) return nullptr;
  eng::SceneObject* object = effect->GetSceneObject();
  object->SetActive(true);
  if (EffectRoot) object->SetParent(EffectRoot.Get(), false);
  return object;
}

void UI_Rozed_Board::PlayClip(std::string_view clipName, bool loop) {
  if (!Animation) return;
  // The wrap mode is set on each play, so a clip last looped does not keep looping when it is
  // asked for once.
  if (eng::AnimationState* state = Animation->GetState(clipName)) {
    state->SetWrapMode(loop ? eng::WrapMode::Loop : eng::WrapMode::Once);
  }
  Animation->Play(clipName);
}

void UI_Rozed_Board::PlayAnim(std::string_view clipName) {
  // The flag goes up even when no hint is pending, so a hint requested later is also silenced.
  if (clipName != AnimMiss) IsTipsAnim = true;
  PlayClip(clipName, false);
}

void UI_Rozed_Board::AnimationPlay() {
  // Calling again restarts the full wait.
  _hintLeft = kTipsDelaySeconds;
}

void UI_Rozed_Board::OnClick() {
  if (IListener* listener = _listener) listener->OnClick(this);
}

void UI_Rozed_Board::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName != EventSetActiveState) return;
  State state = State::Normal;
  // Only a state's own name (no numbers, no lists of names), and only the cell's current
  // state: a clip still running when the cell has moved on (a bingo during the daub's clip)
  // brings back no older look.
  if (rt::TryParse(event.stringParameter, state) && rt::ToString(state) == event.stringParameter &&
      state == _state)
    SetActiveState(state);
}

void UI_Rozed_Board::Update() {
  if (_turnLeftMs >= 0) {
    _turnLeftMs -= eng::Time::DeltaTime() * 1000.0f;
    if (_turnLeftMs <= 0) {
      _turnLeftMs = -1.0f;
      SetActiveState(State::Rozed);
    }
  }
  // Zero or more means pending; the reset to -1 makes the hint fire once.
  if (_hintLeft >= 0) {
    _hintLeft -= eng::Time::DeltaTime();
    if (_hintLeft <= 0) {
      _hintLeft = -1.0f;
      // The timer runs out either way; an animated change only keeps the clip from starting.
      if (!IsTipsAnim) PlayClip(AnimTips, true);
    }
  }
}

// Repoints a clone's references to its own objects. A new object reference in this class needs a
// line here, or the clone keeps pointing at the source's object.
void UI_Rozed_Board::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& entry : Transform_States) remap.Remap(entry.view);
  for (auto& label : Texts) remap.Remap(label);
  remap.Remap(Step1);
  remap.Remap(Animation);
  remap.Remap(Spotlight);
  remap.Remap(Root);
  remap.Remap(EffectRoot);
}

}  // namespace Corvel::Game::Rozed
