#include "engine/net/net_activity.h"

#include <atomic>

namespace eng {
namespace net_activity_detail {

// Atomic: a transfer may be ended by a client's destructor on any thread that owns one.
std::atomic<int> in_flight{0};

}  // namespace net_activity_detail

int NetActivity::InFlight() {
  return net_activity_detail::in_flight.load(std::memory_order_relaxed);
}

NetActivity::Ticket::Ticket() {
  net_activity_detail::in_flight.fetch_add(1, std::memory_order_relaxed);
}

NetActivity::Ticket::~Ticket() {
  if (held_) net_activity_detail::in_flight.fetch_sub(1, std::memory_order_relaxed);
}

NetActivity::Ticket::Ticket(Ticket&& other) noexcept : held_(other.held_) {
  other.held_ = false;
}

NetActivity::Ticket& NetActivity::Ticket::operator=(Ticket&& other) noexcept {
  if (this != &other) {
    if (held_) net_activity_detail::in_flight.fetch_sub(1, std::memory_order_relaxed);
    held_ = other.held_;
    other.held_ = false;
  }
  return *this;
}

}  // namespace eng
