#include "engine/input/soft_keyboard.h"

#include "engine/core/screen_size.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace {

struct State {
  bool supported = false;
  bool visible = false;
  int32_t height = 0;
  uint64_t changes = 0;
  bool hide_input = false;
  bool consumes_outside = true;
};

State& TheState() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

}  // namespace

bool SoftKeyboard::IsSupported() { return TheState().supported; }
void SoftKeyboard::SetSupported(bool supported) { TheState().supported = supported; }
bool SoftKeyboard::Visible() { return TheState().visible; }
int32_t SoftKeyboard::Height() { return TheState().visible ? TheState().height : 0; }

Rect SoftKeyboard::Area() {
  if (!Visible()) return Rect();
  return Rect(0.0f, 0.0f, static_cast<float>(ScreenSize::Width()), static_cast<float>(Height()));
}

void SoftKeyboard::Show(int32_t height) {
  State& state = TheState();
  state.visible = true;
  state.height = height < 0 ? 0 : height;
  ++state.changes;
}

void SoftKeyboard::Hide() {
  State& state = TheState();
  state.visible = false;
  state.height = 0;
  ++state.changes;
}

uint64_t SoftKeyboard::ChangeCount() { return TheState().changes; }
bool SoftKeyboard::HideInput() { return TheState().hide_input; }
void SoftKeyboard::SetHideInput(bool hide) { TheState().hide_input = hide; }
bool SoftKeyboard::ConsumesOutsideTouches() { return TheState().consumes_outside; }
void SoftKeyboard::SetConsumesOutsideTouches(bool consumes) { TheState().consumes_outside = consumes; }

}  // namespace eng
