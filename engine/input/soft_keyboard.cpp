/*
 * Holds one record of the on-screen keyboard: its visibility and height, a few switches, and
 * typing not yet collected. Show and Hide change the first part and bump a counter; Type and
 * Submit fill a slot that TakeTyping empties. A static reset puts the whole record back to its
 * defaults.
 */
#include "engine/input/soft_keyboard.h"

#include "engine/core/screen_size.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace {

struct SoftKeyboardState {
  bool supported = false;
  bool visible = false;
  int32_t height = 0;
  uint64_t changes = 0;
  bool hide_input = false;
  bool consumes_outside = true;
  SoftKeyboard::Typing typing;
};

SoftKeyboardState& SoftKeyboardStateOf() {
  static SoftKeyboardState state;
  static const bool registered = rt::StaticReset::Register([] { state = SoftKeyboardState(); });
  (void)registered;
  return state;
}

}  // namespace

bool SoftKeyboard::IsSupported() {
  return SoftKeyboardStateOf().supported;
}
void SoftKeyboard::SetSupported(bool supported) {
  SoftKeyboardStateOf().supported = supported;
}
bool SoftKeyboard::Visible() {
  return SoftKeyboardStateOf().visible;
}
int32_t SoftKeyboard::Height() {
  return SoftKeyboardStateOf().visible ? SoftKeyboardStateOf().height : 0;
}

Rect SoftKeyboard::Area() {
  if (!Visible()) return Rect();
  return Rect(0.0f, 0.0f, static_cast<float>(ScreenSize::Width()), static_cast<float>(Height()));
}

// A negative height counts as 0. The counter rises even when nothing differs, so ChangeCount tells
// of calls to Show and Hide, not of real changes.
void SoftKeyboard::Show(int32_t height) {
  SoftKeyboardState& state = SoftKeyboardStateOf();
  state.visible = true;
  state.height = height < 0 ? 0 : height;
  ++state.changes;
}

void SoftKeyboard::Hide() {
  SoftKeyboardState& state = SoftKeyboardStateOf();
  state.visible = false;
  state.height = 0;
  ++state.changes;
}

uint64_t SoftKeyboard::ChangeCount() {
  return SoftKeyboardStateOf().changes;
}
bool SoftKeyboard::HideInput() {
  return SoftKeyboardStateOf().hide_input;
}
void SoftKeyboard::SetHideInput(bool hide) {
  SoftKeyboardStateOf().hide_input = hide;
}
bool SoftKeyboard::ConsumesOutsideTouches() {
  return SoftKeyboardStateOf().consumes_outside;
}
void SoftKeyboard::SetConsumesOutsideTouches(bool consumes) {
  SoftKeyboardStateOf().consumes_outside = consumes;
}

// Replaces waiting text: Type("ab") then Type("abc") before TakeTyping yields only "abc".
void SoftKeyboard::Type(const std::string& text) {
  SoftKeyboardStateOf().typing.text = text;
}
void SoftKeyboard::Submit() {
  SoftKeyboardStateOf().typing.submitted = true;
}

bool SoftKeyboard::HasTyping() {
  const Typing& typing = SoftKeyboardStateOf().typing;
  // Empty text counts too: has_value tells a cleared field from no typing.
  return typing.text.has_value() || typing.submitted;
}

SoftKeyboard::Typing SoftKeyboard::TakeTyping() {
  Typing taken = std::move(SoftKeyboardStateOf().typing);
  // Moving from the slot leaves its text engaged and submitted still set, so it is reset by hand;
  // otherwise HasTyping would stay true.
  SoftKeyboardStateOf().typing = Typing();
  return taken;
}

}  // namespace eng
