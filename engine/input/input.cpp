/*
 * Turns injected events into per-frame input state. Each injection appends to one pending queue
 * and makes sure BeginFrame is hooked into the engine's Initialization phase. BeginFrame clears
 * the last frame's touches, edges and scroll, then replays the queue in order. The getters read
 * that shared state, so an injected event shows up only after the next BeginFrame. A static reset
 * replaces the whole state, queued events included.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "engine/core/engine.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace input_detail {

constexpr int kMouseButtons = 3;
// Relies on RightArrow being the last KeyCode; a key added after it would fall outside the arrays
// and share the slot of None.
constexpr int kKeys = static_cast<int>(KeyCode::RightArrow) + 1;

struct TouchEvent {
  int finger_id;
  TouchPhase phase;
  Vector2 position;
};
struct MouseButtonEvent {
  int button;
  bool down;
  Vector2 position;
};
struct MouseMoveEvent {
  Vector2 position;
};
struct ScrollEvent {
  Vector2 delta;
};
struct KeyEvent {
  KeyCode key;
  bool down;
};
using Event = std::variant<TouchEvent, MouseButtonEvent, MouseMoveEvent, ScrollEvent, KeyEvent>;

struct FingerState {
  int id;
  Vector2 position;
};

struct State {
  std::vector<Event> pending;
  std::vector<Touch> touches;
  std::vector<FingerState> fingers;  // fingers down, in order of going down
  // The finger that went down first among those down; it stays for the frame it lifts in.
  std::optional<int> primary_finger;
  bool multi_touch = true;
  Vector2 mouse_position;
  std::array<bool, kMouseButtons> mouse_held{};
  std::array<bool, kMouseButtons> mouse_down{};
  std::array<bool, kMouseButtons> mouse_up{};
  Vector2 scroll;
  std::array<bool, kKeys> key_held{};
  std::array<bool, kKeys> key_down{};
  std::array<bool, kKeys> key_up{};
  // 0 means no callback is registered, so a fresh or reset State hooks itself again on the next
  // injection.
  int hooked_id = 0;
  int64_t hooked_generation = -1;
};

State& Get();

// Registers BeginFrame once per engine reset generation, and again when that number has changed.
// Without the check each injection would add another callback, and a second BeginFrame in the same
// frame would wipe the edges set by the first.
void EnsureHooked() {
  State& state = Get();
  if (state.hooked_generation == Engine::ResetGeneration() && state.hooked_id != 0) return;
  state.hooked_generation = Engine::ResetGeneration();
  state.hooked_id =
      Engine::AddPhaseCallback(FramePhase::Initialization, [] { Input::BeginFrame(); });
}

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

void Queue(Event event) {
  EnsureHooked();
  Get().pending.push_back(std::move(event));
}

int KeyIndex(KeyCode key) {
  int index = static_cast<int>(key);
  return index >= 0 && index < kKeys ? index : 0;
}

bool ValidButton(int button) {
  return button >= 0 && button < kMouseButtons;
}

// Updates the fingers that are down and appends one touch for an accepted event. With multi-touch
// off a second finger's Began is dropped, so it never enters fingers and its later Moved and Ended
// events are dropped by the lookup too.
void ApplyTouch(State& state, const TouchEvent& event) {
  auto finger = std::find_if(state.fingers.begin(), state.fingers.end(),
                             [&](const FingerState& f) { return f.id == event.finger_id; });
  bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
  Vector2 delta;
  if (event.phase == TouchPhase::Began) {
    if (finger != state.fingers.end()) return;  // a second Began for a finger already down
    if (!state.multi_touch && !state.fingers.empty()) return;
    state.fingers.push_back({event.finger_id, event.position});
    if (!state.primary_finger) state.primary_finger = event.finger_id;
  } else {
    if (finger == state.fingers.end()) return;  // a finger never reported down
    // The step since this finger's previous event, not since the last frame: moves from x = 10 to
    // 15 to 18 within one frame give two touches with deltas 5 and 3.
    delta = event.position - finger->position;
    finger->position = event.position;
    // Gone from fingers but still reported below; primary_finger is left alone so the lift can be
    // read this frame.
    if (ending) state.fingers.erase(finger);
  }
  state.touches.push_back({event.finger_id, event.position, delta, event.phase});
}

}  // namespace input_detail

void Input::InjectTouch(int finger_id, TouchPhase phase, const Vector2& position) {
  input_detail::Queue(input_detail::TouchEvent{finger_id, phase, position});
}
void Input::InjectMouseButton(int button, bool down, const Vector2& position) {
  input_detail::Queue(input_detail::MouseButtonEvent{button, down, position});
}
void Input::InjectMouseMove(const Vector2& position) {
  input_detail::Queue(input_detail::MouseMoveEvent{position});
}
void Input::InjectScroll(const Vector2& delta) {
  input_detail::Queue(input_detail::ScrollEvent{delta});
}
void Input::InjectKey(KeyCode key, bool down) {
  input_detail::Queue(input_detail::KeyEvent{key, down});
}
void Input::InjectKeyPress(KeyCode key) {
  // Both events land in the same frame, so for a key not already held GetKeyDown and GetKeyUp are
  // true there while GetKey is false.
  InjectKey(key, true);
  InjectKey(key, false);
}

void Input::BeginFrame() {
  using namespace input_detail;
  State& state = Get();
  state.touches.clear();
  state.mouse_down.fill(false);
  state.mouse_up.fill(false);
  state.key_down.fill(false);
  state.key_up.fill(false);
  state.scroll = Vector2::Zero();
  // Lets go of a primary finger that lifted last frame, before new events are applied, then passes
  // the part to the longest-held finger. If fingers 1 and 2 are down and 1 lifts, 1 stays primary
  // for that frame and 2 takes over in the next, held but not pressed.
  if (state.primary_finger &&
      std::none_of(state.fingers.begin(), state.fingers.end(),
                   [&](const FingerState& f) { return f.id == *state.primary_finger; })) {
    state.primary_finger.reset();
  }
  if (!state.primary_finger && !state.fingers.empty())
    state.primary_finger = state.fingers.front().id;
  std::vector<Event> events;
  events.swap(state.pending);
  for (const Event& event : events) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      ApplyTouch(state, *touch);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
      if (!ValidButton(button->button)) continue;
      state.mouse_position = button->position;
      // Edges are set only when mouse_held changes, so a repeated down gives no second press. Down
      // and up in one frame set both flags and leave the button not held.
      if (button->down && !state.mouse_held[button->button])
        state.mouse_down[button->button] = true;
      if (!button->down && state.mouse_held[button->button]) state.mouse_up[button->button] = true;
      state.mouse_held[button->button] = button->down;
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
      state.mouse_position = move->position;
    } else if (const auto* scroll = std::get_if<ScrollEvent>(&event)) {
      // Summed, since several wheel events can arrive in one frame: (0, 1) and (0, 2) give (0, 3).
      state.scroll += scroll->delta;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      int index = KeyIndex(key->key);
      if (key->down && !state.key_held[index]) state.key_down[index] = true;
      if (!key->down && state.key_held[index]) state.key_up[index] = true;
      state.key_held[index] = key->down;
    }
  }
  // Fingers held without news this frame are reported as stationary.
  for (const FingerState& finger : state.fingers) {
    // A finger that lifted this frame has left fingers, so no Stationary follows its Ended.
    bool reported = std::any_of(state.touches.begin(), state.touches.end(),
                                [&](const Touch& t) { return t.fingerId == finger.id; });
    if (!reported)
      state.touches.push_back({finger.id, finger.position, {}, TouchPhase::Stationary});
  }
}

const std::vector<Touch>& Input::Touches() {
  return input_detail::Get().touches;
}
int Input::TouchCount() {
  return static_cast<int>(Touches().size());
}
Touch Input::GetTouch(int index) {
  const auto& touches = Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw rt::ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
  }
  return touches[static_cast<size_t>(index)];
}
bool Input::MultiTouchEnabled() {
  return input_detail::Get().multi_touch;
}
// Takes effect at once, unlike injected events, and is tested when BeginFrame applies a Began;
// fingers already down go on being reported.
void Input::SetMultiTouchEnabled(bool enabled) {
  input_detail::Get().multi_touch = enabled;
}

Vector2 Input::MousePosition() {
  return input_detail::Get().mouse_position;
}
bool Input::GetMouseButton(int button) {
  return input_detail::ValidButton(button) && input_detail::Get().mouse_held[button];
}
bool Input::GetMouseButtonDown(int button) {
  return input_detail::ValidButton(button) && input_detail::Get().mouse_down[button];
}
bool Input::GetMouseButtonUp(int button) {
  return input_detail::ValidButton(button) && input_detail::Get().mouse_up[button];
}
Vector2 Input::MouseScrollDelta() {
  return input_detail::Get().scroll;
}

// A primary finger hides the mouse, including in the frame it lifts. Its touches are folded in
// order: Began then Ended gives pressed and released with held false, while Ended then Began gives
// both with held true. The position ends as that of the last touch.
PrimaryPointer Input::GetPrimaryPointer() {
  PrimaryPointer pointer;
  const input_detail::State& state = input_detail::Get();
  if (state.primary_finger) {
    for (const Touch& touch : state.touches) {
      if (touch.fingerId != *state.primary_finger) continue;
      pointer.position = touch.position;
      const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      if (touch.phase == TouchPhase::Began) {
        pointer.pressed = true;
        pointer.pressPosition = touch.position;
      }
      pointer.released = pointer.released || up;
      pointer.held = !up;  // the finger's last report this frame decides
    }
    return pointer;
  }
  pointer.position = MousePosition();
  pointer.pressed = GetMouseButtonDown(0);
  pointer.released = GetMouseButtonUp(0);
  pointer.held = GetMouseButton(0);
  if (pointer.pressed) pointer.pressPosition = pointer.position;
  return pointer;
}

bool Input::GetKey(KeyCode key) {
  return key != KeyCode::None && input_detail::Get().key_held[input_detail::KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return key != KeyCode::None && input_detail::Get().key_down[input_detail::KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return key != KeyCode::None && input_detail::Get().key_up[input_detail::KeyIndex(key)];
}
bool Input::AnyKeyDown() {
  const auto& state = input_detail::Get();
  auto any = [](const auto& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool b) { return b; });
  };
  return any(state.key_down) || any(state.mouse_down);
}

}  // namespace eng
