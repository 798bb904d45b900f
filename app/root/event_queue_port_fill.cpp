#include "app/root/event_queue_port_fill.h"

#include <memory>

#include "account/profile/event_queue_port.h"
#include "events/queue/manager_event.h"

namespace Corvel::App {

namespace event_queue_port_fill_detail {

class EventQueue final : public Account::IEventQueuePort {
 public:
  // Before the queue exists there is nothing queued to drop.
  void CancelAll() override {
    if (Outgame::Event::Manager_Event::IsValidInstance())
      Outgame::Event::Manager_Event::Instance()->CancelAll();
  }
};

}  // namespace event_queue_port_fill_detail

void InstallEventQueuePort() {
  Account::EventQueuePort::Set(std::make_shared<event_queue_port_fill_detail::EventQueue>());
}

}  // namespace Corvel::App
