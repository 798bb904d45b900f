/*
 * Puts the registered event handlers on a running queue for the tests, which set up their data,
 * call StartQueue and then wait for an event by frames or by real time.
 */
#include "app/event_handlers/tests/handler_fixture.h"

#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"

namespace handler_fixture {

HandlerTest::HandlerTest() = default;
HandlerTest::~HandlerTest() = default;

void HandlerTest::SetUp() {
  MiniGamePopupTest::SetUp();
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  Ev::RegisterEventHandlers();
}

void HandlerTest::StartQueue() {
  Ready();
  UIManager::Instance();  // the window stack of the lobby
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
}

// Leaves one gained item in the cache, so that NewItemChecked stays false until the new items'
// check has emptied it.
void HandlerTest::NewItemWaiting() {
  Corvel::Shared::ChangeItem gained;
  gained.itemId = 990001;
  gained.changeValue = 1;
  Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->OnChangeItem(&gained);
}

bool HandlerTest::NewItemChecked() {
  return Corvel::Data::Manager_Client_Info::Instance()
      .Container_Item_Info()
      ->GetCachedAddItems()
      .empty();
}

bool HandlerTest::Completes(const std::shared_ptr<Ev::IEvent>& event, int frames) {
  return driver_.TickUntil([&] { return event->IsComplete(); }, frames);
}

// Counts real seconds instead of frames, for events that depend on the server's answer.
bool HandlerTest::CompletesWithin(const std::shared_ptr<Ev::IEvent>& event, double real_seconds) {
  return driver_.TickUntilWithin([&] { return event->IsComplete(); }, real_seconds);
}

}  // namespace handler_fixture
