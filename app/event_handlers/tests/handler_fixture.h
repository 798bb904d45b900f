// The set-up of the event handlers' tests: the lobby's event queue with raising and handling
// on and every handler class of the lobby registered, over a window stack built from packed
// templates and a game server wrapper connected to the loopback game server.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/registry/event_handlers.h"
#include "appcore/services/manager_time.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "outgame/process_outgame.h"

namespace handler_fixture {

namespace Ev = Corvel::Outgame::Event;
using Corvel::Outgame::Process_Outgame;

class HandlerTest : public minigame_popup_fixture::MiniGamePopupTest {
 protected:
  HandlerTest();
  ~HandlerTest() override;
  void SetUp() override;

  // The queue switched on, after the test's templates and settings are in place.
  void StartQueue();

  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  static Process_Outgame& Outgame() { return Process_Outgame::Instance(); }
  // An item gained and not shown yet: the new items' check that ends a collect's chain takes
  // it (NewItemChecked), whether or not its unlock popup can open here.
  static void NewItemWaiting();
  static bool NewItemChecked();

  // Ticks until the event has completed (at most the frames given).
  bool Completes(const std::shared_ptr<Ev::IEvent>& event, int frames = 30);
  // Frames until the event completes while a real server answer travels: bounded in wall time
  // (a hang), never in frames, which a loaded machine runs faster than the answer comes.
  bool CompletesWithin(const std::shared_ptr<Ev::IEvent>& event, double real_seconds = 20.0);
};

}  // namespace handler_fixture
