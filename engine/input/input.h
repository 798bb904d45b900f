// Touches, mouse, keys and wheel as game code reads them each frame, fed by injection (tests,
// scripts, a desktop view's window events).
//
// Injected events queue up and become the frame's input at the start of the next frame
// (Initialization phase), so one frame sees a consistent set. Touches keep their order of
// injection: a tap injected as Began and Ended before one frame is seen as both, in that
// order, by the pointer dispatch of that frame. With multi-touch off only the first finger
// down is reported until it lifts. The mouse stands in as pointer -1 where no touch is down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Only the keys the client reacts to; Escape is the Android back key.
enum class KeyCode {
  None,
  Escape,
  Return,
  Backspace,
  Tab,
  Space,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow
};

// The primary pointer in one frame: the finger that went down first among those down (it keeps
// the part until it lifts), else the left mouse button. A tap begun and ended within one frame
// is both pressed and released.
struct PrimaryPointer {
  bool pressed = false;
  bool released = false;
  bool held = false;
  Vector2 pressPosition;
  Vector2 position;  // where it is (or was released) this frame
};

class Input {
 public:
  // Injection (takes effect at the next frame start).
  static void InjectTouch(int finger_id, TouchPhase phase, const Vector2& position);
  static void InjectMouseButton(int button, bool down, const Vector2& position);
  static void InjectMouseMove(const Vector2& position);
  static void InjectScroll(const Vector2& delta);
  static void InjectKey(KeyCode key, bool down);
  // Key down and up in one go: seen as pressed for one frame.
  static void InjectKeyPress(KeyCode key);
  // The Android back key (Escape).
  static void InjectBack() { InjectKeyPress(KeyCode::Escape); }

  // This frame's touch events in order of injection.
  static const std::vector<Touch>& Touches();
  static int TouchCount();
  // Throws rt::ArgumentOutOfRangeException outside 0 … TouchCount() − 1.
  static Touch GetTouch(int index);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool TouchSupported() { return true; }

  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MouseScrollDelta();
  static PrimaryPointer GetPrimaryPointer();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Any key or mouse button went down this frame.
  static bool AnyKeyDown();

  // Applies the queued events now (the frame start does this; tests may call it outside a
  // frame).
  static void BeginFrame();
};

}  // namespace eng
