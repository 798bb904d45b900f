// One number cell of the bingo card: its number on every label, one view object per state,
// the clips of its changes, the bingo effect from the object pool, and the looping hint that
// starts 3 s after its number was called unless an animated change came first.
//
// The timed steps (the bingo turn, the hint) run on the cell's own frame updates, so they end
// with the cell: nothing runs on a destroyed cell.
//
// A change clip brings the state's look in through its event "SetActiveState" with the state's
// name (for example "Marking"), as the clips' key frame calls the cell's SetActiveState; an
// event for a state the cell has left since is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Animation;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::App {
class UI_Rozed_Board_Step;
}

namespace Corvel::Game::Rozed {

class UI_Rozed_Board_Spotlight;

RT_ENUM(RozedBoardState, int32_t, (Normal, 0)(Marking, 1)(Joker, 2)(Rozed, 3)(Disable, 4))

class UI_Rozed_Board : public eng::Cloneable<UI_Rozed_Board>, public eng::IAnimationEventReceiver {
 public:
  using State = RozedBoardState;
  class IListener {
   public:
    virtual void OnClick(UI_Rozed_Board* cell) = 0;

   protected:
    ~IListener() = default;
  };
  struct Transform_State {
    State state = State::Normal;
    eng::ObjPtr<eng::SceneObject> view;
  };

  static constexpr const char* GoName = "UI_Rozed_Board";
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Board";
  static constexpr const char* AnimMarking = "Rozed_Board_Change_1";
  static constexpr const char* AnimWild = "Rozed_Board_Change_2";
  static constexpr const char* AnimMiss = "Rozed_Board_Change_Miss";
  static constexpr const char* AnimTips = "Rozed_Board_Change_Tips";
  static constexpr float kTipsDelaySeconds = 3.0f;
  static constexpr const char* EventSetActiveState = "SetActiveState";

  std::vector<Transform_State> Transform_States;
  std::vector<eng::ObjPtr<eng::Label>> Texts;
  eng::ObjPtr<App::UI_Rozed_Board_Step> Step1;
  eng::ObjPtr<eng::Animation> Animation;
  eng::ObjPtr<UI_Rozed_Board_Spotlight> Spotlight;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::SceneObject> EffectRoot;
  // Object-pool keys (template GUIDs) of the two bingo effects.
  std::string MarkToRozed;
  std::string RozedToRozed;
  bool IsTipsAnim = false;

  // "UI_Rozed_Board_{number}".
  static std::string GetGOName(int number);

  int Number() const { return _number; }
  State CurrentState() const { return _state; }

  // Sets the listener (none for null) and the state Normal.
  void Open(IListener* listener);
  void SetListener(IListener* listener) { _listener = listener; }
  void SetNumber(int number);
  void SetName(int number);
  // The state field changes at once; the look follows now (immediately) or through its clip.
  void SetState(State next, bool immediately);
  void ChangeState(State current, State next, bool immediately);
  // Plays a clip once; any clip but the miss clip cancels a pending hint.
  void PlayAnim(std::string_view clipName);
  // Shows exactly the view object of the state.
  void SetActiveState(State state);
  // The bingo effect from the pool under EffectRoot; null when the pool gives none.
  eng::SceneObject* CreateRozedEffect(State current);
  // Starts the hint: after 3 s of game time, unless a clip came first, the hint clip loops.
  void AnimationPlay();
  void OnClick();
  // A clip's event: "SetActiveState" with the name of the cell's current state shows its look;
  // any other event, a name that is no state or another state's name changes nothing.
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

  // Fixed animated transitions for inspection.
  void TestChangeState1() { ChangeState(State::Normal, State::Marking, false); }
  void TestChangeState2() { ChangeState(State::Normal, State::Joker, false); }
  void TestChangeState3() { ChangeState(State::Marking, State::Rozed, false); }
  void TestChangeState4() { ChangeState(State::Joker, State::Rozed, false); }
  void TestChangeState5() { ChangeState(State::Rozed, State::Rozed, false); }

  // Whether a hint or a bingo turn is still pending.
  bool IsHintPending() const { return _hintLeft >= 0; }
  bool IsTurnPending() const { return _turnLeftMs >= 0; }

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PlayClip(std::string_view clipName, bool loop);

  int _number = 0;
  State _state = State::Normal;
  IListener* _listener = nullptr;
  float _hintLeft = -1.0f;    // seconds until the hint, negative when none is pending
  float _turnLeftMs = -1.0f;  // milliseconds until the Rozed look, negative when none
};

}  // namespace Corvel::Game::Rozed
