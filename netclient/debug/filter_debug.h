// Diagnostic client filters, not part of the chain the connector builds. The request filter
// logs "#Send <method path>" and the body's size in the send colour: it sees the encoded
// body only, so it cannot tell secret members apart and prints none of its values (typed
// dumps go through Base_Debug_Filter). The response filter passes the call through.
#pragma once

#include "engine/math/color.h"
#include "net/wire/client_options.h"
#include "netclient/debug/base_debug_filter.h"

namespace Corvel::Client::Network {

class Filter_Debug_Request final : public Corvel::Wire::IClientFilter {
 public:
  explicit Filter_Debug_Request(eng::Color sendColor) : sendColor_(sendColor) {}
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override;

 private:
  eng::Color sendColor_;
};

class Filter_Debug_Response final : public Corvel::Wire::IClientFilter {
 public:
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override {
    return next(std::move(context));
  }
};

}  // namespace Corvel::Client::Network
