// The out-game flow driver behind the screens of a popup stack test: the port through which
// the screens and handlers reach the driver goes to the real one, as at start-up, and the
// kit's advert gate is the driver's own (the tests script the advert plug-in).
#pragma once

#include "ui/kit/tests/popup_stack_fixture.h"

namespace outgame_driver_fixture {

// Called from the test's SetUp, after the popup stack's.
void InstallOutgameDriver(popup_stack_fixture::CollectPort& collectPort);

}  // namespace outgame_driver_fixture
