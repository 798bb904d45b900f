/*
 * Installs the driver port, then routes the collect port's advert gate to the Process_Outgame
 * singleton, which is looked up afresh on each call.
 */
#include "outgame/tests/outgame_driver_fixture.h"

#include "outgame/outgame_driver_port_fill.h"
#include "outgame/process_outgame.h"

namespace outgame_driver_fixture {

void InstallOutgameDriver(popup_stack_fixture::CollectPort& collectPort) {
  Corvel::Outgame::InstallOutgameDriverPort();
  collectPort.advertGate = [](int32_t placement) {
    return Corvel::Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(placement);
  };
}

}  // namespace outgame_driver_fixture
