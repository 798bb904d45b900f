// The inner client filter: sends the call, and after a failure lets the wrapper's failure
// handlers react (popups, waits, relogin). It sends the call again, at most RetryCount
// attempts in all, only for an operation marked safe to repeat (CallSafety) whose handler
// asks for a retry; otherwise the call ends without a response. Once its connection has
// been closed it sends nothing more.
#pragma once

#include <atomic>
#include <memory>

#include "net/wire/client_options.h"

namespace Corvel::Client::Network {

class Filter_Post_Request final : public Corvel::Wire::IClientFilter {
 public:
  static constexpr int RetryCount = 3;

  // closed: set when the connection that owns the clients is shut down (may be empty).
  explicit Filter_Post_Request(std::shared_ptr<const std::atomic<bool>> closed = nullptr)
      : closed_(std::move(closed)) {}

  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override;

 private:
  std::shared_ptr<const std::atomic<bool>> closed_;
};

}  // namespace Corvel::Client::Network
