// The device's on-screen keyboard: whether the device has one, whether it is up and how
// high it is (pixels from the bottom of the screen), and the engine-wide settings that fields
// give it. The platform layer (or a test) reports what the keyboard does; fields read it.
//
//   eng::SoftKeyboard::SetSupported(true);
//   eng::SoftKeyboard::Show(820);         // the keyboard came up, 820 pixels high
//   eng::SoftKeyboard::Visible();         // true
//   eng::SoftKeyboard::Hide();
//   eng::SoftKeyboard::Type("player@example.com");  // typed into the focused field
//   eng::SoftKeyboard::Submit();                    // its done key
//
// Everything returns to "no keyboard" on rt::StaticReset. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/rect.h"

namespace eng {

class SoftKeyboard {
 public:
  // Whether the device offers an on-screen keyboard (phones do; desktop profiles do not).
  static bool IsSupported();
  static void SetSupported(bool supported);

  static bool Visible();
  // Pixels covered from the bottom of the screen; 0 while hidden.
  static int32_t Height();
  // The keyboard's screen rectangle: x 0, y 0, the screen's width, Height(); empty while hidden.
  static Rect Area();
  // Reported by the platform layer: the keyboard is up with that height, or gone.
  static void Show(int32_t height);
  static void Hide();
  // Bumped by every Show and Hide, so pollers can see a change.
  static uint64_t ChangeCount();

  // The native text box shown above the keyboard on phones.
  static bool HideInput();
  static void SetHideInput(bool hide);
  // Whether touches outside the keyboard are taken by it (Android).
  static bool ConsumesOutsideTouches();
  static void SetConsumesOutsideTouches(bool consumes);

  // Reported by the platform layer: the keyboard's text box now holds text (the whole of it, as
  // the phone hands it over), or its done key was pressed. Both wait for the focused input
  // field, which takes them on its next update; a later Type replaces text not yet taken.
  static void Type(const std::string& text);
  static void Submit();
  // What the keyboard reported and no field has taken yet, taken off the keyboard.
  struct Typing {
    std::optional<std::string> text;
    bool submitted = false;
  };
  static bool HasTyping();
  static Typing TakeTyping();
};

}  // namespace eng
