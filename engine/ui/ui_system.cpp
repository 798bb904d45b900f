#include "engine/ui/ui_system.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace eng {

namespace ui_system_detail {

int64_t& HookedGeneration() {
  // Compared with the engine's reset generation, so a world reset (which drops every phase
  // callback) makes the next caller hook again; nothing to reset here.
  static int64_t generation = -1;
  return generation;
}

}  // namespace ui_system_detail

void UiSystem::EnsureHooked() {
  int64_t& hooked = ui_system_detail::HookedGeneration();
  if (hooked == Engine::ResetGeneration()) return;
  hooked = Engine::ResetGeneration();
  Engine::AddPhaseCallback(FramePhase::PointerDispatch, [] {
    if (EventSystem* system = EventSystem::Current()) system->Process();
  });
  Engine::AddPhaseCallback(FramePhase::EndOfFrame, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace eng
