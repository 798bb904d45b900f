// Hooking a plain callback to a button's click event.
#pragma once

#include "engine/runtime/delegate.h"
#include "engine/ui/ui_event.h"

namespace KVX::UnityButtonClickEventExtensions {

// When both are present, adds to the click event a new wrapper that calls argAction (so the
// wrapper, not argAction, is what the event holds).
void AddListener(eng::UIEvent<>* source, const rt::Delegate<void()>& argAction);

}  // namespace KVX::UnityButtonClickEventExtensions
