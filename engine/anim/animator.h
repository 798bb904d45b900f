// State-machine animation: an animator plays the states of its controller, each state one
// clip, on the base layer (layer 0) and, when asked, on an overlay layer (layer 1, below).
// One state is current; a cross-fade makes the animator be in a transition towards another
// state for a while, during which the current state goes on playing and posing, and then the
// target becomes current.
//
// The current state advances by the scaled frame time × speed in the engine's Animation
// phase (or by Update(delta) when driven by hand) and poses the object from its clip. A state
// that does not loop holds its last pose while its time goes on counting past the end
// (normalised time above 1). Clip events that playback passes go to the object's
// IAnimationEventReceiver components after the pose, as with the legacy Animation.
//
//   auto controller = std::make_shared<eng::AnimatorController>("Button");
//   controller->AddState("Normal", normalClip);
//   controller->AddState("Disabled", disabledClip);
//   animator->SetRuntimeAnimatorController(controller);
//   animator->Play("Disabled", 0, 1.0f);   // jump to its end
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace eng {

class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null: a state without motion
    bool loop = false;
  };

  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  // Seconds of the transition a trigger starts (see Animator::SetTrigger).
  float TriggerTransitionSeconds() const { return trigger_seconds_; }
  void SetTriggerTransitionSeconds(float seconds) { trigger_seconds_ = seconds; }

  // The first state added is the default state. A name used before replaces that state.
  void AddState(std::string name, std::shared_ptr<AnimationClip> clip, bool loop = false);
  const State* FindState(std::string_view name) const;
  const std::vector<State>& States() const { return states_; }
  // Every clip the states use, once each, in state order.
  std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

  // Bool parameters: each is declared with its default value; a bool state names the state
  // the animator moves to (with the trigger transition) when the parameter takes that value.
  struct BoolParameter {
    std::string name;
    int hash = 0;
    bool defaultValue = false;
  };
  struct BoolState {
    int hash = 0;
    bool value = false;
    std::string state;
  };
  // A name declared before keeps its place and takes the new default.
  void AddBool(std::string name, bool defaultValue = false);
  void AddBoolState(std::string_view parameter, bool value, std::string state);
  const BoolParameter* FindBool(int hash) const;
  const std::vector<BoolParameter>& BoolParameters() const { return bools_; }
  const std::vector<BoolState>& BoolStates() const { return bool_states_; }

 private:
  std::string name_;
  std::vector<State> states_;
  float trigger_seconds_ = 0.1f;
  std::vector<BoolParameter> bools_;
  std::vector<BoolState> bool_states_;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // whole rounds plus the fraction of the current one
  float length = 0.0f;          // seconds of the state's clip
  bool loop = false;
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1.0f;
};

// Which frame time advances an animator: the scaled one (stops while the time scale is 0)
// or the unscaled one (plays on in a paused game).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Cloneable<Animator> {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  Animator(const Animator& other);
  Animator& operator=(const Animator&) = delete;

  const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const {
    return controller_;
  }
  // Starts the controller's default state from its beginning (none without states).
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode UpdateMode() const { return update_mode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { update_mode_ = mode; }

  // Back to the controller's default state at its beginning, ending any transition, and
  // posed there.
  void Rebind();

  // Makes stateName current at once, ending any transition. normalizedTime kKeepTime starts
  // the state from 0 when it is not current and keeps the time when it is. Layer 0 or -1
  // (all layers); an unknown state or layer logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  // Starts a transition of the given seconds to stateName from its beginning.
  void CrossFade(std::string_view stateName, float seconds, int layer = -1);
  // The same with the transition's length in normalised time of the state current now: that
  // share of its clip's length (at once when it has no clip).
  void CrossFadeNormalized(std::string_view stateName, float normalizedDuration, int layer = -1);
  // A trigger moves to the state of its name with the controller's trigger transition; a
  // trigger no state answers, or the state already current or targeted, changes nothing.
  void SetTrigger(std::string_view name);

  // Layer 0 only; other layers give an empty state / no clips / false.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  // The length in seconds of the controller's clip of that name (the first, in state order);
  // 0 without a controller or such a clip.
  float ClipLength(std::string_view clipName) const;
  // The overlay layer (layer 1): Play(name, 1, time) makes a state of the same controller
  // current there beside the base layer's, with its own time. It plays nothing until then,
  // advances with the base layer, poses after it (so its curves win where both animate a
  // property) and sends its clips' events too. It has no transitions: CrossFade stays on
  // layer 0. GetCurrentAnimatorStateInfo(1) and GetCurrentAnimatorClipInfo(1) tell its state;
  // a new controller, Rebind or StopOverlay empties it again (StopOverlay leaves the base
  // layer and the last pose as they are).
  static constexpr int kOverlayLayer = 1;
  void StopOverlay() { overlay_ = Playing{}; }
  bool IsInTransition(int layer) const;

  // Advances and poses by delta seconds (× speed) now.
  void Update(float delta);

  // Parameters. The hash of a parameter name (the same for the same text in every run);
  // SetBool of a parameter the controller does not declare logs a warning and changes
  // nothing, GetBool of one answers false. A new value moves to the controller's bool state
  // for it, if any (see AnimatorController::AddBoolState).
  static int StringToHash(std::string_view name);
  void SetBool(int hash, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  bool GetBool(int hash) const;
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  // Off (the default): disabling the animator puts its parameters back to their defaults
  // (the state playing is left as it is). On: the parameters survive being disabled.
  bool keepAnimatorStateOnDisable() const { return keep_state_on_disable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keep_state_on_disable_ = keep; }
  // Bound to a controller with states and enabled since (or rebound): parameters set now
  // take effect.
  bool isInitialized() const { return initialized_; }

  // Integer parameters: a parameter holds the last value written (0 before any), whether or
  // not the controller declares it; the states an asset binds to its values read it.
  void SetInteger(int hash, int value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  int GetInteger(int hash) const;
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayOverlay(std::string_view stateName, float normalizedTime);
  friend struct AnimatorPlayback;
  // A state by its index in the controller (states are never removed, so more states added
  // meanwhile leave it valid).
  struct Playing {
    int index = -1;
    float time = 0.0f;
    bool jumped = true;
  };
  const AnimatorController::State* StateOf(const Playing& playing) const;
  int IndexOf(const AnimatorController::State* state) const;
  AnimatorStateInfo Info(const Playing& playing) const;
  void Pose(const Playing& playing) const;

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1.0f;
  AnimatorUpdateMode update_mode_ = AnimatorUpdateMode::Normal;
  Playing current_;
  Playing next_;
  float transition_left_ = 0.0f;
  bool in_transition_ = false;
  // Parameter values set since the last reset, by hash.
  std::vector<std::pair<int, bool>> bool_values_;
  bool keep_state_on_disable_ = false;
  bool initialized_ = false;
  Playing overlay_{};
  // Integer parameter values by hash.
  std::vector<std::pair<int, int>> int_values_;
};

// Adds to object an animator whose default state is a still "Idle" and whose other states each
// play a clip of clip_seconds whose one curve holds the local depth (z) at 0, where a UI object
// rests anyway: the states a shipped template's screen plays and waits out, where no art gives
// them motion.
Animator* AddStateAnimator(SceneObject* object, const std::vector<std::string>& states,
                           float clip_seconds = 0.1f);

}  // namespace eng
